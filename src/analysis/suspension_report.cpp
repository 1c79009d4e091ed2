// Suspension reports, FLLD and natural-frequency grading and the FLLD finder
// (see suspension_report.h).
#include "analysis/suspension_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/field_reader.h"
#include "core/spec_slots.h"
#include "core/spec_store.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "suspension/front_report.h"

namespace ovw {

namespace {

// Line break used when joining report lines.
constexpr const char* kBreak = "\r\n";
// Bounds the FLLD finder loop when it would otherwise never converge.
constexpr int kFinderPassLimit = 10000;

// Uppercases both sides byte by byte, so "HIGH" matches "higher"; unsigned char keeps negative
// chars valid for toupper.
bool ContainsIgnoringCase(const std::string& text, const std::string& word) {
  auto it = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
  return it != text.end();
}

// Splits text with embedded breaks, such as the FLLD note, into separate report lines.
void AppendLines(std::vector<std::string>& lines, const std::string& text) {
  std::vector<std::string> parts = SplitLines(text);
  for (std::string& p : parts) lines.push_back(std::move(p));
}

// No break follows the last line; BuildSuspensionReport appends one.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += kBreak;
    text += lines[i];
  }
  return text;
}

// An unreadable template sets the report error and returns no items, so callers continue with
// blank labels.
std::vector<std::string> TemplateItems(const ProgramFolder& folder, const char* path, std::string& error) {
  auto lines = ReadTextLines(folder.Path(path));
  if (!lines) {
    error = kReportDataError;
    return {};
  }
  return ReadInputItems(*lines);
}

}  // namespace

// The front roll centre height is kept in inches and the rear in feet; LateralLoadTransfer divides
// only the front by 12.
RollParameters RollParametersOf(const AnalysisConstants& k) {
  RollParameters p;
  p.frontStiffness = k.frontRollStiffness;
  p.rearStiffness = k.rearRollStiffness;
  p.totalStiffness = k.totalRollStiffness;
  p.frontRcHeightIn = k.front.rollCentre.h;
  p.rearRcHeight = k.rearRcHeight;
  return p;
}

// beta is the bank in radians with its own sign, unlike bankRad. Each axle's transfer is a
// geometric roll-centre part plus the axle's stiffness share of the roll term. yf and yr place the
// CG from the left fraction: 0.55 on a 5 ft track gives 0.25 ft. A front of 600 and rear of 400
// give an FLLD of 60%.
LoadTransfer LateralLoadTransfer(const AnalysisConstants& k, const RollParameters& p) {
  const double beta = k.bankAngle * 0.01745;
  const double acc = std::cos(beta) - std::sin(beta);
  const double W = k.totalWeight;
  const double normal = W * (std::cos(beta) + std::sin(beta));
  const double dn = normal - W;
  const double r = k.rearFraction;
  const double h = k.cgHeight - (p.rearRcHeight * r + (p.frontRcHeightIn / 12) * (1 - r));
  const double yf = k.frontTrack * (k.leftFraction - 0.5), yr = k.rearTrack * (k.leftFraction - 0.5);
  const double K = p.totalStiffness;
  LoadTransfer t;
  t.front = (p.frontRcHeightIn / 12) * (1 - r) * acc * W / k.frontTrack +
            p.frontStiffness * (h * acc * W - yf * dn) / ((K - yf * acc * W - h * normal) * k.frontTrack);
  t.rear = p.rearRcHeight * r * acc * W / k.rearTrack +
           p.rearStiffness * (h * acc * W - yr * dn) / ((K - yr * acc * W - h * normal) * k.rearTrack);
  t.flld = 100 * t.front / (t.front + t.rear);
  return t;
}

