// The lap replay: the step table, loads on straights and with a solid rear axle, stepping round
// the lap, the progressive coil limit, and the baseline saved, read back and compared.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "analysis_fixture.h"
#include "core/text_file.h"

namespace ovw::test {
namespace {

// The four result rows are a half lap; the table repeats them as rows 4 to 7 with time and
// distance carried on from the last row, so row 5 is row 1 plus 3.00 s and 300 ft: 4.0 s at 395
// ft.
TEST(LapStepTable, HalfLapBecomesAWholeLapWithTimesAndDistancesContinued) {
  LapResults r;
  FillShortLap(r);
  const LapStepTable t = BuildLapStepTable(r);
  ASSERT_EQ(t.rows.size(), 8u);
  EXPECT_EQ(t.Last(), 7);
  EXPECT_FLOAT_EQ(t.rows[5].time, 1.0f + 3.0f);
  EXPECT_FLOAT_EQ(t.rows[5].distance, 95.0f + 300.0f);
  EXPECT_FLOAT_EQ(t.rows[5].mph, 68.0f);
  EXPECT_FLOAT_EQ(t.rows[0].gy, -1.2f);  // lateral G is minus CornerGs, marks ignored
  EXPECT_FLOAT_EQ(t.rows[3].ax, -1.1f);
  EXPECT_FLOAT_EQ(t.rows[3].throttle, 0.0f);  // " - " while braking
  // Peak braking is the lowest longitudinal G, row 3's -1.10, read as a float and then widened,
  // hence the cast in the expectation.
  EXPECT_DOUBLE_EQ(t.peakBrakingG, static_cast<double>(-1.1f));
}

// Row 2 is never set, so the table stops after rows 0 and 1 and doubles them to four rows; row 3
// beyond the gap is ignored.
TEST(LapStepTable, StopsAtTheFirstEmptyRowAndBrakingNeverReadsSofterThanPointNine) {
  LapResults r;
  SetRow(r, 0, ".00", "0", "60.0", "-.90", "0", "5000", "2/4", "1.00");
  SetRow(r, 1, "1.00", "90", "62.0", ".20", "80", "5100", "3/4", ".50");
  SetRow(r, 3, "3.00", "300", "70.0", ".20", "80", "5100", " - ", ".00");  // after an empty row
  const LapStepTable t = BuildLapStepTable(r);
  EXPECT_EQ(t.rows.size(), 4u);
  // "-.90" read as a single is a hair softer than -0.9: raised to exactly -0.9.
  EXPECT_EQ(t.peakBrakingG, -0.9);
  // Results with no rows give an empty table.
  EXPECT_TRUE(BuildLapStepTable(LapResults{}).rows.empty());
}

TEST(ProgressiveDeflection, OnlyTheExcessOverOneAndAHalfInchesIsScaled) {
  struct Case {
    double deflection, ratio, angle, expected;
  } cases[] = {
      {1.5, 0.8, 10, 1.5},                           // at the limit: unchanged
      {2.5, 0.8, 10, 1.5 + 1.0 * 0.8},               // ordinary arm: the installation ratio
      {2.5, 0.8, 50, 1.5 + 1.0 * 0.8},               // 50 degrees is still ordinary
      {2.5, 0.8, 60, 1.5 + 0.8 * (1 - 10.0 / 40)},   // steep arm
      {2.5, 0.8, -80, 1.5 + 0.8 * (1 - 30.0 / 40)},  // a strut leaning the other way counts the same
      {-3.0, 0.8, 80, -3.0},                         // extension is never limited
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ProgressiveDeflection(c.deflection, c.ratio, c.angle), c.expected) << c.angle;
}

// Row 2 has zero CornerGs, so lateral transfer and balance are exactly zero, the four loads still
// add to the static sum, and 0.3 G of acceleration takes load off the left front and onto the
// right rear.
TEST(Replay, OnAStraightTheBankingIsIgnoredAndNothingTransfersSideways) {
  AnalysisHarness h;
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(ComputeLapRow(h.state, h.Context(), 2));  // the straight
  const StepValues& v = h.state.current;
  for (double lateral : v.lateral) EXPECT_EQ(lateral, 0);
  EXPECT_EQ(v.balance, 0);
  // Only the longitudinal transfer of 0.3 G moves load from front to rear.
  const auto& st = h.state.constants.staticLoads;
  EXPECT_NEAR(v.loads[kLF] + v.loads[kRF] + v.loads[kLR] + v.loads[kRR], st[0] + st[1] + st[2] + st[3], 1e-9);
  EXPECT_LT(v.loads[kLF], st[kLF]);
  EXPECT_GT(v.loads[kRR], st[kRR]);
}

// Row 0 is the apex at 1.20 G right: the right front gains and the left front loses against
// static, and roll and balance are no longer zero.
TEST(Replay, InATurnLoadGoesToTheRightSideAndTheBodyRollsAndCambersMove) {
  AnalysisHarness h;
  ASSERT_TRUE(h.Start());
  ASSERT_TRUE(ComputeLapRow(h.state, h.Context(), 0));
  const StepValues& v = h.state.current;
  const auto& st = h.state.constants.staticLoads;
  EXPECT_GT(v.loads[kRF] - st[kRF], 0);
  EXPECT_LT(v.loads[kLF] - st[kLF], 0);
  EXPECT_NE(v.rollDeg, 0);
  EXPECT_NE(v.balance, 0);
  EXPECT_TRUE(std::isfinite(v.rightCamber) && std::isfinite(v.rollCentre.h));
  // Braking row: brake percent against the hardest braking of the lap.
  ASSERT_TRUE(ComputeLapRow(h.state, h.Context(), 3));
  EXPECT_NEAR(h.state.current.brakePercent, 100, 1e-9);
}

// Each harness is compared on row 1, the full-throttle exit, with a harness left at its defaults;
// only the solid axle without jacking changes the fronts, taking load from the left front and
// putting the same amount on the right.
TEST(Replay, DriveshaftTorqueMovesLoadOnlyWithASolidRearAxleOutsideJacking) {
  struct Case {
    bool solid, jacking, moves;
  } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  AnalysisHarness plain;
  ASSERT_TRUE(plain.Start());
  ASSERT_TRUE(ComputeLapRow(plain.state, plain.Context(), 1));
  for (const Case& c : cases) {
    AnalysisHarness h;
    // These flags are set before Start, so the analysis is initialised with them.
    h.state.assumeSolidRearAxle = c.solid;
    h.state.jacking = c.jacking;
    ASSERT_TRUE(h.Start());
    ASSERT_TRUE(ComputeLapRow(h.state, h.Context(), 1));
    const double dLF = h.state.current.loads[kLF] - plain.state.current.loads[kLF];
    const double dRF = h.state.current.loads[kRF] - plain.state.current.loads[kRF];
    if (c.moves) {
      EXPECT_LT(dLF, 0);
      EXPECT_NEAR(dRF, -dLF, 1e-9);
    } else {
      EXPECT_EQ(dLF, 0);
    }
  }
}

// Stepping to -1 wraps to the last row n, and the call given n comes back to row 0.
TEST(Replay, SteppingWrapsRoundTheLap) {
  AnalysisHarness h;
  ASSERT_TRUE(h.Start());
  const int n = h.state.lap.Last();
  ComputeReplayStep(h.state, h.Context(), -1);
  EXPECT_EQ(h.state.step, n);
  ComputeReplayStep(h.state, h.Context(), n);
  EXPECT_EQ(h.state.step, 0);
}

// A blank left rear spring rate refuses the analysis on each call but shows the incomplete-specs
// message only once, leaves the state marked failed, and a later run returns false.
TEST(Replay, BlankRearSpringsStopTheAnalysisWithOneMessage) {
  AnalysisHarness h;
  h.specs.SetText(kLeftRearSpringRate, "");
  EXPECT_EQ(InitialiseSuspensionAnalysis(h.state, h.Context()), AnalysisStart::kIncomplete);
  EXPECT_EQ(InitialiseSuspensionAnalysis(h.state, h.Context()), AnalysisStart::kIncomplete);
  EXPECT_TRUE(h.state.failed);
  EXPECT_EQ(h.dialogs.Messages(), std::vector<std::string>{kIncompleteSpecsText});
  EXPECT_FALSE(RunSuspensionAnalysis(h.state, h.Context(), true));
}

// A cross percentage of zero with 50 % left and rear leaves two corners without static load, and
// every corner's natural frequency is then set to 1.
TEST(Replay, AnyZeroStaticCornerMakesEveryNaturalFrequencyOne) {
  AnalysisHarness h;
  h.specs.SetText(kCrossWeightPercent, "0");  // all the weight off two corners
  h.specs.SetText(kLeftWeightPercent, "50");
  h.specs.SetText(kRearWeightPercent, "50");
  ASSERT_EQ(InitialiseSuspensionAnalysis(h.state, h.Context()), AnalysisStart::kReady);
  for (double f : h.state.constants.naturalFrequency) EXPECT_EQ(f, 1);
}

// The baseline saved from this lap and read back lines up row for row.
TEST(Baseline, SavedRunReadsBackAtTheSameDistances) {
  AnalysisHarness h;
  ASSERT_TRUE(h.Start());
  // No value back from SaveBaseline means the baseline file was written.
  ASSERT_FALSE(SaveBaseline(h.state, h.Context()).has_value());
  ASSERT_TRUE(ComputeLapRow(h.state, h.Context(), 1));
  // Row 1 is captured from the live run before the replay is prepared again with the baseline
  // shown.
  const BaselineRow expected = BaselineRowOf(h.state.current);
  PrepareReplay(h.state, h.Context(), true);
  ASSERT_TRUE(h.state.showBaseline);
  // The baseline is read back as one row per lap step, eight here.
  ASSERT_EQ(h.state.baseline.size(), h.state.lap.rows.size());
  for (int c = 0; c < kBaselineColumns; ++c) EXPECT_NEAR(h.state.baseline[1][c], expected[c], 1e-9) << c;
  // The ASCII file: rows 1..N of distance and four loads.
  const auto lines = BaselineWheelLoadLines(h.state);
  // The wheel-load file covers rows 1 to Last(), leaving out row 0, and each line has five fields:
  // distance and four loads.
  ASSERT_EQ(static_cast<int>(lines.size()), h.state.lap.Last());
  EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), ','), 4);
}

