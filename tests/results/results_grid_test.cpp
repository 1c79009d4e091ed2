// The results grid and its statistics: what the notes and tips are decided on.
#include "results/results_grid.h"

#include <gtest/gtest.h>

#include "results_fixture.h"

namespace ovw {
namespace {

using test::MakeResults;
using test::Row;

// The statistics copy 420 as peakHp and 5000 as rpmAtPeakTorque from these peaks.
const PowerCurvePeaks kPeaks{420, 6500, 380, 5000};

// Grid row r shows results row r - 1: row 2 is the second run row, 5000 + 10 = 5010, and row 4
// lies past the three rows and is blank. Widths are in twips.
TEST(ResultsGrid, HeadingsOverTableColumnsOneToTen) {
  LapResults r = test::PlainRun(3);
  ResultsGrid g = BuildResultsGrid(r);
  const char* headings[] = {"Time",    "Feet",   "MPH",       "Accel Gs",  "% Throttle",
                            "Eng RPM", "Turn #", "Curvature", "DownForce", "CornerGs"};
  for (int c = 0; c < kResultsGridColumns; ++c) EXPECT_EQ(g.Cell(0, c), headings[c]);
  EXPECT_EQ(g.Cell(1, kGridTime), ".00");
  EXPECT_EQ(g.Cell(2, kGridRpm), "5010");
  EXPECT_EQ(g.Cell(3, kGridCornerGs), ".20");
  EXPECT_EQ(g.Cell(4, kGridTime), "");
  EXPECT_EQ(ResultsColumnTwips(kGridThrottle), 1000);
  EXPECT_EQ(ResultsColumnTwips(kGridDownForce), 1000);
  EXPECT_EQ(ResultsColumnTwips(kGridTime), 900);
}

// The closing row's 9000 RPM and 2.00S are left out, so the maximums are 7000 and .50. The only
// accel marked S (.20S) has throttle 40. The full-throttle 4600 row below the 5000 torque peak
// gives .35 / .50. The 7000 row gives .05 / .50. The S on the first CornerGs sets slide.
TEST(ResultsStatistics, PullBelowTorquePeakAndAboveHpPeak) {
  LapResults r = MakeResults({
      {".00", "0", "80.0", ".10", "0", "4200", "2/4", "300", "900", "1.20S"},
      {".50", "60", "81.0", ".20S", "40", "4300", "2/4", "320", "850", "1.10"},
      {"1.00", "120", "83.0", ".35", "100", "4600", "2/4", "400", "700", ".90"},
      {"1.50", "190", "88.0", ".50", "100", "5200", " - ", " - ", "120", ".00"},
      {"2.00", "260", "95.0", ".15", "100", "6800", " - ", " - ", "120", ".00"},
      {"2.50", "330", "97.0", ".05", "100", "7000", " - ", " - ", "120", ".00"},
      {"3.00", "400", "96.0", "-1.00", " - ", "6900", "3/1", "500", "400", ".70"},
      // The closing row at the next apex is left out of the statistics.
      {"3.50", "450", "80.0", "2.00S", "100", "9000", "3/1", "300", "900", "1.20R"},
  });
  RunStatistics s = ResultsStatistics(BuildResultsGrid(r), r.lastResultRow, kPeaks);
  EXPECT_EQ(s.maxRpm, 7000);
  EXPECT_DOUBLE_EQ(s.maxAccel, 0.5);
  EXPECT_EQ(s.tractionThrottle, 40);
  EXPECT_DOUBLE_EQ(s.lowRpmRatio, 0.35 / 0.5);
  EXPECT_EQ(s.lowRpmText, "4600");
  EXPECT_DOUBLE_EQ(s.highRpmRatio, 0.05 / 0.5);
  EXPECT_EQ(s.highRpmText, "7000");
  EXPECT_FALSE(s.rollover);
  EXPECT_TRUE(s.slide);
  EXPECT_EQ(s.rpmAtPeakTorque, 5000);
  EXPECT_EQ(s.peakHp, 420);
}

// The full-throttle rows below 5000 pull .45 and .48, close to the .50 maximum, so the ratio stays
// 1 while the text names 4700. An R on the first CornerGs sets rollover.
TEST(ResultsStatistics, NoClearBogKeepsRatioOneAndNamesLastFullThrottleRpm) {
  LapResults r = MakeResults({
      {".00", "0", "80.0", ".10", "0", "4200", "2/4", "300", "900", "1.20R"},
      {".50", "60", "81.0", ".45", "100", "4500", "2/4", "320", "850", "1.10"},
      {"1.00", "120", "83.0", ".48", "100", "4700", "2/4", "400", "700", ".90"},
      {"1.50", "190", "88.0", ".50", "100", "5200", " - ", " - ", "120", ".00"},
      {"2.00", "260", "88.0", ".50", "100", "5300", " - ", " - ", "120", ".00"},
  });
  RunStatistics s = ResultsStatistics(BuildResultsGrid(r), r.lastResultRow, kPeaks);
  EXPECT_EQ(s.lowRpmRatio, 1);
  EXPECT_EQ(s.lowRpmText, "4700");
  // Nothing above the HP peak at full throttle: no ratio and no RPM.
  EXPECT_EQ(s.highRpmRatio, 1);
  EXPECT_EQ(s.highRpmText, "");
  // With no accel marked S, the traction throttle stays at 10000.
  EXPECT_EQ(s.tractionThrottle, 10000);
  EXPECT_TRUE(s.rollover);
  EXPECT_FALSE(s.slide);
}

// Only the middle rows carry an accel marked S. The first and closing rows frame them, and the
// lowest of their throttles is taken.
TEST(ResultsStatistics, TractionThrottleIsLowestOfTractionLimitedRows) {
  struct Case {
    std::vector<std::string> throttles;  // of traction-limited rows
    int expected;
  };
  for (const Case& c : std::vector<Case>{{{"80", "40", "55"}, 40}, {{"20"}, 20}, {{}, 10000}}) {
    std::vector<Row> rows{{".00", "0", "80.0", ".10", "0", "4200", "2/4", "300", "900", "1.20"}};
    for (const auto& t : c.throttles)
      rows.push_back({"1.00", "50", "81.0", ".30S", t, "4500", " - ", " - ", "0", ".0"});
    rows.push_back({"2.00", "100", "80.0", ".10", "0", "4200", "3/1", "300", "900", "1.20"});
    LapResults r = MakeResults(rows);
    EXPECT_EQ(ResultsStatistics(BuildResultsGrid(r), r.lastResultRow, kPeaks).tractionThrottle, c.expected);
  }
}

// Every accel is zero, so the maximum is zero and both ratios stay at 1 rather than dividing by
// it.
TEST(ResultsStatistics, RunWithNoPullAtAllGivesFiniteRatios) {
  LapResults r = MakeResults({
      {".00", "0", "0.0", ".00", "100", "3000", " - ", " - ", "0", ".00"},
      {".50", "0", "0.0", ".00", "100", "3000", " - ", " - ", "0", ".00"},
      {"1.00", "0", "0.0", ".00", "100", "3000", " - ", " - ", "0", ".00"},
  });
  RunStatistics s = ResultsStatistics(BuildResultsGrid(r), r.lastResultRow, kPeaks);
  EXPECT_EQ(s.lowRpmRatio, 1);
  EXPECT_EQ(s.lowRpmText, "3000");
}

}  // namespace
}  // namespace ovw
