// The two searches on the program's state: "Find Best Gear Ratio" of the main screen and the
// "OK (adjust veh. specs to match performance)" of the match screen, with every lap run by the
// program's lap calculation and the match undone from the working copy.
#pragma once

#include "screens/app_state.h"
#include "screens/lap_calculation.h"
#include "sim/search.h"

namespace ovw {

// The working copy (OVCURVEH35.QVK) as the match's way back: written before the match changes
// anything, read back to undo it. Reading it back also brings the changed flags back to what they
// were before the match, so unsaved work is still seen as unsaved.
class WorkingCopyRestorePoint : public MatchRestorePoint {
 public:
  explicit WorkingCopyRestorePoint(AppState& app) : app_(app) {}
  bool Write() override;
  void ReadBack() override;

 private:
  FileContext Files();

  AppState& app_;
  ChangedFlags flagsBefore_;
};

// The laps a search asks for, run by the program's calculation. A run that did not finish (the
// input checks refused it, or it was abandoned) counts as row -1.
class AppSearchLaps : public LapRunner {
 public:
  explicit AppSearchLaps(AppState& app, CalculationView* view = nullptr) : calculation_(app, view) {}
  int CalculateLap() override;

 private:
  AppLapCalculation calculation_;
};

// The search's view of the program's state.
SearchEnv AppSearchEnv(AppState& app, MatchEndView* matchEndView = nullptr);

// "Find Best Gear Ratio": the question, then the search. False when the racer said No.
bool FindBestGearRatio(AppState& app, CalculationView* view = nullptr);

// The match screen's OK with its five entries; matchEndView shows the result window.
MatchCommandResult MatchLapTimes(AppState& app, const MatchEntries& entries, MatchEndView& matchEndView,
                                 CalculationView* view = nullptr);

}  // namespace ovw
