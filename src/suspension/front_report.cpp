// Front section of the suspension report, the shim calculation and stepped lists
// (see front_report.h).
#include "suspension/front_report.h"

#include <cmath>

#include "core/field_reader.h"
#include "core/text_file.h"
#include "core/text_number.h"

namespace ovw {

namespace {

// Builds a two-column line: the right value is padded with spaces to 15 characters so the left
// value starts 15 characters after the label. For example, a right value "  250.0" (7 characters)
// gets 8 spaces. A right value of 15 or more characters gets no padding, and the left value
// follows it directly.
std::string TwoValues(const std::string& label, const std::string& right, const std::string& left) {
  std::string line = label + right;
  if (right.size() < 15) line.append(15 - right.size(), ' ');
  return line + left;
}

}  // namespace

std::vector<std::string> FrontReportLines(const std::vector<std::string>& items,
                                          const std::string& vehicleName, const std::string& frontName,
                                          double rightSpringRate, double leftSpringRate, double rollBarRate,
                                          const FrontPassResults& results, int solvedType) {
  // Indexes past the end of items give an empty label, so a short or empty template still yields
  // one line per report item.
  auto item = [&](int i) { return i < static_cast<int>(items.size()) ? items[i] : std::string(); };
  const FrontSideResults& r = results.side[kRightSide];
  const FrontSideResults& l = results.side[kLeftSide];
  const bool axle = solvedType == kFrontStraightAxle;
  auto pair = [&](double rv, double lv, const char* pattern) {
    return std::make_pair(FormatNumber(rv, pattern), FormatNumber(lv, pattern));
  };
  // A straight axle has no anti-roll bar ratio, so items 15 to 17 print zeros.
  const double barRatio = axle ? 0 : results.rollBarRatio;
  std::vector<std::string> lines;
  // The leading one-space line plus one line per item.
  lines.reserve(kFrontReportItems + 1);
  lines.push_back(" ");
  // Cases that build their whole line use continue, which skips the two-column line at the bottom
  // of the loop. Only the paired right/left cases break out of the switch to reach it.
  for (int i = 0; i < kFrontReportItems; ++i) {
    const std::string t = item(i);
    std::pair<std::string, std::string> v;
    switch (i) {
      case 0:
        lines.push_back(t + vehicleName);
        continue;
      case 5:
        lines.push_back(t + frontName);
        continue;
      case 6:
        v = pair(rightSpringRate, leftSpringRate, "####.#");
        break;
      case 7:
        // Item 7 is the square root of the installation ratio's magnitude; fabs keeps sqrt defined
        // when a ratio is negative.
        v = pair(std::sqrt(std::fabs(r.installationRatio)), std::sqrt(std::fabs(l.installationRatio)),
                 "##.000");
        break;
      case 8:
        v = pair(r.installationRatio, l.installationRatio, "##.000");
        break;
      case 9:
        v = pair(r.springAngle, l.springAngle, "###.0");
        break;
      case 10:
        v = pair(r.wheelRate, l.wheelRate, "####.0");
        break;
      case 11:
        v = axle ? pair(0, 0, "####.0") : pair(r.instantCentre.h, l.instantCentre.h, "####.0");
        break;
      case 12:
        v = axle ? pair(0, 0, "####.0") : pair(r.swingArm, l.swingArm, "####.0");
        break;
      case 13:
        v = axle ? pair(0, 0, "###.00") : pair(r.scrubRadius, l.scrubRadius, "###.00");
        break;
      case 14:
        // Single-value items are set eight spaces after their label.
        lines.push_back(t + "        " + FormatNumber(rollBarRate, "####"));
        continue;
      case 15:
        lines.push_back(t + "        " + FormatNumber(barRatio, "##.000"));
        continue;
      case 16:
        // Item 16 is the square of the bar ratio and item 17 is that square times the bar rate.
        // For example, a ratio of 0.8 and a rate of 300 give 0.640 and 192.0.
        lines.push_back(t + "        " + FormatNumber(barRatio * barRatio, "##.000"));
        continue;
      case 17:
        lines.push_back(t + "        " + FormatNumber(barRatio * barRatio * rollBarRate, "####.0"));
        continue;
      default:
        lines.push_back(t);
        continue;
    }
    lines.push_back(TwoValues(t, v.first, v.second));
  }
  return lines;
}

void WriteFrontReportSection(FrontReportRequest& request, double rightSpringRate, double leftSpringRate,
                             double rollBarRate, const FrontPassResults& results, int solvedType) {
  // Both are reset first, so a result from an earlier call never survives this one.
  request.written = false;
  request.error.clear();
  std::vector<std::string> items;
  // An unreadable template only sets the error. The section is still built with empty labels and
  // written, and a later write failure replaces this message.
  if (auto lines = ReadTextLines(request.folder.Path(kSuspensionReportTemplate))) {
    items = ReadInputItems(*lines);
  } else {
    // The numbers still go into the report; only their labels are missing.
    request.error = std::string(kSuspensionReportTemplate) + " is not readable.";
  }
  auto lines = FrontReportLines(items, request.vehicleName, request.frontName, rightSpringRate,
                                leftSpringRate, rollBarRate, results, solvedType);
  WriteResult w = WriteTextLines(request.folder.Path(kSuspensionReportWorkFile), lines);
  if (!w.ok) {
    request.error = w.error;
    return;
  }
  request.written = true;
}

ShimResult ShimUpperPivot(const FrontScreenFields& fields, double shim, bool removed, Side side) {
  ShimResult result;
  // A zero shim leaves the whole result at its defaults: status 0 and the default point.
  if (shim == 0) return result;
  // Negating the shim makes the same outward move below go inboard instead.
  if (removed) shim = -shim;
  auto f = [&](int i) { return NumericValue(fields.field[i]); };
  const bool right = side == Side::kRight;
  // The right side reads fields 0..11 and the left side fields 16..27: the X values of the four
  // points are at base+0..3 and their heights at base+8..11. The right side's X values are
  // negated.
  const int base = right ? 0 : 16;
  const double sgn = right ? -1.0 : 1.0;
  GeoPoint ub{sgn * f(base + 0), f(base + 8)};
  GeoPoint uf{sgn * f(base + 1), f(base + 9)};
  GeoPoint lb{sgn * f(base + 2), f(base + 10)};
  GeoPoint lf{sgn * f(base + 3), f(base + 11)};
  // Lengths come from the static points before the pivot moves, so the solve keeps them fixed.
  ArmLengths lengths;
  lengths.upperArm = Distance(uf, ub);
  lengths.lowerArm = Distance(lf, lb);
  lengths.upright = Distance(lb, ub);
  // Shims behind the pivot push it outboard.
  uf.x += sgn * shim;
  // Only the upper pivot moves, so the spacing to the lower frame pivot is measured again.
  lengths.pivotSpacing = Distance(lf, uf);
  // The solve starts from the static upper ball joint, and this point is kept if no placement
  // succeeds.
  GeoPoint a = ub;
  result.status = SolveUpperJoint(uf, lb, lf, lengths, side, a);
  result.newUpperBall = a;
  result.computed = true;
  // Gives the line's angle from horizontal in 0..180 degrees, with 90 for a vertical line. For
  // example, dx -1 and dy 1 give atan of -45 degrees, which becomes 135.
  auto axisAngle = [](double dx, double dy) {
    if (dx == 0) return 90.0;
    double angle = std::atan(dy / dx) / kDegToRad;
    return angle < 0 ? angle + 180 : angle;
  };
  // Signed X of the ball-joint line, lower minus upper.
  double staticDx = right ? f(0) - f(2) : f(18) - f(16);
  double staticAngle = axisAngle(staticDx, ub.h - lb.h);
  double newAngle = axisAngle(lb.x - a.x, a.h - lb.h);
  double change = staticAngle - newAngle;
  // A non-finite difference is reported as no change.
  result.camberChange = std::isfinite(change) ? change : 0;
  return result;
}

// Lists up to shown values before the last one, adds " ...." only when values are left out, then
// the last value. For example, n 9 from 0 by 1 on one line gives 0 to 4, then " ....", then 8. n 1
// gives only start.
std::string ListSteps(int n, double start, double step, bool multiline) {
  const std::string separator = multiline ? "\n" : "    ";
  const int shown = multiline ? 3 : 5;
  std::string text;
  for (int i = 0; i < shown && i + 1 < n; ++i) text += PlainNumber(start + step * i) + separator;
  if (n > (multiline ? 4 : 6)) text += " ...." + separator;
  text += PlainNumber(start + step * (n - 1));
  return text;
}

}  // namespace ovw
