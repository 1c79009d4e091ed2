// Vehicle model: the per-run constants of a typical short-track car, the grip and driveline
// tables, banking, load factors, speed limits, tire load sensitivity, resistance, acceleration and
// traction, the aerodynamics presets, and finite results for strange specs.
#include "sim/vehicle_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "sim/pick_list_text.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

// A 3200 lb short-track car on a 12 degree bank, infield 280 ft.
SpecStore Car() {
  // The engine rows match the EngineInertia test's first case, 350 with flywheel "0", so the
  // constants below expect engine inertia 8.6.
  SpecStore s;
  s.SetText(kMenuEngine, 1, "350");
  s.SetText(kMenuEngine, 2, "0");
  // Positions the tests below tie to results: 0 weight, 1 and 2 the rear and left fractions as
  // percentages (48 gives 0.48), 5 wheelbase, 6 overall ratio, 8 the zero-based aerodynamics list
  // item, 14 tire type (3 picks grip 1.2), 16 and 17 the two circumferences whose ratio is 87/86,
  // 19 a grip percentage.
  const char* vehicle[20] = {"3200", "48", "55", "50", "17", "105", "4.11", "0",  "1",  ".45",
                             ".3",   "22", "0",  "1",  "3",  "50",  "87",   "86", "10", "100"};
  for (int i = 0; i < 20; ++i) s.SetText(kMenuVehicle, i, vehicle[i]);
  for (int spec : {39, 48}) s.SetText(kMenuFront, spec, "30");
  for (int spec : {2, 10}) s.SetText(kMenuRear, spec, "30");
  s.SetText(kMenuConditions, 9, "280");
  // Banking of 12 degrees times 0.01745 gives theta 0.2094; above 0.1 rad the straight keeps a
  // quarter of the excess, 0.1 + 0.25 x 0.1094 = 0.12735.
  s.SetText(kMenuConditions, 10, "12");
  s.SetText(kMenuConditions, 12, "3");
  s.SetText(kMenuConditions, 13, "3");
  return s;
}

AirConditions StandardAir() {
  AirConditions a;
  // The same 60 degree air goes into every run, so the constant expectations depend on this exact
  // density.
  a.airDensity = (29.92 - 0.378 * 0.0365) / (0.754 * 520);
  a.airTemperature = 60;
  return a;
}

// Several expectations follow from others: eta 0.9702 = 0.98 x 0.99 from DriveEfficiency(0, 1, 0);
// mu_d 1.13886 = mu 1.2 x fa' 0.94905 with delta 0; Je 145.27206 = 8.6 x 4.11 squared; force to
// torque 0.27076 = rt ft 1.11283 / Rg 4.11.
TEST(VehicleConstants, TypicalShortTrackCar) {
  VehicleConstants vc = ComputeVehicleConstants(Car(), StandardAir());
  struct Expect {
    const char* name;
    double actual, expected;
  } cases[] = {
      {"eta", vc.driveEfficiency, 0.9702},
      {"r", vc.rearFraction, 0.48},
      {"l", vc.leftFraction, 0.55},
      {"KL", vc.liftFactor, 0.2517100334115487},
      {"KD", vc.dragFactor, 0.37756505011732305},
      {"Cd'", vc.aeroDrag, 0.02533789803722122},
      {"rt", vc.tireRadius, 13.353906779687993},
      {"s", vc.circumferenceRatio, 87.0 / 86},
      {"mu", vc.grip, 1.2},
      {"G", vc.tireSizeFactor, 5003.086016953199},
      {"fb", vc.brakeFactor, 0.875},
      {"mu_b", vc.brakingGrip, 0.9435872943746294},
      {"fa", vc.accelFactor, 0.85},
      {"ton", vc.rollOnTime, 0.6},
      {"fa'", vc.accelFactor2, 0.94905},
      {"delta", vc.gripDeficit, 0},
      {"mu_d", vc.driveGrip, 1.13886},
      {"M", vc.tractionMultiplier, 0.9483167377904219},
      {"theta", vc.bank, 0.2094},
      {"theta_s", vc.straightBank, 0.12735},
      {"Rb", vc.bankBlendRadius, 267},
      {"front track", vc.frontTrack, 5},
      {"rear track", vc.rearTrack, 5},
      {"T", vc.averageTrack, 5},
      {"ideal", vc.idealCircumferenceRatio, 0.9662450633204961},
      {"kc", vc.corneringDrag, 0.406},
      {"Jw", vc.wheelInertia, 136.22188118656715},
      {"crr", vc.rollingCoefficient, 0.024882900348837216},
      {"Frr", vc.rollingForce, 81.72738853774885},
      {"Jv", vc.vehicleInertia, 4099.04024297761},
      {"Rg", vc.overallRatio, 4.11},
      {"force to torque", vc.forceToTorque, 0.27076047809586357},
      {"rt ft", vc.tireRadiusFt, 13.353906779687993 / 12},
      {"engine inertia", vc.engineInertia, 8.6},
      {"Je", vc.engineInertiaTerm, 145.27206},
      {"RPM per MPH", vc.rpmPerMph, 51.706216869078126},
      {"MPH per RPM", vc.mphPerRpm, 1 / 51.706216869078126},
      {"Gb", vc.balanceG, 0.202752},
  };
  // The tolerance is relative, 1e-9 of the expected value, but never tighter than an absolute
  // 1e-9, so zero expectations such as delta still work.
  for (const auto& c : cases)
    EXPECT_NEAR(c.actual, c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected))) << c.name;
}

