// Lap calculations on the program's state (see lap_calculation.h).
#include "screens/lap_calculation.h"

namespace ovw {

namespace {

// Builds the file routines' context from the state's folder, spec store and file state with the
// given dialogs. The recorder and history retrieval both use it, so both act on the same specs.
FileContext FilesOf(AppState& app, Dialogs& dialogs) {
  return FileContext{app.core.folder, app.core.specs, app.files, dialogs};
}

}  // namespace

// Member order matters: recorder_ is built before runEnd_, which takes its address when
// keepHistory is true. With keepHistory false, runEnd_ gets null and a run end only closes the
// analysis report.
AppLapCalculation::AppLapCalculation(AppState& app, CalculationView* view, bool keepHistory,
                                     bool historyLockHeld)
    : app_(app),
      view_(view),
      recorder_(app.history, FilesOf(app, *app.ports.dialogs), app.lap.results, app.core.config,
                historyLockHeld),
      runEnd_(app, keepHistory ? &recorder_ : nullptr) {}

void AppLapCalculation::RunEnd::CloseAnalysisReport() {
  if (app_.results.closeAnalysisReport) app_.results.closeAnalysisReport();
}

void AppLapCalculation::RunEnd::LapRunEnded(const HistoryTest& test) {
  if (history_) history_->LapRunEnded(test);
}

LapContext AppLapCalculation::Context() {
  return LapContext{app_.core.specs,     app_.core.folder,     app_.core.startMode, app_.sim, app_.lap,
                    *app_.ports.dialogs, *app_.ports.progress, *app_.ports.clock,   &runEnd_, view_};
}

// Marks the specs as a vehicle and clears the search state and its cancel flag before calculating,
// so no earlier search's state reaches this run.
CalculationOutcome AppLapCalculation::CalculateLapTimes() {
  app_.core.specs.fileKind = kKindVehicle;
  app_.lap.search.state = 0;
  app_.lap.search.cancel = false;
  return Calculate();
}

CalculationOutcome AppLapCalculation::Calculate() {
  LapContext ctx = Context();
  return CalculatePerformance(ctx);
}

// Forwards to the log-level overload with the state's history, a file context and the file dialogs
// port.
RetrieveResult RetrieveHistoryTest(AppState& app, int index) {
  return RetrieveHistoryTest(app.history, FilesOf(app, *app.ports.dialogs), *app.ports.fileDialogs, index);
}

}  // namespace ovw
