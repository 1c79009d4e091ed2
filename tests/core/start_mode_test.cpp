// Start mode from the command line: exact, case-sensitive switches anywhere in the line.
#include "core/start_mode.h"

#include <gtest/gtest.h>

namespace ovw {
namespace {

TEST(StartMode, SwitchTable) {
  struct Case {
    const char* line;
    StartMode mode;
  } cases[] = {
      {"", StartMode::kNormal},
      {"/E", StartMode::kEngineProgram},
      {"/E /M", StartMode::kEngineAutomatic},
      {"/M/E", StartMode::kEngineAutomatic},
      {"/L", StartMode::kPitledger},
      {"/L /M", StartMode::kPitledgerAutomatic},
      {"/L /E", StartMode::kEngineProgram},  // "/E" wins over "/L"
      {"/L/E/M", StartMode::kEngineAutomatic},
      {"/M", StartMode::kNormal},  // automatic alone has no job
      {"/e", StartMode::kNormal},  // lower case is not a switch
      {"/l /m", StartMode::kNormal},
      {"/L /m", StartMode::kPitledger},
      {"xx/Eyy", StartMode::kEngineProgram},  // found anywhere
      {"E L M", StartMode::kNormal},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseStartMode(c.line), c.mode) << "command line: " << c.line;
}

TEST(StartMode, FolderOptionIsNotReadForSwitches) {
  EXPECT_EQ(SwitchCommandLine({"--folder", "/home/Ed/Laps", "/L"}), "/L");
  EXPECT_EQ(ParseStartMode(SwitchCommandLine({"--folder", "/media/Ed/Engines"})), StartMode::kNormal);
  EXPECT_EQ(ParseStartMode(SwitchCommandLine({"/E", "--folder", "/tmp/x", "/M"})),
            StartMode::kEngineAutomatic);
}

TEST(StartMode, OptionsAndTheirValuesAreNotReadForSwitches) {
  struct Case {
    std::vector<std::string> arguments;
    StartMode mode;
  };
  const Case cases[] = {
      {{"-stylesheet", "my/Look.qss"}, StartMode::kNormal},  // "/L" inside the value
      {{"-style", "/Ed/Motif"}, StartMode::kNormal},
      {{"-platform", "xcb", "-session", "/Lap/1", "/E"}, StartMode::kEngineProgram},
      {{"-display", "host:0/M", "/L"}, StartMode::kPitledger},
      {{"-qwindowtitle", "Ed/Eddie", "/L", "/M"}, StartMode::kPitledgerAutomatic},
      {{"--folder=/home/Ed/Laps", "/L"}, StartMode::kPitledger},  // the value inside the option
      {{"-reverse", "/E", "/M"}, StartMode::kEngineAutomatic},    // an option without a value
      {{"-/E"}, StartMode::kNormal},                              // an option, not a switch
      {{"/M"}, StartMode::kNormal},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.arguments) shown += a + " ";
    EXPECT_EQ(ParseStartMode(SwitchCommandLine(c.arguments)), c.mode) << "arguments: " << shown;
  }
}

TEST(StartMode, ModeGroups) {
  EXPECT_TRUE(IsAutomatic(StartMode::kEngineAutomatic));
  EXPECT_TRUE(IsAutomatic(StartMode::kPitledgerAutomatic));
  EXPECT_FALSE(IsAutomatic(StartMode::kPitledger));
  EXPECT_TRUE(IsPitledgerMode(StartMode::kPitledger));
  EXPECT_FALSE(IsPitledgerMode(StartMode::kEngineProgram));
  EXPECT_TRUE(IsEngineProgramMode(StartMode::kEngineAutomatic));
}

}  // namespace
}  // namespace ovw