FlldGrade FlldComments(double frontLlt, double rearLlt, double rearWeightPercent) {
  FlldGrade g;
  // A zero transfer on either axle returns an empty grade with no comment or verdict.
  if (frontLlt == 0 || rearLlt == 0) return g;
  const double flld = 100 * frontLlt / (frontLlt + rearLlt);
  const double frontWeight = 100 - rearWeightPercent;
  // The starting point is front weight plus 5: 52% rear weight gives 48 and 53.
  const double start = frontWeight + 5;
  const bool higher = flld > start;
  const char* direction = higher ? "Higher" : "Lower";
  const char* handling = higher ? "Understeer" : "Oversteer";
  const char* grade = nullptr;
  const char* word = nullptr;
  // Bands are more than 15, 10 or 5 points from the start, widest first. FLLD 60 against 53 is 7
  // over: "somewhat Higher", verdict "some Understeer". Exactly 5 off stays Neutral.
  if (flld > start + 15 || flld < start - 15) {
    grade = "VERY MUCH";
    word = "HEAVY";
  } else if (flld > start + 10 || flld < start - 10) {
    grade = "Much";
    word = "Moderate";
  } else if (flld > start + 5 || flld < start - 5) {
    grade = "somewhat";
    word = "some";
  }
  const std::string shown = FormatNumber(flld, "###.0");
  if (grade) {
    g.comment = "  Your FLLD of " + shown + "% is " + grade + " " + direction + " than typically used.";
    g.verdict = std::string(word) + " " + handling;
  } else {
    g.comment = "  Your FLLD of " + shown + "% is close to what is typically recommended.";
    g.verdict = "Neutral";
  }
  g.note = "  A suggested 'starting point' for FLLD (Front Lateral Load Distribution) is" +
           PlainNumber(start) + "%." + kBreak + "    This is based on adding 5% to this vehicle's" +
           PlainNumber(frontWeight) + "% Front Weight Distribution.";
  return g;
}

std::string FrequencyComments(double front, double rear) {
  std::string text;
  const std::string f = TrimmedNumber(front), r = TrimmedNumber(rear);
  const char* word = nullptr;
  // Compares rear with front first: rear more than 0.5 above front, or between 0.2 and 0.5 above,
  // adds a line about the front.
  if (rear > front + 0.5)
    word = "Very Much Lower";
  else if (rear > front + 0.2)
    word = "not significantly higher";
  if (word) {
    text += "  The average Front spring's Natural Frequency (" + f + ") is " + word + " than the" + kBreak +
            "    Rear spring's Natural Frequency (" + r + ")." + kBreak;
  }
  // The higher and lower bands do not overlap for either axle's thresholds, so at most one word is
  // chosen. A value between the two innermost limits gets none.
  auto grade = [](double v, double vh, double mh, double sh, double vl, double ml, double sl) -> const char* {
    const char* w = nullptr;
    if (v > vh)
      w = "Very Much Higher";
    else if (v > mh)
      w = "Much Higher";
    else if (v > sh)
      w = "somewhat higher";
    if (v < vl)
      w = "Very Much Lower";
    else if (v < ml)
      w = "Much Lower";
    else if (v < sl)
      w = "somewhat lower";
    return w;
  };
  // Rear 2.4 passes 2.3 but not 2.7 and reads "Much Higher".
  if (const char* w = grade(rear, 2.7, 2.3, 1.9, 0.7, 0.9, 1.2))
    text += "  The average Rear spring's Natural Frequency (" + r + ") is " + w + " than normal." + kBreak;
  // Front 1.0 is under 1.1 but not 0.9 and reads "Much Lower".
  if (const char* w = grade(front, 2.9, 2.5, 2.2, 0.9, 1.1, 1.3))
    text += "  The average Front spring's Natural Frequency (" + f + ") is " + w + " than normal." + kBreak;
  return text;
}

