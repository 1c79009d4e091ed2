// Estimates of an engine when no measured power curve is wanted: the peak HP from displacement,
// the RPM of peak power and an engine description, and a ten-point torque curve from the peak HP
// and its RPM. Units: HP, lb-ft, RPM, cubic inches.
#pragma once

#include <array>
#include <string>

#include "core/power_curve.h"
#include "core/spec_store.h"

namespace ovw {

// Estimated peak HP at rpmAtPeakHp for a displacement (cubic inches) and the text of an
// engine-description pick-list item. The words that count, case included: "Cart", "Motorcy",
// "Snow", "Restr", "2 Stroke", "Modified", "2BBL", "Unlimited", "Ported"; car-engine items begin
// with their carburettor size (CFM).
double PeakPowerEstimate(double rpmAtPeakHp, const std::string& engineText, double cubicInches);

// Ten estimated curve points, 0 to 9 (RPM, torque lb-ft).
struct EstimatedCurve {
  std::array<CurvePoint, 10> points{};
};

// What PowerCurveEstimate hands back; also its in-out peak torque and RPM for a mode other than 0.
struct PowerEstimate {
  double peakHp = 0;       // the HP passed in, rounded (tenths below 100, whole HP above)
  double rpmAtPeakHp = 0;  // unchanged
  double peakTorque = 0;   // lb-ft
  double rpmAtPeakTorque = 0;
  int count = 0;  // index of the last point: 9
};

// Fills the curve from the RPM of peak power, the peak HP and the displacement (mode 0 computes the
// torque peak; another mode takes estimate.peakTorque and estimate.rpmAtPeakTorque as given).
// Returns false and leaves estimate and curve as they were when the displacement, RPM or HP is not
// above 0.
bool PowerCurveEstimate(double rpmAtPeakHp, double peakHp, double cubicInches, int mode,
                        PowerEstimate& estimate, EstimatedCurve& curve);

// The power-curve row texts of an estimated point: RPM as is, torque "####.0" and
// HP = torque x RPM / 5252 "#####.0".
PowerCurveRow EstimatedRow(const CurvePoint& point);

// Puts an estimated engine into the power-curve table: points 1 to 8 of the curve become the first
// eight rows (EstimatedRow texts) and every other row is emptied, so no point of the old engine
// stays inside the new curve. Match Lap Times and the power-estimate menu both use it.
void WriteEstimatedCurve(const EstimatedCurve& curve, PowerCurveTable& table);

}  // namespace ovw
