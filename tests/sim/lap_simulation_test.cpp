/*
 * Tests CalculatePerformance and the results row formatter on a late model built by LapHarness.
 * The first tests pin each column's cell format against FormatNumber, including rounding ties. The
 * lap tests run whole calculations and read the table back: the apex rows at both ends, the single
 * braking pair, and rows at the reporting interval. They also cover how a full table is handled
 * for each answer, abandonment when speed cannot be held, and the run-time error dialog answered
 * both ways. Further tests check automatic mode, cancelling, the history entry, refusals, and that
 * a run never depends on the one before it.
 */
#include "sim/lap_simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "core/text_file.h"
#include "core/text_number.h"
#include "support/lap_fixture.h"

namespace ovw {

using test::LapHarness;

namespace {

// Reads a cell back as a number, so times and speeds can be compared by value rather than as text.
double Num(const std::string& text) { return NumericValue(text); }

// Blanks every curve row, then writes the given rows from index 0, leaving the rest empty.
void SetCurve(SpecStore& specs, std::initializer_list<std::array<const char*, 3>> rows) {
  for (auto& r : specs.powerCurve) r = {};
  int i = 0;
  for (const auto& r : rows) specs.powerCurve[i++] = {r[0], r[1], r[2]};
}

}  // namespace

// 87.5 shows as "88" and 5432.5 as "5433", so halves round away from zero. -1 in the turn column
// shows as "2/4". The accel and corner marks are appended to their cells, as in "-.46S" and
// ".50R". A downforce of 1.1 at 3000 lb shows (1.1 − 1) × 3000 = 300.
TEST(ResultsRow, CellFormats) {
  std::array<double, kLapResultColumns> v{1,      3.456, 123.4, 45.25, -0.456, 87.5,
                                          5432.5, -1,    140.4, 1.1,   0.5,    0};
  std::array<std::string, kLapResultColumns> cells;
  FormatResultsRow(v, 3000, false, 'S', 'R', cells);
  const std::array<std::string, kLapResultColumns> expected{" 1",   "3.46", "123", "45.3", "-.46S", "88",
                                                            "5433", "2/4",  "140", "300",  ".50R",  "0"};
  EXPECT_EQ(cells, expected);

  // Braking, on the straight, entry half.
  v = {1, 0, 0, 0.04, 0, 12, 3000, 0, -1, 0.9, -0.13, 0};
  FormatResultsRow(v, 3000, true, 'N', ' ', cells);
  // When braking, the throttle, turn and radius show " - ". A downforce of 0.9 at 3000 lb shows as
  // -300.
  EXPECT_EQ(cells[kColTime], ".00");
  EXPECT_EQ(cells[kColFeet], "0");
  EXPECT_EQ(cells[kColMph], ".0");
  EXPECT_EQ(cells[kColAccel], ".00");
  EXPECT_EQ(cells[kColThrottle], " - ");
  EXPECT_EQ(cells[kColTurn], " - ");
  EXPECT_EQ(cells[kColRadius], " - ");
  EXPECT_EQ(cells[kColDownForce], "-300");
  EXPECT_EQ(cells[kColCornerGs], "-.13");
  v[kColTurn] = 1;
  v[kColRadius] = 9500;
  // Not braking and turn set to 1: the throttle shows its value again and the turn becomes "3/1".
  FormatResultsRow(v, 3000, false, 'N', 'S', cells);
  EXPECT_EQ(cells[kColTurn], "3/1");
  EXPECT_EQ(cells[kColThrottle], "12");
  EXPECT_EQ(cells[kColCornerGs], "-.13S");
}

// Each column must equal FormatNumber with its pattern, or for the gear column PlainNumber of
// RoundHalfAway. The list holds 20 fixed cases plus 4 values from each of 20000 loop passes, 80020
// values in all.
TEST(ResultsRow, CellsReadExactlyAsTheNumberFormats) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::vector<double> values = {0,   -0.0, 0.005,  -0.005, 0.015,  2.675,          1.005,
                                0.5, -0.5, 99.995, 0.045,  12.345, 1e6 + 0.5,      9999999.995,
                                1e7, 1e12, -1e12,  3.4e38, 1e-12,  0.0049999999999};
  for (int i = 0; i < 20000; ++i) {
    // Exponents 0 to 9 shifted by -3 give scales from 10^-3 to 10^6.
    const double scale = std::pow(10.0, static_cast<int>(random() % 10) - 3);
    values.push_back(unit(random) * scale);
    // Values on or next to a rounding tie of one or two decimals.
    const double tie = (static_cast<double>(random() % 200000) + 0.5) / (i % 2 ? 100 : 10);
    values.push_back(tie);
    values.push_back(std::nextafter(tie, 0.0));
    values.push_back(-std::nextafter(tie, 1e9));
  }
  std::array<std::string, kLapResultColumns> cells;
  for (double x : values) {
    std::array<double, kLapResultColumns> v{};
    v.fill(x);
    // The turn column is fixed because its cell is a fraction text, not a number format. The
    // radius is made non-negative.
    v[kColTurn] = 1;
    v[kColRadius] = std::fabs(x);
    v[kColDownForce] = x / 1000 + 1;  // shown as (N - 1) x 1000
    FormatResultsRow(v, 1000, false, 'N', ' ', cells);
    ASSERT_EQ(cells[kColTime], FormatNumber(x, "#####.00")) << x;
    ASSERT_EQ(cells[kColFeet], FormatNumber(x, "####0")) << x;
    ASSERT_EQ(cells[kColMph], FormatNumber(x, "#####.0")) << x;
    ASSERT_EQ(cells[kColAccel], FormatNumber(x, "#####.00")) << x;
    ASSERT_EQ(cells[kColThrottle], FormatNumber(x, "####0")) << x;
    ASSERT_EQ(cells[kColRadius], FormatNumber(std::fabs(x), "####0")) << x;
    // The expected value repeats the same float arithmetic, so it matches the cell even where x /
    // 1000 + 1 does not give back exactly x.
    ASSERT_EQ(cells[kColDownForce], FormatNumber((x / 1000 + 1) * 1000 - 1000, "####0")) << x;
    ASSERT_EQ(cells[kColCornerGs], FormatNumber(x, "#####.00")) << x;
    ASSERT_EQ(cells[kColSpare], FormatNumber(x, "####0")) << x;
    ASSERT_EQ(cells[kColGear], PlainNumber(RoundHalfAway(x))) << x;
  }
}

