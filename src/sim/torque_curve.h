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

// EngineTorqueAt for one curve sampled again and again at RPMs that move a little at a time (the
// lap's steps, the top-speed search): it remembers the segment it last used and looks around it
// first, instead of walking the curve from its low point. Same results as EngineTorqueAt, bit
// for bit. The curve must outlive the sampler and must not change while it is used.
class TorqueCurveSampler {
 public:
  TorqueCurveSampler() = default;  // samples nothing until a curve is given
  explicit TorqueCurveSampler(const TorqueCurve& curve);
  EngineOutput At(double& rpm, double throttle, bool limitToUpper = false);
  // The torque alone (lb-ft), for callers that need no HP.
  double Torque(double& rpm, double throttle, bool limitToUpper = false);

 private:
  // The segment (points i, i + 1) EngineTorqueAt uses for an RPM above the low point and below
  // the end point.
  int Segment(double rpm);

  const TorqueCurve* curve_ = nullptr;
  int rising_ = 0;  // points 0..rising_ have strictly rising RPMs
  int last_ = 0;    // the segment found last
};

// Rotating inertia of the engine from its displacement (1, 1) and the clutch/flywheel choice
// (1, 2), to one decimal; never below 0.
double EngineInertia(const SpecStore& specs);

}  // namespace ovw
