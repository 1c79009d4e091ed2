/*
 * Tests the history log: a new test becomes entry 0 and takes the first free upper-case file
 * letter, and when the log is full the last unsaved entry drops while saved entries keep their
 * slots. It also checks the 12-hour date and time texts and the round trip through config lines,
 * 10 per entry. FullLog fills every entry with a title and a letter so that moves and letter
 * choices can be traced.
 */
#include "results/history_log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace ovw {

namespace {

// A fixed moment, Sun Dec 13 2026 21:05 UTC, shown in UTC.
std::chrono::system_clock::time_point Moment() {
  // Pinning TZ and calling tzset makes the local-time texts the same on every machine.
  setenv("TZ", "UTC", 1);
  tzset();
  return std::chrono::system_clock::from_time_t(1797195900);
}

HistoryTest MakeTest(const std::string& lapTime) {
  HistoryTest t;
  t.vehicleName = "Late Model.QVK";
  t.highestRpm = "7120";
  t.lowestRpm = "4310";
  t.lapTime = lapTime;
  t.lapLength = "1320";
  t.infield = "200";
  t.banking = "12";
  t.averageMph = "64.3";
  t.when = Moment();
  return t;
}

HistoryLog FullLog() {
  HistoryLog log;
  for (int k = 0; k < kHistoryEntryCount; ++k) {
    log.entries[k].testTitle = "test " + std::to_string(k);
    // Entry k gets the letter 'A' + k, so entries 0 to 24 hold A to Y.
    log.entries[k].fileName = std::string(1, static_cast<char>('A' + k));
  }
  return log;
}

}  // namespace

TEST(HistoryLog, NewEntryFields) {
  HistoryLog log;
  const HistoryEntry& e = log.AddTest(MakeTest("14.00"));
  // The vehicle name is lower-cased, and the date uses a two-digit year with a space-padded hour.
  EXPECT_EQ(e.testTitle, "late model.qvk: Sun Dec 13 26  9:05 pm");
  EXPECT_EQ(e.graphTitle, "late model.qvk 9:05 pm");
  EXPECT_EQ(e.lapTime, "14.00");
  EXPECT_EQ(e.speed, "64.3");
  EXPECT_EQ(e.lapLength, "1320");
  EXPECT_EQ(e.highestRpm, "7120");
  EXPECT_EQ(e.lowestRpm, "4310");
  EXPECT_EQ(e.infield, "200");
  EXPECT_EQ(e.banking, "12");
  // In an empty log no letter is taken, so the first one, A, is used.
  EXPECT_EQ(e.fileName, "A");
  EXPECT_EQ(e.graphFlag, 0);
  EXPECT_EQ(e.saveFlag, 0);
}

TEST(HistoryLog, MidnightAndNoonOnTheTwelveHourClock) {
  setenv("TZ", "UTC", 1);
  tzset();
  auto midnight = std::chrono::system_clock::from_time_t(1797206400);  // Mon Dec 14 2026 00:00
  // Hour 0 prints as 12 am and hour 12 as 12 pm.
  EXPECT_EQ(HistoryClockTime(midnight), "12:00 am");
  EXPECT_EQ(HistoryDateTime(midnight + std::chrono::hours(12) + std::chrono::minutes(7)),
            "Mon Dec 14 26  12:07 pm");
}

TEST(HistoryLog, SavedEntriesAtTheEndStayAndTheFirstUnsavedOneDrops) {
  HistoryLog log = FullLog();
  for (int k = 20; k < 25; ++k) log.entries[k].saveFlag = 1;
  // Entries 20 to 24 are saved, so the last unsaved one, 19, is the slot that drops.
  EXPECT_EQ(log.DropSlot(), 19);
  log.AddTest(MakeTest("14.00"));
  EXPECT_EQ(log.entries[0].lapTime, "14.00");
  for (int k = 1; k <= 19; ++k) EXPECT_EQ(log.entries[k].testTitle, "test " + std::to_string(k - 1)) << k;
  for (int k = 20; k < 25; ++k) EXPECT_EQ(log.entries[k].testTitle, "test " + std::to_string(k)) << k;
  // Letters of entries 1..24 after the move: A..S, U..Y; T (entry 19's) became free.
  EXPECT_EQ(log.entries[0].fileName, "T");
}

