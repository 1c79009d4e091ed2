// Engine power estimates: peak HP by engine description (cart, motorcycle, car engines with
// their carburettor and heads), the ten-point estimated curve, and item texts read from the
// engine-description pick-list.
#include "sim/engine_estimates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "sim/pick_list_text.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

// Expected peak HP per description, checked to 1e-9; the trailing comments name the word that
// decides each case. Unlimited gives 1.25 times the Ported figure at the same size and RPM:
// 607.0785 * 1.25 = 758.848125.
TEST(PeakPowerEstimate, ByEngineDescription) {
  struct Case {
    double rpm;
    const char* text;
    double ci;
    double hp;
  } cases[] = {
      {6000, "750 CFM 4BBL, Ported heads", 350, 508.725},              // limited by displacement x RPM
      {6000, "500 CFM 2BBL Restr", 350, 234.70875},                    // restrictor plate on a 2BBL
      {7000, "850 CFM 4BBL Unlimited/Ported heads", 358, 758.848125},  // Unlimited outranks Ported
      {7000, "850 CFM 4BBL Ported heads", 358, 607.0785},
      {5000, "390 CFM 2BBL", 350, 243.770625},
      {6000, "Stock 4BBL", 350, 0},  // no carburettor size: no estimate
      {5500, "Cart 4 Stroke Restr", 12, 7.4613},
      {11000, "Cart 2 Stroke Modified", 6.1, 21.277762275},
      {9000, "Motorcycle 4 Stroke", 60, 98.11125},
      {9000, "Motorcycle 2 Stroke Modified", 60, 170.1249075},
      {9000, "Cart Motorcycle engine", 60, 76.30875},  // Cart comes first
      {6000, "Snowmobile Restr", 40, 34.884},
  };
  // The description is streamed with each failure so the failing case can be found.
  for (const auto& c : cases) EXPECT_NEAR(PeakPowerEstimate(c.rpm, c.text, c.ci), c.hp, 1e-9) << c.text;
  // Words count as written, case included.
  EXPECT_DOUBLE_EQ(PeakPowerEstimate(9000, "cart 4 stroke", 60), 0);
}

// A huge RPM and displacement with a bare "Cart", and an empty description, both give 0 rather
// than infinity or NaN.
TEST(PeakPowerEstimate, StrangeInputsStayFinite) {
  EXPECT_DOUBLE_EQ(PeakPowerEstimate(1e308, "Cart", 1e308), 0);
  EXPECT_DOUBLE_EQ(PeakPowerEstimate(6000, "", 350), 0);
}

// The pick-list file is read at the index held in kMenuMatch slot 4, counting lines from 0: "1"
// gives the second line, "3" the fourth.
TEST(PeakPowerEstimate, ItemTextFromTheEngineDescriptionList) {
  test::TempFolder tmp;
  tmp.Write("COMBO/CMB7-4",
            "390 CFM 2BBL, stock heads\r\n750 CFM 4BBL, Ported heads\r\nCart 4 Stroke Restr\r\n"
            "Motorcycle 2 Stroke Modified\r\n-9999\r\nnot an item\r\n");
  ProgramFolder folder(tmp.Path());
  SpecStore s;
  s.SetText(kMenuMatch, 4, "1");
  auto text = ChosenItemText(folder, s, kMatchEngine);
  ASSERT_TRUE(text);
  EXPECT_NEAR(PeakPowerEstimate(6000, *text, 350), 508.725, 1e-9);
  s.SetText(kMenuMatch, 4, "3");
  EXPECT_EQ(ChosenItemText(folder, s, kMatchEngine), "Motorcycle 2 Stroke Modified");
  // "-1" and "" pick nothing, "4" lands on the -9999 line and "50" is past the end; none of them
  // gives text.
  for (const char* none : {"-1", "", "4", "50"}) {
    s.SetText(kMenuMatch, 4, none);
    EXPECT_FALSE(ChosenItemText(folder, s, kMatchEngine)) << none;
  }
  s.SetText(kMenuMatch, 3, "0");  // no COMBO file for this one
  EXPECT_FALSE(ChosenItemText(folder, s, kMatchKeepCurve));
}

