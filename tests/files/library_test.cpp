// Library folders and listings, preview texts, the name check, the path test and the save
// dialog's OK.
#include "files/library.h"

#include <filesystem>

#include "files/saving.h"
#include "files/vehicle_file.h"
#include "files_fixture.h"

namespace ovw::test {
namespace {

namespace fs = std::filesystem;

using LibraryTest = FilesTest;

// Gives just the shown list text of each entry, in listing order.
std::vector<std::string> Texts(const std::vector<LibraryEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.listText);
  return out;
}

// The time is local time; tm_isdst -1 lets mktime decide on daylight saving, and the default hour
// of noon keeps the day the same in either case.
void SetDay(const fs::path& p, int year, int month, int day, int hour = 12) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_isdst = -1;
  auto sys = std::chrono::system_clock::from_time_t(std::mktime(&t));
  fs::last_write_time(p, std::chrono::file_clock::from_sys(sys));
}

TEST_F(LibraryTest, FoldersAreMadeOnFirstListing) {
  // With the example flag set the folder name carries an X before the kind's folder name.
  EXPECT_EQ(LibraryFolder(folder, kKindFront, true), tmp.Path() / "XFRONT");
  // Listing an empty kind creates its folder.
  EXPECT_TRUE(ListLibrary(folder, kKindEngine, false, LibraryOrder::ByName).empty());
  EXPECT_TRUE(fs::is_directory(tmp.Path() / "ENGINE"));
  EXPECT_EQ(LibraryCountText(0, kKindEngine, false), "0 Engines in Library");
  EXPECT_EQ(LibraryCountText(12, kKindFront, true), "12 Ex Front Susps in Library");
}

TEST_F(LibraryTest, ListsByNameAndNewestFirstByDate) {
  // The temporary "~" file and the subfolder must not appear in either listing.
  tmp.Write("OVWDATA/modified", "x");
  tmp.Write("OVWDATA/Bravo", "x");
  tmp.Write("OVWDATA/alpha", "x");
  tmp.Write("OVWDATA/charlie", "x");
  tmp.Write("OVWDATA/half.tmp~", "x");
  fs::create_directory(tmp.Path() / "OVWDATA/subfolder");
  SetDay(tmp.Path() / "OVWDATA/alpha", 2023, 12, 31);
  SetDay(tmp.Path() / "OVWDATA/Bravo", 2024, 1, 2, 9);
  SetDay(tmp.Path() / "OVWDATA/charlie", 2024, 1, 2, 17);
  SetDay(tmp.Path() / "OVWDATA/modified", 2024, 11, 5);
  // By name the order ignores case: "Bravo" falls between "alpha" and "charlie".
  EXPECT_EQ(Texts(ListLibrary(folder, kKindVehicle, false, LibraryOrder::ByName)),
            (std::vector<std::string>{"alpha", "Bravo", "charlie", "modified"}));
  // By date the newest comes first with the date as month/day/year before the name; on the same
  // day the later hour (charlie at 17) comes before the earlier (Bravo at 9).
  auto byDate = ListLibrary(folder, kKindVehicle, false, LibraryOrder::ByDate);
  EXPECT_EQ(Texts(byDate), (std::vector<std::string>{"11/5/2024   modified", "1/2/2024   charlie",
                                                     "1/2/2024   Bravo", "12/31/2023   alpha"}));
  EXPECT_EQ(byDate[0].path, tmp.Path() / "OVWDATA/modified");
  EXPECT_EQ(byDate[3].month, 12);
}

