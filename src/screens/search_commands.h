// The two searches on the program's state: "Find Best Gear Ratio" of the main screen and the
// "OK (adjust veh. specs to match performance)" of the match screen, with every lap run by the
// program's lap calculation and the match undone from a copy kept before it started.
#pragma once

#include "screens/app_state.h"
#include "screens/lap_calculation.h"
#include "sim/search.h"

namespace ovw {

// The match's way back on the desktop. The vehicle is written to the working copy (OVCURVEH35.QVK)
// before the match changes anything, so a crash during the match still leaves the car on disk; a
// failed write stops the match. The undo itself is an exact copy in memory, so returning to the
// old specs never depends on reading a file back and keeps the changed flags as they were. In the
// Pitledger start modes the working copy is not written: it holds the racer's own unsaved work.
class MatchUndoPoint : public MatchRestorePoint {
 public:
  explicit MatchUndoPoint(AppState& app) : app_(app), memory_(app.core.specs) {}
  bool Write() override;
  void ReadBack() override;

 private:
  AppState& app_;
  MemoryRestorePoint memory_;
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

// The match screen's OK with its five entries; matchEndView shows the result window. Kept specs
// are a change of the vehicle (and of the engine when its curve was replaced, which then no longer
// matches an example engine).
MatchCommandResult MatchLapTimes(AppState& app, const MatchEntries& entries, MatchEndView& matchEndView,
                                 CalculationView* view = nullptr);

}  // namespace ovw