// RPM must match exactly, torque only to 1e-9, since torque comes from division.
void ExpectCurve(const EstimatedCurve& c, const std::array<CurvePoint, 10>& expected) {
  for (int i = 0; i < 10; ++i) {
    EXPECT_DOUBLE_EQ(c.points[i].rpm, expected[i].rpm) << "point " << i;
    EXPECT_NEAR(c.points[i].torque, expected[i].torque, 1e-9) << "point " << i;
  }
}

// Peak HP is rounded to whole HP and the torque peak of 434 lands at 4376 RPM, carried by curve
// point 3 at 4400. The first and last points carry zero torque.
TEST(PowerCurveEstimate, SmallBlockAtSixThousand) {
  PowerEstimate e;
  EstimatedCurve c;
  ASSERT_TRUE(PowerCurveEstimate(6000, 450.37, 350, 0, e, c));
  EXPECT_DOUBLE_EQ(e.peakHp, 450);  // whole HP from 100 up
  EXPECT_DOUBLE_EQ(e.rpmAtPeakHp, 6000);
  EXPECT_DOUBLE_EQ(e.peakTorque, 434);
  EXPECT_DOUBLE_EQ(e.rpmAtPeakTorque, 4376);
  EXPECT_EQ(e.count, 9);
  ExpectCurve(c, {{{500, 0},
                   {2300, 347.2},
                   {3400, 403.62},
                   {4400, 434},
                   {5200, 432.96296730769234},
                   {6000, 450.37 * 5252 / 6000},  // the HP passed in, not the rounded one
                   {6300, 366.0650252380953},
                   {6600, 322.5468054545455},
                   {6900, 231.39227347826085},
                   {7100, 0}}});
}

// Below 100 HP the peak is rounded to tenths: 98.76 becomes 98.8.
TEST(PowerCurveEstimate, SmallEngineRoundsToTenths) {
  PowerEstimate e;
  EstimatedCurve c;
  ASSERT_TRUE(PowerCurveEstimate(6500, 98.76, 100, 0, e, c));
  EXPECT_NEAR(e.peakHp, 98.8, 1e-9);
  EXPECT_NEAR(e.peakTorque, 99.4, 1e-9);
  EXPECT_DOUBLE_EQ(e.rpmAtPeakTorque, 4065);
  EXPECT_DOUBLE_EQ(c.points[0].rpm, 550);
  EXPECT_DOUBLE_EQ(c.points[9].rpm, 7800);
}

// The torque peak sits exactly 300 RPM below the 2000 RPM power peak, at 1700, and curve point 3
// takes that RPM.
TEST(PowerCurveEstimate, TorquePeakKeptThreeHundredBelowPowerPeak) {
  PowerEstimate e;
  EstimatedCurve c;
  ASSERT_TRUE(PowerCurveEstimate(2000, 40, 10, 0, e, c));
  EXPECT_DOUBLE_EQ(e.peakTorque, 116);
  EXPECT_DOUBLE_EQ(e.rpmAtPeakTorque, 1700);
  EXPECT_DOUBLE_EQ(c.points[3].rpm, 1700);
}

