// Input checks before a lap calculation and the automatic results file (see input_checks.h).
#include "sim/input_checks.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/shipped_data.h"
#include "core/spec_screen.h"
#include "core/text_number.h"

namespace ovw {

const char* const kNoPowerCurveProblem =
    "There is no power curve in the Engine Specs menu.  The easiest remedy is to pick and Example Engine by "
    "clicking of File, then Pick Example Engine in the Engine Specs menu.";
const char* const kDewPointProblem = " Engine Int Air Temp must be higher than Dew Point.";
const char* const kRearBlankProblem = "Some Rear Suspension specs have been left blank.";
const char* const kFrontBlankProblem = "Some Front Suspension specs have been left blank.";
const char* const kCubicInchesProblem = "Cubic Inches in the Engine Specs is blank and must be entered.";
const char* const kVehicleBlankProblem = "One or more Vehicle Specs have been left blank.";
const char* const kImpossibleWeightsProblem =
    "The current combination of Weight %s in the Vehicle Specs is an impossible combination (producing a "
    "negative weight on one corner of the car).";
const char* const kTrackLengthProblem =
    "The Track Length in the Running Conditions is 0 or less.  It must be the length of one lap, in feet.";

namespace {

// Two carriage returns: the blank line of these messages and of the automatic results file.
constexpr const char* kBlankLine = "\r\r";
constexpr const char* kLineBreak = "\r\n";

constexpr const char* kFatalTitle = "Problem with Inputs";
constexpr const char* kWarningTitle = "Possible Problem with Inputs";

std::array<double, 4> CurrentHalfTracks(const SpecStore& specs) {
  return {specs.Value(kRightFrontTrack), specs.Value(kRightRearTrack), specs.Value(kLeftFrontTrack),
          specs.Value(kLeftRearTrack)};
}

bool BlankAfterTrim(const SpecStore& specs, SpecSlot slot) { return Trim(specs.Text(slot)).empty(); }

// One track comparison line: "The car's <first> Track of <a> is <degree> larger than the <second>
// Track of <b>." with a line break.
std::string TrackLine(const char* first, double a, const std::string& degree, const char* second, double b) {
  return std::string("The car's ") + first + " Track of" + PlainNumber(a) + " is " + degree +
         " larger than the " + second + " Track of" + PlainNumber(b) + "." + kLineBreak;
}

// Adds the line for one pair of tracks (front/rear sides or totals) when they differ by more than
// the threshold; "Very Much" beyond the strong threshold. True when a line was added.
bool CompareTracks(std::string& note, const char* nameA, double a, const char* nameB, double b,
                   double threshold, double strong) {
  std::string degree = std::fabs(a - b) > strong ? "Very Much" : "quite a bit";
  if (a - b > threshold) {
    note += TrackLine(nameA, a, degree, nameB, b);
    return true;
  }
  if (a - b < -threshold) {
    note += TrackLine(nameB, b, degree, nameA, a);
    return true;
  }
  return false;
}

// Runs one problem past the person (or the automatic mode). True when the checks may go on.
bool Report(const std::string& problem, bool fatal, InputCheckMemory& memory,
            const InputCheckEnvironment& env, InputCheckOutcome& outcome) {
  memory.problemText = problem;
  memory.problemFatal = fatal;
  if (env.engineAutomatic) {
    if (!fatal) {
      memory.collectedText += kBlankLine + problem;
      outcome.acceptedWarnings.push_back(problem);
      return true;
    }
    WriteAutomaticResultsFile(env.folder, AutomaticStopLines(env.vehicleName, memory.collectedText, problem));
  } else if (fatal) {
    env.dialogs.Message(kFatalTitle, problem + kBlankLine + "Calculations can not continue.", Icon::Critical);
  } else {
    Answer a = env.dialogs.Ask(kWarningTitle,
                               problem + kBlankLine + "Do you want to continue with the calculations?",
                               Buttons::YesNo, Answer::Yes, Icon::Question);
    if (a == Answer::Yes) {
      outcome.acceptedWarnings.push_back(problem);
      return true;
    }
  }
  outcome.abort = true;
  outcome.problem = problem;
  return false;
}

}  // namespace

std::string BarometerWarningText() {
  return std::string(
             "The Corr. Barometric Pressure you have set in the Calculation Conditions if outside the normal range "
             "of 29 to 31 ''Hg.  This IS possible, but would be VERY unlikely.") +
         kBlankLine +
         "Note that Correct Barometer (as reported by most weather reports) does NOT change with elevation changes.";
}

CornerWeightSet CornerWeights(double weight, double pctRear, double pctLeft, double pctCross) {
  CornerWeightSet c;
  double r = pctRear / 100;
  double l = pctLeft / 100;
  double x = pctCross / 100;
  c.rearFraction = r;
  c.leftFraction = l;
  c.crossFraction = x;
  c.leftFront = weight * (1 - r + l - x) / 2;
  c.rightFront = weight * (1 - r - l + x) / 2;
  c.leftRear = weight * (r + l + x - 1) / 2;
  c.rightRear = weight * (1 + r - l - x) / 2;
  return c;
}

TrackLayoutNote TrackLayoutCheck(const SpecStore& specs) {
  const double fr = specs.Value(kRightFrontTrack);
  const double fl = specs.Value(kLeftFrontTrack);
  const double rr = specs.Value(kRightRearTrack);
  const double rl = specs.Value(kLeftRearTrack);
  const double front = fr + fl;
  const double rear = rr + rl;
  TrackLayoutNote out;
  if (CompareTracks(out.note, "Front", front, "Rear", rear, 5, 10)) out.weight += 1;
  if (CompareTracks(out.note, "Right Front", fr, "Right Rear", rr, 4, 8)) out.weight += 1;
  if (CompareTracks(out.note, "Left Front", fl, "Left Rear", rl, 4, 8)) out.weight += 1;
  if (!out.note.empty()) {
    out.label = "Unusual F/R Track Layout";
    out.note += kLineBreak;
    out.note +=
        "The Ovalwright cannot accurately simulate vehicle's with very unusual Front vs Rear track layouts.  "
        "Unusual track layouts may produce very unstable and UNSAFE handling.";
    out.weight += 3;
  }
  return out;
}

InputCheckOutcome CheckCalculationInputs(const SpecStore& specs, double peakHp, double rpmAtPeakHp,
                                         InputCheckMemory& memory, const InputCheckEnvironment& env) {
  InputCheckOutcome outcome;
  // 1. The half-tracks of this calculation; no problem yet.
  const std::array<double, 4> halfTracks = CurrentHalfTracks(specs);
  memory.problemText.clear();
  memory.problemFatal = false;

  // 2. A power curve.
  if (peakHp == 0 || rpmAtPeakHp == 0) {
    Report(kNoPowerCurveProblem, true, memory, env, outcome);
    return outcome;
  }

  // 3. A corrected barometer far from the usual range, once for each new method and reading.
  const int method = RoundHalfEven(specs.Value(kWeatherMethod));
  const double barometer = specs.Value(kBarometer);
  if ((method == 0 || method == 1) && (barometer < 29 || barometer > 31)) {
    bool known = memory.hasBarometerPair && memory.weatherMethod == method && memory.barometer == barometer;
    if (!known && !Report(BarometerWarningText(), false, memory, env, outcome)) return outcome;
    memory.hasBarometerPair = true;
    memory.weatherMethod = method;
    memory.barometer = barometer;
  }

  // 4. A dew point entered must lie below the air temperature.
  if ((method == 1 || method == 3) && !(specs.Value(kDewPointOrHumidity) < specs.Value(kAirTemperature))) {
    Report(kDewPointProblem, true, memory, env, outcome);
    return outcome;
  }

  // 5. Rear suspension: a type chosen and the springs and half-tracks entered.
  if (specs.PickIndex(kRearSuspensionType) < 0 || BlankAfterTrim(specs, kLeftRearSpringRate) ||
      BlankAfterTrim(specs, kLeftRearTrack) || BlankAfterTrim(specs, kLeftRearSpringToCenterline) ||
      BlankAfterTrim(specs, kRightRearSpringRate) || BlankAfterTrim(specs, kRightRearTrack) ||
      BlankAfterTrim(specs, kRightRearSpringToCenterline)) {
    Report(kRearBlankProblem, true, memory, env, outcome);
    return outcome;
  }

  // 6. Front springs and half-tracks.
  if (BlankAfterTrim(specs, kRightFrontSpringRate) || BlankAfterTrim(specs, kRightFrontTrack) ||
      BlankAfterTrim(specs, kLeftFrontSpringRate) || BlankAfterTrim(specs, kLeftFrontTrack)) {
    Report(kFrontBlankProblem, true, memory, env, outcome);
    return outcome;
  }

  // 7. Displacement.
  if (!(specs.Value(kCubicInches) > 0)) {
    Report(kCubicInchesProblem, true, memory, env, outcome);
    return outcome;
  }

  // 8. Every vehicle spec: a pick-list needs a choice, any other spec some text.
  for (int spec = 0; spec <= 19; ++spec) {
    const SpecSlot slot(kMenuVehicle, spec);
    bool missing = IsPickList(slot) ? specs.PickIndex(slot) < 0 : specs.Text(slot).empty();
    if (missing) {
      Report(kVehicleBlankProblem, true, memory, env, outcome);
      return outcome;
    }
  }

  // 9. Weight percentages that put a negative weight on a corner (a corner that is not a number
  // counts as impossible too).
  CornerWeightSet c = CornerWeights(specs.Value(kVehicleWeight), specs.Value(kRearWeightPercent),
                                    specs.Value(kLeftWeightPercent), specs.Value(kCrossWeightPercent));
  if (!(c.leftFront >= 0) || !(c.rightFront >= 0) || !(c.leftRear >= 0) || !(c.rightRear >= 0)) {
    Report(kImpossibleWeightsProblem, true, memory, env, outcome);
    return outcome;
  }

  // 10. Front against rear track, whenever a half-track changed since it last passed.
  if (!memory.hasHalfTracks || memory.halfTracks != halfTracks) {
    TrackLayoutNote t = TrackLayoutCheck(specs);
    if (!t.note.empty()) {
      bool fatal = t.note.find("Very Much") != std::string::npos;
      if (!Report(t.note, fatal, memory, env, outcome)) return outcome;
    }
    memory.hasHalfTracks = true;
    memory.halfTracks = halfTracks;
  }

  // A track with no length has no lap to drive: the car would "finish" in no time.
  if (!(specs.Value(kTrackLength) > 0)) Report(kTrackLengthProblem, true, memory, env, outcome);
  return outcome;
}

std::vector<LimitWarning> SpecLimitWarnings(const ProgramFolder& folder, const SpecStore& specs) {
  std::vector<LimitWarning> out;
  // The suspension screens replace captions and limits by suspension type (a strut, a straight
  // axle, a leaf spring), and their help files also hold help lines for labels that are no specs,
  // so only the engine, vehicle and running-conditions limits are fixed enough to hold a file to.
  for (int menu : {kMenuEngine, kMenuVehicle, kMenuConditions}) {
    const std::vector<SpecHelpEntry> help = ReadSpecHelp(folder, menu);
    for (int spec = 0; spec < static_cast<int>(help.size()) && spec < MenuSlotCount(menu); ++spec) {
      const SpecHelpEntry& e = help[spec];
      if (IsPickList(menu, spec) || (e.upperText.empty() && e.lowerText.empty())) continue;
      const std::string& text = specs.Text(menu, spec);
      if (Trim(text).empty()) continue;
      // Compared in single precision, as the screen compares an entry (beyond its range the
      // value saturates).
      const double value = std::clamp(specs.Value(menu, spec), -double(FLT_MAX), double(FLT_MAX));
      const float v = static_cast<float>(value);
      if (!(v > e.upper || v < e.lower)) continue;
      out.push_back({menu, spec, e.caption, text, NumericValue(e.lowerText), NumericValue(e.upperText),
                     RangeWarningText(e.caption, text, e.lower, e.upper, e.upperText)});
    }
  }
  return out;
}

std::vector<std::string> AutomaticResultsLines(const AutomaticRunSummary& run) {
  double lapTime = 2 * run.lastRowTime;
  double lapDistance = 2 * run.lastRowFeet;
  double averageMph = lapTime != 0 ? lapDistance / lapTime * 0.6818 : 0;
  if (!std::isfinite(averageMph)) averageMph = 0;
  return {
      FormatNumber(run.highestCurveRpm, "#####0"), run.apexRpmCell,      FormatNumber(lapTime, "######.00"),
      FormatNumber(lapDistance, "######0"),        run.infieldWidthText, run.bankingText,
      FormatNumber(averageMph, "####0.0"),         run.vehicleName,      run.errorText};
}

std::vector<std::string> AutomaticStopLines(const std::string& vehicleName, const std::string& collectedText,
                                            const std::string& problem) {
  std::vector<std::string> lines(7, "0");
  lines.push_back(vehicleName);
  lines.push_back(std::string(kBlankLine) + collectedText +
                  "Ovalwright calculations can not be done due to:" + kBlankLine + problem);
  return lines;
}

WriteResult WriteAutomaticResultsFile(const ProgramFolder& folder, const std::vector<std::string>& lines) {
  return WriteTextLines(folder.Path(kAutomaticResultsFileName), lines);
}

}  // namespace ovw
