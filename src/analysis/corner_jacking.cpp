// Corner jacking, tire change and move weight (see corner_jacking.h).
#include "analysis/corner_jacking.h"

#include <algorithm>
#include <cmath>

#include "core/spec_slots.h"
#include "core/spec_store.h"
#include "core/text_number.h"
#include "platform/ports.h"
#include "sim/input_checks.h"

namespace ovw {

namespace {

// A value that gives no number keeps the old one, as a failed statement would.
void Set(double& target, double value) {
  if (std::isfinite(value)) target = value;
}

// Gives no percentages for a zero or non-finite total, so no caller divides by zero. For LF 800,
// LR 700, RF 750, RR 750 (total 3000) it gives rear 1450/3000 = 48.33, left 1500/3000 = 50, and
// cross (right front plus left rear) 1450/3000 = 48.33.
std::optional<WeightPercents> PercentsOf(const std::array<double, 4>& w, double total) {
  if (total == 0 || !std::isfinite(total)) return std::nullopt;
  WeightPercents p;
  p.rear = 100 * (w[kJackLR] + w[kJackRR]) / total;
  p.left = 100 * (w[kJackLF] + w[kJackLR]) / total;
  p.cross = 100 * (w[kJackRF] + w[kJackLR]) / total;
  return p;
}

// A non-finite corner makes the sum non-finite, which PercentsOf then refuses.
double Sum(const std::array<double, 4>& w) { return w[0] + w[1] + w[2] + w[3]; }

// Prediction corner codes 1..4 (right front, left front, right rear, left rear) to columns.
constexpr int kCodeCorner[5] = {-1, kJackRF, kJackLF, kJackRR, kJackLR};

}  // namespace

// The corner weights are written into the menu 8 texts and then read back. The inputs therefore
// carry the rounded whole-pound texts, not the raw doubles.
JackingInputs LoadInitialJackingSpecs(SpecStore& specs) {
  const CornerWeightSet w = CornerWeights(specs.Value(kVehicleWeight), specs.Value(kRearWeightPercent),
                                          specs.Value(kLeftWeightPercent), specs.Value(kCrossWeightPercent));
  // In JackingCorner column order, so index c lines up with the menu 8 slots.
  const double byCorner[4] = {w.leftFront, w.leftRear, w.rightFront, w.rightRear};
  JackingInputs in;
  for (int c = 0; c < 4; ++c) {
    specs.SetText(JackingCornerWeight(c), Trim(FormatNumber(byCorner[c], "####0")));
    in.threads[c] = specs.Text(JackingThreadsPerInch(c));
    // An empty or non-numeric pitch counts as 0 here and also becomes 16, so every corner starts
    // with a usable screw pitch.
    if (NumericValue(in.threads[c]) < 4) in.threads[c] = "16";
    in.turns[c] = "0";
    in.weights[c] = specs.Text(JackingCornerWeight(c));
  }
  return in;
}

void FillCurrentTireSize(JackingInputs& in, const SpecStore& specs) {
  if (in.tire < 0 || in.tire > 3) return;
  // Tire indices follow kJackingTireItems (0 right front, 1 left front, 2 right rear, 3 left
  // rear). A front tire also takes the rear size of its side, because the specs hold no other.
  const bool leftTire = in.tire == 1 || in.tire == 3;
  const double circumference = specs.Value(leftTire ? kLeftRearCircumference : kRightRearCircumference);
  if (Trim(in.currentCircumference).empty()) in.currentCircumference = TrimmedNumber(circumference);
  // The diameter is the circumference over pi: 88 in gives 28.01, shown as "28.0". A value already
  // typed is kept.
  if (Trim(in.currentDiameter).empty())
    in.currentDiameter = Trim(FormatNumber(circumference / 3.14159, "####.0"));
}

void JackingIndividualSpring(int corner, double force, const JackingRates& r, std::array<double, 4>& weights,
                             std::array<double, 4>& heights) {
  // Codes outside 1..4 have no column in kCodeCorner, so they change nothing.
  if (corner < 1 || corner > 4) return;
  // Summed compliances (inverse rates) of each axle's two springs, used when the remainder d acts
  // through the other axle.
  const double front = 1 / r.leftFront + 1 / r.rightFront;
  const double rear = 1 / r.leftRear + 1 / r.rightRear;
  // i is the share of the force taken by the jacked corner's own spring and d the rest. f and b
  // are the deflection differences across the front and rear track that this split gives, and the
  // search picks the split where they agree.
  auto difference = [&](double i) {
    const double d = force - i;
    double f = 0, b = 0;
    switch (corner) {
      case 1:
        f = (i / r.rightFront - d / r.leftFront) / r.frontTrack;
        b = d * rear / r.rearTrack;
        break;
      case 2:
        f = (d / r.rightFront - i / r.leftFront) / r.frontTrack;
        b = -d * rear / r.rearTrack;
        break;
      case 3:
        f = d * front / r.frontTrack;
        b = (i / r.rightRear - d / r.leftRear) / r.rearTrack;
        break;
      default:
        f = -d * front / r.frontTrack;
        b = (d / r.rightRear - i / r.leftRear) / r.rearTrack;
        break;
    }
    return std::fabs(b - f);
  };
  // Coarse pass in 20 lb steps, then 0.1 lb steps around the best; the first of equal trials wins.
  const double sign = force < 0 ? -1 : 1;
  // Because smallest starts at 1000, best stays 0 when no trial comes closer than that.
  double best = 0, smallest = 1000;
  // The coarse loop walks from 0 toward the rounded force and stops once past it. A force of 150
  // tries 0, 20, ..., 140, and a negative force walks 0, -20, ... downward.
  const long end = std::lround(force);
  for (long n = 0;; ++n) {
    const double i = sign * 20.0 * n;
    if (sign > 0 ? i > end : i < end) break;
    const double diff = difference(i);
    if (diff < smallest) {
      smallest = diff;
      best = i;
    }
  }
  // The fine pass spans best ± 20 lb in whole pounds, walking in the direction of the force's
  // sign, so ties resolve as in the coarse pass.
  const long low = std::lround(best - 20), high = std::lround(best + 20);
  const double first = sign > 0 ? low : high;
  const double last = sign > 0 ? high : low;
  // 40 / 0.1 = 400 steps, so there are 401 trials.
  const long steps = std::lround(std::fabs(last - first) / 0.1);
  double fine = best;
  smallest = 1000;
  for (long n = 0; n <= steps; ++n) {
    const double i = first + sign * 0.1 * n;
    const double diff = difference(i);
    if (diff < smallest) {
      smallest = diff;
      fine = i;
    }
  }
  best = fine;
  const double d = force - best;
  // Jacking one corner loads it and its diagonal and unloads the other diagonal by the same amount.
  std::array<double, 4> change{};
  const int self = kCodeCorner[corner];
  const int diagonal = self == kJackRF   ? kJackLR
                       : self == kJackLF ? kJackRR
                       : self == kJackRR ? kJackLF
                                         : kJackRF;
  const int beside = self == kJackRF   ? kJackLF
                     : self == kJackLF ? kJackRF
                     : self == kJackRR ? kJackLR
                                       : kJackRR;
  // The four indices add to 6, so subtracting the other three leaves the remaining corner. With
  // +d, -d, +d, -d the rear and left sums stay unchanged, and the cross weight moves by 2d.
  const int opposite = (0 + 1 + 2 + 3) - self - diagonal - beside;
  change[self] = d;
  change[beside] = -d;
  change[diagonal] = d;
  change[opposite] = -d;
  const double rate[4] = {r.leftFront, r.leftRear, r.rightFront, r.rightRear};
  for (int c = 0; c < 4; ++c) {
    Set(weights[c], weights[c] + change[c]);
    // The jacked corner rises by its own spring's share over its rate. Every other corner moves by
    // minus its weight change over its rate, and Set keeps the old value when the result is not
    // finite.
    if (c == self)
      Set(heights[c], heights[c] + best / rate[c]);
    else
      Set(heights[c], heights[c] - change[c] / rate[c]);
  }
}

JackingOutcome DoJackingCalc(JackingTab tab, const JackingInputs& in, const JackingRates& rates,
                             const SpecStore& specs) {
  JackingOutcome out;
  std::array<double, 4> st{};
  for (int c = 0; c < 4; ++c) st[c] = NumericValue(in.weights[c]);
  out.staticPercent = PercentsOf(st, Sum(st));
  out.newWeights = st;
  out.rideHeightChange = {0, 0, 0, 0};
  const double rate[4] = {rates.leftFront, rates.leftRear, rates.rightFront, rates.rightRear};

  if (tab == JackingTab::kJacking) {
    // Codes run RF, LF, RR, LR, and each corner's spread builds on the weights and heights left by
    // the earlier ones.
    for (int code = 1; code <= 4; ++code) {
      const int c = kCodeCorner[code];
      const double threads = NumericValue(in.threads[c]);
      // A corner without a screw pitch has no force.
      if (threads == 0) continue;
      // Turns over threads per inch is the screw travel, and times the rate in lb/in it gives the
      // force. For example, 2 turns at 16 threads per inch is 0.125 in, which at 400 lb/in is 50
      // lb.
      const double force = NumericValue(in.turns[c]) / threads * rate[c];
      if (force != 0 && std::isfinite(force))
        JackingIndividualSpring(code, force, rates, out.newWeights, out.rideHeightChange);
    }
  } else if (tab == JackingTab::kTireChange) {
    double radius = 0;
    // A circumference change becomes a radius change over 2 pi, so 88 to 89 in gives about 0.159
    // in, and a diameter change is halved. With no dimension chosen or an entry empty, the radius
    // stays 0 and nothing moves.
    if (in.dimension == 0 && !Trim(in.currentCircumference).empty() && !Trim(in.newCircumference).empty())
      radius = (NumericValue(in.newCircumference) - NumericValue(in.currentCircumference)) / 3.14159 / 2;
    if (in.dimension == 1 && !Trim(in.currentDiameter).empty() && !Trim(in.newDiameter).empty())
      radius = (NumericValue(in.newDiameter) - NumericValue(in.currentDiameter)) / 2;
    if (in.tire >= 0 && in.tire <= 3) {
      // Pick-list index 0..3 plus one is the matching prediction code, so index 0 (right front)
      // becomes code 1 (right front).
      const int code = in.tire + 1;  // the pick-list follows the prediction's corner codes
      const double force = radius * rate[kCodeCorner[code]];
      if (force != 0 && std::isfinite(force))
        JackingIndividualSpring(code, force, rates, out.newWeights, out.rideHeightChange);
    }
  } else {
    const double wheelbase = specs.Value(kWheelbase);
    const double track = (specs.Value(kLeftFrontTrack) + specs.Value(kRightFrontTrack) +
                          specs.Value(kRightRearTrack) + specs.Value(kLeftRearTrack)) /
                         2;
    double total = specs.Value(kVehicleWeight);
    auto place = [&](double w, const WeightLocation& at) {
      const double lateral = NumericValue(at.lateral), distance = NumericValue(at.distance);
      // l is the left share and f the front share. For 100 lb on the centreline, 30 in ahead of
      // the rear axle, with a 100 in wheelbase, f is 0.3 and l is 0.5: 15 lb on each front corner
      // and 35 on each rear. Behind the axle f turns negative and the front loses weight.
      const double l = at.right ? (track / 2 - lateral) / track : (track / 2 + lateral) / track;
      const double f = at.behind ? -distance / wheelbase : distance / wheelbase;
      auto& nw = out.newWeights;
      Set(nw[kJackLF], nw[kJackLF] + w * l * f);
      Set(nw[kJackRF], nw[kJackRF] + w * (1 - l) * f);
      Set(nw[kJackLR], nw[kJackLR] + w * l * (1 - f));
      Set(nw[kJackRR], nw[kJackRR] + w * (1 - l) * (1 - f));
      total += w;
    };
    const double amount = NumericValue(in.amount);
    // A move takes the amount away at from and adds it at to, leaving the total unchanged. Add
    // only places it, and remove only takes it away.
    if (in.moveKind == 0 || in.moveKind == 2) place(-amount, in.from);
    if (in.moveKind == 0 || in.moveKind == 1) place(amount, in.to);
    // Percentages here are over the specs' vehicle weight plus what was added or removed, not over
    // the entered corners' sum. When that total is 0, after falls back to before.
    out.newTotal = total;
    out.before = out.staticPercent.value_or(WeightPercents{});
    out.newPercent = PercentsOf(out.newWeights, total);
    out.after = out.newPercent.value_or(out.before);
    return out;
  }
  // A spread force's changes are +d, +d, -d, -d, so the four-corner sum is unchanged.
  out.newPercent = PercentsOf(out.newWeights, Sum(out.newWeights));
  return out;
}

void JackingWeightBar(Picture& picture, double x, double y, double referenceLength, double averageReference,
                      double reference, double newWeight) {
  // A zero, negative or NaN input draws nothing, so the scale never divides by zero.
  if (!(averageReference > 0) || !(referenceLength > 0)) return;
  const double scale = referenceLength / averageReference;
  auto length = [&](double weight) { return std::clamp(weight * scale, 0.0, 2 * referenceLength); };
  // With referenceLength 80 and average 750, the scale is about 0.107, so an 800 lb corner draws
  // 85.3 and no bar passes 160. The new bar sits half a thickness from the reference bar.
  const double thick = referenceLength / 8;
  picture.Box(x, y, x + length(reference), y + thick, PenColour::kLightGray);
  picture.Box(x, y - 1.5 * thick, x + length(newWeight), y - 0.5 * thick, PenColour::kBlue);
}

bool KeepJackingResults(JackingTab tab, const JackingInputs& in, const JackingOutcome& out, SpecStore& specs,
                        Dialogs& dialogs) {
  auto shown = [](double v, const char* pattern) { return Trim(FormatNumber(v, pattern)); };
  bool kept = false;
  // The total is re-summed from the entered weights, which jacking leaves unchanged. Only cross
  // actually moves, but all three percentages are written.
  if (tab == JackingTab::kJacking && out.newPercent) {
    double sum = 0;
    for (const std::string& w : in.weights) sum += NumericValue(w);
    specs.SetText(kVehicleWeight, TrimmedNumber(sum));
    specs.SetText(kRearWeightPercent, shown(out.newPercent->rear, "###0.00"));
    specs.SetText(kLeftWeightPercent, shown(out.newPercent->left, "###0.00"));
    specs.SetText(kCrossWeightPercent, shown(out.newPercent->cross, "###0.00"));
    kept = true;
  } else if (tab == JackingTab::kTireChange && out.newPercent) {
    // The vehicle specs hold only the rear tire sizes, so only a rear tire's size can be kept.
    const bool rearTire = in.tire == 2 || in.tire == 3;
    const bool circumference = in.dimension == 0;
    const std::string& current = circumference ? in.currentCircumference : in.currentDiameter;
    const std::string& next = circumference ? in.newCircumference : in.newDiameter;
    if (rearTire && in.dimension >= 0 && !Trim(current).empty() && !Trim(next).empty()) {
      const bool leftTire = in.tire == 3;
      const Answer a =
          dialogs.Ask("Save Tire Size Also?",
                      std::string("Do you want to save the new ") + kJackingTireItems[in.tire] + " " +
                          kJackingDimensionItems[in.dimension] + " to the " + (leftTire ? "Left" : "Right") +
                          " Tire size in the Vehicle Specs also?",
                      Buttons::YesNoCancel, Answer::Yes, Icon::Question);
      // Cancel writes nothing and keeps the screen open. No still keeps the cross weight below.
      if (a == Answer::Cancel) return false;
      if (a == Answer::Yes) {
        // A diameter is stored as a circumference, times 3.1416.
        const std::string size = circumference ? Trim(next) : shown(NumericValue(next) * 3.1416, "####.00");
        specs.SetText(leftTire ? kLeftRearCircumference : kRightRearCircumference, size);
      }
    }
    // A tire change moves only the cross weight, so the rear and left percentages are not
    // rewritten.
    specs.SetText(kCrossWeightPercent, shown(out.newPercent->cross, "###0.00"));
    kept = true;
  } else if (tab == JackingTab::kMoveWeight && out.newPercent && out.newTotal) {
    // Only this tab writes a new total, since adding or removing ballast changes it.
    specs.SetText(kVehicleWeight, shown(*out.newTotal, "#####.#"));
    specs.SetText(kRearWeightPercent, shown(out.newPercent->rear, "#####.00"));
    specs.SetText(kLeftWeightPercent, shown(out.newPercent->left, "#####.00"));
    specs.SetText(kCrossWeightPercent, shown(out.newPercent->cross, "#####.00"));
    kept = true;
  }
  if (kept) {
    specs.changed.vehicle = 1;
    return true;
  }
  // With the default answer No, the screen stays open.
  return dialogs.Ask("Nothing to Keep",
                     "Nothing was calculated or changed to keep.  Return Back to Main Screen anyway?",
                     Buttons::YesNo, Answer::No, Icon::Question) == Answer::Yes;
}

}  // namespace ovw
