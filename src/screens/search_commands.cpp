// The searches on the program's state (see search_commands.h).
#include "screens/search_commands.h"

#include "files/working_copy.h"

namespace ovw {

FileContext WorkingCopyRestorePoint::Files() {
  return FileContext{app_.core.folder, app_.core.specs, app_.files, *app_.ports.dialogs};
}

// The flags are captured before writing so ReadBack can restore them; true only when the write
// reports Ok.
bool WorkingCopyRestorePoint::Write() {
  flagsBefore_ = app_.core.specs.changed;
  FileContext files = Files();
  return WriteWorkingCopy(files, false) == WriteStatus::Ok;
}

// The flags are set after the read, which may change them; the read's own outcome is not checked.
void WorkingCopyRestorePoint::ReadBack() {
  FileContext files = Files();
  ReadWorkingCopy(files, false);
  app_.core.specs.changed = flagsBefore_;
}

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

// Each call starts with fresh SearchRecords; laps and the restore point share the same app state
// as env.
MatchCommandResult MatchLapTimes(AppState& app, const MatchEntries& entries, MatchEndView& matchEndView,
                                 CalculationView* view) {
  SearchEnv env = AppSearchEnv(app, &matchEndView);
  SearchRecords records;
  AppSearchLaps laps(app, view);
  WorkingCopyRestorePoint workingCopy(app);
  return MatchLapTimes(env, records, laps, workingCopy, entries);
}

}  // namespace ovw
