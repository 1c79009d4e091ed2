// The checks run before every lap calculation (power curve, weather, suspension, engine and
// vehicle specs, weight percentages, track layout), what they remember between calculations,
// the static corner weights and the front/rear track comparison they use, and the nine-line
// results file written for the engine program in its automatic mode.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/program_folder.h"
#include "core/spec_store.h"
#include "core/text_file.h"
#include "platform/ports.h"

namespace ovw {

// Static corner weights (lb) from the total weight W (lb) and the rear, left and cross weight
// percentages. The fractions the percentages were turned into come back too. The four add up to W;
// an impossible combination of percentages gives a negative corner.
struct CornerWeightSet {
  double leftFront = 0;
  double rightFront = 0;
  double leftRear = 0;
  double rightRear = 0;
  double rearFraction = 0;
  double leftFraction = 0;
  double crossFraction = 0;
};
CornerWeightSet CornerWeights(double weight, double pctRear, double pctLeft, double pctCross);

// Comparison of the front and rear track widths from the four half-tracks of the suspensions.
// note and label are empty when nothing is unusual; lines of the note end in CR LF. weight is 1
// per difference found, plus 3 when any was found.
struct TrackLayoutNote {
  std::string note;
  std::string label;
  int weight = 0;
};
TrackLayoutNote TrackLayoutCheck(const SpecStore& specs);

// What the input checks remember from one calculation to the next, for the life of the program.
struct InputCheckMemory {
  // The out-of-range corrected barometer (with its weather method) last let through.
  bool hasBarometerPair = false;
  int weatherMethod = 0;
  double barometer = 0;
  // Half-tracks (in) last compared: front right, rear right, front left, rear left.
  bool hasHalfTracks = false;
  std::array<double, 4> halfTracks{};
  // The last problem found and whether it stopped the calculation ("STOP") or only warned.
  std::string problemText;
  bool problemFatal = false;
  // Engine-program automatic mode: the warnings collected so far, each preceded by two CR. The
  // lap simulation appends its run-time errors here too; the whole text is the last line of the
  // automatic results file.
  std::string collectedText;
};

// Where the checks report: the person through the Dialogs port, or, in the engine-program
// automatic mode (started with /E and /M), nobody: warnings are collected, a fatal problem is
// written to the automatic results file in the program folder.
struct InputCheckEnvironment {
  Dialogs& dialogs;
  const ProgramFolder& folder;
  bool engineAutomatic = false;
  std::string vehicleName;  // line 8 of the automatic results file
};

struct InputCheckOutcome {
  bool abort = false;                         // the calculation must not run
  std::string problem;                        // text of the problem that stopped it (empty when it may run)
  std::vector<std::string> acceptedWarnings;  // warnings the person (or the automatic mode) let pass
};

// The ten checks in order, with the peak HP and its RPM of the prepared power curve. A fatal
// problem says "Problem with Inputs" and stops; a warning asks "Possible Problem with Inputs"
// (Yes goes on, No stops).
InputCheckOutcome CheckCalculationInputs(const SpecStore& specs, double peakHp, double rpmAtPeakHp,
                                         InputCheckMemory& memory, const InputCheckEnvironment& env);

// Problem texts of the checks.
extern const char* const kNoPowerCurveProblem;
extern const char* const kDewPointProblem;
extern const char* const kRearBlankProblem;
extern const char* const kFrontBlankProblem;
extern const char* const kCubicInchesProblem;
extern const char* const kVehicleBlankProblem;
extern const char* const kImpossibleWeightsProblem;
extern const char* const kTrackLengthProblem;
std::string BarometerWarningText();

// A spec read from a file that lies outside the limits its screen would allow when typed in
// (a file from another program or an older version, or edited by hand). The calculation runs
// with it; the racer is told.
struct LimitWarning {
  int menu = 0;
  int spec = 0;
  std::string caption;  // the screen's caption of the spec
  std::string text;     // the spec as it stands
  double lower = 0;
  double upper = 0;
  std::string message;  // as the screen's "Warning" box words it
};

// Every typed-in spec of the engine, vehicle and running-conditions screens that is
// outside its limits from the shipped help files; pick-lists, blank specs and specs without
// limits are left out.
std::vector<LimitWarning> SpecLimitWarnings(const ProgramFolder& folder, const SpecStore& specs);

// The automatic results file "LapDtOut.txt" in the program folder.
constexpr const char* kAutomaticResultsFileName = "LapDtOut.txt";

// What a normal end of a lap run hands to the automatic results file.
struct AutomaticRunSummary {
  double highestCurveRpm = 0;    // highest RPM of the entered power curve
  std::string apexRpmCell;       // engine RPM of results row 0, as shown in the table
  double lastRowTime = 0;        // time (s) of the last results row
  double lastRowFeet = 0;        // distance (ft) of the last results row
  std::string infieldWidthText;  // spec text as entered
  std::string bankingText;       // spec text as entered
  std::string vehicleName;
  std::string errorText;  // collected error text of the run (empty when none)
};

// The nine lines after a normal end of the lap run.
std::vector<std::string> AutomaticResultsLines(const AutomaticRunSummary& run);
// The nine lines when a fatal input problem stopped the calculation.
std::vector<std::string> AutomaticStopLines(const std::string& vehicleName, const std::string& collectedText,
                                            const std::string& problem);
WriteResult WriteAutomaticResultsFile(const ProgramFolder& folder, const std::vector<std::string>& lines);

}  // namespace ovw
