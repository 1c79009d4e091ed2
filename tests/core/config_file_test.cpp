// The configuration file: field order, round trip, and the start-up read rules.
#include "core/config_file.h"

#include <gtest/gtest.h>

#include "core/baseline_plot_file.h"
#include "core/field_reader.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

using test::TempFolder;

// Every test indexes the written lines from zero, so field 49's single line sits at index 1476.
// The offsets used below (history lines from 27, the first tip block from 296, roll-centre
// baselines from 369) follow from this fixed layout.
constexpr size_t kLines = 1477;  // the 49 fields

// A configuration with something unusual in every kind of field.
ConfigFile BusyConfig() {
  // Starts from a default ConfigFile, so every field not set here keeps its start value, and the
  // whole-object comparison in the round-trip test covers those fields too.
  ConfigFile c;
  c.reservedText = "  leading blanks, and a comma";
  c.reservedValue = 2.675;
  c.reservedInteger = -3;
  c.resultsDisplayState = 2;
  c.graphPrintInColour = 1;
  c.vehicleChanged = 1;
  c.spare7 = 77;
  // The second text begins with a double quote, which the round-trip test expects back with single
  // quotes. The third is blanks only.
  c.graphOptionTexts = {"Speed, MPH", "\"quoted\" start", "   "};
  c.graphBackground = 15;
  c.analyzeDrawingStyle = -99;
  c.printOptions = {1, 0, 1, 0, 1};
  c.historyLines[0] = "Qualifying run, 4 deg colder";
  c.historyLines[1] = " 15.873";
  // Index 249 is the last history line. The unset lines between 1 and 249 still take one line
  // each, so later fields keep their positions.
  c.historyLines[249] = "last";
  c.companionProgram = 4;
  c.companionFolders = {"/opt/torqwell", "", "/home/ed/My Engines, old", "C:\\TW", " x"};
  c.customCompanionExe = "TQW.EXE";
  c.customCompanionTitle = "Torqwell Pro";
  c.tireWeightReminder = 1;
  c.beginnerLevel = 1;
  c.engineGraphThickLines = 1;
  c.camberGainDisplay = 3;
  c.camberGainTexts = {"-1.5", "2"};
  // Tips 0 to 19 and tips 20 to 39 are written in two separate blocks.
  c.tips.Set(3, 2);
  c.tips.Set(19, 2);
  // Tip 25 is in the second block, which writes value 1 unchanged, so it survives the round trip.
  // A 1 in the first block would not.
  c.tips.Set(25, 1);
  c.tips.Set(39, 2);
  c.analyzeBaselineName = "Baseline, Martinsville";
  // 1e20 and one third cannot be written exactly, so the round-trip test takes them from what was
  // read instead of from these literals.
  c.graphScales = {0, 120.5, -0.25, 1e20, 1.0 / 3.0, 7, 8, 9};
  c.browserPath = "/usr/bin/firefox";
  c.manualViewerPath = "C:\\Program Files\\Adobe\\Acrobat 5.0\\Reader\\";
  c.floppyDrive = "D";
  c.solidRearForWheelLoads = 1;
  c.graphType = 3;
  c.rollCentreSettings[0] = "1";
  c.rollCentreSettings[1] = "-2";
  c.rollCentreSettings[13] = "2.5";
  c.rollCentreShowsBaseline = "1";
  c.rollCentreBaselineState = "0";
  c.rollCentreBaselines[0] = "  4.3";
  // Index 1099 is the last roll-centre baseline, and its comma must stay inside one field.
  c.rollCentreBaselines[1099] = "-1.25, text";
  c.rollCentreComments[4] = "after shim change";
  c.printerOrientation = 2;
  return c;
}

