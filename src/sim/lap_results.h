// The results table of the last lap run: rows of display-ready texts from the apex (row 0) to
// the apex of the next turn, and the index of the last row. The results window, the searches,
// the history test files, the graphs and the suspension replay all read it.
#pragma once

#include <array>
#include <string>

namespace ovw {

constexpr int kLapResultRows = 208;    // room in the table (history files keep all of them)
constexpr int kLapResultColumns = 12;  // gear .. CornerGs, and one spare
constexpr int kRunRowLimit = 100;      // a run outside a search fills at most rows 0..99

// Columns of a results row.
enum LapColumn : int {
  kColGear = 0,
  kColTime = 1,       // s since the apex, "#####.00"
  kColFeet = 2,       // ft from the apex, "####0"
  kColMph = 3,        // "#####.0"
  kColAccel = 4,      // G, "#####.00" and "S" when traction limited
  kColThrottle = 5,   // %, "####0", " - " while braking
  kColRpm = 6,        // "####0"
  kColTurn = 7,       // "2/4", " - " or "3/1"
  kColRadius = 8,     // ft, "####0", " - " on the straight
  kColDownForce = 9,  // lb, "####0"
  kColCornerGs = 10,  // G, "#####.00" and "R" or "S"
  kColSpare = 11,
};

struct LapResults {
  std::array<std::array<std::string, kLapResultColumns>, kLapResultRows> cells{};
  // Index of the last written row; -1 after an abandoned run (and before any run).
  int lastResultRow = -1;

  const std::string& Cell(int row, int column) const { return cells[row][column]; }
  void Clear();
};

// Figures of a finished run, as the history log and the lap-time displays quote them.
struct LapSummary {
  double lapTime = 0;      // s: 2 x the time of the last row, read back from "######.00"
  double lapDistance = 0;  // ft: 2 x the feet of the last row, read back from "######0"
  double averageMph = 0;   // lap distance / lap time x 0.6818, read back from "####0.0"
  std::string lapTimeText;
  std::string lapDistanceText;
  std::string averageMphText;
};
// Valid only when lastResultRow is 0 or more. A lap time of 0 gives an average of 0.
LapSummary SummarizeLap(const LapResults& results);

}  // namespace ovw
