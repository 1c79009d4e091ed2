// The results grid the racer reads after a lap run (a heading row over the time-step rows of the
// lap table, gear column left out) and the statistics the notes, tips and analysis report draw
// from it: highest RPM and acceleration, where traction limits the throttle, how far the engine
// bogs below its torque peak or over-revs past its HP peak, and rollover or slide marks.
#pragma once

#include <array>
#include <string>

#include "core/power_curve.h"
#include "sim/lap_results.h"

namespace ovw {

constexpr int kResultsGridRows = 105;    // heading row + 104 table rows
constexpr int kResultsGridColumns = 10;  // table columns 1..10

// Grid columns (table column - 1).
enum ResultsGridColumn : int {
  kGridTime = 0,
  kGridFeet = 1,
  kGridMph = 2,
  kGridAccel = 3,
  kGridThrottle = 4,
  kGridRpm = 5,
  kGridTurn = 6,
  kGridCurvature = 7,
  kGridDownForce = 8,
  kGridCornerGs = 9,
};

// Heading of a grid column ("Time" .. "CornerGs"); empty outside 0..9.
const char* ResultsHeading(int column);

// Width of a grid column in twips (1/1440 inch): 900, with 1000 for "% Throttle" and
// "DownForce". The window spreads its width in these proportions.
int ResultsColumnTwips(int column);

struct ResultsGrid {
  std::array<std::array<std::string, kResultsGridColumns>, kResultsGridRows> cells{};
  const std::string& Cell(int row, int column) const { return cells[row][column]; }
};

// Row 0 the headings; grid row j (1..104) shows table row j - 1, grid column c table column c + 1.
ResultsGrid BuildResultsGrid(const LapResults& results);

// Values of ResultsStatistics. RPM texts are the grid texts as shown ("" when no row gave one).
struct RunStatistics {
  double maxRpm = -10000;
  double maxAccel = -100;        // G
  int tractionThrottle = 10000;  // lowest % throttle of a traction-limited row; 10000: none
  double lowRpmRatio = 1;        // weakest full-throttle acceleration below the torque peak / max
  std::string lowRpmText;
  double highRpmRatio = 1;  // the same above the HP peak
  std::string highRpmText;
  bool rollover = false;  // some "CornerGs" carries "R"
  bool slide = false;     // some "CornerGs" carries "S"
  double peakHp = 0;
  double rpmAtPeakHp = 0;
  double peakTorque = 0;  // lb-ft
  double rpmAtPeakTorque = 0;
};

// Statistics over grid rows 1 to lastResultRow (table rows 0 .. lastResultRow - 1) with the
// peaks of the prepared power curve.
RunStatistics ResultsStatistics(const ResultsGrid& grid, int lastResultRow, const PowerCurvePeaks& peaks);

}  // namespace ovw
