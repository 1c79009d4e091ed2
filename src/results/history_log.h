// The history log: the last 25 calculated tests, newest first, each with a summary line kept
// in the configuration file and a test file in OVHISTRY that holds the complete specs and the
// time-step results that produced it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "sim/lap_listener.h"

namespace ovw {

constexpr int kHistoryEntryCount = 25;
constexpr int kHistoryLinesPerEntry = 10;
constexpr int kHistoryConfigLines = kHistoryEntryCount * kHistoryLinesPerEntry;  // 250
constexpr int kHistoryMaxSaved = 10;   // tests that may be marked Save
constexpr int kHistoryMaxGraphed = 6;  // tests that may be marked Graph
constexpr int kGraphTitleLength = 16;

struct HistoryEntry {
  std::string testTitle;   // empty: an empty slot
  int graphFlag = 0;       // not kept between runs of the program
  std::string graphTitle;  // at most 16 characters
  int saveFlag = 0;        // not kept between runs of the program
  std::string lapLength;   // ft
  std::string infield;     // infield width as entered at the time of the test
  std::string banking;     // banking as entered at the time of the test
  std::string lowestRpm;   // engine RPM of the first time step
  std::string highestRpm;  // highest engine RPM of all time steps
  std::string lapTime;     // s
  std::string speed;       // average lap MPH
  std::string fileName;    // one upper-case letter: the test file OVHISTRY/<letter>

  bool Empty() const { return testTitle.empty(); }
  bool operator==(const HistoryEntry&) const = default;
};

// "ddd mmm d yy  h:mm am/pm" and "h:mm am/pm" of a moment in local time.
std::string HistoryDateTime(std::chrono::system_clock::time_point when);
std::string HistoryClockTime(std::chrono::system_clock::time_point when);

class HistoryLog {
 public:
  std::array<HistoryEntry, kHistoryEntryCount> entries{};
  // Set after a test's specs were retrieved, until the next calculation: printing the specs,
  // graphs, notes and analysis are refused meanwhile.
  bool specsRetrieved = false;

  // The slot a new test drops: the highest index not marked Save.
  int DropSlot() const;
  // Makes room at index 0 (entries below the drop slot move down one place, entries marked
  // Save above it stay) and fills entry 0 from the test, with the first test-file letter
  // that none of entries 1 to 24 uses. Returns entry 0.
  const HistoryEntry& AddTest(const HistoryTest& test);

  // The 250 configuration-file lines: per entry test title, lap time, speed, lap length,
  // infield, banking, highest RPM, lowest RPM, file name, graph title.
  std::vector<std::string> ConfigLines() const;
  // Restores the entries from those lines (missing lines leave fields empty). The graph and
  // save marks start cleared.
  void SetFromConfigLines(std::span<const std::string> lines);
};

}  // namespace ovw
