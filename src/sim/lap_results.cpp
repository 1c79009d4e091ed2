// Results table of the last lap run (see lap_results.h).
#include "sim/lap_results.h"

#include <charconv>

#include "core/text_number.h"

namespace ovw {

namespace {

// The number a formatted cell reads back as. The cells' numbers are plain decimals ("-12.35",
// ".0", "4520"): their digits as a whole number divided by the power of ten of their decimals
// is exactly the double NumericValue reads (both are correctly rounded, and both operands are
// exact), without the general conversion. Anything else goes to NumericValue.
double CellValue(const std::string& text) {
  static constexpr double kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  const bool negative = i < n && text[i] == '-';
  if (negative) ++i;
  long long digits = 0;
  int count = 0, decimals = -1;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + (c - '0');
      if (decimals >= 0) ++decimals;
      // More than 15 digits could lose exactness in the double, so the general conversion takes
      // over.
      if (++count > 15) return NumericValue(text);
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      return NumericValue(text);
    }
  }
  // No digits (" - ", "2/4", an empty cell) or more than six decimals also go to NumericValue.
  if (count == 0 || decimals > 6) return NumericValue(text);
  // Digits over a power of ten, e.g. "-12.35" gives 1235 / 100 = 12.35, negated to -12.35; up to
  // 15 digits stays below 2^53, so the digits convert to a double exactly.
  const double value = static_cast<double>(digits) / kPowers[decimals < 0 ? 0 : decimals];
  return negative ? -value : value;
}

}  // namespace

void FormatResultCell(const ResultRowNumbers& row, int column, std::string& cell) {
  const auto& v = row.values;
  switch (column) {
    case kColGear: {
      // The plain number-to-text form of a whole number: a blank before it unless it is negative.
      const int gear = RoundHalfAway(v[kColGear]);
      char digits[16];
      const auto end = std::to_chars(digits, digits + sizeof digits, gear).ptr;
      // Matches the plain number-to-text form, e.g. 3 becomes " 3" and -1 becomes "-1".
      cell.assign(gear < 0 ? "" : " ");
      cell.append(digits, end);
      return;
    }
    case kColTime:
    case kColCornerGs:
      FormatNumberInto(v[column], "#####.00", cell);
      // Only 'R' and 'S' are shown; any other corner mark leaves the cell as the plain number.
      if (column == kColCornerGs && (row.cornerMark == 'R' || row.cornerMark == 'S')) cell += row.cornerMark;
      return;
    case kColMph:
      FormatNumberInto(v[kColMph], "#####.0", cell);
      return;
    case kColAccel:
      FormatNumberInto(v[kColAccel], "#####.00", cell);
      if (row.accelMark == 'S') cell += 'S';
      return;
    case kColThrottle:
      if (row.braking) {
        cell.assign(" - ");
      } else {
        FormatNumberInto(v[kColThrottle], "####0", cell);
      }
      return;
    case kColTurn:
      // A negative radius marks the straight; otherwise the sign of the turn value picks the half:
      // negative is the exit ("2/4"), positive the entry ("3/1").
      if (v[kColRadius] < 0 || v[kColTurn] == 0) {
        cell.assign(" - ");
      } else {
        cell.assign(v[kColTurn] < 0 ? "2/4" : "3/1");
      }
      return;
    case kColRadius:
      if (v[kColRadius] < 0) {
        cell.assign(" - ");
      } else {
        FormatNumberInto(v[kColRadius], "####0", cell);
      }
      return;
    case kColDownForce:
      // The load shown is the extra above the car's weight, e.g. N 1.2 at 3000 lb gives 600.
      FormatNumberInto(v[kColDownForce] * row.weightLb - row.weightLb, "####0", cell);
      return;
    default:  // feet, RPM and the spare column
      FormatNumberInto(v[column], "####0", cell);
      return;
  }
}

void FormatResultsRow(const std::array<double, kLapResultColumns>& values, double weightLb, bool braking,
                      char accelMark, char cornerMark, ResultRowTexts& cells) {
  const ResultRowNumbers row{values, weightLb, braking, accelMark, cornerMark};
  for (int c = 0; c < kLapResultColumns; ++c) FormatResultCell(row, c, cells[c]);
}

void LapResults::Materialize(int row) const {
  // Rows already formatted, written by hand or never set are not pending and keep their texts.
  if (!pending_[row]) return;
  for (int c = 0; c < kLapResultColumns; ++c) FormatResultCell(numbers_[row], c, cells_[row][c]);
  pending_[row] = false;
  hasTexts_[row] = true;
}

const std::string& LapResults::Cell(int row, int column) const {
  Materialize(row);
  return cells_[row][column];
}

double LapResults::ShownValue(int row, int column) const {
  // A pending row formats just this one column into the shared scratch text, so the row stays
  // pending and unformatted.
  if (!pending_[row]) return CellValue(cells_[row][column]);
  FormatResultCell(numbers_[row], column, scratch_);
  return CellValue(scratch_);
}

const LapResults::Table& LapResults::Texts() const {
  // Rows at or beyond usedRows_ are empty since the last Clear, so they need no formatting.
  for (int r = 0; r < usedRows_; ++r) Materialize(r);
  return cells_;
}

void LapResults::SetRow(int row, const ResultRowNumbers& numbers) {
  numbers_[row] = numbers;
  pending_[row] = true;
  Use(row);
}

ResultRowTexts& LapResults::MutableRow(int row) {
  Materialize(row);
  // Numbers are reset after the pending texts are made, so CornerMark then reads ' ' and the row's
  // texts are not formatted again over the hand-written ones.
  numbers_[row] = ResultRowNumbers{};
  Use(row);
  hasTexts_[row] = true;
  return cells_[row];
}

void LapResults::Clear() {
  for (int r = 0; r < usedRows_; ++r) {
    // Only rows that got texts are emptied; rows that stayed pending never had texts.
    if (hasTexts_[r]) {
      for (auto& cell : cells_[r]) cell.clear();
      hasTexts_[r] = false;
    }
    pending_[r] = false;
    numbers_[r] = ResultRowNumbers{};
  }
  usedRows_ = 0;
}

LapSummary SummarizeLap(const LapResults& results) {
  LapSummary s;
  const int last = results.lastResultRow;
  // An abandoned run (-1) or an out-of-range row gives zeros and empty texts.
  if (last < 0 || last >= kLapResultRows) return s;
  // The table holds half a lap, so the lap is twice the last row read back as shown, e.g. 12.34 s
  // gives "    24.68".
  s.lapTimeText = FormatNumber(2 * results.ShownValue(last, kColTime), "######.00");
  s.lapDistanceText = FormatNumber(2 * results.ShownValue(last, kColFeet), "######0");
  s.lapTime = NumericValue(s.lapTimeText);
  s.lapDistance = NumericValue(s.lapDistanceText);
  // ft/s times 0.6818 is mph, e.g. 2640 ft in 30 s is 88 ft/s, about 60.0 mph; the figure is read
  // back from its text, like the other two.
  const double mph = s.lapTime != 0 ? s.lapDistance / s.lapTime * 0.6818 : 0.0;
  s.averageMphText = FormatNumber(mph, "####0.0");
  s.averageMph = NumericValue(s.averageMphText);
  return s;
}

}  // namespace ovw
