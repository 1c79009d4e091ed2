// Writing and reading vehicle and component files: layouts, round trips of every kind and mode,
// comments, path lines, changed flags and write failures.
#include "files/vehicle_file.h"

#include <filesystem>

#include "core/text_file.h"
#include "files/saving.h"
#include "files_fixture.h"

namespace ovw::test {
namespace {

namespace fs = std::filesystem;

using VehicleFileTest = FilesTest;

TEST_F(VehicleFileTest, VehicleLayoutLineByLine) {
  FillStore(specs);
  auto lines = FileLines(specs, kKindVehicle, SaveMode::SaveAs);
  // header, 191 slots, 42 curve lines, 4 comments (2 + 1 + 1 + 1 lines) each with "-9999"
  ASSERT_EQ(lines.size(), 1u + 191 + 42 + (2 + 1) + (1 + 1) * 3);
  EXPECT_EQ(lines[0], "OVW-QVK*2.00");
  EXPECT_EQ(lines[1], specs.Slot(0));
  EXPECT_EQ(lines[4], " 12.5 ");
  EXPECT_EQ(lines[191], specs.Slot(190));
  // The power curve starts on the line right after the last slot.
  EXPECT_EQ(lines[192], "2000");
  EXPECT_EQ(lines[193], "300");
  EXPECT_EQ(lines[233], "");  // row 13 HP
  // The vehicle comment has two lines and then its own "-9999" terminator. The three component
  // comments follow, one line each, each with its own terminator.
  EXPECT_EQ(lines[234], "Vehicle ");
  EXPECT_EQ(lines[235], "second line");
  EXPECT_EQ(lines[236], "-9999");
  EXPECT_EQ(lines.back(), "-9999");

  // LibrarySave adds four path lines after the last terminator, one per kind. The vehicle's path
  // comes first and the rear's comes last.
  auto withPaths = FileLines(specs, kKindVehicle, SaveMode::LibrarySave);
  ASSERT_EQ(withPaths.size(), lines.size() + 4);
  EXPECT_EQ(withPaths[withPaths.size() - 4], "/somewhere/OVWDATA/Car");
  EXPECT_EQ(withPaths.back(), "/somewhere/REAR/Rr");
  // A working copy is written line for line the same as a library save.
  EXPECT_EQ(FileLines(specs, kKindVehicle, SaveMode::WorkingCopy), withPaths);

  HistoryIdentity id{"6543", "15.23", "1320"};
  HistoryResultsTable results{};
  results[0][0] = "0.00";
  results[207][9] = "last";
  // After the path lines come 2080 result lines, which is 208 rows times 10 columns. Cell [0][0]
  // is the first of them and cell [207][9] is the last line of the file.
  auto history = FileLines(specs, kKindVehicle, SaveMode::History, &id, &results);
  ASSERT_EQ(history.size(), withPaths.size() + 3 + 2080);
  EXPECT_EQ(history[1], "6543");
  EXPECT_EQ(history[3], "1320");
  EXPECT_EQ(history[4], specs.Slot(0));
  EXPECT_EQ(history[withPaths.size() + 3], "0.00");
  EXPECT_EQ(history.back(), "last");
}

TEST_F(VehicleFileTest, ComponentLayouts) {
  FillStore(specs);
  auto engine = FileLines(specs, kKindEngine, SaveMode::SaveAs);
  // The 2 lines are the engine comment ("Engine ") and its terminator.
  ASSERT_EQ(engine.size(), 1u + 3 + 42 + 2);
  EXPECT_EQ(engine[0], "OVW-QVK-ENGINE*2.00");
  EXPECT_EQ(engine[3], specs.Slot(2));
  EXPECT_EQ(engine[4], "2000");
  EXPECT_EQ(engine[46], "Engine ");

  auto front = FileLines(specs, kKindFront, SaveMode::SaveAs);
  ASSERT_EQ(front.size(), 1u + 61 + 2);
  EXPECT_EQ(front[0], "OVW-QVK-FRONT*2.00");
  EXPECT_EQ(front[1], specs.Slot(35));
  EXPECT_EQ(front[61], specs.Slot(95));

  auto rear = FileLines(specs, kKindRear, SaveMode::LibrarySave);
  // In a library save a component file also gets the four path lines, starting with the vehicle's.
  ASSERT_EQ(rear.size(), 1u + 28 + 2 + 4);
  EXPECT_EQ(rear[0], "OVW-QVK-REAR*2.00");
  EXPECT_EQ(rear[1], specs.Slot(111));
  EXPECT_EQ(rear[28], specs.Slot(138));
  EXPECT_EQ(rear[30], "-9999");
  EXPECT_EQ(rear[31], "/somewhere/OVWDATA/Car");
}

// Files are written with CR LF line ends. The reader must accept a copy whose CR LF pairs were
// turned into LF alone or CR alone.
TEST_F(VehicleFileTest, WrittenWithCrLfAndReadBackWithLfOrCrAlone) {
  FillStore(specs);
  ASSERT_EQ(SaveAsFile(ctx, kKindVehicle, Path("car")), WriteStatus::Ok);
  std::string raw = tmp.Read("car");
  // 14 is the 12-character header plus CR LF.
  EXPECT_EQ(raw.substr(0, 14), "OVW-QVK*2.00\r\n");
  // 7 is "-9999" plus CR LF.
  EXPECT_EQ(raw.substr(raw.size() - 7), "-9999\r\n");

  for (const char* end : {"\n", "\r"}) {
    std::string other;
    for (size_t i = 0; i < raw.size(); ++i) {
      // The file ends in CR LF, so raw[i + 1] is still inside the string whenever raw[i] is a CR.
      if (raw[i] == '\r' && raw[i + 1] == '\n') {
        other += end;
        ++i;
      } else {
        other += raw[i];
      }
    }
    tmp.Write("other", other);
    SpecStore read;
    FilesState state;
    FileContext c{folder, read, state, dialogs};
    // A fresh store and state for each line-end variant, so one pass cannot pass on the values
    // left by the other.
    ASSERT_TRUE(ReadSpecFile(c, kKindVehicle, OpenMode::Open, Path("other")).Ok());
    for (int slot = 0; slot < kSavedSlotCount; ++slot) {
      EXPECT_EQ(read.Slot(slot), specs.Slot(slot)) << "line end " << (end[0] == '\n' ? "LF" : "CR");
    }
    EXPECT_EQ(read.comments, specs.comments);
  }
}

// The kind that is written, the mode it is saved in, and the mode it is read back with.
struct RoundTripCase {
  int kind;
  SaveMode save;
  OpenMode open;
};

class RoundTripTest : public FilesTest, public ::testing::WithParamInterface<RoundTripCase> {};

// One file is written from a store filled with "a" and read into a store filled with "b". Every
// slot, curve, comment and file entry then shows whether it came from the file or was kept.
TEST_P(RoundTripTest, WhatIsWrittenReadsBackIdentical) {
  const RoundTripCase c = GetParam();
  FillStore(specs, "a");
  HistoryIdentity id{"7012", "16.41", "1980"};
  HistoryResultsTable results{};
  for (int r = 0; r < kHistoryResultRows; ++r)
    for (int col = 0; col < kHistoryResultColumns; ++col) results[r][col] = std::to_string(r * 10 + col);
  WriteOptions options;
  options.history = &id;
  options.results = &results;
  // History identity and results are passed in every case, but only History mode writes them.
  ASSERT_EQ(WriteSpecFile(ctx, c.kind, c.save, Path("f"), options), WriteStatus::Ok);

  SpecStore read;
  FillStore(read, "b");  // what the file does not hold must stay
  const SpecStore before = read;
  FilesState state;
  FileContext rc{folder, read, state, dialogs};
  HistoryResultsTable readResults{};
  ReadResult r = ReadSpecFile(rc, c.kind, c.open, Path("f"), &readResults);
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.version, FileVersion::Current);
  EXPECT_TRUE(dialogs.Shown().empty());