// Iteratively adjusts one parameter chosen by kind until FLLD is within 0.01% of the target: 1
// front springs, 2 front bar, 3 front roll-centre height, 4 rear springs, any other value rear
// roll-centre height. Each pass moves halfway toward the needed ratio. found() reports the end
// value of the chosen parameter.
FlldFinderResult FindFlld(const AnalysisConstants& k, int kind, double target) {
  FlldFinderResult result;
  RollParameters p = RollParametersOf(k);
  double frontFrequency = (k.naturalFrequency[kLF] + k.naturalFrequency[kRF]) / 2;
  double rearFrequency = (k.naturalFrequency[kLR] + k.naturalFrequency[kRR]) / 2;
  const double m = k.front.rollBarRatio;
  const double tf = k.frontTrack;
  // From here kLF and kRF name these two rates, not the corner indices used above.
  const double kLF = k.front.leftWheelRate, kRF = k.front.rightWheelRate;
  // Isolates the bar's part of the front stiffness, so kinds 1 and 2 can change the springs or the
  // bar while holding the other fixed.
  const double barPart = 12 * tf * tf * k.barRate * m * m;
  const double springsPart0 = p.frontStiffness - barPart;
  const float kf0 = p.frontStiffness, kr0 = p.rearStiffness;
  const double hfr0 = p.frontRcHeightIn, hrr0 = p.rearRcHeight;
  double barRate = k.barRate;

  auto found = [&]() -> double {
    switch (kind) {
      case 1:
        // Reports the front springs' end stiffness as a multiple of their stiffness from the wheel
        // rates.
        return (p.frontStiffness - barPart) / (12 * tf * tf * kLF * kRF / (kLF + kRF));
      case 2:
        return barRate;
      case 3:
        return p.frontRcHeightIn;
      case 4:
        return static_cast<double>(p.rearStiffness) / kr0;
      default:
        return p.rearRcHeight * 12;
    }
  };

  LoadTransfer t = LateralLoadTransfer(k, p);
  result.flldStart = t.flld;
  double flld = t.flld;
  bool stopped = false;
  int passes = 0;
  // Example: target 55 with FLLD 50 gives up = 1.05 and down ≈ 0.955 for this pass.
  while (std::fabs(target / flld - 1) > 0.0001) {
    // Stops on the pass limit or a non-finite FLLD.
    if (++passes > kFinderPassLimit || !std::isfinite(flld)) {
      stopped = true;
      break;
    }
    const double up = 0.5 * (target / flld + 1);    // more front transfer wanted: stiffen the front
    const double down = 0.5 * (flld / target + 1);  // or soften the rear
    bool inside = true;
    switch (kind) {
      case 1: {
        const double before = p.frontStiffness - barPart;
        p.frontStiffness = static_cast<float>(p.frontStiffness * up);
        // Frequency follows the square root of the springs' stiffness change.
        frontFrequency *= std::sqrt((p.frontStiffness - barPart) / before);
        inside = frontFrequency >= 1 && frontFrequency <= 4 && p.frontStiffness > 0.1 * kf0 &&
                 p.frontStiffness < 10 * kf0;
        break;
      }
      case 2:
        p.frontStiffness = static_cast<float>(p.frontStiffness * up);
        // Converts the front stiffness change into bar rate by the bar's 12·tf²·m² factor.
        barRate = k.barRate + (p.frontStiffness - springsPart0 - barPart) / (12 * tf * tf * m * m);
        inside =
            barRate >= 0 && barRate <= 20000 && p.frontStiffness > 0.1 * kf0 && p.frontStiffness < 10 * kf0;
        break;
      case 3:
        // An additive step in inches: up 1.05 raises the height by 0.15.
        p.frontRcHeightIn += 3 * (up - 1);
        inside = p.frontRcHeightIn > -40 && p.frontRcHeightIn < 400;
        break;
      case 4: {
        const double before = p.rearStiffness;
        p.rearStiffness = static_cast<float>(p.rearStiffness * down);
        rearFrequency *= std::sqrt(p.rearStiffness / before);
        inside = rearFrequency >= 1 && rearFrequency <= 4 && p.rearStiffness > 0.1 * kr0;
        break;
      }
      default:
        // A multiplicative step, so a zero rear height stays zero until the pass limit stops the
        // loop.
        p.rearRcHeight *= down;
        inside = p.rearRcHeight > -40 && p.rearRcHeight < 400;
        break;
    }
    p.totalStiffness = p.frontStiffness + p.rearStiffness;
    // Leaving a parameter's range, or a frequency outside 1..4 Hz, stops the search.
    if (!inside) {
      stopped = true;
      break;
    }
    flld = LateralLoadTransfer(k, p).flld;
  }
  // 0 marks a stopped search; callers test for it.
  result.flldReached = stopped ? 0 : flld;
  result.found = found();
  // old is filled only for the two roll-centre kinds, both in inches.
  if (kind == 3) result.old = hfr0;
  if (kind == 5) result.old = hrr0 * 12;
  result.frontFrequency = frontFrequency;
  result.rearFrequency = rearFrequency;
  return result;
}

