// The engine's power curve as the calculations see it: the entered rows sorted into a curve
// with a low point below and an end point above, and the peak torque and peak HP with their
// RPMs. One routine serves the lap calculation, the main-screen summary and the file previews,
// so every screen quotes the same peaks.
#pragma once

#include <array>

#include "core/spec_store.h"

namespace ovw {

struct CurvePoint {
  double rpm = 0;
  double torque = 0;  // lb-ft
};

// The prepared curve, held in a fixed array (no allocation while a lap is stepped).
struct TorqueCurve {
  // Points 0..n: 0 the low point, 1..n-1 the entered rows in RPM order, n the end point. Torques
  // as entered, or multiplied by the power correction factor once the lap calculation has
  // brought the curve to the running conditions.
  std::array<CurvePoint, kPowerCurveRows + 2> points{};
  int n = 1;
  // Peaks as entered in the table (never scaled).
  double peakHp = 0;
  double rpmAtPeakHp = 0;
  double peakTorque = 0;
  double rpmAtPeakTorque = 4000;
  double upperRpm = 800;  // engine upper limit: highest entered RPM + 300 (the end point)
  double lowerRpm = 500;  // the constant lower RPM limit handed out with the curve

  // Highest RPM entered in the table (point n - 1; the low point when nothing was entered).
  double HighestEnteredRpm() const { return points[n - 1].rpm; }
  double LowestEnteredRpm() const { return points[n > 1 ? 1 : 0].rpm; }
};

// Builds the curve as entered from the table. A row counts only when its RPM, torque and HP
// are all non-zero; a row whose RPM repeats one already in the curve is moved up to
// Int(RPM + 1.5) and that text is written back into the table.
TorqueCurve PreparePowerCurve(PowerCurveTable& table);

struct PowerCurvePeaks {
  double peakHp = 0;
  double rpmAtPeakHp = 0;
  double peakTorque = 0;
  double rpmAtPeakTorque = 4000;
};

// The engine's specs are those of an example engine: its name is in (1, 6).
bool MatchesExampleEngine(const SpecStore& specs);
// The specs no longer match the example engine: the example's own method (1, 7, as a whole
// number) becomes the method (1, 0), written with "#" so method 0 is empty text, and the name
// and method of the example (1, 6) and (1, 7) are emptied. Nothing happens without an example.
void ForgetExampleEngine(SpecStore& specs);

// The peaks of a table without touching it (the RPM of a duplicate row is taken as corrected).
PowerCurvePeaks PeaksOf(const PowerCurveTable& table);

}  // namespace ovw
