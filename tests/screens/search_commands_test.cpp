// The searches on the program's state: the fastest gear asked for and taken without any history
// entry, and a match undone from the working copy file with the changed flags as they were.
#include "screens/search_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/lap_fixture.h"

namespace ovw {
namespace {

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
  a.dialogs.Answering(Answer::Yes).Answering(Answer::Yes);
  EXPECT_TRUE(FindBestGearRatio(a.app));
  ASSERT_EQ(a.dialogs.Shown().size(), 3u);
  EXPECT_EQ(a.dialogs.Shown()[0].title, "Look For 'Fastest' Gear Ratio");
  EXPECT_EQ(a.dialogs.Shown()[1].title, "Found 'Fastest' Ratio");
  EXPECT_EQ(a.dialogs.Shown()[2].text,
            "Rear Axle Ratio in Vehicle Specs menu set to " + a.app.core.specs.Text(kMenuVehicle, 6));
  EXPECT_NE(a.app.core.specs.Text(kMenuVehicle, 6), "4.86");
  EXPECT_TRUE(a.HistoryEmpty());
}

TEST(SearchCommands, ReturningToTheOldSpecsReadsTheWorkingCopyBack) {
  for (bool cancel : {true, false}) {
    App a;
    a.app.core.specs.changed.vehicle = 1;  // unsaved work before the match
    a.app.core.specs.comments[0] = "Saturday's setup\r\n";
    if (cancel) a.progress.cancelAfter = 300;  // a few runs in
    ChoosingView view(MatchEndChoice::kReturn);
    const SpecStore before = a.app.core.specs;
    const MatchEntries entries{"4200", "6600", "15.9", 0, 9};
    MatchCommandResult r = MatchLapTimes(a.app, entries, view);
    EXPECT_EQ(r.outcome, MatchOutcome::kReturned);
    EXPECT_EQ(view.shown, cancel ? 0 : 1);
    EXPECT_TRUE(std::filesystem::exists(a.temp / "OVCURVEH35.QVK"));
    const SpecStore& now = a.app.core.specs;
    for (int slot = 0; slot < kSavedSlotCount; ++slot) {
      if (slot >= MenuBase(kMenuMatch) && slot < MenuBase(kMenuMatch) + 5) continue;  // the entries stay
      EXPECT_EQ(now.Slot(slot), before.Slot(slot)) << slot;
    }
    EXPECT_EQ(now.Text(kMenuMatch, 2), "15.9");
    EXPECT_EQ(now.powerCurve, before.powerCurve);
    EXPECT_EQ(now.comments[0], before.comments[0]);
    EXPECT_EQ(now.changed.vehicle, 1);
    EXPECT_TRUE(a.HistoryEmpty());
  }
}

}  // namespace
}  // namespace ovw
