// The engine's torque curve at the running conditions: the entered power curve prepared into a
// sorted curve with a low point and an end point, scaled by the power correction factor, sampled
// at any engine RPM; and the engine's rotating inertia. Units: RPM, lb-ft, HP, cubic inches.
#pragma once

#include "core/power_curve.h"
#include "core/spec_store.h"

namespace ovw {

// Builds the curve from the table with the power correction factor (the torques scaled, the peaks
// as entered). A row whose RPM repeats one
// already in the curve is moved up (Int(RPM + 1.5)) in the table as well.
TorqueCurve BuildTorqueCurve(PowerCurveTable& table, double correctionFactor);

// The curve of the last calculation with the table it was built from, so that a calculation
// with an unchanged power curve and correction does not read the table's texts again. Only a
// table the build left as it was is kept: building again from it gives the same curve.
struct TorqueCurveCache {
  bool built = false;
  PowerCurveTable table{};
  double correctionFactor = 0;
  TorqueCurve curve;
  // The curve for the table (which the build may change, as BuildTorqueCurve does); tableChanged
  // tells whether it did.
  const TorqueCurve& Build(PowerCurveTable& table, double correctionFactor, bool& tableChanged);
};

struct EngineOutput {
  double torque = 0;  // lb-ft
  double hp = 0;
};

// Torque and HP at an engine RPM (in-out) for a throttle factor (1 = full throttle). With
// limitToUpper (the lap's main loop) an RPM above the engine upper limit is first brought down to
// it. At or below the low point the RPM is raised to the low point and the torque is 0; at or
// above the end point the torque is 0.
EngineOutput EngineTorqueAt(const TorqueCurve& curve, double& rpm, double throttle,
                            bool limitToUpper = false);

// Rotating inertia of the engine from its displacement (1, 1) and the clutch/flywheel choice
// (1, 2), to one decimal; never below 0.
double EngineInertia(const SpecStore& specs);

}  // namespace ovw
