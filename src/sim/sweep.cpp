// The what-if sweep (see sweep.h).
#include "sim/sweep.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <thread>

#include "core/shipped_data.h"
#include "core/spec_screen.h"
#include "core/text_number.h"
#include "platform/system_ports.h"
#include "sim/lap_simulation.h"

namespace ovw {

namespace {

// The whole text as one number, or nothing.
std::optional<double> StrictNumber(std::string_view text, int& decimals) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Refused unless from_chars consumes the whole text and the value is finite, so "4.5x", "inf"
  // and " 4.5" all give nothing.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  const size_t point = text.find('.');
  if (point != std::string_view::npos) {
    size_t digits = 0;
    while (point + 1 + digits < text.size() && text[point + 1 + digits] >= '0' &&
           text[point + 1 + digits] <= '9')
      ++digits;
    // Only ever raised, because one decimals field is shared by FROM, TO and STEP: "4.5:6.5:0.05"
    // leaves it at 2.
    decimals = std::max(decimals, static_cast<int>(digits));
  }
  return value;
}

// Answers as the command-line calculation does: input warnings and a full table Yes, a
// run-time error No; nothing is shown.
class SweepDialogs : public Dialogs {
 public:
  void Message(const std::string&, const std::string&, Icon) override {}
  Answer Ask(const std::string& title, const std::string&, Buttons, Answer, Icon) override {
    // Only the run-time error question is answered No; every input warning and the full-table
    // question get Yes.
    return title == kRunErrorTitle ? Answer::No : Answer::Yes;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
};

// Limits are held in single precision, as the spec screens compare them.
float ToSingle(double value) {
  // Clamped first, since converting a double beyond the float range to float is undefined.
  return static_cast<float>(std::clamp(value, static_cast<double>(-FLT_MAX), static_cast<double>(FLT_MAX)));
}

// One thread's own calculation state, reused from one combination to the next.
class SweepWorker {
 public:
  explicit SweepWorker(const SweepRequest& request) : request_(request), specs_(request.base) {}

  // Decodes the grid index into one text per axis. With axes of 3 and 4 texts, index 7 gives the
  // last axis 7 % 4 = 3, leaves 7 / 4 = 1, and gives the first axis 1 % 3 = 1.
  SweepRun Run(long index) {
    SweepRun run;
    const auto& axes = request_.axes;
    // Grid order: the last axis changes fastest.
    long rest = index;
    run.values.resize(axes.size());
    for (size_t a = axes.size(); a-- > 0;) {
      const long n = static_cast<long>(axes[a].texts.size());
      run.values[a] = axes[a].texts[rest % n];
      rest /= n;
    }
    for (size_t a = 0; a < axes.size(); ++a) {
      const SweepAxis& axis = axes[a];
      const float v = ToSingle(NumericValue(run.values[a]));
      // Refused before any calculation, in single precision as the spec screen compares, so an
      // entry the screen would not store is never run.
      if (axis.rangeKnown && (v < axis.lower || v > axis.upper)) {
        run.status = SweepStatus::kRefused;
        return run;
      }
    }
    // A run may lengthen the report interval of its own store: every combination starts from the
    // file's interval.
    specs_.SetText(kDataOutput, request_.base.Text(kDataOutput));
    for (size_t a = 0; a < axes.size(); ++a) specs_.SetText(axes[a].menu, axes[a].spec, run.values[a]);
    specs_.fileKind = kKindVehicle;
    // The worker's state is reused, so the input-check memory and search flags are cleared so that
    // one combination does not carry into the next.
    sim_.inputChecks = InputCheckMemory{};
    lap_.search = SearchFlags{};

    LapContext ctx{specs_, request_.folder, StartMode::kNormal, sim_, lap_, dialogs_, progress_, clock_};
    const CalculationOutcome out = CalculatePerformance(ctx);
    if (out.status != CalculationStatus::kOk) {
      // Only a refusal by the input checks maps to kRefused; any other failed status counts as
      // abandoned.
      run.status =
          out.status == CalculationStatus::kRefused ? SweepStatus::kRefused : SweepStatus::kAbandoned;
      return run;
    }
    const LapResults& results = lap_.results;
    const LapSummary summary = SummarizeLap(results);
    run.lapTime = summary.lapTime;
    run.averageMph = summary.averageMph;
    run.lowestRpm = results.ShownValue(0, kColRpm);
    // Starting from the apex RPM keeps highestRpm at least lowestRpm even when row 0 is the last
    // row.
    double highest = run.lowestRpm;
    for (int r = 1; r <= results.lastResultRow; ++r)
      highest = std::max(highest, results.ShownValue(r, kColRpm));
    run.highestRpm = highest;
    return run;
  }