  // Preview and HistoryPreview put what they read into state.preview and leave the spec store
  // alone.
  const bool preview = c.open == OpenMode::Preview || c.open == OpenMode::HistoryPreview;
  SlotRange range = FileSlots(c.kind);
  for (int slot = 0; slot < kSpecSlotCount; ++slot) {
    bool held = slot >= range.first && slot < range.first + range.count;
    if (preview) {
      EXPECT_EQ(read.Slot(slot), before.Slot(slot)) << "spec store untouched, slot " << slot;
      // For kinds with a power curve, the slots from kPreviewCurveSlot on are not checked in
      // preview slotTexts. The curve is checked through Curve() instead.
      bool curveSlot = HasPowerCurve(c.kind) && slot >= kPreviewCurveSlot;
      if (held && !curveSlot) {
        EXPECT_EQ(state.preview.slotTexts[slot], specs.Slot(slot)) << slot;
      }
    } else {
      EXPECT_EQ(read.Slot(slot), held ? specs.Slot(slot) : before.Slot(slot)) << slot;
    }
  }
  if (HasPowerCurve(c.kind)) {
    EXPECT_EQ(preview ? state.preview.Curve() : read.powerCurve, specs.powerCurve);
    if (preview) {
      EXPECT_EQ(read.powerCurve, before.powerCurve);
    }
  } else {
    EXPECT_EQ(read.powerCurve, before.powerCurve);
  }

