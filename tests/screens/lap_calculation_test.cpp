/*
 * Checks what a lap calculation does to the history log and what retrieving a logged test brings
 * back. Each run becomes the newest entry and writes a test file whose header, RPM, lap time and
 * length are checked again on retrieval. Before retrieving, the code offers to save unsaved
 * vehicle changes, and it changes nothing when the file is missing or fails a check. The log's
 * config lines let a fresh state rebuild the log.
 */
#include "screens/lap_calculation.h"

#include <gtest/gtest.h>

#include "core/text_file.h"
#include "files/saving.h"
#include "screens_fixture.h"
#include "support/lap_fixture.h"

namespace ovw {

namespace {

// Entry(0) is the newest run. Each Calculate call performs a full lap calculation on the shared
// app state.
struct App : test::LateModelApp {
  CalculationOutcome Calculate() { return AppLapCalculation(app).CalculateLapTimes(); }
  const HistoryEntry& Entry(int k) const { return app.history.log.entries[k]; }
};

}  // namespace

// The first run is logged as "A". Its test file starts with a header, then the highest RPM, the
// lap time and the lap length, matching the entry's fields.
TEST(LapCalculation, EachRunBecomesTheNewestTestWithItsFile) {
  App a;
  ASSERT_EQ(a.Calculate().status, CalculationStatus::kOk);
  const LapSummary first = SummarizeLap(a.app.lap.results);
  EXPECT_EQ(a.Entry(0).fileName, "A");
  EXPECT_EQ(a.Entry(0).lapTime, first.lapTimeText);
  EXPECT_EQ(a.Entry(0).speed, first.averageMphText);
  EXPECT_EQ(a.Entry(0).lapLength, "1320");
  EXPECT_EQ(a.Entry(0).testTitle.rfind("late model.qvk: ", 0), 0u);
  auto lines = ReadTextLines(a.temp / "OVHISTRY/A");
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ((*lines)[0], "OVW-QVK*2.00");
  EXPECT_EQ((*lines)[1], a.Entry(0).highestRpm);
  EXPECT_EQ((*lines)[2], a.Entry(0).lapTime);
  EXPECT_EQ((*lines)[3], "1320");
  // The results block ends the file: row 0's time first, row 207's CornerGs last.
  ASSERT_GT(lines->size(), 2080u);
  // The block has 208 rows (0 to 207) of 10 values each, 2080 lines in all, so this line is row
  // 0's time.
  EXPECT_EQ((*lines)[lines->size() - 2080], ".00");
  // The config keeps the log's lines, which HistoryLogLines relies on to rebuild the log later.
  EXPECT_EQ(a.app.core.config.historyLines, a.app.history.log.ConfigLines());

  // Changing one spec makes the second run differ. That run is logged as "B" and pushes "A" down
  // to index 1.
  a.app.core.specs.SetText(2, 6, "5.2");
  ASSERT_EQ(a.Calculate().status, CalculationStatus::kOk);
  EXPECT_EQ(a.Entry(0).fileName, "B");
  EXPECT_EQ(a.Entry(1).fileName, "A");
  EXPECT_EQ(a.Entry(1).lapTime, first.lapTimeText);
}

// A run switches display mode 1 to 0 but leaves mode 2 alone. It resets tips shown this run to
// kNotShown, keeps kNeverAgain, and clears specsRetrieved.
TEST(LapCalculation, RunEndHidesTheHistoryWindowAndReArmsTheTips) {
  App a;
  a.app.core.config.historyDisplayMode = 1;
  a.app.core.config.tips.Set(6, TipFlags::kShownThisRun);
  a.app.core.config.tips.Set(7, TipFlags::kNeverAgain);
  a.app.history.log.specsRetrieved = true;
  ASSERT_EQ(a.Calculate().status, CalculationStatus::kOk);
  EXPECT_EQ(a.app.core.config.historyDisplayMode, 0);
  EXPECT_EQ(a.app.core.config.tips.Get(6), TipFlags::kNotShown);
  EXPECT_EQ(a.app.core.config.tips.Get(7), TipFlags::kNeverAgain);
  EXPECT_FALSE(a.app.history.log.specsRetrieved);
  a.app.core.config.historyDisplayMode = 2;
  ASSERT_EQ(a.Calculate().status, CalculationStatus::kOk);
  EXPECT_EQ(a.app.core.config.historyDisplayMode, 2);
}

// With the history argument false, a run writes no entry and creates no OVHISTRY folder.
TEST(LapCalculation, NoHistoryWhenAskedForNone) {
  App a;
  ASSERT_EQ(AppLapCalculation(a.app, nullptr, false).CalculateLapTimes().status, CalculationStatus::kOk);
  EXPECT_TRUE(a.Entry(0).Empty());
  EXPECT_FALSE(std::filesystem::exists(a.temp / "OVHISTRY"));
}

// Index 1 is the first run. Retrieving it brings back that run's spec value "4.86".
TEST(HistoryRetrieve, BringsBackTheSpecsOfTheTest) {
  App a;
  ASSERT_EQ(a.Calculate().status, CalculationStatus::kOk);
  const LapResults firstRun = a.app.lap.results;
  a.app.core.specs.SetText(2, 6, "5.2");
  ASSERT_EQ(a.Calculate().status, CalculationStatus::kOk);
  // Clearing the flag keeps the save question away and shows that retrieving sets it again.
  a.app.core.specs.changed.vehicle = 0;

  EXPECT_EQ(RetrieveHistoryTest(a.app, 1), RetrieveResult::kRetrieved);
  EXPECT_EQ(a.app.core.specs.Text(2, 6), "4.86");
  EXPECT_EQ(a.app.core.specs.changed.vehicle, 1);
  EXPECT_TRUE(a.app.history.log.specsRetrieved);
  // The retrieved results are one column to the left of the run's grid: [r][c] matches Cell(r, c +
  // 1).
  EXPECT_EQ(a.app.history.retrievedResults[0][0], firstRun.Cell(0, 1));
  EXPECT_EQ(a.app.history.retrievedResults[5][9], firstRun.Cell(5, 10));
  ASSERT_EQ(a.dialogs.Messages().size(), 1u);
  EXPECT_EQ(
      a.dialogs.Messages()[0],
      "File for:\r\r    " + a.Entry(1).testTitle +
          "\r\rsuccessfully retrieved.\r\rNote that the test results (Engine RPM, MPH, Lap Time, etc) are not "
          "updated to the 'Retrieved' test results, and many features are not possible until you recalculate "
          "performance with these 'Retrieved' vehicle specs.");
}

// The test file must still match its entry. Each check below makes retrieval fail with the same
// message and leave the specs, the changed flag and specsRetrieved untouched.
TEST(HistoryRetrieve, CorruptedOrMissingTestFileChangesNothing) {
  App a;
  ASSERT_EQ(a.Calculate().status, CalculationStatus::kOk);
  a.app.core.specs.SetText(2, 6, "5.2");
  // With no unsaved changes flagged, no save question comes before the file checks.
  a.app.core.specs.changed.vehicle = 0;
  // A test file whose lap time no longer matches its entry.
  auto lines = *ReadTextLines(a.temp / "OVHISTRY/A");
  lines[2] = "99.99";
  ASSERT_TRUE(WriteTextLines(a.temp / "OVHISTRY/A", lines).ok);
  EXPECT_EQ(RetrieveHistoryTest(a.app, 0), RetrieveResult::kLost);
  // Blanks around the lap time do not matter; a changed header does.
  lines[2] = "  " + a.Entry(0).lapTime + " ";
  lines[0] = "OVW-QVK*1.00";
  ASSERT_TRUE(WriteTextLines(a.temp / "OVHISTRY/A", lines).ok);
  EXPECT_EQ(RetrieveHistoryTest(a.app, 0), RetrieveResult::kLost);
  std::filesystem::remove(a.temp / "OVHISTRY/A");
  EXPECT_EQ(RetrieveHistoryTest(a.app, 0), RetrieveResult::kLost);
  EXPECT_EQ(
      a.dialogs.Messages(),
      std::vector<std::string>(3,
                               "These specs can not be restored because the file containing them has been "
                               "lost or corrupted."));
  EXPECT_EQ(a.app.core.specs.Text(2, 6), "5.2");
  EXPECT_EQ(a.app.core.specs.changed.vehicle, 0);
  EXPECT_FALSE(a.app.history.log.specsRetrieved);

  // A correct header with the blank-padded lap time retrieves, so blanks around the time are
  // trimmed before it is compared.
  lines[0] = "OVW-QVK*2.00";
  ASSERT_TRUE(WriteTextLines(a.temp / "OVHISTRY/A", lines).ok);
  EXPECT_EQ(RetrieveHistoryTest(a.app, 0), RetrieveResult::kRetrieved);
}

// With the vehicle flagged changed, retrieval asks to save first. Each scripted answer is consumed
// by that question only.
TEST(HistoryRetrieve, ChangedSpecsAreOfferedASaveFirst) {
  App a;
  ASSERT_EQ(a.Calculate().status, CalculationStatus::kOk);
  a.app.core.specs.SetText(2, 6, "5.2");
  a.app.core.specs.changed.vehicle = 1;
  const std::string question =
      "Save your changes to Late Model.QVK ?\r\rChanges you have made to Late Model.QVK since you Opened it will be "
      "lost unless you save them now by clicking on Yes.";

  a.dialogs.Answering(Answer::Cancel);
  EXPECT_EQ(RetrieveHistoryTest(a.app, 0), RetrieveResult::kCancelled);
  ASSERT_EQ(a.dialogs.Shown().size(), 1u);
  EXPECT_EQ(a.dialogs.Shown()[0].title, "Update Current File before Opening New Vehicle");
  EXPECT_EQ(a.dialogs.Shown()[0].text, question);
  EXPECT_EQ(a.dialogs.Shown()[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(a.app.core.specs.Text(2, 6), "5.2");

  // Yes, and the save dialog cancelled: nothing is retrieved.
  a.dialogs.Answering(Answer::Yes);
  // After Yes, the library-save call returns no path, so nothing is saved or retrieved. Its title
  // is the vehicle kind's number.
  EXPECT_EQ(RetrieveHistoryTest(a.app, 0), RetrieveResult::kCancelled);
  ASSERT_EQ(a.fileDialogs.calls.size(), 1u);
  EXPECT_EQ(a.fileDialogs.calls[0].what, "library save");
  EXPECT_EQ(a.fileDialogs.calls[0].title, std::to_string(kKindVehicle));

  // Yes and a name: saved there first, then retrieved.
  const std::string mine = (a.temp / "OVWDATA/Mine.QVK").string();
  // The save returns a path, so the changed specs are written there before retrieval replaces
  // them.
  a.fileDialogs.saveToLibrary = [mine](int) { return std::optional<std::string>(mine); };
  std::filesystem::create_directories(a.temp / "OVWDATA");
  a.dialogs.Answering(Answer::Yes);
  EXPECT_EQ(RetrieveHistoryTest(a.app, 0), RetrieveResult::kRetrieved);
  auto saved = ReadTextLines(a.temp / "OVWDATA/Mine.QVK");
  ASSERT_TRUE(saved.has_value());
  // The saved file's first line comes before its slots, hence the 1 added to the slot index.
  EXPECT_EQ((*saved)[1 + SlotOf(2, 6)], "5.2");
  EXPECT_EQ(a.app.core.specs.Text(2, 6), "4.86");

  // No: retrieved at once.
  a.app.core.specs.SetText(2, 6, "5.2");
  a.app.core.specs.changed.vehicle = 1;
  a.dialogs.Answering(Answer::No);
  EXPECT_EQ(RetrieveHistoryTest(a.app, 0), RetrieveResult::kRetrieved);
  EXPECT_EQ(a.app.core.specs.Text(2, 6), "4.86");
  EXPECT_TRUE(a.dialogs.AllAnswersUsed());
}

// A state given only the config lines rebuilds the same log.
TEST(HistoryLogLines, RestoredFromTheConfiguration) {
  App a;
  ASSERT_EQ(a.Calculate().status, CalculationStatus::kOk);
  AppState later;
  later.core.config.historyLines = a.app.core.config.historyLines;
  RestoreHistoryLog(later);
  EXPECT_EQ(later.history.log.entries[0].fileName, "A");
  EXPECT_EQ(later.history.log.entries[0].lapTime, a.Entry(0).lapTime);
}

}  // namespace ovw
