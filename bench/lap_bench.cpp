// Speed of one whole lap calculation (weather, power curve, input checks, the half-lap run with
// its results table) on the example super late model, with the turn model and braking envelope
// kept from the last run and with them rebuilt every time. Counts heap allocations per
// calculation too: the step loop must not allocate. Each figure comes with the floor of the same
// run (see lap_floor.h) and the ratio to it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/lap_floor.h"
#include "files/vehicle_file.h"
#include "platform/system_ports.h"
#include "sim/lap_simulation.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Every allocation of the program passes here while the benchmark runs.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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

struct Bench {
  ProgramFolder folder{OVW_DATA_DIR};
  SpecStore specs;
  SimState sim;
  LapState lap;
  QuietDialogs dialogs;
  SilentProgress progress;
  SystemClock clock;
  FilesState files;
  // The example super late model at its half-mile with 14 degree banks.
  Bench() {
    FileContext ctx{folder, specs, files, dialogs};
    ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, folder.Path("XOVWDATA/Super-Late-Model"));
  }
  LapContext Context() {
    return LapContext{specs, folder, StartMode::kNormal, sim, lap, dialogs, progress, clock};
  }
  // The floor for as many time steps as the last run's half lap took.
  double Floor() const {
    const int last = lap.results.lastResultRow;
    const int steps = last < 0 ? 0 : static_cast<int>(lap.results.ShownValue(last, kColTime) / 0.05);
    return bench::FloorMicroseconds(steps);
  }
};

void Run(benchmark::State& state, bool rebuild) {
  Bench b;
  LapContext ctx = b.Context();
  CalculatePerformance(ctx);  // first run: caches, input-check memory, the "Show Data" items
  long allocations = 0;
  const double start = bench::ThreadCpuMicroseconds();
  for (auto _ : state) {
    if (rebuild) {
      b.lap.turn.built = false;
      b.lap.envelope.built = false;
      b.lap.envelope.topSpeed.built = false;
    }
    const long before = gAllocations.load();
    CalculationOutcome out = CalculatePerformance(ctx);
    allocations += gAllocations.load() - before;
    benchmark::DoNotOptimize(out.lastResultRow);
    if (out.status != CalculationStatus::kOk) state.SkipWithError("the calculation did not finish");
  }
  bench::ReportAgainstFloor(state, bench::ThreadCpuMicroseconds() - start, b.Floor());
  state.counters["allocs_per_calc"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["rows"] = b.lap.results.lastResultRow + 1;
}

// The lap run alone (its set-up and the step loop), the turn model and envelope kept: the part
// that must not allocate.
void BM_RunLapSimulationCached(benchmark::State& state) {
  Bench b;
  LapContext ctx = b.Context();
  CalculatePerformance(ctx);
  long allocations = 0;
  const double start = bench::ThreadCpuMicroseconds();
  for (auto _ : state) {
    const long before = gAllocations.load();
    benchmark::DoNotOptimize(RunLapSimulation(ctx));
    allocations += gAllocations.load() - before;
  }
  bench::ReportAgainstFloor(state, bench::ThreadCpuMicroseconds() - start, b.Floor());
  state.counters["allocs_per_run"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// What a rebuild costs, piece by piece, on the same car and track: the turn model (0), the
// banking's sine and cosine at its points (1), the braking envelope (2) and the top speed in
// the turn (3). Each piece is rebuilt from the inputs the last calculation used.
void BM_RebuildPiece(benchmark::State& state) {
  Bench b;
  LapContext ctx = b.Context();
  CalculatePerformance(ctx);
  const SpecStore& specs = b.specs;
  const TrackValues track = ComputeTrackValues(specs.Value(kTrackLength), specs.Value(kTrackInfieldWidth),
                                               specs.Value(kTrackBanking));
  const VehicleConstants vc = ComputeVehicleConstants(specs, b.sim.air, nullptr);
  const TurnModel& turn = b.lap.turn.model;
  EnvelopeCache& cache = b.lap.envelope;
  const double start = bench::ThreadCpuMicroseconds();
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0:
        benchmark::DoNotOptimize(BuildTurnModel(track.x0, track.yc, track.k, track.q));
        break;
      case 1:
        benchmark::DoNotOptimize(cache.banks.Update(vc, turn, true));
        break;
      case 2:
        benchmark::DoNotOptimize(BuildCorneringEnvelope(vc, turn, cache.inputs, nullptr, &cache.banks));
        break;
      default:
        benchmark::DoNotOptimize(TurnTopSpeed(vc, b.sim.torqueCurve, track.rref));
    }
  }
  bench::ReportAgainstFloor(state, bench::ThreadCpuMicroseconds() - start, b.Floor());
}

void BM_CalculatePerformanceCached(benchmark::State& state) { Run(state, false); }
void BM_CalculatePerformanceRebuilt(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_CalculatePerformanceCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculatePerformanceRebuilt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunLapSimulationCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildPiece)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ovw

BENCHMARK_MAIN();
