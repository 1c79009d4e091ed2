// The two searches that repeat the lap calculation with changed specs: the fastest rear-axle
// ratio, and Match Lap Times, which moves traction, tire type, banking, infield, driving style
// and engine power until a run reproduces the lowest RPM, highest RPM and lap time the racer
// measured. One step routine serves both; the commands loop over it and a lap calculation.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/power_curve.h"
#include "core/program_folder.h"
#include "core/spec_store.h"
#include "platform/ports.h"
#include "sim/engine_estimates.h"
#include "sim/lap_listener.h"
#include "sim/lap_results.h"
#include "sim/lap_simulation.h"
#include "sim/lap_state.h"
#include "sim/match_report.h"

namespace ovw {

// Values of SearchFlags::state (SearchState) for the two searches.
enum SearchStateValue : int {
  kSearchNone = 0,            // no search; also the fastest-gear search once its result is offered
  kSearchGearRequested = -5,  // fastest gear asked for, not yet initialised
  kSearchGearRunning = 5,     // fastest gear: the loop calculates while the state is 5
  kSearchMatchRunning = 1,    // Match Lap Times: the loop calculates while the state is 1 or -1
  kSearchMatchKept = 3,       // the match ended and the racer kept the new specs
  kSearchStopped = 4,         // stopped early, or the racer returned to the old specs
};

// ---- Fastest gear ----------------------------------------------------------------------------

constexpr int kGearTableSize = 100;  // lap times and ratios kept, by evaluation number 1..100

// One evaluated run of the fastest-gear search: the ratio it ran with and its lap time (s).
struct GearRun {
  double ratio = 0;
  double lapTime = 0;
};

struct FastestGearRecord {
  std::string startRatioText;  // Axle Ratio (2, 6) as it was before the search
  double startRatio = 0;
  double bestLapTime = 10000000;  // s
  int bestEvaluation = 0;         // evaluation number of the best run; 0 before the first
  // Entries 1..100 by evaluation number (entry 0 unused).
  std::array<double, kGearTableSize + 1> lapTimes{};
  std::array<std::string, kGearTableSize + 1> ratioTexts{};
  // Every run evaluated, in order, the one that ended the search included.
  std::vector<GearRun> runs;
  bool resultOffered = false;  // the "Found 'Fastest' Ratio" question was asked
  bool accepted = false;       // ... and answered Yes

  // The best run's ratio text, trimmed (empty before the first run).
  std::string BestRatioText() const;
};

// ---- Match Lap Times ----------------------------------------------------------------------------

// Errors of one run against the measured car (fractions; see MatchRecord).
struct MatchErrors {
  double lapTime = 0;   // Tsim, s: 2 x the time of the last row
  double lowRpm = 0;    // Lsim: engine RPM at the apex (row 0)
  double highRpm = 0;   // Hsim: highest engine RPM of rows 1 on (0 when none is above 0)
  double throttle = 0;  // thr: average % throttle of the turn rows with throttle above 1
  double eL = 0;        // (LT - Lsim) / LT: positive when the real car is faster through the turn
  double eH = 0;        // (HM - Hsim) / HM
  double eT = 0;        // (Tsim - TM) / TM: positive when the simulated car is slower
};

// Step levels, coarse to fine; every evaluation starts at the first.
constexpr std::array<double, 6> kMatchStepLevels = {5, 3, 2, 1, 0.6, 0.2};
constexpr int kLapTargetLevel = 4;  // the 0.6 level, the only one where the lap-time target moves
constexpr int kMatchPassLimit = 100;

struct MatchRecord {
  // Engine and match inputs.
  double cubicInches = 0;        // CI (1, 1)
  double highRpm = 0;            // HM (7, 1), measured highest RPM on the straight
  std::string engineText;        // item of the engine-description pick-list (7, 4)
  double peakPowerRpm = 0;       // Np = 0.87 HM, RPM of peak power of an estimated curve
  double peakPowerEstimate = 0;  // Pe, HP
  double lowRpm = 0;             // LM (7, 0), measured lowest RPM in the turn
  double lowRpmTarget = 0;       // LT, working target for the lowest RPM
  double lapTime = 0;            // TM (7, 2), measured lap time, s
  int keepCurve = -1;            // K, the (7, 3) item; estimates and power changes only when 0

  // Vehicle and track as they were at the start.
  double infield0 = 0;  // W0 (5, 9), ft
  std::string infield0Text;
  double banking0 = 0;  // B0 (5, 10), degrees
  std::string banking0Text;
  double trackLength = 0;  // Lt (5, 8), ft
  double driver0 = 0;      // D0, the reference driving style
  bool driverWasZero = false;
  int tireType0 = 0;     // T0 (2, 14)
  double traction0 = 0;  // TF0 (2, 19), %
  PowerCurvePeaks startPeaks;

  // Limits.
  double infieldUpper = 0, infieldLower = 0;  // Wu, Wl, ft
  double bankingUpper = 0, bankingLower = 0;  // Bu, Bl, degrees

