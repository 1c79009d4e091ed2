// The results grid and its statistics (see results_grid.h).
#include "results/results_grid.h"

#include <algorithm>

#include "core/text_number.h"

namespace ovw {

namespace {

constexpr std::array<const char*, kResultsGridColumns> kHeadings = {
    "Time",    "Feet",   "MPH",       "Accel Gs",  "% Throttle",
    "Eng RPM", "Turn #", "Curvature", "DownForce", "CornerGs"};

// The weakest full-throttle pull, relative to the best pull of the run, among rows whose RPM
// lies on one side of a peak. A row counts only when it is clearly short of the best pull
// (0.1 G), so a flat spot right at the peak does not read as a bog. With no such row, the
// RPM of the last full-throttle row on that side stands for it.
void WeakestPull(const ResultsGrid& grid, int lastRow, double maxAccel, bool below, double peakRpm,
                 double& ratio, std::string& rpmText) {
  ratio = 1;
  rpmText.clear();
  std::string lastFullThrottle;
  for (int r = 1; r <= lastRow; ++r) {
    if (NumericValue(grid.Cell(r, kGridThrottle)) != 100) continue;
    const double rpm = NumericValue(grid.Cell(r, kGridRpm));
    if (below ? !(rpm < peakRpm) : !(rpm > peakRpm)) continue;
    lastFullThrottle = grid.Cell(r, kGridRpm);
    const double accel = NumericValue(grid.Cell(r, kGridAccel));
    // A run whose best pull is exactly 0 G gives no meaningful ratio.
    if (maxAccel == 0) continue;
    const double rowRatio = accel / maxAccel;
    if (rowRatio < ratio && accel + 0.1 < maxAccel) {
      ratio = rowRatio;
      rpmText = grid.Cell(r, kGridRpm);
    }
  }
  if (rpmText.empty()) rpmText = lastFullThrottle;
}

}  // namespace

const char* ResultsHeading(int column) {
  if (column < 0 || column >= kResultsGridColumns) return "";
  return kHeadings[column];
}

int ResultsColumnTwips(int column) {
  return column == kGridThrottle || column == kGridDownForce ? 1000 : 900;
}

ResultsGrid BuildResultsGrid(const LapResults& results) {
  ResultsGrid grid;
  for (int c = 0; c < kResultsGridColumns; ++c) grid.cells[0][c] = kHeadings[c];
  for (int j = 1; j < kResultsGridRows; ++j) {
    for (int c = 0; c < kResultsGridColumns; ++c) grid.cells[j][c] = results.Cell(j - 1, c + 1);
  }
  return grid;
}

RunStatistics ResultsStatistics(const ResultsGrid& grid, int lastResultRow, const PowerCurvePeaks& peaks) {
  RunStatistics s;
  s.peakHp = peaks.peakHp;
  s.rpmAtPeakHp = peaks.rpmAtPeakHp;
  s.peakTorque = peaks.peakTorque;
  s.rpmAtPeakTorque = peaks.rpmAtPeakTorque;

  const int last = std::min(lastResultRow, kResultsGridRows - 1);
  double tractionThrottle = 10000;
  for (int r = 1; r <= last; ++r) {
    s.maxRpm = std::max(s.maxRpm, NumericValue(grid.Cell(r, kGridRpm)));
    s.maxAccel = std::max(s.maxAccel, NumericValue(grid.Cell(r, kGridAccel)));
    if (grid.Cell(r, kGridAccel).find('S') != std::string::npos) {
      tractionThrottle = std::min(tractionThrottle, NumericValue(grid.Cell(r, kGridThrottle)));
    }
    const std::string& cornerGs = grid.Cell(r, kGridCornerGs);
    if (cornerGs.find('R') != std::string::npos) s.rollover = true;
    if (cornerGs.find('S') != std::string::npos) s.slide = true;
  }
  s.tractionThrottle = RoundHalfEven(tractionThrottle);
  WeakestPull(grid, last, s.maxAccel, true, s.rpmAtPeakTorque, s.lowRpmRatio, s.lowRpmText);
  WeakestPull(grid, last, s.maxAccel, false, s.rpmAtPeakHp, s.highRpmRatio, s.highRpmText);
  return s;
}

}  // namespace ovw
