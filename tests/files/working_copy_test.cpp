// The working copy between runs, the Pitledger exchange copies, library saves (with the example
// folder rule) and history test files.
#include "files/working_copy.h"

#include <filesystem>

#include "files/saving.h"
#include "files_fixture.h"

namespace ovw::test {
namespace {

namespace fs = std::filesystem;

using WorkingCopyTest = FilesTest;

// The exact question shown before the vehicle is handed to Pitledger when the program shuts down.
constexpr char kKeepChangesText[] =
    "This vehicle file and all current settings will now be loaded back to the 'Pitledger'.  Is this what you want "
    "to do?\r\n\r\nClick on 'Cancel' to stop shutting down this Ovalwright program.\r\n\r\nClick on 'No' to return "
    "to the Pitledger program but abandon any changes you've made in this program.";

// The working copy is written to OVCURVEH35.QVK in the program folder without touching the flags.
// Reading it back restores the slots, curve, comments and files, clears every flag and shows
// nothing.
TEST_F(WorkingCopyTest, CarriesTheVehicleToTheNextRun) {
  FillStore(specs, "run1");
  specs.changed = {1, 1, 0, 1};
  ASSERT_EQ(WriteWorkingCopy(ctx, false), WriteStatus::Ok);
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 1, 0, 1}));
  EXPECT_TRUE(fs::exists(tmp.Path() / "OVCURVEH35.QVK"));

  SpecStore next;
  FilesState state;
  ScriptedDialogs d;
  FileContext c{folder, next, state, d};
  WorkingCopyRead r = ReadWorkingCopy(c, false);
  EXPECT_TRUE(r.ok);
  EXPECT_FALSE(r.pitledgerSentNoVehicle);
  EXPECT_TRUE(d.Shown().empty());
  for (int slot = 0; slot < kSavedSlotCount; ++slot) EXPECT_EQ(next.Slot(slot), specs.Slot(slot));
  EXPECT_EQ(next.powerCurve, specs.powerCurve);
  EXPECT_EQ(next.comments, specs.comments);
  EXPECT_EQ(next.files, specs.files);
  EXPECT_EQ(next.changed, (ChangedFlags{0, 0, 0, 0}));
}

TEST_F(WorkingCopyTest, MissingOrDamagedCopyLeavesTheSpecsQuietly) {
  // A missing copy and a damaged one both fail without a dialog, and the store keeps its defaults.
  EXPECT_FALSE(ReadWorkingCopy(ctx, false).ok);
  tmp.Write("OVCURVEH35.QVK", "\x01\x02garbage\r\n");
  EXPECT_FALSE(ReadWorkingCopy(ctx, false).ok);
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(specs.Slots(), SpecStore().Slots());
}

// When a Pitledger input file exists, reading with true loads it instead of the racer's own
// working copy. The "pit" and "own" fills show which of the two was read.
TEST_F(WorkingCopyTest, PitledgerSentVehicleIsReadInstead) {
  FillStore(specs, "pit");
  ASSERT_EQ(WriteSpecFile(ctx, kKindVehicle, SaveMode::WorkingCopy, tmp.Path() / "PitledgerOVCURVEH35In.QVK"),
            WriteStatus::Ok);
  FillStore(specs, "own");
  ASSERT_EQ(WriteWorkingCopy(ctx, false), WriteStatus::Ok);

  SpecStore next;
  FilesState state;
  FileContext c{folder, next, state, dialogs};
  WorkingCopyRead r = ReadWorkingCopy(c, true);
  EXPECT_TRUE(r.ok);
  EXPECT_FALSE(r.pitledgerSentNoVehicle);
  EXPECT_EQ(next.Slot(0), "pit0.0");

  // An empty first line (or no file at all) means Pitledger had no vehicle: the normal copy.
  for (const char* in : std::initializer_list<const char*>{"\r\nleft over\r\n", nullptr}) {
    fs::remove(tmp.Path() / "PitledgerOVCURVEH35In.QVK");
    if (in) tmp.Write("PitledgerOVCURVEH35In.QVK", in);
    SpecStore s;
    FilesState st;
    FileContext fc{folder, s, st, dialogs};
    WorkingCopyRead none = ReadWorkingCopy(fc, true);
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.pitledgerSentNoVehicle);
    EXPECT_TRUE(st.pitledgerSentNoVehicle);
    EXPECT_EQ(s.Slot(0), "own0.0");
  }
  EXPECT_TRUE(dialogs.Shown().empty());
}

