// The front suspension solve: static placement, body motion with arms of fixed length, the
// results derived from the joints, the front screen's texts and the drawing data
// (see front_geometry.h).
#include "suspension/front_geometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "core/spec_store.h"
#include "core/text_number.h"
#include "platform/ports.h"
#include "suspension/front_report.h"

namespace ovw {

namespace {

// Picture units per inch of the front view.
constexpr double kUnitsPerInch = 70.0 / 19.0;

// Spec numbers of the result displays; they are never read as inputs.
struct ResultFieldTable {
  // One flag per entry field, true where IsFrontResultField marks the field as a result display;
  // indexed by spec number from 0 to kFrontEntryFields - 1.
  std::array<bool, kFrontEntryFields> result{};
  ResultFieldTable() {
    // Filled once in the constructor, so each later lookup is an array read instead of a call to
    // IsFrontResultField.
    for (int i = 0; i < kFrontEntryFields; ++i) result[i] = IsFrontResultField(i);
  }
};
// The table is a function-local static, built on the first call. Callers pass spec numbers below
// kFrontEntryFields; the index is not checked.
bool IsResultField(int spec) {
  static const ResultFieldTable table;
  return table.result[spec];
}

// Side helpers: the left side's X is positive, the right side's is held negated.
constexpr double SideSign(int side) { return side == kLeftSide ? 1.0 : -1.0; }
// Fields of the right side start at 0 and the left side's at 16. Within a side, row r holds its X
// at base + r and its height at base + 8 + r, which is why NeededFrontFieldsFilled walks the
// columns 0, 8, 16 and 24.
constexpr int FieldBase(int side) { return side == kLeftSide ? 16 : 0; }

// A value that overflowed or has no answer leaves the result as it was.
inline void Put(double& target, double value) {
  // A NaN or infinite value, such as a distance from a failed intersection, is dropped, so the
  // target keeps the value of the previous pass or solve.
  if (std::isfinite(value)) target = value;
}
inline void Put(float& target, double value) {
  // Values beyond the float range are also dropped, so the narrowing cast never turns into an
  // infinity.
  if (std::isfinite(value) && std::fabs(value) <= 3.4e38) target = static_cast<float>(value);
}
inline void Put(GeoPoint& target, GeoPoint value) {
  // A point is taken only when both coordinates are finite; one bad coordinate keeps the whole
  // previous point.
  if (std::isfinite(value.x) && std::isfinite(value.h)) target = value;
}

// The numbers one call works from.
struct FrontInputs {
  // Numeric values of the screen fields by spec number. Result fields and fields not read stay 0.
  // Indices 52 (dive) and 53 (roll) are filled only on the screen path.
  std::array<double, 61> v{};
  // The layout actually solved: a torsion entry becomes kFrontDoubleArmCoil, and entryType keeps
  // what was entered.
  int type = kFrontDoubleArmCoil;  // after the torsion substitution: 0, 1 or 2
  int entryType = kFrontDoubleArmCoil;
  bool torsion = false;
  // -1 when not given; MoveLayout treats 1 as the panhard bar's body mount on the left and any
  // other value as on the right.
  int panhardSide = -1;
  // Indexed by side, from the rear tire circumferences divided by kLayoutPi.
  double tireDiameter[2] = {0, 0};  // right, left
  double treadWidth = 0;
};

// Without a spec store every vehicle value reads 0, so tires get zero diameter and width and are
// drawn only as their contact dot.
double VehicleValue(const SpecStore* specs, SpecSlot slot) { return specs ? specs->Value(slot) : 0.0; }

// The numeric value of a field's text; unchanged texts are not converted again.
double CachedValue(FrontInputCache& cache, int i, const std::string& text) {
  // The cache is keyed by field index alone. A field whose text equals the stored text returns the
  // stored number without calling NumericValue again; any change of text converts and stores anew.
  if (cache.known[i] && cache.text[i] == text) return cache.value[i];
  cache.text[i] = text;
  cache.value[i] = NumericValue(text);
  cache.known[i] = true;
  return cache.value[i];
}

void ReadInputs(FrontGeometryState& state, const DrawScreenCall& call, FrontInputs& in) {
  // Zeroing first means result fields, unread indices and anything left from the previous call all
  // read 0.
  in.v.fill(0.0);
  FrontInputCache& cache = state.inputCache;
  // On the screen the live texts are read for every entry field, and the type comes from the
  // screen options rather than the specs.
  if (call.mode == DrawScreenMode::kScreen && call.screen) {
    for (int i = 0; i < kFrontEntryFields; ++i) {
      if (!IsResultField(i)) in.v[i] = CachedValue(cache, i, call.screen->field[i]);
    }
    in.entryType = state.options.frontType;
    in.panhardSide = call.screen->panhardSide;
  } else if (call.specs) {
    // The spec path reads only fields 0 to 51, so dive and roll stay 0 and a store or replay call
    // takes its motion from elsewhere.
    for (int i = 0; i <= 51; ++i) {
      if (!IsResultField(i)) in.v[i] = CachedValue(cache, i, call.specs->Text(kMenuFront, i));
    }
    // Type and panhard side are stored as numeric texts, cached under their own spec numbers and
    // rounded half away from zero to whole numbers.
    in.entryType = RoundHalfAway(
        CachedValue(cache, kFrontSuspensionType.Spec(), call.specs->Text(kFrontSuspensionType)));
    in.panhardSide =
        RoundHalfAway(CachedValue(cache, kFrontPanhardSide.Spec(), call.specs->Text(kFrontPanhardSide)));
  }
  // A type outside the four known ones is laid out as a double A arm.
  if (in.entryType < 0 || in.entryType > 3) in.entryType = kFrontDoubleArmCoil;
  // From here on, type decides the geometry and entryType is kept only for reporting what was
  // chosen.
  in.type = in.entryType;
  in.torsion = false;
  // Torsion substitution. Both pads are put at the lower ball joint's X, the lower pad at its
  // height and the upper pad 10 in higher. For example, a right lower ball at X 14, height 6 gives
  // pads at (14, 6) and (14, 16). The solve then runs as a coil layout, with torsion set so the
  // picture omits the coil.
  if (in.type == kFrontDoubleArmTorsion) {
    // The torsion bar acts at the lower ball joint: a vertical "spring" 10 inches tall there.
    auto& v = in.v;
    v[4] = v[5] = v[2];
    v[20] = v[21] = v[18];
    v[13] = v[10];
    v[29] = v[26];
    v[12] = v[10] + 10;
    v[28] = v[26] + 10;
    in.torsion = true;
    in.type = kFrontDoubleArmCoil;
  }
  // Diameter from circumference: a 88 in circumference gives about 28 in.
  in.tireDiameter[kRightSide] = VehicleValue(call.specs, kRightRearCircumference) / kLayoutPi;
  in.tireDiameter[kLeftSide] = VehicleValue(call.specs, kLeftRearCircumference) / kLayoutPi;
  in.treadWidth = VehicleValue(call.specs, kRearTreadWidth);
}

// Distances from the centreline to the tire contact: the left side uses v[48] and the right side
// v[39].
double Track(const FrontInputs& in, int side) { return side == kLeftSide ? in.v[48] : in.v[39]; }
double SpringRate(const FrontInputs& in, int side) { return side == kLeftSide ? in.v[43] : in.v[34]; }
double StaticCamber(const FrontInputs& in, int side) { return side == kLeftSide ? in.v[46] : in.v[37]; }

// The point in row r of a side, with X negated on the right. For example, row 2 on the right side
// is (-v[2], v[10]).
GeoPoint FieldPoint(const FrontInputs& in, int side, int row) {
  int base = FieldBase(side);
  return {SideSign(side) * in.v[base + row], in.v[base + 8 + row]};
}

// Static placement of every joint; arm-entry mode 1 writes the computed ends into the screen.
void PlaceStatic(FrontGeometryState& state, const FrontInputs& in, FrontScreenFields* screen) {
  // Rows 0 to 5 are upper ball, upper pivot, lower ball, lower pivot, upper pad and lower pad. The
  // static layout is written to staticPoints, which every later pass starts from.
  FrontGeometry& g = state.staticPoints;
  for (int side = 0; side < 2; ++side) {
    FrontCorner& c = g.corner[side];
    const double sgn = SideSign(side);
    const int base = FieldBase(side);
    c.upperBall = FieldPoint(in, side, 0);
    c.lowerPivot = FieldPoint(in, side, 3);
    if (in.type != kFrontStraightAxle) {
      // Arm entry mode 1 places the upper pivot inboard of the upper ball joint and the lower ball
      // joint outboard of the lower pivot. For example, on the left side (sgn 1), a ball at (20,
      // 15) with length 10 and angle 0 gives a pivot at (10, 15).
      if (state.options.armEntryMode == 1) {
        double upperLength = in.v[base + 6], upperAngle = in.v[base + 14] * kDegToRad;
        double lowerLength = in.v[base + 7], lowerAngle = in.v[base + 15] * kDegToRad;
        // An arm without a length keeps the position of the previous solve.
        if (upperLength > 0) {
          Put(c.upperPivot, {c.upperBall.x - sgn * upperLength * std::cos(upperAngle),
                             c.upperBall.h - upperLength * std::sin(upperAngle)});
          if (screen) {
            // The screen shows X as a positive distance, so the side sign is applied again before
            // formatting.
            FormatNumberInto(sgn * c.upperPivot.x, "###.00", screen->field[base + 1]);
            FormatNumberInto(c.upperPivot.h, "###.00", screen->field[base + 9]);
          }
        }
        if (lowerLength > 0) {
          Put(c.lowerBall, {c.lowerPivot.x + sgn * lowerLength * std::cos(lowerAngle),
                            c.lowerPivot.h + lowerLength * std::sin(lowerAngle)});
          if (screen) {
            FormatNumberInto(sgn * c.lowerBall.x, "###.00", screen->field[base + 2]);
            FormatNumberInto(c.lowerBall.h, "###.00", screen->field[base + 10]);
          }
        }
      } else {
        // Mode 0 takes both points as typed.
        c.upperPivot = FieldPoint(in, side, 1);
        c.lowerBall = FieldPoint(in, side, 2);
      }
    }
    c.upperPad = FieldPoint(in, side, 4);
    c.lowerPad = FieldPoint(in, side, 5);
    // Each tire stands on the ground line (height 0) at its track distance, negated on the right.
    g.tireContact[side] = {sgn * Track(in, side), 0};
  }
  g.lateralShift = 0;
}

double LowerArmAngle(const FrontCorner& c) {
  // Unsigned by side, in degrees from -90 to 90; used both for the static value and for the moved
  // arm in MoveWithArm.
  return std::atan(LineSlope(c.lowerPivot, c.lowerBall)) * kRadToDeg;
}

// Angle of the steering axis (lower to upper ball joint) from the +X direction, 0..180 degrees.
double SteeringAxisAngle(const FrontCorner& c, int side) {
  // A vertical axis is answered directly, so no slope between points of equal X is needed.
  if (c.lowerBall.x == c.upperBall.x) return 90;
  double slope = LineSlope(c.lowerBall, c.upperBall);
  double a = std::atan(slope) * kRadToDeg;
  // A negative slope on the left side, or on the right side, gets 180 degrees added, which keeps
  // both sides' angles in 0..180.
  if (side == kLeftSide) return slope > 0 ? a : a + 180;
  return slope < 0 ? a + 180 : a;
}

void TakeStaticValues(FrontGeometryState& state, const FrontInputs& in) {
  const FrontGeometry& g = state.staticPoints;
  FrontStaticValues& s = state.staticValues;
  for (int side = 0; side < 2; ++side) {
    const FrontCorner& c = g.corner[side];
    // These static lengths are what the moving passes hold fixed when they solve the upper joint.
    Put(s.arms[side].upperArm, Distance(c.upperPivot, c.upperBall));
    Put(s.arms[side].lowerArm, Distance(c.lowerPivot, c.lowerBall));
    Put(s.arms[side].upright, Distance(c.lowerBall, c.upperBall));
    Put(s.arms[side].pivotSpacing, Distance(c.lowerPivot, c.upperPivot));
    Put(s.lowerArmAngle[side], LowerArmAngle(c));
    Put(s.steeringAxisAngle[side], SteeringAxisAngle(c, side));
    Put(s.springLength[side], Distance(c.upperPad, c.lowerPad));
    // Vector from the lower ball joint to the strut bottom; MoveLayout turns it with the spindle.
    Put(s.strutVector[side], {c.upperPivot.x - c.lowerBall.x, c.upperPivot.h - c.lowerBall.h});
  }
  if (in.type == kFrontStraightAxle) {
    // On a straight axle the two upper ball points are the panhard bar's ends, so their distance
    // is the bar length that the sideways shift restores.
    Put(s.panhardLength, Distance(g.corner[kRightSide].upperBall, g.corner[kLeftSide].upperBall));
  }
}

// Moves the static layout by a roll (degrees) and a body height change dz (inches); returns the
// straight axle's sideways body shift.
void MoveLayout(FrontGeometryState& state, const FrontInputs& in, double rollDeg, double dz) {
  // Each move starts from the static points and static values, never from an earlier moved layout,
  // so the gain and moved passes do not add up.
  const FrontGeometry& st = state.staticPoints;
  const FrontStaticValues& sv = state.staticValues;
  FrontGeometry& g = state.points;
  const double rollRad = kDegToRad * rollDeg;
  double shift = 0;
  if (in.type != kFrontStraightAxle) {
    for (int side : {kLeftSide, kRightSide}) {
      const FrontCorner& s = st.corner[side];
      FrontCorner& c = g.corner[side];
      // The part fixed to the body is the top mount (upper ball) on a strut and the upper pivot on
      // an A arm.
      const GeoPoint bodyUpper = in.type == kFrontStrut ? s.upperBall : s.upperPivot;
      GeoPoint& movedUpper = in.type == kFrontStrut ? c.upperBall : c.upperPivot;
      Put(movedUpper, MoveWithBody(bodyUpper, rollRad, dz));
      Put(c.lowerPivot, MoveWithBody(s.lowerPivot, rollRad, dz));
      // The moved lower ball joint must be found here, before the strut turn or the upper joint
      // solve reads it.
      KeepArmLength(s.lowerPivot, s.lowerBall, c.lowerPivot, c.lowerBall);
      if (in.type == kFrontStrut) {
        // The strut bottom is fixed to the spindle: it turns with the steering axis.
        double turn = (SteeringAxisAngle(c, side) - sv.steeringAxisAngle[side]) * kDegToRad;
        GeoPoint v = sv.strutVector[side];
        Put(c.upperPivot, {c.lowerBall.x + v.x * std::cos(turn) - v.h * std::sin(turn),
                           c.lowerBall.h + v.x * std::sin(turn) + v.h * std::cos(turn)});
      } else {
        // A nonzero status marks the geometry as failed for this call; DrawScreen then shows the
        // warning if the arm fields are filled.
        int status = SolveUpperJoint(c.upperPivot, c.lowerBall, c.lowerPivot, sv.arms[side],
                                     side == kLeftSide ? Side::kLeft : Side::kRight, c.upperBall);
        state.solveStatus[side] = status;
        if (status != 0) state.geometryFailed = true;
      }
      // The lower pad moves with the lower arm, from the change of that arm's angle about its
      // moved pivot.
      Put(c.lowerPad,
          MoveWithArm(s.lowerPivot, c.lowerPivot, sv.lowerArmAngle[side], LowerArmAngle(c), s.lowerPad));
    }
  } else {
    // Straight axle: axle and tires stay; the panhard bar's body mount moves with the body and
    // the body shifts sideways until the bar has its length again.
    const bool bodyOnLeft = in.panhardSide == 1;
    const int bodySide = bodyOnLeft ? kLeftSide : kRightSide;
    const int axleSide = bodyOnLeft ? kRightSide : kLeftSide;
    GeoPoint axleMount = st.corner[axleSide].upperBall;
    GeoPoint moved = MoveWithBody(st.corner[bodySide].upperBall, rollRad, dz);
    if (std::isfinite(moved.x) && std::isfinite(moved.h)) {
      double dh = moved.h - axleMount.h;
      // Horizontal reach of the bar for the height difference; 0 when the height difference
      // exceeds the bar. For example, bar 30, dh 6 gives a reach of sqrt(864) = 29.39; with the
      // body on the left, an axle mount at X -15 and the moved mount at 15, the shift is -15 +
      // 29.39 - 15 = -0.61.
      double arg = sv.panhardLength * sv.panhardLength - dh * dh;
      double reach = arg < 0 || !std::isfinite(arg) ? 0.0 : std::sqrt(arg);
      double s = bodyOnLeft ? axleMount.x + reach - moved.x : axleMount.x - reach - moved.x;
      if (std::isfinite(s)) {
        shift = s;
        g.corner[bodySide].upperBall = {moved.x + s, moved.h};
      }
    }
    // The axle-side mount is written back unchanged, so it also overwrites any earlier moved
    // value.
    g.corner[axleSide].upperBall = axleMount;
  }
  for (int side = 0; side < 2; ++side) {
    // Upper pads move with the body plus the axle's sideways shift, which is 0 for the other
    // types.
    GeoPoint pad = MoveWithBody(st.corner[side].upperPad, rollRad, dz);
    Put(g.corner[side].upperPad, {pad.x + shift, pad.h});
  }
  g.lateralShift = shift;
}

// Wheel rate from the spring rate, the lever of the lower arm and the spring's lean.
double SpringRateFactor(double k, double dS, double dB, double springAngleRad) {
  // A lower ball joint straight over the pivot has no lever; 0 is returned rather than dividing by
  // zero.
  if (dB == 0) return 0;
  double ratio = dS / dB;
  double c = std::cos(springAngleRad);
  // k times the squared lever ratio times the squared cosine of the lean. For example, k 500, dS
  // 10, dB 15 and a lean of 10 degrees give 500 x 0.444 x 0.970 = 215.5.
  return k * ratio * ratio * c * c;
}

// Which pass is running, with its roll (degrees) and body height change (inches, negative for
// dive).
struct PassContext {
  FrontPass pass;
  double rollDeg;
  double dz;
};

// Reads state.points and the static values and writes state.results. Results are not reset between
// passes, so a value skipped by Put, or one a pass does not set, keeps the previous pass's value.
void DeriveResults(FrontGeometryState& state, const FrontInputs& in, const PassContext& ctx) {
  FrontPassResults& r = state.results;
  const FrontGeometry& g = state.points;
  const FrontStaticValues& sv = state.staticValues;
  const bool axle = in.type == kFrontStraightAxle;

  if (!axle) {
    for (int side = 0; side < 2; ++side) {
      const FrontCorner& c = g.corner[side];
      FrontSideResults& s = r.side[side];
      const double sgn = SideSign(side);
      Put(s.upperArmLength, Distance(c.upperPivot, c.upperBall));
      Put(s.lowerArmLength, Distance(c.lowerPivot, c.lowerBall));
      Put(s.uprightLength, Distance(c.lowerBall, c.upperBall));
      // The side sign makes mirrored arms on both sides read the same angle.
      Put(s.upperArmAngle, sgn * std::atan(LineSlope(c.upperPivot, c.upperBall)) * kRadToDeg);
      Put(s.lowerArmAngle, sgn * std::atan(LineSlope(c.lowerPivot, c.lowerBall)) * kRadToDeg);
    }
    for (int side = 0; side < 2; ++side) {
      const FrontCorner& c = g.corner[side];
      GeoPoint ic;
      // A strut has no upper arm, so its upper line is taken square to the strut through the top
      // mount.
      if (in.type == kFrontStrut) {
        // The upper "arm" of a strut is the line through the top mount square to the strut.
        GeoPoint top = c.upperBall, bottom = c.upperPivot;
        // The strut direction turned a quarter turn: a perpendicular offset from the top mount.
        GeoPoint off{-(top.h - bottom.h), top.x - bottom.x};
        GeoPoint second{top.x + off.x, top.h + off.h};
        // When that second point lies on either axis, twice the offset is used instead.
        if (second.x == 0 || second.h == 0) second = {top.x + 2 * off.x, top.h + 2 * off.h};
        ic = IntersectLines(top, second, c.lowerPivot, c.lowerBall);
      } else {
        ic = IntersectLines(c.upperPivot, c.upperBall, c.lowerPivot, c.lowerBall);
      }
      Put(r.side[side].instantCentre, ic);
      // Copied to the drawn points so DrawPass can mark the instant centres.
      state.points.instantCentre[side] = r.side[side].instantCentre;
    }
    for (int side = 0; side < 2; ++side) {
      const FrontCorner& c = g.corner[side];
      FrontSideResults& s = r.side[side];
      const double sgn = SideSign(side);
      Put(s.steeringAxisAngle, SteeringAxisAngle(c, side));
      // Measured from vertical: 90 minus the axis angle on the left and the axis angle minus 90 on
      // the right. A left axis at 80 degrees gives 10, and a right axis at 100 degrees also gives
      // 10.
      Put(s.kingPinAngle, side == kLeftSide ? 90 - s.steeringAxisAngle : s.steeringAxisAngle - 90);
      Put(s.spindleAngle, StaticCamber(in, side) + s.kingPinAngle);
      // The steering axis extended to the ground, by crossing it with a horizontal line at height
      // 0; a vertical axis meets the ground at the ball joints' X.
      double xg = c.lowerBall.x == c.upperBall.x
                      ? c.lowerBall.x
                      : IntersectLines(c.lowerBall, c.upperBall, {-100, 0}, {100, 0}).x;
      Put(s.groundIntercept, xg);
      // Track minus the outward distance of that intercept. For example, a track of 30 with an
      // intercept 27 in out gives a scrub radius of 3.
      Put(s.scrubRadius, Track(in, side) - sgn * s.groundIntercept);
    }
    // Roll centre: where the lines from each tire contact through its instant centre cross.
    GeoPoint tl{Track(in, kLeftSide), 0}, tr{-Track(in, kRightSide), 0};
    GeoPoint icL = r.side[kLeftSide].instantCentre, icR = r.side[kRightSide].instantCentre;
    GeoPoint rc;
    // When either line is vertical, the crossing is found by IntersectLines; otherwise the
    // slope-intercept form is solved directly, and parallel lines put the roll centre at (0, 0).
    if (tl.x == icL.x || tr.x == icR.x) {
      rc = IntersectLines(tl, icL, tr, icR);
    } else {
      double mL = LineSlope(tl, icL), cL = LineIntercept(tl, icL);
      double mR = LineSlope(tr, icR), cR = LineIntercept(tr, icR);
      if (mL == mR) {
        rc = {0, 0};
      } else {
        // Worked case: a left line with slope -0.2 and intercept 6 and a right line with slope
        // 0.25 and intercept 7.5 give x = -1.5 / 0.45 = -3.33 and height 6.67.
        double x = (cL - cR) / (mR - mL);
        rc = {x, cL + x * mL};
      }
    }
    Put(r.rollCentre, rc);
    for (int side = 0; side < 2; ++side) {
      // Swing arm: track minus the instant centre's outward X. It is negative when the instant
      // centre lies outboard of the tire.
      Put(r.side[side].swingArm, Track(in, side) - SideSign(side) * r.side[side].instantCentre.x);
    }
  }

  for (int side = 0; side < 2; ++side) {
    const FrontCorner& c = g.corner[side];
    FrontSideResults& s = r.side[side];
    const double sgn = SideSign(side);
    // Lean of the spring from vertical; pads at the same height count as no lean rather than a
    // division by zero.
    double dh = c.upperPad.h - c.lowerPad.h;
    Put(s.springAngleRad, dh == 0 ? 0.0 : std::atan((c.upperPad.x - c.lowerPad.x) / dh));
    // In degrees, signed by side so mirrored springs show the same angle.
    Put(s.springAngle, -sgn * kRadToDeg * s.springAngleRad);
    Put(s.springLength, Distance(c.upperPad, c.lowerPad));
    const double k = SpringRate(in, side);
    if (axle) {
      // The axle's spring sits on the axle, so only its lean reduces the rate.
      Put(s.wheelRate, k * std::cos(s.springAngleRad));
    } else {
      // Outward distances from the lower pivot to the lower pad (dS) and to the ball joint (dB).
      double dS = sgn * (c.lowerPad.x - c.lowerPivot.x);
      double dB = sgn * (c.lowerBall.x - c.lowerPivot.x);
      Put(s.wheelRate, SpringRateFactor(k, dS, dB, s.springAngleRad));
    }
    // The installation ratio is set only for a positive spring rate; otherwise it keeps its
    // previous value.
    if (k > 0) Put(s.installationRatio, s.wheelRate / k);
  }

  if (!axle) {
    // Each side's ratio is the arm from the pivot to the bar end (at half the bar length off the
    // centreline) over the pivot-to-ball span, and the two ratios are combined as a root mean
    // square. For example, pivots at ±10, ball joints at ±25 and a 12 in bar give 4/15 = 0.267 on
    // each side.
    const double barLen = in.v[51];
    const FrontCorner& rc = g.corner[kRightSide];
    const FrontCorner& lc = g.corner[kLeftSide];
    double right = (rc.lowerPivot.x + barLen / 2) / (rc.lowerPivot.x - rc.lowerBall.x);
    double left = (barLen / 2 - lc.lowerPivot.x) / (lc.lowerBall.x - lc.lowerPivot.x);
    Put(r.rollBarRatio, std::sqrt((right * right + left * left) / 2));
  } else {
    const FrontCorner& rc = g.corner[kRightSide];
    const FrontCorner& lc = g.corner[kLeftSide];
    // The middle of the panhard bar; the body mount already carries the sideways shift.
    Put(r.rollCentre, {(lc.upperBall.x + rc.upperBall.x) / 2, (lc.upperBall.h + rc.upperBall.h) / 2});
    // Cleared because an axle has no arms to give instant centres.
    state.points.instantCentre = {};
  }
  r.lateralShift = g.lateralShift;
  // Kept on the drawn points so the roll centre marker and the extension lines use this pass's
  // value.
  state.points.rollCentre = r.rollCentre;

  // Camber, camber gain and the tire's sideways scrub.
  for (int side = 0; side < 2; ++side) {
    FrontSideResults& s = r.side[side];
    const double sgn = SideSign(side);
    const double cam = StaticCamber(in, side);
    if (axle) {
      // The axle keeps both wheels square to the ground: camber never changes.
      s.camber = cam;
      // The gain pass records no gain and the static pass no scrub; only the moving passes take
      // the axle's shift as scrub.
      if (ctx.pass == kGainPass) s.camberGain = 0;
      if (ctx.pass != kStaticPass) Put(s.lateralScrub, sgn * g.lateralShift);
      if (ctx.pass == kStaticPass) s.lateralScrub = 0;
    } else {
      // The camber change is the change of steering axis angle, with its sign flipped on the left.
      // For example, a left axis going from 100 to 101 degrees gives -1.
      const double change = -sgn * (s.steeringAxisAngle - sv.steeringAxisAngle[side]);
      if (ctx.pass == kStaticPass) {
        s.camber = cam;
      } else {
        Put(s.camber, cam + change);
      }
      // Gain is written only on the gain pass, so it is still in the results when the moved pass
      // runs and is drawn.
      if (ctx.pass == kGainPass) Put(s.camberGain, change);
      if (ctx.pass != kStaticPass) {
        // The tire rolls about its contact patch: the wheel centre's static position, the
        // angle from the lower ball joint to it, and the spindle's turn give the sideways
        // movement of the contact patch. No motion gives no scrub.
        const GeoPoint lb = state.staticPoints.corner[side].lowerBall;
        // Scrub model: r0 is the tire radius, (x0, h0) the static lower ball joint and xw the
        // wheel centre's X with its static camber.
        const double r0 = in.tireDiameter[side] / 2;
        const double x0 = sgn * lb.x;  // static lower ball joint, as a distance from the centreline
        const double h0 = lb.h;
        const double xw = Track(in, side) + r0 * std::tan(cam / kRadToDeg);
        // f is the angle from the lower ball joint to the wheel centre, and e the spindle's turn
        // in radians, signed by side.
        const double f = std::atan((r0 - h0) / (xw - x0));
        const double e = (s.steeringAxisAngle - sv.steeringAxisAngle[side]) / kRadToDeg * sgn;
        const double outward = sgn * g.corner[side].lowerBall.x - x0;
        const double lean = side == kLeftSide ? std::tan(e) * r0 : std::sin(e) * r0;
        // Without a turn of the spindle the middle term is exactly the static lever xw - x0.
        const double lever = e == 0 ? xw - x0 : (r0 - h0) / std::tan(f - e);
        // Scrub is the static lever minus the turned lever, plus the lean of the tire over its
        // radius, plus the lower ball joint's outward movement.
        Put(s.lateralScrub, (xw - x0) - lever + lean + outward);
      } else {
        s.lateralScrub = 0;
      }
    }
    // Compression is the static length minus the moved length, so a shorter spring reads positive.
    if (ctx.pass != kStaticPass)
      Put(s.springCompression, sv.springLength[side] - s.springLength);
    else
      s.springCompression = 0;
  }
}

// ---- Screen texts ----

PenColour StaticColour(const FrontScreenOptions& o, PenColour normal) {
  // motionDisplay 1 means a moved pass will draw over this one, so static items turn grey to suit
  // the background.
  if (o.motionDisplay == 1) return o.darkBackground ? PenColour::kDarkGray : PenColour::kLightGray;
  return normal;
}

// Positive X is the left side. The roll centre's side label shows the absolute distance with
// "Left" or "Right".
void AppendRollCentreTexts(const GeoPoint& rc, FrontResultLabel& height, FrontResultLabel& sideLabel,
                           PenColour colour) {
  FormatNumberInto(rc.h, "##.0", height.text);
  height.text.insert(0, "Roll Center height = ");
  height.colour = colour;
  FormatNumberInto(std::fabs(rc.x), "####.0", sideLabel.text);
  sideLabel.text.insert(0, rc.x > 0 ? "Roll Center Left = " : "Roll Center Right = ");
  sideLabel.colour = colour;
}

void SetLabel(FrontResultLabel& label, std::string_view prefix, double value, std::string_view pattern,
              PenColour colour) {
  FormatNumberInto(value, pattern, label.text);
  label.text.insert(0, prefix);
  label.colour = colour;
}

void WriteStaticTexts(const FrontGeometryState& state, const FrontInputs& in, FrontScreenFields& scr) {
  const FrontPassResults& r = state.results;
  const bool axle = in.type == kFrontStraightAxle;
  // Field numbers per side: index 0 is the right side and index 1 the left side.
  static constexpr int kLength[2] = {32, 41}, kAngle[2] = {33, 42}, kRate[2] = {35, 44}, kScrub[2] = {36, 45},
                       kKingPin[2] = {40, 49}, kDynCamber[2] = {38, 47};
  // The right side's formats are narrower than the left side's.
  static constexpr const char* kLengthFmt[2] = {"##.00", "####.00"};
  static constexpr const char* kAngleFmt[2] = {"##.0", "####.0"};
  static constexpr const char* kRateFmt[2] = {"###0", "####"};
  for (int side = 0; side < 2; ++side) {
    const FrontSideResults& s = r.side[side];
    // Spring length and angle are shown only for a positive spring length; otherwise both fields
    // are emptied.
    if (s.springLength > 0) {
      FormatNumberInto(s.springLength, kLengthFmt[side], scr.field[kLength[side]]);
      FormatNumberInto(s.springAngle, kAngleFmt[side], scr.field[kAngle[side]]);
    } else {
      scr.field[kLength[side]].clear();
      scr.field[kAngle[side]].clear();
    }
    if (s.wheelRate != 0)
      FormatNumberInto(s.wheelRate, kRateFmt[side], scr.field[kRate[side]]);
    else
      scr.field[kRate[side]].clear();
    const FrontCorner& c = state.staticPoints.corner[side];
    // Scrub radius, king pin and spindle angle are shown only for A arm or strut layouts whose
    // ball joints both have a nonzero X.
    if (!axle && c.upperBall.x != 0 && c.lowerBall.x != 0) {
      FormatNumberInto(s.scrubRadius, "####.0", scr.field[kScrub[side]]);
      FormatNumberInto(s.kingPinAngle, "####.00", scr.field[kKingPin[side]]);
      FormatNumberInto(s.spindleAngle, "####.00", scr.spindleAngle[side]);
    } else {
      scr.field[kScrub[side]].clear();
      scr.field[kKingPin[side]].clear();
      scr.spindleAngle[side].clear();
    }
    // Dynamic camber is emptied here; a moved pass writes it again.
    scr.field[kDynCamber[side]].clear();
    // Entered by X and height, the arms' lengths and angles are shown so that switching to
    // length-and-angle entry starts from this layout. Entered by length and angle they are the
    // racer's own numbers and stay as typed.
    if (!axle && state.options.armEntryMode != 1) {
      const int base = FieldBase(side);
      FormatNumberInto(s.upperArmLength, "###.00", scr.field[base + 6]);
      FormatNumberInto(s.upperArmAngle, "###.00", scr.field[base + 14]);
      FormatNumberInto(s.lowerArmLength, "###.00", scr.field[base + 7]);
      FormatNumberInto(s.lowerArmAngle, "###.00", scr.field[base + 15]);
    }
  }
  // The total track is shown only when both track fields hold text; it is the sum of v[39] and
  // v[48].
  if (!Trim(scr.field[39]).empty() && !Trim(scr.field[48]).empty()) {
    FormatNumberInto(in.v[39] + in.v[48], "##0.0", scr.totalTrack);
  } else {
    scr.totalTrack.clear();
  }
  const PenColour grey = StaticColour(state.options, PenColour::kBlack);
  AppendRollCentreTexts(r.rollCentre, scr.rcHeightStatic, scr.rcSideStatic, grey);
}

void WriteSwingArmTexts(const FrontGeometryState& state, const FrontInputs& in, FrontScreenFields& scr,
                        PenColour colour) {
  if (in.type == kFrontStraightAxle) {
    scr.swingArmLeft.text.clear();
    scr.swingArmRight.text.clear();
    return;
  }
  // The swing arm labels are emptied for an axle, which has no instant centres.
  SetLabel(scr.swingArmLeft, "Lt Swing Arm ", state.results.side[kLeftSide].swingArm, "#####.0", colour);
  SetLabel(scr.swingArmRight, "Rt Swing Arm ", state.results.side[kRightSide].swingArm, "#####.0", colour);
}

void WriteScrubTexts(const FrontGeometryState& state, FrontScreenFields& scr, PenColour colour) {
  SetLabel(scr.scrubLeft, "Lt Scrub: ", state.results.side[kLeftSide].lateralScrub, "##.000", colour);
  SetLabel(scr.scrubRight, "Rt Scrub: ", state.results.side[kRightSide].lateralScrub, "##.000", colour);
}

void WriteGainTexts(const FrontGeometryState& state, FrontScreenFields& scr) {
  const PenColour c = StaticColour(state.options, PenColour::kBlack);
  SetLabel(scr.camberGainRight, "Camber Gain: ", state.results.side[kRightSide].camberGain, "###.00", c);
  SetLabel(scr.camberGainLeft, "Camber Gain: ", state.results.side[kLeftSide].camberGain, "###.00", c);
}

void WriteMovedTexts(const FrontGeometryState& state, FrontScreenFields& scr) {
  const FrontPassResults& r = state.results;
  static constexpr int kDynCamber[2] = {38, 47}, kStatic[2] = {37, 46};
  for (int side = 0; side < 2; ++side) {
    const FrontSideResults& s = r.side[side];
    FormatNumberInto(s.camber, "##.00", scr.field[kDynCamber[side]]);
    if (state.options.drawBig) {
      FormatNumberInto(s.springCompression, "##.00", scr.bigCompression[side]);
      scr.bigStaticCamber[side] = scr.field[kStatic[side]];
      FormatNumberInto(s.camber, "##.00", scr.bigNewCamber[side]);
      FormatNumberInto(s.kingPinAngle, "####.00", scr.bigKingPin[side]);
    }
  }
  AppendRollCentreTexts(r.rollCentre, scr.rcHeightMoved, scr.rcSideMoved, PenColour::kMagenta);
}

// ---- Drawing ----

struct PassPens {
  PenColour arm, spring, frame, tire, bar, centre, letters;
};

// In the static pass, with a moved pass following, every pen becomes one grey.
PassPens PensFor(const FrontScreenOptions& o, bool staticPass) {
  PassPens p{PenColour::kBlue,  PenColour::kRed,     PenColour::kBlack, PenColour::kBlack,
             PenColour::kGreen, PenColour::kMagenta, PenColour::kBlack};
  if (staticPass && o.motionDisplay == 1) {
    PenColour g = o.darkBackground ? PenColour::kDarkGray : PenColour::kLightGray;
    p = {g, g, g, g, g, g, g};
  }
  return p;
}

// Inches to picture units: 19 in become 70 units (about 3.68 per inch).
inline double U(double inches) { return inches * kUnitsPerInch; }

void LineIn(Picture& pic, GeoPoint a, GeoPoint b, PenColour c, PenStyle style = PenStyle::kSolid) {
  pic.Line(U(a.x), U(a.h), U(b.x), U(b.h), c, style);
}

// A coil drawn as a zigzag between the two pads.
void DrawCoil(Picture& pic, GeoPoint a, GeoPoint b, PenColour c) {
  // Eight segments along the spring, alternately 1.2 in to either side of the pad line. The last
  // point lies back on the line, so the coil ends at b.
  double len = Distance(a, b);
  if (!(len > 0) || !std::isfinite(len)) return;
  const int turns = 8;
  const double amp = 1.2;
  double ux = (b.x - a.x) / len, uh = (b.h - a.h) / len;
  double nx = -uh, nh = ux;
  GeoPoint prev = a;
  for (int i = 1; i <= turns; ++i) {
    double t = len * i / turns;
    double side = i == turns ? 0 : (i % 2 ? amp : -amp);
    GeoPoint next{a.x + ux * t + nx * side, a.h + uh * t + nh * side};
    LineIn(pic, prev, next, c);
    prev = next;
  }
}

// A tire as a rectangle standing on its contact point, tilted by its camber (positive = top
// out) and moved sideways by shift inches.
void DrawTire(Picture& pic, GeoPoint contact, double sgn, double camberDeg, double diameter, double width,
              double shift, PenColour c) {
  // Points are rotated about the contact point by the camber, negated on the right, so a positive
  // camber leans the top of either tire outward.
  GeoPoint base{contact.x + shift, 0};
  double angle = -sgn * camberDeg * kDegToRad;
  double ca = std::cos(angle), sa = std::sin(angle);
  double w = width > 0 ? width : 0;
  double d = diameter > 0 ? diameter : 0;
  auto at = [&](double dx, double dh) {
    return GeoPoint{base.x + dx * ca - dh * sa, base.h + dx * sa + dh * ca};
  };
  GeoPoint p1 = at(-w / 2, 0), p2 = at(w / 2, 0), p3 = at(w / 2, d), p4 = at(-w / 2, d);
  if (d > 0) {
    LineIn(pic, p1, p2, c);
    LineIn(pic, p2, p3, c);
    LineIn(pic, p3, p4, c);
    LineIn(pic, p4, p1, c);
  }
  // The contact dot is drawn even when the tire has no diameter.
  pic.Circle(U(base.x), 0, 1.5, c, true);
}

void Letter(Picture& pic, GeoPoint p, double sgn, char letter, PenColour c) {
  char text[2] = {letter, 0};
  // Letters sit 3 units toward the given side of the point and 6 units above it.
  pic.Text(U(p.x) + sgn * 3, U(p.h) + 6, c, text);
}

// The body outline, fixed to the body and moved with its roll and dive: its sides stand just
// outside the tires, its bottom at the lower frame pivots, its top over the tires (a truck's
// higher and square, a car's low with rounded fender corners), never above the picture.
void DrawBody(const FrontGeometryState& state, const FrontInputs& in, const PassContext& ctx,
              FrontBodyOutline body, PenColour pen, Picture& pic) {
  if (body == FrontBodyOutline::kNone) return;
  const FrontGeometry& g = state.staticPoints;
  // The half width is the widest tire contact, plus half the tread and 2 in. The sill is the lower
  // of the two static lower pivots.
  const double tread = std::max(0.0, in.treadWidth);
  const double halfWidth =
      std::max(std::fabs(g.tireContact[kRightSide].x), std::fabs(g.tireContact[kLeftSide].x)) + tread / 2 + 2;
  const double sill = std::min(g.corner[kRightSide].lowerPivot.h, g.corner[kLeftSide].lowerPivot.h);
  // The top is at least 10 in above the sill, and at most 1 in below the picture's top edge.
  const double tire = std::max({in.tireDiameter[kRightSide], in.tireDiameter[kLeftSide], sill + 10});
  const bool truck = body == FrontBodyOutline::kTruck;
  const double top = std::min(tire + (truck ? 8.0 : 2.0), pic.top / kUnitsPerInch - 1);
  if (!(halfWidth > 0) || !(top > sill) || !std::isfinite(halfWidth) || !std::isfinite(top)) return;
  // Rounded corners take the smaller of 6 in and a third of the body height; a truck has square
  // corners.
  const double w = halfWidth, r = truck ? 0.0 : std::min(6.0, (top - sill) / 3);
  const GeoPoint outline[] = {{-w + r, sill}, {-w, sill + r}, {-w, top - r}, {-w + r, top},
                              {w - r, top},   {w, top - r},   {w, sill + r}, {w - r, sill}};
  const double rollRad = kDegToRad * ctx.rollDeg;
  // The eight outline points are moved with the body's roll and dive and joined in order; the edge
  // from the last point back to the first is not drawn.
  for (std::size_t i = 1; i < std::size(outline); ++i)
    LineIn(pic, MoveWithBody(outline[i - 1], rollRad, ctx.dz), MoveWithBody(outline[i], rollRad, ctx.dz), pen,
           PenStyle::kDashed);
}

void DrawPass(const FrontGeometryState& state, const FrontInputs& in, const PassContext& ctx,
              const DrawScreenCall& call, Picture& pic) {
  const FrontScreenOptions& o = state.options;
  const FrontGeometry& g = state.points;
  const FrontPassResults& r = state.results;
  const PassPens pen = PensFor(o, ctx.pass == kStaticPass);
  const bool axle = in.type == kFrontStraightAxle;

  // Ground.
  pic.Line(pic.left, 0, pic.right, 0, PenColour::kBlack);
  // The body outline is drawn only on replay pictures.
  if (call.mode == DrawScreenMode::kReplay) DrawBody(state, in, ctx, call.body, pen.frame, pic);

  for (int side = 0; side < 2; ++side) {
    const double sgn = SideSign(side);
    const FrontCorner& c = g.corner[side];
    const FrontSideResults& s = r.side[side];
    double shift = 0;
    // The tire is drawn moved by its scrub only on the screen's moved pass, and never for an axle.
    if (!axle && ctx.pass == kMovedPass && call.mode == DrawScreenMode::kScreen) shift = sgn * s.lateralScrub;
    DrawTire(pic, g.tireContact[side], sgn, s.camber, in.tireDiameter[side], in.treadWidth, shift, pen.tire);
    if (!axle) {
      LineIn(pic, c.upperPivot, c.upperBall, pen.arm);
      LineIn(pic, c.lowerPivot, c.lowerBall, pen.arm);
      if (in.type == kFrontStrut) {
        LineIn(pic, c.lowerBall, c.upperPivot, pen.frame);  // spindle up to the strut bottom
        LineIn(pic, c.upperBall, c.lowerPivot, pen.frame);  // strut tower down to the frame
      } else {
        LineIn(pic, c.lowerBall, c.upperBall, pen.frame);    // upright
        LineIn(pic, c.upperPivot, c.lowerPivot, pen.frame);  // frame
      }
      if (!in.torsion) DrawCoil(pic, c.lowerPad, c.upperPad, pen.spring);
      pic.Circle(U(r.side[side].instantCentre.x), U(r.side[side].instantCentre.h), 2, pen.centre);
      if (o.extensionLines) {
        LineIn(pic, c.upperBall, r.side[side].instantCentre, pen.arm, PenStyle::kDotted);
        LineIn(pic, c.lowerBall, r.side[side].instantCentre, pen.arm, PenStyle::kDotted);
        LineIn(pic, g.tireContact[side], r.rollCentre, pen.centre, PenStyle::kDotted);
      }
      // Right side joints are lettered A to F and left side joints G to L, in the order upper
      // ball, upper pivot, lower ball, lower pivot, upper pad, lower pad.
      const char first = side == kLeftSide ? 'G' : 'A';
      Letter(pic, c.upperBall, sgn, first, pen.letters);
      Letter(pic, c.upperPivot, -sgn, static_cast<char>(first + 1), pen.letters);
      Letter(pic, c.lowerBall, sgn, static_cast<char>(first + 2), pen.letters);
      Letter(pic, c.lowerPivot, -sgn, static_cast<char>(first + 3), pen.letters);
      if (!in.torsion) {
        Letter(pic, c.upperPad, sgn, static_cast<char>(first + 4), pen.letters);
        Letter(pic, c.lowerPad, sgn, static_cast<char>(first + 5), pen.letters);
      }
    } else {
      DrawCoil(pic, c.lowerPad, c.upperPad, pen.spring);
      const char first = side == kLeftSide ? 'G' : 'A';
      Letter(pic, c.upperBall, sgn, first, pen.letters);
      Letter(pic, c.upperPad, sgn, static_cast<char>(first + 4), pen.letters);
      Letter(pic, c.lowerPad, sgn, static_cast<char>(first + 5), pen.letters);
    }
  }
  const FrontCorner& rc = g.corner[kRightSide];
  const FrontCorner& lc = g.corner[kLeftSide];
  if (!axle) {
    LineIn(pic, rc.lowerPivot, lc.lowerPivot, pen.frame);
    if (in.type == kFrontStrut)
      LineIn(pic, rc.upperBall, lc.upperBall, pen.frame);
    else
      LineIn(pic, rc.upperPivot, lc.upperPivot, pen.frame);
    // The anti-roll bar is drawn centred at the mean static lower pivot height and moved with the
    // body.
    const double barLen = in.v[51];
    if (barLen > 0) {
      double h = (state.staticPoints.corner[kRightSide].lowerPivot.h +
                  state.staticPoints.corner[kLeftSide].lowerPivot.h) /
                 2;
      double rollRad = kDegToRad * ctx.rollDeg;
      GeoPoint a = MoveWithBody({-barLen / 2, h}, rollRad, ctx.dz);
      GeoPoint b = MoveWithBody({barLen / 2, h}, rollRad, ctx.dz);
      LineIn(pic, a, b, pen.bar);
    }
  } else {
    // Axle between the wheel centres, the body across the spring tops, and the panhard bar.
    double hubR = in.tireDiameter[kRightSide] / 2, hubL = in.tireDiameter[kLeftSide] / 2;
    // The axle joins the wheel centres, each at half its tire diameter above the ground.
    LineIn(pic, {g.tireContact[kRightSide].x, hubR}, {g.tireContact[kLeftSide].x, hubL}, pen.frame);
    LineIn(pic, rc.upperPad, lc.upperPad, pen.frame);
    LineIn(pic, rc.upperBall, lc.upperBall, pen.bar);
  }
  pic.Circle(U(r.rollCentre.x), U(r.rollCentre.h), 2.5, pen.centre, true);
  // A magenta ring and cross mark a roll centre the caller passes in for comparison.
  if (call.baselineRollCentre) {
    const GeoPoint b = *call.baselineRollCentre;
    pic.Circle(U(b.x), U(b.h), 4, PenColour::kMagenta);
    pic.Line(U(b.x) - 5, U(b.h), U(b.x) + 5, U(b.h), PenColour::kMagenta);
    pic.Line(U(b.x), U(b.h) - 5, U(b.x), U(b.h) + 5, PenColour::kMagenta);
  }
}

void ResetPicture(Picture& pic, int type) {
  // The strut picture is larger. For h 150, the vertical range runs from 15 - 54.5 = -39.5 to 15 +
  // 120 = 135.
  const double w = type == kFrontStrut ? 340 : 300;
  const double h = type == kFrontStrut ? 170 : 150;
  pic.Reset(-w / 2, w / 2, 15 - h / 2.75, 15 + 0.8 * h);
}

}  // namespace

bool NeededFrontFieldsFilled(const DrawScreenCall& call, int armEntryMode) {
  // A field counts as blank when it is empty after trimming, read from the screen on the screen
  // path, otherwise from the specs; with neither source every field counts as blank.
  auto blank = [&](int spec) {
    if (call.mode == DrawScreenMode::kScreen && call.screen) return Trim(call.screen->field[spec]).empty();
    if (call.specs) return Trim(call.specs->Text(kMenuFront, spec)).empty();
    return true;
  };
  // The four columns are right X, right height, left X and left height. Rows 6 and 7 therefore
  // cover the arm lengths (in the X columns) and the arm angles (in the height columns).
  for (int column : {0, 8, 16, 24}) {
    // Mode 0 needs the four joints A to D; mode 1 needs A and D and the two arm dimensions
    // (B and C follow from them).
    const int rows0[] = {0, 1, 2, 3};
    const int rows1[] = {0, 3, 6, 7};
    const int* rows = armEntryMode == 1 ? rows1 : rows0;
    for (int k = 0; k < 4; ++k) {
      if (blank(column + rows[k])) return false;
    }
  }
  return true;
}

namespace {

// Runs the static pass, then a camber-gain pass on the screen, then a moved pass when
// motionDisplay is 1. Each pass starts from the static points, and the pass results are kept in
// state.passes.
void RunPassLoop(FrontGeometryState& state, const DrawScreenCall& call, FrontInputs& in, bool& reportDone) {
  const bool screen = call.mode == DrawScreenMode::kScreen && call.screen;
  FrontScreenFields* scr = screen ? call.screen : nullptr;
  Picture* pic = call.mode != DrawScreenMode::kStore ? call.picture : nullptr;
  // Clearing the flags marks the passes this call does not reach as not run.
  for (auto& p : state.passes) p.ran = false;

  // Static pass.
  PlaceStatic(state, in, scr);
  // DeriveResults reads state.points, so the static layout is copied there first.
  state.points = state.staticPoints;
  TakeStaticValues(state, in);
  PassContext ctx{kStaticPass, 0.0, 0.0};
  DeriveResults(state, in, ctx);
  // The static instant centres and roll centre are kept on the static layout, so every later copy
  // to points starts with them.
  state.staticPoints.instantCentre = state.points.instantCentre;
  state.staticPoints.rollCentre = state.points.rollCentre;
  // A report call writes the static section once, stores the static pass and stops; reportDone
  // then ends DrawScreen's loop.
  if (call.report && !reportDone) {
    WriteFrontReportSection(*call.report, in.v[34], in.v[43], in.v[50], state.results, in.type);
    reportDone = true;
    state.passes[kStaticPass] = state.results;
    state.passes[kStaticPass].ran = true;
    return;
  }
  if (scr) WriteStaticTexts(state, in, *scr);
  if (pic) {
    ResetPicture(*pic, in.type);
    DrawPass(state, in, ctx, call, *pic);
  }
  // The labels of a moved pass replace these; written only when no moved pass follows.
  const bool movedFollows = state.options.motionDisplay == 1;
  if (scr && !movedFollows)
    WriteSwingArmTexts(state, in, *scr, StaticColour(state.options, PenColour::kBlack));
  state.passes[kStaticPass] = state.results;
  state.passes[kStaticPass].ran = true;

  // Camber-gain pass (screen call): nothing drawn.
  if (screen) {
    // The gain pass uses 1 in of dive and no roll unless a gain definition is switched on; dive is
    // negated because a negative dz lowers the body.
    double gainDive = 1, gainRoll = 0;
    if (state.options.gainDefinition.on) {
      gainDive = NumericValue(state.options.gainDefinition.dive);
      gainRoll = NumericValue(state.options.gainDefinition.roll);
    }
    state.points = state.staticPoints;
    ctx = {kGainPass, gainRoll, -gainDive};
    MoveLayout(state, in, ctx.rollDeg, ctx.dz);
    DeriveResults(state, in, ctx);
    WriteGainTexts(state, *scr);
    if (!movedFollows) WriteScrubTexts(state, *scr, StaticColour(state.options, PenColour::kBlack));
    state.passes[kGainPass] = state.results;
    state.passes[kGainPass].ran = true;
  }

  // Moved pass.
  if (state.options.motionDisplay == 1) {
    // Set to 2 while the moved pass runs, so StaticColour and PensFor give full colours; restored
    // to 1 afterwards.
    state.options.motionDisplay = 2;
    double roll = 0, dz = 0;
    if (screen) {
      // On the screen the roll is v[53] and the dive v[52], negated; a replay takes both from the
      // call, and a store call moves by zero.
      roll = in.v[53];
      dz = -in.v[52];
    } else if (call.mode == DrawScreenMode::kReplay) {
      roll = call.roll;
      dz = call.dive;
    }
    state.points = state.staticPoints;
    ctx = {kMovedPass, roll, dz};
    MoveLayout(state, in, roll, dz);
    DeriveResults(state, in, ctx);
    if (scr) {
      WriteMovedTexts(state, *scr);
      WriteScrubTexts(state, *scr, PenColour::kBlack);
    }
    if (pic) DrawPass(state, in, ctx, call, *pic);
    if (scr) WriteSwingArmTexts(state, in, *scr, PenColour::kBlack);
    state.passes[kMovedPass] = state.results;
    state.passes[kMovedPass].ran = true;
    state.options.motionDisplay = 1;
  } else if (scr) {
    // Without a moved pass, the moved roll centre texts from an earlier call are cleared.
    scr->rcHeightMoved.text.clear();
    scr->rcSideMoved.text.clear();
  }
}

}  // namespace

std::string CamberGainCaption(const CamberGainDefinition& d) {
  // The texts are inserted as typed, so the caption shows the user's own dive and roll texts.
  if (d.on) return "Gain based on " + d.dive + "\"" + " Dive and " + d.roll + " deg Roll.";
  return "Gain based on 1\" Dive.";
}

std::string GeometryErrorText(bool fromFrontScreen) {
  if (fromFrontScreen) {
    return "\nThe geometry of this layout is very unusual and will likely require the arms to stretch (an "
           "impossible situation) to go through the motion you have specified.  Check for these possible "
           "problems:\n\nVery steep angles on the arms (more than 45 degrees).\n\nVery short arms (less than 4-6 "
           "inches).\n\nFrame Pivot X measurements must be significantly less (closer to the car's centerline) "
           "than the Ball Joint X measurements.\n\nAnswers produced with this warning are not reliable.";
  }
  return "The car's geometry is going through some very unusual or extreme motion.  This is usually caused by "
         "springs being too 'soft' or being mounted too far inboard (to far away from the tire creating a low "
         "motion ratio).  (The actual car may not have a problem because the coils may start touching, thus "
         "increasing the spring rate.)\n\nNo further display of results is possible with this problem.  We "
         "recommend exiting this screen now by clicking on the X button in the upper right corner.  Then specify "
         "stiffer front springs and/or change the spring mounting points and try again.";
}

std::string FrontTypeName(int type) {
  switch (type) {
    case kFrontDoubleArmCoil:
      return "Double A Arm with Coil Springs";
    case kFrontStrut:
      return "McPherson Strut with Coil Springs";
    case kFrontStraightAxle:
      return "Straight Axle";
    case kFrontDoubleArmTorsion:
      return "Double A Arm with Torsion Bars";
    default:
      return "";
  }
}

void DrawScreen(FrontGeometryState& state, const DrawScreenCall& call, DrawScreenOutputs& out) {
  // Failure flags are reset per call, so the warning reflects only this call's solves.
  state.geometryFailed = false;
  state.solveStatus = {0, 0};
  const bool screen = call.mode == DrawScreenMode::kScreen && call.screen;
  if (call.mode == DrawScreenMode::kReplay) {
    // A replay always draws the moved pass over the static one, without the large texts, on a
    // freshly reset picture.
    state.options.motionDisplay = 1;
    state.options.drawBig = false;
    if (call.picture) call.picture->Reset(0, 0, 0, 0);
  }
  if (screen) call.screen->gainCaption = CamberGainCaption(state.options.gainDefinition);

  // King pin angles on show before this call, for cambers that follow the inputs.
  double kingPinBefore[2] = {0, 0};
  bool kingPinShown[2] = {false, false};
  // The king pin texts shown before the solve are read first, to keep each spindle angle when the
  // inputs change.
  if (screen && state.options.camberFollowsInputs) {
    kingPinBefore[kRightSide] = NumericValue(call.screen->field[40]);
    kingPinBefore[kLeftSide] = NumericValue(call.screen->field[49]);
    kingPinShown[kRightSide] = !Trim(call.screen->field[40]).empty();
    kingPinShown[kLeftSide] = !Trim(call.screen->field[49]).empty();
  }

  FrontInputs in;
  bool reportDone = false;
  bool repeated = false;
  // Runs at most twice. The second run happens only when a camber field was rewritten, so the new
  // camber is solved and displayed.
  for (;;) {
    ReadInputs(state, call, in);
    state.entryType = in.entryType;
    state.solvedType = in.type;
    state.torsion = in.torsion;
    RunPassLoop(state, call, in, reportDone);
    if (reportDone) break;
    if (!screen || !state.options.camberFollowsInputs || repeated) break;
    // Keep each spindle angle: the static camber takes up the change of king pin angle.
    bool written = false;
    static constexpr int kCamberField[2] = {37, 46};
    static constexpr int kKingPinField[2] = {40, 49};
    for (int side : {kRightSide, kLeftSide}) {
      const bool shownNow = !Trim(call.screen->field[kKingPinField[side]]).empty();
      if (!kingPinShown[side] || !shownNow) continue;
      std::string& camberField = call.screen->field[kCamberField[side]];
      // New camber = old king pin + current camber - new king pin, which keeps camber plus king
      // pin fixed. For example, a king pin going from 8 to 9 with a camber of -1 gives a camber of
      // -2, and the spindle angle stays at 7.
      double camber =
          kingPinBefore[side] + NumericValue(camberField) - state.passes[kStaticPass].side[side].kingPinAngle;
      std::string text = FormatNumber(camber, "####.00");
      // The field is written only when the rounded text changes its value; otherwise the loop
      // ends.
      if (!text.empty() && NumericValue(text) != NumericValue(camberField)) {
        camberField = text;
        written = true;
      }
    }
    if (!written) break;
    repeated = true;
  }

  // Hand back the last pass's values; what the type does not compute keeps the caller's value.
  const FrontPassResults& r = state.results;
  const bool axle = in.type == kFrontStraightAxle;
  out.rollCentre = r.rollCentre;
  out.rightWheelRate = r.side[kRightSide].wheelRate;
  out.leftWheelRate = r.side[kLeftSide].wheelRate;
  // Rate ratios are handed back only for positive spring rates; otherwise the caller's values
  // stay.
  if (in.v[34] > 0) out.rightRateRatio = r.side[kRightSide].installationRatio;
  if (in.v[43] > 0) out.leftRateRatio = r.side[kLeftSide].installationRatio;
  out.rightCamber = r.side[kRightSide].camber;
  out.leftCamber = r.side[kLeftSide].camber;
  // An axle has no roll bar ratio, scrub radius or arm angle, so those outputs keep the caller's
  // values.
  if (!axle) {
    out.rollBarRatio = r.rollBarRatio;
    out.leftScrubRadius = r.side[kLeftSide].scrubRadius;
    out.rightScrubRadius = r.side[kRightSide].scrubRadius;
    out.leftUpperArmAngle = r.side[kLeftSide].upperArmAngle;
    out.rightUpperArmAngle = r.side[kRightSide].upperArmAngle;
  }

  // The warning appears only when the joint fields the current entry mode needs are all filled, so
  // a half-entered layout shows no dialog.
  if (state.geometryFailed && call.dialogs && NeededFrontFieldsFilled(call, state.options.armEntryMode)) {
    call.dialogs->Message(kGeometryErrorTitle, GeometryErrorText(call.fromFrontScreen), Icon::Warning);
  }
}

// Redraws from the front screen, with live texts, the specs for tire sizes, and an optional
// picture and dialogs; the outputs are not used.
void RedrawFrontSuspension(FrontGeometryState& state, FrontScreenFields& screen, const SpecStore& specs,
                           Picture* picture, Dialogs* dialogs) {
  DrawScreenCall call;
  call.mode = DrawScreenMode::kScreen;
  call.specs = &specs;
  call.screen = &screen;
  call.fromFrontScreen = true;
  call.picture = picture;
  call.dialogs = dialogs;
  DrawScreenOutputs out;
  DrawScreen(state, call, out);
}

// Result fields are emptied and entry fields copied from the specs as text.
void LoadFrontScreenFields(const SpecStore& specs, FrontScreenFields& screen, FrontScreenOptions& options) {
  for (int i = 0; i < kFrontEntryFields; ++i) {
    if (IsFrontResultField(i))
      screen.field[i].clear();
    else
      screen.field[i] = specs.Text(kMenuFront, i);
  }
  // A blank spec reads 0; any other value is rounded half away from zero.
  auto whole = [&](SpecSlot slot) { return specs.IsBlank(slot) ? 0 : RoundHalfAway(specs.Value(slot)); };
  options.frontType = whole(kFrontSuspensionType);
  options.armEntryMode = whole(kFrontArmEntryMode);
  options.extensionLines = whole(kFrontExtensionLines) != 0;
  // A blank panhard side stays -1, which MoveLayout treats as a right body mount.
  screen.panhardSide = specs.IsBlank(kFrontPanhardSide) ? -1 : whole(kFrontPanhardSide);
}

}  // namespace ovw
