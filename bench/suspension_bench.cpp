// Speed of the front suspension solve and of the roll-centre table, both run inside loops of the
// screens and the suspension replay.
#include <benchmark/benchmark.h>

#include "analysis/suspension_analysis.h"
#include "core/spec_store.h"
#include "core/text_number.h"
#include "files/batch_read.h"
#include "platform/unattended_dialogs.h"
#include "screens/app_state.h"
#include "screens/lap_calculation.h"
#include "suspension/front_geometry.h"
#include "suspension/rc_table.h"

namespace {

using namespace ovw;

// An ordinary short-track double A arm front end, both sides alike.
SpecStore Car() {
  SpecStore s;
  const double x[6] = {26, 16, 28, 12, 19, 20};
  const double h[6] = {17, 18, 6, 8, 18, 7};
  for (int i = 0; i < 6; ++i) {
    s.SetText(kMenuFront, i, TrimmedNumber(x[i]));
    s.SetText(kMenuFront, 8 + i, TrimmedNumber(h[i]));
    s.SetText(kMenuFront, 16 + i, TrimmedNumber(x[i]));
    s.SetText(kMenuFront, 24 + i, TrimmedNumber(h[i]));
  }
  for (SpecSlot slot : {kRightFrontSpringRate, kLeftFrontSpringRate}) s.SetText(slot, "450");
  for (SpecSlot slot : {kRightFrontCamber, kLeftFrontCamber}) s.SetText(slot, "-.75");
  for (SpecSlot slot : {kRightFrontTrack, kLeftFrontTrack}) s.SetText(slot, "31.25");
  s.SetText(kFrontRollBarRate, "300");
  s.SetText(kFrontRollBarLength, "36");
  s.SetText(kFrontDive, "1.5");
  s.SetText(kFrontRoll, "2.4");
  s.SetText(kFrontSuspensionType, "0");
  s.SetText(kLeftRearCircumference, "84.5");
  s.SetText(kRightRearCircumference, "85.25");
  s.SetText(kRearTreadWidth, "10");
  return s;
}

// The front screen's redraw: static, camber-gain and moved passes with every text written.
void BM_FrontSolveScreenAllPasses(benchmark::State& state) {
  SpecStore specs = Car();
  FrontGeometryState st;
  FrontScreenFields fields;
  LoadFrontScreenFields(specs, fields, st.options);
  st.options.motionDisplay = 1;
  DrawScreenCall call;
  call.mode = DrawScreenMode::kScreen;
  call.specs = &specs;
  call.screen = &fields;
  DrawScreenOutputs out;
  for (auto _ : state) {
    DrawScreen(st, call, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_FrontSolveScreenAllPasses);

// The same redraw filling the drawing data as well.
void BM_FrontSolveScreenWithDrawing(benchmark::State& state) {
  SpecStore specs = Car();
  FrontGeometryState st;
  FrontScreenFields fields;
  LoadFrontScreenFields(specs, fields, st.options);
  st.options.motionDisplay = 1;
  Picture picture;
  DrawScreenCall call;
  call.mode = DrawScreenMode::kScreen;
  call.specs = &specs;
  call.screen = &fields;
  call.picture = &picture;
  DrawScreenOutputs out;
  for (auto _ : state) {
    DrawScreen(st, call, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_FrontSolveScreenWithDrawing);

// One step of the suspension replay: static and moved passes from the store, nothing drawn.
void BM_FrontSolveReplayStep(benchmark::State& state) {
  SpecStore specs = Car();
  FrontGeometryState st;
  DrawScreenCall call;
  call.mode = DrawScreenMode::kReplay;
  call.specs = &specs;
  call.roll = 1.7;
  call.dive = -0.8;
  DrawScreenOutputs out;
  for (auto _ : state) {
    DrawScreen(st, call, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_FrontSolveReplayStep);

void TableBench(benchmark::State& state, const RcTableSettings& settings) {
  SpecStore specs = Car();
  FrontGeometryState front;
  FrontScreenFields fields;
  LoadFrontScreenFields(specs, fields, front.options);
  RollCentreTableState table;
  Picture picture;
  for (auto _ : state) {
    table.settings = settings;
    RcTable t = BuildRcTable(kRollCentreTable, table, front, fields, specs, nullptr, &picture);
    benchmark::DoNotOptimize(t);
  }
}

// A table with the settings left empty: 3 by 3 cells and the final redraw.
void BM_RcTableDefault(benchmark::State& state) { TableBench(state, RcTableSettings{}); }
BENCHMARK(BM_RcTableDefault)->Unit(benchmark::kMicrosecond);

// The largest table: 10 rows by 11 columns.
void BM_RcTableFull(benchmark::State& state) {
  TableBench(state, RcTableSettings{1, "0", "2.5", 3, "0", "9", 2});
}
BENCHMARK(BM_RcTableFull)->Unit(benchmark::kMicrosecond);

// A whole-lap replay of the Street-Stock example: every step of the calculated lap through the
// load model, the deflections and the front geometry, nothing drawn.
void BM_WholeLapReplay(benchmark::State& state) {
  AppState app;
  app.core.folder = ProgramFolder(OVW_DATA_DIR);
  UnattendedDialogs dialogs;
  dialogs.AnsweringOthers(Answer::Yes);
  app.ports.dialogs = &dialogs;
  ReadFileWithoutQuestions(app.core.folder, std::string(OVW_DATA_DIR) + "/XOVWDATA/Street-Stock",
                           app.core.specs);
  AppLapCalculation calculation(app, nullptr, false, false);
  calculation.CalculateLapTimes();
  AnalysisContext ctx;
  ctx.specs = &app.core.specs;
  ctx.front = &app.suspension.front;
  ctx.results = &app.lap.results;
  ctx.folder = app.core.folder;
  SuspensionAnalysisState st;
  InitialiseSuspensionAnalysis(st, ctx);
  PrepareReplay(st, ctx, false);
  for (auto _ : state) {
    for (int row = 0; row <= st.lap.Last(); ++row) ComputeLapRow(st, ctx, row);
    benchmark::DoNotOptimize(st.current);
  }
  state.counters["steps"] = st.lap.Last() + 1;
}
BENCHMARK(BM_WholeLapReplay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