TEST(ConfigFile, WritesAllFieldsInOrder) {
  ConfigFile c;
  c.vehicleChanged = 1;            // field 6
  c.beginnerLevel = 1;             // field 24
  c.floppyDrive = "E";             // field 37
  c.solidRearForWheelLoads = 1;    // field 38
  c.tips.Set(0, 2);                // field 30, first line
  c.tips.Set(20, 1);               // field 39, first line
  c.printerOrientation = 2;        // field 49, last line
  c.historyLines[0] = "T";         // field 16
  c.rollCentreBaselines[0] = "B";  // field 45
  c.rollCentreComments[0] = "C";   // field 46
  c.graphScales[0] = 0.5;          // field 32
  auto lines = ConfigFileLines(c);
  ASSERT_EQ(lines.size(), kLines);
  // Field 6 is a single line, so it lands at index 5.
  EXPECT_EQ(lines[5], "1");
  EXPECT_EQ(lines[27], "T");
  EXPECT_EQ(lines[288], "1");
  EXPECT_EQ(lines[296], "2");
  // A fraction below one is written without its leading zero.
  EXPECT_EQ(lines[317], ".5");
  EXPECT_EQ(lines[329], "E");
  EXPECT_EQ(lines[330], "1");
  EXPECT_EQ(lines[331], "1");
  EXPECT_EQ(lines[369], "B");
  // The 1100 baseline lines run from index 369 to 1468, so the comments begin right after them, at
  // 1469.
  EXPECT_EQ(lines[1469], "C");
  EXPECT_EQ(lines[1476], "2");
}

TEST(ConfigFile, FileTheProgramWroteReadsBackByteIdentical) {
  TempFolder tmp;
  // Writes, reads, then writes again. Identical bytes mean the reader brings back everything the
  // writer puts out, quoting and number texts included.
  ASSERT_TRUE(WriteConfigFile(tmp / kConfigFileName, BusyConfig()).ok);
  const std::string first = tmp.Read(kConfigFileName);
  ConfigReadResult read = ReadConfigFile(tmp / kConfigFileName);
  EXPECT_FALSE(read.problem);
  ASSERT_TRUE(WriteConfigFile(tmp / kConfigFileName, read.config).ok);
  EXPECT_EQ(tmp.Read(kConfigFileName), first);
  // and the values themselves came back
  ConfigFile expected = BusyConfig();
  expected.graphOptionTexts[1] = "'quoted' start";       // a leading quote cannot survive a field
  expected.graphScales[3] = read.config.graphScales[3];  // 15 significant digits
  expected.graphScales[4] = read.config.graphScales[4];
  // The 15-digit text still brings one third back to within 1e-14.
  EXPECT_NEAR(read.config.graphScales[4], 1.0 / 3.0, 1e-14);
  EXPECT_EQ(read.config, expected);
}

TEST(ConfigFile, ShownThisRunTipsAreNotKeptAcrossRuns) {
  ConfigFile c;
  c.tips.Set(15, TipFlags::kShownThisRun);
  c.tips.Set(16, TipFlags::kNeverAgain);
  c.tips.Set(20, TipFlags::kShownThisRun);
  auto lines = ConfigFileLines(c);
  // In the first tip block a shown-this-run flag is written as 0, so the tip shows again at the
  // next start. Never-again (2) is kept.
  EXPECT_EQ(lines[296 + 15], "0");
  EXPECT_EQ(lines[296 + 16], "2");
  // Tip 20 is the first line of the second block, at index 331, where value 1 is written
  // unchanged.
  EXPECT_EQ(lines[331], "1");
}

TEST(ConfigFile, ReadRulesForHandWrittenFile) {
  auto lines = ConfigFileLines(ConfigFile{});
  // Values 0, 1, 2 repeat over tips 0 to 19. Reading keeps only 2 in this block and turns every
  // other value to 0.
  for (int tip = 0; tip < 20; ++tip) lines[296 + tip] = std::to_string(tip % 3);  // 0, 1, 2, 0, ...
  // An out-of-range 7 with blanks around it raises no problem. For tip 4 it reads as 0, the same
  // as the 1 it replaces would.
  lines[296 + 4] = " 7 ";
  // The second block keeps 0, 1 and 2 exactly as written.
  for (int tip = 20; tip < 40; ++tip) lines[331 + tip - 20] = std::to_string(tip % 3);
  // A lower-case drive letter is read back upper-case.
  lines[329] = "d";
  lines[288] = " 1 ";  // an integer with blanks around it
  ConfigReadResult r = ParseConfigLines(lines);
  EXPECT_FALSE(r.problem);
  for (int tip = 0; tip < 20; ++tip) EXPECT_EQ(r.config.tips.Get(tip), tip % 3 == 2 ? 2 : 0) << tip;
  for (int tip = 20; tip < 40; ++tip) EXPECT_EQ(r.config.tips.Get(tip), tip % 3) << tip;
  EXPECT_EQ(r.config.floppyDrive, "D");
  EXPECT_EQ(r.config.beginnerLevel, 1);
}