std::optional<FlldFinderResult> RunFlldFinder(SuspensionAnalysisState& state, const AnalysisContext& ctx,
                                              int kind, double targetPercent, std::string* message) {
  // Re-initialises with the finder caller and no drawing, so the search uses fresh constants.
  AnalysisContext finder = ctx;
  finder.caller = AnalysisCaller::kFinder;
  finder.picture = nullptr;
  state.failed = false;
  if (InitialiseSuspensionAnalysis(state, finder) != AnalysisStart::kReady) {
    if (message)
      *message = state.start == AnalysisStart::kIncomplete ? kIncompleteSpecsText : GeometryErrorText(false);
    return std::nullopt;
  }
  return FindFlld(state.constants, kind, targetPercent);
}

namespace {

// One template line of the calculations report with its value.
std::string ValueLine(const std::string& label, double value, const char* pattern) {
  // Places the value eight spaces after the label.
  return label + "        " + FormatNumber(value, pattern);
}

std::string TwoValueLine(const std::string& label, double first, double second, const char* pattern) {
  std::string a = FormatNumber(first, pattern);
  // The first value is padded to 15 characters so the second column lines up; a longer value is
  // not cut.
  if (a.size() < 15) a.append(15 - a.size(), ' ');
  return label + a + FormatNumber(second, pattern);
}

std::string SideLine(const std::string& label, double value, bool right, const char* pattern) {
  // Prints the magnitude, and the caller's flag picks the side word.
  return ValueLine(label, std::fabs(value), pattern) + (right ? "    Right" : "    Left");
}

std::vector<std::string> CalculationsLines(const SuspensionAnalysisState& state, const AnalysisContext& ctx,
                                           const ReportRequest& request, std::string& error) {
  const AnalysisConstants& k = state.constants;
  const SpecStore& s = *ctx.specs;
  std::vector<std::string> items = TemplateItems(ctx.folder, kSuspensionReportTemplate, error);
  std::vector<std::string> lines =
      FrontReportLines(items, s.DisplayName(kKindVehicle), s.DisplayName(kKindFront), k.rightFrontSpring,
                       k.leftFrontSpring, k.barRate, ctx.front->passes[kStaticPass], ctx.front->solvedType);
  const RollParameters p = RollParametersOf(k);
  const LoadTransfer t = LateralLoadTransfer(k, p);
  const FlldGrade grade = FlldComments(t.front, t.rear, k.rearFraction * 100);
  const auto& nf = k.naturalFrequency;
  const double K = k.totalRollStiffness, W = k.totalWeight;
  // Computed the same way as rollArm, from the front roll centre height in inches.
  const double h =
      k.cgHeight - (k.rearRcHeight * k.rearFraction + (k.front.rollCentre.h / 12) * (1 - k.rearFraction));
  const double m = k.front.rollBarRatio, B = k.barRate;
  const double kl = k.front.leftWheelRate, kr = k.front.rightWheelRate;
  for (int n = 17; n <= 52; ++n) {
    const std::size_t index = static_cast<std::size_t>(n) + 1;
    const std::string label = index < items.size() ? items[index] : std::string();
    switch (n) {
      case 17:
        lines.push_back(TwoValueLine(label, nf[kRF], nf[kLF], "###.00"));
        break;
      case 18:
        lines.push_back(ValueLine(label, k.front.rollCentre.h, "##.00"));
        break;
      case 19:
        // A negative X is labelled Right.
        lines.push_back(SideLine(label, k.front.rollCentre.x, k.front.rollCentre.x < 0, "###.00"));
        break;
      case 21:
        // Dividing by 57.3 turns the per-radian stiffness into per degree.
        lines.push_back(ValueLine(label, k.frontRollStiffness / 57.3, "###.0"));
        break;
      case 22:
        // The bar's percent of front roll stiffness. Bar 100 at ratio 0.7 gives 49; with springs
        // 200 and 200 giving 100, that is about 32.9%.
        lines.push_back(ValueLine(label, 100 * B * m * m / (B * m * m + kl * kr / (kl + kr)), "###.0"));
        break;
      case 23:
        lines.push_back(ValueLine(label, 100 * k.frontRollStiffness / K, "###.0"));
        break;
      case 25:
        lines.push_back(ValueLine(label, t.front, "###.0"));
        break;
      case 26:
        lines.push_back(ValueLine(label, t.flld, "###.0"));
        break;
      case 30:
        lines.push_back(label + s.DisplayName(kKindRear));
        break;
      case 31:
        lines.push_back(
            TwoValueLine(label, s.Value(kRightRearSpringRate), s.Value(kLeftRearSpringRate), "#####0."));
        break;
      case 32:
        lines.push_back(TwoValueLine(label, nf[kRR], nf[kLR], "###.00"));
        break;
      case 33:
        lines.push_back(ValueLine(label, 12 * k.rearRcHeight, "###.00"));
        break;
      case 34:
        lines.push_back(SideLine(label, k.rear.rcOffset, k.rear.rcOffset < 0, "###.00"));
        break;
      case 36:
        lines.push_back(ValueLine(label, k.rearRollStiffness / 57.3, "###.0"));
        break;
      case 37:
        lines.push_back(ValueLine(label, 100 * k.rearRollStiffness / K, "###.0"));
        break;
      case 39:
        lines.push_back(ValueLine(label, t.rear, "###.0"));
        break;
      case 40:
        lines.push_back(ValueLine(label, 100 * t.rear / (t.front + t.rear), "###.0"));
        // h 0.875, W 3200 and K 60000 give 57.3·2800/57200 ≈ 2.80.
        break;
      case 44:
        lines.push_back(ValueLine(label, K / 57.3, "###.0"));
        break;
      case 45:
        lines.push_back(ValueLine(label, 12 * h, "###.0"));
        break;
      case 46:
        lines.push_back(ValueLine(label, 57.3 * h * W / (K - h * W), "###.00"));
        break;
      case 47:
        lines.push_back(ValueLine(label, t.front + t.rear, "#####0."));
        break;
      case 48: {
        std::string line = label;
        // The verdict is padded to column 47.
        if (line.size() < 47) line.append(47 - line.size(), ' ');
        lines.push_back(line + grade.verdict);
        break;
      }
      case 51:
        lines.push_back(ValueLine(label, 12 * k.b, "###.0"));
        break;
      case 52:
        lines.push_back(ValueLine(label, std::fabs(12 * k.y), "###.0") +
                        (k.y > 0 ? "    Right" : "    Left"));
        break;
      default:
        lines.push_back(label);
        break;
    }
  }

  // Comments on the natural frequencies and the FLLD.
  const double front = std::round(((nf[kLF] + nf[kRF]) / 2) * 100) / 100;
  const double rear = std::round(((nf[kLR] + nf[kRR]) / 2) * 100) / 100;
  const std::string frequency = FrequencyComments(front, rear);
  bool heading = false;
  if (!frequency.empty()) {
    lines.push_back("Comments:");
    heading = true;
    AppendLines(lines, frequency);
    // Matches any "Higher" or "higher" in the text, "not significantly higher" included.
    if (ContainsIgnoringCase(frequency, "HIGH"))
      lines.push_back("  A high Natural Frequency means the springs are too stiff.");
  }
  if (!grade.comment.empty()) {
    // The heading appears only once, whether or not frequency comments came first.
    if (!heading) lines.push_back("Comments:");
    lines.push_back(grade.comment);
    AppendLines(lines, grade.note);
  }
  if (request.withComments) {
    lines.push_back("");
    lines.push_back("Front Suspension Comments ------------------------------------");
    AppendLines(lines, s.comments[kKindFront]);
    lines.push_back("");
    lines.push_back("Rear Suspension Comments -------------------------------------");
    AppendLines(lines, s.comments[kKindRear]);
  }
  return lines;
}

// The items of the suggestions template after its 13 header lines, with their field counts.
constexpr int kSuggestionHeaderLines = 13;

std::vector<std::string> SuggestionLines(const SuspensionAnalysisState& state, const AnalysisContext& ctx,
                                         std::string& error) {
  const AnalysisConstants& k = state.constants;
  const SpecStore& s = *ctx.specs;
  std::vector<std::string> items = TemplateItems(ctx.folder, kSuggestionsTemplate, error);
  std::size_t next = 0;
  auto field = [&]() -> std::string {
    if (next < items.size()) return items[next++];
    if (error.empty() && !items.empty()) error = kReportDataError;
    ++next;
    return {};
  };
  std::vector<std::string> lines{"Suspension Recommendations"};
  for (int i = 0; i < kSuggestionHeaderLines; ++i) {
    std::string line = field();
    if (i == 1) line += s.DisplayName(kKindVehicle);
    if (i == 3) line += PlainNumber(s.Value(kVehicleWeight)) + " lbs,";
    lines.push_back(line);
  }
  auto item = [&](const std::string& value) {
    const std::string label = field();
    const std::string unit = field();
    lines.push_back(label + "  " + value + " " + unit);
  };
  auto twoItem = [&](const std::string& first, const std::string& second) {
    const std::string label = field();
    const std::string unit = field();
    const std::string unit2 = field();
    lines.push_back(label + "  " + first + " " + unit + "    " + second + " " + unit2);
  };
  auto shown = [](double v, const char* pattern) {
    return std::isfinite(v) ? FormatNumber(v, pattern) : "-";
  };

  const double W = k.totalWeight;
  const auto& L = k.staticLoads;
  // Downforce loads the springs: stiffen them for a fast car with a lot of downforce.
  const double aero = (k.firstDownForce + W) / W;
  const double c = aero > 1.25 ? 1 + k.firstMph * (aero - 1.25) * 0.01 : 1;
  // Inverts the natural-frequency formula for a 2.0 Hz right front wheel rate; the left front uses
  // a c 0.15 lower.
  const double frontTarget = std::pow(2.0 / 0.159, 2) * k.sprungFraction * L[kRF] / 384;
  const double rfWheel = c * frontTarget, lfWheel = (c - 0.15) * frontTarget;
  // Scales the current spring by the ratio of target to present wheel rate.
  const double rfSpring = s.Value(kRightFrontSpringRate) * rfWheel / k.front.rightWheelRate;
  const double lfSpring = s.Value(kLeftFrontSpringRate) * lfWheel / k.front.leftWheelRate;
  // The same for 1.6 Hz on the average rear corner load.
  const double rearTarget = std::pow(1.6 / 0.159, 2) * k.sprungFraction * (L[kLR] + L[kRR]) / 384 / 2;
  const double curvature = k.firstCurvature;
  // Curvature 200 or less gives 1, 500 or more gives 0, linear between: 350 gives 0.5.
  const double g = curvature <= 200 ? 1 : curvature <= 500 ? (500 - curvature) / 300 : 0;
  // Tight turns load the right rear most: it gets the stiffer spring.
  const double rrWheel = (c + 0.15 * g) * rearTarget, lrWheel = c * rearTarget;
  // A zero ratio gives 0 instead of dividing.
  auto springOf = [](double wheel, double ratio) { return ratio != 0 ? wheel / (ratio * ratio) : 0.0; };
  const double rrSpring = springOf(rrWheel, k.rear.rightRatio),
               lrSpring = springOf(lrWheel, k.rear.leftRatio);
  const double m = k.front.rollBarRatio;
  const float rearStiffness = AxleRollStiffness(lrWheel, rrWheel, k.rearSpringBase, 0, m);
  const float springsStiffness = AxleRollStiffness(lfWheel, rfWheel, k.frontTrack, 0, m);
  // The stiffness a bar rate of 100 adds; the bar needed scales linearly from it.
  const double barAdds = AxleRollStiffness(lfWheel, rfWheel, k.frontTrack, 100, m) - springsStiffness;
  // Sizes the front so that springs plus bar equal 3.35 times the rear, a total of 4.35 times the
  // rear. If the springs already exceed that, the bar stays 0 and the total is the plain sum.
  // barAdds of 0 gives 9999.
  const double needed = 3.35 * rearStiffness - springsStiffness;
  double bar = 0;
  double total = rearStiffness + springsStiffness;
  if (needed > 0) {
    bar = barAdds != 0 ? 100 * needed / barAdds : 9999;
    total = 4.35 * rearStiffness;
  }
  const double h = k.rollArm;
  const double rollAngle = 57.3 * h * W / (total - h * W) * k.firstCornerGs;
  const double flldTarget = (100 - s.Value(kRearWeightPercent)) + 5;
  // A copy with the recommended stiffnesses; FindFlld kind 5 then finds the rear roll-centre
  // height that reaches the FLLD target.
  AnalysisConstants recommended = k;
  recommended.frontRollStiffness = static_cast<float>(total - rearStiffness);
  recommended.rearRollStiffness = rearStiffness;
  recommended.totalRollStiffness = static_cast<float>(total);
  const FlldFinderResult rc = FindFlld(recommended, 5, flldTarget);
  // Example: a 300 ft infield, no bank, rear track 5.33 and circumference 88 give a radius of 150
  // and a stagger of 88·5.33/155.33 ≈ 3.02.
  const double turnRadius = k.infieldWidth / 2 / std::cos(k.bankAngle * 0.01745);
  const double rrCircumference = s.Value(kRightRearCircumference);
  const double stagger = rrCircumference * k.rearTrack / (turnRadius + k.rearTrack);

  // Each item takes a label and a unit from the template, in this order; twoItem takes three
  // fields.
  item(shown(rfSpring, "####0"));
  item(shown(lfSpring, "####0"));
  item(shown(rrSpring, "####0"));
  item(shown(lrSpring, "####0"));
  item(shown(bar, "##0"));
  item(shown(total / 57.3, "#####0"));
  item(shown(rollAngle, "##.00"));
  item(shown(flldTarget, "###.0"));
  item(rc.flldReached != 0 ? shown(rc.found, "###.00") : std::string("not found"));
  item(shown(k.front.rollCentre.h, "###.00"));
  item(shown(12 * k.rearRcHeight, "###.00"));
  twoItem(shown(k.trackLength, "####0"), shown(k.bankAngle, "##0.0"));
  twoItem(shown(12 * k.rearTrack, "###.0"), shown(k.infieldWidth, "###0"));
  item(shown(rrCircumference, "###.00"));
  item(shown(stagger, "##.0"));
  item(shown(s.Value(kLeftWeightPercent), "##0.0"));
  return lines;
}

std::vector<std::string> AdjustmentLines(const AnalysisContext& ctx, std::string& error) {
  // The template items follow the title unchanged.
  std::vector<std::string> lines{"Suspension Tuning"};
  for (std::string& item : TemplateItems(ctx.folder, kAdjustmentsTemplate, error))
    lines.push_back(std::move(item));
  return lines;
}

}  // namespace