TEST(HistoryLog, SavedEntryInTheMiddleKeepsItsPlace) {
  HistoryLog log = FullLog();
  log.entries[24].saveFlag = 1;
  log.entries[10].saveFlag = 1;
  // Entry 24 is saved, so 23 drops; entry 10 is saved too but lies above the dropped slot and
  // shifts down with the rest.
  EXPECT_EQ(log.DropSlot(), 23);
  log.AddTest(MakeTest("14.00"));
  // Entries below the dropped slot move down one place, marked or not.
  EXPECT_EQ(log.entries[11].testTitle, "test 10");
  EXPECT_EQ(log.entries[11].saveFlag, 1);
  EXPECT_EQ(log.entries[24].testTitle, "test 24");
  // Letters A to W moved to entries 1 to 23 and Y stayed with entry 24, leaving X, the dropped
  // entry's letter, as the first free one.
  EXPECT_EQ(log.entries[0].fileName, "X");
}

TEST(HistoryLog, FirstFreeLetterIgnoresEntryZeroAndNonLetters) {
  HistoryLog log;
  log.entries[0].testTitle = "old current";
  log.entries[0].fileName = "A";  // becomes entry 1 after the move
  log.entries[1].testTitle = "x";
  log.entries[1].fileName = "b";  // not an upper-case letter: marks nothing
  log.entries[2].testTitle = "y";
  log.entries[2].fileName = "C";
  log.AddTest(MakeTest("1.00"));
  // A (now entry 1) and C are taken and the lower-case b marks nothing, so B is the first free
  // letter.
  EXPECT_EQ(log.entries[0].fileName, "B");
}

TEST(HistoryLog, ConfigLinesRoundTripWithoutMarks) {
  HistoryLog log;
  log.AddTest(MakeTest("14.00"));
  log.AddTest(MakeTest("13.90"));
  log.entries[0].graphFlag = 1;
  log.entries[1].saveFlag = 1;
  log.entries[1].graphTitle = "my title, edited";
  std::vector<std::string> lines = log.ConfigLines();
  ASSERT_EQ(lines.size(), 250u);
  EXPECT_EQ(lines[0], log.entries[0].testTitle);
  EXPECT_EQ(lines[1], "13.90");
  EXPECT_EQ(lines[8], "B");
  EXPECT_EQ(lines[19], "my title, edited");
  EXPECT_EQ(lines[20], "");

  HistoryLog back;
  back.SetFromConfigLines(lines);
  for (int k = 0; k < kHistoryEntryCount; ++k) {
    HistoryEntry expected = log.entries[k];
    // The graph and save marks are not written to config lines and so come back as 0.
    expected.graphFlag = 0;
    expected.saveFlag = 0;
    EXPECT_EQ(back.entries[k], expected) << k;
  }
}

TEST(HistoryLog, ConfigFieldsAreReadAsFields) {
  std::vector<std::string> lines(250);
  lines[0] = "  a title, with a comma ";
  lines[1] = " 14.25 ";
  lines[2] = "64.3,junk";
  lines[8] = "\"C\"";
  lines[9] = "graph, title";
  HistoryLog log;
  // Only 12 lines are given: the title keeps its spaces and comma, the lap time is trimmed, the
  // speed stops at the comma and the letter loses its quotes, while entry 1, with just 2 of its 10
  // lines, stays empty.
  log.SetFromConfigLines(std::span<const std::string>(lines.data(), 12));  // a short field
  EXPECT_EQ(log.entries[0].testTitle, "  a title, with a comma ");
  EXPECT_EQ(log.entries[0].lapTime, "14.25");
  EXPECT_EQ(log.entries[0].speed, "64.3");
  EXPECT_EQ(log.entries[0].fileName, "C");
  EXPECT_EQ(log.entries[0].graphTitle, "graph, title");
  EXPECT_TRUE(log.entries[1].Empty());
}

}  // namespace ovw
