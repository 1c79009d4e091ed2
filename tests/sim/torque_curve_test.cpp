// Torque curve at the running conditions: the correction factor, one-row and empty tables, the
// duplicate-RPM write-back, sampling at any RPM, and the engine inertia.
#include "sim/torque_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ovw {
namespace {

TEST(TorqueCurve, OneRowScaledByTheCorrectionFactor) {
  PowerCurveTable t{};
  t[0] = {"2000", "300", "114"};
  TorqueCurve c = BuildTorqueCurve(t, 0.9);
  ASSERT_EQ(c.n, 2);
  EXPECT_DOUBLE_EQ(c.points[0].rpm, 500);
  EXPECT_DOUBLE_EQ(c.points[0].torque, 150 * 0.9);
  EXPECT_DOUBLE_EQ(c.points[1].rpm, 2000);
  EXPECT_DOUBLE_EQ(c.points[1].torque, 300 * 0.9);
  EXPECT_DOUBLE_EQ(c.points[2].rpm, 2300);
  EXPECT_DOUBLE_EQ(c.points[2].torque, 6 * 0.9);
  // Peaks as entered, not scaled.
  EXPECT_DOUBLE_EQ(c.peakHp, 114);
  EXPECT_DOUBLE_EQ(c.rpmAtPeakHp, 2000);
  EXPECT_DOUBLE_EQ(c.peakTorque, 300);
  EXPECT_DOUBLE_EQ(c.rpmAtPeakTorque, 2000);
  EXPECT_DOUBLE_EQ(c.upperRpm, 2300);
  EXPECT_DOUBLE_EQ(c.lowerRpm, 500);
  EXPECT_DOUBLE_EQ(c.HighestEnteredRpm(), 2000);
}

TEST(TorqueCurve, EmptyTable) {
  PowerCurveTable t{};
  TorqueCurve c = BuildTorqueCurve(t, 1.2);
  EXPECT_EQ(c.n, 1);
  EXPECT_DOUBLE_EQ(c.points[0].rpm, 500);
  EXPECT_DOUBLE_EQ(c.points[0].torque, 0);
  EXPECT_DOUBLE_EQ(c.points[1].rpm, 800);
  EXPECT_DOUBLE_EQ(c.points[1].torque, 0);
  EXPECT_DOUBLE_EQ(c.peakHp, 0);
  EXPECT_DOUBLE_EQ(c.rpmAtPeakTorque, 4000);
  double rpm = 650;
  EXPECT_DOUBLE_EQ(EngineTorqueAt(c, rpm, 1).torque, 0);
}

TEST(TorqueCurve, DuplicateRpmIsWrittenBackAndSorted) {
  PowerCurveTable t{};
  t[0] = {"6000", "380", "434"};
  t[1] = {"5000", "400", "381"};
  t[2] = {"5000", "395", "376"};
  t[3] = {"4000", "410", "312"};
  TorqueCurve c = BuildTorqueCurve(t, 1);
  EXPECT_EQ(t[2].rpm, "5001");
  ASSERT_EQ(c.n, 5);
  double expected[] = {500, 4000, 5000, 5001, 6000, 6300};
  for (int i = 0; i <= c.n; ++i) EXPECT_DOUBLE_EQ(c.points[i].rpm, expected[i]) << i;
  EXPECT_DOUBLE_EQ(c.points[0].torque, 205);  // half of the 4000 RPM row
  EXPECT_DOUBLE_EQ(c.points[5].torque, 0.02 * 410);
}

TEST(EngineTorqueAt, InterpolatesAndClampsTheRpm) {
  PowerCurveTable t{};
  t[0] = {"4000", "400", "305"};
  t[1] = {"6000", "300", "343"};
  TorqueCurve c = BuildTorqueCurve(t, 1);  // low (500, 200), end (6300, 6)
  double rpm = 5000;
  EngineOutput o = EngineTorqueAt(c, rpm, 1);
  EXPECT_DOUBLE_EQ(o.torque, 350);
  EXPECT_DOUBLE_EQ(o.hp, 350 * 5000 / 5252.0);
  EXPECT_DOUBLE_EQ(EngineTorqueAt(c, rpm, 0.5).torque, 175);
  rpm = 2250;  // between the low point and the first row
  EXPECT_DOUBLE_EQ(EngineTorqueAt(c, rpm, 1).torque, 300);
  rpm = 6000;  // exactly on a point: the segment that ends there
  EXPECT_DOUBLE_EQ(EngineTorqueAt(c, rpm, 1).torque, 300);

  rpm = 400;  // below the low point: raised to it, no torque
  EXPECT_DOUBLE_EQ(EngineTorqueAt(c, rpm, 1).torque, 0);
  EXPECT_DOUBLE_EQ(rpm, 500);
  rpm = 500;
  EXPECT_DOUBLE_EQ(EngineTorqueAt(c, rpm, 1).torque, 0);
  rpm = 6300;  // at the end point
  EXPECT_DOUBLE_EQ(EngineTorqueAt(c, rpm, 1).torque, 0);
  EXPECT_DOUBLE_EQ(rpm, 6300);
  rpm = 9000;  // the main loop first brings it down to the upper limit
  EXPECT_DOUBLE_EQ(EngineTorqueAt(c, rpm, 1, true).torque, 0);
  EXPECT_DOUBLE_EQ(rpm, 6300);
  rpm = std::numeric_limits<double>::quiet_NaN();
  EXPECT_DOUBLE_EQ(EngineTorqueAt(c, rpm, 1).torque, 0);
  EXPECT_DOUBLE_EQ(rpm, 500);
}

TEST(TorqueCurve, StrangeTablesStayFinite) {
  PowerCurveTable t{};
  t[0] = {"1e308", "1e308", "1e308"};
  t[1] = {"3000", "1e999", "5"};
  t[2] = {"4000", "-1e308", "7"};
  TorqueCurve c = BuildTorqueCurve(t, 1.5);
  for (int i = 0; i <= c.n; ++i) {
    EXPECT_TRUE(std::isfinite(c.points[i].rpm));
    EXPECT_TRUE(std::isfinite(c.points[i].torque));
  }
  for (double r : {100.0, 2000.0, 3500.0, 1e7, 1e300}) {
    EngineOutput o = EngineTorqueAt(c, r, 1, true);
    EXPECT_TRUE(std::isfinite(o.torque) && std::isfinite(o.hp)) << r;
  }
}

TEST(EngineInertia, FromDisplacementAndFlywheel) {
  SpecStore s;
  s.SetText(kMenuEngine, 1, "350");
  struct Case {
    const char* flywheel;
    double inertia;
  } cases[] = {{"0", 8.6}, {"1", 6.0}, {"-1", 11.2}, {"", 11.2}, {"9", 0}};
  for (const auto& c : cases) {
    s.SetText(kMenuEngine, 2, c.flywheel);
    EXPECT_DOUBLE_EQ(EngineInertia(s), c.inertia) << c.flywheel;
  }
  s.SetText(kMenuEngine, 1, "1e999");
  s.SetText(kMenuEngine, 2, "0");
  EXPECT_TRUE(std::isfinite(EngineInertia(s)));
}

}  // namespace
}  // namespace ovw