TEST(VehicleConstants, GripByTireType) {
  const double grips[] = {0.8, 0.9, 1.05, 1.2, 1.35};
  SpecStore s = Car();
  for (int k = 0; k < 5; ++k) {
    // Tire types 0 to 4 pick grips in order from the table above.
    s.SetText(kMenuVehicle, 14, std::to_string(k));
    EXPECT_NEAR(ComputeVehicleConstants(s, StandardAir()).grip, grips[k], 1e-12) << k;
  }
  // The store keeps tire type 4 from the last pass, so 90 percent scales 1.35 to 1.215.
  s.SetText(kMenuVehicle, 19, "90");
  EXPECT_NEAR(ComputeVehicleConstants(s, StandardAir()).grip, 1.35 * 0.9, 1e-12);
}

TEST(VehicleConstants, DrivelineEfficiency) {
  EXPECT_NEAR(DriveEfficiency(0, 1, 0), 0.9702, 1e-12);         // direct drive, first choices
  // A ratio other than 1 drops the first factor from 0.98 to 0.96; the axle factor 0.99 stays.
  EXPECT_NEAR(DriveEfficiency(0, 0.9, 0), 0.96 * 0.99, 1e-12);  // a gear: 0.02 off before the axle
  EXPECT_NEAR(DriveEfficiency(0, 1, 3), 0.98 * 0.96, 1e-12);    // quick-change axle
  EXPECT_NEAR(DriveEfficiency(2, 1.5, 1), 0.94 * 0.98, 1e-12);
}

TEST(VehicleConstants, StraightawayBanking) {
  SpecStore s = Car();
  s.SetText(kMenuConditions, 10, "5");
  VehicleConstants vc = ComputeVehicleConstants(s, StandardAir());
  // At 5 degrees, 0.08725 rad is not above 0.1, so it passes through unchanged.
  EXPECT_DOUBLE_EQ(vc.straightBank, 5 * 0.01745);  // used unchanged
  s.SetText(kMenuConditions, 10, "24");
  vc = ComputeVehicleConstants(s, StandardAir());
  // At 24 degrees, 0.4188 rad keeps a quarter of its excess over 0.1: 0.1 + 0.0797 = 0.1797, about
  // 0.180.
  EXPECT_NEAR(vc.straightBank, 0.1 + 0.25 * (24 * 0.01745 - 0.1), 1e-12);
  EXPECT_NEAR(vc.straightBank, 0.180, 0.0005);
}

TEST(VehicleConstants, StaggerOnRollingResistance) {
  SpecStore s = Car();
  // Equal circumferences give ratio 1, the unstaggered base for the coefficient.
  s.SetText(kMenuVehicle, 16, "86");
  VehicleConstants even = ComputeVehicleConstants(s, StandardAir());
  EXPECT_DOUBLE_EQ(even.circumferenceRatio, 1);
  const double base = (0.01 + 0.01 * even.driveGrip) * (1 + 3 * 0.05);
  EXPECT_NEAR(even.rollingCoefficient, base, 1e-15);
  s.SetText(kMenuVehicle, 16, "97");
  s.SetText(kMenuVehicle, 17, "100");
  VehicleConstants staggered = ComputeVehicleConstants(s, StandardAir());
  // Circumferences 97 and 100 give ratio 0.97, and the coefficient grows by the square root of its
  // inverse.
  EXPECT_NEAR(staggered.rollingCoefficient, base * std::sqrt(1 / 0.97), 1e-15);
}

