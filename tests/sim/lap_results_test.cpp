// The results table kept as numbers: texts made on reading equal the row formatter's, read-back
// values equal what the texts read as, and a new run leaves nothing of a longer one behind.
#include "sim/lap_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/text_number.h"
#include "sim/lap_simulation.h"
#include "support/lap_fixture.h"

namespace ovw {
namespace {

TEST(LapResultsTable, RowsWrittenAsNumbersReadAsTheirTexts) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(-1, 1);
  const char marks[] = {' ', 'N', 'R', 'S'};
  for (int trial = 0; trial < 3000; ++trial) {
    ResultRowNumbers row;
    for (double& v : row.values) v = unit(random) * std::pow(10.0, static_cast<int>(random() % 8) - 2);
    // Values on a rounding tie of the two-decimal columns, and whole numbers.
    if (trial % 3 == 0) row.values[kColTime] = (static_cast<double>(random() % 100000) + 0.5) / 100;
    if (trial % 5 == 0) row.values[kColRpm] = static_cast<double>(random() % 9000);
    row.weightLb = 3000;
    row.braking = trial % 2 == 0;
    row.accelMark = marks[random() % 4];
    row.cornerMark = marks[random() % 4];
    ResultRowTexts expected;
    FormatResultsRow(row.values, row.weightLb, row.braking, row.accelMark, row.cornerMark, expected);

    LapResults results;
    results.SetRow(7, row);
    // Read back before and after the row's texts are made.
    for (int c = 0; c < kLapResultColumns; ++c)
      ASSERT_EQ(results.ShownValue(7, c), NumericValue(expected[c]))
          << trial << " " << c << " " << expected[c];
    for (int c = 0; c < kLapResultColumns; ++c)
      ASSERT_EQ(results.Cell(7, c), expected[c]) << trial << " " << c;
    for (int c = 0; c < kLapResultColumns; ++c)
      ASSERT_EQ(results.ShownValue(7, c), NumericValue(expected[c])) << trial << " " << c;
  }
}

TEST(LapResultsTable, ClearEmptiesEveryRowWrittenAsNumbersOrText) {
  LapResults results;
  ResultRowNumbers row;
  row.values.fill(12.5);
  for (int r = 0; r < 60; ++r) results.SetRow(r, row);
  results.MutableRow(150)[kColTime] = "9.99";
  EXPECT_EQ(results.Cell(150, kColTime), "9.99");
  results.Clear();
  for (int r = 0; r < kLapResultRows; ++r) {
    for (int c = 0; c < kLapResultColumns; ++c) ASSERT_EQ(results.Cell(r, c), "") << r << " " << c;
  }
  EXPECT_EQ(results.ShownValue(10, kColTime), 0);
}

TEST(TorqueCurveKept, ARepeatedRpmLapsAsOnAFreshStart) {
  // Two rows at 5000 RPM: the build moves the second up, and every later calculation reads the
  // moved table.
  test::LapHarness h;
  h.specs.powerCurve[4].rpm = "4500";
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  const PowerCurveTable moved = h.specs.powerCurve;
  EXPECT_EQ(moved[4].rpm, "4501");
  const LapResults::Table first = h.lap.results.Texts();
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  EXPECT_EQ(h.lap.results.Texts(), first);
  EXPECT_EQ(h.specs.powerCurve, moved);

  test::LapHarness fresh;
  fresh.specs.powerCurve = moved;
  ASSERT_EQ(fresh.Calculate().status, CalculationStatus::kOk);
  EXPECT_EQ(fresh.lap.results.Texts(), first);
}

}  // namespace
}  // namespace ovw