  if (preview) {
    EXPECT_EQ(state.preview.kind, c.kind);
    EXPECT_EQ(read.comments, before.comments);
    EXPECT_EQ(read.files, before.files);
    EXPECT_EQ(read.changed, before.changed);
    if (c.kind == kKindVehicle) {
      EXPECT_EQ(state.preview.comments, specs.comments);
    } else {
      EXPECT_EQ(state.preview.comments[c.kind], specs.comments[c.kind]);
    }
  } else if (c.kind == kKindVehicle) {
    EXPECT_EQ(read.comments, specs.comments);
    // A SaveAs file has no path lines. Reading it gives each component an "Untitled" file in that
    // kind's user folder.
    const bool pathLines = c.save != SaveMode::SaveAs;
    for (int k = 1; k < 4; ++k) {
      ComponentFile expected =
          pathLines ? specs.files[k]
                    : ComponentFile{(tmp.Path() / UserFolderName(k) / "Untitled").string(), "Untitled"};
      EXPECT_EQ(read.files[k], expected) << "component " << k;
    }
    // Open names the vehicle after the file it was read from. A working-copy read of a SaveAs file
    // falls back to OVWDATA/Untitled. Otherwise the vehicle path comes from its path line.
    if (c.open == OpenMode::Open) {
      EXPECT_EQ(read.files[0], (ComponentFile{Path("f"), "f"}));
    } else if (!pathLines) {
      EXPECT_EQ(read.files[0], (ComponentFile{Path("OVWDATA/Untitled"), "Untitled"}));
    } else {
      EXPECT_EQ(read.files[0], specs.files[0]);
    }
    // Only a History open leaves the vehicle marked changed.
    EXPECT_EQ(read.changed.vehicle, c.open == OpenMode::History ? 1 : 0);
  } else {
    // Reading a component file names that component after the file and marks the vehicle changed,
    // because the vehicle now holds a different part.
    EXPECT_EQ(read.comments[c.kind], specs.comments[c.kind]);
    EXPECT_EQ(read.files[c.kind], (ComponentFile{Path("f"), "f"}));
    EXPECT_EQ(read.changed.vehicle, 1);
  }

