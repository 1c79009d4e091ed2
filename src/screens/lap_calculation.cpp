// Lap calculations on the program's state (see lap_calculation.h).
#include "screens/lap_calculation.h"

#include "files/batch_dialogs.h"

namespace ovw {

namespace {

FileContext FilesOf(AppState& app, Dialogs& dialogs) {
  return FileContext{app.core.folder, app.core.specs, app.files, dialogs};
}

}  // namespace

AppLapCalculation::AppLapCalculation(AppState& app, CalculationView* view, bool keepHistory,
                                     bool historyLockHeld)
    : app_(app),
      view_(view),
      keepHistory_(keepHistory),
      recorder_(app.history, FilesOf(app, DialogsOf()), app.lap.results, app.core.config, historyLockHeld) {}

LapContext AppLapCalculation::Context() {
  Progress& progress = app_.ports.progress ? *app_.ports.progress : silentProgress_;
  Clock* clock = app_.ports.clock ? app_.ports.clock : &systemClock_;
  return LapContext{app_.core.specs,
                    app_.core.folder,
                    app_.core.startMode,
                    app_.sim,
                    app_.lap,
                    DialogsOf(),
                    progress,
                    clock,
                    keepHistory_ ? &recorder_ : nullptr,
                    view_};
}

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

RetrieveResult RetrieveHistoryTest(AppState& app, int index) {
  BatchDialogs quiet;
  Dialogs& dialogs = app.ports.dialogs ? *app.ports.dialogs : quiet;
  return RetrieveHistoryTest(app.history, FilesOf(app, dialogs), app.ports.fileDialogs, index);
}

}  // namespace ovw