  // Working values.
  double currentPower = 0;         // HPc, HP of the estimated curve now in the table
  double estimatedPeakTorque = 0;  // lb-ft
  int lapShift = 0;                // k: 0, then +/- 1, 2, 3
  double level = 5;                // d
  std::string matchLog;            // MatchLog: eight-character entries "Mortrac " ...
  MatchErrors errors;              // of the last evaluated run
};

// MatchLog: whether it holds a word ("Lestrac", "bank", ...), and removing the entry of a word
// (the three characters before it, the word and the blank after it).
bool MatchLogHas(const std::string& log, std::string_view word);
void RemoveMatchLogEntry(std::string& log, std::string_view word);

// How the match end reaches the racer: the "Modifications Required to Match your Performance"
// window, shown modally. The window shows report.warning in an OK box when it opens.
enum class MatchEndChoice { kKeep, kReturn };
class MatchEndView {
 public:
  virtual ~MatchEndView() = default;
  virtual MatchEndChoice Show(const MatchEndReport& report) = 0;
};

// ---- The step ---------------------------------------------------------------------------------

// What a search works on. The match-end view may be absent (the gear search has none).
struct SearchEnv {
  SpecStore& specs;
  SearchFlags& flags;
  EstimatedCurve& estimatedCurve;
  const LapResults& results;
  const ProgramFolder& folder;  // pick-list items
  Dialogs& dialogs;
  Progress& progress;
  MatchEndView* matchEndView = nullptr;
};

// What one search keeps from one step to the next.
struct SearchRecords {
  FastestGearRecord gear;
  MatchRecord match;
  std::optional<MatchEndReport> matchEnd;  // the window's content once the match has ended
};

// SearchStep: initialises a search (when the state is neither 1, -1 nor 5) or evaluates the run
// just made, whose last results row is lastResultRow (-1: abandoned or refused by the input
// checks). Leaves SearchState telling the caller whether to calculate again. Returns the
// evaluated run's lap time in seconds (0 when none was evaluated).
double SearchStep(SearchEnv& env, SearchRecords& records, int lastResultRow);

// The errors of the run in the results table against a match record (LT, HM, TM).
MatchErrors MeasureMatchErrors(const LapResults& results, int lastResultRow, const MatchRecord& match,
                               const MatchErrors& previous);

// The match-end window's content from the record, the specs as the last run left them and the
// pass counter.
MatchEndReport BuildMatchEndReport(const SpecStore& specs, const ProgramFolder& folder,
                                   const MatchRecord& match, int pass);

// ---- Commands -----------------------------------------------------------------------------------

// The progress window's explanation while a search runs ("" when none runs).
extern const char* const kGearProgressExplanation;
extern const char* const kMatchProgressExplanation;
std::string SearchProgressExplanation(int state);

// The fastest-gear loop: state -5, then SearchStep and a lap while the state is 5.
void RunFastestGearSearch(SearchEnv& env, SearchRecords& records, LapRunner& runner);

// "Find Best Gear Ratio": asks "Look For 'Fastest' Gear Ratio"; Yes sets the file kind to the
// vehicle and runs the search. False when the racer said No.
bool FindBestGearRatio(SearchEnv& env, SearchRecords& records, LapRunner& runner);

// The five entries of the match screen: the three measured values as typed, the keep-curve item
// (7, 3) and the engine-description item (7, 4) (-1: no choice).
struct MatchEntries {
  std::string lowRpm;
  std::string highRpm;
  std::string lapTime;
  int keepCurve = -1;
  int engine = -1;
};

enum class MatchOutcome {
  kNotStarted,  // an entry was missing; nothing was saved
  kKept,        // the racer kept the new specs (state 3)
  kReturned,    // stopped early or returned to the old specs (state 4): every spec as before
};

struct MatchCommandResult {
  MatchOutcome outcome = MatchOutcome::kNotStarted;
  std::string message;  // the message shown when the match did not start
};

// Where a match keeps the vehicle as it was before the match changed anything (the working copy
// in the desktop program): written when the match starts, read back when the match stops early
// or the racer returns to the old specs.
class MatchRestorePoint {
 public:
  virtual ~MatchRestorePoint() = default;
  // False when nothing could be kept (the racer has been told); the match then does not start.
  virtual bool Write() = 0;
  virtual void ReadBack() = 0;
};

// The match screen's "OK (adjust veh. specs to match performance)": checks the entries, stores
// them, writes the working copy, runs SearchStep and a lap while the state is 1 or -1, and reads
// the working copy back when the search ends with state 4.
MatchCommandResult MatchLapTimes(SearchEnv& env, SearchRecords& records, LapRunner& runner,
                                 MatchRestorePoint& workingCopy, const MatchEntries& entries);

// A copy kept in memory of the whole spec store (specs, power curve, comments, component files,
// changed flags) as it was when written. The command line uses it so that a match never writes
// the program folder's working copy.
class MemoryRestorePoint : public MatchRestorePoint {
 public:
  explicit MemoryRestorePoint(SpecStore& specs) : specs_(specs) {}
  bool Write() override;
  void ReadBack() override;
  bool Written() const { return saved_.has_value(); }

 private:
  SpecStore& specs_;
  std::optional<SpecStore> saved_;
};

}  // namespace ovw
