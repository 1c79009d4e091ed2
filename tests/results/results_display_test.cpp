// Texts around the results grid: the data-amount suggestion and its levels, the finer "Show
// Data" item, the lap-time labels and their improvement signs, the cell definitions.
#include "results/results_display.h"

#include <gtest/gtest.h>

#include "core/text_file.h"
#include "results_fixture.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

// This is the exact text of the strong question. Two tests compare against it in full.
const std::string kStrong =
    "You are only displaying 8 rows of data.  This is Very low and will make it difficult to understand the "
    "'Graphs' and 'Show Suspension' features.  We Strongly recommend you switch to a lower 'Display Data' time "
    "increment in the 'Running Conditions' screen.\n\nDo you want the program to do this automatically for you "
    "now?  (This change will take effect on your next calculation.)";

// level records the strongest question asked so far. Eight rows ask the strong question and raise
// level to 2, after which neither 8 nor 20 rows ask again.
TEST(DataAmount, EightRowsAskStronglyOnlyOnce) {
  int level = 0;
  auto q = DataAmountQuestionFor(8, level);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->title, "Switch to Showing More Data?");
  EXPECT_EQ(q->text, kStrong);
  EXPECT_EQ(level, 2);
  EXPECT_FALSE(DataAmountQuestionFor(8, level));
  EXPECT_FALSE(DataAmountQuestionFor(20, level));
  EXPECT_EQ(level, 2);
}

// Twenty rows ask the mild question and set level to 1. A later 25 rows asks nothing, yet 8 rows
// still asks the strong one because 2 is above 1.
TEST(DataAmount, TwentyRowsAskMildlyThenEightStillStrongly) {
  int level = 0;
  auto q = DataAmountQuestionFor(20, level);
  ASSERT_TRUE(q);
  EXPECT_NE(q->text.find("You are only displaying 20 rows of data.  This is rather low"), std::string::npos);
  // The empty first word leaves two blanks.
  EXPECT_NE(q->text.find("features.  We  recommend you switch"), std::string::npos);
  EXPECT_EQ(level, 1);
  EXPECT_FALSE(DataAmountQuestionFor(25, level));
  auto strong = DataAmountQuestionFor(8, level);
  ASSERT_TRUE(strong);
  EXPECT_EQ(strong->text, kStrong);
  EXPECT_EQ(level, 2);
}

// Thirty and 95 rows are enough: there is no question, and level stays at 0.
TEST(DataAmount, EnoughRowsAskNothing) {
  int level = 0;
  EXPECT_FALSE(DataAmountQuestionFor(30, level));
  EXPECT_FALSE(DataAmountQuestionFor(95, level));
  EXPECT_EQ(level, 0);
}

// Each count in the comments below equals the rows given less three, times the old interval over
// the new: (8 - 3) x 2 / 0.2 = 50, (20 - 3) x 1 / 0.2 = 85, (25 - 3) x 5 / 2 = 55. The chosen item
// is the finest interval whose count stays under 90.
TEST(DataAmount, FinerIntervalKeepsTheRunBelowNinetyRows) {
  const std::vector<std::string> items = {
      "5 sec (least data)", "4 sec", "2.5 sec", "2 sec", "1 sec", "0.5 sec", "0.25 sec", "0.2 sec",
      "0.1 sec (most data)"};
  // 2 s gave 8 rows: 0.1 s would give 2/0.1 x 5 = 100 rows, 0.2 s gives 50.
  EXPECT_EQ(FinerShowDataIndex(items, 3, 8), 7);
  // 1 s gave 20 rows: 0.2 s gives 85 rows.
  EXPECT_EQ(FinerShowDataIndex(items, 4, 20), 7);
  // 5 s gave 25 rows: 1 s gives 110, 2 s gives 55.
  EXPECT_EQ(FinerShowDataIndex(items, 0, 25), 3);
  // An index outside the nine items gives no result.
  EXPECT_FALSE(FinerShowDataIndex(items, -1, 8));
  EXPECT_FALSE(FinerShowDataIndex(items, 9, 8));
  // A list with no usable finer interval also gives no result.
  EXPECT_FALSE(FinerShowDataIndex({"none", "0 sec"}, 0, 8));
}

// Both entries share one lap length, so they are compared as one track.
HistoryEntry Entry(const char* lapTime, const char* mph) {
  HistoryEntry e;
  e.testTitle = "car: Mon Jun 2 25  3:05 pm";
  e.lapTime = lapTime;
  e.speed = mph;
  e.lapLength = "2640";
  return e;
}