TEST(ConfigFile, ShortFileKeepsStartValuesQuietly) {
  auto full = ConfigFileLines(BusyConfig());
  // 290 lines are indices 0 to 289, ending with field 25. Every field after it keeps its default,
  // and no problem is flagged.
  std::vector<std::string> lines(full.begin(), full.begin() + 290);  // up to field 25
  ConfigReadResult r = ParseConfigLines(lines);
  EXPECT_FALSE(r.problem);
  EXPECT_EQ(r.config.beginnerLevel, 1);
  EXPECT_EQ(r.config.engineGraphThickLines, 1);
  EXPECT_EQ(r.config.historyLines[0], "Qualifying run, 4 deg colder");
  EXPECT_EQ(r.config.companionFolders[2], "/home/ed/My Engines, old");
  EXPECT_EQ(r.config.floppyDrive, "");
  EXPECT_EQ(r.config.solidRearForWheelLoads, 0);
  EXPECT_EQ(r.config.tips.Get(19), 0);
  EXPECT_EQ(r.config.printerOrientation, 0);
}

TEST(ConfigFile, EmptyFileIsNotAProblem) {
  TempFolder tmp;
  // A zero-length file counts as read: no problem, and every field at its start value.
  tmp.Write(kConfigFileName, "");
  ConfigReadResult r = ReadConfigFile(tmp / kConfigFileName);
  EXPECT_FALSE(r.problem);
  EXPECT_EQ(r.config, ConfigFile{});
}

TEST(ConfigFile, MissingFileIsAProblemWithStartValues) {
  TempFolder tmp;
  // Nothing is written first, so the file does not exist. This is reported as a problem while
  // every tip stays showable.
  ConfigReadResult r = ReadConfigFile(tmp / kConfigFileName);
  EXPECT_TRUE(r.problem);
  EXPECT_EQ(r.config.beginnerLevel, 0);
  for (int tip = 0; tip < TipFlags::kCount; ++tip) EXPECT_TRUE(r.config.tips.ShouldShow(tip));
}

TEST(ConfigFile, SomethingThereThatCannotBeReadIsUnreadableAndKeptAside) {
  TempFolder tmp;
  // An absent file is a first start and not unreadable. Only something present that cannot be read
  // sets that flag.
  EXPECT_FALSE(ReadConfigFile(tmp / kConfigFileName).unreadable);  // a first start
  // A directory at the file's path exists but cannot be read as a file.
  std::filesystem::create_directory(tmp / kConfigFileName);
  ConfigReadResult r = ReadConfigFile(tmp / kConfigFileName);
  EXPECT_TRUE(r.problem);
  EXPECT_TRUE(r.unreadable);

  // Each unreadable file keeps a name of its own; none is ever written over.
  tmp.Write(std::string(kConfigFileName) + ".bak", "kept earlier");
  std::string error;
  // The plain .bak name is taken, so the kept copy gets .1.bak. The directory itself is moved,
  // which leaves the config path empty and the earlier .bak unchanged.
  auto kept = KeepUnreadableConfig(tmp / kConfigFileName, &error);
  ASSERT_TRUE(kept) << error;
  EXPECT_EQ(kept->filename(), std::string(kConfigFileName) + ".1.bak");
  EXPECT_TRUE(std::filesystem::is_directory(*kept));
  EXPECT_FALSE(std::filesystem::exists(tmp / kConfigFileName));
  EXPECT_EQ(tmp.Read(std::string(kConfigFileName) + ".bak"), "kept earlier");
}

TEST(ConfigFile, TextWhereANumberBelongsIsAProblemButReadingGoesOn) {
  auto lines = ConfigFileLines(BusyConfig());
  // Field 4 is resultsDisplayState. Bad text there sets the problem flag and leaves that field at
  // 0, while later fields, through the last, are still read.
  lines[3] = "garbage";  // field 4
  ConfigReadResult r = ParseConfigLines(lines);
  EXPECT_TRUE(r.problem);
  EXPECT_EQ(r.config.resultsDisplayState, 0);
  EXPECT_EQ(r.config.beginnerLevel, 1);
  EXPECT_EQ(r.config.printerOrientation, 2);
}

