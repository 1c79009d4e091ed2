/*
 * Tests that PreparePowerCurve turns a table of text rows of rpm, torque and horsepower into a
 * TorqueCurve with a low point ahead of the rows, and that PeaksOf reads the peaks without
 * touching the table.
 */
#include "core/power_curve.h"

#include <gtest/gtest.h>

namespace ovw {

TEST(PowerCurve, OneRow) {
  PowerCurveTable t{};
  t[0] = {"2000", "300", "114"};
  TorqueCurve c = PreparePowerCurve(t);
  // n counts the low point and the row but not points[2], a tail point 300 rpm above the last
  // counted point: 2000 to 2300 here, and 500 to 800 in the empty case.
  ASSERT_EQ(c.n, 2);
  EXPECT_DOUBLE_EQ(c.points[0].rpm, 500);
  EXPECT_DOUBLE_EQ(c.points[0].torque, 150);
  EXPECT_DOUBLE_EQ(c.points[1].rpm, 2000);
  EXPECT_DOUBLE_EQ(c.points[2].rpm, 2300);
  EXPECT_DOUBLE_EQ(c.points[2].torque, 6);
  EXPECT_DOUBLE_EQ(c.peakHp, 114);
  EXPECT_DOUBLE_EQ(c.rpmAtPeakTorque, 2000);
}

TEST(PowerCurve, EmptyTable) {
  PowerCurveTable t{};
  TorqueCurve c = PreparePowerCurve(t);
  EXPECT_EQ(c.n, 1);
  EXPECT_DOUBLE_EQ(c.points[0].rpm, 500);
  EXPECT_DOUBLE_EQ(c.points[0].torque, 0);
  EXPECT_DOUBLE_EQ(c.points[1].rpm, 800);
  EXPECT_DOUBLE_EQ(c.peakHp, 0);
  // With no rows the rpm at peak torque comes out as 4000, not 0.
  EXPECT_DOUBLE_EQ(c.rpmAtPeakTorque, 4000);
}

TEST(PowerCurve, LowPointFollowsLowestRpm) {
  PowerCurveTable t{};
  t[0] = {"800", "100", "15"};
  EXPECT_DOUBLE_EQ(PreparePowerCurve(t).points[0].rpm, 300);
}

TEST(PowerCurve, BlankFieldsAndPeaks) {
  PowerCurveTable t{};
  t[0] = {"3000", "999", ""};  // before any valid row: no peak
  t[1] = {"5000", "400", "381"};
  t[2] = {"4000", "450", ""};  // after a valid row: its torque can be the peak
  t[3] = {"6000", "380", "434"};
  TorqueCurve c = PreparePowerCurve(t);
  // Only the 5000 and 6000 rows, which have horsepower, add points; the blank 4000 row still sets
  // the peak torque.
  EXPECT_EQ(c.n, 3);
  EXPECT_DOUBLE_EQ(c.peakTorque, 450);
  EXPECT_DOUBLE_EQ(c.rpmAtPeakTorque, 4000);
  EXPECT_DOUBLE_EQ(c.peakHp, 434);
  EXPECT_DOUBLE_EQ(c.points[1].rpm, 5000);
  EXPECT_DOUBLE_EQ(c.points[2].rpm, 6000);
}

TEST(PowerCurve, DuplicateRpmMovesUpInTable) {
  PowerCurveTable t{};
  t[0] = {"5000", "400", "381"};
  t[1] = {"5000", "390", "371"};
  t[2] = {"4000", "410", "312"};
  PowerCurvePeaks p = PeaksOf(t);
  EXPECT_EQ(t[1].rpm, "5000");  // PeaksOf leaves the table alone
  EXPECT_DOUBLE_EQ(p.peakHp, 381);
  TorqueCurve c = PreparePowerCurve(t);
  // PreparePowerCurve rewrites the later duplicate as 5001, and the points then come out sorted as
  // 4000, 5000, 5001.
  EXPECT_EQ(t[1].rpm, "5001");
  EXPECT_DOUBLE_EQ(c.points[1].rpm, 4000);
  EXPECT_DOUBLE_EQ(c.points[2].rpm, 5000);
  EXPECT_DOUBLE_EQ(c.points[3].rpm, 5001);
}

}  // namespace ovw
