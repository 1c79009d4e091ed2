// Tick steps and label formats of graph axes (see graph_axis.h).
#include "results/graph_axis.h"

#include <algorithm>
#include <cmath>

#include "core/text_number.h"

namespace ovw {

namespace {

// The largest number of steps an axis is allowed before its step doubles.
constexpr int kMaxSteps = 12;

// Rounds to the step with a little slack, so 0.3 / 0.1 counts as 3 and not 2.9999.
double FloorSteps(double value, double step) { return std::floor(value / step + 1e-9); }

// The step for a range: candidates 5, 10, 2.5, 2, 4, 8, 3, 6 times 10^(e - 1), e the floor of
// the range's base-10 logarithm (floor, so a range below 1 still finds its step). A candidate
// giving a whole number of steps is taken at once; otherwise the one whose count has the largest
// fraction, rounded up.
void ChooseStep(double range, double& step, int& count) {
  static constexpr double kCandidates[] = {5, 10, 2.5, 2, 4, 8, 3, 6};
  const double base = std::pow(10.0, std::floor(std::log10(range)) - 1);
  double bestFraction = -1;
  step = 10 * base;
  count = static_cast<int>(std::ceil(range / step - 1e-9));
  for (double c : kCandidates) {
    const double s = c * base;
    const double n = range / s;
    if (n < 2.5 || n > 11.5) continue;
    if (std::abs(n - std::round(n)) < 0.001) {
      step = s;
      count = static_cast<int>(std::round(n));
      return;
    }
    const double fraction = n - std::floor(n);
    if (fraction > bestFraction) {
      bestFraction = fraction;
      step = s;
      count = static_cast<int>(std::ceil(n));
    }
  }
}

AxisScale Round(double lo, double hi) {
  AxisScale s;
  const double range = hi - lo;
  ChooseStep(range, s.step, s.count);
  if (s.count <= 1) {
    s.count = 4;
    s.step = range / 4;
  } else if (s.count >= 3 && s.count <= 5) {
    s.count *= 2;
    s.step /= 2;
  }
  s.min = FloorSteps(lo, s.step) * s.step;
  s.max = s.min + s.count * s.step;
  if (s.max < hi - s.step * 1e-9) {
    s.max += s.step;
    ++s.count;
  }
  return s;
}

// Rounds the ends of lo..hi out to the step, doubling the step while too many steps result.
void RoundEnds(AxisScale& s, double lo, double hi) {
  for (;;) {
    s.min = FloorSteps(lo, s.step) * s.step;
    const double steps = std::ceil((hi - s.min) / s.step - 1e-9);
    s.count = std::max(1, static_cast<int>(steps));
    s.max = s.min + s.count * s.step;
    if (s.count <= kMaxSteps) return;
    s.step *= 2;
  }
}

}  // namespace

std::string TickFormat(double span) {
  span = std::abs(span);
  if (span < 0.01) return ".00000";
  if (span < 2) return ".000";
  if (span > 100) return "####0";
  return "#####.0";
}

AxisScale TickScale(double a, double b, bool zeroRule) {
  if (!std::isfinite(a) || !std::isfinite(b)) {
    a = 0;
    b = 1;
  }
  double lo = std::min(a, b), hi = std::max(a, b);
  // A flat line (full throttle all lap, no downforce) has no range of its own: show it above or
  // below zero.
  if (hi - lo <= 0 || !std::isfinite(hi - lo)) {
    lo = std::min(0.0, lo);
    hi = std::max(0.0, hi);
    if (hi - lo <= 0) hi = 1;
  }
  // Beyond what a double can step through, the range is not a result anyone can read.
  if (!std::isfinite(hi - lo) || hi - lo > 1e300) {
    lo = 0;
    hi = 1;
  }
  AxisScale s = Round(lo, hi);
  if (zeroRule && (lo > 0 || hi < 0)) {
    const double zlo = std::min(lo, 0.0), zhi = std::max(hi, 0.0);
    s = Round(zlo, zhi);
    RoundEnds(s, zlo, zhi);
  }
  s.format = TickFormat(s.max - s.min);
  return s;
}

std::vector<std::string> TickLabels(const AxisScale& scale) {
  std::vector<std::string> labels;
  const int count = std::clamp(scale.count, 0, 1000);
  labels.reserve(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i <= count; ++i) {
    double v = scale.min + i * scale.step;
    if (std::abs(v) < scale.step * 1e-9) v = 0;  // no "-0" from rounding
    labels.push_back(FormatNumber(v, scale.format));
  }
  return labels;
}

}  // namespace ovw
