// Torque curve at the running conditions and engine inertia (see torque_curve.h).
#include "sim/torque_curve.h"

#include <algorithm>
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

namespace {

// The curve walked from its low point: the first segment that holds the RPM, or the first point
// where the RPMs stop rising (a damaged curve), or the last segment.
int SegmentFromLowPoint(const TorqueCurve& curve, double rpm, int from) {
  const int n = curve.n;
  int i = from;
  for (; i < n; ++i) {
    if (curve.points[i + 1].rpm <= curve.points[i].rpm) break;
    if (curve.points[i].rpm < rpm && rpm <= curve.points[i + 1].rpm) break;
  }
  return i >= n ? n - 1 : i;
}

// Torque and HP (or the torque alone) with the segment search given; every entry point shares
// every operation.
template <bool kWithHp = true, typename FindSegment>
EngineOutput TorqueAt(const TorqueCurve& curve, double& rpm, double throttle, bool limitToUpper,
                      FindSegment&& segment) {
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
    const int i = segment(rpm);
    const CurvePoint& a = curve.points[i];
    const CurvePoint& b = curve.points[i + 1];
    double d = b.rpm - a.rpm;
    double torque = d == 0 ? a.torque : a.torque + (b.torque - a.torque) * (rpm - a.rpm) / d;
    out.torque = FiniteOr(torque * throttle, 0);
  }
  if constexpr (kWithHp) out.hp = FiniteOr(out.torque * rpm / 5252, 0);
  return out;
}

}  // namespace

EngineOutput EngineTorqueAt(const TorqueCurve& curve, double& rpm, double throttle, bool limitToUpper) {
  return TorqueAt(curve, rpm, throttle, limitToUpper,
                  [&curve](double r) { return SegmentFromLowPoint(curve, r, 0); });
}

TorqueCurveSampler::TorqueCurveSampler(const TorqueCurve& curve) : curve_(&curve) {
  // Where the RPMs stop rising (also at a point that is not a number).
  while (rising_ < curve.n && curve.points[rising_ + 1].rpm > curve.points[rising_].rpm) ++rising_;
}

int TorqueCurveSampler::Segment(double rpm) {
  const auto& p = curve_->points;
  // Beyond the rising part the walk from the low point passes every rising segment without
  // stopping; it goes on from there as it always does.
  if (!(rpm <= p[rising_].rpm)) return SegmentFromLowPoint(*curve_, rpm, rising_);
  // Within the rising part exactly one segment holds the RPM (it lies above point 0).
  int i = std::min(last_, rising_ - 1);
  while (i > 0 && !(p[i].rpm < rpm)) --i;
  while (!(rpm <= p[i + 1].rpm)) ++i;
  last_ = i;
  return i;
}

EngineOutput TorqueCurveSampler::At(double& rpm, double throttle, bool limitToUpper) {
  return TorqueAt(*curve_, rpm, throttle, limitToUpper, [this](double r) { return Segment(r); });
}

double TorqueCurveSampler::Torque(double& rpm, double throttle, bool limitToUpper) {
  return TorqueAt<false>(*curve_, rpm, throttle, limitToUpper, [this](double r) { return Segment(r); })
      .torque;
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
