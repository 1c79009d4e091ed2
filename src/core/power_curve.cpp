// Power-curve preparation and peaks (see power_curve.h).
#include "core/power_curve.h"

#include <cmath>

#include "core/text_number.h"

namespace ovw {

TorqueCurve PreparePowerCurve(PowerCurveTable& table) {
  TorqueCurve c;
  // The lowest RPM entered fixes the low point, whatever the row's other fields hold.
  double lowest = 99999;
  int lowestRow = -1;
  for (int r = 0; r < kPowerCurveRows; ++r) {
    double rpm = NumericValue(table[r].rpm);
    if (rpm > 0 && rpm < lowest) {
      lowest = rpm;
      lowestRow = r;
    }
  }
  CurvePoint low;
  // The low point is half the lowest RPM minus 100, capped at 500. A lowest RPM of 800 gives 300,
  // and 1500 gives 650, which is capped to 500.
  low.rpm = lowest / 2 - 100;
  if (low.rpm > 500) low.rpm = 500;
  low.torque = lowestRow >= 0 ? 0.5 * NumericValue(table[lowestRow].torque) : 0.0;
  c.points[0] = low;
  int count = 1;

  for (int r = 0; r < kPowerCurveRows; ++r) {
    double rpm = NumericValue(table[r].rpm);
    double torque = NumericValue(table[r].torque);
    double hp = NumericValue(table[r].hp);
    bool complete = rpm != 0 && torque != 0 && hp != 0;
    if (complete) {
      // A complete row at or below the low point's RPM is skipped, and so is one whose RPM is NaN.
      if (!(rpm > low.rpm)) continue;
      int at = count;
      // This is an insertion sort over the entered points. A repeated RPM is bumped to floor(rpm +
      // 1.5), so 3000 becomes 3001, and the search continues with the bumped value.
      for (int j = 1; j < count; ++j) {
        if (c.points[j].rpm == rpm) {
          rpm = std::floor(rpm + 1.5);
          table[r].rpm = TrimmedNumber(rpm);
        }
        if (c.points[j].rpm > rpm) {
          at = j;
          break;
        }
      }
      // Later points shift up one place to open slot `at`. The array holds the low point, every
      // row and the end point.
      for (int j = count; j > at; --j) c.points[j] = c.points[j - 1];
      c.points[at] = {rpm, torque};
      ++count;
    }
    // Once one complete row is in the curve, any later row with a positive RPM feeds the peaks,
    // even if the row is incomplete.
    if (count >= 2 && rpm > 0) {
      if (torque > c.peakTorque) {
        c.peakTorque = torque;
        c.rpmAtPeakTorque = rpm;
      }
      if (hp > c.peakHp) {
        c.peakHp = hp;
        c.rpmAtPeakHp = rpm;
      }
    }
  }
  c.n = count;
  // The end point sits 300 RPM above the highest entered point, with 2% of the peak torque. With
  // no rows entered, it sits at the low point + 300 with zero torque.
  c.points[count] = {c.points[count - 1].rpm + 300, 0.02 * c.peakTorque};
  c.upperRpm = c.points[count].rpm;
  return c;
}

PowerCurvePeaks PeaksOf(const PowerCurveTable& table) {
  // This works on a copy, so duplicate-RPM corrections never reach the caller's table.
  PowerCurveTable copy = table;
  const TorqueCurve c = PreparePowerCurve(copy);
  return {c.peakHp, c.rpmAtPeakHp, c.peakTorque, c.rpmAtPeakTorque};
}

bool MatchesExampleEngine(const SpecStore& specs) { return !specs.Text(kMatchedExampleEngine).empty(); }

void ForgetExampleEngine(SpecStore& specs) {
  if (!MatchesExampleEngine(specs)) return;
  // Rounding half to even gives a whole number, and the "#" format writes it without decimals.
  specs.SetText(kPowerCurveMethod, FormatNumber(RoundHalfEven(specs.Value(kMatchedExampleMethod)), "#"));
  specs.SetText(kMatchedExampleEngine, "");
  specs.SetText(kMatchedExampleMethod, "");
}

}  // namespace ovw
