// Results table of the last lap run (see lap_results.h).
#include "sim/lap_results.h"

#include "core/text_number.h"

namespace ovw {

void LapResults::Clear() {
  for (auto& row : cells)
    for (auto& cell : row) cell.clear();
}

LapSummary SummarizeLap(const LapResults& results) {
  LapSummary s;
  const int last = results.lastResultRow;
  if (last < 0 || last >= kLapResultRows) return s;
  s.lapTimeText = FormatNumber(2 * NumericValue(results.Cell(last, kColTime)), "######.00");
  s.lapDistanceText = FormatNumber(2 * NumericValue(results.Cell(last, kColFeet)), "######0");
  s.lapTime = NumericValue(s.lapTimeText);
  s.lapDistance = NumericValue(s.lapDistanceText);
  const double mph = s.lapTime != 0 ? s.lapDistance / s.lapTime * 0.6818 : 0.0;
  s.averageMphText = FormatNumber(mph, "####0.0");
  s.averageMph = NumericValue(s.averageMphText);
  return s;
}

}  // namespace ovw