TEST(VehicleModel, EffectiveBankBlendsBeyondTheTurn) {
  VehicleConstants vc = ComputeVehicleConstants(Car(), StandardAir());  // Rb 267, theta_s 0.12735
  // A radius of -1 or 0 is a straight: the straight bank wins whatever bank is passed.
  EXPECT_DOUBLE_EQ(EffectiveBank(vc, 0.2094, -1), vc.straightBank);
  EXPECT_DOUBLE_EQ(EffectiveBank(vc, 0.2094, 0), vc.straightBank);
  EXPECT_DOUBLE_EQ(EffectiveBank(vc, 0.2094, 155), 0.2094);
  // At 534 ft, twice Rb 267, the bank sits halfway between straight and turn values; at 155 ft,
  // inside Rb, the full turn bank applies.
  EXPECT_NEAR(EffectiveBank(vc, 0.2094, 534), 0.12735 + 0.5 * (0.2094 - 0.12735), 1e-12);
}

TEST(VehicleModel, LoadFactors) {
  VehicleConstants vc = ComputeVehicleConstants(Car(), StandardAir());
  LoadFactorSet turn = LoadFactors(vc, vc.bank, vc.liftFactor, 155, 70, 3200);
  EXPECT_NEAR(turn.normal, 1.3938823465067527, 1e-12);
  EXPECT_NEAR(turn.lateral, 1.8702319275415245, 1e-12);
  EXPECT_NEAR(turn.aero, -0.025902500307693116, 1e-12);
  EXPECT_NEAR(turn.cosBank, std::cos(0.2094), 1e-15);
  LoadFactorSet straight = LoadFactors(vc, vc.bank, vc.liftFactor, -1, 100, 3200);
  EXPECT_NEAR(straight.normal, 0.9390396966450903, 1e-12);
  // On a straight (radius -1) the lateral factor is only the slope of the straight bank, even
  // though the turn bank was passed.
  EXPECT_NEAR(straight.lateral, -std::sin(vc.straightBank), 1e-15);
  EXPECT_NEAR(straight.aero, -0.05286224552590432, 1e-12);
}

TEST(VehicleModel, CornerSpeedLimit) {
  VehicleConstants vc = ComputeVehicleConstants(Car(), StandardAir());
  EXPECT_NEAR(CornerSpeedLimit(vc, 1.2, vc.bank, vc.liftFactor, 155, 3200), 65.65728897336001, 1e-9);
  // Flat and without lift: V^2 = 32.17 mu R.
  SpecStore flat = Car();
  flat.SetText(kMenuConditions, 10, "0");
  VehicleConstants vf = ComputeVehicleConstants(flat, StandardAir());
  // With mu 1 and R 100, V squared is 3217 ft squared per second squared; 0.682 turns ft/s into
  // MPH.
  EXPECT_NEAR(CornerSpeedLimit(vf, 1, 0, 0, 100, 3200), 0.682 * std::sqrt(3217.0), 1e-9);
  // Steep banking (or strong downforce) turns the denominator negative: no limit.
  EXPECT_DOUBLE_EQ(CornerSpeedLimit(vc, 1, 1.0, 0, 155, 3200), 10000);
  EXPECT_DOUBLE_EQ(CornerSpeedLimit(vc, 1.2, 0, -50, 155, 3200), 10000);
  EXPECT_DOUBLE_EQ(CornerSpeedLimit(vc, 1.2, vc.bank, vc.liftFactor, -1, 3200), 10000);  // straight
  // Weight 0 with lift gives the same limit as no lift at weight 1.
  EXPECT_DOUBLE_EQ(CornerSpeedLimit(vc, 1.2, vc.bank, vc.liftFactor, 155, 0),
                   CornerSpeedLimit(vc, 1.2, vc.bank, 0, 155, 1));
}