  const bool history = c.open == OpenMode::History || c.open == OpenMode::HistoryPreview;
  if (history) {
    EXPECT_EQ(r.identity, id);
    EXPECT_EQ(readResults, results);
  }
  // Path lines are returned only when the file holds them: vehicle files in any mode but SaveAs,
  // and component files only in a library save.
  if (c.save != SaveMode::SaveAs && (c.kind == kKindVehicle || c.save == SaveMode::LibrarySave)) {
    EXPECT_EQ(r.pathLines[0], specs.files[0].path);
    EXPECT_EQ(r.pathLines[3], specs.files[3].path);
  } else {
    EXPECT_EQ(r.pathLines[0], "");
  }
}

// There are 16 cases. Every kind is saved with SaveAs and LibrarySave and read with Open and
// Preview; only the vehicle goes through WorkingCopy and History.
INSTANTIATE_TEST_SUITE_P(
    EveryKindAndMode, RoundTripTest,
    ::testing::Values(RoundTripCase{kKindVehicle, SaveMode::SaveAs, OpenMode::Open},
                      RoundTripCase{kKindVehicle, SaveMode::LibrarySave, OpenMode::Open},
                      RoundTripCase{kKindVehicle, SaveMode::WorkingCopy, OpenMode::WorkingCopy},
                      RoundTripCase{kKindVehicle, SaveMode::SaveAs, OpenMode::WorkingCopy},
                      RoundTripCase{kKindVehicle, SaveMode::LibrarySave, OpenMode::Preview},
                      RoundTripCase{kKindVehicle, SaveMode::History, OpenMode::History},
                      RoundTripCase{kKindVehicle, SaveMode::History, OpenMode::HistoryPreview},
                      RoundTripCase{kKindEngine, SaveMode::SaveAs, OpenMode::Open},
                      RoundTripCase{kKindEngine, SaveMode::LibrarySave, OpenMode::Open},
                      RoundTripCase{kKindEngine, SaveMode::LibrarySave, OpenMode::Preview},
                      RoundTripCase{kKindFront, SaveMode::SaveAs, OpenMode::Open},
                      RoundTripCase{kKindFront, SaveMode::LibrarySave, OpenMode::Open},
                      RoundTripCase{kKindFront, SaveMode::SaveAs, OpenMode::Preview},
                      RoundTripCase{kKindRear, SaveMode::SaveAs, OpenMode::Open},
                      RoundTripCase{kKindRear, SaveMode::LibrarySave, OpenMode::Open},
                      RoundTripCase{kKindRear, SaveMode::LibrarySave, OpenMode::Preview}));

TEST_F(VehicleFileTest, SavedAsAndOpenedShowsUntitledComponents) {
  FillStore(specs);
  // SaveAs renames the vehicle to the target file, and its display name is the file name itself.
  ASSERT_EQ(SaveAsFile(ctx, kKindVehicle, Path("OVWDATA-copy")), WriteStatus::Ok);
  EXPECT_EQ(specs.files[0], (ComponentFile{Path("OVWDATA-copy"), "OVWDATA-copy"}));
  SpecStore read;
  FileContext c{folder, read, files, dialogs};
  ASSERT_TRUE(ReadSpecFile(c, kKindVehicle, OpenMode::Open, Path("OVWDATA-copy")).Ok());
  EXPECT_EQ(read.DisplayName(kKindEngine), "Untitled");
  // An untitled front path lies in the FRONT folder under the program folder.
  EXPECT_EQ(read.files[kKindFront].path, Path("FRONT/Untitled"));
  EXPECT_EQ(read.DisplayName(kKindRear), "Untitled");
}

TEST_F(VehicleFileTest, RelativeAndBlankPathsResolveInTheProgramFolder) {
  // This file is built by hand. It has a CR LF header, then 233 empty slot and curve lines ending
  // in LF alone, and four empty comments. Its four path lines are relative, relative with spaces,
  // blank, and absolute.
  tmp.Write("car", "OVW-QVK*2.00\r\n" + std::string(191 + 42, '\n') + "-9999\n-9999\n-9999\n-9999\n" +
                       "XOVWDATA/Car\n  XENGINE/GM-602  \n\n/abs/REAR/R1\n");
  ASSERT_TRUE(ReadSpecFile(ctx, kKindVehicle, OpenMode::WorkingCopy, Path("car")).Ok());
  // Relative paths resolve from the program folder. Surrounding spaces are trimmed. A blank path
  // becomes Untitled in that kind's folder. An absolute path is kept as it is. The display name is
  // always the last path part.
  EXPECT_EQ(specs.files[0], (ComponentFile{Path("XOVWDATA/Car"), "Car"}));
  EXPECT_EQ(specs.files[1], (ComponentFile{Path("XENGINE/GM-602"), "GM-602"}));
  EXPECT_EQ(specs.files[2], (ComponentFile{Path("FRONT/Untitled"), "Untitled"}));
  EXPECT_EQ(specs.files[3], (ComponentFile{"/abs/REAR/R1", "R1"}));
}

TEST_F(VehicleFileTest, CommentRules) {
  // Blank lines between paragraphs are dropped; every kept line ends in CR LF.
  specs.comments[kKindEngine] = "Para one\r\n\r\n   \r\nPara two\r\n";
  // The engine comment has two blank lines between its paragraphs, one of them holding only
  // spaces.
  ASSERT_EQ(SaveAsFile(ctx, kKindEngine, Path("e")), WriteStatus::Ok);
  SpecStore read;
  FileContext c{folder, read, files, dialogs};
  ASSERT_TRUE(ReadSpecFile(c, kKindEngine, OpenMode::Open, Path("e")).Ok());
  EXPECT_EQ(read.comments[kKindEngine], "Para one\r\nPara two\r\n");

  // A comment that runs to the end of the file keeps its last line without a line end.
  tmp.Write("r", "OVW-QVK-REAR*2.00\r\n" + std::string(28, '\n') + "first\r\n\r\nlast");
  // The rear file has 28 empty slot lines and then a comment with no "-9999" terminator. The blank
  // line inside the comment is dropped here too.
  ASSERT_TRUE(ReadSpecFile(c, kKindRear, OpenMode::Open, Path("r")).Ok());
  EXPECT_EQ(read.comments[kKindRear], "first\r\nlast");

  // A comment line "-9999" must not end the comment early.
  specs.comments[kKindFront] = "Keep\r\n-9999\r\nafter\r\n";
  ASSERT_EQ(SaveAsFile(ctx, kKindFront, Path("f")), WriteStatus::Ok);
  ASSERT_TRUE(ReadSpecFile(c, kKindFront, OpenMode::Open, Path("f")).Ok());
  // The writer puts a space before a comment line that reads "-9999", so the reader takes it as
  // text and does not treat it as the terminator.
  EXPECT_EQ(read.comments[kKindFront], "Keep\r\n -9999\r\nafter\r\n");
}

TEST_F(VehicleFileTest, ALineBreakInsideASpecDoesNotShiftTheFile) {
  FillStore(specs);
  // This puts a CR LF inside one spec's text before the vehicle is saved.
  specs.SetText(2, 0, "3200\r\n5");
  ASSERT_EQ(SaveAsFile(ctx, kKindVehicle, Path("v")), WriteStatus::Ok);
  SpecStore read;
  FileContext c{folder, read, files, dialogs};
  ASSERT_TRUE(ReadSpecFile(c, kKindVehicle, OpenMode::Open, Path("v")).Ok());
  // The CR and LF come back as two spaces, so the text takes one line. Slot 190 and the curve
  // after it show that later lines have not moved.
  EXPECT_EQ(read.Text(2, 0), "3200  5");
  EXPECT_EQ(read.Slot(190), specs.Slot(190));
  EXPECT_EQ(read.powerCurve, specs.powerCurve);
}

TEST_F(VehicleFileTest, HeaderFollowedByMoreTextIsAccepted) {
  // The file ends after slot 0. A short file still reads as Ok.
  tmp.Write("v", "OVW-QVK*2.00 saved by hand\r\n3400\r\n");
  ASSERT_TRUE(ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, Path("v")).Ok());
  EXPECT_EQ(specs.Slot(0), "3400");
}

