// The car as the lap simulation sees it: a point mass with a driven rear axle and one gear, aero
// drag and lift, rolling and cornering resistance, a banked track and tires whose grip depends on
// type, traction factor, load and load transfer. VehicleConstants are derived once per run; the
// routines below are pure functions of their arguments and those constants.
// Units: speeds in MPH, radii in ft, weights in lb, heights in in, accelerations in G, banking in
// radians, torques in lb-ft at the engine.
#pragma once

#include <string>

#include "core/spec_store.h"
#include "sim/atmosphere.h"

namespace ovw {

// Per-run constants, in the order they are derived.
struct VehicleConstants {
  // Specs the routines use directly. Weight, wheelbase, tire circumferences and the gear ratios
  // are held at small positive floors (1 lb, 1 in, 1 in, 0.01), so no formula divides by zero.
  double weight = 0;          // W, lb
  double cgHeight = 0;        // h, in
  double wheelbase = 0;       // L, in
  double bankDegrees = 0;     // track banking, deg
  double turnRadius = 0;      // Rt = (infield width + 30) / 2, ft
  double airDensity = 0;      // lb/ft^3
  double airTemperature = 0;  // deg F

  double driveEfficiency = 0;     // eta, at least 0.01
  double rearFraction = 0;        // r
  double leftFraction = 0;        // l
  double liftFactor = 0;          // KL, lb per (ft/s)^2 (negative: downforce)
  double dragFactor = 0;          // KD, lb per (ft/s)^2
  double aeroDrag = 0;            // Cd', lb per MPH^2
  double tireRadius = 0;          // rt, rolling radius, in
  double circumferenceRatio = 0;  // s = left / right rear circumference
  double grip = 0;                // mu
  double tireSizeFactor = 0;      // G, at least 1
  double brakeFactor = 0;         // fb
  double brakingGrip = 0;         // mu_b
  double accelFactor = 0;         // fa
  double rollOnTime = 0;          // ton, s
  double accelFactor2 = 0;        // fa'
  double gripDeficit = 0;         // delta
  double driveGrip = 0;           // mu_d
  double tractionMultiplier = 0;  // M
  double bank = 0;                // theta, rad
  double straightBank = 0;        // theta_s, rad
  double bankBlendRadius = 0;     // Rb, ft
  double frontTrack = 0;          // ft
  double rearTrack = 0;           // ft
  double averageTrack = 0;        // T, ft (at least 0.1 where the routines divide by it)
  double idealCircumferenceRatio = 0;
  double corneringDrag = 0;       // kc
  double wheelInertia = 0;        // Jw
  double rollingCoefficient = 0;  // crr
  double rollingForce = 0;        // Frr, lb
  double vehicleInertia = 0;      // Jv
  double overallRatio = 0;        // Rg = transmission ratio x axle ratio
  double forceToTorque = 0;       // (rt / Rg) / 12: lb at the tires to lb-ft at the engine
  double tireRadiusFt = 0;        // rt / 12
  double engineInertia = 0;       // EngineInertia of the engine
  double engineInertiaTerm = 0;   // Je = EngineInertia x Rg^2
  double rpmPerMph = 0;           // 168 x Rg / rt
  double mphPerRpm = 0;           // its inverse, used while stepping
  double balanceG = 0;            // Gb, the lateral G that balances the left weight
  // Quotients of constants the per-step formulas use, worked out once per run.
  double tireRadiusPerRatio = 0;  // rt / Rg
  double cgPerWheelbase = 0;      // h / L
};

// BalanceG kept with the three values it was worked out from, so that its 1001-point search runs
// again only when the track, the CG height or the left weight changes.
struct BalanceGMemo {
  bool built = false;
  double averageTrackFt = 0;
  double cgHeightIn = 0;
  double leftFraction = 0;
  double value = 0;
  double Get(double averageTrackFt, double cgHeightIn, double leftFraction);
};

// The constants for a run from the specs and the air of ComputeAirConditions. Every constant is a
// finite number, whatever the specs hold. A memo, when given, keeps BalanceG between runs.
VehicleConstants ComputeVehicleConstants(const SpecStore& specs, const AirConditions& air,
                                         BalanceGMemo* balanceG = nullptr);

// Driveline efficiency from the transmission choice, the gear ratio and the rear axle type.
double DriveEfficiency(int transmissionIndex, double gearRatio, int axleIndex);
// Tire grip from the tire type index and the traction factor (%).
double TireGrip(int tireTypeIndex, double tractionPct);

// Banking (rad) to use at a local radius R (ft; 0 or less is the straight) for turn banking
// bankRad.
double EffectiveBank(const VehicleConstants& vc, double bankRad, double radiusFt);

struct LoadFactorSet {
  double normal = 1;   // N, normal load factor
  double lateral = 0;  // Fy, lateral G along the track surface
  double aero = 0;     // DF, aero load share
  double cosBank = 1;  // cos of the banking used
};
// Load factors at speed v (MPH) on radius R (ft; -1, or 0 or less, on a straight).
LoadFactorSet LoadFactors(const VehicleConstants& vc, double bankRad, double liftFactor, double radiusFt,
                          double mph, double weightLb);

// Highest speed (MPH) the grip holds on radius R; 10000 means no limit (a straight, or enough
// banking or downforce).
double CornerSpeedLimit(const VehicleConstants& vc, double grip, double bankRad, double liftFactor,
                        double radiusFt, double weightLb);

// Speed (MPH) at which the car would roll over on radius R, with 20% margin; 10000 on a straight.
double RolloverSpeed(const VehicleConstants& vc, double weightLb, double bankRad, double averageTrackFt,
                     double cgHeightIn, double radiusFt, double liftFactor);

// Friction multiplier for the loaded outside tires: N, Fy, CG height h (in), average track T (ft),
// W (lb), acceleration a (G), rear fraction r, BalanceG Gb, wheelbase L (in).
double GripLoadFactor(const VehicleConstants& vc, double normal, double lateral, double cgHeightIn,
                      double averageTrackFt, double weightLb, double accelG, double rearFraction,
                      double balanceG, double wheelbaseIn);

// Friction multiplier of one tire for its load (lb) and a tire parameter k.
double TireLoadFactor(double loadLb, double k);

// The lateral G that balances the left weight fraction l with average track T (ft) and CG height
// h (in).
double BalanceG(double averageTrackFt, double cgHeightIn, double leftFraction);

// Resisting torque at the engine (lb-ft) at speed v (MPH) on radius R (ft; 0 or less: straight).
double ResistanceTorque(const VehicleConstants& vc, double mph, double radiusFt);

// Forward acceleration (G) from the engine torque (lb-ft) at a throttle factor against the
// resisting torque; the engine's inertia counts only while the clutch is locked.
double AccelerationFromTorque(const VehicleConstants& vc, double engineTorque, double throttle,
                              double resistanceTorque, bool clutchLocked);

struct TractionResult {
  double limit = 0;    // largest forward acceleration, G
  double reserve = 0;  // longitudinal grip reserve
};
TractionResult TractionLimit(const VehicleConstants& vc, double normal, double lateral, double aero,
                             double accelG, double mph);

// Aerodynamics preset of an aerodynamics-type pick-list item.
struct AeroValues {
  double frontalArea = 22;  // sq ft
  double dragCoefficient = 0.5;
  double liftCoefficient = 0.3;
};
AeroValues AeroPreset(const std::string& itemText);

}  // namespace ovw
