// Help pages: line joining, paragraphs, the "**" menu name, and the pages we ship.
#include "core/help_pages.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace ovw {
namespace {

// The first line is the title, and a line holding only blanks ends a paragraph. Plain lines join
// with a space, but a line starting with blanks is joined with a line break, which keeps the list
// intact.
TEST(HelpPages, JoinsLinesIntoParagraphs) {
  HelpPage p = ParseHelpPage({"Main Screen", "The main screen", "shows the car.", " ", "Buttons:", "  - Open",
                              "  - Save", " ", "Last", "line."},
                             "HLPIMAIN");
  EXPECT_EQ(p.title, "Main Screen");
  ASSERT_EQ(p.paragraphs.size(), 3u);
  EXPECT_EQ(p.paragraphs[0], "The main screen shows the car.");
  EXPECT_EQ(p.paragraphs[1], "Buttons:\n  - Open\n  - Save");
  EXPECT_EQ(p.paragraphs[2], "Last line.");
}

// The page name decides the replacement. HELPISPC and HELPRC1 put the menu name plus "Specs" in
// the body. HELPISPC's title gets the bare name, while HELPSC2's title gets the name plus "Specs".
// HLPIMAIN leaves the stars as they are.
TEST(HelpPages, StarsStandForTheMenuName) {
  const std::vector<std::string> lines = {"** Help", "The ** are entered here.", " ", "Leave ** when done."};
  HelpPage i = ParseHelpPage(lines, "HELPISPC", "Engine");
  EXPECT_EQ(i.title, "Engine Help");
  EXPECT_EQ(i.paragraphs[0], "The Engine Specs are entered here.");
  EXPECT_EQ(i.paragraphs[1], "Leave Engine Specs when done.");
  HelpPage sc = ParseHelpPage(lines, "HELPSC2", "Vehicle");
  EXPECT_EQ(sc.title, "Vehicle Specs Help");
  HelpPage rc = ParseHelpPage(lines, "HELPRC1", "Front Suspension");
  EXPECT_EQ(rc.paragraphs[0], "The Front Suspension Specs are entered here.");
  HelpPage plain = ParseHelpPage(lines, "HLPIMAIN", "Engine");
  EXPECT_EQ(plain.title, "** Help");
  EXPECT_EQ(plain.paragraphs[0], "The ** are entered here.");
}

TEST(HelpPages, MissingPageGivesNothing) {
  test::TempFolder dir;
  // A missing page file and an empty one both give no page.
  EXPECT_FALSE(ReadHelpPage(ProgramFolder(dir.Path()), "HLPIMAIN").has_value());
  dir.Write("OVWHELP/HLPIMAIN.TXT", "");
  EXPECT_FALSE(ReadHelpPage(ProgramFolder(dir.Path()), "HLPIMAIN").has_value());
}

TEST(HelpPages, ShippedPagesReadWithTitleAndBody) {
  // Reads the pages shipped in the data folder. Each needs a title, at least three paragraphs and
  // no stars left after replacement.
  ProgramFolder data(OVW_DATA_DIR);
  for (const char* name : {kHelpPageMainScreen, kHelpPageOpenLibrary, kHelpPageSaveLibrary, kHelpPageResults,
                           kHelpPageHistory, kHelpPageFileSeek}) {
    auto page = ReadHelpPage(data, name);
    ASSERT_TRUE(page.has_value()) << name;
    EXPECT_FALSE(page->title.empty()) << name;
    EXPECT_GE(page->paragraphs.size(), 3u) << name;
    EXPECT_EQ(HelpPageBody(*page).find("**"), std::string::npos) << name;
  }
  // The spec page read with Engine must show "Engine Specs" in its body.
  auto spec = ReadHelpPage(data, kHelpPageSpecScreen, "Engine");
  ASSERT_TRUE(spec.has_value());
  EXPECT_NE(spec->title.find("Engine"), std::string::npos);
  EXPECT_EQ(HelpPageBody(*spec).find("**"), std::string::npos);
  EXPECT_NE(HelpPageBody(*spec).find("Engine Specs"), std::string::npos);
}

}  // namespace
}  // namespace ovw
