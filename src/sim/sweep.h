// A what-if sweep: one or two specs of a vehicle stepped over a range, one whole lap calculation
// for every combination, run on several threads that each keep their own calculation state.
// The runs come back in grid order (the first varied spec outermost), the same whatever the
// number of threads.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_folder.h"
#include "core/spec_store.h"

namespace ovw {

constexpr long kSweepMaxCombinations = 100000;

// One varied spec and the texts it takes, in order.
struct SweepAxis {
  int menu = 0;
  int spec = 0;
  std::string caption;             // the spec's caption from its help file ("" when unknown)
  std::vector<std::string> texts;  // as the spec screen stores each entry
  // The spec screen's range check: entries outside these limits are never stored.
  bool rangeKnown = false;
  float lower = 0;
  float upper = 0;
};

// A range FROM:TO:STEP read from its text. Nothing when it is not three numbers, the step is
// zero or points away from TO, or the range has more than kSweepMaxCombinations values.
struct SweepRange {
  double from = 0;
  double to = 0;
  double step = 0;
  long count = 0;
  int decimals = 0;  // the most decimals written in FROM, TO or STEP
};
std::optional<SweepRange> ParseSweepRange(std::string_view text);

// The axis of spec (menu, spec) over a range: caption and limits from the menu's help file,
// each value written as the spec screen rewrites an entry (whole-number specs rounded half up).
SweepAxis MakeSweepAxis(const ProgramFolder& folder, int menu, int spec, const SweepRange& range);

enum class SweepStatus { kOk, kRefused, kAbandoned };

struct SweepRun {
  std::vector<std::string> values;  // one text per axis
  SweepStatus status = SweepStatus::kOk;
  double lapTime = 0;     // s
  double averageMph = 0;  // MPH
  double lowestRpm = 0;   // the engine RPM at the apex
  double highestRpm = 0;  // the highest engine RPM of the run
};

struct SweepRequest {
  const SpecStore& base;  // the vehicle as read from its file
  const ProgramFolder& folder;
  std::vector<SweepAxis> axes;  // one or two
  int jobs = 1;                 // threads; at least 1
  // Counts finished combinations while the sweep runs (for a progress line); may be absent.
  std::atomic<long>* finished = nullptr;
};

// Number of combinations of the axes (the product of their sizes).
long SweepCombinations(const std::vector<SweepAxis>& axes);

// Every combination, in grid order. A combination the spec screen would not take (outside
// the spec's limits) or the input checks stop is refused; one the lap cannot be driven with is
// abandoned. Input warnings are answered Yes, a full results table restarts with a longer
// interval and a run-time error abandons the run, as the command-line calculation does.
std::vector<SweepRun> RunSweep(const SweepRequest& request);

}  // namespace ovw