ReportText BuildSuspensionReport(const SuspensionAnalysisState& state, const AnalysisContext& ctx,
                                 const ReportRequest& request) {
  ReportText report;
  std::vector<std::string> lines;
  switch (request.kind) {
    case SuspensionReportKind::kCalculations:
      lines = CalculationsLines(state, ctx, request, report.error);
      break;
    case SuspensionReportKind::kSuggestions:
      lines = SuggestionLines(state, ctx, report.error);
      break;
    case SuspensionReportKind::kAdjustments:
      lines = AdjustmentLines(ctx, report.error);
      break;
  }
  // Any template error is returned in report.error alongside the text built from whatever labels
  // were found.
  report.text = Join(lines) + kBreak;
  return report;
}

std::optional<ReportText> SuspensionReport(SuspensionAnalysisState& state, const AnalysisContext& ctx,
                                           const ReportRequest& request) {
  // Re-initialises without drawing but keeps the step and the failure flag of the screen. A failed
  // initialisation returns nothing and leaves failed set.
  AnalysisContext quiet = ctx;
  quiet.picture = nullptr;
  const int held = state.step;
  const bool wasFailed = state.failed;
  state.failed = false;
  if (InitialiseSuspensionAnalysis(state, quiet) != AnalysisStart::kReady) return std::nullopt;
  state.failed = wasFailed;
  state.step = held;
  const LoadTransfer t = LateralLoadTransfer(state.constants, RollParametersOf(state.constants));
  // Kept for the summary line and the finder.
  state.frontLlt = t.front;
  state.rearLlt = t.rear;
  const auto& nf = state.constants.naturalFrequency;
  state.frontFrequency = (nf[kLF] + nf[kRF]) / 2;
  state.rearFrequency = (nf[kLR] + nf[kRR]) / 2;
  return BuildSuspensionReport(state, quiet, request);
}