TEST(LapTimeLabels, FasterLapShowsPositiveImprovements) {
  HistoryLog log;
  log.entries[0] = Entry("15.80", "113.9");
  log.entries[1] = Entry("16.05", "112.2");
  // The improvement is the last lap time less the new one, and the new MPH less the last MPH,
  // formatted as in the history table.
  LapTimeLabels l = LapTimeLabelsFor(log);
  EXPECT_EQ(l.timeCaptions[0], "New Lap Time");
  EXPECT_EQ(l.timeCaptions[1], "Last Lap Time");
  EXPECT_EQ(l.timeCaptions[2], "Improvement");
  EXPECT_EQ(l.mphCaption, "MPH");
  EXPECT_EQ(l.times, (std::array<std::string, 3>{"15.80", "16.05", ".25"}));
  EXPECT_EQ(l.mph, (std::array<std::string, 3>{"113.9", "112.2", "1.7"}));

  // After the swap the newest lap is the slower one, so both improvements turn negative.
  std::swap(log.entries[0], log.entries[1]);
  l = LapTimeLabelsFor(log);
  EXPECT_EQ(l.times[2], "-.25");
  EXPECT_EQ(l.mph[2], "-1.7");
}

// With only one test there is nothing to compare, so the last and improvement labels are empty.
TEST(LapTimeLabels, FirstTestHasNothingToCompare) {
  HistoryLog log;
  log.entries[0] = Entry("15.80", "113.9");
  LapTimeLabels l = LapTimeLabelsFor(log);
  EXPECT_EQ(l.times, (std::array<std::string, 3>{"15.80", "", ""}));
  EXPECT_EQ(l.mph, (std::array<std::string, 3>{"113.9", "", ""}));
}

// Grid row 2 is the second results row. Its dash cells are named as braking for throttle and as
// straight for turn and curvature. The conditions still read Turn 2, although this row's own turn
// cell is a dash.
TEST(CellDefinition, MessageForACellWithBrakingAndStraightMarks) {
  LapResults r = test::MakeResults({
      {".00", "0", "80.0", ".10", "0", "4200", "2/4", "300", "900", "1.20S"},
      {"3.00", "400", "126.5", "-1.00", " - ", "6900", " - ", " - ", "120", ".00"},
  });
  ResultsGrid g = BuildResultsGrid(r);
  EXPECT_EQ(
      CellDefinitionText(g, 2, kGridThrottle, "Throttle text."),
      "% Throttle  =   - (braking)   at the conditions:\n\n3.00 sec,    126.5 MPH,    400 feet     from start of "
      "Turn 2.\n\nDefinition of % Throttle:  Throttle text.");
  EXPECT_EQ(CellDefinitionText(g, 2, kGridTurn, "T").substr(0, 27), "Turn #  =   - (straight)   ");
  EXPECT_EQ(CellDefinitionText(g, 2, kGridCurvature, "C").substr(0, 30), "Curvature  =   - (straight)   ");
  // The trailing S of the cell is quoted as it stands.
  EXPECT_EQ(CellDefinitionText(g, 1, kGridCornerGs, "G").substr(0, 38),
            "CornerGs  =  1.20S   at the conditions");
}

// The shipped file holds one definition line for each of the ten columns.
TEST(CellDefinition, ShippedDefinitionsOnePerColumn) {
  ProgramFolder folder(OVW_DATA_DIR);
  auto lines = ReadTextLines(folder.Path("TEXT/OUTHELP.TXT"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 10u);
  auto defs = ReadOutHelp(folder);
  for (int c = 0; c < kOutHelpLines; ++c) {
    // Each definition starts with the name of its column, as the racer clicked it.
    EXPECT_EQ(defs[c].rfind(ResultsHeading(c), 0), 0u) << defs[c];
  }
  EXPECT_EQ(
      defs[9].rfind("CornerGs is the cornering force which is throwing the car and the driver to the outside "
                    "of the turn, measured in Gs.",
                    0),
      0u);
}

// A missing file gives ten empty definitions, not a failure.
TEST(CellDefinition, MissingFileGivesEmptyDefinitions) {
  test::TempFolder tmp;
  auto defs = ReadOutHelp(ProgramFolder(tmp.Path()));
  for (const auto& d : defs) EXPECT_EQ(d, "");
}

// The example quotes the CornerGs cell, 1.24S, with its conditions and shipped definition.
TEST(CellDefinition, TipExampleUsesLastNonZeroColumn) {
  LapResults r = test::MakeResults({
      {".00", "0", "80.0", ".10", "0", "4200", "2/4", "300", "900", "1.24S"},
      {".50", "58", "81.0", ".20", "30", "4300", "2/4", "320", "850", "1.10"},
  });
  EXPECT_EQ(
      CellDefinitionExampleText(r),
      "For example, if you click on the 1.24S currently displayed in the last column 'CornerGs' of the first row "
      "(top of output), you would obtain a definition like:\n\nCornerGs =  1.24S at the conditions:\n\n.00 sec,  "
      "  80.0 MPH,    0 feet     from start of Turn 2.\n\nDefinition of CornerGs:  CornerGs is the cornering "
      "force which is throwing the car and the driver to the outside of the turn, measured in Gs.  p 69");
  // With .00 written to column 10 of MutableRow(1), the example falls back one column to DownForce
  // and quotes 900.
  r.MutableRow(1)[10] = ".00";
  EXPECT_NE(CellDefinitionExampleText(r).find("click on the 900 currently"), std::string::npos);
}

}  // namespace
}  // namespace ovw
