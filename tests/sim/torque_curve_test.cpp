// Torque curve at the running conditions: the correction factor, one-row and empty tables, the
// duplicate-RPM write-back, sampling at any RPM, and the engine inertia.
#include "sim/torque_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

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

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The sampler keeps its place between calls; whatever the curve and the order of the RPMs, it
// must give what the walk from the low point gives, bit for bit, RPM write-back included.
TEST(TorqueCurveSampler, GivesEngineTorqueAtBitForBit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<TorqueCurve> curves;
  {
    PowerCurveTable t{};
    t[0] = {"3000", "380", "217"};
    t[1] = {"4000", "410", "312"};
    t[2] = {"5000", "415", "395"};
    t[3] = {"6000", "390", "446"};
    t[4] = {"7000", "330", "440"};
    curves.push_back(BuildTorqueCurve(t, 0.97));
  }
  {
    PowerCurveTable t{};  // empty: the low point and the end point only
    curves.push_back(BuildTorqueCurve(t, 1));
  }
  {
    PowerCurveTable t{};  // one row, and a repeated RPM moved up by one
    t[0] = {"4500", "300", "257"};
    t[1] = {"4500", "310", "266"};
    curves.push_back(BuildTorqueCurve(t, 1));
  }
  {
    // A damaged curve: the RPMs stop rising after point 2, one point is not a number.
    TorqueCurve c = curves[0];
    c.points[3].rpm = 3500;
    c.points[4].rpm = nan;
    curves.push_back(c);
    c = curves[0];
    c.points[2].rpm = c.points[1].rpm;  // a flat step
    curves.push_back(c);
  }
  const std::vector<double> rpms = {2500,  2600, 3000, 3000.5, 4999, 5000, 5001, 7200,
                                    7300,  9000, 6100, 3200,   100,  500,  4500, nan,
                                    1e300, -5,   6999, 3001,   4000, 7299, 2000, 5500};
  for (size_t k = 0; k < curves.size(); ++k) {
    const TorqueCurve& c = curves[k];
    for (bool limit : {false, true}) {
      TorqueCurveSampler sampler(c);
      for (double rpm : rpms) {
        double expectedRpm = rpm, sampledRpm = rpm, torqueRpm = rpm;
        const EngineOutput expected = EngineTorqueAt(c, expectedRpm, 0.8, limit);
        const EngineOutput sampled = sampler.At(sampledRpm, 0.8, limit);
        const double torque = sampler.Torque(torqueRpm, 0.8, limit);
        EXPECT_TRUE(SameBits(sampled.torque, expected.torque)) << k << " " << rpm;
        EXPECT_TRUE(SameBits(sampled.hp, expected.hp)) << k << " " << rpm;
        EXPECT_TRUE(SameBits(torque, expected.torque)) << k << " " << rpm;
        EXPECT_TRUE(SameBits(sampledRpm, expectedRpm) && SameBits(torqueRpm, expectedRpm)) << k << " " << rpm;
      }
    }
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