TEST(ConfigFile, BinaryJunkNeverCrashes) {
  std::string junk;
  // Only checks that reading arbitrary bytes returns; the result is not examined.
  for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 7919) % 256);
  TempFolder tmp;
  tmp.Write(kConfigFileName, junk);
  ConfigReadResult r = ReadConfigFile(tmp / kConfigFileName);
  (void)r;
  SUCCEED();
}

TEST(FieldReader, FieldsRunToCommaOrLineEnd) {
  // Field stops at a comma or line end and trims blanks outside quotes, and a quoted field keeps
  // its comma. WholeLine returns what is left of the current line, leading blank included, or else
  // the next whole line.
  FieldReader in({"5, 6", " \"a, b\" ,7", "rest of, line", "x"});
  EXPECT_EQ(in.Field(), "5");
  EXPECT_EQ(in.Field(), "6");
  EXPECT_EQ(in.Field(), "a, b");
  EXPECT_EQ(in.Field(), "7");
  EXPECT_EQ(in.Field(), "rest of");
  EXPECT_EQ(in.WholeLine(), " line");
  EXPECT_EQ(in.WholeLine(), "x");
  // Past the last line, both calls give nullopt.
  EXPECT_EQ(in.Field(), std::nullopt);
  EXPECT_EQ(in.WholeLine(), std::nullopt);
}

TEST(FieldReader, WrittenFieldTextsReadBack) {
  // FieldText makes the written form of a text. Reading it back and writing it again must give the
  // same written form. Texts without a double quote must also come back exactly, while quoted ones
  // may change.
  for (std::string text : {"", "plain", "a,b", " lead", "trail ", "\"q\"", "in\"side", "\"q,\"", "a\"b, c"}) {
    FieldReader in({FieldText(text)});
    auto read = in.Field();
    ASSERT_TRUE(read);
    EXPECT_EQ(FieldText(*read), FieldText(text)) << text;  // writes out the same again
    if (text.find('"') == std::string::npos) {
      EXPECT_EQ(*read, text);
    }
  }
}

TEST(BaselinePlotFile, RoundTripAndShortFile) {
  TempFolder tmp;
  BaselinePlotFile b;
  // The file holds ten values per row, row after row. Row 0 column 9 is line index 9, and row 104
  // column 9 is the last of the 1050 lines.
  b.Set(0, 0, "12.5");
  b.Set(0, 9, "x");
  b.Set(104, 9, "last, with comma");
  ASSERT_TRUE(WriteBaselinePlotFile(tmp / kBaselinePlotFileName, b).ok);
  auto lines = ReadTextLines(tmp / kBaselinePlotFileName);
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 1050u);
  EXPECT_EQ((*lines)[9], "x");
  EXPECT_EQ(ReadBaselinePlotFile(tmp / kBaselinePlotFileName), b);

  // A two-line file fills only row 0, columns 0 and 1. Everything else reads as empty, and a
  // missing file gives the default.
  tmp.Write("short.QVK", "1\r\n2\r\n");
  BaselinePlotFile s = ReadBaselinePlotFile(tmp / "short.QVK");
  EXPECT_EQ(s.At(0, 1), "2");
  EXPECT_EQ(s.At(0, 2), "");
  EXPECT_EQ(ReadBaselinePlotFile(tmp / "missing.QVK"), BaselinePlotFile{});
}

TEST(TipFlags, ClosingRules) {
  TipFlags t;
  // Closing without the tick marks the tip as shown this run.
  t.Closed(5, false);
  EXPECT_EQ(t.Get(5), TipFlags::kShownThisRun);
  EXPECT_FALSE(t.ShouldShow(5));
  t.Closed(6, false);  // calculation warnings come back each time
  t.Closed(7, false);
  EXPECT_TRUE(t.ShouldShow(6));
  EXPECT_TRUE(t.ShouldShow(7));
  // A ticked close turns even a calculation warning to never-again.
  t.Closed(6, true);
  EXPECT_EQ(t.Get(6), TipFlags::kNeverAgain);
  t.RestartAll();
  for (int tip = 0; tip < TipFlags::kCount; ++tip) EXPECT_TRUE(t.ShouldShow(tip));
  // Tip numbers outside the range, such as 40 and -1, are never shown.
  EXPECT_FALSE(t.ShouldShow(40));
  EXPECT_FALSE(t.ShouldShow(-1));
}

}  // namespace
}  // namespace ovw
