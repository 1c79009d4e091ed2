// Speed of the two searches on the example super late model: the whole fastest-gear search
// (every ratio from 2.0 until a run is clearly slower) and a Match Lap Times that uses all 100
// passes with an estimated engine.
#include <benchmark/benchmark.h>

#include "core/program_folder.h"
#include "files/batch_dialogs.h"
#include "files/batch_read.h"
#include "platform/system_ports.h"
#include "sim/lap_simulation.h"
#include "sim/search.h"

namespace ovw {
namespace {

SpecStore ExampleVehicle(const ProgramFolder& folder) {
  SpecStore specs;
  ReadFileWithoutQuestions(folder, folder.Path("XOVWDATA/Super-Late-Model"), specs);
  return specs;
}

// One search with fresh program state, as the command line runs it.
struct Session {
  explicit Session(const ProgramFolder& f, const SpecStore& start) : folder(f), specs(start) {}
  LapContext Lap() {
    return LapContext{specs, folder, StartMode::kNormal, sim, lap, dialogs, progress, &clock};
  }
  SearchEnv Env(MatchEndView* view) {
    return SearchEnv{specs, lap.search, sim.estimatedCurve, lap.results, folder, &dialogs, &progress, view};
  }
  const ProgramFolder& folder;
  SpecStore specs;
  SimState sim;
  LapState lap;
  BatchDialogs dialogs;
  SilentProgress progress;
  SystemClock clock;
  SearchRecords records;
};

class KeepNewSpecs : public MatchEndView {
 public:
  MatchEndChoice Show(const MatchEndReport&) override { return MatchEndChoice::kKeep; }
};

void BM_FastestGearSearch(benchmark::State& state) {
  const ProgramFolder folder(OVW_DATA_DIR);
  const SpecStore start = ExampleVehicle(folder);
  size_t runs = 0;
  for (auto _ : state) {
    Session s(folder, start);
    SearchEnv env = s.Env(nullptr);
    PerformanceCalculator runner(s.Lap());
    RunFastestGearSearch(env, s.records, runner);
    runs = s.records.gear.runs.size();
    benchmark::DoNotOptimize(s.specs);
  }
  state.counters["laps"] = static_cast<double>(runs);
}
BENCHMARK(BM_FastestGearSearch)->Unit(benchmark::kMillisecond);

void BM_MatchLapTimes100Passes(benchmark::State& state) {
  const ProgramFolder folder(OVW_DATA_DIR);
  const SpecStore start = ExampleVehicle(folder);
  // A lap time the car cannot reach: the match runs to its pass limit.
  const MatchEntries entries{"6500", "7400", "15", 0, 9};
  int passes = 0;
  for (auto _ : state) {
    Session s(folder, start);
    KeepNewSpecs keep;
    SearchEnv env = s.Env(&keep);
    PerformanceCalculator runner(s.Lap());
    MemoryRestorePoint copy(s.specs);
    MatchLapTimes(env, s.records, runner, copy, entries);
    passes = s.lap.search.pass;
    benchmark::DoNotOptimize(s.specs);
  }
  state.counters["passes"] = passes;
}
BENCHMARK(BM_MatchLapTimes100Passes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovw

BENCHMARK_MAIN();