TEST_F(LibraryTest, PreviewTexts) {
  specs.SetText(2, 0, "2800");
  specs.SetText(2, 6, "5.43");
  specs.SetText(2, 17, "88.5");
  specs.SetText(3, 55, "2");
  specs.SetText(3, 43, "550");
  specs.SetText(3, 34, "700");
  specs.SetText(4, 1, "225");
  specs.SetText(4, 9, "200");
  specs.SetText(1, 1, "350");
  specs.powerCurve[0] = {"5000", "420", "400"};
  specs.powerCurve[1] = {"4000", "430", "327.5"};
  specs.powerCurve[2] = {"6000", "390", "445.6"};
  specs.SetText(3, 6, "9.62");
  specs.SetText(3, 14, "8.97");
  specs.SetText(3, 7, "16.03");
  specs.SetText(3, 37, "-3.0");
  specs.SetText(3, 39, "31.5");
  specs.SetText(3, 48, "32.25");
  specs.SetText(3, 22, "9.5");
  specs.SetText(3, 30, "10.1");
  specs.SetText(3, 46, "2.5");
  specs.SetText(4, 0, "5");
  specs.SetText(4, 2, "32");
  specs.SetText(4, 10, "31.5");
  specs.comments = {"Vehicle note\r\n", "Engine note\r\n", "Front note\r\n", "Rear note\r\n"};
  for (int kind = 0; kind < 4; ++kind) {
    // Each kind is saved to its own file so each preview below reads a file of its own kind.
    ASSERT_EQ(SaveAsFile(ctx, kind, Path("p" + std::to_string(kind))), WriteStatus::Ok);
  }
  // All changed flags are set so the checks after the previews can see that previewing leaves them
  // alone.
  specs.changed = {1, 1, 1, 1};
  const SpecStore before = specs;

  auto v = PreviewFile(ctx, kKindVehicle, Path("p0"));
  ASSERT_TRUE(v);
  // HP 446 is the peak 445.6 rounded, and RPM is where that peak lies; type 2 at spec 55 of menu 3
  // shows as "Strat Axle".
  EXPECT_EQ(v->first, "Preview: \r\n\r\nHP: 446\r\nRPM: 6000\r\nWt: 2800\r\nAxle: 5.43\r\nRtCirc: 88.5");
  EXPECT_EQ(v->second, "\r\n\r\nStrat Axle\r\nLF: 550\r\nRF: 700\r\nLR: 225\r\nRR: 200");
  EXPECT_EQ(v->comment, "Vehicle note\r\n");

  auto e = PreviewFile(ctx, kKindEngine, Path("p1"));
  ASSERT_TRUE(e);
  // The RPM range is the lowest and highest RPM over the rows, not the first and last row, so
  // 5000, 4000, 6000 give 4000 - 6000.
  EXPECT_EQ(e->first, "Preview: \r\n\r\n3 RPMs from 4000 - 6000\r\nCID: 350");
  EXPECT_EQ(e->second, "\r\n\r\nPkTq:    430\r\n@ RPM: 4000\r\nPkHP:    446\r\n@ RPM: 6000");
  EXPECT_EQ(e->comment, "Engine note\r\n");

  auto f = PreviewFile(ctx, kKindFront, Path("p2"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->first,
            "Preview: \r\n\r\nType: Strat Axle\r\nRtUprLen: 9.62\r\nRtUprAngl: 8.97\r\nRtCamber: -3.0");
  // Track 63.8 is 31.5 + 32.25 = 63.75 shown with one decimal.
  EXPECT_EQ(f->second, "\r\n\r\nTrack: 63.8\r\nLtUprLen: 9.5\r\nLtUprAngl: 10.1\r\nLtCamber: 2.5");

  auto r = PreviewFile(ctx, kKindRear, Path("p3"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->first, "Preview: \r\n\r\nType: TrlArm/JLaddr\r\nL Spring: 225\r\nL Track: 32");
  EXPECT_EQ(r->second, "\r\n\r\nR Spring: 200\r\nR Track: 31.5");

  // Previewing must leave the store, its comments, its changed flags and the dialogs untouched.
  EXPECT_EQ(specs.Slots(), before.Slots());
  EXPECT_EQ(specs.changed, before.changed);
  EXPECT_EQ(specs.comments, before.comments);
  EXPECT_TRUE(dialogs.Shown().empty());

  // A file of another kind and a missing file both give no preview, and the preview state keeps
  // kind -1.
  EXPECT_FALSE(PreviewFile(ctx, kKindRear, Path("p2")));  // a front file is no rear file
  EXPECT_FALSE(PreviewFile(ctx, kKindRear, Path("missing")));
  EXPECT_EQ(files.preview.kind, -1);
}

TEST_F(LibraryTest, PreviewTypeNames) {
  struct Case {
    int kind;
    const char* value;
    const char* name;
  };
  // Type values without their own entry fall back: vehicle and front type 3 show like type 0, and
  // rear types 7, 8 and -1 all show "Simple 4 Link".
  const Case cases[] = {{kKindVehicle, "0", "Dbl A Arm"},  {kKindVehicle, "1", "McPhrsnStrt"},
                        {kKindVehicle, "3", "Dbl A Arm"},  {kKindFront, "0", "Dbl AArm"},
                        {kKindFront, "1", "McPhrsn"},      {kKindFront, "3", "Dbl AArm"},
                        {kKindRear, "0", "TrlArms/Coils"}, {kKindRear, "1", "TrkArms/Coils"},
                        {kKindRear, "2", "Leaf Springs"},  {kKindRear, "3", "TrlArms/TBars"},
                        {kKindRear, "4", "TrkArms/TBars"}, {kKindRear, "6", "TrkArm/JLaddr"},
                        {kKindRear, "7", "Simple 4 Link"}, {kKindRear, "8", "Simple 4 Link"},
                        {kKindRear, "-1", "Simple 4 Link"}};
  for (const Case& c : cases) {
    PreviewStore pv;
    pv.kind = c.kind;
    // The type text is put straight into the preview store's slot for the kind's type spec, with
    // no file involved.
    pv.slotTexts[SlotOf(c.kind == kKindRear ? 4 : 3, c.kind == kKindRear ? 0 : 55)] = c.value;
    PreviewText t = MakePreviewText(pv);
    // The vehicle preview shows its front type in the second column; front and rear show theirs in
    // the first.
    EXPECT_NE((c.kind == kKindVehicle ? t.second : t.first).find(c.name), std::string::npos)
        << c.kind << " " << c.value;
  }
}

TEST_F(LibraryTest, TipText) {
  EXPECT_EQ(
      PreviewTipText(kKindEngine, true),
      "Tip: Single click on a Ex Engine name to 'choose it' for possible Opening or Deleting. A 'preview' of that "
      "Ex Engine will be given in this frame.  Double click on a Ex Engine name to immediately Open it without a "
      "preview.");
}

TEST_F(LibraryTest, NameCheckRefusesForbiddenCharactersInTheirOrder) {
  // A forbidden character gives kInvalidNameMarker and one message naming the character.
  EXPECT_EQ(CheckName("Super*LM", "Vehicle", dialogs), kInvalidNameMarker);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{
                "The name you entered:\r\n\r\n      Super*LM\r\n\r\nCan not be used because it "
                "contains this character:\r\n\r\n      *\r\n\r\nEnter a different name."});
  ScriptedDialogs d;
  EXPECT_EQ(CheckName("a?b/c", "Engine", d), kInvalidNameMarker);
  ASSERT_EQ(d.Messages().size(), 1u);
  // The message names the first forbidden character in the check's own order, not in the name, so
  // "/" is named although "?" comes first in "a?b/c".
  EXPECT_NE(d.Messages()[0].find("character:\r\n\r\n      /\r\n"),
            std::string::npos);  // "/" comes before "?"
  for (const char* bad : {"a\\b", "c:d", "e|f", "g>h", "i<j", "k\"l"}) {
    ScriptedDialogs quiet;
    // With kNoResponse the same refusals happen without any message.
    EXPECT_EQ(CheckName(bad, kNoResponse, quiet), kInvalidNameMarker) << bad;
    EXPECT_TRUE(quiet.Shown().empty());
  }
  ScriptedDialogs none;
  // Brackets and blanks are allowed in names.
  EXPECT_EQ(CheckName("Late Model [2024]", "Vehicle", none), "Late Model [2024]");
  EXPECT_TRUE(none.Shown().empty());
}

TEST_F(LibraryTest, NameCheckShortensVeryLongNames) {
  std::string longName(256, 'x');
  longName.replace(0, 14, "SuperLateModel");
  // The answers are used in turn: Yes takes the shortened name, No and Cancel both give an empty
  // name.
  dialogs.Answering(Answer::Yes).Answering(Answer::No).Answering(Answer::Cancel);
  EXPECT_EQ(CheckName(longName, "Front Suspension", dialogs), "SuperLateMod");
  EXPECT_EQ(CheckName(longName, "Front Suspension", dialogs), "");
  EXPECT_EQ(CheckName(longName, "Front Suspension", dialogs), "");
  ASSERT_EQ(dialogs.Shown().size(), 3u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Front Suspension Name Had To Be Changed");
  EXPECT_EQ(dialogs.Shown()[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(dialogs.Shown()[0].text,
            "To possibly be a valid Front Suspension Name, your entry had to be changed to:\r\n\r\n        "
            "SuperLateMod\r\n\r\nDo you want to use this name?");
  // 255 characters pass unchanged, so 256 is the first length that gets shortened.
  EXPECT_EQ(CheckName(std::string(255, 'y'), "Vehicle", dialogs), std::string(255, 'y'));
  ScriptedDialogs quiet;
  EXPECT_EQ(CheckName(longName, kNoResponse, quiet), "");
  EXPECT_TRUE(quiet.Shown().empty());
  // Characters, not bytes: 256 accented letters are cut to 12 whole letters.
  std::string accented;
  // Each "\xC3\xA9" pair is one character in UTF-8, so the cut keeps 12 whole characters, 24
  // bytes.
  for (int i = 0; i < 256; ++i) accented += "\xC3\xA9";
  ScriptedDialogs d;
  d.Answering(Answer::Yes);
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += "\xC3\xA9";
  EXPECT_EQ(CheckName(accented, "Vehicle", d), twelve);
}

TEST_F(LibraryTest, PathTestUsesThisSystemsRules) {
  // The test creates a trial file and removes it again, so a new name leaves nothing behind.
  EXPECT_TRUE(PathUsableForSave(tmp.Path() / "Late Model [2024]"));
  EXPECT_FALSE(fs::exists(tmp.Path() / "Late Model [2024]"));  // the trial file is gone again
  tmp.Write("exists", "keep me");
  // An existing file passes and keeps its contents.
  EXPECT_TRUE(PathUsableForSave(tmp.Path() / "exists"));
  EXPECT_EQ(tmp.Read("exists"), "keep me");
  std::string accented;
  for (int i = 0; i < 200; ++i) accented += "\xC3\xA9";  // 200 letters, 400 bytes
  // 200 two-byte characters make a 400-byte name, which this file system refuses.
  EXPECT_FALSE(PathUsableForSave(tmp.Path() / accented));
  EXPECT_FALSE(PathUsableForSave(tmp.Path() / "no-folder" / "car"));
  // The string is built with its length so the NUL byte stays inside the name.
  EXPECT_FALSE(PathUsableForSave(tmp.Path() / std::string("nul\0name", 8)));
  EXPECT_FALSE(PathUsableForSave(tmp.Path() / ".."));
  fs::create_directory(tmp.Path() / "dir");
  // An existing folder cannot be saved over as a file.
  EXPECT_FALSE(PathUsableForSave(tmp.Path() / "dir"));
  ShowInvalidFileName(dialogs);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Invalid File Name");
  EXPECT_EQ(dialogs.Shown()[0].icon, Icon::Warning);
  EXPECT_EQ(dialogs.Shown()[0].text.rfind("You have entered an invalid file name.\r\n\r\n", 0), 0u);
}

TEST_F(LibraryTest, SaveDialogOk) {
  FillStore(specs);
  specs.changed.engine = 1;
  // A name the file system refuses keeps the dialog open.
  std::string accented;
  for (int i = 0; i < 200; ++i) accented += "\xC3\xA9";
  // A name the file system refuses shows the invalid-name warning and keeps the dialog open; a
  // forbidden character keeps it open too.
  EXPECT_EQ(SaveFromDialog(ctx, kKindEngine, accented), SaveDialogResult::KeepOpen);
  EXPECT_EQ(dialogs.Shown().back().title, "Invalid File Name");
  EXPECT_EQ(SaveFromDialog(ctx, kKindEngine, "bad*name"), SaveDialogResult::KeepOpen);

  // A good name saves into the kind's library folder, records the path and display name, and
  // clears the kind's changed flag.
  EXPECT_EQ(SaveFromDialog(ctx, kKindEngine, "GM 604 [mine]"), SaveDialogResult::Saved);
  EXPECT_TRUE(fs::exists(tmp.Path() / "ENGINE" / "GM 604 [mine]"));
  EXPECT_EQ(specs.files[kKindEngine], (ComponentFile{Path("ENGINE/GM 604 [mine]"), "GM 604 [mine]"}));
  EXPECT_EQ(specs.changed.engine, 0);

  ScriptedDialogs d;
  FileContext c{folder, specs, files, d};
  // For an existing name the replace question decides: No keeps the dialog open, Cancel closes it,
  // Yes saves over the file.
  d.Answering(Answer::No).Answering(Answer::Cancel).Answering(Answer::Yes);
  EXPECT_EQ(SaveFromDialog(c, kKindEngine, "GM 604 [mine]"), SaveDialogResult::KeepOpen);
  EXPECT_EQ(SaveFromDialog(c, kKindEngine, "GM 604 [mine]"), SaveDialogResult::Closed);
  EXPECT_EQ(SaveFromDialog(c, kKindEngine, "GM 604 [mine]"), SaveDialogResult::Saved);
  ASSERT_EQ(d.Shown().size(), 3u);
  EXPECT_EQ(d.Shown()[0].title, "Engine Name Already Exists");
  EXPECT_EQ(d.Shown()[0].text,
            "This Engine file already exists.  Do you want to replace it with the current Engine specs");
}

}  // namespace
}  // namespace ovw::test
