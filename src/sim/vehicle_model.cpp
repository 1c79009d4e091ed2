// Vehicle model: per-run constants and the load, grip, speed-limit and resistance routines
// (see vehicle_model.h).
#include "sim/vehicle_model.h"

#include <cmath>
#include <cstring>

#include "sim/bank_trig.h"
#include "sim/finite.h"
#include "sim/torque_curve.h"

namespace ovw {
namespace {

// Every spec the vehicle formulas read passes through ModelRange here, so each constant below is
// computed from the range-limited value and not the raw entry.
double Spec(const SpecStore& specs, SpecSlot slot) { return ModelRange(specs.Value(slot)); }

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }
// rfind with position 0 can only match at the start, so "V Good" does not begin with "Good";
// AeroPreset relies on this to keep its "Good" and "V Good" branches apart.
bool BeginsWith(const std::string& text, const char* word) { return text.rfind(word, 0) == 0; }

// Tire friction against its load per unit of tire size.
double LoadSensitivity(double x) { return 0.997 - 0.0224 * x - 0.0216 * x * x * x; }

// Smallest average track (ft) the load-transfer formulas divide by.
constexpr double kSmallestTrackFt = 0.1;

}  // namespace

// Each step down the transmission list costs 0.01 and each axle step scales by a further 0.01.
// Example: transmission 0, ratio 1, axle 0 gives 0.98 × 0.99 = 0.9702. A large enough index drives
// the result to zero or below, which the caller floors at 0.01.
double DriveEfficiency(int transmissionIndex, double gearRatio, int axleIndex) {
  double eta = 0.98 - 0.01 * transmissionIndex;
  // The comparison is exact, so any ratio other than exactly 1, even 1.0001, pays the 0.02.
  if (gearRatio != 1) eta -= 0.02;
  eta *= 0.99 - 0.01 * axleIndex;
  return eta;
}

// Index 0 gives 0.8 and 1 gives 0.9; from index 2 the base jumps to 1.05 and then rises 0.15 per
// step. Example: index 2 at 100% traction gives 1.05 × 100 × 0.01 = 1.05.
double TireGrip(int tireTypeIndex, double tractionPct) {
  double k = tireTypeIndex;
  double mu = k < 2 ? 0.8 + 0.1 * k : 1.05 + 0.15 * (k - 2);
  return mu * tractionPct * 0.01;
}