// The run starts at the apex with time and distance zero, and ends at the next apex after 660 ft,
// half of the 1320 ft lap. The lap time is therefore twice the last row's time.
TEST(LapSimulation, RowZeroAndTheFinalRowAreTheApex) {
  LapHarness h;
  CalculationOutcome out = h.Calculate();
  ASSERT_EQ(out.status, CalculationStatus::kOk);
  const int last = h.Last();
  ASSERT_GT(last, 5);
  EXPECT_EQ(out.lastResultRow, last);
  EXPECT_EQ(h.Cell(0, kColGear), " 1");
  EXPECT_EQ(h.Cell(0, kColTime), ".00");
  EXPECT_EQ(h.Cell(0, kColFeet), "0");
  EXPECT_EQ(h.Cell(0, kColMph), FormatNumber(h.lap.runApexSpeed, "#####.0"));
  EXPECT_EQ(h.Cell(0, kColThrottle), "0");
  EXPECT_EQ(h.Cell(0, kColTurn), "2/4");
  for (int c : {kColMph, kColRpm, kColRadius, kColDownForce, kColCornerGs})
    EXPECT_EQ(h.Cell(last, c), h.Cell(0, c)) << c;
  EXPECT_EQ(h.Cell(last, kColFeet), "660");
  EXPECT_EQ(h.Cell(last, kColTurn), "3/1");
  EXPECT_EQ(h.Cell(last, kColAccel), ".00");
  // The row after the last stays empty.
  EXPECT_EQ(h.Cell(last + 1, kColTime), "");
  // Rows in time order, and the lap time is twice the last row's time.
  for (int r = 1; r <= last; ++r) EXPECT_GE(Num(h.Cell(r, kColTime)), Num(h.Cell(r - 1, kColTime))) << r;
  const LapSummary s = SummarizeLap(h.lap.results);
  EXPECT_DOUBLE_EQ(s.lapTime, 2 * Num(h.Cell(last, kColTime)));
  EXPECT_EQ(s.lapDistanceText, "1320");
  EXPECT_EQ(s.averageMphText, FormatNumber(1320 / s.lapTime * 0.6818, "####0.0"));
  // A believable quarter-mile lap for a late model.
  EXPECT_GT(s.lapTime, 13);
  EXPECT_LT(s.lapTime, 19);
}

