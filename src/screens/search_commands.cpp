// The searches on the program's state (see search_commands.h).
#include "screens/search_commands.h"

#include "files/working_copy.h"

namespace ovw {

bool MatchUndoPoint::Write() {
  if (!IsPitledgerMode(app_.core.startMode)) {
    FileContext files{app_.core.folder, app_.core.specs, app_.files, *app_.ports.dialogs};
    if (WriteWorkingCopy(files, false) != WriteStatus::Ok) return false;
  }
  return memory_.Write();
}

void MatchUndoPoint::ReadBack() { memory_.ReadBack(); }

int AppSearchLaps::CalculateLap() { return LapRowForSearch(calculation_.Calculate()); }

SearchEnv AppSearchEnv(AppState& app, MatchEndView* matchEndView) {
  return SearchEnv{app.core.specs,  app.lap.search,     app.sim.estimatedCurve, app.lap.results,
                   app.core.folder, *app.ports.dialogs, *app.ports.progress,    matchEndView};
}

bool FindBestGearRatio(AppState& app, CalculationView* view) {
  SearchEnv env = AppSearchEnv(app);
  SearchRecords records;
  AppSearchLaps laps(app, view);
  return FindBestGearRatio(env, records, laps);
}

MatchCommandResult MatchLapTimes(AppState& app, const MatchEntries& entries, MatchEndView& matchEndView,
                                 CalculationView* view) {
  SearchEnv env = AppSearchEnv(app, &matchEndView);
  SearchRecords records;
  AppSearchLaps laps(app, view);
  MatchUndoPoint undo(app);
  SpecStore& specs = app.core.specs;
  const auto curveBefore = specs.powerCurve;
  MatchCommandResult result = MatchLapTimes(env, records, laps, undo, entries);
  if (result.outcome == MatchOutcome::kKept) {
    specs.changed.vehicle = 1;
    if (specs.powerCurve != curveBefore) {
      specs.changed.engine = 1;
      specs.SetText(kMatchedExampleEngine, "");
      specs.SetText(kMatchedExampleMethod, "");
    }
  }
  return result;
}

}  // namespace ovw