 private:
  const SweepRequest& request_;
  SpecStore specs_;
  SimState sim_;
  LapState lap_;
  SweepDialogs dialogs_;
  SilentProgress progress_;
  SystemClock clock_;
};

}  // namespace

std::optional<SweepRange> ParseSweepRange(std::string_view text) {
  const size_t first = text.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = text.find(':', first + 1);
  // Exactly two colons are accepted; a third makes the text invalid.
  if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos)
    return std::nullopt;
  SweepRange r;
  const auto from = StrictNumber(text.substr(0, first), r.decimals);
  const auto to = StrictNumber(text.substr(first + 1, second - first - 1), r.decimals);
  const auto step = StrictNumber(text.substr(second + 1), r.decimals);
  if (!from || !to || !step || *step == 0) return std::nullopt;
  r.from = *from;
  r.to = *to;
  r.step = *step;
  // A small allowance so that 4.5:6.5:0.1 ends at 6.5 despite binary fractions.
  const double steps = (r.to - r.from) / r.step;
  // A negative step count means STEP points away from TO. The count is checked against the limit
  // before the cast to long, so a huge range cannot overflow it. For 4.5:6.5:0.1 the quotient is
  // about 19.9999, the allowance floors it to 20, and the count is 21.
  if (!std::isfinite(steps) || steps < -1e-9 || steps > kSweepMaxCombinations) return std::nullopt;
  r.count = static_cast<long>(std::floor(steps + 1e-9)) + 1;
  // A quotient that falls just below the limit can still give one value too many once the first
  // value is added.
  if (r.count > kSweepMaxCombinations) return std::nullopt;
  return r;
}

SweepAxis MakeSweepAxis(const ProgramFolder& folder, int menu, int spec, const SweepRange& range) {
  SweepAxis axis;
  axis.menu = menu;
  axis.spec = spec;
  bool whole = false;
  const std::vector<SpecHelpEntry> help = ReadSpecHelp(folder, menu);
  // A spec beyond the help file's entries keeps an empty caption and no range check, but its texts
  // are still built.
  if (spec >= 0 && spec < static_cast<int>(help.size())) {
    const SpecHelpEntry& e = help[spec];
    axis.caption = e.caption;
    axis.rangeKnown = !Trim(e.upperText).empty() || !Trim(e.lowerText).empty();
    axis.lower = ToSingle(NumericValue(e.lowerText));
    axis.upper = ToSingle(NumericValue(e.upperText));
    whole = IsWholeNumberLimit(e.upperText);
  }
  // At most nine decimals are kept for the rounding scale.
  const double scale = std::pow(10.0, std::min(range.decimals, 9));
  axis.texts.reserve(static_cast<size_t>(range.count));
  for (long i = 0; i < range.count; ++i) {
    // Rounded to the decimals the racer wrote, so 4.5 + 3 x 0.1 is 4.8 and not 4.800000000000001.
    double value = std::round((range.from + static_cast<double>(i) * range.step) * scale) / scale;
    // The half-up rounding comes after the decimal rounding, so a whole-number spec never sees a
    // value like 2.4999999.
    if (whole) value = RoundHalfUp(value);
    axis.texts.push_back(TrimmedNumber(value));
  }
  return axis;
}

long SweepCombinations(const std::vector<SweepAxis>& axes) {
  // No axes gives zero combinations, so RunSweep returns an empty list.
  long total = axes.empty() ? 0 : 1;
  for (const SweepAxis& axis : axes) {
    total *= static_cast<long>(axis.texts.size());
    // Stops as soon as the product passes the limit, before further products can overflow long;
    // the caller sees a value above kSweepMaxCombinations.
    if (total > kSweepMaxCombinations) return total;
  }
  return total;
}

std::vector<SweepRun> RunSweep(const SweepRequest& request) {
  const long total = SweepCombinations(request.axes);
  // Every slot exists before the threads start, so each index is written by exactly one thread and
  // the order does not depend on timing.
  std::vector<SweepRun> runs(static_cast<size_t>(std::max(total, 0L)));
  if (total <= 0) return runs;
  std::atomic<long> next{0};
  auto work = [&] {
    // Each thread builds its own worker, so no spec store or lap state is shared.
    SweepWorker worker(request);
    // The atomic post-increment hands each index to exactly one thread; a thread stops once it
    // draws an index at or beyond total.
    for (long i = next++; i < total; i = next++) {
      runs[static_cast<size_t>(i)] = worker.Run(i);
      if (request.finished) ++*request.finished;
    }
  };
  // Between 1 and total threads; the calling thread is one of them, so threads - 1 are started.
  const int threads = static_cast<int>(std::clamp<long>(request.jobs, 1, total));
  std::vector<std::thread> pool;
  pool.reserve(static_cast<size_t>(threads - 1));
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  return runs;
}

}  // namespace ovw