TEST(VehicleModel, RolloverSpeed) {
  VehicleConstants vc = ComputeVehicleConstants(Car(), StandardAir());
  EXPECT_NEAR(RolloverSpeed(vc, 3200, vc.bank, 5, 17, 155, vc.liftFactor), 67.3324137402827, 1e-9);
  // Raising the fifth argument from 17 to 60 lowers the speed from about 67 to about 34.
  EXPECT_NEAR(RolloverSpeed(vc, 3200, vc.bank, 5, 60, 155, vc.liftFactor), 34.27049066955848, 1e-9);
  // A negative denominator becomes 0.001: a very large speed, not a failure.
  double low = RolloverSpeed(vc, 3200, 1.2, 5, 17, 155, 0);
  EXPECT_TRUE(std::isfinite(low));
  EXPECT_GT(low, 1000);
  EXPECT_DOUBLE_EQ(RolloverSpeed(vc, 3200, vc.bank, 5, 17, -1, vc.liftFactor), 10000);
}

TEST(VehicleModel, TireLoadFactor) {
  // With second argument 2 the two pieces meet at load 2000; past it each 100 lb takes 0.03 off.
  EXPECT_NEAR(TireLoadFactor(1000, 2), 0.842, 0.0001);
  EXPECT_NEAR(TireLoadFactor(2000, 2), 0.3466, 1e-12);  // Le = 2400: both pieces meet
  EXPECT_NEAR(TireLoadFactor(2100, 2), 0.3466 - 0.03, 1e-12);
  EXPECT_DOUBLE_EQ(TireLoadFactor(10000, 2), 0.1);  // never below 0.1
  EXPECT_NEAR(TireLoadFactor(-400, 1.2), 0.997 + 0.0112 + 0.0027, 1e-12);
}

TEST(VehicleModel, GripLoadFactorAndBalance) {
  VehicleConstants vc = ComputeVehicleConstants(Car(), StandardAir());
  LoadFactorSet f = LoadFactors(vc, vc.bank, vc.liftFactor, 155, 70, 3200);
  EXPECT_NEAR(GripLoadFactor(vc, f.normal, f.lateral, 17, 5, 3200, 0.1, 0.48, vc.balanceG, 105),
              0.9048518344591713, 1e-12);
  // Balance: (T/2 + h/12 x) / T nearest to l on the 0.002 grid, then raised above 0.1.
  EXPECT_NEAR(BalanceG(5, 18, 0.55), 0.166 * (1 + 2 * 0.066), 1e-9);
  // Balance 0.5 gives exactly 0, and 0.45 gives -0.166 without the extra factor the 0.55 case
  // carries.
  EXPECT_NEAR(BalanceG(5, 18, 0.5), 0, 1e-12);
  EXPECT_NEAR(BalanceG(5, 18, 0.45), -0.166, 1e-9);
  EXPECT_NEAR(BalanceG(5, 18, 0.9), 1 * (1 + 2 * 0.9), 1e-9);  // the grid ends at 1
}

// The memo answers as BalanceG does, through changes of any input and back again.
TEST(VehicleModel, BalanceGMemoFollowsItsInputs) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Repeats check that a kept value is returned; NaN and -0.0 are inputs where == and bitwise
  // identity disagree, so results are compared with memcmp, not EXPECT_EQ.
  const double inputs[][3] = {{5, 18, 0.55}, {5, 18, 0.55}, {5, 18, 0.45}, {5.5, 18, 0.45}, {5.5, 20, 0.45},
                              {5, 18, 0.55}, {5, 18, nan},  {5, 18, 0.55}, {0, -0.0, 0.5},  {0, 0, 0.5}};
  BalanceGMemo memo;
  for (const auto& in : inputs) {
    const double expected = BalanceG(in[0], in[1], in[2]);
    const double kept = memo.Get(in[0], in[1], in[2]);
    EXPECT_EQ(std::memcmp(&kept, &expected, sizeof kept), 0) << in[0] << " " << in[1] << " " << in[2];
  }
}

