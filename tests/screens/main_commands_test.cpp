// The main window's commands: Save Vehicle to Library with its question, New with its three
// branches, More Reports, Help with tip 16, and saving an example into the user's library.
#include "screens/main_commands.h"

#include <fstream>

#include "core/help_pages.h"
#include "files/vehicle_file.h"
#include "screens/library_windows.h"
#include "screens/search_commands.h"
#include "screens_fixture.h"

namespace ovw::test {
namespace {

namespace fs = std::filesystem;

// Fixture whose hooks only record what the commands ask for: the first hook counts lap-time
// calculations, the third collects help page names and the fourth counts replacements of the main
// screen's vehicle. The second slot stays null here; the gear-search test at the end of the file
// fills it.
class MainCommandsTest : public ScreensTest {
 protected:
  // Rises only when MoreReports is answered Yes, so it tells whether the calculation was started.
  int calculations = 0;
  // Incremented by the fourth hook, which OpenVehicleLibrary and a Yes save both reach.
  int replaced = 0;
  std::vector<std::string> pages;
  // Declared after the three recorders, so they are already built when the hooks capture this;
  // moving it above them would hand the lambdas members not yet initialised.
  MainCommands commands{
      state, MainCommandHooks{[this] { ++calculations; }, nullptr,
                              [this](const std::string& p) { pages.push_back(p); }, [this] { ++replaced; }}};