// The switch to braking writes two rows with the same time, distance and speed. The first is still
// under power, and the second has a deceleration below -0.3. Only one such pair exists, and every
// row after it is braking.
TEST(LapSimulation, BrakingEventWritesTwoRowsAtOnePoint) {
  LapHarness h;
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  int pairs = 0;
  for (int r = 1; r < h.Last(); ++r) {
    if (h.Cell(r, kColTime) != h.Cell(r + 1, kColTime)) continue;
    ++pairs;
    EXPECT_EQ(h.Cell(r, kColFeet), h.Cell(r + 1, kColFeet));
    EXPECT_EQ(h.Cell(r, kColMph), h.Cell(r + 1, kColMph));
    EXPECT_NE(h.Cell(r, kColThrottle), " - ");
    EXPECT_GE(Num(h.Cell(r, kColAccel)), 0);
    EXPECT_EQ(h.Cell(r + 1, kColThrottle), " - ");
    EXPECT_LT(Num(h.Cell(r + 1, kColAccel)), -0.3);
    // Every later row is braking.
    for (int k = r + 1; k <= h.Last(); ++k) EXPECT_EQ(h.Cell(k, kColThrottle), " - ") << k;
  }
  EXPECT_EQ(pairs, 1);
}

TEST(LapSimulation, BrakingOnTheStraightHoldsItsDeceleration) {
  // A long straight into a tight turn: the car brakes well before the turn and keeps braking.
  LapHarness h;
  // A 5280 ft lap with the 200 setting in slot (5,9).
  h.specs.SetText(5, 8, "5280");
  h.specs.SetText(5, 9, "200");
  h.specs.SetText(5, 5, "6");  // 0.25 s rows
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  int start = -1;
  for (int r = 1; r < h.Last() && start < 0; ++r) {
    if (h.Cell(r, kColThrottle) == " - ") start = r;
  }
  ASSERT_GT(start, 0);
  const std::string braking = h.Cell(start, kColAccel);
  EXPECT_LT(Num(braking), -0.5);
  int onStraight = 0;
  // Counts the braking rows before the turn starts. Each must show the same deceleration text as
  // the first braking row, with the speed still falling.
  for (int r = start + 1; r <= h.Last() && h.Cell(r, kColTurn) == " - "; ++r) {
    ++onStraight;
    EXPECT_EQ(h.Cell(r, kColAccel), braking) << r;
    EXPECT_LT(Num(h.Cell(r, kColMph)), Num(h.Cell(r - 1, kColMph))) << r;
  }
  EXPECT_GT(onStraight, 3);
}

TEST(LapSimulation, IntervalRowsEveryHalfSecond) {
  LapHarness h;
  h.specs.SetText(5, 5, "5");  // "0.5 sec"
  h.specs.SetText(5, 8, "5280");
  h.specs.SetText(5, 9, "800");
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  const double halfLapTime = Num(h.Cell(h.Last(), kColTime));
  int interval = 0, other = 0;
  for (int r = 1; r <= h.Last(); ++r) {
    const double t = Num(h.Cell(r, kColTime));
    // A time is on the interval when twice it is a whole number. For example, 7.5 s counts and
    // 7.37 s does not.
    if (std::fabs(t * 2 - std::round(t * 2)) < 1e-9) {
      ++interval;
    } else {
      ++other;
    }
  }
  // If the half lap takes 20.3 s, about 41 rows fall on the interval.
  EXPECT_NEAR(interval, halfLapTime / 0.5, 1.5);
  // The braking row pair and the final row are the only rows off the interval.
  EXPECT_LE(other, 3);
}

TEST(LapSimulation, FullTableYesRestartsWithLongerIntervals) {
  LapHarness h;
  // A 0.1 s interval over 2640 ft gives more rows than the table holds, which triggers the
  // question.
  h.specs.SetText(5, 5, "8");  // 0.1 s on a mile track: far more than 100 rows
  h.specs.SetText(5, 8, "5280");
  h.specs.SetText(5, 9, "800");
  h.dialogs.Answering(Answer::Yes);
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  ASSERT_EQ(h.dialogs.Shown().size(), 1u);
  const auto& q = h.dialogs.Shown()[0];
  EXPECT_EQ(q.title, "Look For 'Fastest' Gear Ratio");
  EXPECT_EQ(
      q.text,
      "The program has produced more data than will fit in the table.  You can continue with the calculations, "
      "but graphs and other analysis may produce eratic results.\r\rShould the calculations start again with "
      "the 'Results Reporting Interval' increased to a larger value (recommend Yes)?");
  EXPECT_EQ(q.buttons, Buttons::YesNo);
  EXPECT_EQ(q.icon, Icon::Question);
  // Restarted once after the answer and again without asking until the rows fit.
  EXPECT_LT(h.specs.PickIndex(5, 5), 8);
  EXPECT_LT(h.Last(), 99);
  EXPECT_EQ(h.Cell(h.Last(), kColFeet), "2640");
  EXPECT_EQ(h.listener.tests.size(), 1u);
}