TEST(Baseline, AShortFileRunsBackToRowZeroAndTheTrackLength) {
  AnalysisHarness h;
  ASSERT_TRUE(h.Start());
  ASSERT_FALSE(SaveBaseline(h.state, h.Context()).has_value());
  auto lines = *ReadTextLines(h.folder.Path(kBaselineFile));
  // The file holds kBaselineColumns lines per step, so three steps' worth leaves rows 0 to 2.
  lines.resize(3 * kBaselineColumns);  // three steps only
  ASSERT_TRUE(WriteTextLines(h.folder.Path(kBaselineFile), lines).ok);
  PrepareReplay(h.state, h.Context(), true);
  ASSERT_TRUE(h.state.showBaseline);
  const int n = h.state.lap.Last();
  const auto& b = h.state.baseline;
  // The closing row is given the track length and row 0's loads, so the lap ends where it began.
  EXPECT_NEAR(b[n][baseline_col::kDistance], h.state.constants.trackLength, 1e-9);
  EXPECT_NEAR(b[n][baseline_col::kLoads], b[0][baseline_col::kLoads], 1e-9);
  // Half way between the last filled row and the end.
  const int last = 2;
  // Rows after the last one read are filled on a straight line toward row 0's values: with n = 7,
  // row 4 lies (4 - 2) / (7 - 2) = 0.4 of the way.
  const double f = static_cast<double>(4 - last) / (n - last);
  EXPECT_NEAR(b[4][baseline_col::kRpm],
              b[last][baseline_col::kRpm] + (b[0][baseline_col::kRpm] - b[last][baseline_col::kRpm]) * f,
              1e-9);
}

