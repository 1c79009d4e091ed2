/*
 * Tests the readers of shipped data against small files written into a temporary folder: pick-list
 * items, four-line spec help entries, line splitting and text writing.
 */
#include "core/shipped_data.h"

#include <gtest/gtest.h>

#include "core/text_file.h"
#include "support/temp_folder.h"

namespace ovw {

TEST(ComboFile, StopsAtMarkerAndAt51Lines) {
  test::TempFolder dir;
  dir.Write("COMBO/CMB2-14", "Bias Ply\r\nRadial\r\n-9999\r\nHidden\r\n");
  std::string many;
  for (int i = 0; i < 60; ++i) many += "Item " + std::to_string(i) + "\n";
  dir.Write("COMBO/CMB5-6", many);
  ProgramFolder folder(dir.Path());
  auto items = ReadComboFile(folder, 2, 14);
  ASSERT_TRUE(items);
  EXPECT_EQ(*items, (std::vector<std::string>{"Bias Ply", "Radial"}));
  // Sixty lines are written but only 51 come back, while in CMB2-14 the -9999 line ends the list
  // before "Hidden".
  EXPECT_EQ(ReadComboFile(folder, 5, 6)->size(), 51u);
  EXPECT_FALSE(ReadComboFile(folder, 9, 9));
  EXPECT_EQ(ComboUnreadableMessage(9, 9),
            "Combo Data for Menu #9, Spec #9 is not readable.  You may need to reinstall this program.");
}

TEST(SpecHelp, ReadsFourLinesPerSpecAndToleratesShortFile) {
  test::TempFolder dir;
  dir.Write("OVWHELP/help1.txt",
            "Method\nHow the curve is given\n4.001\n0\nCubic Inches\nDisplacement\n1000\n1\nClutch\n");
  auto e = ReadSpecHelp(ProgramFolder(dir.Path()), 1);
  // Nine lines make two whole entries of caption, help, upper limit and lower limit; the lone
  // ninth line is dropped.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].upperText, "4.001");
  EXPECT_FLOAT_EQ(e[1].upper, 1000);
  EXPECT_TRUE(ReadSpecHelp(ProgramFolder(dir.Path()), 7).empty());
}

TEST(TextFile, LineEndsAndSafeWrite) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A final line end closes the last line rather than opening an empty one, so two CR LF pairs
  // give one empty line.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  test::TempFolder dir;
  ASSERT_TRUE(WriteTextLines(dir / "f.txt", {"x", "y"}, false).ok);
  // Lines are joined with CR LF, and no line end follows the last line.
  EXPECT_EQ(dir.Read("f.txt"), "x\r\ny");
  // Writing into a folder that does not exist fails and leaves nothing behind.
  EXPECT_FALSE(WriteTextLines(dir / "no/such/f.txt", {"x"}).ok);
}

}  // namespace ovw