// Fields are filled in dependency order: later ones read tireRadius, accelFactor2, driveGrip,
// bankBlendRadius and overallRatio set above. Only the fields listed before the finiteness pass
// are replaced when not finite; the two fields after it are derived from values already passed
// through it.
VehicleConstants ComputeVehicleConstants(const SpecStore& specs, const AirConditions& air,
                                         BalanceGMemo* balanceG) {
  VehicleConstants vc;
  const double rho = FiniteOr(air.airDensity, 0);
  vc.airDensity = rho;
  vc.airTemperature = ModelRange(air.airTemperature);
  vc.weight = AtLeast(Spec(specs, kVehicleWeight), 1);
  vc.cgHeight = Spec(specs, kCgHeight);
  vc.wheelbase = AtLeast(Spec(specs, kWheelbase), 1);
  vc.bankDegrees = Spec(specs, kTrackBanking);
  // The same turn radius as ComputeTrackValues, (infield + 30) / 2.
  vc.turnRadius = (Spec(specs, kTrackInfieldWidth) + 30) / 2;

  const double gearRatio = Spec(specs, kTransmissionRatio);
  const double axleRatio = Spec(specs, kAxleRatio);
  const double cd = Spec(specs, kDragCoefficient);
  const double cl = Spec(specs, kLiftCoefficient);
  const double area = Spec(specs, kFrontalArea);
  const double leftCirc = AtLeast(Spec(specs, kLeftRearCircumference), 1);
  const double rightCirc = AtLeast(Spec(specs, kRightRearCircumference), 1);
  const double W = vc.weight;
  const double L = vc.wheelbase;

  // Efficiency can not reach 0 even for a choice beyond the lists.
  vc.driveEfficiency = AtLeast(
      DriveEfficiency(specs.PickIndex(kTransmission), gearRatio, specs.PickIndex(kRearAxleType)), 0.01);
  vc.rearFraction = Spec(specs, kRearWeightPercent) / 100;
  vc.leftFraction = Spec(specs, kLeftWeightPercent) / 100;
  vc.liftFactor = 0.5 * rho * cl * area;
  vc.dragFactor = 0.5 * rho * cd * area;
  // The 1.47 squared converts mph to ft/s ahead of time, so ResistanceTorque can multiply this by
  // mph squared directly.
  vc.aeroDrag = (0.5 * rho / 32.2) * cd * area * 1.47 * 1.47;
  // The rolling radius is the average rear circumference, shrunk by 3%, over 2π. Example: 88 and
  // 88 give 88 × 0.97 / 6.28318 ≈ 13.59.
  vc.tireRadius = (leftCirc + rightCirc) / 2 * 0.97 / 3.14159 / 2;
  const double rt = vc.tireRadius;
  vc.circumferenceRatio = leftCirc / rightCirc;
  vc.grip = TireGrip(specs.PickIndex(kRearTireType), Spec(specs, kTireTractionFactor));
  // This is the divisor of the tire load in GripLoadFactor. Example: rt 13.6 and tread 10 give
  // 33.6 × 15 × 10 = 5040.
  vc.tireSizeFactor = AtLeast((20 + rt) * (5 + Spec(specs, kRearTreadWidth)) * 4 * 2.5, 1);
  // Braking style 0 gives 0.8 and style 4 gives 0.9. TransitionDistance turns 0.8 into 50 + 120 ×
  // 0.2 = 74 before its other limits.
  vc.brakeFactor = (80 + 2.5 * specs.PickIndex(kBrakingStyle)) / 100.0;
  vc.brakingGrip = vc.grip * vc.brakeFactor;
  // Grip above 0.8 only counts as the excess raised to the power 1.4, which shrinks any excess
  // below 1. Example: 0.945 becomes 0.8 + 0.145^1.4 ≈ 0.867.
  if (vc.brakingGrip > 0.8) vc.brakingGrip = 0.8 + std::pow(vc.brakingGrip - 0.8, 1.4);
  // Style 0 gives 0.7, a roll-on time of 0.3 + 2 × 0.3 = 0.9 s and accelFactor2 = 2.7 × 0.333 ≈
  // 0.899. At a factor of 1 they are 0.3 s and 0.999.
  vc.accelFactor = (70 + 5.0 * specs.PickIndex(kAccelerationStyle)) / 100;
  vc.rollOnTime = 0.3 + 2 * (1 - vc.accelFactor);
  vc.accelFactor2 = (2 + vc.accelFactor) * 0.333;
  vc.gripDeficit = vc.grip < 1 ? 1 - vc.grip : 0;
  vc.driveGrip = vc.grip * vc.accelFactor2;
  // Example: grip 1.05 with accelFactor2 0.999 gives 0.9 / 0.999 ≈ 0.901. Neither deficit term
  // applies, because grip ≥ 1 and driveGrip ≈ 1.049.
  vc.tractionMultiplier = 0.9 / AtLeast(vc.accelFactor2, 0.01) + 0.75 * vc.gripDeficit;
  if (vc.driveGrip < 1) vc.tractionMultiplier += 0.5 * (1 - vc.driveGrip);

  // 0.01745 converts degrees to radians. Up to 0.1 rad the straights keep the full bank; beyond it
  // they keep only a quarter of the excess. Example: 24° gives 0.4188 rad, so the straight bank is
  // 0.1 + 0.25 × 0.3188 ≈ 0.180.
  vc.bank = vc.bankDegrees * 0.01745;
  vc.straightBank = vc.bank <= 0.1 ? vc.bank : 0.1 + 0.25 * (vc.bank - 0.1);
  // This is 1.5 times the reference radius of ComputeTrackValues (Rt + 35 − banking).
  // EffectiveBank uses it as the radius below which the full bank applies.
  vc.bankBlendRadius = 1.5 * (vc.turnRadius + 35 - vc.bankDegrees);
  vc.frontTrack = (Spec(specs, kRightFrontTrack) + Spec(specs, kLeftFrontTrack)) / 12;
  vc.rearTrack = (Spec(specs, kLeftRearTrack) + Spec(specs, kRightRearTrack)) / 12;
  vc.averageTrack = (vc.frontTrack + vc.rearTrack) / 2;
  {
    // If the quotient is not finite, for example when a + rearTrack is 0, 1 is taken instead.
    double a = (vc.turnRadius - 15) / std::cos(vc.bank);
    vc.idealCircumferenceRatio = FiniteOr(a / (a + vc.rearTrack), 1);
  }
  vc.corneringDrag = 0.4 * (0.7 + 0.3 * L / 100);
  // A wheel weighs nothing or more.
  vc.wheelInertia = 2.2 * AtLeast(Spec(specs, kRearWheelWeight), 0) * rt * rt / (12.0 * 12.0);
  {
    const double s = vc.circumferenceRatio;
    double crr = 0.01 + 0.01 * vc.driveGrip;
    // Stagger in either direction raises rolling resistance. Example: s = 0.98 multiplies by
    // √(1/0.98) ≈ 1.0102 and s = 1.02 by 1.02. A 55% left weight then multiplies by a further
    // 1.15.
    crr *= s <= 1 ? std::sqrt(1 / s) : s;
    crr *= 1 + 3 * std::fabs(vc.leftFraction - 0.5);
    vc.rollingCoefficient = crr;
  }
  // Rolling force grows 0.33% for each degree below 68 and shrinks above it.
  vc.rollingForce = W * vc.rollingCoefficient * (1 + 0.0033 * (68 - vc.airTemperature));
  // 168 / rt is rpmPerMph at an overall ratio of 1, so the car's mass enters as 196 W over that
  // rate squared.
  vc.vehicleInertia = 196 * W / ((168 / rt) * (168 / rt)) + vc.wheelInertia;
  const double rg = AtLeast(gearRatio, 0.01) * AtLeast(axleRatio, 0.01);
  vc.overallRatio = rg;
  vc.forceToTorque = (rt / rg) / 12;
  vc.tireRadiusFt = rt / 12;
  vc.engineInertia = EngineInertia(specs);
  // Engine inertia is reflected through the overall ratio squared. AccelerationFromTorque adds it
  // only with the clutch locked.
  vc.engineInertiaTerm = vc.engineInertia * rg * rg;
  // Example: an overall ratio of 4 and rt of 13.6 give 168 × 4 / 13.6 ≈ 49.4 rpm per mph, so 100
  // mph is about 4940 rpm.
  vc.rpmPerMph = 168 * rg / rt;
  vc.mphPerRpm = 1 / vc.rpmPerMph;
  // The memo skips BalanceG's 1001-point search when track, CG height and left fraction repeat bit
  // for bit.
  vc.balanceG = balanceG ? balanceG->Get(vc.averageTrack, vc.cgHeight, vc.leftFraction)
                         : BalanceG(vc.averageTrack, vc.cgHeight, vc.leftFraction);

  // Specs within the model's range keep all of these finite; the guard is for what no car has.
  double* all[] = {&vc.driveEfficiency,
                   &vc.liftFactor,
                   &vc.dragFactor,
                   &vc.aeroDrag,
                   &vc.tireRadius,
                   &vc.circumferenceRatio,
                   &vc.grip,
                   &vc.tireSizeFactor,
                   &vc.brakeFactor,
                   &vc.brakingGrip,
                   &vc.accelFactor,
                   &vc.rollOnTime,
                   &vc.accelFactor2,
                   &vc.gripDeficit,
                   &vc.driveGrip,
                   &vc.tractionMultiplier,
                   &vc.bank,
                   &vc.straightBank,
                   &vc.bankBlendRadius,
                   &vc.frontTrack,
                   &vc.rearTrack,
                   &vc.averageTrack,
                   &vc.corneringDrag,
                   &vc.wheelInertia,
                   &vc.rollingCoefficient,
                   &vc.rollingForce,
                   &vc.vehicleInertia,
                   &vc.forceToTorque,
                   &vc.tireRadiusFt,
                   &vc.engineInertiaTerm,
                   &vc.rpmPerMph,
                   &vc.mphPerRpm,
                   &vc.turnRadius};
  for (double* v : all) *v = FiniteOr(*v, 0);
  vc.tireRadiusPerRatio = vc.tireRadius / vc.overallRatio;
  vc.cgPerWheelbase = vc.cgHeight / AtLeast(vc.wheelbase, 1);
  return vc;
}