// Changed flags are indexed by kind: vehicle, engine, front, rear.
TEST_F(VehicleFileTest, ChangedFlagsAfterWrites) {
  FillStore(specs);
  auto all = [&] { specs.changed = {1, 1, 1, 1}; };
  all();
  // Working copies and history files leave every flag as it was.
  ASSERT_EQ(WriteSpecFile(ctx, kKindVehicle, SaveMode::WorkingCopy, Path("wc")), WriteStatus::Ok);
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 1, 1, 1}));
  ASSERT_EQ(WriteSpecFile(ctx, kKindVehicle, SaveMode::History, Path("h")), WriteStatus::Ok);
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 1, 1, 1}));
  // A library save of the vehicle clears only the vehicle's flag.
  ASSERT_EQ(WriteSpecFile(ctx, kKindVehicle, SaveMode::LibrarySave, Path("v")), WriteStatus::Ok);
  EXPECT_EQ(specs.changed, (ChangedFlags{0, 1, 1, 1}));
  all();
  WriteOptions floppy;
  floppy.removableMedia = true;
  // A SaveAs to removable media counts as a copy and clears no flag.
  ASSERT_EQ(SaveAsFile(ctx, kKindVehicle, Path("media"), floppy), WriteStatus::Ok);
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 1, 1, 1}));
  EXPECT_EQ(specs.files[0].path, "/somewhere/OVWDATA/Car");  // a copy keeps the vehicle's own file
  // Saving a component clears only that component's flag, whether it is saved with SaveAs or as a
  // library save.
  ASSERT_EQ(SaveAsFile(ctx, kKindFront, Path("fr")), WriteStatus::Ok);
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 1, 0, 1}));
  ASSERT_EQ(WriteSpecFile(ctx, kKindEngine, SaveMode::LibrarySave, Path("en")), WriteStatus::Ok);
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 0, 0, 1}));
}