TEST(VehicleModel, TractionLimit) {
  VehicleConstants vc = ComputeVehicleConstants(Car(), StandardAir());
  LoadFactorSet s = LoadFactors(vc, vc.bank, vc.liftFactor, -1, 100, 3200);
  // On the straight at 100 MPH the reserve is above 1 and forward traction is left.
  TractionResult t = TractionLimit(vc, s.normal, s.lateral, s.aero, 0.3, 100);
  EXPECT_NEAR(t.limit, 0.49177356982128567, 1e-12);
  EXPECT_NEAR(t.reserve, 1.0522067088958418, 1e-12);
  // More lateral G than the tires can carry: no reserve, no forward traction.
  LoadFactorSet turn = LoadFactors(vc, vc.bank, vc.liftFactor, 155, 70, 3200);
  // In the turn at 70 MPH the lateral load uses all grip, so both results are clamped to 0.
  TractionResult none = TractionLimit(vc, turn.normal, turn.lateral, turn.aero, 0.1, 70);
  EXPECT_DOUBLE_EQ(none.reserve, 0);
  EXPECT_DOUBLE_EQ(none.limit, 0);
}

TEST(VehicleModel, ResistanceAndAcceleration) {
  VehicleConstants vc = ComputeVehicleConstants(Car(), StandardAir());
  EXPECT_NEAR(ResistanceTorque(vc, 70, 155), 87.54559913744271, 1e-9);
  EXPECT_NEAR(ResistanceTorque(vc, 100, -1), 104.92458674091273, 1e-9);
  // At speed 0 only rolling force remains: 81.727 x 0.27076 / 0.9702 = 22.808.
  EXPECT_NEAR(ResistanceTorque(vc, 0, -1), 22.80823211091247, 1e-9);
  double r = ResistanceTorque(vc, 100, -1);
  // The last argument alone changes the result, by about 3.5 percent here.
  EXPECT_NEAR(AccelerationFromTorque(vc, 300, 1, r, true), 0.20395078887428497, 1e-12);
  EXPECT_NEAR(AccelerationFromTorque(vc, 300, 1, r, false), 0.21117890801489386, 1e-12);
  // A pushing "resistance" (negative) is multiplied by the efficiency instead of divided.
  VehicleConstants pushing = vc;
  pushing.rollingForce = -100;
  pushing.aeroDrag = 0;
  EXPECT_NEAR(ResistanceTorque(pushing, 0, -1), -100 * vc.forceToTorque * vc.driveEfficiency, 1e-12);
}

TEST(AeroPreset, TableAndModifiers) {
  struct Case {
    const char* text;
    double area, drag, lift;
  } cases[] = {
      {"Bomber / Hobby Stock", 23, 0.55, 0.3},
      {"Good Late Model", 20, 0.36, 0.1},
      {"Poor GoCart", 10, 1.04, 0.3},
      {"V Good Winston Cup, good downforce", 22, 0.304, -0.2},
      {"Formula 1 open wheel", 17, 0.9, -0.5},
      {"Race Truck", 29, 0.5, -0.1},
      {"Street Stock", 22, 0.5, 0.3},
      {"Good Bomber Late Model", 23, 0.495, 0.3},  // the first matching word decides
  };
  for (const auto& c : cases) {
    AeroValues v = AeroPreset(c.text);
    EXPECT_DOUBLE_EQ(v.frontalArea, c.area) << c.text;
    EXPECT_NEAR(v.dragCoefficient, c.drag, 1e-12) << c.text;
    EXPECT_NEAR(v.liftCoefficient, c.lift, 1e-12) << c.text;
  }
}

TEST(AeroPreset, ItemTextFromTheAerodynamicsList) {
  test::TempFolder tmp;
  // Item lines end in CR LF; the chosen text must come back without them for the preset match to
  // work.
  tmp.Write("COMBO/CMB2-8", "Street Stock\r\nGood Late Model\r\nV Good Winston Cup, good downforce\r\n");
  SpecStore s = Car();
  // The item number is zero-based: 2 picks the third line, whose lift is -0.2.
  s.SetText(kMenuVehicle, 8, "2");
  auto text = ChosenItemText(ProgramFolder(tmp.Path()), s, kAeroType);
  ASSERT_TRUE(text);
  EXPECT_NEAR(AeroPreset(*text).liftCoefficient, -0.2, 1e-12);
}