// Answered No: the interval stays at "8". Row 99 is rewritten until the half lap ends at 2640 ft,
// back at apex speed.
TEST(LapSimulation, FullTableNoKeepsOverwritingTheLastRow) {
  LapHarness h;
  h.specs.SetText(5, 5, "8");
  h.specs.SetText(5, 8, "5280");
  h.specs.SetText(5, 9, "800");
  h.dialogs.Answering(Answer::No);
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  EXPECT_EQ(h.dialogs.Questions().size(), 1u);
  EXPECT_EQ(h.specs.Text(5, 5), "8");
  EXPECT_EQ(h.Last(), 99);
  EXPECT_EQ(h.Cell(99, kColFeet), "2640");
  EXPECT_EQ(h.Cell(99, kColMph), h.Cell(0, kColMph));
  EXPECT_EQ(h.Cell(100, kColTime), "");
  // Rows 1 to 98 keep their 0.1 s steps, so only the last row was rewritten.
  for (int r = 1; r <= 98; ++r) EXPECT_NEAR(Num(h.Cell(r, kColTime)), r * 0.1, 0.051) << r;
}

TEST(LapSimulation, FullTableAtTheLongestIntervalAsksNothing) {
  LapHarness h;
  // A "Show Data" list whose longest interval is 0.1 s: nothing longer to switch to.
  h.temp.Write("COMBO/CMB5-5", "0.1 sec\r\n");
  h.specs.SetText(5, 5, "0");
  h.specs.SetText(5, 8, "5280");
  h.specs.SetText(5, 9, "800");
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  EXPECT_TRUE(h.dialogs.Shown().empty());
  EXPECT_EQ(h.Last(), 99);
  EXPECT_EQ(h.Cell(99, kColFeet), "2640");
  EXPECT_EQ(h.specs.Text(5, 5), "0");
}

// During a search the rows go past 99. On this lap they stay within 207.
TEST(LapSimulation, SearchRunsKeepEveryRowAndAskNothing) {
  LapHarness h;
  h.specs.SetText(5, 5, "8");
  h.specs.SetText(5, 8, "5280");
  h.specs.SetText(5, 9, "800");
  // Search state 5, pass 3, as the calculation sees it during a search.
  h.lap.search.state = 5;
  h.lap.search.pass = 3;
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  EXPECT_TRUE(h.dialogs.Shown().empty());
  EXPECT_GT(h.Last(), 99);
  EXPECT_LE(h.Last(), 207);
  EXPECT_EQ(h.Cell(h.Last(), kColFeet), "2640");
  // No history entry, no results, the progress window stays for the search.
  EXPECT_TRUE(h.listener.tests.empty());
  EXPECT_EQ(h.progress.ends, 0);
}

TEST(LapSimulation, ApexRestartsUntilTheEngineHoldsTheApexSpeed) {
  LapHarness h;
  // A torque dip around the apex RPM: the car cannot hold the envelope's apex speed, but a few
  // percent slower it can.
  SetCurve(h.specs, {{"1500", "200", "57"},
                     {"2500", "10", "5"},
                     {"3000", "10", "6"},
                     {"5000", "400", "381"},
                     {"6000", "380", "434"}});
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  const double envelopeApex = h.lap.envelope.envelope.apexSpeed;
  ASSERT_GT(h.lap.apexRestarts, 0);
  // Each restart lowers the apex speed by 0.5 %. For example, 3 restarts give 0.995³ ≈ 0.985 of
  // the envelope's apex.
  EXPECT_NEAR(h.lap.runApexSpeed, envelopeApex * std::pow(0.995, h.lap.apexRestarts), 1e-9);
  EXPECT_EQ(h.Cell(0, kColMph), FormatNumber(h.lap.runApexSpeed, "#####.0"));
  EXPECT_EQ(h.Cell(h.Last(), kColMph), h.Cell(0, kColMph));
}