TEST_F(VehicleFileTest, ClearAfterSave) {
  FillStore(specs);
  WriteOptions options;
  options.clearAfter = true;
  // With clearAfter the rear specs and the rear file entry are emptied once the save is done, but
  // the file itself is still written.
  ASSERT_EQ(SaveAsFile(ctx, kKindRear, Path("rear"), options), WriteStatus::Ok);
  EXPECT_EQ(specs.Text(4, 1), "");
  EXPECT_EQ(specs.files[kKindRear], ComponentFile{});
  EXPECT_TRUE(fs::exists(Path("rear")));
}

TEST_F(VehicleFileTest, ReadingAFrontSetsTheTorsionBarReferenceLengths) {
  // The texts at (3, 7) and (3, 23) are the ones that become the right and left reference lengths
  // when a front file is opened.
  specs.SetText(3, 7, "15.75");
  specs.SetText(3, 23, "16.25");
  ASSERT_EQ(SaveAsFile(ctx, kKindFront, Path("front")), WriteStatus::Ok);
  SpecStore read;
  FilesState state;
  FileContext c{folder, read, state, dialogs};
  ASSERT_TRUE(ReadSpecFile(c, kKindFront, OpenMode::Preview, Path("front")).Ok());
  EXPECT_EQ(state.tBarReferenceLength.right, 0);  // a preview changes nothing
  ASSERT_TRUE(ReadSpecFile(c, kKindFront, OpenMode::Open, Path("front")).Ok());
  // Open parses the texts as numbers into the shared FilesState.
  EXPECT_DOUBLE_EQ(state.tBarReferenceLength.right, 15.75);
  EXPECT_DOUBLE_EQ(state.tBarReferenceLength.left, 16.25);
}

