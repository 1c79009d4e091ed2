// The results table of the last lap run: rows from the apex (row 0) to the apex of the next
// turn, and the index of the last row. The run keeps each row as numbers; its display texts are
// made when someone reads them (the results window, the history files, the command-line
// program), so a search that reads only lap times and RPMs never formats the whole table.
// The results window, the searches, the history test files, the graphs and the suspension
// replay all read it. Reading may format, so one table is read by one thread at a time.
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

using ResultRowTexts = std::array<std::string, kLapResultColumns>;

// One row as the run computed it (column 9 is the normal load factor N, column 10 the lateral G;
// column 7 is negative in the exit half, 0 on the straight, positive in the entry half).
struct ResultRowNumbers {
  std::array<double, kLapResultColumns> values{};
  double weightLb = 0;    // the downforce column shows N x weight - weight
  bool braking = false;   // the throttle column shows " - "
  char accelMark = 'N';   // 'S': traction-limited acceleration
  char cornerMark = ' ';  // 'R' or 'S': a rollover- or grip-limited corner
};

// The text of one cell of a row from its numbers.
void FormatResultCell(const ResultRowNumbers& row, int column, std::string& cell);

// The cell texts of one results row from its numbers.
void FormatResultsRow(const std::array<double, kLapResultColumns>& values, double weightLb, bool braking,
                      char accelMark, char cornerMark, ResultRowTexts& cells);

class LapResults {
 public:
  using Table = std::array<ResultRowTexts, kLapResultRows>;

  // Index of the last written row; -1 after an abandoned run (and before any run).
  int lastResultRow = -1;

  const std::string& Cell(int row, int column) const;
  // The number a cell shows, as the text reads back (NumericValue of Cell), without formatting
  // the rest of its row.
  double ShownValue(int row, int column) const;
  // The corner mark of a row written from numbers (' ' for a row written as text).
  char CornerMark(int row) const { return numbers_[row].cornerMark; }
  // Every row's texts.
  const Table& Texts() const;

  // A run writes a row as numbers; its texts are made when read.
  void SetRow(int row, const ResultRowNumbers& numbers);
  // A row's texts to write directly (tables built by hand).
  ResultRowTexts& MutableRow(int row);

  // Empties every row written since the last Clear.
  void Clear();

 private:
  void Materialize(int row) const;
  void Use(int row) { usedRows_ = row + 1 > usedRows_ ? row + 1 : usedRows_; }

  mutable Table cells_{};
  mutable std::array<bool, kLapResultRows> pending_{};
  // Rows whose texts were made or written since the last Clear; only these have texts to empty.
  mutable std::array<bool, kLapResultRows> hasTexts_{};
  std::array<ResultRowNumbers, kLapResultRows> numbers_{};
  int usedRows_ = 0;  // rows 0..usedRows_-1 may hold something; the rest are empty
  mutable std::string scratch_;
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
