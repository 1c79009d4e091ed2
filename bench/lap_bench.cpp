// Speed of one whole lap calculation (weather, power curve, input checks, the half-lap run with
// its results table) on a late model at a quarter-mile, with the turn model and braking envelope
// kept from the last run and with them rebuilt every time. Counts heap allocations per
// calculation too: the step loop must not allocate.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/system_ports.h"
#include "sim/lap_simulation.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ovw {
namespace {

class QuietDialogs : public Dialogs {
 public:
  void Message(const std::string&, const std::string&, Icon) override {}
  Answer Ask(const std::string&, const std::string&, Buttons, Answer, Icon) override { return Answer::Yes; }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
};

// A 3000 lb late model with a 350 crate engine on a quarter-mile with 12 degree banking.
void FillLateModel(SpecStore& s) {
  s.SetText(1, 0, "0");
  s.SetText(1, 1, "350");
  s.SetText(1, 2, "0");
  const char* curve[][3] = {{"3000", "380", "217"}, {"3500", "395", "263"}, {"4000", "410", "312"},
                            {"4500", "415", "356"}, {"5000", "410", "390"}, {"5500", "395", "414"},
                            {"6000", "370", "423"}, {"6500", "335", "415"}};
  for (int r = 0; r < 8; ++r) s.powerCurve[r] = {curve[r][0], curve[r][1], curve[r][2]};
  const char* vehicle[] = {"3000", "52", "55", "50", "17", "104", "4.86", "0", "0", "0.4",
                           ".1",   "20", "0",  "1",  "3",  "50",  "88",   "89", "10", "100"};
  for (int i = 0; i < 20; ++i) s.SetText(2, i, vehicle[i]);
  s.SetText(3, 34, "400");
  s.SetText(3, 39, "31.5");
  s.SetText(3, 43, "300");
  s.SetText(3, 48, "31.5");
  s.SetText(4, 0, "0");
  s.SetText(4, 1, "175");
  s.SetText(4, 2, "31");
  s.SetText(4, 3, "10");
  s.SetText(4, 9, "200");
  s.SetText(4, 10, "31");
  s.SetText(4, 11, "10");
  const char* conditions[] = {"0", "29.92", "70", "50", "500", "5", "0", "0", "1320", "200", "12", "0", "2", "2"};
  for (int i = 0; i < 14; ++i) s.SetText(5, i, conditions[i]);
  s.files[kKindVehicle] = {"/tmp/Late Model.QVK", "Late Model.QVK"};
}

struct Bench {
  ProgramFolder folder{OVW_DATA_DIR};
  SpecStore specs;
  SimState sim;
  LapState lap;
  QuietDialogs dialogs;
  SilentProgress progress;
  SystemClock clock;
  Bench() { FillLateModel(specs); }
  LapContext Context() { return LapContext{specs, folder, StartMode::kNormal, sim, lap, dialogs, progress, &clock}; }
};

void Run(benchmark::State& state, bool rebuild) {
  Bench b;
  LapContext ctx = b.Context();
  CalculatePerformance(ctx);  // first run: caches, input-check memory, the "Show Data" items
  long allocations = 0;
  for (auto _ : state) {
    if (rebuild) {
      b.lap.turn.built = false;
      b.lap.envelope.built = false;
    }
    const long before = gAllocations.load();
    CalculationOutcome out = CalculatePerformance(ctx);
    allocations += gAllocations.load() - before;
    benchmark::DoNotOptimize(out.lastResultRow);
    if (out.status != CalculationStatus::kOk) state.SkipWithError("the calculation did not finish");
  }
  state.counters["allocs_per_calc"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["rows"] = b.lap.results.lastResultRow + 1;
}

void BM_CalculatePerformanceCached(benchmark::State& state) { Run(state, false); }
void BM_CalculatePerformanceRebuilt(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_CalculatePerformanceCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculatePerformanceRebuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ovw

BENCHMARK_MAIN();