TEST_F(VehicleFileTest, ChangedFlagsAfterReads) {
  FillStore(specs);
  ASSERT_EQ(SaveAsFile(ctx, kKindVehicle, Path("v")), WriteStatus::Ok);
  ASSERT_EQ(SaveAsFile(ctx, kKindEngine, Path("e")), WriteStatus::Ok);
  specs.changed = {1, 1, 1, 1};
  // Opening a component clears its own flag and leaves the vehicle flag set.
  ASSERT_TRUE(ReadSpecFile(ctx, kKindEngine, OpenMode::Open, Path("e")).Ok());
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 0, 1, 1}));
  specs.changed = {0, 1, 1, 1};
  // With the vehicle flag clear, reading a component sets it again.
  ASSERT_TRUE(ReadSpecFile(ctx, kKindEngine, OpenMode::Open, Path("e")).Ok());
  EXPECT_EQ(specs.changed.vehicle, 1);
  // Opening a whole vehicle clears all four flags.
  ASSERT_TRUE(ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, Path("v")).Ok());
  EXPECT_EQ(specs.changed, (ChangedFlags{0, 0, 0, 0}));
  specs.changed = {1, 1, 0, 0};
  // A preview leaves the flags as they were.
  ASSERT_TRUE(ReadSpecFile(ctx, kKindVehicle, OpenMode::Preview, Path("v")).Ok());
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 1, 0, 0}));
}

// Nothing in the store may change when a file is refused: slots, curve, comments, files and flags
// are all compared against the snapshot.
TEST_F(VehicleFileTest, WrongKindOrUnknownHeaderIsRefusedWithNothingChanged) {
  FillStore(specs);
  ASSERT_EQ(SaveAsFile(ctx, kKindEngine, Path("engine")), WriteStatus::Ok);
  tmp.Write("letter", "Dear racer,\r\nthanks for your order.\r\n");
  specs.changed = {0, 1, 0, 1};
  const SpecStore before = specs;
  struct Case {
    int kind;
    const char* file;
  };
  // Two cases give a valid file of the wrong kind and two give a file with no known header. Each
  // case uses its own dialogs, so exactly one message is expected per read.
  for (Case c : {Case{kKindVehicle, "engine"}, Case{kKindFront, "engine"}, Case{kKindRear, "letter"},
                 Case{kKindEngine, "letter"}}) {
    ScriptedDialogs d;
    FileContext rc{folder, specs, files, d};
    ReadResult r = ReadSpecFile(rc, c.kind, OpenMode::Open, Path(c.file));
    EXPECT_EQ(r.status, ReadStatus::Refused);
    EXPECT_EQ(d.Messages(), std::vector<std::string>{kNotOurFileMessage});
    EXPECT_EQ(d.Shown().at(0).title, "");
    EXPECT_EQ(specs.Slots(), before.Slots());
    EXPECT_EQ(specs.powerCurve, before.powerCurve);
    EXPECT_EQ(specs.comments, before.comments);
    EXPECT_EQ(specs.files, before.files);
    EXPECT_EQ(specs.changed, before.changed);
  }
  // The preview stays quiet about it.
  ScriptedDialogs quiet;
  FileContext pc{folder, specs, files, quiet};
  // A refused preview shows no dialog.
  EXPECT_EQ(ReadSpecFile(pc, kKindRear, OpenMode::Preview, Path("letter")).status, ReadStatus::Refused);
  EXPECT_TRUE(quiet.Shown().empty());
}

TEST_F(VehicleFileTest, AMissingFileCanNotBeOpened) {
  const SpecStore before = specs;
  // A path that does not exist gives Unreadable. The message names the full path after a blank
  // line.
  ReadResult r = ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, Path("nope"));
  EXPECT_EQ(r.status, ReadStatus::Unreadable);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"This file can not be read:\r\n\r\n" + Path("nope")});
  EXPECT_EQ(specs.Slots(), before.Slots());
}

