// Import of version 1.2 and 1.1 vehicles and old roll-centre files, and the refusal of files
// of other programs.
#include "files/old_versions.h"

#include "core/text_file.h"
#include "files/library.h"
#include "files/vehicle_file.h"
#include "files_fixture.h"

namespace ovw::test {
namespace {

// An old vehicle file: the first line, then `count` numbered lines (line k holds `fill(k)`).
std::string OldVehicle(const std::string& first, int count, std::map<int, std::string> values,
                       const std::string& extraHeader = "") {
  // Every line ends in CRLF. The extra header goes right after the first line and is not counted
  // in `count`.
  std::string text = first + "\r\n";
  if (!extraHeader.empty()) text += extraHeader + "\r\n";
  for (int k = 1; k <= count; ++k) {
    auto it = values.find(k);
    // Line numbers missing from `values` are written as empty lines, so the file always has
    // exactly `count` numbered lines.
    text += (it != values.end() ? it->second : std::string()) + "\r\n";
  }
  return text;
}

std::map<int, std::string> Version12Values() {
  std::map<int, std::string> v = {{2, "3200"},
                                  {3, "0.45"},
                                  {4, "0.3"},
                                  {5, "22"},
                                  {6, "45"},
                                  {7, "86.5"},
                                  {8, "1.2"},
                                  {12, "5.43"},
                                  {15, "1.29"},
                                  {21, "1980"},
                                  {22, "400"},
                                  {23, "12"},
                                  {25, "29.92"},
                                  {26, "75"},
                                  {27, "50"},
                                  {28, "800"},
                                  {30, "7"},
                                  {31, "5"},
                                  {37, "0.25"},
                                  {38, "Y"},
                                  {39, "2"},
                                  {82, "550"},
                                  {83, "700"},
                                  {84, "225"},
                                  {85, "200"},
                                  {86, "300"},
                                  {87, "30"},
                                  {88, "103"},
                                  {89, "63"},
                                  {90, "64"},
                                  {91, "15.5"},
                                  {92, "2x"},
                                  {93, "11"},
                                  {94, "38"},
                                  {95, "52"},
                                  {96, "57"},
                                  {97, "53"},
                                  {151, " Street stock from 1998 "},
                                  {153, "third comment line"}};
  for (int r = 0; r < 14; ++r) {
    v[109 + 3 * r] = std::to_string(3000 + 250 * r);
    v[110 + 3 * r] = std::to_string(r == 3 ? 420 : 380 + r);
    v[111 + 3 * r] = std::to_string(200 + 10 * r);
  }
  for (int k = 0; k <= 5; ++k)
    for (int i = 0; i <= 3; ++i) v[161 + 4 * k + i] = std::to_string(10 * k + i);
  return v;
}

using OldVersionsTest = FilesTest;

TEST_F(OldVersionsTest, UnmarkedVersion12VehicleIsPlacedByTheImportTables) {
  // The first line is empty (no version mark), and the file has exactly 184 numbered lines; the
  // refusal test shows that 183 or 185 lines are refused.
  tmp.Write("old", OldVehicle("", 184, Version12Values()));
  FillStore(specs, "keep");
  // Copy of the filled store, used to prove that slots the import does not name keep their old
  // text.
  const SpecStore before = specs;
  dialogs.Typing("350");
  ReadResult r = ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, Path("old"));
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.version, FileVersion::V12);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].kind, RecordedDialog::kInput);
  EXPECT_EQ(dialogs.Shown()[0].title, "Engine Cubic Inches");
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "This Version 1 vehicle file does not include an Engine Cubic Inches.\r\n\r\nEnter your estimate of the "
      "Cubic Inches or click on Cancel and the program will estimate it for you.");
  // The input dialog offers no default text.
  EXPECT_EQ(dialogs.Shown()[0].offered, "");

  // The typed answer lands at (1, 1); (1, 0) and (1, 2) are set to "0" and (1, 6) is emptied.
  EXPECT_EQ(specs.Text(1, 1), "350");
  EXPECT_EQ(specs.Text(1, 0), "0");
  EXPECT_EQ(specs.Text(1, 2), "0");
  EXPECT_EQ(specs.Text(1, 6), "");
  EXPECT_EQ(specs.Text(1, 3), before.Text(1, 3));  // not named: kept
  EXPECT_EQ(specs.powerCurve[0], (PowerCurveRow{"3000", "380", "200"}));
  EXPECT_EQ(specs.powerCurve[13], (PowerCurveRow{"6250", "393", "330"}));

  struct Expect {
    int menu, spec;
    const char* text;
  };
  const Expect expected[] = {
      {2, 0, "3200"}, {2, 1, "52"},    {2, 2, "57"},    {2, 3, "53"},    {2, 4, "15.5"},  {2, 5, "103"},
      {2, 6, "5.43"}, {2, 7, "1"},     {2, 8, "0"},     {2, 12, "1"},    {2, 9, "0.45"},  {2, 10, "0.3"},
      {2, 11, "22"},  {2, 13, "1.29"}, {2, 15, "45"},   {2, 16, "86.5"}, {2, 17, "86.5"}, {2, 14, "3"},
      {2, 18, "10"},  {2, 19, "96"},   {3, 0, "0"},     {3, 8, "1"},     {3, 16, "2"},    {3, 24, "3"},
      {3, 1, "10"},   {3, 29, "53"},   {3, 55, "0"},    {3, 56, "0"},    {3, 34, "700"},  {3, 43, "550"},
      {3, 37, "-3"},  {3, 46, "1"},    {3, 39, "31.5"}, {3, 48, "31.5"}, {3, 50, "300"},  {3, 51, "30"},
      {3, 52, "1"},   {3, 53, "1.5"},  {3, 54, "0"},    {4, 0, "0"},     {4, 4, "0"},     {4, 5, "0"},
      {4, 1, "225"},  {4, 9, "200"},   {4, 2, "32.0"},  {4, 10, "32.0"}, {4, 3, "19.0"},  {4, 11, "19.0"},
      {4, 6, "22.5"}, {4, 14, "22.5"}, {4, 12, "0"},    {4, 13, "0"},    {4, 27, "0"},    {4, 7, "15"},
      {4, 8, "11"},   {4, 15, "15"},   {4, 16, "11"},   {5, 0, "0"},     {5, 1, "29.92"}, {5, 2, "75"},
      {5, 3, "50"},   {5, 4, "800"},   {5, 5, "6"},     {5, 6, "0"},     {5, 7, "0"},     {5, 8, "1980"},
      {5, 9, "400"},  {5, 10, "12"},   {5, 11, "0"},    {5, 12, "3"},    {5, 13, "1"},
  };
  for (const Expect& e : expected) EXPECT_EQ(specs.Text(e.menu, e.spec), e.text) << e.menu << "," << e.spec;
  // (3, 4) to (3, 7) are emptied first, then 4 and 5 are set again from the point lines.
  EXPECT_EQ(specs.Text(3, 6), "");
  EXPECT_EQ(specs.Text(3, 7), "");
  EXPECT_EQ(specs.Text(3, 4), "40");
  EXPECT_EQ(specs.Text(3, 57), before.Text(3, 57));
  EXPECT_EQ(specs.Text(4, 17), before.Text(4, 17));
  EXPECT_EQ(specs.Slot(160), before.Slot(160));  // menu 6 is not in the old file

  EXPECT_EQ(specs.comments[0], "Street stock from 1998\r\n\r\nthird comment line\r\n\r\n\r\n\r\n");
  // The second comment is emptied, while the first takes the vehicle file's comment.
  EXPECT_EQ(specs.comments[1], "");
  // The vehicle entry names the opened file, and the engine and rear entries are reset to Untitled
  // in their libraries.
  EXPECT_EQ(specs.files[0], (ComponentFile{Path("old"), "old"}));
  EXPECT_EQ(specs.files[1], (ComponentFile{Path("ENGINE/Untitled"), "Untitled"}));
  EXPECT_EQ(specs.files[3], (ComponentFile{Path("REAR/Untitled"), "Untitled"}));
  // Opening a file leaves no changed flags set.
  EXPECT_EQ(specs.changed, (ChangedFlags{0, 0, 0, 0}));
}

