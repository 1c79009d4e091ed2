// Line, rotation and arm helpers of the suspension front view (see geometry.h).
#include "suspension/geometry.h"

#include <cmath>

namespace ovw {

double Distance(GeoPoint p, GeoPoint q) {
  const double dx = p.x - q.x, dh = p.h - q.h;
  return std::sqrt(dx * dx + dh * dh);
}

double LineSlope(GeoPoint p, GeoPoint q) {
  if (p.x == q.x) return 9999999;
  return (p.h - q.h) / (p.x - q.x);
}

double LineIntercept(GeoPoint p, GeoPoint q) {
  if (p.x == 0) p.x = 1e-7;
  if (q.x == 0) q.x = 1e-7;
  if (p.x == q.x) return 0;
  return (q.h / q.x - p.h / p.x) / (1 / q.x - 1 / p.x);
}

GeoPoint IntersectLines(GeoPoint p, GeoPoint q, GeoPoint r, GeoPoint s) {
  const bool firstVertical = p.x == q.x;
  const bool secondVertical = r.x == s.x;
  // A vertical line has no intercept at X = 0; it meets the other line at its own X.
  if (firstVertical && !secondVertical) {
    double x = p.x;
    return {x, r.h + LineSlope(r, s) * (x - r.x)};
  }
  if (secondVertical && !firstVertical) {
    double x = r.x;
    return {x, p.h + LineSlope(p, q) * (x - p.x)};
  }
  double m1 = LineSlope(p, q);
  double c1 = LineIntercept(p, q);
  double m2 = LineSlope(r, s);
  double c2 = LineIntercept(r, s);
  if (m1 == m2) m1 = s.x < 0 ? m2 - 0.01 : m2 + 0.01;
  double x = (c2 - c1) / (m1 - m2);
  return {x, c1 + x * m1};
}

GeoPoint MoveWithBody(GeoPoint p, double rollRad, double dz) {
  double r = std::sqrt(p.x * p.x + p.h * p.h);
  double t = std::atan(p.h / (p.x == 0 ? 1e-10 : p.x));
  if (p.x < 0) t += kLayoutPi;
  return {r * std::cos(t + rollRad), r * std::sin(t + rollRad) + dz};
}

GeoPoint MoveWithArm(GeoPoint oldPivot, GeoPoint newPivot, double oldAngleDeg, double newAngleDeg,
                     GeoPoint p) {
  double r = Distance(oldPivot, p);
  double t;
  if (p.x == oldPivot.x) {
    t = p.h >= oldPivot.h ? 90 * kDegToRad : -90 * kDegToRad;
  } else {
    t = std::atan(LineSlope(p, oldPivot));
    if (p.x < oldPivot.x) t += kLayoutPi;
  }
  double u = t + kDegToRad * (newAngleDeg - oldAngleDeg);
  return {newPivot.x + r * std::cos(u), newPivot.h + r * std::sin(u)};
}

void KeepArmLength(GeoPoint oldPivot, GeoPoint oldJoint, GeoPoint newPivot, GeoPoint& joint) {
  double length = Distance(oldPivot, oldJoint);
  double dh = newPivot.h - joint.h;
  double arg = length * length - dh * dh;
  double dx = oldJoint.x - oldPivot.x;
  double sign = dx > 0 ? 1.0 : (dx < 0 ? -1.0 : 0.0);
  if (arg < 0 || !std::isfinite(arg)) {
    joint.x = newPivot.x;
  } else {
    joint.x = newPivot.x + sign * std::sqrt(arg);
  }
}

int SolveUpperJoint(GeoPoint u, GeoPoint c, GeoPoint f, const ArmLengths& lengths, Side side, GeoPoint& a) {
  const double s = lengths.upright;
  const double p = lengths.pivotSpacing;
  const double armA = lengths.upperArm;
  const double l = lengths.lowerArm;
  if (s == 0 || p == 0 || armA == 0 || l == 0) return 0;

  int status = 0;
  for (int attempt = 1; attempt <= 2; ++attempt) {
    double d = Distance(u, c);
    double b1 = std::atan(LineSlope(f, c)) * kRadToDeg;
    double b2 = std::atan(LineSlope(f, u)) * kRadToDeg;
    double theta;
    if (side == Side::kLeft) {
      if (b2 <= 0) b2 += 180;
      theta = (b2 - b1) / kRadToDeg;
    } else {
      if (b2 >= 0) b2 -= 180;
      theta = (b1 - b2) / kRadToDeg;
    }
    // Cosine of the angle at the upper ball joint between upright and upper arm, by the law of
    // cosines over the diagonal from the upper frame pivot to the lower ball joint.
    double cosA = (p * p + l * l - armA * armA - s * s - 2 * p * l * std::cos(theta)) / (-2 * s * armA);
    double rest = 1 - cosA * cosA;
    if (rest < 0) {
      status = 2;
      rest = 0.01;
    }
    double g = std::atan(-cosA / std::sqrt(rest)) + kLayoutHalfPi;
    double q = s * std::sin(g) / d;
    double restQ = 1 - q * q;
    if (restQ < 0) {
      status = 2;
      restQ = 0.01;
    }
    double k = std::atan(q / std::sqrt(restQ));
    if (status != 0) k = kLayoutPi - k;
    double w = kLayoutPi - k - g;
    double base = std::atan((c.h - u.h) / (c.x - u.x));
    if (side == Side::kLeft) base = -base;
    double e = w + base;
    GeoPoint placed{side == Side::kRight ? c.x + s * std::cos(e) : c.x - s * std::cos(e),
                    c.h + s * std::sin(e)};
    // Coincident pivots and overflowing lengths give no usable point: the joint stays put and
    // the attempt counts as failed.
    if (std::isfinite(placed.x) && std::isfinite(placed.h)) a = placed;
    double check = Distance(a, u) / armA - 1;
    if (std::isfinite(placed.x) && std::isfinite(placed.h) && std::fabs(check) <= 0.001) return 0;
    status = attempt == 1 ? 1 : 2;
  }
  return status;
}

}  // namespace ovw