// Three ways the saved file goes bad, each leaving the baseline off: cut to 30 lines shows the
// problem message, a -99 first value is silent, and a different track length shows one message
// naming 2640 feet and sets the mismatch flag.
TEST(Baseline, ProblemsTurnTheBaselineOff) {
  struct Case {
    const char* what;
    int keepLines;  // lines of SUSPBASE kept (-1 all)
    bool mark99;    // first value of the first row -99
    const char* trackLength;
    std::vector<std::string> messages;
  } cases[] = {
      {"damaged", 30, false, nullptr, {kBaselineProblemText}},
      {"marked unusable", -1, true, nullptr, {}},
      {"another track", -1, false, "2640", {}},
  };
  for (const Case& c : cases) {
    AnalysisHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_FALSE(SaveBaseline(h.state, h.Context()).has_value());
    auto lines = *ReadTextLines(h.folder.Path(kBaselineFile));
    if (c.keepLines >= 0) lines.resize(c.keepLines);
    if (c.mark99) lines[0] = "-99";
    ASSERT_TRUE(WriteTextLines(h.folder.Path(kBaselineFile), lines).ok);
    if (c.trackLength) h.specs.SetText(kTrackLength, c.trackLength);
    // Start runs again after the file and specs are changed, so the constants pick up the new
    // track length.
    ASSERT_TRUE(h.Start());
    PrepareReplay(h.state, h.Context(), true);
    EXPECT_FALSE(h.state.showBaseline) << c.what;
    auto messages = h.dialogs.Messages();
    if (c.trackLength) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(h.state.baselineMismatch);
      EXPECT_EQ(messages[0].rfind("The current results are for a 2640 foot Track with a", 0), 0u)
          << messages[0];
    } else {
      EXPECT_EQ(messages, c.messages) << c.what;
    }
  }
}

// Distances show to one decimal, -2.54 as 2.5 behind. With the late-lap flag, the same 5 reads as
// undetermined after the previous pair 3 and 1 but as 5.0 after 3 and 2.5, so the earlier pair
// decides whether the jump is believed.
TEST(Baseline, CarLengthsSayAheadOrBehindAndGiveUpWhenTheyJumpLateInTheLap) {
  std::array<double, 2> previous{0, 0};
  EXPECT_EQ(CarLengthsText(-2.54, previous, false), "Baseline is 2.5 car lengths behind.");
  EXPECT_EQ(CarLengthsText(0.5, previous, false), "Baseline is 0.5 car lengths ahead.");
  previous = {3, 1};
  EXPECT_EQ(CarLengthsText(5, previous, true), "Baseline is an undetermined car lengths ahead.");
  previous = {3, 2.5};
  EXPECT_EQ(CarLengthsText(5, previous, true), "Baseline is 5.0 car lengths ahead.");
}

}  // namespace
}  // namespace ovw::test