TEST_F(OldVersionsTest, CubicInchesAnswerOutsideTheTorqueRangeIsEstimated) {
  struct Case {
    std::optional<std::string> answer;
    int peakTorque;
    const char* cubicInches;
  };
  const Case cases[] = {
      {"350", 420, "350"},  {"", 420, "378"},      {std::nullopt, 420, "378"}, {"5000", 420, "378"},
      {"41", 420, "378"},   {"42", 420, "42"},     {"abc", 420, "378"},        {std::nullopt, 800, "650"},
      {"-300", 420, "378"}, {"1e400", 420, "378"},
  };
  // Each case gets a fresh store and fresh dialogs, so no answer or value carries over to the next
  // case.
  for (const Case& c : cases) {
    auto values = Version12Values();
    values[110 + 9] = std::to_string(c.peakTorque);
    tmp.Write("old", OldVehicle("", 184, values));
    ScriptedDialogs d;
    d.Typing(c.answer);
    SpecStore s;
    FileContext fc{folder, s, files, d};
    ASSERT_TRUE(ReadSpecFile(fc, kKindVehicle, OpenMode::Open, Path("old")).Ok());
    EXPECT_EQ(s.Text(1, 1), c.cubicInches) << c.answer.value_or("(Cancel)") << " at " << c.peakTorque;
  }
}

