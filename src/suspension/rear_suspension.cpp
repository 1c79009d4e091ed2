// Rear suspension layout, its labels and its views (see rear_suspension.h).
#include "suspension/rear_suspension.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/shipped_data.h"
#include "core/spec_store.h"
#include "core/text_number.h"
#include "platform/ports.h"
#include "suspension/geometry.h"

namespace ovw {

// True for every type code from kRearTrailingArmTorsion through kRearTruckArmLadder inclusive, so
// it depends on those codes keeping their order; the top view, the rear view and the layout all
// branch on it.
bool IsRearTorsionType(int type) { return type >= kRearTrailingArmTorsion && type <= kRearTruckArmLadder; }

// Gives the item list of the rear suspension type field exactly as ReadComboFile returns it for
// this folder.
std::optional<std::vector<std::string>> ReadRearTypeItems(const ProgramFolder& folder) {
  return ReadComboFile(folder, kRearSuspensionType);
}

namespace {

// Reports the first failed formula of a call; later ones stay silent.
class ErrorOnce {
 public:
  // The dialogs pointer may be null; failures are then still recorded, just not shown.
  explicit ErrorOnce(Dialogs* dialogs) : dialogs_(dialogs) {}
  // True when the value is usable; otherwise reports (once) and returns false.
  bool Ok(double value) {
    // NaN and infinities count as failures; a finite value passes without touching the reported
    // flag.
    if (std::isfinite(value)) return true;
    if (!reported_ && dialogs_) dialogs_->Message("", kRearLayoutError, Icon::Warning);
    // Set even without dialogs, so one call never shows the layout error twice.
    reported_ = true;
    return false;
  }
  bool Reported() const { return reported_; }

