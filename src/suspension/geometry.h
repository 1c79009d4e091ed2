// Plane geometry of the suspension front view: points as (X, height) in inches, X positive toward
// the car's left, and the line, rotation and arm-length helpers the front solver and the rear
// layout are built from. Every helper has a defined answer for vertical lines and coincident
// points, so a strange layout gives numbers, never a crash.
#pragma once

namespace ovw {

// A point of the front (or rear) view: lateral distance X and height above the ground, inches.
struct GeoPoint {
  double x = 0;
  double h = 0;
  bool operator==(const GeoPoint&) const = default;
};

// The conversion constants of the suspension layout. They are the classic rounded values, kept
// so that a layout gives the same figures a racer measured with the original worksheets.
inline constexpr double kDegToRad = 0.017453;
inline constexpr double kRadToDeg = 57.296;
inline constexpr double kLayoutPi = 3.14159;
inline constexpr double kLayoutHalfPi = 1.5708;

// Slope of the line p-q; 9999999 for a vertical line.
double LineSlope(GeoPoint p, GeoPoint q);

// Height at X = 0 of the line through p and q; a point with X exactly 0 counts as X = 1e-7;
// 0 when both points have the same X.
double LineIntercept(GeoPoint p, GeoPoint q);

// Intersection of the line p-q with the line r-s. Equal slopes are separated by 0.01 (toward
// the side of s) so that nearly parallel lines still meet far away. A line that is exactly
// vertical meets the other at its own X.
GeoPoint IntersectLines(GeoPoint p, GeoPoint q, GeoPoint r, GeoPoint s);

// Body motion: rotates p about the ground point (0, 0) by rollRad (counter-clockwise in the
// front view: the car's left side rises) and raises it by dz inches.
GeoPoint MoveWithBody(GeoPoint p, double rollRad, double dz);

// Carries p rigidly with an arm that moves from oldPivot to newPivot while its angle changes
// from oldAngleDeg to newAngleDeg (degrees).
GeoPoint MoveWithArm(GeoPoint oldPivot, GeoPoint newPivot, double oldAngleDeg, double newAngleDeg,
                     GeoPoint p);

// Lower ball joint on the ground-held tire: the joint keeps its height and moves sideways so the
// arm from the moved pivot keeps the length oldPivot-oldJoint. When the arm is shorter than the
// height difference the joint goes straight below (or above) the pivot.
void KeepArmLength(GeoPoint oldPivot, GeoPoint oldJoint, GeoPoint newPivot, GeoPoint& joint);

enum class Side { kRight, kLeft };

// Lengths of the four links around one double A-arm corner, inches.
struct ArmLengths {
  double upright = 0;       // lower ball joint to upper ball joint
  double pivotSpacing = 0;  // lower frame pivot to upper frame pivot
  double upperArm = 0;
  double lowerArm = 0;
};

// Places the upper ball joint A from the moved upper frame pivot U, the solved lower ball joint
// C and the moved lower frame pivot F so that upright and upper arm keep their lengths. Tries
// the principal solution first and the other branch second. Returns 0 when solved, 1 or 2 when
// it had to give up (A keeps where it was last placed); when any length is 0, A is left alone
// and 0 is returned.
int SolveUpperJoint(GeoPoint u, GeoPoint c, GeoPoint f, const ArmLengths& lengths, Side side, GeoPoint& a);

double Distance(GeoPoint p, GeoPoint q);

}  // namespace ovw
