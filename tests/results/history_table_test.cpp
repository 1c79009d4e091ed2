// The "Test History" table: gains over the test before on the same track, marks with their
// limits and messages, clearing the log with marked tests kept.
#include "results/history_table.h"

#include <gtest/gtest.h>

namespace ovw {
namespace {

// Every field is filled so that table cells have something to show. The graph title is the title's
// first eight characters plus a fixed clock time. All entries share the default lap length of
// 2640, so they count as one track; passing another length puts an entry on a different track.
HistoryEntry Entry(const std::string& title, const char* lapTime, const char* mph,
                   const char* lapFt = "2640") {
  HistoryEntry e;
  e.testTitle = title;
  e.graphTitle = title.substr(0, 8) + " 3:05 pm";
  e.lapTime = lapTime;
  e.speed = mph;
  e.lapLength = lapFt;
  e.infield = "60";
  e.banking = "12";
  e.lowestRpm = "4200";
  e.highestRpm = "7400";
  e.fileName = "A";
  return e;
}

// Row 0 holds the captions and row r shows entries[r - 1], so cell row 1 is the newest test. The
// empty captions are blank spacer columns.
TEST(HistoryTable, CaptionsAndGainsOverTheTestBefore) {
  HistoryLog log;
  log.entries[0] = Entry("newest", "15.80", "113.9");
  log.entries[1] = Entry("before", "16.05", "112.2");
  log.entries[2] = Entry("other track", "20.10", "89.6", "2970");
  log.entries[0].graphFlag = 1;
  log.entries[1].saveFlag = 1;
  HistoryTable t = BuildHistoryTable(log);
  const char* captions[] = {"Test Title", "Graph?", "Graph Title", "Save?", "",      "Lap Ft",  "Infield",
                            "Bank",       "",       "MnRPM",       "MxRPM", "",      "LapTime", "Imp.",
                            "",           "MPH",    "Imp.",        "",      "CarLen"};
  for (int c = 0; c < kHistoryTableColumns; ++c) EXPECT_EQ(t.Cell(0, c), captions[c]);

  EXPECT_EQ(t.Cell(1, kHistTitle), "newest");
  EXPECT_EQ(t.Cell(1, kHistGraph), "Yes");
  EXPECT_EQ(t.Cell(1, kHistSave), "");
  EXPECT_EQ(t.Cell(2, kHistSave), "Yes");
  EXPECT_EQ(t.Cell(1, kHistLapTime), "15.80");
  // The time gain is the earlier lap time less this one, 16.05 - 15.80 = .25, so a faster lap is
  // positive. It is shown without a leading zero.
  EXPECT_EQ(t.Cell(1, kHistTimeGain), ".25");
  // The MPH gain is this speed less the earlier one: 113.9 - 112.2 = 1.7.
  EXPECT_EQ(t.Cell(1, kHistMphGain), "1.7");
  // 1.7 MPH x 1.46667 x 15.80 s / 20 ft = 1.97 car lengths.
  EXPECT_EQ(t.Cell(1, kHistCarLengths), "2.0");
  // The test before was run on another track length: no comparison.
  EXPECT_EQ(t.Cell(2, kHistTimeGain), "");
  // Row 2 shows entries[1], which is compared with entries[2]; that entry's lap length of 2970
  // differs from 2640, so every gain cell stays blank.
  EXPECT_EQ(t.Cell(2, kHistMphGain), "");
  EXPECT_EQ(t.Cell(2, kHistCarLengths), "");
  // Nothing below the last test.
  EXPECT_EQ(t.Cell(3, kHistTimeGain), "");
  // Row 4 shows entries[3], which was never set, so even its lap time is blank.
  EXPECT_EQ(t.Cell(4, kHistLapTime), "");
}

// The lap is slower: 16.05 - 16.30 gives -.25 and 111.0 - 112.2 gives -1.2, with the sign written
// before the dot.
TEST(HistoryTable, SlowerTestShowsNegativeGain) {
  HistoryLog log;
  log.entries[0] = Entry("newest", "16.30", "111.0");
  log.entries[1] = Entry("before", "16.05", "112.2");
  HistoryTable t = BuildHistoryTable(log);
  EXPECT_EQ(t.Cell(1, kHistTimeGain), "-.25");
  EXPECT_EQ(t.Cell(1, kHistMphGain), "-1.2");
}

TEST(HistoryMarks, GraphLimitSixWithItsMessage) {
  HistoryLog log;
  // Eight entries are filled, so entries 6 and 7 are real tests that the limit can refuse.
  for (int k = 0; k < 8; ++k) log.entries[k] = Entry("t" + std::to_string(k), "16.00", "112.0");
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(ToggleHistoryMark(log, k, HistoryMark::kGraph).changed);
  // A refusal sets changed to false, leaves the flag alone and carries the message text.
  MarkOutcome refused = ToggleHistoryMark(log, 7, HistoryMark::kGraph);
  EXPECT_FALSE(refused.changed);
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ(
      *refused.refusal,
      "Only up to 6 tests can be selected to be graphed.\n\nClick on a test already marked 'Yes' to de-select "
      "it.  Then you can click on this test to select it for graphing.\n\nIf you do not see all the tests marked "
      "Yes, click the slide bar at the right side of this screen to see all 25 tests.");
  EXPECT_EQ(log.entries[7].graphFlag, 0);
  // Clearing one mark makes room.
  EXPECT_TRUE(ToggleHistoryMark(log, 2, HistoryMark::kGraph).changed);
  EXPECT_EQ(log.entries[2].graphFlag, 0);
  EXPECT_FALSE(ToggleHistoryMark(log, 7, HistoryMark::kGraph).refusal);
  EXPECT_EQ(log.entries[7].graphFlag, 1);
}

// Ten save marks sit at entries 15 to 24. Each of rows 0, 7 and 14 is still refused, so the limit
// counts marks across the whole log, not only the rows above.
TEST(HistoryMarks, SaveLimitTenWhicheverRow) {
  HistoryLog log;
  for (int k = 0; k < kHistoryEntryCount; ++k)
    log.entries[k] = Entry("t" + std::to_string(k), "16.00", "112.0");
  for (int k = 15; k < 25; ++k) ToggleHistoryMark(log, k, HistoryMark::kSave);
  for (int row : {0, 7, 14}) {
    MarkOutcome o = ToggleHistoryMark(log, row, HistoryMark::kSave);
    ASSERT_TRUE(o.refusal);
    // These 49 characters are the first sentence plus its newline.
    EXPECT_EQ(o.refusal->substr(0, 49), "Only up to 10 tests can be selected to be saved.\n");
    // The rest of the message matches the graph one, with "saving" in place of "graphing".
    EXPECT_NE(o.refusal->find("select it for saving.\n\n"), std::string::npos);
    EXPECT_EQ(log.entries[row].saveFlag, 0);
  }
}

// A default log has only empty entries, and toggling one changes nothing.
TEST(HistoryMarks, EmptySlotIsNeverMarked) {
  HistoryLog log;
  EXPECT_FALSE(ToggleHistoryMark(log, 3, HistoryMark::kGraph).changed);
  EXPECT_EQ(log.entries[3].graphFlag, 0);
}

// Entry 0 stays although it is unmarked. The saved entries move up in index order (4, 9, 20), not
// in the order their flags were set, and every later slot is reset to a default entry.
TEST(ClearHistory, KeepsCurrentTestAndMovesSavedOnesUpInOrder) {
  HistoryLog log;
  for (int k = 0; k < kHistoryEntryCount; ++k)
    log.entries[k] = Entry("t" + std::to_string(k), "16.00", "112.0");
  log.entries[4].saveFlag = 1;
  log.entries[20].saveFlag = 1;
  log.entries[9].saveFlag = 1;
  // The return value of 3 counts only the saved entries that were kept, not entry 0.
  EXPECT_EQ(ClearHistoryKeepingSaved(log), 3);
  EXPECT_EQ(log.entries[0].testTitle, "t0");
  EXPECT_EQ(log.entries[1].testTitle, "t4");
  EXPECT_EQ(log.entries[2].testTitle, "t9");
  EXPECT_EQ(log.entries[3].testTitle, "t20");
  for (int k = 4; k < kHistoryEntryCount; ++k) EXPECT_EQ(log.entries[k], HistoryEntry{}) << k;
}

// The cut keeps 16 characters: "late model 3/8 m" is the first 16 characters of the input. A
// shorter title comes back unchanged.
TEST(GraphTitle, SixteenCharactersAndTheDefaultRule) {
  EXPECT_EQ(GraphTitleCut("late model 3/8 mile setup"), "late model 3/8 m");
  EXPECT_EQ(GraphTitleCut("short"), "short");
  // A character is never split.
  EXPECT_EQ(GraphTitleCut("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                          "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"),
            std::string(32, ' ').replace(0, 32,
                                         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"));
  // A word followed by an h:mm clock time and am or pm counts as a default title, whether the hour
  // has one digit or two; free text does not.
  EXPECT_TRUE(GraphTitleIsDefault("modified 11:45 am"));
  EXPECT_TRUE(GraphTitleIsDefault("modified 1:05 pm"));
  EXPECT_FALSE(GraphTitleIsDefault("soft rear spring"));
}

}  // namespace
}  // namespace ovw