double EffectiveBank(const VehicleConstants& vc, double bankRad, double radiusFt) {
  if (!(radiusFt > 0)) return vc.straightBank;
  if (radiusFt < vc.bankBlendRadius) return bankRad;
  return vc.straightBank + (vc.bankBlendRadius / radiusFt) * (bankRad - vc.straightBank);
}

BankTrig BankTrigOf(double theta) { return BankTrig{theta, std::sin(theta), std::cos(theta)}; }

// The BankTrig overloads let callers compute sin and cos once and reuse them across the load,
// speed-limit and rollover routines.
LoadFactorSet LoadFactors(const VehicleConstants& vc, double bankRad, double liftFactor, double radiusFt,
                          double mph, double weightLb) {
  return LoadFactors(BankTrigOf(EffectiveBank(vc, bankRad, radiusFt)), liftFactor, radiusFt, mph, weightLb);
}

LoadFactorSet LoadFactors(const BankTrig& bank, double liftFactor, double radiusFt, double mph,
                          double weightLb) {
  // 1.47 converts mph to ft/s, and 0.0311 ≈ 1/32.17 turns v²/r into g.
  const double v2 = (1.47 * mph) * (1.47 * mph);
  const double sinT = bank.sin;
  const double cosT = bank.cos;
  LoadFactorSet f;
  f.cosBank = cosT;
  // Positive lift gives a negative term that unloads the tires, and negative lift (downforce) adds
  // load.
  f.aero = weightLb != 0 ? -v2 * liftFactor / weightLb * 0.0311 : 0;
  double centripetal = 0;
  if (radiusFt > 0) {
    centripetal = v2 * sinT / radiusFt * 0.0311;
    // The lateral g in the track plane is the centripetal part minus gravity's pull down the bank,
    // so a standing car on a bank has −sin θ.
    f.lateral = v2 / radiusFt * 0.0311 * cosT - sinT;
  } else {
    f.lateral = -sinT;
  }
  f.normal = cosT + f.aero + centripetal;
  f.aero = FiniteOr(f.aero, 0);
  f.lateral = FiniteOr(f.lateral, 0);
  f.normal = FiniteOr(f.normal, 1);
  return f;
}