TEST_F(VehicleFileTest, AFailedWriteLeavesTheOldFileWhole) {
  FillStore(specs, "old");
  ASSERT_EQ(SaveAsFile(ctx, kKindVehicle, Path("car")), WriteStatus::Ok);
  // The old file's bytes are kept to show that a failed write leaves the target unchanged.
  const std::string old = tmp.Read("car");
  // A folder where the temporary file must go makes the write fail.
  fs::create_directory(Path("car.tmp~"));
  FillStore(specs, "new");
  specs.changed.vehicle = 1;
  // The write goes first to "car.tmp~" next to the target. When that name is taken by a folder the
  // save fails before the target is touched.
  EXPECT_EQ(SaveAsFile(ctx, kKindVehicle, Path("car")), WriteStatus::Failed);
  EXPECT_EQ(tmp.Read("car"), old);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // rfind with position 0 checks that the message starts with the prefix. The next line checks
  // that some error text follows the prefix.
  EXPECT_EQ(dialogs.Messages()[0].rfind("FileLibrary_SaveFile Error:  ", 0), 0u) << dialogs.Messages()[0];
  EXPECT_GT(dialogs.Messages()[0].size(), std::string("FileLibrary_SaveFile Error:  ").size());
  // A failed save leaves the vehicle marked changed and keeps its old file entry; it is not
  // renamed to the target.
  EXPECT_EQ(specs.changed.vehicle, 1);
  EXPECT_EQ(specs.files[0].path, "/somewhere/OVWDATA/Carnew");

  ScriptedDialogs d;
  FileContext fc{folder, specs, files, d};
  WriteOptions floppy;
  floppy.removableMedia = true;
  // With removableMedia the same failure shows a fixed message about the disk instead of the error
  // text.
  EXPECT_EQ(SaveAsFile(fc, kKindVehicle, Path("car"), floppy), WriteStatus::Failed);
  EXPECT_EQ(d.Messages(),
            std::vector<std::string>{
                "Problem writing to Floppy Disk.  Be sure a formatted disk with plenty of unused space "
                "is installed and the disk drive door is closed."});
  EXPECT_EQ(tmp.Read("car"), old);
}

TEST_F(VehicleFileTest, AMissingFolderIsReportedAndNothingWritten) {
  // The message names the missing parent folder, and no folder is created on the way.
  EXPECT_EQ(SaveAsFile(ctx, kKindRear, Path("no/such/rear")), WriteStatus::Failed);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"Can't find this folder (directory):\r\n\r\n" + Path("no/such")});
  EXPECT_FALSE(fs::exists(Path("no")));
}

TEST_F(VehicleFileTest, DetectsKindAndVersion) {
  auto kind = [](std::vector<std::string> lines) { return DetectFileKind(lines); };
  // The header prefix picks the kind, and text after the header is accepted.
  EXPECT_EQ(kind({"OVW-QVK*2.00"})->kind, kKindVehicle);
  EXPECT_EQ(kind({"OVW-QVK-ENGINE*2.00"})->kind, kKindEngine);
  EXPECT_EQ(kind({"OVW-QVK-FRONT*2.00 x"})->kind, kKindFront);
  EXPECT_EQ(kind({"OVW-QVK-REAR*2.00"})->kind, kKindRear);
  // A 47-line file headed "QVK-RC*3" is detected as the roll-centre version of a front file.
  std::vector<std::string> rc(47, "1");
  rc[0] = "QVK-RC*3";
  EXPECT_EQ(kind(rc)->version, FileVersion::RollCentre);
  EXPECT_EQ(kind(rc)->kind, kKindFront);
  // No lines at all, or a known prefix with an unknown version, give no result.
  EXPECT_FALSE(kind({}));
  EXPECT_FALSE(kind({"OVW-QVK*1.00"}));
}

}  // namespace
}  // namespace ovw::test