  // An ASSERT in a void helper returns only from the helper, so a failed open lets the calling
  // test go on with whatever specs the state held.
  void LoadExample(const std::string& name) {
    ASSERT_TRUE(OpenSpecFile(state, kKindVehicle, P("XOVWDATA/" + name)));
  }
  // The save window answering with a typed name (nothing: cancelled).
  void SaveWindowTypes(std::optional<std::string> name) {
    // Runs the real SaveLibraryWindow with the typed name, so the file really lands in the library
    // folder; any result other than Saved is reported to the command as a cancelled window.
    fileDialogs.saveToLibrary = [this, name](int kind) -> std::optional<std::string> {
      if (!name) return std::nullopt;
      SaveLibraryWindow w(state, kind);
      if (w.Ok(*name) != SaveDialogResult::Saved) return std::nullopt;
      return w.SavedPath().string();
    };
  }
};

// Reads in binary mode so the comparisons below see the bytes exactly as they are on disk.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// With an unchanged vehicle the question defaults to Cancel, and answering Cancel writes nothing
// into the user's OVWDATA folder; the example itself lives in XOVWDATA.
TEST_F(MainCommandsTest, SaveQuestionTextsAndDefault) {
  LoadExample("Street-Stock");
  dialogs.Answering(Answer::Cancel);
  commands.SaveVehicleToLibrary();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Save Changes to Same File Name?");
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "Do you want to update the current vehicle: \n\n      Street-Stock\n\n(No changes have been made to this "
      "vehicle.)\n\nClick on No to save the current vehicle specs to a new name.  Click on Cancel to stop "
      "saving.");
  EXPECT_EQ(dialogs.Shown()[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(dialogs.Shown()[0].defaultButton, Answer::Cancel);
  EXPECT_FALSE(fs::exists(P("OVWDATA/Street-Stock")));

  // The changed flag alters the question, and setting the engine kind first checks that the
  // command switches back to the vehicle kind before asking.
  state.core.specs.changed.vehicle = 1;
  state.core.specs.fileKind = kKindEngine;
  dialogs.Answering(Answer::Cancel);
  commands.SaveVehicleToLibrary();
  EXPECT_EQ(state.core.specs.fileKind, kKindVehicle);
  EXPECT_EQ(dialogs.Shown()[1].defaultButton, Answer::Yes);
  EXPECT_NE(dialogs.Shown()[1].text.find("\n\nWith the changes you've made?\n\n"), std::string::npos);
  // Cancel at the question must stop before the library save window is ever opened.
  EXPECT_TRUE(fileDialogs.calls.empty());
}

// Yes writes a copy into OVWDATA while the example in XOVWDATA stays byte for byte the same.
TEST_F(MainCommandsTest, YesSavesAnExampleIntoTheUsersLibraryEvenWithoutChanges) {
  LoadExample("Street-Stock");
  const std::string example = Read(P("XOVWDATA/Street-Stock"));
  dialogs.Answering(Answer::Yes);
  commands.SaveVehicleToLibrary();
  EXPECT_TRUE(fs::exists(P("OVWDATA/Street-Stock")));
  EXPECT_EQ(Read(P("XOVWDATA/Street-Stock")), example);
  EXPECT_EQ(replaced, 1);

  // Yes again, nothing changed: the file is rewritten.
  fs::last_write_time(P("OVWDATA/Street-Stock"), fs::file_time_type::clock::now() - std::chrono::hours(48));
  const auto before = fs::last_write_time(P("OVWDATA/Street-Stock"));
  dialogs.Answering(Answer::Yes);
  commands.SaveVehicleToLibrary();
  EXPECT_GT(fs::last_write_time(P("OVWDATA/Street-Stock")), before);
}

// No skips the overwrite and opens the library save window exactly once; the new name becomes the
// vehicle's display name and the changed flag is cleared.
TEST_F(MainCommandsTest, NoSavesUnderANewName) {
  LoadExample("Pro-Truck");
  state.core.specs.changed.vehicle = 1;
  SaveWindowTypes("my truck");
  dialogs.Answering(Answer::No);
  commands.SaveVehicleToLibrary();
  ASSERT_EQ(fileDialogs.calls.size(), 1u);
  EXPECT_EQ(fileDialogs.calls[0].what, "library save");
  EXPECT_TRUE(fs::exists(P("OVWDATA/my truck")));
  EXPECT_EQ(state.core.specs.files[kKindVehicle].displayName, "my truck");
  EXPECT_EQ(state.core.specs.changed.vehicle, 0);
}

TEST_F(MainCommandsTest, NewAsksAndErasesOnlyWhatItShould) {
  LoadExample("Super-Late-Model");
  // Row 5, column 8 is kept by New; row 2, column 0 is erased, which the later checks compare.
  state.core.specs.SetText(5, 8, "1980");  // track length stays
  const std::string weight = state.core.specs.Text(2, 0);

  // No at Erase All Specs leaves every spec as it was.
  dialogs.Answering(Answer::No);
  commands.NewVehicle();
  EXPECT_EQ(dialogs.Shown()[0].title, "Erase All Specs");
  EXPECT_EQ(dialogs.Shown()[0].text, EraseAllSpecsText());
  EXPECT_EQ(dialogs.Shown()[0].defaultButton, Answer::No);
  EXPECT_EQ(dialogs.Shown()[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(state.core.specs.Text(2, 0), weight);

  // Nothing changed: erased at once.
  dialogs.Answering(Answer::Yes);
  commands.NewVehicle();
  // Still two dialogs in all: with the changed flag at 0 no Save Inputs question comes before the
  // erase.
  EXPECT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(state.core.specs.Text(2, 0), "");
  EXPECT_EQ(state.core.specs.Text(5, 8), "1980");
  EXPECT_EQ(state.core.specs.DisplayName(kKindVehicle), "Untitled");
}

TEST_F(MainCommandsTest, NewWithUnsavedChangesHasThreeBranches) {
  // Reloads and marks the car changed so a branch starts from the same edited state; the two
  // middle branches leave the specs unchanged, so they need no reload.
  auto changedCar = [this] {
    LoadExample("Street-Stock");
    state.core.specs.SetText(2, 0, "3400");
    state.core.specs.changed.vehicle = 1;
  };
  // Cancel: nothing.
  changedCar();
  // The first answer goes to Erase All Specs and the second to Save Inputs, which is why the Save
  // Inputs text is Shown()[1].
  dialogs.Answering(Answer::Yes).Answering(Answer::Cancel);
  commands.NewVehicle();
  EXPECT_EQ(dialogs.Shown()[1].title, "Save Inputs");
  EXPECT_EQ(
      dialogs.Shown()[1].text,
      "Save these specs to a file before blanking out these inputs?  (If you say No, you must re-enter these "
      "specs by hand to recreate them.)");
  EXPECT_EQ(state.core.specs.Text(2, 0), "3400");

  // Yes, and the save window cancelled: nothing erased.
  SaveWindowTypes(std::nullopt);
  dialogs.Answering(Answer::Yes).Answering(Answer::Yes);
  commands.NewVehicle();
  EXPECT_EQ(state.core.specs.Text(2, 0), "3400");

  // Yes, saved: erased after the save.
  SaveWindowTypes("before new");
  dialogs.Answering(Answer::Yes).Answering(Answer::Yes);
  commands.NewVehicle();
  EXPECT_TRUE(fs::exists(P("OVWDATA/before new")));
  // The saved file still holds 3400, which proves the save ran before the erase.
  EXPECT_NE(Read(P("OVWDATA/before new")).find("3400"), std::string::npos);
  EXPECT_EQ(state.core.specs.Text(2, 0), "");

  // No: erased at once.
  changedCar();
  dialogs.Answering(Answer::Yes).Answering(Answer::No);
  commands.NewVehicle();
  EXPECT_EQ(state.core.specs.Text(2, 0), "");
  EXPECT_EQ(state.core.specs.changed, ChangedFlags{});
  // Eight scripted answers over four calls, two per call; any left over would mean a question was
  // skipped.
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// A window that returns nothing gives false and leaves the screen alone; a chosen file gives true
// and one replacement.
TEST_F(MainCommandsTest, OpenVehicleLibraryUsesTheLibraryWindow) {
  fileDialogs.openFromLibrary = [](int, bool) -> std::optional<std::string> { return std::nullopt; };
  EXPECT_FALSE(commands.OpenVehicleLibrary(true));
  EXPECT_EQ(replaced, 0);
  fileDialogs.openFromLibrary = [](int, bool) -> std::optional<std::string> { return "x"; };
  EXPECT_TRUE(commands.OpenVehicleLibrary(false));
  // The second recorded call belongs to the false argument and shows it opened the "mine" folder.
  EXPECT_EQ(fileDialogs.calls[1].folder, "mine");
  EXPECT_EQ(replaced, 1);
}

TEST_F(MainCommandsTest, MoreReportsOffersToCalculate) {
  // The first MoreReports call takes No and the second takes Yes.
  dialogs.Answering(Answer::No).Answering(Answer::Yes);
  state.core.specs.fileKind = kKindRear;
  commands.MoreReports();
  EXPECT_EQ(calculations, 0);
  commands.MoreReports();
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(state.core.specs.fileKind, kKindVehicle);
  EXPECT_EQ(dialogs.Shown()[0].title, "Calculate Lap Times to Obtain More Reports?");
  const std::string& text = dialogs.Shown()[0].text;
  EXPECT_NE(text.find("Analyze Perf."), std::string::npos);
  EXPECT_NE(text.find("Analyze Suspension"), std::string::npos);
  // 39 is the length of "Do you want to Calculate Lap Times now?", so the text must end with that
  // sentence.
  EXPECT_EQ(text.substr(text.size() - 39), "Do you want to Calculate Lap Times now?");
}

// Two calls with true and one with false show tip 16 once only, while the main screen help page
// opens on all three calls.
TEST_F(MainCommandsTest, HelpShowsTipSixteenOnceThenThePage) {
  FakeTipDisplay tips;
  commands.Help(&tips, true);
  commands.Help(&tips, true);
  commands.Help(&tips, false);
  ASSERT_EQ(tips.shown.size(), 1u);
  EXPECT_EQ(tips.shown[0].tip, kTipMainHelpMenu);
  EXPECT_EQ(pages, (std::vector<std::string>{kHelpPageMainScreen, kHelpPageMainScreen, kHelpPageMainScreen}));
}

TEST_F(MainCommandsTest, PrintCommandsOnlyExplain) {
  commands.PrintMainScreen();
  commands.PrintBlankWorksheet();
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  // rfind with position 0 is a prefix test: the message must begin with this sentence.
  EXPECT_EQ(
      dialogs.Messages()[0].rfind("Unfortunately, this Main Screen can NOT be printed directly.  (Several "
                                  "other screens in this program can.)",
                                  0),
      0u);
  EXPECT_EQ(
      dialogs.Messages()[1],
      "To print a blank worksheet, click on 'Calculate Lap Times' at the top of the Main Screen.\n\nAt the "
      "Results screen, click on 'Print' at the top of the screen to bring up the Print Options menu, which will "
      "include the 'Print Blank Worksheet' options.");
}

}  // namespace
}  // namespace ovw::test

namespace ovw::test {
namespace {

// The gear search as the desktop wires it: question, laps on the program's state, answer.
TEST_F(ScreensTest, FindBestGearRatioRunsTheSearchOnTheCurrentCar) {
  // The second hook runs the real gear search on the program's state; refreshed counts the fourth
  // hook.
  int refreshed = 0;
  MainCommands commands(state, MainCommandHooks{nullptr, [this] { ovw::FindBestGearRatio(state); }, nullptr,
                                                [&] { ++refreshed; }});
  ASSERT_TRUE(OpenSpecFile(state, kKindVehicle, P("XOVWDATA/Super-Late-Model")));
  // Column 6 of row 2 is the rear axle ratio, as the closing message shows.
  const std::string before = state.core.specs.Text(2, 6);
  // No to the question must leave the ratio and the changed flag untouched.
  dialogs.Answering(Answer::No);
  commands.FindBestGearRatio();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Look For 'Fastest' Gear Ratio");
  EXPECT_EQ(state.core.specs.Text(2, 6), before);
  EXPECT_EQ(state.core.specs.changed.vehicle, 0);

  state.core.specs.fileKind = kKindEngine;
  // With the engine kind set, Yes to the question and Yes to the result check that the search
  // switches back to the vehicle kind first.
  dialogs.Answering(Answer::Yes).Answering(Answer::Yes);
  commands.FindBestGearRatio();
  EXPECT_EQ(state.core.specs.fileKind, kKindVehicle);
  // Four dialogs so far: the refused question, the accepted one, the result question and the
  // closing message.
  ASSERT_EQ(dialogs.Shown().size(), 4u);
  EXPECT_EQ(dialogs.Shown()[2].title, "Found 'Fastest' Ratio");
  EXPECT_EQ(dialogs.Messages().back(),
            "Rear Axle Ratio in Vehicle Specs menu set to " + state.core.specs.Text(2, 6));
  EXPECT_NE(state.core.specs.Text(2, 6), before);
  EXPECT_EQ(state.core.specs.changed.vehicle, 1);  // so the save question and the exit know
  EXPECT_EQ(refreshed, 2);
}

}  // namespace
}  // namespace ovw::test
