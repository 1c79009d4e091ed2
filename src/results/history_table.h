// The history log as the "Test History" table shows it: a caption row over the 25 tests, newest
// first, with the lap-time, speed and car-length gains of each test over the one before it on
// the same length of track, and the Graph?/Save? marks with their limits.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "results/history_log.h"

namespace ovw {

constexpr int kHistoryTableRows = kHistoryEntryCount + 1;  // caption row + 25 tests
constexpr int kHistoryTableColumns = 19;

enum HistoryTableColumn : int {
  kHistTitle = 0,
  kHistGraph = 1,
  kHistGraphTitle = 2,
  kHistSave = 3,
  kHistLapFt = 5,
  kHistInfield = 6,
  kHistBank = 7,
  kHistMinRpm = 9,
  kHistMaxRpm = 10,
  kHistLapTime = 12,
  kHistTimeGain = 13,
  kHistMph = 15,
  kHistMphGain = 16,
  kHistCarLengths = 18,
};

// Caption of a column; the narrow separator columns 4, 8, 11, 14 and 17 have none.
const char* HistoryCaption(int column);
bool IsHistorySeparator(int column);

struct HistoryTable {
  std::array<std::array<std::string, kHistoryTableColumns>, kHistoryTableRows> cells{};
  const std::string& Cell(int row, int column) const { return cells[row][column]; }
};

// Table row k + 1 shows entry k. The gain columns of entry k compare it with entry k + 1 when
// that one holds a test of the same lap length: time gained "###.00", MPH gained "###.0", and
// the car lengths (20 ft) that speed gain is worth over a lap "###.0".
HistoryTable BuildHistoryTable(const HistoryLog& history);

// Marking a test for graphing or keeping. A limit refusal comes back as its message text.
enum class HistoryMark { kGraph, kSave };
struct MarkOutcome {
  bool changed = false;
  std::optional<std::string> refusal;
};
// Toggles the mark of entry `index`: a mark is cleared (and a slot without a test is always
// cleared); a new mark is refused when 6 tests are marked Graph or 10 marked Save already.
MarkOutcome ToggleHistoryMark(HistoryLog& history, int index, HistoryMark mark);

// "Clear (erase) History": entry 0 stays, the tests of entries 1..24 marked Save move up behind
// it in their order, every other slot is emptied. Returns how many marked tests were kept.
int ClearHistoryKeepingSaved(HistoryLog& history);

// A graph title is at most 16 characters (UTF-8 characters, never a split one).
std::string GraphTitleCut(const std::string& title);
// True while the graph title still carries the time the test was made ("... 3:05 pm"), i.e.
// the racer has not given it a name of their own.
bool GraphTitleIsDefault(const std::string& graphTitle);

}  // namespace ovw