TEST_F(OldVersionsTest, MarkedVersion12NeedsNoLineCount) {
  // A marked file has the mark, a second header line, and only 170 numbered lines, yet it is read
  // without the 184-line check that unmarked files get.
  tmp.Write("old", OldVehicle("OVW.QVK-1.2", 170, Version12Values(), "a second header line"));
  dialogs.Typing(std::nullopt);
  ReadResult r = ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, Path("old"));
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.version, FileVersion::V12);
  EXPECT_EQ(specs.Text(2, 0), "3200");
  EXPECT_EQ(specs.Text(3, 16), "2");
  EXPECT_EQ(specs.Text(3, 29), "");  // line 184 is past the end of this file
}

TEST_F(OldVersionsTest, Version11IsConvertedAndTheUserTold) {
  std::map<int, std::string> v = {{2, "3000"}, {3, "0.5"},   {4, "0.3"},        {7, "13.5"},
                                  {8, "0.75"}, {12, "4.11"}, {37, "7"},         {83, "700"},
                                  {84, "225"}, {95, "52"},   {113, "v1.1 car"}, {118, "end"}};
  for (int r = 0; r < 14; ++r) {
    v[71 + 3 * r] = std::to_string(2500 + 300 * r);
    v[72 + 3 * r] = "300";
    // The third value of each row is rpm × 300 / 5252, truncated.
    v[73 + 3 * r] = std::to_string((2500 + 300 * r) * 300 / 5252);
  }
  tmp.Write("old", OldVehicle("", 118, v));
  FillStore(specs);
  dialogs.Typing("327");
  ReadResult r = ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, Path("old"));
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.version, FileVersion::V11);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(
      dialogs.Messages()[0],
      "Version 1.1 files are modified as follows:\r\n\r\n  -  Lift Coefficient is reduced to be more realistic\r\n"
      "  -  Tire Roll Radius is converted to Tire Circumference\r\n\r\nAlso, you must enter in several suspension "
      "specs by hand which were not available in v1.1.");
  EXPECT_EQ(dialogs.Shown()[0].title, "");
  // The conversion notice has no title and is shown before the cubic-inch input.
  EXPECT_EQ(dialogs.Shown()[0].kind, RecordedDialog::kMessage);  // before the cubic-inch question
  EXPECT_EQ(specs.Text(2, 10), ".10");
  EXPECT_EQ(specs.Text(2, 16), "87.32");
  EXPECT_EQ(specs.Text(2, 14), "1");
  EXPECT_EQ(specs.Text(2, 18), "6");
  EXPECT_EQ(specs.Text(2, 19), "94");
  EXPECT_EQ(specs.Text(5, 5), "0");
  EXPECT_EQ(specs.Text(1, 1), "327");
  EXPECT_EQ(specs.powerCurve[1].rpm, "2800");
  // The filled suspension menus are emptied, as the notice tells the user to enter them by hand.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(specs.Text(2, k), "");
  for (int spec = 0; spec <= 60; ++spec) EXPECT_EQ(specs.Text(3, spec), "") << spec;
  for (int spec = 0; spec <= 17; ++spec) EXPECT_EQ(specs.Text(4, spec), "") << spec;
  EXPECT_EQ(specs.Text(4, 27), "0");
  EXPECT_EQ(specs.comments[0], "v1.1 car\r\n\r\n\r\n\r\n\r\nend\r\n");
}

