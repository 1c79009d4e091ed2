// The lap simulation: the car driven in 0.05 s steps from the apex of one turn, out of the turn,
// down the straight, lifting and braking into the next turn to its apex, with rows of results
// at the report interval and at events; and the calculation driver that runs it after the
// weather, the power curve and the input checks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/program_folder.h"
#include "core/spec_store.h"
#include "core/start_mode.h"
#include "platform/ports.h"
#include "sim/input_checks.h"
#include "sim/lap_listener.h"
#include "sim/lap_state.h"
#include "sim/sim_state.h"

namespace ovw {

// Everything a lap calculation reads and changes. The listener and view may be absent (a
// search's own runs, a sweep, tests); the ports may not.
struct LapContext {
  SpecStore& specs;
  const ProgramFolder& folder;
  StartMode startMode;
  SimState& sim;
  LapState& lap;
  Dialogs& dialogs;
  Progress& progress;
  Clock& clock;
  LapRunListener* listener = nullptr;
  CalculationView* view = nullptr;
};

// Seconds between two interval rows: the value of the chosen "Show Data" item (5, 5). An item
// that cannot be read gives 0.5 s; an interval shorter than one time step is one time step.
double ReportInterval(const LapContext& ctx);

// One lap run: fills LapResults and returns LastResultRow (-1 when the run was abandoned).
int RunLapSimulation(LapContext& ctx);

enum class CalculationStatus {
  kOk,         // the run finished: LapResults holds rows 0..LastResultRow
  kRefused,    // the input checks stopped it; LapResults are those of the previous run
  kAbandoned,  // cancelled in a search, No after a run-time error, or a car that cannot drive the lap
};

struct CalculationOutcome {
  CalculationStatus status = CalculationStatus::kOk;
  int lastResultRow = -1;
  std::string problem;                        // refused: the input problem that stopped it
  std::string message;                        // abandoned: why, as the person was told
  std::vector<std::string> acceptedWarnings;  // input warnings answered Yes
};

// One complete lap calculation, as "Calculate Lap Times", the Running Conditions screen and the
// searches start it: air and power correction, power curve, input checks, the run with its
// progress window, then the results for whoever shows them.
CalculationOutcome CalculatePerformance(LapContext& ctx);

// The last row of a calculation as a search judges it: -1 when nothing was calculated, also
// when the input checks refused the run (the table then still holds the previous lap).
inline int LapRowForSearch(const CalculationOutcome& outcome) {
  return outcome.status == CalculationStatus::kOk ? outcome.lastResultRow : -1;
}

// The laps a search asks for: CalculatePerformance with the search's context. A run that did not
// finish (abandoned, or refused by the input checks) counts as row -1, so the search stops
// instead of judging an old run.
class PerformanceCalculator : public LapRunner {
 public:
  explicit PerformanceCalculator(LapContext ctx) : ctx_(ctx) {}
  int CalculateLap() override { return LapRowForSearch(CalculatePerformance(ctx_)); }

 private:
  LapContext ctx_;
};

// Texts of the run's messages.
std::string RunErrorText(int errorNumber, int stage);
extern const char* const kRunErrorTitle;
extern const char* const kTableFullTitle;
std::string TableFullText();
extern const char* const kCalculationStoppedTitle;
extern const char* const kCannotHoldSpeedText;
extern const char* const kCannotFinishText;
extern const char* const kNoLapTimeText;

// Stages named in "ERL=" of a run-time error.
enum RunStage : int {
  kStageSetUp = 10,  // air, power curve, vehicle constants, track values
  kStageTurnModel = 20,
  kStageTopSpeed = 30,
  kStageEnvelope = 40,
  kStageApex = 50,
  kStageHalfLap = 60,
  kStageIntegrate = 100,
  kStageProgress = 110,
  kStageDrivetrain = 120,
  kStageAcceleration = 130,
  kStageSection = 140,
  kStageThrottle = 150,
  kStageFirstRow = 160,
  kStageBuffer = 170,
  kStageEnd = 180,
  kStageBraking = 190,
  kStageStopped = 200,
  kStageReport = 210,
  kStageRunEnd = 220,
};

}  // namespace ovw