// The restarts go on without finding a speed the car can hold. The run is abandoned with one
// message and no rows.
TEST(LapSimulation, LowGripCarThatCannotHoldSpeedIsAbandoned) {
  LapHarness h;
  h.specs.SetText(2, 19, "1");  // 1 % traction, flat track: the apex RPM falls below the curve
  h.specs.SetText(5, 10, "0");
  CalculationOutcome out = h.Calculate();
  EXPECT_EQ(out.status, CalculationStatus::kAbandoned);
  EXPECT_EQ(out.lastResultRow, -1);
  EXPECT_EQ(h.Last(), -1);
  EXPECT_GT(h.lap.apexRestarts, 0);
  ASSERT_EQ(h.dialogs.Shown().size(), 1u);
  EXPECT_EQ(h.dialogs.Shown()[0].title, "Calculation Stopped");
  EXPECT_EQ(h.dialogs.Shown()[0].text, kCannotHoldSpeedText);
  EXPECT_TRUE(h.listener.tests.empty());
}

TEST(LapSimulation, EngineTooWeakForTheTurnIsAbandoned) {
  LapHarness h;
  SetCurve(h.specs, {{"3000", "1", "1"}, {"5000", "1", "1"}});
  CalculationOutcome out = h.Calculate();
  EXPECT_EQ(out.status, CalculationStatus::kAbandoned);
  // A top speed of 0 means the engine cannot hold any speed in the turn, so the run stops before
  // simulating.
  EXPECT_EQ(h.lap.envelope.inputs.topSpeed, 0);
  ASSERT_EQ(h.dialogs.Messages().size(), 1u);
  EXPECT_EQ(h.dialogs.Messages()[0], kCannotHoldSpeedText);
}

TEST(LapSimulation, StoppedCarEndsAtSpeedZero) {
  LapHarness h;
  // Torque collapses past 3000 RPM: the clutch slips, the engine stays in the hole and the car
  // coasts to a stop on a long straight.
  SetCurve(h.specs, {{"2000", "300", "114"}, {"3000", "300", "171"}, {"3001", "1", "1"}, {"6000", "1", "1"}});
  // A 13200 ft lap whose half would be 6600 ft, with index 0 giving 5 s rows.
  h.specs.SetText(5, 8, "13200");
  h.specs.SetText(5, 5, "0");
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  const int last = h.Last();
  EXPECT_EQ(h.Cell(last, kColMph), ".0");
  EXPECT_LT(Num(h.Cell(last, kColFeet)), 6600);
  // The car stops between two interval rows, so the final row is added less than 5 s after the one
  // before it.
  EXPECT_GT(Num(h.Cell(last, kColTime)), Num(h.Cell(last - 1, kColTime)));
  EXPECT_LT(Num(h.Cell(last, kColTime)), Num(h.Cell(last - 1, kColTime)) + 5);
}

TEST(LapSimulation, RunTimeErrorNoAbandons) {
  LapHarness h;
  h.specs.SetText(2, 19, "0");  // no grip at all: braking time divides by zero
  h.dialogs.Answering(Answer::No);
  CalculationOutcome out = h.Calculate();
  EXPECT_EQ(out.status, CalculationStatus::kAbandoned);
  EXPECT_EQ(h.Last(), -1);
  ASSERT_EQ(h.dialogs.Shown().size(), 1u);
  const auto& q = h.dialogs.Shown()[0];
  // The title, text and buttons are compared character for character, including the padding spaces
  // and the "\r" breaks.
  EXPECT_EQ(q.title, "                    Error Encountered:  Continue Calculations?                     ");
  EXPECT_EQ(
      q.text,
      "ERR=11  ERL=190\r\rSelect Yes to try to continue calculating performance, No to abort the "
      "calculation.\r\rOnce an error is encountered, the performance calculations are probably not accurate.  "
      "Therefore it is recommended that you abort this calculation by answering No.\r\rErrors are possible with "
      "unusual combinations of specs, usually with very bad tire traction, very loose converters compared to "
      "the engine power curve, mis-matching shift RPMs to the engine's power band, etc.  Check all input specs "
      "or undo your latest changes in Vehicle specs to discover the 'problem spec'.");
  EXPECT_EQ(q.buttons, Buttons::YesNo);
  EXPECT_EQ(q.defaultButton, Answer::No);
  EXPECT_EQ(q.icon, Icon::Critical);
  EXPECT_TRUE(h.listener.tests.empty());
  // The progress window opened for the run is closed once even though the run is abandoned.
  EXPECT_EQ(h.progress.ends, 1);
}

