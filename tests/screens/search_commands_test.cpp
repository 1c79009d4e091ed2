// The searches on the program's state: the fastest gear asked for and taken without any history
// entry, and a match undone from the working copy file with the changed flags as they were.
#include "screens/search_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/lap_fixture.h"

namespace ovw {
namespace {

// `HistoryEmpty` treats a blank file name in entry 0 as no run logged.
struct App {
  test::TempFolder temp;
  AppState app;
  test::ScriptedDialogs dialogs;
  test::CountingProgress progress;
  test::FixedClock clock;
  App() {
    temp.WithShippedData();
    app.core.folder = ProgramFolder(temp.Path());
    app.ports.dialogs = &dialogs;
    app.ports.progress = &progress;
    app.ports.clock = &clock;
    test::FillLateModel(app.core.specs);
  }
  bool HistoryEmpty() const { return app.history.log.entries[0].fileName.empty(); }
};

// Returns the same choice every time and counts reports; a count of 0 means the match ended before
// its report.
class ChoosingView : public MatchEndView {
 public:
  explicit ChoosingView(MatchEndChoice c) : choice(c) {}
  MatchEndChoice Show(const MatchEndReport&) override {
    ++shown;
    return choice;
  }
  MatchEndChoice choice;
  int shown = 0;
};

TEST(SearchCommands, FastestGearAskedTakenAndKeptOutOfTheHistoryLog) {
  App a;
  // The two Yes answers agree to look and then accept the ratio found; the third dialog only
  // reports the new setting.
  a.dialogs.Answering(Answer::Yes).Answering(Answer::Yes);
  EXPECT_TRUE(FindBestGearRatio(a.app));
  ASSERT_EQ(a.dialogs.Shown().size(), 3u);
  EXPECT_EQ(a.dialogs.Shown()[0].title, "Look For 'Fastest' Gear Ratio");
  EXPECT_EQ(a.dialogs.Shown()[1].title, "Found 'Fastest' Ratio");
  EXPECT_EQ(a.dialogs.Shown()[2].text,
            "Rear Axle Ratio in Vehicle Specs menu set to " + a.app.core.specs.Text(kMenuVehicle, 6));
  // 4.86 is the late model's starting ratio, so the search must have changed it.
  EXPECT_NE(a.app.core.specs.Text(kMenuVehicle, 6), "4.86");
  EXPECT_TRUE(a.HistoryEmpty());
}

TEST(SearchCommands, ReturningToTheOldSpecsReadsTheWorkingCopyBack) {
  for (bool cancel : {true, false}) {
    App a;
    a.app.core.specs.changed.vehicle = 1;  // unsaved work before the match
    a.app.core.specs.comments[0] = "Saturday's setup\r\n";
    // Cancelling after 300 progress steps stops the match a few runs in, before the report.
    if (cancel) a.progress.cancelAfter = 300;  // a few runs in
    ChoosingView view(MatchEndChoice::kReturn);
    const SpecStore before = a.app.core.specs;
    const MatchEntries entries{"4200", "6600", "15.9", 0, 9};
    MatchCommandResult r = MatchLapTimes(a.app, entries, view);
    EXPECT_EQ(r.outcome, MatchOutcome::kReturned);
    EXPECT_EQ(view.shown, cancel ? 0 : 1);
    // The match leaves its working copy file behind in the program folder.
    EXPECT_TRUE(std::filesystem::exists(a.temp / "OVCURVEH35.QVK"));
    const SpecStore& now = a.app.core.specs;
    for (int slot = 0; slot < kSavedSlotCount; ++slot) {
      // The five match-entry slots are skipped because the command writes the entries into them.
      if (slot >= MenuBase(kMenuMatch) && slot < MenuBase(kMenuMatch) + 5) continue;  // the entries stay
      EXPECT_EQ(now.Slot(slot), before.Slot(slot)) << slot;
    }
    EXPECT_EQ(now.Text(kMenuMatch, 2), "15.9");
    EXPECT_EQ(now.powerCurve, before.powerCurve);
    EXPECT_EQ(now.comments[0], before.comments[0]);
    // The unsaved-vehicle flag set before the match comes back too.
    EXPECT_EQ(now.changed.vehicle, 1);
    EXPECT_TRUE(a.HistoryEmpty());
  }
}

}  // namespace
}  // namespace ovw