// The input file exists but is either a folder or has a foreign header. Each gives its own
// transfer-error code, stored in the result and in the state.
TEST_F(WorkingCopyTest, ASentVehicleThatCannotBeReadIsATransferError) {
  FillStore(specs, "own");
  ASSERT_EQ(WriteWorkingCopy(ctx, false), WriteStatus::Ok);
  const fs::path in = tmp.Path() / "PitledgerOVCURVEH35In.QVK";
  struct Case {
    const char* what;
    int error;
  };
  for (const Case& c : {Case{"folder", kPitledgerFileUnreadable}, Case{"foreign", kPitledgerFileRefused}}) {
    fs::remove_all(in);
    if (std::string(c.what) == "folder")
      fs::create_directory(in);  // there, yet it cannot be read as a file
    else
      tmp.Write("PitledgerOVCURVEH35In.QVK", "Some other program's data\r\n1\r\n");
    SpecStore s;
    FilesState st;
    FileContext fc{folder, s, st, dialogs};
    WorkingCopyRead r = ReadWorkingCopy(fc, true);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.pitledgerSentNoVehicle) << c.what;
    EXPECT_EQ(r.pitledgerTransferError, c.error) << c.what;
    EXPECT_EQ(st.pitledgerTransferError, c.error) << c.what;
    // Nothing is read: not Pitledger's car, nor the racer's own, which must not pass for it.
    EXPECT_EQ(s.Slots(), SpecStore().Slots()) << c.what;
  }
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(WorkingCopyTest, KeepYourChangesQuestionForPitledger) {
  FillStore(specs);
  const fs::path out = tmp.Path() / "PitledgerOVCURVEH35.QVK";

  // Cancel stops the shutdown and nothing is written.
  dialogs.Answering(Answer::Cancel);
  EXPECT_EQ(WriteWorkingCopy(ctx, true), WriteStatus::Cancelled);
  EXPECT_FALSE(fs::exists(out));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Keep Your Changes?");
  EXPECT_EQ(dialogs.Shown()[0].text, kKeepChangesText);
  EXPECT_EQ(dialogs.Shown()[0].buttons, Buttons::YesNoCancel);

  // Yes writes only the Pitledger exchange file, with its path lines, and not the normal working
  // copy.
  dialogs.Answering(Answer::Yes);
  EXPECT_EQ(WriteWorkingCopy(ctx, true), WriteStatus::Ok);
  EXPECT_TRUE(fs::exists(out));
  EXPECT_FALSE(fs::exists(tmp.Path() / "OVCURVEH35.QVK"));
  std::string written = tmp.Read("PitledgerOVCURVEH35.QVK");
  EXPECT_NE(written.find("/somewhere/REAR/Rr\r\n"), std::string::npos);  // with its path lines

  // No answers Skipped and also leaves no exchange file, not even the one written on the Yes
  // round. One question is asked per call, so all three answers are used.
  dialogs.Answering(Answer::No);
  EXPECT_EQ(WriteWorkingCopy(ctx, true), WriteStatus::Skipped);
  EXPECT_FALSE(fs::exists(out));
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST_F(WorkingCopyTest, LibrarySaveOfAnExampleGoesToTheUserLibrary) {
  FillStore(specs, "new");
  tmp.Write("XOVWDATA/Super-Late-Model", "the example\r\n");
  specs.files[kKindVehicle] = {Path("XOVWDATA/Super-Late-Model"), "Super-Late-Model"};
  specs.changed.vehicle = 1;
  // A file in the X-prefixed example folder is saved under the same name in the user folder
  // without the X. The example stays unchanged.
  EXPECT_EQ(LibrarySaveTarget(folder, specs, kKindVehicle), tmp.Path() / "OVWDATA/Super-Late-Model");
  ASSERT_EQ(SaveVehicleToLibrary(ctx), WriteStatus::Ok);  // OVWDATA is made on the way
  EXPECT_EQ(tmp.Read("XOVWDATA/Super-Late-Model"), "the example\r\n");
  // The saved file starts with the vehicle header and then slot 0.
  EXPECT_EQ(tmp.Read("OVWDATA/Super-Late-Model").rfind("OVW-QVK*2.00\r\nnew0.0\r\n", 0), 0u);
  EXPECT_EQ(specs.changed.vehicle, 0);

  specs.files[kKindFront] = {Path("xfront/Dbl-A-Arm"), "Dbl-A-Arm"};
  // Only the leading X is dropped; the case of the rest of the folder name is kept.
  EXPECT_EQ(LibrarySaveTarget(folder, specs, kKindFront), tmp.Path() / "front/Dbl-A-Arm");
  specs.files[kKindRear] = {"", ""};
  // A blank path goes to "untitled" in the kind's user folder.
  EXPECT_EQ(LibrarySaveTarget(folder, specs, kKindRear), tmp.Path() / "REAR/untitled");
  specs.files[kKindEngine] = {"XENGINE/GM-602", "GM-602"};  // relative: from the program folder
  EXPECT_EQ(LibrarySaveTarget(folder, specs, kKindEngine), tmp.Path() / "ENGINE/GM-602");
  specs.files[kKindEngine] = {Path("ENGINE/Mine"), "Mine"};
  EXPECT_EQ(LibrarySaveTarget(folder, specs, kKindEngine), tmp.Path() / "ENGINE/Mine");
}

TEST_F(WorkingCopyTest, HistoryTestFiles) {
  FillStore(specs);
  HistoryIdentity id{"7250", "  15.62 ", "1980"};
  HistoryResultsTable results{};
  results[3][4] = "87.5";
  specs.changed = {0, 0, 0, 0};
  // History test files go into OVHISTRY under the given name. The identity reads back exactly,
  // spaces included.
  ASSERT_EQ(WriteHistoryTestFile(ctx, "C", id, results), WriteStatus::Ok);
  EXPECT_TRUE(fs::exists(tmp.Path() / "OVHISTRY/C"));
  EXPECT_EQ(ReadHistoryIdentity(folder, "C"), id);
  EXPECT_FALSE(ReadHistoryIdentity(folder, "D"));
  // Names that reach outside OVHISTRY are refused for reading and for writing, and nothing is
  // created outside.
  EXPECT_FALSE(ReadHistoryIdentity(folder, "../OVCURVEH35.QVK"));
  EXPECT_EQ(WriteHistoryTestFile(ctx, "../escape", id, results), WriteStatus::Failed);
  EXPECT_FALSE(fs::exists(tmp.Path() / "escape"));

  SpecStore s;
  FilesState st;
  FileContext c{folder, s, st, dialogs};
  HistoryResultsTable back{};
  // With false, a history file loads into the store and marks the vehicle changed.
  ReadResult r = ReadHistoryTestFile(c, "C", false, &back);
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(back, results);
  EXPECT_EQ(s.Slot(10), specs.Slot(10));
  EXPECT_EQ(s.files, specs.files);
  EXPECT_EQ(s.changed.vehicle, 1);

  SpecStore untouched;
  FileContext pc{folder, untouched, st, dialogs};
  HistoryResultsTable graph{};
  // With true, only the results table and the preview are filled; the store keeps its defaults.
  ASSERT_TRUE(ReadHistoryTestFile(pc, "C", true, &graph).Ok());
  EXPECT_EQ(graph, results);
  EXPECT_EQ(untouched.Slots(), SpecStore().Slots());
  EXPECT_EQ(st.preview.Text(kVehicleWeight), specs.Text(kVehicleWeight));
}

}  // namespace
}  // namespace ovw::test
