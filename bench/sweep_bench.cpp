// Laps per second of a what-if sweep: 10,000 combinations of 100 axle ratios and 100 right-front
// spring rates on the example street stock, on one thread and on every core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "core/program_folder.h"
#include "files/batch_read.h"
#include "sim/sweep.h"

namespace ovw {
namespace {

// Runs whole sweeps for the job count given as the benchmark argument; each iteration is a full
// sweep of every combination built from the example's specs.
void BM_Sweep10000(benchmark::State& state) {
  const ProgramFolder folder(OVW_DATA_DIR);
  SpecStore specs;
  ReadFileWithoutQuestions(folder, folder.Path("XOVWDATA/Street-Stock"), specs);
  // Each range string gives the values of one axis; the header counts 100 of each, which fits
  // first:last:step with 4.01 + 99 × 0.02 = 5.99 and 810 + 99 × 10 = 1800.
  const auto ratios = ParseSweepRange("4.01:6:0.02");
  const auto springs = ParseSweepRange("810:1800:10");
  const std::vector<SweepAxis> axes = {
      MakeSweepAxis(folder, kAxleRatio.MenuNumber(), kAxleRatio.Spec(), *ratios),
      MakeSweepAxis(folder, kRightFrontSpringRate.MenuNumber(), kRightFrontSpringRate.Spec(), *springs)};
  const int jobs = static_cast<int>(state.range(0));
  long laps = 0, ok = 0;
  for (auto _ : state) {
    const std::vector<SweepRun> runs = RunSweep(SweepRequest{specs, folder, axes, jobs});
    // Laps add up over all iterations, and the rate counter divides them by the elapsed wall time,
    // giving laps per second.
    laps += static_cast<long>(runs.size());
    // Overwritten each iteration, so the counter shows how many laps of the last sweep finished
    // with kOk.
    ok = std::count_if(runs.begin(), runs.end(),
                       [](const SweepRun& r) { return r.status == SweepStatus::kOk; });
  }
  state.counters["laps_per_s"] = benchmark::Counter(static_cast<double>(laps), benchmark::Counter::kIsRate);
  state.counters["ok_laps"] = static_cast<double>(ok);
  state.counters["threads"] = jobs;
}
// hardware_concurrency may report 0, hence the floor of 1; two fixed iterations keep the run
// short, and real time is needed because the work runs on other threads.
BENCHMARK(BM_Sweep10000)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
}  // namespace ovw

BENCHMARK_MAIN();
