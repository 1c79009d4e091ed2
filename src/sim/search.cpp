// The fastest-gear search and Match Lap Times (see search.h).
#include "sim/search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/shipped_data.h"
#include "core/text_number.h"
#include "sim/pick_list_text.h"

namespace ovw {

const char* const kGearProgressExplanation =
    "The computer will make several runs trying different gear ratios to find the one giving the quickest lap "
    "times.  For accurate results, it is critical that all other specs are set correctly before using this "
    "feature.";
const char* const kMatchProgressExplanation =
    "The computer will try up to 100 combinations (Passes) in fine tuning a couple critical specs to match the "
    "Actual Vehicle Performance.  It is critical that most specs correctly describe your vehicle (weight, gear "
    "ratios, etc.) before using this feature.";

namespace {

constexpr const char* kLineBreak = "\r\n";

constexpr int kTopTireType = 4;   // the highest-grip item of the tire list
constexpr double kTopDriver = 7;  // the fastest driving style
constexpr double kBottomDriver = 1;
// A run must reach at least this row to count; an abandoned run ends at -1.
constexpr int kFewestRows = 7;

// The search stops a run short of this: the lap is at least 5 % or 5 s slower than the best.
bool ClearlySlower(double best, double lapTime) { return best < 0.95 * lapTime || best < lapTime - 5; }

double Sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// a / b, or the previous value when the division gives no number (a zero target).
double RatioOr(double a, double b, double previous) {
  const double r = a / b;
  return std::isfinite(r) ? r : previous;
}

double Cell(const LapResults& results, int row, int column) { return results.ShownValue(row, column); }

// The item text at an index of a pick-list's COMBO file; "" when there is none.
std::string ItemText(const ProgramFolder& folder, SpecSlot slot, int index) {
  if (index < 0) return "";
  auto items = ReadComboFile(folder, slot);
  if (!items || index >= static_cast<int>(items->size())) return "";
  return (*items)[index];
}

void CloseProgress(SearchEnv& env) { env.progress.End(); }

bool IsGearSearch(const SearchFlags& flags) { return flags.state == kSearchGearRunning; }
bool IsMatchRunning(const SearchFlags& flags) { return std::abs(flags.state) == kSearchMatchRunning; }

// ---- Initialisation -------------------------------------------------------------------------

MatchRecord InitialMatchRecord(const SearchEnv& env) {
  const SpecStore& s = env.specs;
  MatchRecord m;
  m.cubicInches = s.Value(kCubicInches);
  m.highRpm = s.Value(kMatchHighRpm);
  m.engineText = ChosenItemText(env.folder, s, kMatchEngine).value_or("");
  m.peakPowerRpm = 0.87 * m.highRpm;
  m.peakPowerEstimate = PeakPowerEstimate(m.peakPowerRpm, m.engineText, m.cubicInches);
  m.lowRpm = s.Value(kMatchLowRpm);
  m.lowRpmTarget = m.lowRpm;
  m.lapTime = s.Value(kMatchLapTime);
  m.keepCurve = s.PickIndex(kMatchKeepCurve);

  m.infield0 = s.Value(kTrackInfieldWidth);
  m.infield0Text = s.Text(kTrackInfieldWidth);
  m.banking0 = s.Value(kTrackBanking);
  m.banking0Text = s.Text(kTrackBanking);
  m.trackLength = s.Value(kTrackLength);
  const double driver = s.Value(kDriverStyle);
  if (driver == 0) {
    // "Use Accel & Brake Styles Below": the reference is the middle of the two styles.
    m.driverWasZero = true;
    const double middle = (s.Value(kAccelerationStyle) + s.Value(kBrakingStyle)) / 2;
    m.driver0 = NumericValue(FormatNumber(middle, "##0"));
  } else {
    m.driver0 = driver;
  }
  m.tireType0 = RoundHalfEven(s.Value(kRearTireType));
  m.traction0 = s.Value(kTireTractionFactor);
  m.startPeaks = PeaksOf(s.powerCurve);

  // Infield within 30 % of the start, but free to reach the widths a track of this length may
  // have; banking within 3 degrees, not below 5 unless it started below.
  const double w0 = m.infield0;
  const double lt = m.trackLength;
  m.infieldUpper = std::min(1.3 * w0, std::max(0.7 * lt / 3.14159, w0));
  m.infieldLower = std::max(0.7 * w0, std::min(0.1 * lt / 3.14159, w0));
  const double b0 = m.banking0;
  m.bankingUpper = b0 + 3;
  m.bankingLower = std::max(b0 - 3, std::min(std::max(b0 - 6, 5.0), b0));

  m.currentPower = 0;
  m.estimatedPeakTorque = 0;
  m.lapShift = 0;
  m.level = kMatchStepLevels[0];
  m.matchLog.clear();
  return m;
}

void Initialise(SearchEnv& env, SearchRecords& records) {
  env.flags.cancel = false;
  records.match.matchLog.clear();
  env.flags.pass = 1;
  records.match.level = kMatchStepLevels[0];
  if (env.flags.state == kSearchGearRequested) {
    FastestGearRecord& g = records.gear;
    g = FastestGearRecord{};
    g.startRatioText = env.specs.Text(kAxleRatio);
    g.startRatio = NumericValue(g.startRatioText);
    env.specs.SetText(kAxleRatio, "2");
    env.flags.state = kSearchGearRunning;
    env.flags.progressExplanation = kGearProgressExplanation;
    return;
  }
  env.flags.state = kSearchMatchRunning;
  env.flags.progressExplanation = kMatchProgressExplanation;
  records.match = InitialMatchRecord(env);
  records.matchEnd.reset();
}

// ---- Fastest gear ---------------------------------------------------------------------------

void OfferFastestRatio(SearchEnv& env, FastestGearRecord& g) {
  env.flags.state = kSearchNone;
  g.resultOffered = true;
  const std::string best = g.BestRatioText();
  const std::string text = std::string("The fastest lap time found is:") + kLineBreak + kLineBreak + "    " +
                           FormatNumber(g.bestLapTime, "#####.00") + " seconds" + kLineBreak + kLineBreak +
                           "With a gear ratio of:" + kLineBreak + kLineBreak + "    " +
                           FormatNumber(NumericValue(best), "###.0") + kLineBreak + kLineBreak +
                           "Do you want to replace the current gear ratio of " + PlainNumber(g.startRatio) +
                           " with this ratio?";
  const Answer answer =
      env.dialogs.Ask("Found 'Fastest' Ratio", text, Buttons::YesNo, Answer::Yes, Icon::Question);
  if (answer == Answer::Yes) {
    g.accepted = true;
    env.specs.SetText(kAxleRatio, best);
    env.dialogs.Message("", "Rear Axle Ratio in Vehicle Specs menu set to " + best);
  } else {
    // The ratio goes back exactly as the racer had written it.
    env.specs.SetText(kAxleRatio, g.startRatioText);
  }
  CloseProgress(env);
}

void EvaluateGearRun(SearchEnv& env, FastestGearRecord& g, double lapTime) {
  const int evaluation = env.flags.pass - 1;
  const std::string ratioText = env.specs.Text(kAxleRatio);
  const double ratio = NumericValue(ratioText);
  g.runs.push_back({ratio, lapTime});
  if (lapTime < g.bestLapTime) {
    g.bestLapTime = lapTime;
    g.bestEvaluation = evaluation;
  }
  // Below the car's own ratio the engine may sit under its curve, where the lap first gets
  // worse and then much better with more ratio: there a slow lap says nothing yet, and the search
  // steps on. The stop test counts from the racer's starting ratio upward.
  const bool reachedStart = ratio >= g.startRatio - 0.05;
  if (!reachedStart || !ClearlySlower(g.bestLapTime, lapTime)) {
    if (evaluation >= 1 && evaluation <= kGearTableSize) {
      g.lapTimes[evaluation] = lapTime;
      g.ratioTexts[evaluation] = ratioText;
    }
    // With the tables full the search offers the fastest ratio it has found.
    if (evaluation < kGearTableSize) {
      env.specs.SetText(kAxleRatio, FormatNumber(ratio + 0.1, "###.0"));
      env.flags.state = kSearchGearRunning;
      return;
    }
  }
  OfferFastestRatio(env, g);
}

// ---- Match: adjustments ---------------------------------------------------------------------

// Replaces the power curve by an estimate with this peak HP; false when nothing could be
// estimated (the table is then left alone).
bool InstallEstimatedEngine(SearchEnv& env, MatchRecord& m, double peakHp, double& roundedHp) {
  PowerEstimate estimate;
  if (!PowerCurveEstimate(m.peakPowerRpm, peakHp, m.cubicInches, 0, estimate, env.estimatedCurve))
    return false;
  roundedHp = estimate.peakHp;
  m.estimatedPeakTorque = estimate.peakTorque;
  WriteEstimatedCurve(env.estimatedCurve, env.specs.powerCurve);
  return true;
}

// Writes the limit into the spec when its value lies beyond one, and notes the limit in the log
// ("Mor"/"Les" + word) unless the word is there already.
void LimitCheck(SpecStore& specs, std::string& log, SpecSlot slot, double upper, double lower,
                const char* format, const char* word) {
  const double value = specs.Value(slot);
  const char* mark = nullptr;
  if (value > upper) {
    specs.SetText(slot, FormatNumber(upper, format));
    mark = "Mor";
  } else if (value < lower) {
    specs.SetText(slot, FormatNumber(lower, format));
    mark = "Les";
  }
  if (mark && !MatchLogHas(log, word)) log += std::string(mark) + word + " ";
}

bool TractionAtLimit(const std::string& log) {
  return MatchLogHas(log, "Lestrac") || MatchLogHas(log, "Mortrac");
}
bool BankingAtLimit(const std::string& log) {
  return MatchLogHas(log, "Lesbank") || MatchLogHas(log, "Morbank");
}
bool InfieldAtLimit(const std::string& log) {
  return MatchLogHas(log, "Lesinfd") || MatchLogHas(log, "Morinfd");
}

void MoveBanking(SpecStore& specs, MatchRecord& m, double change) {
  specs.SetText(kTrackBanking, FormatNumber(specs.Value(kTrackBanking) + change, "###0.0"));
  LimitCheck(specs, m.matchLog, kTrackBanking, m.bankingUpper, m.bankingLower, "###0.0", "bank");
  // Once banking has moved, traction may move again.
  if (!BankingAtLimit(m.matchLog)) RemoveMatchLogEntry(m.matchLog, "trac");
}

void ScaleInfield(SpecStore& specs, MatchRecord& m, double factor) {
  specs.SetText(kTrackInfieldWidth, FormatNumber(specs.Value(kTrackInfieldWidth) * factor, "#####0"));
  LimitCheck(specs, m.matchLog, kTrackInfieldWidth, m.infieldUpper, m.infieldLower, "#####0", "infd");
  if (!InfieldAtLimit(m.matchLog)) {
    RemoveMatchLogEntry(m.matchLog, "trac");
    RemoveMatchLogEntry(m.matchLog, "bank");
  }
}

void SetTireType(SpecStore& specs, double type) { specs.SetText(kRearTireType, FormatNumber(type, "0")); }

// Rule 1: traction factor toward the turn speed, stepping the tire type when the factor leaves
// 60..100, at most two types away from the start.
void AdjustTraction(SpecStore& specs, MatchRecord& m, double d) {
  const double e = std::clamp(m.errors.eL, -0.05, 0.05);
  const double tf = specs.Value(kTireTractionFactor);
  double change = 0.5 * tf * e;
  if (std::fabs(change) < 0.5 * d) change = 0.5 * d * Sign(change);
  double next = tf + change;
  const double type = specs.Value(kRearTireType);
  const bool nearStart = std::fabs(type - m.tireType0) < 2;
  if (next > 100 && type < kTopTireType && nearStart) {
    SetTireType(specs, type + 1);
    next = 80;
  } else if (next < 60 && type > 0 && nearStart) {
    SetTireType(specs, type - 1);
    next = 80;
  }
  specs.SetText(kTireTractionFactor, FormatNumber(next, "###.00"));
  LimitCheck(specs, m.matchLog, kTireTractionFactor, 100, 40, "###.00", "trac");
}

// Rules 6 and 7: the estimated engine scaled toward the lap time, at most to 110 % (more power)
// or at least to 70 % (less power) of the estimate for this displacement and description.
void ScalePower(SearchEnv& env, MatchRecord& m, double d, bool more) {
  const double e = std::clamp(m.errors.eT, -0.1, 0.1);
  const double f = std::max(d, 1.0);
  double power = (1 + f * e) * m.currentPower;
  if (more && power > 1.1 * m.peakPowerEstimate) {
    power = 1.1 * m.peakPowerEstimate;
    m.matchLog += "MaxHors ";
  } else if (!more && power < 0.7 * m.peakPowerEstimate) {
    power = 0.7 * m.peakPowerEstimate;
    m.matchLog += "MinHors ";
  }
  double rounded = 0;
  InstallEstimatedEngine(env, m, power, rounded);
  m.currentPower = power;
}

// Rule 8 (the car loses time with the throttle short of full in the turns): more traction, then
// less banking or, with banking at its lower limit, a narrower infield. False when neither could
// move (no run).
bool TractionFromThrottle(SpecStore& specs, MatchRecord& m) {
  const double thr = m.errors.throttle;
  // Without any turn row under throttle there is nothing to scale the traction by.
  if (thr > 0) {
    const double tf = specs.Value(kTireTractionFactor);
    const double next = tf * (1 + 100 / thr) / 2;
    const double type = specs.Value(kRearTireType);
    if (next > 100) {
      if (type < kTopTireType) SetTireType(specs, type + 1);
    } else if (next < 60) {
      if (type > 0) SetTireType(specs, type - 1);
    } else {
      specs.SetText(kTireTractionFactor, FormatNumber(next, "###.0"));
    }
  }
  if (!MatchLogHas(m.matchLog, "Lesbank")) {
    MoveBanking(specs, m, -1);
    return true;
  }
  if (!MatchLogHas(m.matchLog, "Lesinfd")) {
    ScaleInfield(specs, m, 0.95);
    return true;
  }
  return false;
}

enum class RuleResult { kNone, kRun };

// Tries rules 1 to 9 at one step level; the first whose condition holds is applied.
RuleResult ApplyRules(SearchEnv& env, MatchRecord& m, int levelIndex) {
  SpecStore& specs = env.specs;
  const double d = kMatchStepLevels[levelIndex];
  const MatchErrors& e = m.errors;
  const bool lowRpmOff = std::fabs(e.eL) > 0.1 * d;

  // 1 to 3: the lowest RPM, by traction, then banking, then infield.
  if (lowRpmOff && !TractionAtLimit(m.matchLog)) {
    AdjustTraction(specs, m, d);
    return RuleResult::kRun;
  }
  if (lowRpmOff && !BankingAtLimit(m.matchLog)) {
    specs.SetText(kTrackType, " 0");  // the track now has the racer's own dimensions
    MoveBanking(specs, m, e.eL > 0 ? 1 : -1);
    return RuleResult::kRun;
  }
  if (lowRpmOff) {
    specs.SetText(kTrackType, " 0");
    ScaleInfield(specs, m, e.eL > 0 ? 1.05 : 0.95);
    return RuleResult::kRun;
  }

  // 4 and 5: the highest RPM, by the driving style (no run of its own).
  const double driver = specs.Value(kDriverStyle);
  const bool nearStartStyle = std::fabs(m.driver0 - driver) < 3;
  if (e.eH > 0.1 * d && e.eH > 0.1 && driver < kTopDriver && nearStartStyle) {
    const double next = std::min(driver + 1, kTopDriver);
    specs.SetText(kDriverStyle, FormatNumber(next, "##0"));
    if (specs.Value(kDriverStyle) != driver) m.matchLog.clear();
    return RuleResult::kNone;
  }
  if (e.eH < -0.1 * d && e.eH < -0.1 && nearStartStyle) {
    const double next = std::max(driver - 1, kBottomDriver);
    specs.SetText(kDriverStyle, FormatNumber(next, "##0"));
    if (specs.Value(kDriverStyle) != driver) m.matchLog.clear();
    return RuleResult::kNone;
  }

  // 6 and 7: the lap time, by the estimated engine's power.
  if (e.eT > 0.02 * d && !MatchLogHas(m.matchLog, "MaxHors") && m.keepCurve == 0) {
    ScalePower(env, m, d, true);
    return RuleResult::kRun;
  }
  if (e.eT < -0.02 * d && !MatchLogHas(m.matchLog, "MinHors") && m.keepCurve == 0) {
    ScalePower(env, m, d, false);
    return RuleResult::kRun;
  }

  // 8: the lap time, by traction when the throttle is short of full in the turns.
  if (e.eT > 0.02 * d && e.throttle < 90)
    return TractionFromThrottle(specs, m) ? RuleResult::kRun : RuleResult::kNone;

  // 9: the lowest-RPM target shifted with the lap time, at most three times.
  if (std::fabs(e.eT) > 0.01 * d && levelIndex == kLapTargetLevel && std::abs(m.lapShift) <= 2) {
    m.lowRpmTarget = m.lowRpmTarget * (1 + 2 * e.eT);
    const int sign = static_cast<int>(Sign(e.eT));
    const int steps = std::abs(m.lapShift) + 1;
    m.lapShift = steps * sign;
    m.matchLog.clear();
    return RuleResult::kRun;
  }
  return RuleResult::kNone;
}

void EndMatch(SearchEnv& env, SearchRecords& records) {
  records.matchEnd = BuildMatchEndReport(env.specs, env.folder, records.match, env.flags.pass);
  CloseProgress(env);
  const MatchEndChoice choice =
      env.matchEndView ? env.matchEndView->Show(*records.matchEnd) : MatchEndChoice::kReturn;
  env.flags.state = choice == MatchEndChoice::kKeep ? kSearchMatchKept : kSearchStopped;
}

void EvaluateMatchRun(SearchEnv& env, SearchRecords& records, int lastResultRow) {
  MatchRecord& m = records.match;
  m.errors = MeasureMatchErrors(env.results, lastResultRow, m, m.errors);

  // The first run was made with the racer's curve; the next runs use the estimated engine.
  if (env.flags.pass == 2 && m.keepCurve == 0) {
    double rounded = 0;
    if (InstallEstimatedEngine(env, m, m.peakPowerEstimate, rounded)) m.currentPower = rounded;
    return;
  }
  if (env.flags.pass > kMatchPassLimit) {
    EndMatch(env, records);
    return;
  }
  for (int level = 0; level < static_cast<int>(kMatchStepLevels.size()); ++level) {
    m.level = kMatchStepLevels[level];
    if (ApplyRules(env, m, level) == RuleResult::kRun) return;
  }
  EndMatch(env, records);
}

}  // namespace

std::string FastestGearRecord::BestRatioText() const {
  if (bestEvaluation < 1 || bestEvaluation > kGearTableSize) return "";
  return Trim(ratioTexts[bestEvaluation]);
}

bool MatchLogHas(const std::string& log, std::string_view word) {
  return log.find(word) != std::string::npos;
}

void RemoveMatchLogEntry(std::string& log, std::string_view word) {
  const size_t at = log.find(word);
  if (at == std::string::npos) return;
  const size_t start = at >= 3 ? at - 3 : 0;
  const size_t end = std::min(log.size(), at + word.size() + 1);
  log.erase(start, end - start);
}

MatchErrors MeasureMatchErrors(const LapResults& results, int lastResultRow, const MatchRecord& match,
                               const MatchErrors& previous) {
  MatchErrors e = previous;
  const int last = std::clamp(lastResultRow, 0, kLapResultRows - 1);
  e.lapTime = 2 * Cell(results, last, kColTime);
  e.lowRpm = Cell(results, 0, kColRpm);
  double highest = 0;
  double throttleSum = 0;
  int throttleRows = 0;
  for (int row = 1; row <= last; ++row) {
    highest = std::max(highest, Cell(results, row, kColRpm));
    const double throttle = Cell(results, row, kColThrottle);
    if (Cell(results, row, kColTurn) > 0 && throttle > 1) {
      throttleSum += throttle;
      ++throttleRows;
    }
  }
  e.highRpm = highest;
  e.throttle = throttleRows > 0 ? throttleSum / throttleRows : 0;
  e.eL = RatioOr(match.lowRpmTarget - e.lowRpm, match.lowRpmTarget, previous.eL);
  e.eH = RatioOr(match.highRpm - e.highRpm, match.highRpm, previous.eH);
  e.eT = RatioOr(e.lapTime - match.lapTime, match.lapTime, previous.eT);
  return e;
}

MatchEndReport BuildMatchEndReport(const SpecStore& specs, const ProgramFolder& folder, const MatchRecord& m,
                                   int pass) {
  MatchEndReport r;
  const MatchErrors& e = m.errors;
  r.performance.specified = {TrimmedNumber(m.lapTime), TrimmedNumber(m.highRpm), TrimmedNumber(m.lowRpm)};
  r.performance.obtained = {FormatNumber(e.lapTime, "####.00"), FormatNumber(e.highRpm, "#####0"),
                            FormatNumber(e.lowRpm, "#####0")};
  r.performance.colours = {ObtainedColour(e.lapTime, m.lapTime), ObtainedColour(e.highRpm, m.highRpm),
                           ObtainedColour(e.lowRpm, m.lowRpm)};
  r.note = pass > kMatchPassLimit ? kMatchClosestNote : "";

  const PowerCurvePeaks now = PeaksOf(specs.powerCurve);
  const PowerCurvePeaks& was = m.startPeaks;
  const int driverItem = m.driverWasZero ? 0 : RoundHalfEven(m.driver0);
  r.specs = {
      {"Engine Pk Tq (full curve)", FormatNumber(was.peakTorque, "#####.0"),
       FormatNumber(now.peakTorque, "#####.0")},
      {"Engine Pk HP (full curve)", FormatNumber(was.peakHp, "#####.0"), FormatNumber(now.peakHp, "#####.0")},
      {"Eng Pk HP RPM (full curve)", FormatNumber(was.rpmAtPeakHp, "####0"),
       FormatNumber(now.rpmAtPeakHp, "#####0")},
      {"Tire Traction Factor", FormatNumber(m.traction0, "###.0"), specs.Text(kTireTractionFactor)},
      {"Tire Type", ShortTireTypeText(ItemText(folder, kRearTireType, m.tireType0)),
       ShortTireTypeText(ItemText(folder, kRearTireType, specs.PickIndex(kRearTireType)))},
      {"Infield Width, ft", m.infield0Text, specs.Text(kTrackInfieldWidth)},
      {"Banking, deg", m.banking0Text, specs.Text(kTrackBanking)},
      {"Driving Style", ShortDrivingStyleText(ItemText(folder, kDriverStyle, driverItem)),
       ShortDrivingStyleText(ItemText(folder, kDriverStyle, specs.PickIndex(kDriverStyle)))},
  };
  r.warning =
      UnusualTractionWarning(m.traction0, specs.Value(kTireTractionFactor), specs.Text(kTireTractionFactor));
  return r;
}

double SearchStep(SearchEnv& env, SearchRecords& records, int lastResultRow) {
  SearchFlags& flags = env.flags;
  if (flags.state != kSearchMatchRunning && flags.state != -kSearchMatchRunning &&
      flags.state != kSearchGearRunning) {
    Initialise(env, records);
    return 0;
  }

  // Stop test: a run abandoned, cancelled or refused by the input checks ends the search.
  if (env.progress.Cancelled()) flags.cancel = true;
  if (lastResultRow < kFewestRows || flags.cancel) {
    CloseProgress(env);
    if (IsGearSearch(flags)) env.specs.SetText(kAxleRatio, records.gear.startRatioText);
    flags.state = kSearchStopped;
    return 0;
  }

  const int last = std::min(lastResultRow, kLapResultRows - 1);
  const double lapTime = 2 * Cell(env.results, last, kColTime);
  flags.pass += 1;
  if (IsGearSearch(flags))
    EvaluateGearRun(env, records.gear, lapTime);
  else
    EvaluateMatchRun(env, records, last);
  return lapTime;
}

std::string SearchProgressExplanation(int state) {
  if (state == kSearchGearRunning || state == kSearchGearRequested) return kGearProgressExplanation;
  if (std::abs(state) == kSearchMatchRunning) return kMatchProgressExplanation;
  return "";
}

void RunFastestGearSearch(SearchEnv& env, SearchRecords& records, LapRunner& runner) {
  env.flags.state = kSearchGearRequested;
  int lastResultRow = -1;
  for (;;) {
    SearchStep(env, records, lastResultRow);
    if (env.flags.state != kSearchGearRunning) break;
    lastResultRow = runner.CalculateLap();
  }
}

bool FindBestGearRatio(SearchEnv& env, SearchRecords& records, LapRunner& runner) {
  const std::string text =
      std::string(
          "The program will look for the Rear Axle Ratio which gives the fastest lap times WITH THE CURRENT "
          "CONDITIONS.  For accurate results, be sure the current conditions are accurate BEFORE using this "
          "feature.  This especially includes the power curve and the shape of the power curve AFTER the HP peak, "
          "and available tire traction.") +
      kLineBreak + kLineBreak + "Are these specs accurate now?";
  if (env.dialogs.Ask("Look For 'Fastest' Gear Ratio", text, Buttons::YesNo, Answer::Yes, Icon::Question) !=
      Answer::Yes)
    return false;
  env.specs.fileKind = kKindVehicle;
  RunFastestGearSearch(env, records, runner);
  return true;
}

MatchCommandResult MatchLapTimes(SearchEnv& env, SearchRecords& records, LapRunner& runner,
                                 MatchRestorePoint& workingCopy, const MatchEntries& entries) {
  MatchCommandResult result;
  const std::vector<SpecHelpEntry> help = ReadSpecHelp(env.folder, kMenuMatch);
  auto caption = [&](int spec) {
    return spec < static_cast<int>(help.size()) ? help[spec].caption : std::string();
  };
  auto refuse = [&](int spec) {
    result.message = caption(spec) + " must be specified before performance can be matched.";
    env.dialogs.Message("", result.message);
    return result;
  };

  auto refuseWith = [&](std::string message) {
    result.message = std::move(message);
    env.dialogs.Message("", result.message);
    return result;
  };

  const std::string* measured[3] = {&entries.lowRpm, &entries.highRpm, &entries.lapTime};
  for (int spec = 0; spec < 3; ++spec)
    if (NumericValue(*measured[spec]) == 0) return refuse(spec);
  // Measurements a car cannot show would send the match chasing an impossible lap.
  for (int spec = 0; spec < 3; ++spec) {
    if (NumericValue(*measured[spec]) < 0)
      return refuseWith(caption(spec) + " must be more than 0 before performance can be matched.");
  }
  if (NumericValue(entries.lowRpm) > NumericValue(entries.highRpm)) {
    return refuseWith(caption(kMatchLowRpm.Spec()) + " must not be above " + caption(kMatchHighRpm.Spec()) +
                      " before performance can be matched.");
  }
  // An estimated engine needs its description.
  if (entries.keepCurve == 0 && ItemText(env.folder, kMatchEngine, entries.engine).empty())
    return refuse(kMatchEngine.Spec());

  SpecStore& specs = env.specs;
  specs.SetText(kMatchLowRpm, entries.lowRpm);
  specs.SetText(kMatchHighRpm, entries.highRpm);
  specs.SetText(kMatchLapTime, entries.lapTime);
  specs.SetText(kMatchKeepCurve, std::to_string(entries.keepCurve));
  specs.SetText(kMatchEngine, std::to_string(entries.engine));
  // Without a copy to come back to, the match must not touch the car.
  if (!workingCopy.Write()) return result;

  env.flags.state = kSearchNone;
  int lastResultRow = -1;
  for (;;) {
    SearchStep(env, records, lastResultRow);
    if (!IsMatchRunning(env.flags)) break;
    lastResultRow = runner.CalculateLap();
  }
  if (env.flags.state == kSearchMatchKept) {
    result.outcome = MatchOutcome::kKept;
  } else {
    workingCopy.ReadBack();
    result.outcome = MatchOutcome::kReturned;
  }
  return result;
}

bool MemoryRestorePoint::Write() {
  saved_ = specs_;
  return true;
}

void MemoryRestorePoint::ReadBack() {
  if (saved_) specs_ = *saved_;
}

}  // namespace ovw