TEST(LapSimulation, RunTimeErrorYesGoesOnWithFiniteNumbers) {
  LapHarness h;
  h.specs.SetText(2, 19, "0");
  h.dialogs.Answering(Answer::Yes);
  CalculationOutcome out = h.Calculate();
  // Going on after Yes reaches the same failing step again but asks only once.
  EXPECT_EQ(h.dialogs.Questions().size(), 1u);  // the same statement does not ask again
  ASSERT_EQ(out.status, CalculationStatus::kOk);
  for (int r = 0; r <= h.Last(); ++r)
    for (int c = 0; c < kLapResultColumns; ++c) {
      const std::string& cell = h.Cell(r, c);
      EXPECT_EQ(cell.find_first_of("naifNAIF"), std::string::npos) << r << "," << c << " " << cell;
    }
}

TEST(LapSimulation, AutomaticModeAsksNothingAndWritesTheResultsFile) {
  LapHarness h;
  h.mode = StartMode::kEngineAutomatic;
  h.specs.SetText(2, 19, "0");
  CalculationOutcome out = h.Calculate();
  EXPECT_TRUE(h.dialogs.Shown().empty());
  ASSERT_EQ(out.status, CalculationStatus::kOk);
  // In automatic mode the error is collected as text instead of asked, and the run still ends
  // "ok".
  EXPECT_NE(h.sim.inputChecks.collectedText.find("\r\rERR=11  ERL=190\r\r"), std::string::npos);
  auto lines = ReadTextLines(h.temp / "LapDtOut.txt");
  ASSERT_TRUE(lines.has_value());
  ASSERT_GE(lines->size(), 8u);
  // Line index 2 of the results file holds the lap time text and line index 7 the vehicle file
  // name.
  EXPECT_EQ((*lines)[2], SummarizeLap(h.lap.results).lapTimeText);
  EXPECT_EQ((*lines)[7], "Late Model.QVK");
  EXPECT_TRUE(h.listener.tests.empty());
}

TEST(LapSimulation, CancelDuringASearchAbandonsQuietly) {
  LapHarness h;
  h.lap.search.state = 5;
  // cancelAfter is 0, so the progress window reports a cancel immediately.
  h.progress.cancelAfter = 0;
  CalculationOutcome out = h.Calculate();
  EXPECT_EQ(out.status, CalculationStatus::kAbandoned);
  EXPECT_EQ(h.Last(), -1);
  EXPECT_TRUE(h.lap.search.cancel);
  EXPECT_TRUE(h.dialogs.Shown().empty());
  // The listener's close count must be exactly one.
  EXPECT_EQ(h.listener.closes, 1);
}

// Without a search the same cancel is ignored and the lap completes.
TEST(LapSimulation, CancelOutsideASearchDoesNothing) {
  LapHarness h;
  h.progress.cancelAfter = 0;
  EXPECT_EQ(h.Calculate().status, CalculationStatus::kOk);
  EXPECT_FALSE(h.lap.search.cancel);
}

// The history entry's fields come from the summary and the table: the lowest RPM from row 0, and
// the highest RPM as the maximum over every row.
TEST(LapSimulation, RunEndHandsTheTestToTheHistoryLog) {
  LapHarness h;
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  ASSERT_EQ(h.listener.tests.size(), 1u);
  const HistoryTest& t = h.listener.tests[0];
  const LapSummary s = SummarizeLap(h.lap.results);
  EXPECT_EQ(t.vehicleName, "Late Model.QVK");
  EXPECT_EQ(t.lapTime, s.lapTimeText);
  EXPECT_EQ(t.lapLength, "1320");
  EXPECT_EQ(t.averageMph, s.averageMphText);
  EXPECT_EQ(t.lowestRpm, h.Cell(0, kColRpm));
  EXPECT_EQ(t.infield, "200");
  EXPECT_EQ(t.banking, "12");
  double highest = 0;
  for (int r = 0; r <= h.Last(); ++r) highest = std::max(highest, Num(h.Cell(r, kColRpm)));
  EXPECT_EQ(t.highestRpm, FormatNumber(highest, "#####0"));
  EXPECT_EQ(t.when, h.clock.Now());
  EXPECT_EQ(h.progress.begins, 1);
  EXPECT_EQ(h.progress.ends, 1);
}

