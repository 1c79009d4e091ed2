// Speed of the two searches on the example super late model: the whole fastest-gear search
// (every ratio from 2.0 until a run is clearly slower) and a Match Lap Times that uses all 100
// passes with an estimated engine. Each reports its laps, and the time per lap beside the floor
// of a half lap (see lap_floor.h) of the example's own length.
#include <benchmark/benchmark.h>

#include "bench/lap_floor.h"
#include "core/program_folder.h"
#include "files/batch_read.h"
#include "platform/system_ports.h"
#include "platform/unattended_dialogs.h"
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
    return LapContext{specs, folder, StartMode::kNormal, sim, lap, dialogs, progress, clock};
  }
  SearchEnv Env(MatchEndView* view) {
    return SearchEnv{specs, lap.search, sim.estimatedCurve, lap.results, folder, dialogs, progress, view};
  }
  const ProgramFolder& folder;
  SpecStore specs;
  SimState sim;
  LapState lap;
  UnattendedDialogs dialogs;
  SilentProgress progress;
  SystemClock clock;
  SearchRecords records;
};

// The floor of one half lap of the example as it stands.
double ExampleFloor(const ProgramFolder& folder, const SpecStore& start) {
  Session s(folder, start);
  LapContext ctx = s.Lap();
  CalculatePerformance(ctx);
  const int last = s.lap.results.lastResultRow;
  return bench::FloorMicroseconds(
      last < 0 ? 0 : static_cast<int>(s.lap.results.ShownValue(last, kColTime) / 0.05));
}

// Time per lap of the search against the floor.
void ReportPerLap(benchmark::State& state, double cpuMicroseconds, double laps, double floor) {
  const double perLap = cpuMicroseconds / static_cast<double>(state.iterations()) / std::max(laps, 1.0);
  state.counters["us_per_lap"] = perLap;
  state.counters["floor_us"] = floor;
  state.counters["x_floor"] = perLap / floor;
}

class KeepNewSpecs : public MatchEndView {
 public:
  MatchEndChoice Show(const MatchEndReport&) override { return MatchEndChoice::kKeep; }
};

void BM_FastestGearSearch(benchmark::State& state) {
  const ProgramFolder folder(OVW_DATA_DIR);
  const SpecStore start = ExampleVehicle(folder);
  size_t runs = 0;
  const double cpuStart = bench::ThreadCpuMicroseconds();
  for (auto _ : state) {
    Session s(folder, start);
    SearchEnv env = s.Env(nullptr);
    PerformanceCalculator runner(s.Lap());
    RunFastestGearSearch(env, s.records, runner);
    runs = s.records.gear.runs.size();
    benchmark::DoNotOptimize(s.specs);
  }
  const double cpu = bench::ThreadCpuMicroseconds() - cpuStart;
  state.counters["laps"] = static_cast<double>(runs);
  ReportPerLap(state, cpu, static_cast<double>(runs), ExampleFloor(folder, start));
}
BENCHMARK(BM_FastestGearSearch)->Unit(benchmark::kMillisecond);

void BM_MatchLapTimes100Passes(benchmark::State& state) {
  const ProgramFolder folder(OVW_DATA_DIR);
  const SpecStore start = ExampleVehicle(folder);
  // A lap time the car cannot reach: the match runs to its pass limit.
  const MatchEntries entries{"6500", "7400", "15", 0, 9};
  int passes = 0;
  const double cpuStart = bench::ThreadCpuMicroseconds();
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
  const double cpu = bench::ThreadCpuMicroseconds() - cpuStart;
  state.counters["passes"] = passes;
  ReportPerLap(state, cpu, passes, ExampleFloor(folder, start));
}
BENCHMARK(BM_MatchLapTimes100Passes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovw

BENCHMARK_MAIN();