// Every constant of a car with strange specs, and the routines over a sweep of speeds and radii,
// must be finite numbers.
void ExpectAllFinite(const SpecStore& s, const std::string& what) {
  VehicleConstants vc = ComputeVehicleConstants(s, StandardAir());
  // The walk from weight to balanceG needs every member between them to be a double in declaration
  // order; the printed field number is the offset from weight.
  const double* begin = &vc.weight;
  const double* end = &vc.balanceG + 1;
  for (const double* p = begin; p != end; ++p)
    EXPECT_TRUE(std::isfinite(*p)) << what << " field " << (p - begin);
  EXPECT_GT(vc.vehicleInertia, 0) << what;
  EXPECT_GT(vc.rpmPerMph, 0) << what;
  EXPECT_GT(vc.mphPerRpm, 0) << what;
  EXPECT_GT(vc.driveEfficiency, 0) << what;
  // The sweep includes negative and zero speeds and radii of -1 and 0, the straight markers,
  // beside huge values.
  for (double v : {-5.0, 0.0, 0.5, 60.0, 200.0, 1e6}) {
    for (double r : {-1.0, 0.0, 1.0, 155.0, 1e5}) {
      LoadFactorSet f = LoadFactors(vc, vc.bank, vc.liftFactor, r, v, vc.weight);
      TractionResult t = TractionLimit(vc, f.normal, f.lateral, f.aero, 0.5, v);
      double values[] = {
          f.normal,
          f.lateral,
          f.aero,
          t.limit,
          t.reserve,
          CornerSpeedLimit(vc, vc.grip, vc.bank, vc.liftFactor, r, vc.weight),
          RolloverSpeed(vc, vc.weight, vc.bank, vc.averageTrack, vc.cgHeight, r, vc.liftFactor),
          ResistanceTorque(vc, v, r),
          AccelerationFromTorque(vc, 400, 1, ResistanceTorque(vc, v, r), true),
          GripLoadFactor(vc, f.normal, f.lateral, vc.cgHeight, vc.averageTrack, vc.weight, 0.5,
                         vc.rearFraction, vc.balanceG, vc.wheelbase)};
      for (double x : values) EXPECT_TRUE(std::isfinite(x)) << what << " v=" << v << " R=" << r;
    }
  }
}

TEST(VehicleModel, StrangeSpecsGiveFiniteNumbers) {
  ExpectAllFinite(Car(), "typical car");
  // An empty store shows that missing text falls back to values that still give finite constants.
  ExpectAllFinite(SpecStore{}, "empty specs");
  // 1e999 overflows when read; 1e-300 is a near-zero divisor; 0 and negatives test the floors.
  const char* strange[] = {"0", "-1", "1e308", "-1e308", "1e999", "1e-300"};
  for (int spec = 0; spec <= 19; ++spec) {
    for (const char* text : strange) {
      SpecStore s = Car();
      s.SetText(kMenuVehicle, spec, text);
      ExpectAllFinite(s, "vehicle spec " + std::to_string(spec) + " = " + text);
    }
  }
  // Each of these eight specs, like each vehicle spec above, is spoiled alone, leaving the rest of
  // the typical car in place.
  for (auto [menu, spec] : {std::pair{kMenuConditions, 9},
                            {kMenuConditions, 10},
                            {kMenuConditions, 12},
                            {kMenuConditions, 13},
                            {kMenuFront, 39},
                            {kMenuRear, 2},
                            {kMenuEngine, 1},
                            {kMenuEngine, 2}}) {
    for (const char* text : strange) {
      SpecStore s = Car();
      s.SetText(menu, spec, text);
      ExpectAllFinite(s, "spec " + std::to_string(menu) + "," + std::to_string(spec) + " = " + text);
    }
  }
}

TEST(VehicleModel, ZeroDivisorsUseTheirFloors) {
  SpecStore s = Car();
  s.SetText(kMenuVehicle, 0, "0");
  s.SetText(kMenuVehicle, 5, "0");
  s.SetText(kMenuVehicle, 6, "0");
  s.SetText(kMenuVehicle, 17, "0");
  VehicleConstants vc = ComputeVehicleConstants(s, StandardAir());
  // Weight and wheelbase are floored at 1, the ratio at 0.01.
  EXPECT_DOUBLE_EQ(vc.weight, 1);
  EXPECT_DOUBLE_EQ(vc.wheelbase, 1);
  EXPECT_DOUBLE_EQ(vc.overallRatio, 0.01);
  // The second circumference floored at 1 leaves the ratio at 87 / 1.
  EXPECT_DOUBLE_EQ(vc.circumferenceRatio, 87);
}

}  // namespace
}  // namespace ovw