double CornerSpeedLimit(const VehicleConstants& vc, double grip, double bankRad, double liftFactor,
                        double radiusFt, double weightLb) {
  if (!(radiusFt > 0)) return 10000;
  return CornerSpeedLimit(grip, BankTrigOf(EffectiveBank(vc, bankRad, radiusFt)), liftFactor, radiusFt,
                          weightLb);
}

double CornerSpeedLimit(double grip, const BankTrig& bank, double liftFactor, double radiusFt,
                        double weightLb) {
  if (!(radiusFt > 0)) return 10000;
  const double sinT = bank.sin;
  const double cosT = bank.cos;
  const double aero = weightLb != 0 ? grip * liftFactor / weightLb : 0;
  // This solves for the speed at which grip times the normal load just holds the lateral load. A
  // denominator at or below zero means the bank and downforce hold the car at any speed, so 10000
  // is returned.
  const double denominator = cosT / radiusFt + aero - grip * sinT / radiusFt;
  const double v2 = 32.17 * (grip * cosT + sinT) / denominator;
  // A vanishing denominator is a speed the grip no longer limits.
  if (!std::isfinite(v2) || v2 < 0) return 10000;
  // 0.682 ≈ 1/1.4667 converts ft/s back to mph.
  return FiniteOr(0.682 * std::sqrt(v2), 10000);
}

double RolloverSpeed(const VehicleConstants& vc, double weightLb, double bankRad, double averageTrackFt,
                     double cgHeightIn, double radiusFt, double liftFactor) {
  if (!(radiusFt > 0)) return 10000;
  return RolloverSpeed(weightLb, BankTrigOf(EffectiveBank(vc, bankRad, radiusFt)), averageTrackFt, cgHeightIn,
                       radiusFt, liftFactor);
}

