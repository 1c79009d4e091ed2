// The history log's entries, the new-test rule and their configuration-file lines (see
// history_log.h).
#include "results/history_log.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "platform/local_time.h"

namespace ovw {

namespace {

// Uses a 12-hour clock: hour 0 becomes 12 am and hour 13 becomes 1 pm, with minutes always two
// digits. For example, 13:05 gives "1:05 pm".
std::string ClockText(const std::tm& tm) {
  int hour = tm.tm_hour % 12;
  if (hour == 0) hour = 12;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d %s", hour, tm.tm_min, tm.tm_hour < 12 ? "am" : "pm");
  return buf;
}

// Each character goes through unsigned char, because std::tolower takes only values representable
// as unsigned char, or EOF.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A value of the configuration file read as a field: blanks skipped, a quoted text up to its
// closing quote, otherwise up to the next comma or the line end, trailing blanks dropped.
std::string Field(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos) return "";
  // A quoted value keeps everything up to the closing quote, commas and blanks included. With no
  // closing quote, it runs to the line end.
  if (line[i] == '"') {
    size_t end = line.find('"', i + 1);
    return line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
  }
  size_t end = line.find(',', i);
  std::string value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
  size_t last = value.find_last_not_of(" \t");
  // A value made only of blanks comes back empty.
  return last == std::string::npos ? "" : value.substr(0, last + 1);
}

}  // namespace

// The % 7 and % 12 keep the table indexes in range. The year is printed as two digits, and two
// blanks come before the clock text.
std::string HistoryDateTime(std::chrono::system_clock::time_point when) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm = LocalTime(when);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %s %d %02d  ", kDays[tm.tm_wday % 7], kMonths[tm.tm_mon % 12],
                tm.tm_mday, (tm.tm_year + 1900) % 100);
  return buf + ClockText(tm);
}

std::string HistoryClockTime(std::chrono::system_clock::time_point when) {
  return ClockText(LocalTime(when));
}

// Searches from the oldest slot toward the newest for one not marked Save.
int HistoryLog::DropSlot() const {
  for (int k = kHistoryEntryCount - 1; k >= 0; --k) {
    if (entries[k].saveFlag == 0) return k;
  }
  // Every slot marked Save cannot be reached through the log's own rules; the oldest goes.
  return kHistoryEntryCount - 1;
}

const HistoryEntry& HistoryLog::AddTest(const HistoryTest& test) {
  const int drop = DropSlot();
  // Moves entries 0 through drop − 1 down one place, overwriting the dropped slot. Entries above
  // drop stay where they are: drop 24 moves every entry, while drop 20 leaves 21 to 24 in place.
  for (int k = drop - 1; k >= 0; --k) entries[k + 1] = entries[k];

  // A new entry starts with its graph and save marks at 0.
  HistoryEntry e;
  const std::string name = Lower(test.vehicleName);
  e.testTitle = name + ": " + HistoryDateTime(test.when);
  e.graphTitle = name + " " + HistoryClockTime(test.when);
  e.highestRpm = test.highestRpm;
  e.lowestRpm = test.lowestRpm;
  e.lapTime = test.lapTime;
  e.lapLength = test.lapLength;
  e.infield = test.infield;
  e.banking = test.banking;
  e.speed = test.averageMph;

  // Letters in use among entries 1 to 24 after the shift. Entry 0 is about to be replaced, so its
  // letter counts as free. Only an upper-case first character marks a letter.
  std::array<bool, 26> used{};
  for (int k = 1; k < kHistoryEntryCount; ++k) {
    const std::string& f = entries[k].fileName;
    if (!f.empty() && f[0] >= 'A' && f[0] <= 'Z') used[f[0] - 'A'] = true;
  }
  // Only 24 entries can mark letters, so one of the 26 letters is always free.
  for (int letter = 0; letter < 26; ++letter) {
    if (!used[letter]) {
      e.fileName = std::string(1, static_cast<char>('A' + letter));
      break;
    }
  }
  entries[0] = std::move(e);
  return entries[0];
}

std::vector<std::string> HistoryLog::ConfigLines() const {
  std::vector<std::string> lines;
  lines.reserve(kHistoryConfigLines);
  // Ten lines per entry, in the same order SetFromConfigLines reads them back.
  for (const HistoryEntry& e : entries) {
    lines.push_back(e.testTitle);
    lines.push_back(e.lapTime);
    lines.push_back(e.speed);
    lines.push_back(e.lapLength);
    lines.push_back(e.infield);
    lines.push_back(e.banking);
    lines.push_back(e.highestRpm);
    lines.push_back(e.lowestRpm);
    lines.push_back(e.fileName);
    lines.push_back(e.graphTitle);
  }
  return lines;
}

// Entry k reads the ten lines starting at k × 10. Titles are kept whole, and the other eight
// values go through Field. Lines missing past the end read as empty.
void HistoryLog::SetFromConfigLines(std::span<const std::string> lines) {
  auto line = [&](size_t i) -> std::string { return i < lines.size() ? lines[i] : std::string(); };
  for (int k = 0; k < kHistoryEntryCount; ++k) {
    const size_t b = static_cast<size_t>(k) * kHistoryLinesPerEntry;
    HistoryEntry e;
    e.testTitle = line(b);
    e.lapTime = Field(line(b + 1));
    e.speed = Field(line(b + 2));
    e.lapLength = Field(line(b + 3));
    e.infield = Field(line(b + 4));
    e.banking = Field(line(b + 5));
    e.highestRpm = Field(line(b + 6));
    e.lowestRpm = Field(line(b + 7));
    e.fileName = Field(line(b + 8));
    e.graphTitle = line(b + 9);
    entries[k] = std::move(e);
  }
}

}  // namespace ovw