TEST_F(OldVersionsTest, TireAndDataOutputTables) {
  struct Case {
    const char* grip;
    const char* type;
    const char* width;
    const char* factor;
  };
  const Case tires[] = {{"1.5", "4", "14", "102"}, {"1.4", "4", "10", "99"}, {"1.25", "3", "10", "100"},
                        {"1.1", "2", "10", "100"}, {"0.8", "1", "6", "100"}, {"0.7", "0", "6", "100"},
                        {"0.35", "0", "6", "50"},  {"", "0", "6", "0"}};
  for (const Case& c : tires) {
    std::vector<std::string> file(185, "");
    file[8] = c.grip;
    SpecStore s;
    PlaceOldVehicle(OldFileLines(file, 1, 200), FileVersion::V12, s, nullptr);
    EXPECT_EQ(s.Text(2, 14), c.type) << c.grip;
    EXPECT_EQ(s.Text(2, 18), c.width) << c.grip;
    EXPECT_EQ(s.Text(2, 19), c.factor) << c.grip;
  }
  const std::pair<const char*, const char*> outputs[] = {
      {"0.1", "8"}, {"0.2", "7"}, {"0.25", "6"}, {"0.5", "5"}, {"1", "4"},
      {"2", "3"},   {"2.5", "2"}, {"4", "1"},    {"5", "0"},   {"30", "0"}};
  for (auto [seconds, index] : outputs) {
    std::vector<std::string> file(185, "");
    file[37] = seconds;
    SpecStore s;
    PlaceOldVehicle(OldFileLines(file, 1, 200), FileVersion::V12, s, nullptr);
    EXPECT_EQ(s.Text(5, 5), index) << seconds;
  }
}

TEST_F(OldVersionsTest, RollCentreFileReadsAsAFrontSuspension) {
  std::string text = "QVK-RC*1\r\n";
  std::map<int, std::string> v = {{1, "0"},  {5, "28"},  {21, "27.5"}, {35, "650"}, {36, "-2.5"},
                                  {37, "2"}, {38, "10"}, {39, "1.25"}, {40, "500"}, {41, "1.5"},
                                  {42, "2"}, {43, "10"}, {44, "1.5"},  {10, "7.75"}};
  for (int k = 1; k <= 46; ++k) text += (v.count(k) ? v[k] : std::to_string(100 + k)) + "\r\n";
  // Neither the empty line, the -9999 line nor the line after it reaches the comment.
  text += "Old front from the shop\r\n\r\n-9999\r\nignored\r\n";
  tmp.Write("rc", text);
  FillStore(specs);
  const SpecStore before = specs;
  // The front flag set here is cleared by the read, and the first flag is set: {0,0,1,0} becomes
  // {1,0,0,0}.
  specs.changed = {0, 0, 1, 0};
  ReadResult r = ReadSpecFile(ctx, kKindFront, OpenMode::Open, Path("rc"));
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.version, FileVersion::RollCentre);
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(specs.Text(3, 0), "103");
  EXPECT_EQ(specs.Text(3, 2), "28");
  EXPECT_EQ(specs.Text(3, 7), "7.75");
  EXPECT_EQ(specs.Text(3, 31), "134");
  EXPECT_EQ(specs.Text(3, 34), "650");
  EXPECT_EQ(specs.Text(3, 37), "-2.5");
  EXPECT_EQ(specs.Text(3, 39), "34.25");
  EXPECT_EQ(specs.Text(3, 43), "500");
  EXPECT_EQ(specs.Text(3, 46), "1.5");
  EXPECT_EQ(specs.Text(3, 48), "33.5");
  EXPECT_EQ(specs.Text(3, 50), "");
  EXPECT_EQ(specs.Text(3, 51), "");
  EXPECT_EQ(specs.Text(3, 55), "0");
  EXPECT_EQ(specs.Text(3, 32), before.Text(3, 32));
  EXPECT_EQ(specs.Text(3, 60), before.Text(3, 60));
  EXPECT_EQ(specs.comments[kKindFront], "Old front from the shop\r\n  (Roll Center File)");
  EXPECT_EQ(specs.files[kKindFront], (ComponentFile{Path("rc"), "rc"}));
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(files.tBarReferenceLength.right, 7.75);

  auto preview = PreviewFile(ctx, kKindFront, Path("rc"));
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->first.substr(0, 35), "Preview: \r\n\r\nType: Roll Center File");
  // The preview comment carries no Roll Center tag.
  EXPECT_EQ(preview->comment, "Old front from the shop\r\n");
  EXPECT_EQ(preview->second.substr(0, 17), "\r\n\r\nTrack: 67.8\r\n");
}

