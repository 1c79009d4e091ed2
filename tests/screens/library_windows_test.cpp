// The library open and save windows: texts, both orders, previews of every kind (old versions
// included) that leave the specs alone, Open with unsaved changes, Delete, Advanced, the name
// checks, the file-system test, help tips 18 and 19, and the removable-media commands.
#include "screens/library_windows.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "files/vehicle_file.h"
#include "screens_fixture.h"

namespace ovw::test {
namespace {

namespace fs = std::filesystem;

using LibraryWindowsTest = ScreensTest;

// A file in a library folder with a given date last changed.
void WriteDated(const TempFolder& tmp, const std::string& rel, const std::string& content, int daysAgo) {
  // Moves the file's last-write time back by whole days, so date order does not depend on when
  // files were written.
  tmp.Write(rel, content);
  fs::last_write_time(tmp / rel, fs::file_time_type::clock::now() - std::chrono::hours(24 * daysAgo));
}

// Reads the file in binary mode, so the "\r\n" line ends survive and the comparison is byte for
// byte.
std::string CopyOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An unmarked old vehicle file: an empty first line, then `count` lines with a few values.
std::string OldVehicle(int count) {
  std::string text = "\r\n";
  for (int k = 1; k <= count; ++k) text += (k == 2 ? "3100" : k == 12 ? "5.67" : "") + std::string("\r\n");
  return text;
}

// Records a failure without stopping the test and returns -1, so a later Choose on that index
// fails.
int IndexOf(const OpenLibraryWindow& w, const std::string& name) {
  for (size_t i = 0; i < w.Entries().size(); ++i) {
    if (w.Entries()[i].name == name) return static_cast<int>(i);
  }
  ADD_FAILURE() << name << " not listed";
  return -1;
}

// The third argument picks the example library, whose captions say "Ex" and which hides Delete and
// Advanced. The user library shows both unless beginnerLevel is 1.
TEST_F(LibraryWindowsTest, OpenWindowTextsForEachKindAndLibrary) {
  OpenLibraryWindow ex(state, kKindVehicle, true);
  EXPECT_EQ(ex.Caption(), "Open Ex Vehicle File");
  EXPECT_EQ(ex.ChosenTitle(), "Chosen Ex Vehicle File:");
  EXPECT_EQ(ex.CountText(), std::to_string(ex.Entries().size()) + " Ex Vehicles in Library");
  EXPECT_GE(ex.Entries().size(), 5u);
  EXPECT_EQ(
      ex.PreviewTip(),
      "Tip: Single click on a Ex Vehicle name to 'choose it' for possible Opening or Deleting. A 'preview' of "
      "that Ex Vehicle will be given in this frame.  Double click on a Ex Vehicle name to immediately Open it "
      "without a preview.");
  EXPECT_FALSE(ex.DeleteVisible());
  EXPECT_FALSE(ex.AdvancedVisible());

  OpenLibraryWindow front(state, kKindFront, false);
  EXPECT_EQ(front.Caption(), "Open Front Susp File");
  EXPECT_EQ(front.CountText(), "0 Front Susps in Library");
  EXPECT_TRUE(fs::is_directory(P("FRONT")));  // made on first use
  EXPECT_TRUE(front.DeleteVisible());
  EXPECT_TRUE(front.AdvancedVisible());
  state.core.config.beginnerLevel = 1;
  EXPECT_FALSE(front.DeleteVisible());
  EXPECT_FALSE(front.AdvancedVisible());
}

// Without a chosen order the entries come in name order. ByDate lists the newest file first and
// prefixes its month/day/year and three blanks.
TEST_F(LibraryWindowsTest, DateOrderListsNewestFirstWithItsDate) {
  WriteDated(tmp, "OVWDATA/alpha", "x", 30);
  WriteDated(tmp, "OVWDATA/bravo", "x", 1);
  WriteDated(tmp, "OVWDATA/charlie", "x", 400);
  OpenLibraryWindow w(state, kKindVehicle, false);
  ASSERT_EQ(w.Entries().size(), 3u);
  EXPECT_EQ(w.Entries()[0].name, "alpha");
  EXPECT_EQ(w.Entries()[2].name, "charlie");
  w.SetOrder(LibraryOrder::ByDate);
  ASSERT_EQ(w.Entries().size(), 3u);
  EXPECT_EQ(w.Entries()[0].name, "bravo");
  EXPECT_EQ(w.Entries()[1].name, "alpha");
  EXPECT_EQ(w.Entries()[2].name, "charlie");
  const LibraryEntry& e = w.Entries()[0];
  EXPECT_EQ(e.listText, std::to_string(e.month) + "/" + std::to_string(e.day) + "/" + std::to_string(e.year) +
                            "   bravo");
}

// Every kind is previewed from its example library. The specs, power curve and change flags set up
// here must be exactly the same afterwards, and no dialog may appear.
TEST_F(LibraryWindowsTest, PreviewOfEveryKindLeavesTheSpecsAlone) {
  state.core.specs.SetText(2, 0, "2950");
  state.core.specs.changed.vehicle = 1;
  const auto slotsBefore = state.core.specs.Slots();
  const auto curveBefore = state.core.specs.powerCurve;
  struct Case {
    int kind;
    std::vector<std::string> words;  // in the first block
  };
  for (const Case& c : {Case{kKindVehicle, {"HP: ", "RPM: ", "Wt: ", "Axle: ", "RtCirc: "}},
                        Case{kKindEngine, {" RPMs from ", "CID: "}},
                        Case{kKindFront, {"Type: ", "RtUprLen: ", "RtUprAngl: ", "RtCamber: "}},
                        Case{kKindRear, {"Type: ", "L Spring: ", "L Track: "}}}) {
    OpenLibraryWindow w(state, c.kind, true);
    ASSERT_FALSE(w.Entries().empty()) << c.kind;
    ASSERT_TRUE(w.Choose(0)) << c.kind;
    EXPECT_EQ(w.Chosen(), 0);
    EXPECT_EQ(w.ChosenTitle(), "Chosen " + w.DialogName() + " File:  " + w.Entries()[0].name);
    ASSERT_TRUE(w.Preview().has_value());
    // Each preview starts with "Preview: " and two line ends. The words listed for each kind must
    // appear somewhere in its first block.
    EXPECT_EQ(w.Preview()->first.rfind("Preview: \r\n\r\n", 0), 0u) << c.kind;
    for (const std::string& word : c.words) {
      EXPECT_NE(w.Preview()->first.find(word), std::string::npos) << c.kind << " " << word;
    }
  }
  EXPECT_EQ(state.core.specs.Slots(), slotsBefore);
  EXPECT_EQ(state.core.specs.powerCurve, curveBefore);
  EXPECT_EQ(state.core.specs.changed, (ChangedFlags{1, 0, 0, 0}));
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(LibraryWindowsTest, PreviewOfOldVersionsAndOfAFileThatIsNotOurs) {
  tmp.Write("OVWDATA/v12car", OldVehicle(184));
  tmp.Write("OVWDATA/v11car", OldVehicle(118));
  // The length is given because the literal holds a zero byte, which would otherwise end the
  // string early.
  tmp.Write("OVWDATA/photo.jpg", std::string("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11));
  std::string rc = "QVK-RC*1\r\n";
  for (int k = 1; k <= 46; ++k) rc += std::to_string(k) + "\r\n";
  // A "QVK-RC*1" header, 46 numbered lines, a name and a last value. The preview reports this as a
  // roll-center front file.
  tmp.Write("FRONT/oldrc", rc + "old front\r\n-9999\r\n");

  OpenLibraryWindow w(state, kKindVehicle, false);
  ASSERT_TRUE(w.Choose(IndexOf(w, "v12car")));
  EXPECT_EQ(w.Preview()->first.rfind("Preview:  v1.2\r\n", 0), 0u) << w.Preview()->first;
  EXPECT_NE(w.Preview()->first.find("Wt: 3100"), std::string::npos);
  ASSERT_TRUE(w.Choose(IndexOf(w, "v11car")));
  EXPECT_EQ(w.Preview()->first.rfind("Preview:  v1.1\r\n", 0), 0u);
  EXPECT_NE(w.Preview()->second.find("No Susp"), std::string::npos);

  // A file that cannot be read as a vehicle is not chosen: Chosen falls back to -1, there is no
  // preview, the title loses its name, and Open fails.
  EXPECT_FALSE(w.Choose(IndexOf(w, "photo.jpg")));
  EXPECT_EQ(w.Chosen(), -1);
  EXPECT_FALSE(w.Preview().has_value());
  EXPECT_EQ(w.ChosenTitle(), "Chosen Vehicle File:");
  EXPECT_FALSE(w.Open());

  OpenLibraryWindow f(state, kKindFront, false);
  ASSERT_TRUE(f.Choose(IndexOf(f, "oldrc")));
  EXPECT_NE(f.Preview()->first.find("Type: Roll Center File"), std::string::npos);
  EXPECT_TRUE(dialogs.Shown().empty());
}

// The current vehicle has unsaved changes, so Open asks to save first. The example file stays
// unopened until that question is settled.
TEST_F(LibraryWindowsTest, OpenWithUnsavedChangesAsksFirst) {
  SpecStore& specs = state.core.specs;
  specs.files[kKindVehicle] = {P("OVWDATA/mine").string(), "mine"};
  specs.SetText(2, 0, "3333");
  specs.changed.vehicle = 1;
  OpenLibraryWindow w(state, kKindVehicle, true);
  const int street = IndexOf(w, "Street-Stock");
  ASSERT_TRUE(w.Choose(street));

  // Yes, then Cancel in the save window: the new file stays unopened.
  dialogs.Answering(Answer::Yes);
  // After Yes, the default library-save call returns no path, so Open fails and the specs keep
  // "3333".
  EXPECT_FALSE(w.Open());
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Update Current File before Opening New Ex Vehicle");
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "Save your changes to mine ?\n\nChanges you have made to mine since you opened it will be lost unless you "
      "save them now by clicking on Yes.");
  EXPECT_EQ(dialogs.Shown()[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(specs.Text(2, 0), "3333");
  EXPECT_EQ(specs.files[kKindVehicle].displayName, "mine");
  ASSERT_EQ(fileDialogs.calls.size(), 1u);
  EXPECT_EQ(fileDialogs.calls[0].what, "library save");

  // Cancel: nothing.
  dialogs.Answering(Answer::Cancel);
  EXPECT_FALSE(w.Open());
  EXPECT_EQ(specs.Text(2, 0), "3333");

  // Yes and a real save: the waiting open follows.
  fileDialogs.saveToLibrary = [this](int kind) -> std::optional<std::string> {
    SaveLibraryWindow save(state, kind);
    if (save.Ok("mine-saved") != SaveDialogResult::Saved) return std::nullopt;
    return save.SavedPath().string();
  };
  dialogs.Answering(Answer::Yes);
  // After the save, the waiting open loads Street-Stock and clears the vehicle's changed flag.
  EXPECT_TRUE(w.Open());
  EXPECT_TRUE(fs::exists(P("OVWDATA/mine-saved")));
  EXPECT_EQ(specs.files[kKindVehicle].displayName, "Street-Stock");
  EXPECT_NE(specs.Text(2, 0), "3333");
  EXPECT_EQ(specs.changed.vehicle, 0);

  // No changes: no question.
  const size_t asked = dialogs.Shown().size();
  ASSERT_TRUE(w.Choose(IndexOf(w, "Pro-Truck")));
  EXPECT_TRUE(w.Open());
  EXPECT_EQ(dialogs.Shown().size(), asked);
  EXPECT_EQ(specs.files[kKindVehicle].displayName, "Pro-Truck");
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// Only the flag of the kind being opened matters. An engine opens without a question while only
// the vehicle is flagged.
TEST_F(LibraryWindowsTest, NoToTheQuestionOpensAtOnceAndComponentsUseTheirOwnFlag) {
  state.core.specs.changed = {1, 0, 0, 0};
  OpenLibraryWindow engines(state, kKindEngine, true);
  ASSERT_TRUE(engines.Choose(0));
  EXPECT_TRUE(engines.Open());  // the engine itself has no unsaved changes
  EXPECT_TRUE(dialogs.Shown().empty());

  state.core.specs.changed.engine = 1;
  ASSERT_TRUE(engines.Choose(1));
  // Once the engine is flagged, No answers the question and the open goes ahead without saving.
  dialogs.Answering(Answer::No);
  EXPECT_TRUE(engines.Open());
  EXPECT_EQ(dialogs.Shown().at(0).title, "Update Current File before Opening New Ex Engine");
  EXPECT_EQ(state.core.specs.files[kKindEngine].displayName, engines.Entries()[1].name);
}

TEST_F(LibraryWindowsTest, DeleteWarnsWithNoAsDefault) {
  tmp.Write("OVWDATA/old car", "x");
  tmp.Write("OVWDATA/keeper", "x");
  OpenLibraryWindow w(state, kKindVehicle, false);
  w.Delete();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], "No Vehicle selected to delete");

  // The file is not a readable vehicle, so nothing is chosen and Delete repeats its no-selection
  // message.
  w.Choose(IndexOf(w, "old car"));  // not a readable vehicle: nothing is chosen
  w.Delete();
  EXPECT_EQ(dialogs.Messages().size(), 2u);

  FileContext ctx = FileContextOf(state);
  state.core.specs.SetText(2, 0, "3000");
  ASSERT_EQ(WriteSpecFile(ctx, kKindVehicle, SaveMode::SaveAs, P("OVWDATA/old car")), WriteStatus::Ok);
  // Refresh reads the folder again, so the rewritten file now lists as a vehicle.
  w.Refresh();
  ASSERT_TRUE(w.Choose(IndexOf(w, "old car")));
  // No, the default, keeps the file. Yes then deletes it, drops the count to one and clears the
  // choice.
  dialogs.Answering(Answer::No);
  w.Delete();
  const RecordedDialog& q = dialogs.Shown().back();
  EXPECT_EQ(q.title, "Delete a Vehicle");
  EXPECT_EQ(q.text, "Permanently delete old car !\n\nIf you are not sure, choose No.");
  EXPECT_EQ(q.buttons, Buttons::YesNo);
  EXPECT_EQ(q.defaultButton, Answer::No);
  EXPECT_TRUE(fs::exists(P("OVWDATA/old car")));

  dialogs.Answering(Answer::Yes);
  w.Delete();
  EXPECT_FALSE(fs::exists(P("OVWDATA/old car")));
  EXPECT_EQ(w.Entries().size(), 1u);
  EXPECT_EQ(w.CountText(), "1 Vehicles in Library");
  EXPECT_EQ(w.Chosen(), -1);
}

TEST_F(LibraryWindowsTest, AdvancedOpensThroughTheSystemWindow) {
  fs::create_directories(P("elsewhere"));
  // Copies an example engine outside the library folders for the system open window to pick.
  fs::copy_file(P("XENGINE") / OpenLibraryWindow(state, kKindEngine, true).Entries()[0].name,
                P("elsewhere/eng"));
  fileDialogs.chosen.push_back(P("elsewhere/eng").string());
  OpenLibraryWindow w(state, kKindEngine, false);
  // The system window starts in the user ENGINE folder with an all-files filter. The opened engine
  // takes its file name as its display name, and a cancelled pick returns false.
  EXPECT_TRUE(w.Advanced());
  ASSERT_EQ(fileDialogs.calls.size(), 1u);
  EXPECT_EQ(fileDialogs.calls[0].title, "Open a File");
  EXPECT_EQ(fileDialogs.calls[0].folder, P("ENGINE").string());
  EXPECT_EQ(fileDialogs.calls[0].filter, "All Files (*)");
  EXPECT_EQ(state.core.specs.files[kKindEngine].displayName, "eng");
  fileDialogs.chosen.push_back(std::nullopt);
  EXPECT_FALSE(w.Advanced());
}

TEST_F(LibraryWindowsTest, TipsEighteenAndNineteenTheFirstTimeOnly) {
  FakeTipDisplay tips;
  OpenLibraryWindow vehicles(state, kKindVehicle, true);
  // The four-libraries tip appears the first time the vehicle open window is shown.
  vehicles.Shown(&tips);
  vehicles.Closing(&tips);
  ASSERT_EQ(tips.shown.size(), 1u);
  EXPECT_EQ(tips.shown[0].tip, kTipFourLibraries);
  EXPECT_EQ(tips.shown[0].text.rfind("The Ovalwright lets you Open files", 0), 0u);
  SaveLibraryWindow save(state, kKindVehicle);
  save.Shown(&tips);
  EXPECT_EQ(tips.shown.size(), 1u);  // tip 18 was shown in this run

  // The engine-examples tip comes only once: later closings, and the user engine window, show
  // nothing more.
  OpenLibraryWindow engines(state, kKindEngine, true);
  engines.Shown(&tips);
  engines.Closing(&tips);
  ASSERT_EQ(tips.shown.size(), 2u);
  EXPECT_EQ(tips.shown[1].tip, kTipEngineExamples);
  EXPECT_EQ(tips.shown[1].text.rfind("This screen lets you pick dyno power curves", 0), 0u);
  engines.Closing(&tips);
  OpenLibraryWindow myEngines(state, kKindEngine, false);
  myEngines.Closing(&tips);
  EXPECT_EQ(tips.shown.size(), 2u);

  // A fresh state starts with no tip shown, so the save window shows its own text for the same
  // tip.
  AppState fresh;
  fresh.core.folder = state.core.folder;
  fresh.ports = state.ports;
  FakeTipDisplay tips2;
  SaveLibraryWindow(fresh, kKindRear).Shown(&tips2);
  ASSERT_EQ(tips2.shown.size(), 1u);
  EXPECT_EQ(tips2.shown[0].text.rfind("The Ovalwright lets you Save files", 0), 0u);
}

// The offered name is the current front file's display name. Advanced hides at beginner level 1.
TEST_F(LibraryWindowsTest, SaveWindowTexts) {
  state.core.specs.files[kKindFront] = {P("FRONT/asphalt").string(), "asphalt"};
  SaveLibraryWindow w(state, kKindFront);
  EXPECT_EQ(w.Caption(), "Save Front Suspension File");
  EXPECT_EQ(w.NameLabel(), "New Front Suspension Name:");
  EXPECT_EQ(
      w.Explanation(),
      "Enter a New Front Suspension Name and click on OK.  The current Front Suspension name is given should "
      "you choose to modify it slightly for the new name.  Use the Delete key to erase the name if you want a "
      "completely new name.");
  EXPECT_EQ(w.OfferedName(), "asphalt");
  EXPECT_TRUE(w.AdvancedVisible());
  state.core.config.beginnerLevel = 1;
  EXPECT_FALSE(w.AdvancedVisible());
}

TEST_F(LibraryWindowsTest, NameCheckRefusesACharacterAndCutsALongName) {
  SaveLibraryWindow w(state, kKindVehicle);
  // A name with "*" is refused with a message, no file is written, and the window stays open.
  EXPECT_EQ(w.Ok("late*model"), SaveDialogResult::KeepOpen);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0],
            "The name you entered:\r\n\r\n      late*model\r\n\r\nCan not be used because it contains this "
            "character:\r\n\r\n      *\r\n\r\nEnter a different name.");
  EXPECT_FALSE(fs::exists(P("OVWDATA/late*model")));

  // 14 letters plus 242 "x" make 256 characters, cut to the 12-character "SuperLateMod". No keeps
  // the window open; Yes saves under the cut name.
  const std::string longName = "SuperLateModel" + std::string(242, 'x');  // 256 characters
  dialogs.Answering(Answer::No);
  EXPECT_EQ(w.Ok(longName), SaveDialogResult::KeepOpen);
  const RecordedDialog& q = dialogs.Shown().back();
  EXPECT_EQ(q.title, "Vehicle Name Had To Be Changed");
  EXPECT_EQ(
      q.text,
      "To possibly be a valid Vehicle Name, your entry had to be changed to:\r\n\r\n        SuperLateMod\r\n\r\n"
      "Do you want to use this name?");
  EXPECT_FALSE(fs::exists(P("OVWDATA/SuperLateMod")));
  dialogs.Answering(Answer::Yes);
  EXPECT_EQ(w.Ok(longName), SaveDialogResult::Saved);
  EXPECT_TRUE(fs::exists(P("OVWDATA/SuperLateMod")));

  // Without questions: the marker for a refused character, nothing for a long name.
  ScriptedDialogs quiet;
  // With kNoResponse and no dialogs, CheckName returns the marker for a refused character, an
  // empty string for an over-long name, and a valid name unchanged.
  EXPECT_EQ(CheckName("a?b", kNoResponse, quiet), kInvalidNameMarker);
  EXPECT_EQ(CheckName(longName, kNoResponse, quiet), "");
  EXPECT_EQ(CheckName("ok name", kNoResponse, quiet), "ok name");
  EXPECT_TRUE(quiet.Shown().empty());
}

// An empty name and names made only of blanks or tabs each give the same warning and keep the
// window open.
TEST_F(LibraryWindowsTest, EmptyOrBlankNameIsRefusedWithAMessage) {
  SaveLibraryWindow w(state, kKindVehicle);
  size_t shown = 0;
  for (const char* name : {"", "   ", " \t "}) {
    EXPECT_EQ(w.Ok(name), SaveDialogResult::KeepOpen) << "[" << name << "]";
    ASSERT_EQ(dialogs.Shown().size(), ++shown) << "[" << name << "]";
    EXPECT_EQ(
        dialogs.Shown().back().text,
        "The name you entered is empty or only blanks, and can not be used.\r\n\r\nEnter a Vehicle Name.");
    EXPECT_EQ(dialogs.Shown().back().icon, Icon::Warning);
  }
  EXPECT_FALSE(fs::exists(P("OVWDATA/   ")));
  ScriptedDialogs quiet;
  // Blanks alone give the marker when no dialogs are used.
  EXPECT_EQ(CheckName("  ", kNoResponse, quiet), kInvalidNameMarker);
  EXPECT_TRUE(quiet.Shown().empty());
}

// Each file gets a weight of 1000 plus its position, so a preview shows which file it came from.
// One name is three blanks.
TEST_F(LibraryWindowsTest, PreviewIsAlwaysTheChosenFiles) {
  // A blank-looking name among real cars, each file told apart by its weight.
  const char* names[] = {"   ", "Dirt", "Kart", "Street"};
  fs::create_directories(P("OVWDATA"));
  for (int i = 0; i < 4; ++i) {
    SpecStore car;
    car.SetText(2, 0, std::to_string(1000 + i));
    FilesState files;
    ScriptedDialogs quiet;
    FileContext ctx{state.core.folder, car, files, quiet};
    ASSERT_EQ(WriteSpecFile(ctx, kKindVehicle, SaveMode::SaveAs, P(std::string("OVWDATA/") + names[i])),
              WriteStatus::Ok);
  }
  OpenLibraryWindow w(state, kKindVehicle, false);
  ASSERT_EQ(w.Entries().size(), 4u);
  // Every order of clicks shows the clicked file.
  for (const char* name : {"Kart", "   ", "Street", "Dirt", "   ", "Kart"}) {
    const int index = IndexOf(w, name);
    ASSERT_TRUE(w.Choose(index)) << name;
    // Rebuilds the weight from the name's position in `names`; for "Kart" at index 2 that is 1002.
    const int weight =
        1000 + static_cast<int>(std::find(std::begin(names), std::end(names), std::string(name)) -
                                std::begin(names));
    EXPECT_NE(w.Preview()->first.find("Wt: " + std::to_string(weight)), std::string::npos)
        << "[" << name << "] " << w.Preview()->first;
    EXPECT_EQ(w.ChosenTitle(), "Chosen " + w.DialogName() + " File:  " + name);
  }
}

// 200 two-byte characters pass the name check but make a 400-byte name, over the 255 limit quoted
// in the message.
TEST_F(LibraryWindowsTest, NameThisSystemRefusesGivesInvalidFileName) {
  SaveLibraryWindow w(state, kKindVehicle);
  // 200 characters pass the name check, but at two bytes each they are longer than a file name
  // may be here.
  std::string accented;
  for (int i = 0; i < 200; ++i) accented += "\xc3\xa9";
  EXPECT_EQ(w.Ok(accented), SaveDialogResult::KeepOpen);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Invalid File Name");
  EXPECT_EQ(dialogs.Shown()[0].text, InvalidFileNameText());
  EXPECT_NE(InvalidFileNameText().find("255"), std::string::npos);
  EXPECT_EQ(InvalidFileNameText().find("11 characters"), std::string::npos);

  // "[" is an ordinary character on this system.
  EXPECT_EQ(w.Ok("car[2]"), SaveDialogResult::Saved);
  EXPECT_TRUE(fs::exists(P("OVWDATA/car[2]")));
}

TEST_F(LibraryWindowsTest, ExistingNameAsksBeforeReplacing) {
  tmp.Write("REAR/truck arm", "old");
  SaveLibraryWindow w(state, kKindRear);
  // The three answers serve three Ok calls in turn. No keeps the window open, Cancel closes it
  // without writing, and Yes replaces the file.
  dialogs.Answering(Answer::No).Answering(Answer::Cancel).Answering(Answer::Yes);
  EXPECT_EQ(w.Ok("truck arm"), SaveDialogResult::KeepOpen);
  EXPECT_EQ(dialogs.Shown()[0].title, "Rear Suspension Name Already Exists");
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "This Rear Suspension file already exists.  Do you want to replace it with the current Rear Suspension "
      "specs");
  EXPECT_EQ(w.Ok("truck arm"), SaveDialogResult::Closed);
  EXPECT_EQ(tmp.Read("REAR/truck arm"), "old");
  EXPECT_EQ(w.Ok("truck arm"), SaveDialogResult::Saved);
  EXPECT_NE(tmp.Read("REAR/truck arm"), "old");
}

// Saving an opened example under a new name points the vehicle at the user OVWDATA file and clears
// its changed flag. The example file stays byte-for-byte the same.
TEST_F(LibraryWindowsTest, SaveAsGivesTheVehicleItsNewPathAndName) {
  OpenLibraryWindow ex(state, kKindVehicle, true);
  ASSERT_TRUE(ex.Choose(IndexOf(ex, "Street-Stock")));
  ASSERT_TRUE(ex.Open());
  const std::string example = CopyOf(P("XOVWDATA/Street-Stock"));
  state.core.specs.SetText(2, 6, "6.20");
  state.core.specs.changed.vehicle = 1;
  SaveLibraryWindow w(state, kKindVehicle);
  EXPECT_EQ(w.OfferedName(), "Street-Stock");
  EXPECT_EQ(w.Ok("Street-Stock 620"), SaveDialogResult::Saved);
  EXPECT_EQ(state.core.specs.files[kKindVehicle].displayName, "Street-Stock 620");
  EXPECT_EQ(fs::path(state.core.specs.files[kKindVehicle].path), P("OVWDATA/Street-Stock 620"));
  EXPECT_EQ(w.SavedPath(), P("OVWDATA/Street-Stock 620"));
  EXPECT_EQ(state.core.specs.changed.vehicle, 0);
  EXPECT_EQ(CopyOf(P("XOVWDATA/Street-Stock")), example);

  // And it opens again with the change.
  state.core.specs.SetText(2, 6, "3.00");
  // The saved file previews and reopens with the changed axle value, overriding "3.00".
  OpenLibraryWindow mine(state, kKindVehicle, false);
  ASSERT_TRUE(mine.Choose(IndexOf(mine, "Street-Stock 620")));
  EXPECT_NE(mine.Preview()->first.find("Axle: 6.20"), std::string::npos);
  ASSERT_TRUE(mine.Open());
  EXPECT_EQ(state.core.specs.Text(2, 6), "6.20");
}

// The first pick contains "|" and is refused with one message. The second is saved outside the
// library and becomes the vehicle's file.
TEST_F(LibraryWindowsTest, AdvancedSaveChecksTheNameAndSavesAnywhere) {
  fs::create_directories(P("usb"));
  state.core.specs.files[kKindVehicle] = {P("OVWDATA/mine").string(), "mine"};
  fileDialogs.chosen.push_back(P("usb/bad|name").string());
  fileDialogs.chosen.push_back(P("usb/good").string());
  SaveLibraryWindow w(state, kKindVehicle);
  EXPECT_FALSE(w.Advanced());
  EXPECT_EQ(fileDialogs.calls[0].title, "Save a File");
  EXPECT_EQ(fileDialogs.calls[0].folder, P("OVWDATA/mine").string());
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_TRUE(w.Advanced());
  EXPECT_TRUE(fs::exists(P("usb/good")));
  EXPECT_EQ(state.core.specs.files[kKindVehicle].displayName, "good");
}

TEST_F(LibraryWindowsTest, RemovableMediaCommands) {
  fs::create_directories(P("media"));
  state.core.specs.files[kKindVehicle] = {P("OVWDATA/mine").string(), "mine"};
  state.core.specs.changed.vehicle = 1;

  // With floppyDrive "A" and the save window cancelled, nothing is shown. The save window starts
  // at the vehicle's name inside the given folder.
  state.core.config.floppyDrive = "A";
  fileDialogs.chosen.push_back(std::nullopt);
  EXPECT_FALSE(SaveVehicleToRemovable(state, P("media")));
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(fileDialogs.calls[0].title, "Save a File");
  EXPECT_EQ(fileDialogs.calls[0].folder, P("media/mine").string());

  // With floppyDrive "D", the CD-writing note comes first. The empty name and the refused name
  // each lead to another pick before the third name is saved.
  state.core.config.floppyDrive = "D";
  fileDialogs.chosen.push_back(P("media/").string());     // an empty name asks again
  fileDialogs.chosen.push_back(P("media/a:b").string());  // a refused one too
  fileDialogs.chosen.push_back(P("media/for the track").string());
  EXPECT_TRUE(SaveVehicleToRemovable(state, P("media")));
  EXPECT_EQ(dialogs.Messages().at(0), kCdWritingNote);
  EXPECT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_TRUE(fs::exists(P("media/for the track")));
  // A copy: the vehicle keeps its library name and stays changed.
  EXPECT_EQ(state.core.specs.files[kKindVehicle].displayName, "mine");
  EXPECT_EQ(state.core.specs.changed.vehicle, 1);

  // Opening from removable media loads the picked file under its own name.
  state.core.specs.changed.vehicle = 0;
  fileDialogs.chosen.push_back(P("media/for the track").string());
  EXPECT_TRUE(OpenVehicleFromRemovable(state, P("media")));
  EXPECT_EQ(fileDialogs.calls.back().title, "Open a File");
  EXPECT_EQ(state.core.specs.files[kKindVehicle].displayName, "for the track");
}

}  // namespace
}  // namespace ovw::test
