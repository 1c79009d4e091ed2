// The "Test History" table, its marks and the clearing of the log (see history_table.h).
#include "results/history_table.h"

#include "core/text_number.h"

namespace ovw {

namespace {

// Captions are indexed by the HistoryTableColumn values; the empty strings sit at the separator
// columns 4, 8, 11, 14 and 17.
constexpr std::array<const char*, kHistoryTableColumns> kCaptions = {
    "Test Title", "Graph?", "Graph Title", "Save?", "", "Lap Ft", "Infield", "Bank", "",      "MnRPM",
    "MxRPM",      "",       "LapTime",     "Imp.",  "", "MPH",    "Imp.",    "",     "CarLen"};

// Miles per hour to feet per second (5280 / 3600). It turns an MPH gain into the feet it gains
// over one lap.
constexpr double kFeetPerSecondPerMph = 1.46667;
constexpr double kCarLengthFt = 20;

const char* Yes(int flag) { return flag != 0 ? "Yes" : ""; }

}  // namespace

const char* HistoryCaption(int column) {
  if (column < 0 || column >= kHistoryTableColumns) return "";
  return kCaptions[column];
}

bool IsHistorySeparator(int column) {
  return column == 4 || column == 8 || column == 11 || column == 14 || column == 17;
}

HistoryTable BuildHistoryTable(const HistoryLog& history) {
  HistoryTable table;
  for (int c = 0; c < kHistoryTableColumns; ++c) table.cells[0][c] = kCaptions[c];
  for (int k = 0; k < kHistoryEntryCount; ++k) {
    const HistoryEntry& e = history.entries[k];
    auto& row = table.cells[k + 1];
    row[kHistTitle] = e.testTitle;
    row[kHistGraph] = Yes(e.graphFlag);
    // A slot without a test still shows its title and Graph? cells, and the rest of its row stays
    // blank.
    if (e.Empty()) continue;
    row[kHistGraphTitle] = e.graphTitle;
    row[kHistSave] = Yes(e.saveFlag);
    row[kHistLapFt] = e.lapLength;
    row[kHistInfield] = e.infield;
    row[kHistBank] = e.banking;
    row[kHistMinRpm] = e.lowestRpm;
    row[kHistMaxRpm] = e.highestRpm;
    row[kHistLapTime] = e.lapTime;
    row[kHistMph] = e.speed;
    // The last entry has no older test to compare with, so its gain columns stay blank.
    if (k + 1 >= kHistoryEntryCount) continue;
    const HistoryEntry& before = history.entries[k + 1];
    // Gains are shown only against an older test whose lap length has the same numeric value, so a
    // track change never shows a gain.
    if (before.Empty() || NumericValue(before.lapLength) != NumericValue(e.lapLength)) continue;
    // Both gains are positive when the newer test is better. Lap time 30.25 after 30.50 gives a
    // time gain of 0.25.
    const double timeGain = NumericValue(before.lapTime) - NumericValue(e.lapTime);
    const double mphGain = NumericValue(e.speed) - NumericValue(before.speed);
    row[kHistTimeGain] = FormatNumber(timeGain, "###.00");
    row[kHistMphGain] = FormatNumber(mphGain, "###.0");
    // A speed gain of 2 MPH on a 30 s lap gives 2 × 1.46667 × 30 / 20 = 4.4 car lengths.
    row[kHistCarLengths] =
        FormatNumber(mphGain * kFeetPerSecondPerMph * NumericValue(e.lapTime) / kCarLengthFt, "###.0");
  }
  return table;
}

MarkOutcome ToggleHistoryMark(HistoryLog& history, int index, HistoryMark mark) {
  MarkOutcome out;
  if (index < 0 || index >= kHistoryEntryCount) return out;
  HistoryEntry& e = history.entries[index];
  int& flag = mark == HistoryMark::kGraph ? e.graphFlag : e.saveFlag;
  // An existing mark is always cleared. An empty slot's flag is forced to 0, and changed is true
  // only if it had been set.
  if (flag != 0 || e.Empty()) {
    out.changed = flag != 0;
    flag = 0;
    return out;
  }
  // The count covers all 25 entries, entry 0 included.
  int marked = 0;
  for (const HistoryEntry& other : history.entries) {
    marked += (mark == HistoryMark::kGraph ? other.graphFlag : other.saveFlag) != 0 ? 1 : 0;
  }
  const int limit = mark == HistoryMark::kGraph ? kHistoryMaxGraphed : kHistoryMaxSaved;
  // At the limit the flag is left untouched and changed stays false, so the caller only shows the
  // message.
  if (marked >= limit) {
    const bool graph = mark == HistoryMark::kGraph;
    out.refusal =
        "Only up to " + std::to_string(limit) + " tests can be selected to be " +
        (graph ? "graphed" : "saved") +
        ".\n\nClick on a test already marked 'Yes' to de-select it.  Then you can click on this test to "
        "select it for " +
        (graph ? "graphing." : "saving.") +
        "\n\nIf you do not see all the tests marked Yes, click the slide bar at the right side of this "
        "screen to see all 25 tests.";
    return out;
  }
  flag = 1;
  out.changed = true;
  return out;
}

int ClearHistoryKeepingSaved(HistoryLog& history) {
  // Default entries are empty slots, so whatever is not copied over ends up cleared.
  std::array<HistoryEntry, kHistoryEntryCount> kept{};
  // Entry 0 is kept whether or not it is marked Save.
  kept[0] = history.entries[0];
  int next = 1;
  for (int k = 1; k < kHistoryEntryCount; ++k) {
    if (history.entries[k].saveFlag != 0) kept[next++] = history.entries[k];
  }
  history.entries = kept;
  // With entries 3 and 7 marked, kept[1] = entry 3, kept[2] = entry 7, and 2 is returned.
  return next - 1;
}

std::string GraphTitleCut(const std::string& title) {
  size_t chars = 0;
  for (size_t i = 0; i < title.size(); ++i) {
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so a cut can fall only before a lead
    // byte and never inside a character.
    if ((static_cast<unsigned char>(title[i]) & 0xC0) == 0x80) continue;
    // The 17th character's first byte is where the title is cut.
    if (chars == static_cast<size_t>(kGraphTitleLength)) return title.substr(0, i);
    ++chars;
  }
  return title;
}

bool GraphTitleIsDefault(const std::string& graphTitle) {
  // The check is case-sensitive and looks only at the last two bytes.
  return graphTitle.size() >= 2 && (graphTitle.compare(graphTitle.size() - 2, 2, "am") == 0 ||
                                    graphTitle.compare(graphTitle.size() - 2, 2, "pm") == 0);
}

}  // namespace ovw