// The tipping moment about the outside tires is balanced against the restoring one. A non-positive
// or NaN denominator becomes 0.001, which gives a very large speed. The result keeps a 0.8 margin
// and converts with 0.6818 to mph.
double RolloverSpeed(double weightLb, const BankTrig& bank, double averageTrackFt, double cgHeightIn,
                     double radiusFt, double liftFactor) {
  if (!(radiusFt > 0)) return 10000;
  const double sinT = bank.sin;
  const double cosT = bank.cos;
  const double halfTrack = averageTrackFt / 2;
  const double hFt = cgHeightIn / 12;
  const double numerator = 32.17 * weightLb * (halfTrack * cosT + hFt * sinT);
  double denominator = liftFactor * halfTrack + (weightLb / radiusFt) * (hFt * cosT - halfTrack * sinT);
  if (!(denominator > 0)) denominator = 0.001;
  const double q = numerator / denominator;
  // A car that tips even standing still (negative quotient) has no speed left before it rolls.
  if (!(q > 0)) return std::isnan(q) ? 10000 : 0;
  return FiniteOr(0.8 * 0.6818 * std::sqrt(q), 10000);
}

// The load is shifted 500 lb for each unit of k above 1.2. At le = 2400, x = 3 and LoadSensitivity
// gives 0.997 − 0.0672 − 0.5832 = 0.3466, so the linear branch joins it without a step. That
// branch reaches its 0.1 floor near le ≈ 4867.
double TireLoadFactor(double loadLb, double k) {
  const double le = loadLb + (k - 1.2) * 500;
  const double x = le / 800;
  double f;
  if (le > 2400) {
    f = 0.3466 - 0.0003 * (le - 2400);
    if (f < 0.1) f = 0.1;
  } else {
    f = LoadSensitivity(x);
  }
  return FiniteOr(f, 0.1);
}

// The outside rear load grows with fore-aft imbalance (rear share moved by accelG) and with
// lateral g beyond balanceG. It is divided by tireSizeFactor and read through LoadSensitivity.
double GripLoadFactor(const VehicleConstants& vc, double normal, double lateral, double cgHeightIn,
                      double averageTrackFt, double weightLb, double accelG, double rearFraction,
                      double balanceG, double wheelbaseIn) {
  const double wheelbase = AtLeast(wheelbaseIn, 1);
  const double track = AtLeast(averageTrackFt, kSmallestTrackFt);
  const double rearShare = rearFraction + accelG * cgHeightIn / wheelbase;
  const double imbalance = 3 * std::fabs(rearShare - 0.5);
  const double outsideShare = normal / 2 + 2 * (lateral - balanceG) * cgHeightIn / track / 12;
  double load = weightLb * outsideShare + weightLb * imbalance;
  load *= 1 + 0.2 * std::fabs(lateral - balanceG);
  double x = load / AtLeast(vc.tireSizeFactor, 1);
  // The negated test also catches NaN; x = 0 gives the top factor, 0.997.
  if (!(x > 0)) x = 0;
  // Beyond any real load the factor is taken at a load the model still computes.
  x = ModelRange(x);
  return FiniteOr(LoadSensitivity(x), 0);
}

double BalanceG(double averageTrackFt, double cgHeightIn, double leftFraction) {
  const double track = AtLeast(averageTrackFt, kSmallestTrackFt);
  double best = 0;
  double bestDistance = 1000;
  for (int i = 0; i <= 1000; ++i) {  // x = -1, -0.998, ... 1
    const double x = -1 + 0.002 * i;
    const double distance = std::fabs((track / 2 + (cgHeightIn / 12) * x) / track - leftFraction);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = x;
    }
  }
  if (best > 0.1) best = best * (1 + 2 * (best - 0.1));
  return best;
}

double BalanceGMemo::Get(double track, double cg, double left) {
  // Compared bit for bit: a NaN or a -0 is a change like any other.
  const bool same = built && std::memcmp(&track, &averageTrackFt, sizeof track) == 0 &&
                    std::memcmp(&cg, &cgHeightIn, sizeof cg) == 0 &&
                    std::memcmp(&left, &leftFraction, sizeof left) == 0;
  if (same) return value;
  value = BalanceG(track, cg, left);
  averageTrackFt = track;
  cgHeightIn = cg;
  leftFraction = left;
  built = true;
  return value;
}

