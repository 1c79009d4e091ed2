// Torque curve at the running conditions and engine inertia (see torque_curve.h).
#include "sim/torque_curve.h"

#include <cmath>
#include <cstring>

#include "sim/finite.h"

namespace ovw {

TorqueCurve BuildTorqueCurve(PowerCurveTable& table, double correctionFactor) {
  TorqueCurve curve = PreparePowerCurve(table);
  const double factor = FiniteOr(correctionFactor, 1);
  for (int i = 0; i <= curve.n; ++i) {
    // A torque no engine has (from a damaged file) is held within the model's range.
    curve.points[i].torque = ModelRange(curve.points[i].torque * factor);
  }
  return curve;
}

const TorqueCurve& TorqueCurveCache::Build(PowerCurveTable& entered, double factor, bool& tableChanged) {
  tableChanged = false;
  // Compared bit for bit, so that even a correction of -0 against 0 counts as a change.
  if (built && std::memcmp(&factor, &correctionFactor, sizeof factor) == 0 && entered == table) return curve;
  const PowerCurveTable before = entered;
  curve = BuildTorqueCurve(entered, factor);
  tableChanged = !(entered == before);
  built = !tableChanged;
  table = entered;
  correctionFactor = factor;
  return curve;
}

EngineOutput EngineTorqueAt(const TorqueCurve& curve, double& rpm, double throttle, bool limitToUpper) {
  const int n = curve.n;
  const CurvePoint& low = curve.points[0];
  const CurvePoint& end = curve.points[n];
  if (limitToUpper && rpm > curve.upperRpm) rpm = curve.upperRpm;
  EngineOutput out;
  if (!(rpm > low.rpm)) {  // also an RPM that is not a number
    rpm = low.rpm;
    out.torque = 0;
  } else if (rpm >= end.rpm) {
    out.torque = 0;
  } else {
    int i = 0;
    for (; i < n; ++i) {
      if (curve.points[i + 1].rpm <= curve.points[i].rpm) break;
      if (curve.points[i].rpm < rpm && rpm <= curve.points[i + 1].rpm) break;
    }
    if (i >= n) i = n - 1;
    const CurvePoint& a = curve.points[i];
    const CurvePoint& b = curve.points[i + 1];
    double d = b.rpm - a.rpm;
    double torque = d == 0 ? a.torque : a.torque + (b.torque - a.torque) * (rpm - a.rpm) / d;
    out.torque = FiniteOr(torque * throttle, 0);
  }
  out.hp = FiniteOr(out.torque * rpm / 5252, 0);
  return out;
}

double EngineInertia(const SpecStore& specs) {
  const double c = ModelRange(specs.Value(kCubicInches));
  const int k = specs.PickIndex(kClutchFlywheel);
  double inertia = (1.43 + 0.01157 * c + 0.00002563 * c * c) * (1 - 0.3 * k);
  inertia = std::floor(10 * inertia + 0.5) / 10;
  // A clutch/flywheel index beyond the list would make the inertia negative; a flywheel has none
  // below nothing.
  return AtLeast(FiniteOr(inertia, 0), 0);
}

}  // namespace ovw
