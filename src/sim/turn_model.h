// The oval's turn as the lap simulation drives it: track values derived from length, infield
// width and banking, the racing line through one turn (distance and local radius at each point,
// eased at both ends), the transition distance for lifting and braking, and the named tracks of
// the Running Conditions screen.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ports.h"

namespace ovw {

// Values derived from the track specs. Lengths in feet.
struct TrackValues {
  double halfLap = 0;           // H: half the track length
  double lineDiameter = 0;      // infield width + 30
  double turnRadius = 0;        // Rt: half the line diameter
  double straightEstimate = 0;  // H - 1.57 x line diameter (only for the transition distance)
  double rref = 0;              // reference radius: Rt + 35 - banking in degrees
  int k = 0;                    // Rref to the nearest integer (halves to even)
  int q = 0;                    // a quarter of the turn circle, to the nearest integer
  double x0 = 0;                // start abscissa of the unscaled turn curve
  double yc = 0;                // cut height of the unscaled turn curve
};

// lengthFt: track length; infieldFt: infield width; bankingDeg: banking in degrees.
TrackValues ComputeTrackValues(double lengthFt, double infieldFt, double bankingDeg);

// Distance (ft) before the apex over which the driver eases off: longer for a gentle braker,
// shorter on tracks with hardly any straight. brakeFactor is fb of the vehicle constants.
double TransitionDistance(double brakeFactor, double straightEstimateFt, double halfLapFt);

constexpr int kTurnPointCount = 301;  // points laid out before the cut
constexpr int kTurnEaseCount = 20;    // points eased toward a straight at each end

// One turn from entry (point 1, s = 0) over the apex (point mid) to exit (point n). Index 0
// holds nothing. Single precision, as the model is kept between runs.
struct TurnModel {
  std::array<float, kTurnPointCount + 1> s{};  // distance from the turn entry, ft
  std::array<float, kTurnPointCount + 1> r{};  // local radius of the racing line, ft
  int n = 0;
  int Mid() const { return (n + 1) / 2; }
  // Entry-to-apex distance Dt, ft.
  double EntryToApex() const { return n > 0 ? s[Mid()] : 0.0; }
};

// Lays out the turn: the curve y = 0.9 x^2 - 0.05 x^3 mirrored about the apex, cut at yc,
// radii from the centres of curvature, scaled by whole factors so that the apex radius is about
// k ft and the entry-to-apex distance about q ft, with the ends eased toward a straight.
// pointCount is the number of points before the cut (301).
TurnModel BuildTurnModel(double x0, double yc, int k, int q, int pointCount = kTurnPointCount);

// The turn model kept between runs with the inputs it was built from; rebuilt only when they
// change.
struct TurnModelCache {
  bool built = false;
  double rref = 0;
  double x0 = 0;
  double yc = 0;
  TurnModel model;
  // Rebuilds when Rref, x0 or yc differ from the last build; true when it rebuilt.
  bool Update(const TrackValues& track);
};

// Banking (degrees), length (ft) and infield width (ft) of a track-type pick-list item: a named
// track, or a typical track ("Typ " items) by its size and banking words. A text that names
// nothing known gives a long fast track and, when dialogs are given, the "should not happen"
// box.
struct NamedTrackValues {
  double bankingDeg = 0;
  double lengthFt = 0;
  double infieldFt = 0;
  bool unknown = false;
};
NamedTrackValues NamedTrack(std::string_view itemText, Dialogs* dialogs = nullptr);

}  // namespace ovw
