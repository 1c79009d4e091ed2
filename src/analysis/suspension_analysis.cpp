// The lap replay through the suspension and its baseline (see suspension_analysis.h).
#include "analysis/suspension_analysis.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/spec_slots.h"
#include "core/spec_store.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "platform/ports.h"
#include "sim/input_checks.h"
#include "sim/lap_results.h"
#include "sim/vehicle_model.h"

namespace ovw {

namespace {

constexpr double kPi = 3.14159265359;
// Caps the rows read from the results table; with the appended copy the lap table holds at most
// 202 rows.
constexpr int kMaxHalfLapRows = 101;

// Replaces exactly zero with 1 so the value can be used as a divisor; any other value, negative
// included, passes through unchanged.
double Or1(double v) { return v == 0 ? 1 : v; }

}  // namespace

// Reads the results table until a row whose columns other than CornerGs are all zero, or until the
// row limit, whichever comes first; that ending row is neither stored nor counted toward the
// braking peak. It then appends a shifted copy of the half lap. Example: rows 0..50 are read and
// row 50 has time 9.0 s and distance 1320 ft. Rows 51..101 are then rows 0..50 with 9.0 added to
// each time and 1320 to each distance, giving 102 rows.
LapStepTable BuildLapStepTable(const LapResults& results) {
  LapStepTable table;
  // Starts at 0, so a lap with no negative Ax leaves the peak at 0 until the clamp further down.
  float peak = 0;
  for (int row = 0; row < kMaxHalfLapRows && row < kLapResultRows; ++row) {
    LapStep s;
    s.time = static_cast<float>(results.ShownValue(row, kColTime));
    s.distance = static_cast<float>(results.ShownValue(row, kColFeet));
    s.mph = static_cast<float>(results.ShownValue(row, kColMph));
    s.ax = static_cast<float>(results.ShownValue(row, kColAccel));
    s.throttle = static_cast<float>(results.ShownValue(row, kColThrottle));
    // Lateral G is stored as the negated CornerGs column, so the sign convention flips here.
    s.gy = static_cast<float>(-results.ShownValue(row, kColCornerGs));
    s.rpm = static_cast<float>(results.ShownValue(row, kColRpm));
    s.turn = static_cast<float>(results.ShownValue(row, kColTurn));
    if (s.time == 0 && s.distance == 0 && s.mph == 0 && s.ax == 0 && s.throttle == 0 && s.rpm == 0 &&
        s.turn == 0)
      break;
    // std::min keeps the most negative Ax seen, which is the hardest braking of the half lap.
    peak = std::min(peak, s.ax);
    table.rows.push_back(s);
  }
  // The size is taken before anything is appended, so the loop copies only the original half even
  // though push_back grows the vector inside it.
  const std::size_t m = table.rows.size();
  if (m > 0) {
    // Copied by value because push_back can reallocate rows and invalidate a reference; the same
    // holds for the per-row copy inside the loop.
    const LapStep last = table.rows[m - 1];
    for (std::size_t i = 0; i < m; ++i) {
      LapStep s = table.rows[i];
      s.time += last.time;
      s.distance += last.distance;
      table.rows.push_back(s);
    }
  }
  // Clamps so the peak is never softer than -0.9: a peak of -0.5 becomes -0.9 and a peak of -1.3
  // stays -1.3. The result divides Ax for brakePercent, so it must not be zero.
  table.peakBrakingG = peak > -0.9 ? -0.9 : static_cast<double>(peak);
  return table;
}

// Combines the two corner rates in series as kL·kR/(kL+kR), adds the bar rate times its ratio
// squared, and scales the sum by 12·track². Example: kL = kR = 200, track 5 ft, no bar gives
// 12·25·100 = 30000. The result is returned as float to match the float stiffness fields.
float AxleRollStiffness(double kLeft, double kRight, double trackFt, double barRate, double barRatio) {
  return static_cast<float>(12 * trackFt * trackFt *
                            (kLeft * kRight / (kLeft + kRight) + barRate * barRatio * barRatio));
}

// The order of steps matters. Spec constants and the rear layout come first, then the static front
// solve, then the completeness check, the derived constants and finally the jacking rates. Each
// failure returns early with state.start and state.failed set, so later steps can rely on nonzero
// wheel rates.
AnalysisStart InitialiseSuspensionAnalysis(SuspensionAnalysisState& state, const AnalysisContext& ctx) {
  const SpecStore& s = *ctx.specs;
  AnalysisConstants c;
  // The first-row values are filled only for the screen caller when a run exists; for every other
  // caller they stay 0.
  if (ctx.caller == AnalysisCaller::kScreen && ctx.results && ctx.results->lastResultRow >= 0) {
    c.firstDownForce = ctx.results->ShownValue(0, kColDownForce);
    c.firstCornerGs = ctx.results->ShownValue(0, kColCornerGs);
    c.firstMph = ctx.results->ShownValue(0, kColMph);
    c.firstCurvature = ctx.results->ShownValue(0, kColRadius);
  }
  c.bankAngle = s.Value(kTrackBanking);
  // Averages the two rear circumferences, with Or1 keeping a zero average from giving a zero
  // radius. The /12 turns inches into feet: 88 and 90 average to 89, and 89/2/3.1416/12 ≈ 1.18 ft.
  const double circumference = Or1((s.Value(kLeftRearCircumference) + s.Value(kRightRearCircumference)) / 2);
  c.tireRadius = circumference / 2 / 3.1416 / 12;
  // Or1 keeps the three torque divisions below from dividing by a blank axle ratio.
  c.axleRatio = Or1(s.Value(kAxleRatio));
  const double weightSpec = s.Value(kVehicleWeight);
  // Each torque is a wheel force times tireRadius/axleRatio, which puts it on the driveshaft. The
  // drag term is per MPH² and is multiplied by mph² when a step is replayed.
  c.accelerationTorque = 1.2 * weightSpec * c.tireRadius / c.axleRatio;
  c.rollingTorque = 0.02 * weightSpec * c.tireRadius / c.axleRatio;
  c.dragTorque = 0.5 * 0.0764 / 32.2 * s.Value(kDragCoefficient) * s.Value(kFrontalArea) * 1.47 * 1.47 *
                 c.tireRadius / c.axleRatio;
  // Stored with the sign reversed: an 18° bank gives about -0.314 rad.
  c.bankRad = -c.bankAngle * kPi / 180;
  c.infieldWidth = s.Value(kTrackInfieldWidth);
  c.trackLength = s.Value(kTrackLength);
  c.leftFrontSpring = s.Value(kLeftFrontSpringRate);
  c.rightFrontSpring = s.Value(kRightFrontSpringRate);

  // Store mode fills c.rear in inches; the lengths copied from it below are divided by 12, while
  // the rates are copied as they are.
  RearLayoutCall rearCall;
  rearCall.mode = RearLayoutMode::kStore;
  rearCall.specs = &s;
  LayOutRearSuspension(rearCall, c.rear);
  c.rightRearRate = c.rear.rightRate;
  c.leftRearRate = c.rear.leftRate;
  c.rearSpringBase = c.rear.springBase / 12;
  c.rearTrack = c.rear.track / 12;
  c.rearRcHeight = c.rear.rcHeight / 12;
  c.barRate = s.Value(kFrontRollBarRate);
  c.wheelbase = s.Value(kWheelbase) / 12;
  // Adds the two front track specs and converts to feet, e.g. 32 + 32 in gives 5.33 ft.
  c.frontTrack = (s.Value(kLeftFrontTrack) + s.Value(kRightFrontTrack)) / 12;
  c.cgHeight = s.Value(kCgHeight) / 12;
  c.rearHalfDifference = (c.rearTrack - c.rearSpringBase) / 2;
  // Splits the spec weight by the rear, left and cross percentages into corner loads, stored in
  // the replay's LF, RF, LR, RR order.
  const CornerWeightSet w = CornerWeights(weightSpec, s.Value(kRearWeightPercent),
                                          s.Value(kLeftWeightPercent), s.Value(kCrossWeightPercent));
  c.staticLoads = {w.leftFront, w.rightFront, w.leftRear, w.rightRear};
  c.rearFraction = s.Value(kRearWeightPercent) / 100;
  c.leftFraction = s.Value(kLeftWeightPercent) / 100;
  // The total is the sum of the corner loads, not the weight spec, and Or1 keeps every later
  // division by W defined.
  c.totalWeight = Or1(w.leftFront + w.rightFront + w.leftRear + w.rightRear);
  // Takes 95% of the total and removes four rear-wheel weights: 3200 lb with 60 lb wheels gives
  // 3040 - 240 = 2800 lb, a sprung fraction of 0.875.
  c.sprungWeight = 0.95 * c.totalWeight - 4 * s.Value(kRearWheelWeight);
  c.sprungFraction = c.sprungWeight / c.totalWeight;

  // Static front solve.
  DrawScreenCall call;
  // Store mode fills c.front with the static solve that the roll centre, wheel rates and ratios
  // below are read from.
  call.mode = DrawScreenMode::kStore;
  call.specs = &s;
  call.dialogs = ctx.dialogs;
  DrawScreen(*ctx.front, call, c.front);
  // Assigned before the geometry check, so the static solve's outputs stay in the state even when
  // the geometry failed.
  state.constants = c;
  if (ctx.front->geometryFailed) {
    state.failed = true;
    state.start = AnalysisStart::kGeometryFailed;
    return state.start;
  }
  // From here the derived constants are written straight into state.constants through k.
  AnalysisConstants& k = state.constants;
  // The solve gives the roll centre height in inches; the stored value is in feet.
  k.frontRcHeight = k.front.rollCentre.h / 12;

  // Completeness.
  if (k.front.leftWheelRate == 0 || k.front.rightWheelRate == 0 || k.leftRearRate == 0 ||
      k.rightRearRate == 0) {
    // The message is shown only while completenessShown is false. A passing check clears the flag,
    // so a later failure shows it again. With no dialogs the flag is still set.
    if (!state.completenessShown && ctx.dialogs)
      ctx.dialogs->Message("", kIncompleteSpecsText, Icon::Warning);
    state.completenessShown = true;
    state.failed = true;
    state.start = AnalysisStart::kIncomplete;
    return state.start;
  }
  state.completenessShown = false;

  // Derived constants.
  const auto& L = k.staticLoads;
  // Listed in the same corner order as staticLoads, so rate[i] and L[i] belong to the same wheel.
  const std::array<double, 4> rate = {k.front.leftWheelRate, k.front.rightWheelRate, k.leftRearRate,
                                      k.rightRearRate};
  // All four loads must be positive; otherwise every frequency is set to 1, keeping the square
  // root and the division defined.
  const bool positive = std::all_of(L.begin(), L.end(), [](double v) { return v > 0; });
  for (int i = 0; i < 4; ++i)
    k.naturalFrequency[i] = positive ? 0.159 * std::sqrt(rate[i] * 384 / (k.sprungFraction * L[i])) : 1;
  // The front stiffness includes the roll bar. The rear uses its spring base as the track and a
  // bar rate of 0, so the ratio passed there has no effect.
  k.frontRollStiffness = AxleRollStiffness(k.front.leftWheelRate, k.front.rightWheelRate, k.frontTrack,
                                           k.barRate, k.front.rollBarRatio);
  k.rearRollStiffness =
      AxleRollStiffness(k.leftRearRate, k.rightRearRate, k.rearSpringBase, 0, k.front.rollBarRatio);
  k.totalRollStiffness = k.frontRollStiffness + k.rearRollStiffness;
  // The front's share of the total roll stiffness per foot of front track. Driveshaft torque times
  // this gives the pounds shifted at each wheel: a 60% share on a 5.33 ft track gives 0.1125.
  k.torqueShare = (k.frontRollStiffness / k.totalRollStiffness) / k.frontTrack;
  const double W = k.totalWeight;
  // b is the wheelbase times the front-load fraction, the CG's distance to the rear axle. A 9 ft
  // wheelbase with 1600 of 3200 lb on the front gives b = a = 4.5 ft.
  k.b = k.wheelbase * (L[kLF] + L[kRF]) / W;
  k.a = k.wheelbase - k.b;
  // d is how far each front wheel sits outside the rear wheel on its side. fromLeftRear is the
  // load moment about the left rear wheel line divided by W. With equal tracks and 50% right
  // weight it equals tr/2, so y = 0; y is positive to the right of the rear centreline.
  const double d = (k.frontTrack - k.rearTrack) / 2;
  const double fromLeftRear = (k.rearTrack * L[kRR] + (k.frontTrack - d) * L[kRF] - d * L[kLF]) / W;
  k.y = fromLeftRear - k.rearTrack / 2;
  // Or1 is applied only after b and a are taken, so it guards the later divisions by the wheelbase
  // without changing them.
  k.wheelbase = Or1(k.wheelbase);
  // The CG's height above the roll axis, with the roll centres weighted by the rear fraction. CG
  // 1.5 ft, rear roll centre 1.0, front 0.25 and fraction 0.5 give 1.5 - 0.625 = 0.875 ft.
  k.rollArm = k.cgHeight - (k.rearRcHeight * k.rearFraction + k.frontRcHeight * (1 - k.rearFraction));

  // Effective rates for the corner-jacking calculator.
  JackingRates& j = state.jackingRates;
  // The total front stiffness over the springs-only stiffness. A bar that adds half again gives
  // 1.5, which spreads the bar's share over both front wheel rates.
  const double frontFactor =
      k.frontRollStiffness /
      AxleRollStiffness(k.front.leftWheelRate, k.front.rightWheelRate, k.frontTrack, 0, k.front.rollBarRatio);
  // Moves the rear rates from the spring base out to the track by the squared lever ratio: 3.5/5
  // gives 0.49. A zero rear track gives 0.
  const double rearFactor = k.rearTrack != 0 ? std::pow(k.rearSpringBase / k.rearTrack, 2) : 0;
  j.leftFront = k.front.leftWheelRate * frontFactor;
  j.rightFront = k.front.rightWheelRate * frontFactor;
  j.leftRear = k.leftRearRate * rearFactor;
  j.rightRear = k.rightRearRate * rearFactor;
  j.frontTrack = k.frontTrack;
  j.rearTrack = k.rearTrack;
  j.staticLoads = k.staticLoads;

  // kReady is set only after every step above has passed; RunSuspensionAnalysis and the reports
  // test for it.
  state.start = AnalysisStart::kReady;
  return state.start;
}

namespace {

// Reads SUSPBASE into rows of 23 values; nothing when it cannot be read or ends inside a row.
std::optional<std::vector<BaselineRow>> ReadBaselineRows(const ProgramFolder& folder) {
  // The file holds one value per line, 23 lines per row. Trailing blank lines are dropped so a
  // final newline does not spoil the count. 46 lines give 2 rows and 47 give none. An empty file
  // yields zero rows rather than nullopt.
  auto lines = ReadTextLines(folder.Path(kBaselineFile));
  if (!lines) return std::nullopt;
  while (!lines->empty() && Trim(lines->back()).empty()) lines->pop_back();
  if (lines->size() % kBaselineColumns != 0) return std::nullopt;
  std::vector<BaselineRow> rows(lines->size() / kBaselineColumns);
  for (std::size_t i = 0; i < lines->size(); ++i)
    rows[i / kBaselineColumns][i % kBaselineColumns] = NumericValue((*lines)[i]);
  return rows;
}

// Lays the baseline rows over the distances of the current lap. False when a row marks the file
// unusable.
bool AlignBaseline(SuspensionAnalysisState& state, const std::vector<BaselineRow>& file, double trackLength) {
  // Resamples the saved rows at each step's distance of the current lap by linear interpolation
  // between the file rows that bracket it, giving one baseline row per step.
  const int n = state.lap.Last();
  state.baseline.assign(n + 1, BaselineRow{});
  BaselineRow previous{}, current{};
  // The sentinel distance makes the first step read at least the first file row.
  current[baseline_col::kDistance] = -1000;
  std::size_t next = 0;
  for (int k = 0; k <= n; ++k) {
    const double d = state.lap.rows[k].distance;
    // Once the file is used up, the remaining steps blend from the last aligned row back to row 0,
    // with the distance running on to the track length. With last = 80 and n = 100, step 90 has f
    // = 0.5; step 100 gets row 0's values at the track length. last < 0 only when the file has no
    // rows.
    if (next >= file.size()) {
      const int last = k - 1;
      if (last < 0) return false;
      const BaselineRow& rl = state.baseline[last];
      const BaselineRow& r0 = state.baseline[0];
      for (int j = k; j <= n; ++j) {
        const double f = static_cast<double>(j - last) / (n - last);
        BaselineRow& row = state.baseline[j];
        for (int col = 0; col < kBaselineColumns; ++col) row[col] = rl[col] + (r0[col] - rl[col]) * f;
        row[baseline_col::kDistance] =
            rl[baseline_col::kDistance] + (trackLength - rl[baseline_col::kDistance]) * f;
      }
      return true;
    }
    // Advances until the current file row's distance reaches d. From step 1 on, each row passed
    // over is kept as previous, so previous and current bracket d.
    while (current[baseline_col::kDistance] < d && next < file.size()) {
      if (k >= 1) previous = current;
      current = file[next++];
    }
    // A reached row whose first column is -99 marks the whole file unusable.
    if (current[0] == -99) return false;
    // Step 0 takes the reached row as it is, with no interpolation.
    if (k == 0) {
      state.baseline[0] = current;
      continue;
    }
    const double pd = previous[baseline_col::kDistance], cd = current[baseline_col::kDistance];
    // Equal distances give f = 0, a copy of previous. The clamp to ±15 limits extrapolation when d
    // lies outside the pair. Example: pd 100, cd 120, d 105 gives f = 0.25 for every column, the
    // distance included.
    const double f = cd == pd ? 0 : std::clamp((d - pd) / (cd - pd), -15.0, 15.0);
    for (int col = 0; col < kBaselineColumns; ++col)
      state.baseline[k][col] = previous[col] + (current[col] - previous[col]) * f;
  }
  return true;
}

}  // namespace

std::string TrackMismatchText(double length, double width, double baselineLength, double baselineWidth) {
  return "The current results are for a" + PlainNumber(length) + " foot Track with a" + PlainNumber(width) +
         " foot Infield.  The saved Baseline conditions are for a" + PlainNumber(baselineLength) +
         " foot Track with a" + PlainNumber(baselineWidth) +
         " foot Infield.\n\nThese Baseline conditions can not be accurately shown with the current results.";
}

// The lap is rebuilt first because AlignBaseline reads its distances. Every baseline field is
// reset and the step returns to 0 before any check, so an early return leaves no baseline on
// screen.
void PrepareReplay(SuspensionAnalysisState& state, const AnalysisContext& ctx, bool showBaseline) {
  state.lap = ctx.results ? BuildLapStepTable(*ctx.results) : LapStepTable{};
  state.constants.peakBrakingG = state.lap.peakBrakingG;
  state.baseline.clear();
  state.baselineConditions.reset();
  state.baselineMismatch = false;
  state.showBaseline = false;
  state.step = 0;
  if (!showBaseline || state.lap.rows.empty()) return;
  // Nothing saved yet is no problem: there is simply no baseline to show.
  std::error_code ec;
  // The error_code overload means a failed existence check counts as no file, without throwing.
  if (!std::filesystem::exists(ctx.folder.Path(kBaselineFile), ec)) return;

  // Warns the user and drops any rows already aligned.
  auto failBaseline = [&] {
    if (ctx.dialogs) ctx.dialogs->Message("", kBaselineProblemText, Icon::Warning);
    state.baseline.clear();
  };
  auto cond = ReadTextLines(ctx.folder.Path(kBaselineConditionsFile));
  auto rows = ReadBaselineRows(ctx.folder);
  // A conditions file that cannot be read, or rows that cannot be read or are empty, are treated
  // as a damaged baseline.
  if (!cond || !rows || rows->empty()) {
    failBaseline();
    return;
  }
  // Up to seven condition values are read, and missing lines stay 0. SaveBaseline writes four
  // static loads, the total weight, the track length and the infield width, so index 5 is the
  // length and 6 the width.
  std::array<double, 7> values{};
  for (std::size_t i = 0; i < values.size() && i < cond->size(); ++i) values[i] = NumericValue((*cond)[i]);
  state.baselineConditions = values;
  // The saved track length is where the wrap-around fill ends the distances.
  if (!AlignBaseline(state, *rows, values[5])) {
    // A row marked unusable turns the baseline off without a word.
    state.baseline.clear();
    return;
  }
  const double length = state.constants.trackLength, width = state.constants.infieldWidth;
  // Any difference in length or width keeps the aligned rows but leaves showBaseline off, flags
  // the mismatch and informs the user.
  if (length != values[5] || width != values[6]) {
    state.baselineMismatch = true;
    if (ctx.dialogs)
      ctx.dialogs->Message("", TrackMismatchText(length, width, values[5], values[6]), Icon::Information);
    return;
  }
  state.showBaseline = true;
}

// Past 1.5 in, the excess is scaled. Example: deflection 2.5, ratio 0.6, arm at 60° gives g =
// 0.6·(1 - 10/40) = 0.45, so 1.5 + 1.0·0.45 = 1.95. At 50° or less g is simply the ratio, giving
// 2.1.
double ProgressiveDeflection(double deflection, double ratio, double armAngle) {
  if (deflection <= 1.5) return deflection;
  double g = ratio;
  const double angle = std::fabs(armAngle);
  if (angle > 50) g *= 1 - std::fabs(50 - angle) / 40;
  return 1.5 + (deflection - 1.5) * g;
}

bool ComputeReplayStep(SuspensionAnalysisState& state, const AnalysisContext& ctx, int index) {
  const int n = state.lap.Last();
  // An empty lap returns false without touching state.step.
  if (n < 0) return false;
  // With n = 201, index 201 or more becomes 0 and -1 becomes 201.
  if (index >= n) index = 0;
  if (index < 0) index = n;
  state.step = index;
  return ComputeLapRow(state, ctx, index);
}

bool ComputeLapRow(SuspensionAnalysisState& state, const AnalysisContext& ctx, int index) {
  if (index < 0 || index > state.lap.Last()) return false;
  const AnalysisConstants& k = state.constants;
  StepValues& v = state.current;
  // Reset so nothing from the previous step survives, e.g. balance stays 0 on a step that skips
  // it.
  v = StepValues{};
  v.index = index;
  v.lap = state.lap.rows[index];
  const double ax = v.lap.ax, gy = v.lap.gy;
  const double W = k.totalWeight, L = k.wheelbase, tf = k.frontTrack, tr = k.rearTrack;
  const double Kf = k.frontRollStiffness, Kr = k.rearRollStiffness, K = k.totalRollStiffness;
  const double h = k.rollArm;

  // Wheel loads.
  const double beta = gy == 0 ? 0 : k.bankRad;
  // nb is the normal load and dn its change from W. With gy = 1 and beta = -0.314, q ≈ 0.727 and
  // nb ≈ 0.727·W, so dn ≈ -0.273·W. With beta = 0, nb = W and dn = 0.
  const double q = (std::sin(beta) + gy) / std::cos(beta);
  const double nb = W * (std::cos(beta) + std::sin(beta) * q);
  const double dn = nb - W;
  // The load model's roll: h 0.875, gy 1, W 3200 and K 60000 give -0.0467 rad.
  v.rollRad = -h * gy * W / K;
  // The roll with the CG offset y and the bank's load change included; the denominator removes the
  // gravity terms from the stiffness.
  const double psi = (h * gy * W - k.y * dn) / (K - k.y * gy * W - h * nb);
  // Front transfer has two parts: a geometric part through the roll centre on the front's b/L
  // share of the weight, plus Kf times the roll, divided by the track. The left wheel gains tF and
  // the right loses it; the rear is alike.
  const double tF = k.frontRcHeight * (k.b / L) * gy * W / tf + Kf * psi / tf;
  const double tR = k.rearRcHeight * (k.a / L) * gy * W / tr + Kr * psi / tr;
  v.lateral = {tF, -tF, tR, -tR};
  // Splits each axle's load change by the CG offset: y = 0 gives 0.5 each, while y = 0.25 on a 5
  // ft track gives 0.45 left and 0.55 right.
  const double frontLeft = 0.5 * (1 - 2 * k.y / tf), frontRight = 0.5 * (1 + 2 * k.y / tf);
  const double rearLeft = 0.5 * (1 - 2 * k.y / tr), rearRight = 0.5 * (1 + 2 * k.y / tr);
  const std::array<double, 4> share = {frontLeft, frontRight, rearLeft, rearRight};
  const auto& st = k.staticLoads;
  for (int c = 0; c < 4; ++c) {
    const bool front = c < 2;
    // The banking change is split by axle (front b/L, rear a/L), then by side.
    const double banking = st[c] + dn * ((front ? k.b : k.a) / L) * share[c];
    // Acceleration unloads the front and loads the rear. Ax 0.3, W 3200, CG 1.5 and L 9 give 160
    // lb per axle, 80 lb per wheel at a 0.5 share.
    const double longitudinal = (front ? -1 : 1) * ax * W * k.cgHeight * share[c] / L;
    v.loads[c] = v.lateral[c] + banking + longitudinal;
  }
  // The driveshaft torque shifts load diagonally only for a solid rear axle outside jacking mode:
  // LF and RR lose df while RF and LR gain it. A torque of 400 with a 0.1125 share moves 45 lb.
  if (state.assumeSolidRearAxle && !state.jacking) {
    double torque = k.rollingTorque + k.dragTorque * v.lap.mph * v.lap.mph;
    // The acceleration torque counts only while Ax is positive.
    if (ax > 0) torque += k.accelerationTorque * ax;
    const double df = torque * k.torqueShare;
    v.loads[kLF] -= df;
    v.loads[kRF] += df;
    v.loads[kLR] += df;
    v.loads[kRR] -= df;
  }

  // Deflections (inches, compression positive), roll and dive.
  auto& def = v.deflections;
  const double sb = k.rearSpringBase;
  // 6·sb is half the spring base in inches, so zr is each rear spring's vertical travel from the
  // load model's roll.
  const double zr = 6 * sb * std::sin(v.rollRad);
  // The lateral transfer is taken out, leaving to the springs the load changes that the roll term
  // does not cover.
  const double eLR = (v.loads[kLR] - st[kLR]) - v.lateral[kLR];
  const double eRR = (v.loads[kRR] - st[kRR]) - v.lateral[kRR];
  const double sum = eLR + eRR;
  // Moves the rear load changes from the track to the spring base by lever arms while keeping
  // their sum. With tr 5, sb 3.5, eLR 100 and eRR 0, fL ≈ 121.4 and fR ≈ -21.4.
  const double fL = (((tr + sb) / 2) * sum - tr * eRR) / sb;
  const double fR = sum - fL;
  def[kLR] = fL / k.leftRearRate - zr;
  def[kRR] = fR / k.rightRearRate + zr;
  // Like the rear, but over half the front track in inches.
  const double zf = 6 * tf * std::sin(v.rollRad);
  const double eLF = (v.loads[kLF] - st[kLF]) - v.lateral[kLF];
  const double eRF = (v.loads[kRF] - st[kRF]) - v.lateral[kRF];
  // The ratios are floored at 0.05 so the divisions and square roots below stay defined when a
  // ratio is blank.
  const double left = std::max(k.front.leftRateRatio, 0.05), right = std::max(k.front.rightRateRatio, 0.05);
  // The wheel-load change over the ratio gives the spring force, and over the spring rate gives
  // its travel. The roll term is scaled by the ratio's square root and enters with opposite signs
  // on the two sides.
  def[kLF] = (eLF / left) / k.leftFrontSpring - std::sqrt(left) * zf;
  def[kRF] = (eRF / right) / k.rightFrontSpring + std::sqrt(right) * zf;
  def[kLF] = ProgressiveDeflection(def[kLF], left, k.front.leftUpperArmAngle);
  def[kRF] = ProgressiveDeflection(def[kRF], right, k.front.rightUpperArmAngle);
  // Spring travel is turned back into wheel travel. Example: wR 1.2, wL 0.4, tf 5.33 give
  // 0.8/12/5.33 ≈ 0.0125 rad, about 0.72°.
  const double wL = def[kLF] / std::sqrt(left), wR = def[kRF] / std::sqrt(right);
  v.rollDeg = ((wR - wL) / 12 / tf) / 0.017453;
  // Averages the front wheel travels with the sign reversed, so an average of 0.8 in compression
  // gives -0.8.
  v.diveValue = -(wR + wL) / 2;

  // Front geometry at this roll and dive.
  GeoPoint baselineRc;
  DrawScreenCall call;
  call.mode = DrawScreenMode::kReplay;
  call.specs = ctx.specs;
  call.roll = v.rollDeg;
  call.dive = v.diveValue;
  call.picture = ctx.picture;
  call.dialogs = ctx.dialogs;
  call.body = state.drawAsTruck ? FrontBodyOutline::kTruck : FrontBodyOutline::kCar;
  // The baseline roll centre is overlaid only while the baseline is shown and a row exists for
  // this step.
  if (state.showBaseline && index < static_cast<int>(state.baseline.size())) {
    baselineRc = {state.baseline[index][baseline_col::kRcX], state.baseline[index][baseline_col::kRcHeight]};
    call.baselineRollCentre = &baselineRc;
  }
  DrawScreenOutputs out;
  DrawScreen(*ctx.front, call, out);
  v.rightCamber = out.rightCamber;
  v.leftCamber = out.leftCamber;
  v.rollCentre = out.rollCentre;

  // Handling balance: front grip over rear grip, weighted by the CG's distance to each axle.
  if (IntFloor(gy) != 0) {
    std::array<double, 4> m{};
    for (int c = 0; c < 4; ++c) m[c] = TireLoadFactor(v.loads[c], 2);
    v.balance = k.a * (m[kLF] * v.loads[kLF] + m[kRF] * v.loads[kRF]) /
                    (k.b * (m[kLR] * v.loads[kLR] + m[kRR] * v.loads[kRR])) -
                1;
  }
  // Negative Ax over the negative peak gives a positive percent: -0.45 over -0.9 is 50.
  v.brakePercent = ax < 0 ? 100 * ax / k.peakBrakingG : 0;

  // The step's values stay in state.current; failed stays set until the next initialisation.
  if (ctx.front->geometryFailed) {
    state.failed = true;
    return false;
  }
  return true;
}

// failed is cleared only on initialisation, so after a failed step later calls return false
// without recomputing. The baseline is prepared if it was on screen or was saved during this run.
bool RunSuspensionAnalysis(SuspensionAnalysisState& state, const AnalysisContext& ctx, bool initialise) {
  if (initialise || state.start == AnalysisStart::kNotRun) {
    state.failed = false;
    if (InitialiseSuspensionAnalysis(state, ctx) != AnalysisStart::kReady) return false;
    PrepareReplay(state, ctx, state.showBaseline || state.baselineSavedThisRun);
  }
  if (state.failed) return false;
  return ComputeReplayStep(state, ctx, state.step);
}

// Column layout matches what AlignBaseline and the baseline overlay read.
BaselineRow BaselineRowOf(const StepValues& v) {
  BaselineRow r{};
  for (int c = 0; c < 4; ++c) {
    r[baseline_col::kLoads + c] = v.loads[c];
    r[baseline_col::kDeflections + c] = v.deflections[c];
  }
  r[baseline_col::kBalance] = v.balance;
  r[baseline_col::kRollRad] = v.rollRad;
  r[baseline_col::kRightCamber] = v.rightCamber;
  r[baseline_col::kLeftCamber] = v.leftCamber;
  r[baseline_col::kRollDeg] = v.rollDeg;
  r[baseline_col::kDive] = v.diveValue;
  r[baseline_col::kTime] = v.lap.time;
  r[baseline_col::kDistance] = v.lap.distance;
  r[baseline_col::kMph] = v.lap.mph;
  r[baseline_col::kAx] = v.lap.ax;
  r[baseline_col::kThrottle] = v.lap.throttle;
  r[baseline_col::kGy] = v.lap.gy;
  r[baseline_col::kRpm] = v.lap.rpm;
  r[baseline_col::kRcX] = v.rollCentre.x;
  r[baseline_col::kRcHeight] = v.rollCentre.h;
  return r;
}

std::optional<std::string> SaveBaseline(SuspensionAnalysisState& state, const AnalysisContext& ctx) {
  // Needs a successful initialisation and a non-empty lap.
  if (state.failed || state.start != AnalysisStart::kReady || state.lap.rows.empty())
    return std::string("No suspension results to save as the Baseline.");
  // Clearing the picture keeps the saving replay from drawing; the held step is restored
  // afterwards.
  AnalysisContext quiet = ctx;
  quiet.picture = nullptr;
  const int held = state.step;
  std::vector<std::string> lines;
  const int n = state.lap.Last();
  lines.reserve(static_cast<std::size_t>(n + 1) * kBaselineColumns);
  // Steps 0..N-1: step N is the apex the lap started from.
  for (int i = 0; i < std::max(n, 1); ++i) {
    const bool ok = ComputeLapRow(state, quiet, i);
    for (double value : BaselineRowOf(state.current)) lines.push_back(PlainNumber(value));
    if (!ok) break;
  }
  // Clears the failure a saving step may have set, so saving does not leave the screen failed.
  state.failed = false;
  const auto& k = state.constants;
  std::vector<std::string> cond;
  // Seven values in the order PrepareReplay reads: four static loads, total weight, track length,
  // infield width.
  for (double value : k.staticLoads) cond.push_back(PlainNumber(value));
  cond.push_back(PlainNumber(k.totalWeight));
  cond.push_back(PlainNumber(k.trackLength));
  cond.push_back(PlainNumber(k.infieldWidth));
  state.step = held;
  // The rows are written first and a failure there skips the conditions file. The saved flag is
  // set only when both writes succeed.
  if (WriteResult w = WriteTextLines(ctx.folder.Path(kBaselineFile), lines); !w.ok) return w.error;
  if (WriteResult w = WriteTextLines(ctx.folder.Path(kBaselineConditionsFile), cond); !w.ok) return w.error;
  state.baselineSavedThisRun = true;
  return std::nullopt;
}

std::vector<std::string> BaselineWheelLoadLines(const SuspensionAnalysisState& state) {
  std::vector<std::string> lines;
  // Bounded by both the lap and the baseline; an empty baseline gives -1 and no lines. Row 0 is
  // skipped.
  const int n = std::min(state.lap.Last(), static_cast<int>(state.baseline.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    // The distance comes from the current lap and the loads from the aligned baseline.
    std::string line = PlainNumber(state.lap.rows[i].distance);
    for (int c = 0; c < 4; ++c) line += "," + PlainNumber(state.baseline[i][baseline_col::kLoads + c]);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string CarLengthsText(double lead, std::array<double, 2>& previous, bool lateInLap) {
  // Late in the lap, a lead that moved more than one car length on each of the last two steps is
  // shown as undetermined. Previous {3.0, 1.5} with lead 4.2 qualifies.
  const bool jumping =
      lateInLap && std::fabs(lead - previous[0]) > 1 && std::fabs(previous[0] - previous[1]) > 1;
  // The history shifts after the test, so the next call compares against this lead.
  previous[1] = previous[0];
  previous[0] = lead;
  const std::string amount = jumping ? "an undetermined" : FormatNumber(std::fabs(lead), "####0.0");
  // Only the magnitude is printed and the sign picks the word; a lead of 0 reads as ahead.
  return "Baseline is " + amount + " car lengths " + (lead < 0 ? "behind" : "ahead") + ".";
}

}  // namespace ovw