// Cornering drag (∝ weight × mph / radius) and rolling force both grow 0.5% per mph, and aero drag
// is added as ∝ mph². The force is taken to the engine through the tire radius per ratio, in
// inches / 12.
double ResistanceTorque(const VehicleConstants& vc, double mph, double radiusFt) {
  const double cornering = radiusFt > 0 ? 0.1 * vc.weight * vc.corneringDrag * mph / radiusFt : 0;
  const double force = (cornering + vc.rollingForce) * (1 + 0.005 * mph) + vc.aeroDrag * mph * mph;
  double torque = force * vc.tireRadiusPerRatio / 12;
  // A positive load costs the engine more through the drivetrain losses, while a negative one
  // arrives reduced.
  torque = torque >= 0 ? torque / vc.driveEfficiency : torque * vc.driveEfficiency;
  return FiniteOr(torque, 0);
}

double AccelerationFromTorque(const VehicleConstants& vc, double engineTorque, double throttle,
                              double resistanceTorque, bool clutchLocked) {
  const double je = clutchLocked ? vc.engineInertiaTerm : 0;
  const double inertia = vc.vehicleInertia + je;
  // A non-positive or NaN inertia gives no acceleration instead of dividing by it.
  if (!(inertia > 0)) return 0;
  const double a = (engineTorque * throttle - resistanceTorque) / inertia * vc.overallRatio *
                   vc.tireRadiusFt * vc.driveEfficiency;
  return FiniteOr(a, 0);
}

TractionResult TractionLimit(const VehicleConstants& vc, double normal, double lateral, double aero,
                             double accelG, double mph) {
  const double W = vc.weight;
  const double h = vc.cgHeight;
  const double L = AtLeast(vc.wheelbase, 1);
  TractionResult t;
  const double effective = vc.driveGrip * GripLoadFactor(vc, normal, lateral, h, vc.averageTrack, W, accelG,
                                                         vc.rearFraction, vc.balanceG, vc.wheelbase);
  // This is the friction circle: what is left for drive after the lateral load, and 0 once lateral
  // use reaches the grip.
  const double square = (effective * normal) * (effective * normal) - lateral * lateral;
  t.reserve = square > 0 ? std::sqrt(square) : 0;
  // mph squared loses the sign, so the sign makes the aero drag's load transfer follow the
  // direction of travel.
  const double sign = mph > 0 ? 1 : mph < 0 ? -1 : 0;
  const double transfer =
      vc.cgPerWheelbase * (vc.rollingForce * (1 + 0.007 * mph) + sign * vc.aeroDrag * mph * mph);
  double rearLoad = W * vc.rearFraction * ((normal - aero) + accelG * h / L) + transfer + 0.5 * W * aero;
  // Hard acceleration above 0.2 g keeps at least 20% of the weight on the rear, and 0.05 lb is the
  // absolute floor.
  if (rearLoad < 0.2 * W && accelG > 0.2) rearLoad = 0.2 * W;
  if (rearLoad < 0.05) rearLoad = 0.05;
  t.limit = rearLoad * t.reserve * vc.tractionMultiplier / AtLeast(W, 1);
  t.reserve = FiniteOr(t.reserve, 0);
  t.limit = FiniteOr(t.limit, 0);
  return t;
}

// The first class word found wins, and matching is case-sensitive. A "Good" prefix scales drag by
// 0.9, while "V Good" misses that test and gets 0.8. Only the lowercase phrase "good downforce"
// lowers lift by 0.1.
AeroValues AeroPreset(const std::string& text) {
  AeroValues v;
  if (Contains(text, "Bomber")) {
    v = {23, 0.55, 0.3};
  } else if (Contains(text, "Late Model")) {
    v = {20, 0.4, 0.1};
  } else if (Contains(text, "GoCart")) {
    v = {10, 0.8, 0.3};
  } else if (Contains(text, "Winston Cup")) {
    v = {22, 0.38, -0.1};
  } else if (Contains(text, "Formula 1")) {
    v = {17, 0.9, -0.5};
  } else if (Contains(text, "Race Truck")) {
    v = {29, 0.5, -0.1};
  } else {
    v = {22, 0.5, 0.3};
  }
  if (BeginsWith(text, "Good")) {
    v.dragCoefficient *= 0.9;
  } else if (BeginsWith(text, "Poor")) {
    v.dragCoefficient *= 1.3;
  } else if (BeginsWith(text, "V Good")) {
    v.dragCoefficient *= 0.8;
  }
  if (Contains(text, "good downforce")) v.liftCoefficient -= 0.1;
  return v;
}

}  // namespace ovw