TEST_F(OldVersionsTest, PreviewOfAnOldVehicleTakesItsItemsAndAsksNothing) {
  tmp.Write("old", OldVehicle("", 184, Version12Values()));
  FillStore(specs);
  const SpecStore before = specs;
  auto preview = PreviewFile(ctx, kKindVehicle, Path("old"));
  ASSERT_TRUE(preview);
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(preview->first,
            "Preview:  v1.2\r\n\r\nHP: 330\r\nRPM: 6250\r\nWt: 3200\r\nAxle: 5.43\r\nRtCirc: 86.5");
  EXPECT_EQ(preview->second, "\r\n\r\nDbl A Arm\r\nLF: 550\r\nRF: 700\r\nLR: 225\r\nRR: 200");
  EXPECT_EQ(preview->comment, "Street stock from 1998\r\n\r\nthird comment line\r\n\r\n\r\n\r\n");
  // A preview changes nothing in the store and asks no cubic-inch question.
  EXPECT_EQ(specs.Slots(), before.Slots());
  EXPECT_EQ(specs.comments, before.comments);
}

TEST_F(OldVersionsTest, FilesThatAreNotOursAreRefusedAndNothingChanges) {
  auto values = Version12Values();
  auto light = values;
  light[2] = "99";
  auto draggy = values;
  draggy[3] = "2.5";
  // The roll-centre case puts 132 characters of '1' on a single line after the mark, with no line
  // breaks.
  const std::pair<const char*, std::string> files[] = {
      {"183 lines", OldVehicle("", 183, values)},
      {"185 lines", OldVehicle("", 185, values)},
      {"weight below 100", OldVehicle("", 184, light)},
      {"drag above 2", OldVehicle("", 184, draggy)},
      {"other first line", OldVehicle("My car", 184, values)},
      {"empty file", ""},
      {"roll-centre file too short", "QVK-RC*\r\n" + std::string(44 * 3, '1')},
  };
  FillStore(specs);
  specs.changed = {1, 0, 1, 0};
  const SpecStore before = specs;
  for (const auto& [name, text] : files) {
    tmp.Write("bad", text);
    ScriptedDialogs d;
    // this->files names the fixture member, because the local array called files hides it.
    FileContext fc{folder, specs, this->files, d};
    // Only the roll-centre case is read as a front suspension.
    int kind = std::string(name).rfind("roll", 0) == 0 ? kKindFront : kKindVehicle;
    EXPECT_EQ(ReadSpecFile(fc, kind, OpenMode::Open, Path("bad")).status, ReadStatus::Refused) << name;
    EXPECT_EQ(d.Messages(),
              std::vector<std::string>{"This is not a Ovalwright file, and can not be used by the program"})
        << name;
    EXPECT_EQ(specs.Slots(), before.Slots()) << name;
    EXPECT_EQ(specs.powerCurve, before.powerCurve) << name;
    EXPECT_EQ(specs.comments, before.comments) << name;
    EXPECT_EQ(specs.files, before.files) << name;
    EXPECT_EQ(specs.changed, before.changed) << name;
  }
  // A roll-centre mark on another kind is no file of that kind.
  std::string rc = "QVK-RC*\r\n";
  // 46 lines are enough for a roll-centre file, so the refusals below come from the kind alone.
  for (int k = 0; k < 46; ++k) rc += "1\r\n";
  tmp.Write("rc", rc);
  EXPECT_EQ(ReadSpecFile(ctx, kKindRear, OpenMode::Open, Path("rc")).status, ReadStatus::Refused);
  EXPECT_EQ(ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, Path("rc")).status, ReadStatus::Refused);
}

}  // namespace
}  // namespace ovw::test
