// Importing a Torqwell power curve (see curve_import.h).
#include "sim/curve_import.h"

#include <algorithm>
#include <cmath>

#include "core/power_curve.h"
#include "core/text_number.h"
#include "sim/atmosphere.h"

namespace ovw {

namespace {

// The points above 0 RPM, each with its place in the file.
struct NumberedPoint {
  // Index into file.points before filtering; CurvePeak::point and ChoosePoints instead count
  // positions in the filtered list.
  int fileIndex = 0;
  const EngineCurvePoint* point = nullptr;
};

// Keeps file order and points into file.points, so the result is only usable while that file is
// alive and unchanged.
std::vector<NumberedPoint> ValidPoints(const EngineCurveFile& file) {
  std::vector<NumberedPoint> valid;
  for (size_t i = 0; i < file.points.size(); ++i) {
    if (file.points[i].rpm > 0) valid.push_back({static_cast<int>(i), &file.points[i]});
  }
  return valid;
}

// Peaks start at value 0 and point -1, so a peak stays at -1 when no point has a value above 0; k
// is the position among the valid points, not fileIndex.
void FindPeaks(const std::vector<NumberedPoint>& valid, CurveImportResult& r) {
  for (size_t k = 0; k < valid.size(); ++k) {
    const EngineCurvePoint& p = *valid[k].point;
    // Strictly greater: the first of equal values wins.
    if (p.torque > r.peakTorque.value) {
      r.peakTorque = {p.torqueText, p.rpmText, p.torque, p.rpm, static_cast<int>(k)};
    }
    if (p.hp > r.peakHp.value) r.peakHp = {p.hpText, p.rpmText, p.hp, p.rpm, static_cast<int>(k)};
  }
}

// The negated comparisons make NaN count as unusable. Peaks must lie within a factor of 10 of each
// other: torque 400 with HP 30 gives 40 > 30 and is refused.
bool Unusable(const EngineCurveFile& file, const CurveImportResult& r) {
  if (!(file.displacement > 0)) return true;
  if (!(r.peakTorque.value > 0) || !(r.peakHp.value > 0)) return true;
  if (r.peakTorque.rpm < 500 || r.peakHp.rpm < 500) return true;
  if (0.1 * r.peakTorque.value > r.peakHp.value) return true;
  if (0.1 * r.peakHp.value > r.peakTorque.value) return true;
  return false;
}

// At most 14 points, by their numbers: every point of a short curve, an even spread of a long
// one, always with both peaks and the last but one.
std::vector<int> ChoosePoints(const std::vector<NumberedPoint>& valid, const CurveImportResult& r) {
  const int n = static_cast<int>(valid.size());
  const int last = n - 1;
  std::vector<bool> chosen(n, false);
  auto torqueAbove0 = [&](int i) { return valid[i].point->torque > 0; };
  if (n == 1) {
    chosen[0] = true;
  } else {
    // A short curve takes every point whose torque is above 0.
    if (last < kPowerCurveRows) {
      for (int i = 0; i <= last; ++i) chosen[i] = torqueAbove0(i);
    } else {
      // Example: 40 valid points gives last 39, and 39/14 = 2.79 rounds to a step of 3, so points
      // 0, 3, …, 36 are tried.
      const int step = std::max(1, RoundHalfEven(last / 14.0));
      for (int i = 0; i <= last - 1; i += step) chosen[i] = torqueAbove0(i);
    }
    // The peaks and the last-but-one point are kept even with zero torque; a peak of -1 fails the
    // bounds check and is skipped.
    for (int i : {r.peakHp.point, r.peakTorque.point, last - 1}) {
      if (i >= 0 && i < n) chosen[i] = true;
    }
  }
  auto count = [&] { return static_cast<int>(std::count(chosen.begin(), chosen.end(), true)); };
  // Trims surplus from the low end upward, sparing point 0, both peaks and the top two points.
  for (int i = 1; i <= last - 2 && count() > kPowerCurveRows; ++i) {
    if (chosen[i] && i != r.peakHp.point && i != r.peakTorque.point) chosen[i] = false;
  }
  // A long curve whose spread fell short is topped up from its highest points downward.
  if (n > kPowerCurveRows) {
    for (int i = last; i >= 0 && count() < kPowerCurveRows; --i) chosen[i] = true;
  }
  std::vector<int> numbers;
  for (int i = 0; i < n; ++i) {
    if (chosen[i]) numbers.push_back(i);
  }
  return numbers;
}

// Torque or HP corrected to standard, with one more decimal for small values as read.
std::string CorrectedText(double asRead, double factor) {
  // The decimals follow the value as read, not the corrected one.
  const double value = asRead / factor;
  if (asRead < 10) return FormatNumber(value, "#####.00");
  if (asRead < 100) return FormatNumber(value, "#####.0");
  return FormatNumber(value, "#####0");
}

}  // namespace

std::string CurveSummaryText(const EngineCurveFile& file, const CurveImportResult& r) {
  return "Power Curve found of" + PlainNumber(r.pointsFound) + " RPMs for a " + file.displacementText +
         " cubic inch engine with:\n\n    " + r.peakTorque.valueText + "  Peak Tq (ft lbs) @  " +
         r.peakTorque.rpmText + " RPM\n\n    " + r.peakHp.valueText + " Peak HP              @  " +
         r.peakHp.rpmText + " RPM\n\n" + r.correctionNote + "\n\nDo you want to use this power curve?";
}

CurveImportResult ImportEngineCurve(const EngineCurveFile& file, SpecStore& specs, Dialogs* dialogs,
                                    bool automatic) {
  CurveImportResult r;
  // Weather counts as standard within 0.03 inHg of 29.92, 1.5 °F of 60 °F, a dew point below 33
  // and an elevation under 5.
  r.corrected = std::fabs(file.barometer - 29.92) < 0.03 && std::fabs(file.temperature - 60) < 1.5 &&
                file.dewPoint < 33 && std::fabs(file.elevation) < 5;
  r.correctionNote = r.corrected ? kCurveCorrectedNote : kCurveNotCorrectedNote;
  specs.fileKind = kKindImportedCurve;
  const AirConditions air = ComputeAirConditions(
      specs, WeatherConditions{file.barometer, file.temperature, file.dewPoint, file.elevation});
  // Restored before any early return, so refusal and decline also leave the vehicle kind.
  specs.fileKind = kKindVehicle;
  r.correctionFactor = r.corrected ? 1.0 : air.powerCorrectionFactor;

  const std::vector<NumberedPoint> valid = ValidPoints(file);
  r.pointsFound = static_cast<int>(valid.size());
  FindPeaks(valid, r);

  // The returned copy still carries pointsFound and the peaks for the caller.
  auto refuse = [&] {
    r.status = CurveImportStatus::kRefused;
    r.message = kCurveRefusedText;
    if (dialogs) dialogs->Message("", r.message, Icon::Warning);
    return r;
  };
  // Even unattended, a file without a single point has nothing to put in the table.
  if (valid.empty()) return refuse();
  // The automatic form skips both the check and the question.
  if (!automatic) {
    if (Unusable(file, r)) return refuse();
    r.summary = CurveSummaryText(file, r);
    if (dialogs && dialogs->Ask(kCurveSummaryTitle, r.summary, Buttons::YesNo, Answer::Yes) != Answer::Yes) {
      r.status = CurveImportStatus::kDeclined;
      return r;
    }
  }

  r.chosenPoints = ChoosePoints(valid, r);
  // Emptied first, so rows past the chosen points hold nothing of the old curve.
  specs.powerCurve = PowerCurveTable{};
  int row = 0;
  for (int number : r.chosenPoints) {
    if (row >= kPowerCurveRows) break;
    // number indexes the valid points, not file.points.
    const EngineCurvePoint& p = *valid[number].point;
    specs.powerCurve[row++] = {p.rpmText, CorrectedText(p.torque, r.correctionFactor),
                               CorrectedText(p.hp, r.correctionFactor)};
  }
  specs.SetText(kCubicInches, file.displacementText);
  // A new curve is no example engine, whatever the engine was before.
  ForgetExampleEngine(specs);
  r.status = CurveImportStatus::kImported;
  return r;
}

}  // namespace ovw
