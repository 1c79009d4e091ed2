// Lap calculations on the program's state: the run end wired to the history log, the ports
// taken from the state, and retrieving a test from the history log.
#pragma once

#include "results/history_recorder.h"
#include "screens/app_state.h"
#include "sim/lap_simulation.h"

namespace ovw {

class AppLapCalculation : public LapRunner {
 public:
  // view: the main screen and results window around the calculation (may be absent).
  // keepHistory: false for a calculation whose test goes into no history log.
  // historyLockHeld: the caller holds the program folder's history lock for the whole update.
  explicit AppLapCalculation(AppState& app, CalculationView* view = nullptr, bool keepHistory = true,
                             bool historyLockHeld = false);

  // "Calculate Lap Times": a vehicle calculation outside any search.
  CalculationOutcome CalculateLapTimes();
  // One calculation with the state as it is (a search's pass).
  CalculationOutcome Calculate();
  int CalculateLap() override { return LapRowForSearch(Calculate()); }
  // False when a finished lap's test file could not be written (its entry was not added).
  bool HistoryKept() const { return recorder_.AllTestsKept(); }

 private:
  LapContext Context();

  // Every run end closes the analysis report window; a run kept in the history log is also
  // handed to the recorder.
  class RunEnd : public LapRunListener {
   public:
    RunEnd(AppState& app, LapRunListener* history) : app_(app), history_(history) {}
    void CloseAnalysisReport() override;
    void LapRunEnded(const HistoryTest& test) override;

   private:
    AppState& app_;
    LapRunListener* history_;
  };

  AppState& app_;
  CalculationView* view_;
  HistoryRecorder recorder_;
  RunEnd runEnd_;
};

// Start-up, after the configuration file was read: the history log's entries from its lines.
inline void RestoreHistoryLog(AppState& app) {
  app.history.log.SetFromConfigLines(app.core.config.historyLines);
}

// Retrieve in the history window: the specs of entry `index` back into the spec store.
RetrieveResult RetrieveHistoryTest(AppState& app, int index);

}  // namespace ovw