// The comments give the first four RPMs before they are spread; each moves once, so in the second
// case three points still share 100 RPM.
TEST(PowerCurveEstimate, LowEndSeparatedOnceEach) {
  PowerEstimate e;
  EstimatedCurve c;
  ASSERT_TRUE(PowerCurveEstimate(1800, 50, 350, 0, e, c));  // before: 100, 500, 600, 600
  EXPECT_DOUBLE_EQ(c.points[0].rpm, 100);
  EXPECT_DOUBLE_EQ(c.points[1].rpm, 400);
  EXPECT_DOUBLE_EQ(c.points[2].rpm, 500);
  EXPECT_DOUBLE_EQ(c.points[3].rpm, 600);
  ASSERT_TRUE(PowerCurveEstimate(800, 5, 350, 0, e, c));  // before: 0, 200, 200, 100
  EXPECT_DOUBLE_EQ(c.points[0].rpm, 0);
  EXPECT_DOUBLE_EQ(c.points[1].rpm, 100);
  EXPECT_DOUBLE_EQ(c.points[2].rpm, 100);
  EXPECT_DOUBLE_EQ(c.points[3].rpm, 100);
}

// Mode 1 keeps the given peak torque; only its RPM moves, to 300 below the 6000 RPM power peak.
TEST(PowerCurveEstimate, GivenTorquePeakInOtherModes) {
  PowerEstimate e;
  e.peakTorque = 420;
  e.rpmAtPeakTorque = 5900;  // within 300 RPM of the power peak: moved to 5700
  EstimatedCurve c;
  ASSERT_TRUE(PowerCurveEstimate(6000, 450, 350, 1, e, c));
  EXPECT_DOUBLE_EQ(e.peakTorque, 420);
  EXPECT_DOUBLE_EQ(e.rpmAtPeakTorque, 5700);
  EXPECT_DOUBLE_EQ(c.points[3].torque, 420);
}

// Zero or negative RPM, HP or displacement returns false, and the estimate and curve from the
// earlier good call must survive untouched.
TEST(PowerCurveEstimate, NothingToEstimateLeavesEverything) {
  PowerEstimate e;
  EstimatedCurve c;
  ASSERT_TRUE(PowerCurveEstimate(6000, 450, 350, 0, e, c));
  const PowerEstimate before = e;
  const EstimatedCurve curveBefore = c;
  for (auto [n, p, ci] : {std::tuple{0.0, 450.0, 350.0},
                          {6000.0, 0.0, 350.0},
                          {6000.0, 450.0, 0.0},
                          {-6000.0, 450.0, 350.0},
                          {6000.0, 450.0, -350.0}}) {
    EXPECT_FALSE(PowerCurveEstimate(n, p, ci, 0, e, c));
    EXPECT_DOUBLE_EQ(e.peakTorque, before.peakTorque);
    EXPECT_DOUBLE_EQ(e.rpmAtPeakTorque, before.rpmAtPeakTorque);
    for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(c.points[i].rpm, curveBefore.points[i].rpm);
  }
}

// Extreme sizes and ratios must still give finite RPM and torque at every point.
TEST(PowerCurveEstimate, TinyOrHugeEnginesStayFinite) {
  for (auto [n, p, ci] : {std::tuple{6000.0, 450.0, 0.001},
                          {1.0, 1.0, 1.0},
                          {100.0, 1e6, 350.0},
                          {1e9, 1e9, 1e9},
                          {50.0, 0.01, 1e6}}) {
    PowerEstimate e;
    EstimatedCurve c;
    ASSERT_TRUE(PowerCurveEstimate(n, p, ci, 0, e, c));
    for (const auto& pt : c.points)
      EXPECT_TRUE(std::isfinite(pt.rpm) && std::isfinite(pt.torque)) << n << " " << p;
    EXPECT_TRUE(std::isfinite(e.peakTorque) && std::isfinite(e.rpmAtPeakTorque));
  }
}

// HP is torque times RPM over 5252: 434 * 4400 / 5252 = 363.59, shown as "363.6"; torque and HP
// keep one decimal, RPM none.
TEST(EstimatedRow, TextsForThePowerCurveTable) {
  PowerCurveRow r = EstimatedRow({4400, 434});
  EXPECT_EQ(r.rpm, "4400");
  EXPECT_EQ(r.torque, "434.0");
  EXPECT_EQ(r.hp, "363.6");
}

}  // namespace
}  // namespace ovw