 private:
  Dialogs* dialogs_;
  bool reported_ = false;
};

// On a non-finite value the target keeps what it held before, so outputs can carry over from an
// earlier layout.
void Assign(ErrorOnce& errors, double& target, double value) {
  if (errors.Ok(value)) target = value;
}

// ---- Views ----

void Coil(Picture& pic, double x1, double y1, double x2, double y2, PenColour c) {
  // Draws an eight-segment zigzag from (x1,y1) to (x2,y2); a zero or non-finite length draws
  // nothing.
  double len = std::hypot(x2 - x1, y2 - y1);
  if (!(len > 0) || !std::isfinite(len)) return;
  double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  // (nx, ny) is the unit vector at right angles to the coil, used for the sideways swing.
  double nx = -uy, ny = ux;
  const int turns = 8;
  double px = x1, py = y1;
  for (int i = 1; i <= turns; ++i) {
    double t = len * i / turns;
    // Vertices swing 1.5 to alternate sides; the last one sits back on the axis so the coil ends
    // exactly at (x2,y2). Example: a 12-long coil steps 1.5 along per vertex.
    double side = i == turns ? 0 : (i % 2 ? 1.5 : -1.5);
    double qx = x1 + ux * t + nx * side, qy = y1 + uy * t + ny * side;
    pic.Line(px, py, qx, qy, c);
    px = qx;
    py = qy;
  }
}

// Outline of a w by h box centred on (cx, cy), drawn as four edges.
void Rect(Picture& pic, double cx, double cy, double w, double h, PenColour c) {
  pic.Line(cx - w / 2, cy - h / 2, cx + w / 2, cy - h / 2, c);
  pic.Line(cx + w / 2, cy - h / 2, cx + w / 2, cy + h / 2, c);
  pic.Line(cx + w / 2, cy + h / 2, cx - w / 2, cy + h / 2, c);
  pic.Line(cx - w / 2, cy + h / 2, cx - w / 2, cy - h / 2, c);
}

// v uses the layout field numbers 1 to 26, so v[0] stays unused; out must point at the layout
// results, which the rear view reads for the roll centre.
struct ViewInputs {
  int type;
  std::array<double, 27> v;
  int panhardAxleEnd;
  double radiusLeft, radiusRight, tread;
  const RearLayoutOutputs* out;
};

// Non-finite inputs draw at 0 rather than breaking the picture.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

void DrawTopView(Picture& pic, const ViewInputs& in, const std::string& typeText) {
  const auto& v = in.v;
  const double tl = Finite(v[2]), tr = Finite(v[10]);
  // The view spans at least ±55: tl 30 and tr 32 give max(30, 32, 40) + 15 = 55, while tl 60
  // widens it to 75.
  const double half = std::max({tl, tr, 40.0}) + 15;
  pic.Reset(-half, half, -40, 80);
  pic.Text(-half + 2, 78, PenColour::kBlack, "Top View");
  if (!typeText.empty()) pic.Text(-half + 2, 70, PenColour::kBlack, typeText);
  pic.Text(-half + 2, -30, PenColour::kBlack, "Left Side");
  pic.Text(half - 25, -30, PenColour::kBlack, "Right Side");
  const double diaL = 2 * in.radiusLeft, diaR = 2 * in.radiusRight;
  // Axle and tires.
  pic.Line(-tl, 0, tr, 0, PenColour::kBlack);
  Rect(pic, -tl, 0, in.tread, diaL, PenColour::kBlack);
  Rect(pic, tr, 0, in.tread, diaR, PenColour::kBlack);
  const int t = in.type;
  if (t == kRearLeafSprings) {
    const double d = Finite(v[12]);
    // Leaf springs are two red lines at ±v[12] from v[13] ahead of the axle to v[15] behind; the
    // same v[12] doubled is the spring base.
    for (double x : {-d, d}) pic.Line(x, Finite(v[13]), x, -Finite(v[15]), PenColour::kRed);
    return;
  }
  if (t == kRearSymmetricFourLink) {
    for (double sgn : {-1.0, 1.0}) {
      // Both sides mirror each other: the upper link runs from v[17] at v[6] ahead to v[18] at
      // v[7] behind, and the lower link uses v[22], v[23], v[14] and v[15].
      pic.Line(sgn * Finite(v[17]), Finite(v[6]), sgn * Finite(v[18]), -Finite(v[7]), PenColour::kBlue);
      pic.Line(sgn * Finite(v[22]), Finite(v[14]), sgn * Finite(v[23]), -Finite(v[15]), PenColour::kBlue);
    }
  }
  // Arms (or lower links) from the axle at the spring to their body pivots.
  const double dl = Finite(v[3]), dr = Finite(v[11]);
  // Every other type draws each arm from the axle at its spring's lateral position forward to a
  // pivot at v[6] (left) or v[14] (right).
  if (t != kRearSymmetricFourLink) {
    pic.Line(-dl, 0, -dl, Finite(v[6]), PenColour::kBlue);
    pic.Line(dr, 0, dr, Finite(v[14]), PenColour::kBlue);
    pic.Circle(-dl, Finite(v[6]), 1.5, PenColour::kBlue, true);
    pic.Circle(dr, Finite(v[14]), 1.5, PenColour::kBlue, true);
  }
  if (t == kRearSimpleFourLink)
    pic.Line(0, 0, 0, std::max(Finite(v[6]), Finite(v[14])) * 0.6, PenColour::kBlue);
  // Springs: coils at their fore/aft position, torsion bars across to the centreline.
  if (IsRearTorsionType(t)) {
    // Torsion bars run from each spring position to 3 from the centreline, the same 3 the layout
    // takes off the spring base.
    pic.Line(-dl, 0, -3, 0, PenColour::kRed);
    pic.Line(dr, 0, 3, 0, PenColour::kRed);
  } else {
    pic.Circle(-dl, Finite(v[5]), 3, PenColour::kRed);
    pic.Circle(dr, Finite(v[13]), 3, PenColour::kRed);
  }
  // Every type code not above kRearTruckArmTorsion gets a lateral bar 4 behind the axle, from v[7]
  // left to v[15] right; leaf springs have already returned.
  if (t <= kRearTruckArmTorsion) {
    pic.Line(-Finite(v[7]), -4, Finite(v[15]), -4, PenColour::kGreen);
  }
}

void DrawArc(Picture& pic, double x1, double y1, double x2, double y2, double x3, double y3, PenColour c) {
  // Circle through three points; a straight line when they are in line.
  double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
  // d is zero when the three points are in line, and the centre formulas below would divide by it.
  if (std::fabs(d) < 1e-9) {
    pic.Line(x1, y1, x3, y3, c);
    return;
  }
  double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  double cx = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d;
  double cy = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d;
  double r = std::hypot(x1 - cx, y1 - cy);
  double a1 = std::atan2(y1 - cy, x1 - cx), a2 = std::atan2(y2 - cy, x2 - cx),
         a3 = std::atan2(y3 - cy, x3 - cx);
  // Sweep from the first point to the third through the second.
  auto norm = [](double a) {
    while (a < 0) a += 2 * std::numbers::pi;
    while (a >= 2 * std::numbers::pi) a -= 2 * std::numbers::pi;
    return a;
  };
  // The sweep runs counter-clockwise from the first point to the third; when the second point lies
  // outside that sweep it goes clockwise instead. Example: a1 0, a2 π, a3 π/2 gives π > π/2, so
  // the sweep becomes π/2 − 2π = −3π/2 and passes through π.
  double sweep = norm(a3 - a1);
  if (norm(a2 - a1) > sweep) sweep -= 2 * std::numbers::pi;
  // A centre that overflowed to non-finite draws nothing.
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
  const int steps = 16;
  double px = x1, py = y1;
  for (int i = 1; i <= steps; ++i) {
    double a = a1 + sweep * i / steps;
    double qx = cx + r * std::cos(a), qy = cy + r * std::sin(a);
    pic.Line(px, py, qx, qy, c);
    px = qx;
    py = qy;
  }
}

void DrawSideView(Picture& pic, const ViewInputs& in) {
  const auto& v = in.v;
  const double front = Finite(v[13]), frontH = Finite(v[14]), rear = Finite(v[15]), rearH = Finite(v[16]);
  // The right tire's radius sizes the wheel, and 13 is used when it is zero or negative.
  const double r = in.radiusRight > 0 ? in.radiusRight : 13;
  const double span = std::max({front, rear, r, 30.0}) + 10;
  // The height covers both mounts and the wheel diameter, plus 15 for the labels.
  pic.Reset(-span, span, -5, std::max({frontH, rearH, 2 * r}) + 15);
  pic.Text(-span + 2, pic.top - 2, PenColour::kBlack, "Side View");
  pic.Line(-span, 0, span, 0, PenColour::kBlack);
  pic.Circle(0, r, r, PenColour::kBlack);
  // The leaf sits on the axle and hangs from its front mount and its rear shackle.
  DrawArc(pic, front, frontH, 0, r, -rear, rearH, PenColour::kRed);
  pic.Circle(front, frontH, 1.5, PenColour::kBlue, true);
  pic.Circle(-rear, rearH, 1.5, PenColour::kBlue, true);
  pic.Text(front, frontH + 6, PenColour::kBlack, "Front");
}

void DrawRearView(Picture& pic, const ViewInputs& in) {
  const auto& v = in.v;
  const RearLayoutOutputs& out = *in.out;
  const double tl = Finite(v[2]), tr = Finite(v[10]);
  const double half = std::max({tl, tr, 40.0}) + 15;
  const double rl = in.radiusLeft, rr = in.radiusRight;
  pic.Reset(-half, half, -5, std::max(rl, rr) * 2 + 25);
  pic.Text(-half + 2, pic.top - 2, PenColour::kBlack, "Rear View");
  pic.Text(-half + 2, pic.top - 10, PenColour::kBlack, "Left Side");
  pic.Text(half - 25, pic.top - 10, PenColour::kBlack, "Right Side");
  pic.Line(-half, 0, half, 0, PenColour::kBlack);
  // Axle tilted by the difference of the tire radii; tires square to the axle.
  const double track = tl + tr;
  // The tilt in radians is the rise over the track: radii 13 and 14 over a 60 track give 1/60,
  // about 0.0167.
  const double tilt = track > 0 ? (rr - rl) / track : 0;
  pic.Line(-tl, rl, tr, rr, PenColour::kBlack);
  for (double sgn : {-1.0, 1.0}) {
    double x = sgn > 0 ? tr : -tl;
    double r = sgn > 0 ? rr : rl;
    double w = in.tread;
    double ca = std::cos(tilt), sa = std::sin(tilt);
    // Turns a tire-local offset by the tilt about the tire centre (x, r).
    auto at = [&](double dx, double dy) {
      return std::make_pair(x + dx * ca - dy * sa, r + dx * sa + dy * ca);
    };
    auto p1 = at(-w / 2, -r), p2 = at(w / 2, -r), p3 = at(w / 2, r), p4 = at(-w / 2, r);
    pic.Line(p1.first, p1.second, p2.first, p2.second, PenColour::kBlack);
    pic.Line(p2.first, p2.second, p3.first, p3.second, PenColour::kBlack);
    pic.Line(p3.first, p3.second, p4.first, p4.second, PenColour::kBlack);
    pic.Line(p4.first, p4.second, p1.first, p1.second, PenColour::kBlack);
  }
  const int t = in.type;
  // The coils start at the mean hub height.
  const double hub = (rl + rr) / 2;
  if (!IsRearTorsionType(t)) {
    // Coils lean by their angle: positive tips the top toward the centreline.
    const double len = 12;
    const double dl = Finite(v[3]), dr = Finite(v[11]);
    const double al = Finite(v[4]) * kDegToRad, ar = Finite(v[12]) * kDegToRad;
    // A positive angle moves the left coil's top toward +x and the right coil's top toward −x,
    // both toward the centreline.
    Coil(pic, -dl, hub, -dl + len * std::sin(al), hub + len * std::cos(al), PenColour::kRed);
    Coil(pic, dr, hub, dr - len * std::sin(ar), hub + len * std::cos(ar), PenColour::kRed);
  }
  if (t <= kRearTruckArmTorsion && t != kRearLeafSprings) {
    double lx = -Finite(v[7]), ly = Finite(v[8]), rx = Finite(v[15]), ry = Finite(v[16]);
    // The lateral bar runs from (−v[7], v[8]) to (v[15], v[16]); panhardAxleEnd 0 marks the left
    // end and any other value the right end.
    pic.Line(lx, ly, rx, ry, PenColour::kGreen);
    // The end on the axle is marked.
    if (in.panhardAxleEnd == 0)
      pic.Circle(lx, ly, 1.5, PenColour::kGreen, true);
    else
      pic.Circle(rx, ry, 1.5, PenColour::kGreen, true);
  } else if (t == kRearTrailingArmLadder || t == kRearTruckArmLadder) {
    // These are the two lines whose crossing the layout takes as the ladder roll centre.
    pic.Line(Finite(v[17]), Finite(v[19]), Finite(v[18]), Finite(v[20]), PenColour::kGreen);
    pic.Line(Finite(v[22]), Finite(v[25]), Finite(v[23]), Finite(v[26]), PenColour::kGreen);
  } else if (t == kRearSymmetricFourLink) {
    for (double sgn : {-1.0, 1.0}) {
      pic.Line(sgn * Finite(v[17]), Finite(v[19]), sgn * Finite(v[18]), Finite(v[20]), PenColour::kBlue);
      pic.Line(sgn * Finite(v[22]), Finite(v[25]), sgn * Finite(v[23]), Finite(v[26]), PenColour::kBlue);
    }
  }
  // Roll centre (offset positive to the car's left, which is this view's left).
  const double rcx = -Finite(out.rcOffset), rcy = Finite(out.rcHeight);
  pic.Line(-half, rcy, half, rcy, PenColour::kMagenta, PenStyle::kDotted);
  pic.Circle(rcx, rcy, 2, PenColour::kMagenta, true);
}

}  // namespace

// Returns false only for leaf springs with a zero mount dimension; any other failure is reported
// once and the affected outputs keep their old values, yet the call still returns true.
bool LayOutRearSuspension(const RearLayoutCall& call, RearLayoutOutputs& out) {
  ErrorOnce errors(call.dialogs);
  // Screen mode also needs a screen; otherwise the specs are read, and with neither every value
  // stays 0 and the type −1.
  const bool screen = call.mode == RearLayoutMode::kScreen && call.screen;

  // 1. Reading.
  std::array<double, 27> v{};
  int type = -1;
  int panhardAxleEnd = 1;
  if (screen) {
    for (int i = 1; i <= 26; ++i) v[i] = NumericValue(call.screen->field[i]);
    type = call.screen->type;
    panhardAxleEnd = call.screen->panhardAxleEnd;
  } else if (call.specs) {
    for (int i = 1; i <= 26; ++i) v[i] = call.specs->Value(kMenuRear, i);
    type =
        call.specs->IsBlank(kRearSuspensionType) ? -1 : RoundHalfAway(call.specs->Value(kRearSuspensionType));
    // Any text other than "0" counts as 1.
    panhardAxleEnd = call.specs->Text(kRearPanhardAxleEnd) == "0" ? 0 : 1;
  }
  const bool leaf = type == kRearLeafSprings;
  const bool torsion = IsRearTorsionType(type);
  // Torsion layouts take 3 off each positive spring distance in the spring base, and their coil
  // fore/aft positions are forced to 0.
  const double correction = torsion ? 3 : 0;
  if (torsion) v[5] = v[13] = 0;

  // 2. Track.
  Assign(errors, out.track, v[2] + v[10]);

  // 3. Motion ratios and bump rates.
  if (leaf && (v[13] == 0 || v[14] == 0 || v[15] == 0 || v[16] == 0)) {
    if (screen && call.picture) {
      call.picture->top.Reset(0, 0, 0, 0);
      call.picture->rear.Reset(0, 0, 0, 0);
      call.picture->sideView = true;
      call.picture->rearTitle.clear();
    }
    return false;
  }
  // The symmetric four-link uses the right arm length v[14] for both sides.
  const double la = type == kRearSymmetricFourLink ? v[14] : v[6];
  const double lb = v[14];
  if (leaf) {
    const double f = v[13], r = v[15];
    // Both sides get 1 + (|r − f| / (f + r))^1.5. Example: f 20, r 30 gives 0.2^1.5 ≈ 0.089, a
    // ratio of about 1.089.
    double ratio = 1 + std::pow(std::fabs(r - f) / (f + r), 1.5);
    Assign(errors, out.leftRatio, ratio);
    Assign(errors, out.rightRatio, ratio);
  } else {
    // The arm ratio is (arm − spring distance) / arm × √cos(spring angle). Example: arm 20, spring
    // 5, angle 0 gives 0.75. An arm of zero or less gives 1.
    Assign(errors, out.leftRatio, la <= 0 ? 1.0 : ((la - v[5]) / la) * std::sqrt(std::cos(kDegToRad * v[4])));
    Assign(errors, out.rightRatio,
           lb <= 0 ? 1.0 : ((lb - v[13]) / lb) * std::sqrt(std::cos(kDegToRad * v[12])));
  }
  // The bump rate is ratio² times the spring rate: 0.75² × 200 = 112.5.
  Assign(errors, out.leftRate, out.leftRatio * out.leftRatio * v[1]);
  Assign(errors, out.rightRate, out.rightRatio * out.rightRatio * v[9]);

  // 4. Spring base.
  if (leaf) {
    Assign(errors, out.springBase, v[12] + v[12]);
  } else {
    // Only positive distances are corrected. Example: v[3] 20 on a torsion type counts as 17.
    double dl = v[3] > 0 ? v[3] - correction : v[3];
    double dr = v[11] > 0 ? v[11] - correction : v[11];
    Assign(errors, out.springBase, dl + dr);
  }

  // 5. Roll centre.
  switch (type) {
    case kRearTrailingArmCoil:
    case kRearTruckArmCoil:
    case kRearTrailingArmTorsion:
    case kRearTruckArmTorsion:
      // The roll centre is the midpoint of the bar ends. Example: v[7] 20 and v[15] 18 give an
      // offset of +1, to the left.
      Assign(errors, out.rcHeight, (v[8] + v[16]) / 2);
      Assign(errors, out.rcOffset, (v[7] - v[15]) / 2);
      break;
    case kRearTrailingArmLadder:
    case kRearTruckArmLadder: {
      // The crossing of the two ladder links in the rear view; x is negated so that left stays
      // positive.
      GeoPoint p = IntersectLines({v[17], v[19]}, {v[18], v[20]}, {v[22], v[25]}, {v[23], v[26]});
      Assign(errors, out.rcHeight, p.h);
      Assign(errors, out.rcOffset, -p.x);
      break;
    }
    case kRearSimpleFourLink:
      Assign(errors, out.rcHeight, 1 + v[8]);
      out.rcOffset = 0;
      break;
    case kRearSymmetricFourLink: {
      // Parallel links have no crossing: the height keeps what it had, and nothing is said.
      double hU = v[19] + (v[17] / (v[18] - v[17])) * (v[19] - v[20]);
      double hL = v[26] + (v[23] / (v[22] - v[23])) * (v[26] - v[25]);
      double xU = v[17] * (v[6] + v[7]) / (v[18] - v[17]);
      double xL = v[23] * (v[14] + v[15]) / (v[22] - v[23]);
      double den = (v[7] + xU) + (v[14] + xL);
      double w = den == 0 ? 0 : (v[14] + xL) / den;
      double h = hL + w * (hU - hL);
      // A non-finite h, such as from equal link ends, leaves the height as it was and shows no
      // message.
      if (std::isfinite(h)) out.rcHeight = h;
      out.rcOffset = 0;
      break;
    }
    case kRearLeafSprings:
      // The height of the line from the front mount to the rear shackle at the axle: v[13] 20,
      // v[14] 10, v[15] 30, v[16] 15 give 10 + 20 × 5 / 50 = 12.
      Assign(errors, out.rcHeight, v[14] + v[13] * (v[16] - v[14]) / (v[13] + v[15]));
      out.rcOffset = 0;
      break;
    default:
      break;  // no type chosen: no lateral locator, no roll centre
  }

  // 6. A store call ends here.
  if (!screen) return true;

  // 7. Labels and views.
  if (call.labels) {
    RearLabels& l = *call.labels;
    l.rcHeight = "Roll Center Ht: " + FormatNumber(out.rcHeight, "####0.0");
    // An offset of exactly 0 reads as "Right".
    l.rcSide = std::string("Roll Center ") + (out.rcOffset > 0 ? "Left" : "Right") + ": " +
               FormatNumber(std::fabs(out.rcOffset), "####0.0");
    double factor = 1;
    // The roll factor is √(spring base / track): base 40 on track 60 gives about 0.816. A track of
    // 0 or less keeps 1; a negative base yields NaN, which is reported and leaves both wheel
    // labels unchanged.
    if (out.track > 0) factor = std::sqrt(out.springBase / out.track);
    if (errors.Ok(factor)) {
      l.leftWheel = "Wheel Rates\nBump = " + FormatNumber(out.leftRate, "####0") +
                    "\nRoll = " + FormatNumber(out.leftRate * factor, "####0");
      l.rightWheel = "Wheel Rates\nBump = " + FormatNumber(out.rightRate, "####0") +
                     "\nRoll = " + FormatNumber(out.rightRate * factor, "####0");
    }
  }
  if (call.picture) {
    // Without specs the tire radii and tread stay 0.
    ViewInputs vi{type, v, panhardAxleEnd, 0, 0, 0, &out};
    if (call.specs) {
      // The radius is the circumference / 3.14 / 2: 82 gives about 13.06.
      vi.radiusLeft = Finite(call.specs->Value(kLeftRearCircumference) / 3.14 / 2);
      vi.radiusRight = Finite(call.specs->Value(kRightRearCircumference) / 3.14 / 2);
      vi.tread = Finite(call.specs->Value(kRearTreadWidth));
    }
    DrawTopView(call.picture->top, vi, call.typeText);
    // Leaf springs replace the rear view with the side view in the second picture.
    call.picture->sideView = leaf;
    if (leaf) {
      call.picture->rearTitle = "Side View";
      DrawSideView(call.picture->rear, vi);
    } else {
      call.picture->rearTitle = "Rear View";
      DrawRearView(call.picture->rear, vi);
    }
  }
  return true;
}

}  // namespace ovw
