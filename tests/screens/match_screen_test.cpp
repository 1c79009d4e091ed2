// The match screen's model: captions and the engine description's enabling, the critical specs,
// Clear Entries, the Beginner note once a run, and visits that change nothing.
#include "screens/match_screen.h"

#include <filesystem>

#include "core/shipped_data.h"
#include "files/vehicle_file.h"
#include "screens/conditions_screen.h"
#include "screens/vehicle_screen.h"
#include "screens_fixture.h"

namespace ovw::test {
namespace {

// specs refers to the shared state's store. Open re-creates the screen each time and loads it from
// that store, so each case sees only what was set before it.
class MatchScreenTest : public ScreensTest {
 protected:
  SpecStore& specs = state.core.specs;
  std::optional<MatchScreen> screen;

  MatchScreen& Open() {
    screen.emplace(specs, state.core.folder, dialogs);
    screen->Load();
    return *screen;
  }
};

TEST_F(MatchScreenTest, EngineDescriptionOnlyWhileTheCurveMayBeEstimated) {
  struct Case {
    const char* stored;
    std::vector<int> choices;
    bool enabled;
  };
  // A stored keep-curve of "1" disables the engine description, while "0", "-1" and "" enable it.
  // Choosing item 1 or 0 in field 3 then overrides the stored value.
  const Case cases[] = {
      {"1", {}, false}, {"0", {}, true},   {"-1", {}, true},
      {"", {}, true},   {"0", {1}, false}, {"1", {0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " then " + std::to_string(c.choices.size()));
    specs.SetText(kMatchKeepCurve, c.stored);
    Open();
    for (int choice : c.choices) screen->ItemChosen(3, choice);
    EXPECT_EQ(screen->Field(4)->enabled, c.enabled);
  }
  // These checks read the last screen opened by the loop.
  EXPECT_EQ(screen->Field(0)->caption, "Lowest RPM in Turns");
  EXPECT_EQ(screen->Field(4)->caption, "Engine Description");
  EXPECT_EQ(screen->Title(), "Match Vehicle Lap Times");
}

TEST_F(MatchScreenTest, CriticalSpecsAndEntries) {
  specs.SetText(kCubicInches, "358");
  // Track type 0 reads as user specified. Surface index 1 is looked up in the surface combo file,
  // so the expected line takes that file's second entry.
  specs.SetText(kTrackType, "0");
  specs.SetText(kTrackSurface, "1");
  specs.SetText(kTrackLength, "1980");
  specs.SetText(kTrackInfieldWidth, "300");
  specs.SetText(kTrackBanking, "12");
  // Match specs 0 to 4 are low RPM, high RPM, lap time, keep curve and engine, and Entries returns
  // them in those places.
  for (auto [spec, text] : {std::pair{0, "4200"}, {1, "6600"}, {2, "15.9"}, {3, "0"}, {4, "9"}})
    specs.SetText(kMenuMatch, spec, text);
  Open();
  const std::vector<std::string> surface = *ReadComboFile(state.core.folder, kTrackSurface);
  EXPECT_EQ(
      screen->CriticalSpecsText(),
      "These are some current settings of critical specs which must be accurate BEFORE using this menu:\n"
      "   Engine Cubic Inches:  358\n"
      "   Track Type:  User Specified Dimensions (enter below)\n"
      "   Track Surface:  " +
          surface[1] +
          "\n"
          "   Track Length:  1980\n"
          "   Track Infield Width:  300\n"
          "   Track Banking:  12\n");
  const MatchEntries e = screen->Entries();
  EXPECT_EQ(e.lowRpm, "4200");
  EXPECT_EQ(e.highRpm, "6600");
  EXPECT_EQ(e.lapTime, "15.9");
  EXPECT_EQ(e.keepCurve, 0);
  EXPECT_EQ(e.engine, 9);
}

TEST_F(MatchScreenTest, ClearEntriesAsksFirst) {
  for (auto [spec, text] : {std::pair{0, "4200"}, {1, "6600"}, {2, "15.9"}, {3, "1"}, {4, "9"}})
    specs.SetText(kMenuMatch, spec, text);
  Open();
  // Answering No leaves every entry and the change flag as they were. The question defaults to No
  // and carries a warning icon.
  dialogs.Answering(Answer::No);
  EXPECT_FALSE(screen->ClearEntries());
  EXPECT_EQ(screen->Text(0), "4200");
  EXPECT_EQ(specs.changed.vehicle, 0);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Clear Out Entries");
  EXPECT_EQ(dialogs.Shown()[0].text, "Do you want clear out all data entries in this menu?");
  EXPECT_EQ(dialogs.Shown()[0].defaultButton, Answer::No);
  EXPECT_EQ(dialogs.Shown()[0].icon, Icon::Warning);

  // Yes empties the three text fields and sets both lists to -1, which enables the engine
  // description again. Only Store then writes "-1" back and marks the vehicle changed.
  dialogs.Answering(Answer::Yes);
  EXPECT_TRUE(screen->ClearEntries());
  for (int spec = 0; spec < 3; ++spec) EXPECT_EQ(screen->Text(spec), "");
  EXPECT_EQ(screen->Selected(3), -1);
  EXPECT_EQ(screen->Selected(4), -1);
  EXPECT_TRUE(screen->Field(4)->enabled);
  screen->Store();
  EXPECT_EQ(specs.Text(kMatchKeepCurve), "-1");
  EXPECT_EQ(specs.Text(kMatchEngine), "-1");
  EXPECT_EQ(specs.changed.vehicle, 1);
}

TEST_F(MatchScreenTest, BeginnerNoteOnTheFirstVisitOfARun) {
  Open();
  SpecScreenTipMemory memory;
  // A visit outside Beginner level shows nothing. The shared memory lets the note appear on the
  // first Beginner visit only, not on the second.
  screen->Activated(false, memory);
  EXPECT_TRUE(dialogs.Shown().empty());
  screen->Activated(true, memory);
  screen->Activated(true, memory);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Beginner Level Help");
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "Entries in this menu are left over from the last time this menu was used and may not be related to "
      "the current vehicle specs in the other menus.\n\nClick on the Clear Entries button to clear out these "
      "entires.");
}

// Each example vehicle is read, its change flags are reset and a snapshot is taken. Loading and
// storing the vehicle, conditions and match screens must then leave every flag and saved slot
// unchanged.
TEST_F(MatchScreenTest, VisitingTheScreensOfAnyExampleVehicleChangesNothing) {
  const std::filesystem::path folder = P("XOVWDATA");
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    specs = SpecStore();
    FileContext files{state.core.folder, specs, state.files, dialogs};
    ASSERT_TRUE(ReadSpecFile(files, kKindVehicle, OpenMode::Open, entry.path()).Ok());
    specs.changed = ChangedFlags{};
    const SpecStore before = specs;
    {
      VehicleScreen v(specs, state.core.folder, dialogs, state.core.config.tips);
      v.Load();
      v.Store();
      ConditionsScreen c(specs, state.core.folder, dialogs);
      c.Load();
      c.Store();
      MatchScreen m(specs, state.core.folder, dialogs);
      m.Load();
      m.Store();
    }
    EXPECT_EQ(specs.changed, ChangedFlags{});
    for (int slot = 0; slot < kSavedSlotCount; ++slot) EXPECT_EQ(specs.Slot(slot), before.Slot(slot)) << slot;
    ++count;
  }
  // At least five example files must be present, so an empty folder cannot pass, and no visit may
  // raise a dialog.
  EXPECT_GE(count, 5);
  EXPECT_TRUE(dialogs.Shown().empty());
}

}  // namespace
}  // namespace ovw::test