namespace ovw {
namespace {

TEST(SearchCommands, KeptSpecsMarkTheVehicleAndAReplacedCurveTheEngine) {
  struct Case {
    int keepCurve;
    int engineFlag;
    std::string exampleName;  // (1, 6) afterwards
  };
  // keepCurve 0 replaces the power curve, sets the engine flag and clears both matched-example
  // fields; keepCurve 1 leaves the curve and the fields alone.
  const Case cases[] = {{0, 1, ""}, {1, 0, "Built-350"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keepCurve);
    App a;
    SpecStore& specs = a.app.core.specs;
    specs.SetText(kMatchedExampleEngine, "Built-350");
    specs.SetText(kMatchedExampleMethod, "0");
    const auto curve = specs.powerCurve;
    ChoosingView view(MatchEndChoice::kKeep);
    const MatchEntries entries{"4200", "6600", "15.9", c.keepCurve, 9};
    EXPECT_EQ(MatchLapTimes(a.app, entries, view).outcome, MatchOutcome::kKept);
    // Keeping always marks the vehicle as changed.
    EXPECT_EQ(specs.changed.vehicle, 1);
    EXPECT_EQ(specs.changed.engine, c.engineFlag);
    EXPECT_EQ(specs.powerCurve != curve, c.engineFlag == 1);
    EXPECT_EQ(specs.Text(kMatchedExampleEngine), c.exampleName);
    EXPECT_EQ(specs.Text(kMatchedExampleMethod), c.keepCurve == 0 ? "" : "0");
  }
}

TEST(SearchCommands, AStoppedMatchPutsEverythingBackExactlyAndPitledgerKeepsItsOwnCopy) {
  enum class Stop { kReturn, kCancel, kRefused };
  for (Stop stop : {Stop::kReturn, Stop::kCancel, Stop::kRefused}) {
    for (bool pitledger : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(stop)) + (pitledger ? " pitledger" : ""));
      App a;
      SpecStore& specs = a.app.core.specs;
      if (pitledger) a.app.core.startMode = StartMode::kPitledger;
      // A working copy made before the match shows whether the match overwrites it.
      a.temp.Write("OVCURVEH35.QVK", "the racer's own working copy");
      specs.changed = ChangedFlags{1, 0, 1, 1};
      specs.comments = {"engine note", "front note", "rear note", "car note"};
      specs.files[kKindFront] = {"/tmp/Front.QVF", "Front.QVF"};
      if (stop == Stop::kCancel) a.progress.cancelAfter = 300;
      // A run the input checks stop: the racer declines to go on with an unlikely barometer.
      if (stop == Stop::kRefused) {
        specs.SetText(kBarometer, "25");
        a.dialogs.Answering(Answer::No);
      }
      ChoosingView view(MatchEndChoice::kReturn);
      const MatchEntries entries{"4200", "6600", "15.9", 0, 9};
      // The entries go into the specs before the snapshot, so the command writing them cannot look
      // like a change; then every spec slot must match.
      specs.SetText(kMatchLowRpm, entries.lowRpm);
      specs.SetText(kMatchHighRpm, entries.highRpm);
      specs.SetText(kMatchLapTime, entries.lapTime);
      specs.SetText(kMatchKeepCurve, "0");
      specs.SetText(kMatchEngine, "9");
      const SpecStore before = specs;
      EXPECT_EQ(MatchLapTimes(a.app, entries, view).outcome, MatchOutcome::kReturned);
      // Only the Return stop reaches the end report; a cancel or a refusal never does.
      EXPECT_EQ(view.shown, stop == Stop::kReturn ? 1 : 0);
      for (int slot = 0; slot < kSpecSlotCount; ++slot)
        EXPECT_EQ(specs.Slot(slot), before.Slot(slot)) << slot;
      EXPECT_EQ(specs.powerCurve, before.powerCurve);
      EXPECT_EQ(specs.comments, before.comments);
      EXPECT_EQ(specs.files, before.files);
      EXPECT_EQ(specs.changed, before.changed);
      std::ifstream copy(a.temp / "OVCURVEH35.QVK", std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
      const bool ownCopyKept = text == "the racer's own working copy";
      // In Pitledger mode the earlier file survives; in any other mode the match writes its own
      // copy over it.
      EXPECT_EQ(ownCopyKept, pitledger);
    }
  }
}

TEST(SearchCommands, AWorkingCopyThatCannotBeWrittenStopsTheMatch) {
  App a;
  // A folder at the file's path makes the working copy fail to write: the match does not start,
  // progress is never begun and the curve stays.
  std::filesystem::create_directories(a.temp / "OVCURVEH35.QVK");  // a folder where the file goes
  const SpecStore before = a.app.core.specs;
  ChoosingView view(MatchEndChoice::kKeep);
  EXPECT_EQ(MatchLapTimes(a.app, MatchEntries{"4200", "6600", "15.9", 0, 9}, view).outcome,
            MatchOutcome::kNotStarted);
  EXPECT_EQ(view.shown, 0);
  EXPECT_EQ(a.progress.begins, 0);
  EXPECT_EQ(a.app.core.specs.powerCurve, before.powerCurve);
}

}  // namespace
}  // namespace ovw