// Initialises a scratch state on a copy of the front geometry, with no dialogs or picture, so the
// screen's state is untouched. Only the two transfers are written back.
HandlingRating HandlingRatingLine(SuspensionAnalysisState& state, const AnalysisContext& ctx) {
  HandlingRating rating;
  AnalysisContext quiet = ctx;
  quiet.dialogs = nullptr;
  quiet.picture = nullptr;
  quiet.caller = AnalysisCaller::kMainMenu;
  // A summary line must not disturb the front screen's last solve.
  FrontGeometryState front = *ctx.front;
  quiet.front = &front;
  SuspensionAnalysisState scratch;
  scratch.assumeSolidRearAxle = state.assumeSolidRearAxle;
  if (InitialiseSuspensionAnalysis(scratch, quiet) != AnalysisStart::kReady) return rating;
  const LoadTransfer t = LateralLoadTransfer(scratch.constants, RollParametersOf(scratch.constants));
  // Zero or non-finite transfers leave the rating empty.
  if (t.front == 0 || t.rear == 0 || !std::isfinite(t.flld)) return rating;
  state.frontLlt = t.front;
  state.rearLlt = t.rear;
  const double rearPercent = ctx.specs->Value(kRearWeightPercent);
  const FlldGrade grade = FlldComments(t.front, t.rear, rearPercent);
  std::string word = grade.verdict;
  // An oversteer verdict gets "/loose", and any other non-neutral verdict gets "/push".
  if (ContainsIgnoringCase(word, "OVER"))
    word += "/loose";
  else if (!ContainsIgnoringCase(word, "NEUTRAL"))
    word += "/push";
  // 52% rear weight gives 53, shown in the tooltip as 48+5=53.
  const double f = 100 - rearPercent + 5;
  rating.line = "Lateral Load Transfer: " + FormatNumber(t.flld, "###.0") + " % Front  (" + word + ")\n" +
                "[Note:  Understeer (a number above " + FormatNumber(f, "##.#") +
                "%) is Safer than Oversteer]";
  rating.toolTip = "Front Lateral Load Distribution 5% higher than % Wt on Front (" +
                   FormatNumber(f - 5, "##.#") + "+5=" + FormatNumber(f, "##.#") +
                   "% for this vehicle) typically gives neutral handling.";
  return rating;
}

}  // namespace ovw