TEST(LapSimulation, RefusedByTheInputChecks) {
  LapHarness h;
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  // A copy of the table from the last successful run, to compare against after the refusal.
  const LapResults before = h.lap.results;
  h.specs.SetText(1, 1, "");
  CalculationOutcome out = h.Calculate();
  EXPECT_EQ(out.status, CalculationStatus::kRefused);
  EXPECT_EQ(out.problem, "Cubic Inches in the Engine Specs is blank and must be entered.");
  EXPECT_EQ(h.lap.results.Texts(), before.Texts());
  EXPECT_EQ(h.lap.results.lastResultRow, before.lastResultRow);
  // The count is still 1 from the first run.
  EXPECT_EQ(h.progress.begins, 1);  // no progress window for the refused run
}

TEST(LapSimulation, SameCarSameLapWhateverRanBefore) {
  // A half-mile with 36 degree banks: with a 6.5 axle the engine's top speed in the turn caps the
  // apex speed; with the 2.0 the fastest-gear search starts from, it does not.
  auto setUp = [](SpecStore& s, const char* ratio) {
    s.SetText(5, 8, "2640");
    s.SetText(5, 9, "500");
    s.SetText(5, 10, "36");
    s.SetText(2, 6, ratio);
  };
  LapHarness fresh;
  setUp(fresh.specs, "6.5");
  ASSERT_EQ(fresh.Calculate().status, CalculationStatus::kOk);
  // The apex speed is held as a float, so the top speed is cast to float before the exact
  // comparison.
  EXPECT_EQ(fresh.lap.envelope.envelope.apexSpeed, static_cast<float>(fresh.lap.envelope.inputs.topSpeed));

  LapHarness after;
  setUp(after.specs, "2.0");
  ASSERT_EQ(after.Calculate().status, CalculationStatus::kOk);
  // With the 2.0 axle the apex is more than 5 faster than with 6.5. Any part of that value left
  // over would show in the next run.
  EXPECT_GT(after.lap.envelope.envelope.apexSpeed, fresh.lap.envelope.envelope.apexSpeed + 5);
  setUp(after.specs, "6.5");
  ASSERT_EQ(after.Calculate().status, CalculationStatus::kOk);
  EXPECT_EQ(after.lap.envelope.envelope.apexSpeed, fresh.lap.envelope.envelope.apexSpeed);
  EXPECT_EQ(after.lap.results.Texts(), fresh.lap.results.Texts());
}

TEST(LapSimulation, RepeatedRunsAreIdentical) {
  LapHarness h;
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  const LapResults first = h.lap.results;
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  EXPECT_EQ(h.lap.results.Texts(), first.Texts());
}

TEST(ReportInterval, FromTheShowDataItem) {
  LapHarness h;
  LapContext ctx = h.Context();
  struct Case {
    const char* index;
    double seconds;
  } cases[] = {{"0", 5}, {"5", 0.5}, {"8", 0.1}, {"", 0.5}, {"-1", 0.5}, {"42", 0.5}};
  for (const Case& c : cases) {
    h.specs.SetText(5, 5, c.index);
    EXPECT_DOUBLE_EQ(ReportInterval(ctx), c.seconds) << c.index;
  }
}

}  // namespace ovw

namespace ovw::test {

// A search must not judge the previous lap when the input checks refuse the next one.
TEST(LapSimulation, RefusedRunCountsAsNoLapForASearch) {
  LapHarness h;
  PerformanceCalculator calculator(h.Context());
  // A positive return from CalculateLap means a lap was calculated.
  ASSERT_GT(calculator.CalculateLap(), 0);
  h.specs.SetText(2, 0, "");  // a vehicle spec left blank: the checks refuse the run
  // Ok dismisses the checks' message about the blank spec.
  h.dialogs.Answering(Answer::Ok);
  h.lap.search.state = 1;
  // -1 tells the search that no lap was run, even though the previous lap's rows are still in the
  // table.
  EXPECT_EQ(calculator.CalculateLap(), -1);
  EXPECT_GT(h.lap.results.lastResultRow, 0);  // the previous lap stays in the table
}

}  // namespace ovw::test
