// The suspension's settings survive a write and a read of the configuration file.
#include "suspension/suspension_config.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace ovw {
namespace {

// Sets a value in each group the configuration carries: front options, current and baseline table
// settings, two baseline cells away from the first index, and a comment. It then writes the file
// in a temporary folder, reads it back and compares.
TEST(SuspensionConfig, RoundTripThroughTheConfigurationFile) {
  SuspensionState st;
  st.front.options.armEntryMode = 1;
  st.front.options.extensionLines = true;
  st.front.options.darkBackground = true;
  st.front.options.gainDefinition = {true, "1.5", "2"};
  st.rcTable.settings = {1, "0", "2", 2, "-2", "4", 1};
  st.rcTable.baseline.settings = st.rcTable.settings;
  st.rcTable.baseline.shown = true;
  st.rcTable.baseline.savedMode = true;
  st.rcTable.baseline.cells[1][0][3][4] = "  4.5";
  // Cell [0][1][9][10] is the last row and column of a grid.
  st.rcTable.baseline.cells[0][1][9][10] = "-1.25";
  // The comment holds a comma, where settings fields stop being read, so this checks that comments
  // come back whole.
  st.rcTable.baseline.comments[1] = "softer right front, 1/2 in lower";
  ConfigFile config;
  SuspensionToConfig(st, config);
  test::TempFolder dir;
  ASSERT_TRUE(WriteConfigFile(dir / kConfigFileName, config).ok);
  ConfigReadResult read = ReadConfigFile(dir / kConfigFileName);
  // A read problem would leave the comparisons below meaningless.
  ASSERT_FALSE(read.problem);
  SuspensionState back;
  SuspensionFromConfig(read.config, back);
  EXPECT_EQ(back.front.options.armEntryMode, 1);
  EXPECT_TRUE(back.front.options.extensionLines);
  EXPECT_TRUE(back.front.options.darkBackground);
  EXPECT_TRUE(back.front.options.gainDefinition.on);
  EXPECT_EQ(back.front.options.gainDefinition.dive, "1.5");
  EXPECT_EQ(back.rcTable.settings, st.rcTable.settings);
  EXPECT_EQ(back.rcTable.baseline.settings, st.rcTable.baseline.settings);
  EXPECT_EQ(back.rcTable.baseline.cells, st.rcTable.baseline.cells);
  EXPECT_EQ(back.rcTable.baseline.comments, st.rcTable.baseline.comments);
  EXPECT_TRUE(back.rcTable.baseline.shown && back.rcTable.baseline.savedMode);
}

}  // namespace
}  // namespace ovw
