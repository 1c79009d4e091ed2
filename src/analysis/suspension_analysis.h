// Replays a simulated lap through the suspension: for every step of the results table the four
// wheel loads, spring deflections, body roll and dive, and, from the front geometry solved at
// that roll and dive, the dynamic cambers and the moving front roll centre. The same routines
// derive the vehicle constants the suspension reports, the FLLD finder and the corner-jacking
// calculator read, and keep a saved run (the baseline) to compare against step by step.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/program_folder.h"
#include "suspension/front_geometry.h"
#include "suspension/rear_suspension.h"

namespace ovw {

class SpecStore;
class Dialogs;
class LapResults;

// Corners in the order the replay uses: left front, right front, left rear, right rear.
enum ReplayCorner : int { kLF = 0, kRF = 1, kLR = 2, kRR = 3 };

// One step of the simulated lap, single precision as read back from the results table.
struct LapStep {
  float time = 0;      // s
  float distance = 0;  // ft
  float mph = 0;
  float ax = 0;        // longitudinal G
  float throttle = 0;  // %
  float gy = 0;        // lateral G = minus CornerGs
  float rpm = 0;
  float turn = 0;
};

// The half lap of the results table followed by its copy with times and distances continued,
// so that the table covers a whole lap.
struct LapStepTable {
  std::vector<LapStep> rows;
  double peakBrakingG = -0.9;  // the hardest braking of the lap, never softer than -0.9
  int Last() const { return static_cast<int>(rows.size()) - 1; }
};

// Reads results rows 0, 1, ... until a row whose values other than CornerGs are all 0, or 101
// rows, and appends the second half. Empty cells count 0.
LapStepTable BuildLapStepTable(const LapResults& results);

// One row of the baseline run, at the distance of a step of the current lap (columns 1..23 at
// index 0..22): LF, RF, LR, RR loads (lb); balance; LF, RF, LR, RR deflections (in); roll (rad);
// right and left camber (deg); roll (deg); dive value (in, negative = lower); time; distance;
// MPH; Ax; throttle; Gy; RPM; front roll-centre X and height (in).
inline constexpr int kBaselineColumns = 23;
using BaselineRow = std::array<double, kBaselineColumns>;
namespace baseline_col {
inline constexpr int kLoads = 0, kBalance = 4, kDeflections = 5, kRollRad = 9, kRightCamber = 10,
                     kLeftCamber = 11, kRollDeg = 12, kDive = 13, kTime = 14, kDistance = 15, kMph = 16,
                     kAx = 17, kThrottle = 18, kGy = 19, kRpm = 20, kRcX = 21, kRcHeight = 22;
}

// Baseline files in the program folder.
inline constexpr const char* kBaselineFile = "SUSPBASE";
inline constexpr const char* kBaselineConditionsFile = "BASECOND";

// Roll stiffness of one axle (lb-ft per radian) from its two rates (lb/in), the track between
// them (ft) and a roll bar's rate and motion ratio.
float AxleRollStiffness(double kLeft, double kRight, double trackFt, double barRate, double barRatio);

// The numbers derived from the specs once per analysis. Lengths in feet unless named.
struct AnalysisConstants {
  // First results row, for the reports.
  double firstDownForce = 0, firstCornerGs = 0, firstMph = 0, firstCurvature = 0;
  double bankAngle = 0;  // deg
  double bankRad = 0;    // minus the bank, radians
  double tireRadius = 0;
  double axleRatio = 0;
  double accelerationTorque = 0, rollingTorque = 0, dragTorque = 0;  // driveshaft lb-ft per G, -, per MPH^2
  double infieldWidth = 0, trackLength = 0;
  double leftFrontSpring = 0, rightFrontSpring = 0;  // lb/in
  RearLayoutOutputs rear;                            // as laid out (inches)
  double rightRearRate = 0, leftRearRate = 0;        // at the spring base, lb/in
  double rearSpringBase = 0, rearTrack = 0, rearRcHeight = 0;
  double barRate = 0;
  double wheelbase = 0, frontTrack = 0, cgHeight = 0, rearHalfDifference = 0;
  std::array<double, 4> staticLoads{};  // LF, RF, LR, RR
  double totalWeight = 0, sprungWeight = 0, sprungFraction = 0;
  double rearFraction = 0, leftFraction = 0;
  DrawScreenOutputs front;  // static solve
  double frontRcHeight = 0;
  std::array<double, 4> naturalFrequency{};  // Hz
  float frontRollStiffness = 0, rearRollStiffness = 0, totalRollStiffness = 0;
  double torqueShare = 0;
  double b = 0, a = 0, y = 0;  // CG to rear axle, to front axle, right of the rear centreline
  double rollArm = 0;
  double peakBrakingG = -0.9;
};

// Effective corner rates for the corner-jacking calculator (lb/in) and the tracks (ft).
struct JackingRates {
  double leftFront = 0, rightFront = 0, leftRear = 0, rightRear = 0;
  double frontTrack = 0, rearTrack = 0;
  std::array<double, 4> staticLoads{};  // LF, RF, LR, RR
};

// What one step of the replay computed.
struct StepValues {
  int index = 0;
  LapStep lap;
  std::array<double, 4> loads{}, lateral{}, deflections{};
  double rollRad = 0;    // of the load model
  double rollDeg = 0;    // from the front wheel travel
  double diveValue = 0;  // body height change, in (negative = lower); the screen shows its negative
  double rightCamber = 0, leftCamber = 0;
  GeoPoint rollCentre;
  double balance = 0;
  double brakePercent = 0;
};

enum class AnalysisCaller { kScreen, kMainMenu, kFinder };

// How the last initialisation ended.
enum class AnalysisStart { kNotRun, kReady, kIncomplete, kGeometryFailed };

// The analysis record: constants, the lap and its baseline, the current step and the screen's
// modes. One per program, held by AppState.
struct SuspensionAnalysisState {
  AnalysisConstants constants;
  JackingRates jackingRates;
  AnalysisStart start = AnalysisStart::kNotRun;
  LapStepTable lap;
  std::vector<BaselineRow> baseline;  // one row per lap step
  std::optional<std::array<double, 7>> baselineConditions;
  StepValues current;
  int step = 0;
  bool failed = false;
  bool completenessShown = false;
  bool jacking = false;
  bool showBaseline = false;      // the baseline is on screen
  bool baselineWanted = true;     // the racer asked to see it (Show / Don't Show Baseline)
  bool baselineMismatch = false;  // saved for another track
  bool baselineSavedThisRun = false;
  std::string baselineTitle;
  double continuousDelay = 0;
  bool drawAsTruck = false;  // the replay's front view draws a truck body instead of a car's
  bool assumeSolidRearAxle = false;
  // Report outputs kept for the summary line and the finder.
  double frontLlt = 0, rearLlt = 0, frontFrequency = 0, rearFrequency = 0;
};

// What an analysis call reads and where it reports. specs, front and results must be set
// (results may hold no run); dialogs and picture may be null.
struct AnalysisContext {
  const SpecStore* specs = nullptr;
  FrontGeometryState* front = nullptr;
  const LapResults* results = nullptr;
  ProgramFolder folder;
  Dialogs* dialogs = nullptr;
  Picture* picture = nullptr;
  AnalysisCaller caller = AnalysisCaller::kScreen;
};

inline constexpr const char* kIncompleteSpecsText =
    "It appears that some critical Front or Rear suspension specs have been left blank.  Suspension "
    "Analysis can not continue.";
inline constexpr const char* kBaselineProblemText =
    "Problem with saved 'Baseline' file.  'Baseline' condition will be turned Off.";

// Vehicle constants, the static front solve, the completeness check and the derived constants.
// Sets state.failed on a failure; the completeness message is shown once until a check passes.
AnalysisStart InitialiseSuspensionAnalysis(SuspensionAnalysisState& state, const AnalysisContext& ctx);

// Builds the lap table from the results, reads and aligns the baseline when asked to show it,
// checks its track, and starts at step 0. showBaseline: whether the baseline should be shown.
void PrepareReplay(SuspensionAnalysisState& state, const AnalysisContext& ctx, bool showBaseline);

// Front spring deflection (in) past 1.5 inches, where the coil binds progressively: the excess is
// scaled by the installation ratio, and by less for an upper arm (or strut) standing steeper than
// 50 degrees either way.
double ProgressiveDeflection(double deflection, double ratio, double armAngle);

// Computes step `index` (an index of N or more wraps to 0, a negative one to N) into
// state.current and moves the front geometry to it, drawing into ctx.picture. Returns false when
// the geometry failed at that step (state.failed is then set; the step's values are kept).
bool ComputeReplayStep(SuspensionAnalysisState& state, const AnalysisContext& ctx, int index);
// The same for row `index` of the lap table (0..N) as it is, without wrapping or moving the step.
bool ComputeLapRow(SuspensionAnalysisState& state, const AnalysisContext& ctx, int index);

// The screen's entry: initialise (when asked, or when never done) and prepare the lap, then
// compute the current step. Returns false when the analysis cannot show a step.
bool RunSuspensionAnalysis(SuspensionAnalysisState& state, const AnalysisContext& ctx, bool initialise);

// Runs every step without drawing and writes the baseline files. Returns an error text, or
// nothing when both files were written.
std::optional<std::string> SaveBaseline(SuspensionAnalysisState& state, const AnalysisContext& ctx);

// The baseline row of a step as saved.
BaselineRow BaselineRowOf(const StepValues& step);

// The ASCII file of baseline wheel loads: rows 1..N of distance, LF, RF, LR, RR.
std::vector<std::string> BaselineWheelLoadLines(const SuspensionAnalysisState& state);

// Message text when the baseline was saved for another track.
std::string TrackMismatchText(double length, double width, double baselineLength, double baselineWidth);

// "Baseline is 2.5 car lengths behind." from the lead of the current step over the baseline.
// previous: the two previous lead values (car lengths), updated here.
std::string CarLengthsText(double lead, std::array<double, 2>& previous, bool lateInLap);

}  // namespace ovw
