// The analysis report: track size words, which paragraphs a run gets, how the report is split
// into printed pages, and the printed pages themselves.
#include "results/analysis_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/field_reader.h"
#include "core/shipped_data.h"
#include "core/text_file.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

// Each case is a length in feet and the words for it; the cases pin the edges: 1850 still reads
// plain 3/8 while 1820 reads short, 515 reads 1/8 while 514 is much shorter, and a negative length
// takes the much shorter words too.
TEST(TrackSizeWords, NearestEighthOfAMileWithShortAndLong) {
  const struct {
    double feet;
    const char* words;
  } cases[] = {
      {2640, "1/2"},
      {2000, "3/8"},
      {1850, "3/8"},
      {1820, "short 3/8"},
      {2150, "long 3/8"},
      {5250, "1"},
      {7920, "1 1/2"},
      {400, "much shorter than 1/8"},
      {1320, "1/4"},
      {3960, "3/4"},
      {10560, "2"},
      {660, "1/8"},
      {514, "much shorter than 1/8"},
      {515, "1/8"},
      {-100, "much shorter than 1/8"},
      {13200, "2 1/2"},
  };
  // The feet are streamed after the check, so a failure names the case.
  for (const auto& c : cases) EXPECT_EQ(TrackSizeWords(c.feet), c.words) << c.feet;
}

TEST(TrackSizeWords, StraightawayToTheNearestTenFeet) {
  // 0.5 x (2640 - 3.14 x 220) = 974.6, 975 as a whole number, 980 to the nearest 10.
  EXPECT_EQ(StraightawayFeet(2640, 200), 980);
  EXPECT_EQ(StraightawayFeet(1980, 150), 720);  // 0.5 x (1980 - 533.8) = 723.1
  EXPECT_EQ(StraightawayFeet(100, 200), -290);  // no straight at all reads as negative, not a crash
}

// Blocks of lines appended one after another; each report length is 100 per block.
struct PageCase {
  // Line counts of the blocks, in the order they are added.
  std::vector<int> blocks;
  // The number of pages expected.
  int pages;
  // The report length at which each page but the last ends.
  std::vector<size_t> ends;
};

TEST(ReportPages, AParagraphThatWouldReach55LinesStartsTheNextPage) {
  // Tracing the last case: 8 + 20 + 20 = 48, and adding 14 would make 62, so page 2 opens at
  // length 200; 14 + 54 = 68 opens page 3 at 300; the 54-line block fits alone, and one more line
  // would make 55, so page 4 opens at 400.
  const PageCase cases[] = {
      {{10, 20, 16}, 1, {}},                      // 8 + 46 = 54 lines: one page
      {{10, 20, 17}, 2, {200}},                   // 55 lines: the third block opens page 2
      {{46, 1}, 2, {100}},                        // a full first page, the next line goes over
      {{40, 40, 40}, 3, {100, 200}},              // two paragraphs that each start a page
      {{20, 20, 14, 54, 1}, 4, {200, 300, 400}},  // a 54-line block fills a page alone
  };
  for (const PageCase& c : cases) {
    ReportPages pages;
    size_t length = 0;
    // length += 100 passes the report length at each block's end, so every page end is a multiple
    // of 100.
    for (int lines : c.blocks) pages.AddBlock(lines, length += 100);
    EXPECT_EQ(pages.pageCount, c.pages) << ::testing::PrintToString(c.blocks);
    EXPECT_EQ(pages.pageEnds, c.ends) << ::testing::PrintToString(c.blocks);
  }
}

// Page n runs from the end of page n - 1 (or 0 for page 1) to its own end, and the last page runs
// to the end of the text; with ends 4 and 9, page 2 is characters 4 to 9, "\r\nbbb".
TEST(ReportPages, SlicesRunFromThePageBeforeToTheirOwnEnd) {
  ReportPages pages;
  pages.pageCount = 3;
  pages.pageEnds = {4, 9};
  const std::string text = "aaaa\r\nbbb\r\ncc";
  EXPECT_EQ(pages.PageText(text, 1), "aaaa");
  EXPECT_EQ(pages.PageText(text, 2), "\r\nbbb");
  EXPECT_EQ(pages.PageText(text, 3), "\r\ncc");
  EXPECT_EQ(pages.PageText(text, 4), "");
  // Page 0 and pages past pageCount give empty text.
  EXPECT_EQ(pages.PageText(text, 0), "");
  // Page ends past the text (a damaged record) give what there is, never a crash.
  pages.pageEnds = {40, 90};
  // Both ends lie past the 13-character text, so page 1 reaches only the end of the text and page
  // 2 starts beyond it and comes back empty.
  EXPECT_EQ(pages.PageText(text, 1), text);
  EXPECT_EQ(pages.PageText(text, 2), "");
}

// A program folder whose paragraph files name themselves and show the value and degree word
// they were given: line 2 "<NAME>=" value ";" and line 3 "deg" word ";".
class AnalysisReportTest : public ::testing::Test {
 protected:
  // The first four files hold only a "#name" title and a blank line; the rest add a value line and
  // a degree line, which Paragraphs uses to recover the number and degree word the report filled
  // in.
  AnalysisReportTest() {
    for (const char* name : {"TRACKSPC", "aggres", "RTHROK", "CSTHROK"})
      dir_.Write(std::string("ANALYS/") + name, std::string("\"#") + name + "\"\r\n\" \"\r\n");
    for (const char* name :
         {"MINRPM", "MAXRPM", "LIFTCOEF", "RTHRLO", "CSTHRLO", "SSTHRLO", "BOG", "hirpm", "hppk"}) {
      dir_.Write(std::string("ANALYS/") + name,
                 std::string("\"#") + name + "\"\r\n\"" + name + "=\",\";\"\r\n\"deg\",\";\"\r\n\" \"\r\n");
    }
    // These baseline inputs bring in only the three paragraphs every report gets; each case below
    // changes one thing from here.
    in_.lapTime = 16.5;
    in_.lowestCornerRpm = 4200;
    in_.statistics.maxRpm = 7100;
    in_.statistics.lowRpmText = "4600";
    in_.statistics.highRpmText = "6900";
    in_.statistics.rpmAtPeakTorque = 5000;
    in_.statistics.rpmAtPeakHp = 6500;
    in_.bankingDeg = 14;
    in_.trackLengthFt = 2640;
    in_.infieldWidthFt = 200;
    in_.liftCoefficient = 0.3;
    in_.accelerationStyle = 3;
    in_.brakingStyle = 3;
  }

  // The paragraphs of the report in order, with the value and degree they carried.
  std::vector<std::string> Paragraphs(const AnalysisInputs& in) const {
    // The report is split back into lines, and each "#" line starts a new entry in the result.
    const AnalysisReportText report = AnalysisReport(ProgramFolder(dir_.Path()), in);
    std::vector<std::string> out;
    for (const std::string& line : SplitLines(report.text)) {
      if (line.rfind("#", 0) == 0) {
        out.push_back(line.substr(1));
      } else if (line.find("=") != std::string::npos && line.back() == ';') {
        // This keeps everything from '=' up to the closing ';', so "MINRPM= 4200;" adds "= 4200"
        // to the current entry.
        out.back() += line.substr(line.find('='), line.size() - line.find('=') - 1);
      } else if (line.rfind("deg", 0) == 0) {
        // This drops "deg" and the closing ';' and adds what lay between them after a '|', so an
        // entry reads name, value, then degree word.
        out.back() += "|" + line.substr(3, line.size() - 4);
      }
    }
    return out;
  }

  test::TempFolder dir_;
  AnalysisInputs in_;
};

TEST_F(AnalysisReportTest, HeaderSaysLapTimeTrackAndStraightaways) {
  const AnalysisReportText report = AnalysisReport(ProgramFolder(dir_.Path()), in_);
  const std::vector<std::string> lines = SplitLines(report.text);
  ASSERT_GE(lines.size(), 9u);
  // The first seven report lines form the header, blank lines in it being a single space.
  const std::vector<std::string> header(lines.begin(), lines.begin() + 7);
  EXPECT_EQ(header,
            (std::vector<std::string>{
                " ", "Analysis Report", " ", "The program predicts 16.5 second laps for this vehicle",
                "on a 1/2 mile track, with 14 deg banks and", "approximately 980 foot straightaways.", " "}));
  // The report closes with a one-space line and then the end line.
  EXPECT_EQ(lines[lines.size() - 2], " ");
  EXPECT_EQ(lines.back(), "End of Analysis Report");
  EXPECT_NE(report.text.find("\r\n"), std::string::npos);
  // The first line feed comes straight after the first carriage return, so lines are joined with
  // CRLF and not with a bare LF.
  EXPECT_EQ(report.text.find('\n', 0), report.text.find("\r\n") + 1);
}

TEST_F(AnalysisReportTest, ParagraphsChosenByTheRunsChecks) {
  // The always-present paragraphs are TRACKSPC, MINRPM carrying lowestCornerRpm 4200, and MAXRPM
  // carrying maxRpm 7100, the last two with no degree word.
  const std::vector<std::string> always = {"TRACKSPC", "MINRPM= 4200| ", "MAXRPM= 7100| "};
  // The cases pin the thresholds: lift 0.15 adds nothing while 0.1 does, with values written
  // without the leading zero (".1", "-.1"); a drive style of 5 on either pedal brings in aggres,
  // and 4 does not.
  const struct {
    const char* what;
    void (*change)(AnalysisInputs&);
    std::vector<std::string> extra;
  } cases[] = {
      {"nothing unusual", [](AnalysisInputs&) {}, {}},
      {"lift 0.15", [](AnalysisInputs& in) { in.liftCoefficient = 0.15; }, {}},
      {"lift 0.1", [](AnalysisInputs& in) { in.liftCoefficient = 0.1; }, {"LIFTCOEF= .1| somewhat "}},
      {"lift -0.1", [](AnalysisInputs& in) { in.liftCoefficient = -0.1; }, {"LIFTCOEF=-.1| Very "}},
      {"lift -0.5", [](AnalysisInputs& in) { in.liftCoefficient = -0.5; }, {"LIFTCOEF=-.5| EXTREMELY "}},
      {"hard acceleration", [](AnalysisInputs& in) { in.accelerationStyle = 5; }, {"aggres"}},
      {"hard braking", [](AnalysisInputs& in) { in.brakingStyle = 5; }, {"aggres"}},
      {"style 4", [](AnalysisInputs& in) { in.brakingStyle = in.accelerationStyle = 4; }, {}},
      {"traction fine, rollover",
       [](AnalysisInputs& in) {
         // With rollover and slide both set, the rollover paragraph is the one chosen.
         in.statistics.tractionThrottle = 80;
         in.statistics.rollover = in.statistics.slide = true;
       },
       {"RTHROK"}},
      {"traction fine, slide",
       [](AnalysisInputs& in) {
         // A traction throttle of 75 still counts as fine.
         in.statistics.tractionThrottle = 75;
         in.statistics.slide = true;
       },
       {"CSTHROK"}},
      {"traction fine, neither", [](AnalysisInputs& in) { in.statistics.tractionThrottle = 80; }, {}},
      {"traction 60, rollover",
       [](AnalysisInputs& in) {
         // Traction of 60 and 50 grade as somewhat, 49 as Very, 24 and 10 as EXTREMELY, and with
         // neither flag set the SSTHRLO paragraph is the one used.
         in.statistics.tractionThrottle = 60;
         in.statistics.rollover = true;
       },
       {"RTHRLO= 60| somewhat "}},
      {"traction 49, slide",
       [](AnalysisInputs& in) {
         in.statistics.tractionThrottle = 49;
         in.statistics.slide = true;
       },
       {"CSTHRLO= 49| Very "}},
      {"traction 24",
       [](AnalysisInputs& in) { in.statistics.tractionThrottle = 24; },
       {"SSTHRLO= 24| EXTREMELY "}},
      {"traction 50",
       [](AnalysisInputs& in) { in.statistics.tractionThrottle = 50; },
       {"SSTHRLO= 50| somewhat "}},
      {"weak pull low", [](AnalysisInputs& in) { in.statistics.lowRpmRatio = 0.59; }, {"BOG= 4600| "}},
      {"low RPM under 0.8 x torque peak",
       [](AnalysisInputs& in) { in.statistics.lowRpmText = "3990"; },
       {"BOG= 3990| "}},
      {"no low RPM row", [](AnalysisInputs& in) { in.statistics.lowRpmText = ""; }, {}},
      {"over-revving",
       [](AnalysisInputs& in) {
         // A high-RPM ratio of 0.39 with an RPM text brings in hirpm carrying that text.
         in.statistics.highRpmRatio = 0.39;
         in.statistics.highRpmText = "7400";
       },
       {"hirpm= 7400| "}},
      {"never past the HP peak",
       [](AnalysisInputs& in) { in.statistics.highRpmText = ""; },
       {"hppk= 6500| "}},
      {"weak but no RPM",
       [](AnalysisInputs& in) {
         // Without a high-RPM text, hppk is chosen whatever the ratio, carrying rpmAtPeakHp 6500.
         in.statistics.highRpmRatio = 0.1;
         in.statistics.highRpmText = "";
       },
       {"hppk= 6500| "}},
      {"everything",
       [](AnalysisInputs& in) {
         // The extra paragraphs come in report order: lift, drive style, traction, bogging,
         // over-revving; BOG and hirpm take the baseline texts 4600 and 6900.
         in.liftCoefficient = -1;
         in.brakingStyle = 6;
         in.statistics.tractionThrottle = 10;
         in.statistics.lowRpmRatio = 0.2;
         in.statistics.highRpmRatio = 0.2;
       },
       {"LIFTCOEF=-1| EXTREMELY ", "aggres", "SSTHRLO= 10| EXTREMELY ", "BOG= 4600| ", "hirpm= 6900| "}},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh copy of the baseline, so one case's changes never reach the
    // next.
    AnalysisInputs in = in_;
    c.change(in);
    std::vector<std::string> expected = always;
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(Paragraphs(in), expected) << c.what;
  }
}

// Traction of 30 with neither flag brings in SSTHRLO; the note must come after aggres and right
// before it, framed by CRLF and followed by a one-space line.
TEST_F(AnalysisReportTest, TrackLayoutNoteStandsBetweenDriveStyleAndTraction) {
  in_.accelerationStyle = 5;
  in_.statistics.tractionThrottle = 30;
  in_.trackLayout.note = "Front track is 6 inches wider than rear.\r\nUnusual layouts handle badly.";
  const AnalysisReportText report = AnalysisReport(ProgramFolder(dir_.Path()), in_);
  const size_t aggres = report.text.find("#aggres");
  const size_t note = report.text.find(
      "\r\nFront track is 6 inches wider than rear.\r\nUnusual layouts handle badly.\r\n \r\n#SSTHRLO");
  EXPECT_NE(note, std::string::npos);
  EXPECT_LT(aggres, note);
}

TEST_F(AnalysisReportTest, MissingFilesAddNothingAndLongFilesAreCut) {
  std::filesystem::remove(dir_ / "ANALYS/MINRPM");
  std::string longFile;
  for (int i = 1; i <= 45; ++i) longFile += "\"line " + std::to_string(i) + "\"\r\n";
  dir_.Write("ANALYS/TRACKSPC", longFile);
  dir_.Write("ANALYS/RTHROK", longFile);
  in_.statistics.tractionThrottle = 90;
  in_.statistics.rollover = true;
  const AnalysisReportText report = AnalysisReport(ProgramFolder(dir_.Path()), in_);
  const std::vector<std::string> lines = SplitLines(report.text);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "line 40"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "line 41"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "line 20"), 2);  // the THROK file stops at 20
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "line 21"), 1);
  EXPECT_EQ(report.text.find("MINRPM"), std::string::npos);
  // 8 + 40 lines of TRACKSPC fill page 1; MAXRPM (4) fits; the 20 THROK lines go on page 2.
  EXPECT_EQ(report.pages.pageCount, 2);
  ASSERT_EQ(report.pages.pageEnds.size(), 1u);
  const std::string page2 = report.pages.PageText(report.text, 2);
  // The slice for page 2 starts at the end of page 1, just before its line break, so it opens with
  // CRLF and then the THROK file's first line.
  EXPECT_EQ(page2.rfind("\r\nline 1\r\n", 0), 0u);
  EXPECT_NE(report.pages.PageText(report.text, 1).find("#MAXRPM"), std::string::npos);
}

TEST_F(AnalysisReportTest, PrintedPagesCarryTheHeaderAndTheirSlice) {
  std::string longFile;
  for (int i = 1; i <= 40; ++i) longFile += "\"line " + std::to_string(i) + "\"\r\n";
  dir_.Write("ANALYS/TRACKSPC", longFile);
  dir_.Write("ANALYS/aggres", longFile);
  in_.accelerationStyle = 5;
  const AnalysisReportText report = AnalysisReport(ProgramFolder(dir_.Path()), in_);
  ASSERT_EQ(report.pages.pageCount, 2);
  // tm_year counts from 1900 and tm_mon from zero, and the hour is given on the 24-hour clock so
  // the test can check the 12-hour printing.
  std::tm local{};
  local.tm_year = 126;
  local.tm_mon = 11;
  local.tm_mday = 13;
  local.tm_hour = 21;
  local.tm_min = 5;
  local.tm_sec = 7;
  // The 70-character name is longer than the head allows; it is cut to 56 characters so that the
  // time still ends the line.
  const std::string name(70, 'V');
  // A last argument of 2 prints landscape, while 1 and 0 print portrait, as the final checks show.
  const PrintDocument doc = AnalysisReportDocument(report, name, local, 2);
  EXPECT_TRUE(doc.landscape);
  EXPECT_EQ(doc.title, "Analysis Report");
  ASSERT_EQ(doc.pages.size(), 2u);
  const std::vector<std::string>& p1 = doc.pages[0].lines;
  EXPECT_EQ(p1[0], "");
  EXPECT_EQ(p1[1].substr(0, 10), "Ovalwright");
  EXPECT_EQ(p1[1].substr(62), "Date: 12/13/2026");
  EXPECT_EQ(p1[2], "Veh: " + name.substr(0, 56) + " Time: 9:05:07 pm");
  // The 15-character title plus 47 spaces puts "Page" at column 62, the same column as the date
  // and time on the lines above.
  EXPECT_EQ(p1[3], "Analysis Report" + std::string(47, ' ') + "Page 1 of 2");
  EXPECT_EQ(doc.pages[1].lines[3].substr(62), "Page 2 of 2");
  // Each page: four header lines and its own lines, a paragraph never split, no page too long.
  std::vector<std::string> joined;
  for (const PrintPage& page : doc.pages) {
    // Allowed per page: the four head lines, kReportPageLines of body, and one more for the empty
    // line that begins a later page's slice.
    EXPECT_LE(page.lines.size(), 4u + 1 + kReportPageLines);
    joined.insert(joined.end(), page.lines.begin() + 4, page.lines.end());
  }
  std::vector<std::string> whole = SplitLines(report.text);
  // The page-2 slice begins with a line break and so splits into a leading empty line; the same
  // empty line is inserted into the whole text at that point before comparing.
  whole.insert(whole.begin() + static_cast<long>(SplitLines(report.pages.PageText(report.text, 1)).size()),
               "");
  EXPECT_EQ(joined, whole);
  EXPECT_EQ(doc.pages[1].lines[5], "#MAXRPM");  // 8 + 40 + 4 + 4 would make 56 lines
  EXPECT_FALSE(AnalysisReportDocument(report, "Car", local, 1).landscape);
  EXPECT_FALSE(AnalysisReportDocument(report, "Car", local, 0).landscape);
}

TEST_F(AnalysisReportTest, OnePageReportPrintsWholeEvenWithNoPageCount) {
  AnalysisReportText report = AnalysisReport(ProgramFolder(dir_.Path()), in_);
  // A pageCount of 0 must still print the whole report as a single page numbered 1 of 1.
  report.pages.pageCount = 0;
  const PrintDocument doc = AnalysisReportDocument(report, "Car", std::tm{}, 1);
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(doc.pages[0].lines[3].substr(62), "Page 1 of 1");
  EXPECT_EQ(doc.pages[0].lines.back(), "End of Analysis Report");
  // A zeroed std::tm has hour 0, which prints as 12 am.
  EXPECT_EQ(doc.pages[0].lines[2].substr(62), "Time: 12:00:00 am");
}

// The shipped paragraphs, read with every branch taken and extreme numbers, stay in the report's
// width and keep their value and degree word where the report puts them.
TEST(ShippedAnalysisTexts, EveryParagraphReadsWellWithItsNumbers) {
  // These tests read the shipped data folder itself, not a scratch copy.
  const ProgramFolder data(OVW_DATA_DIR);
  for (const char* name : {"TRACKSPC", "MINRPM", "MAXRPM", "LIFTCOEF", "aggres", "RTHROK", "CSTHROK",
                           "RTHRLO", "CSTHRLO", "SSTHRLO", "BOG", "hirpm", "hppk"}) {
    auto lines = ReadTextLines(data.Path(std::string("ANALYS/") + name));
    ASSERT_TRUE(lines) << name;
    // Each shipped paragraph file has at least four lines.
    EXPECT_GE(lines->size(), 4u) << name;
  }
  // Each input is set to an extreme so that every paragraph branch runs with five-digit numbers
  // and the strongest degree words.
  AnalysisInputs in;
  in.lapTime = 123.45;
  in.lowestCornerRpm = 12345;
  in.statistics.maxRpm = 12345;
  in.statistics.tractionThrottle = 10;
  in.statistics.rollover = true;
  in.statistics.lowRpmRatio = 0.1;
  in.statistics.lowRpmText = "12345";
  in.statistics.highRpmRatio = 0.1;
  in.statistics.highRpmText = "12345";
  in.trackLengthFt = 2640;
  in.liftCoefficient = -0.55;
  in.accelerationStyle = 6;
  const AnalysisReportText report = AnalysisReport(data, in);
  // Every line of the whole report must fit in 74 characters.
  for (const std::string& line : SplitLines(report.text)) EXPECT_LE(line.size(), 74u) << line;
  // No shipped line needs the report's own line breaking: each fits with its number and the
  // longest degree word, so every paragraph reads as written.
  for (const char* name : {"TRACKSPC", "MINRPM", "MAXRPM", "LIFTCOEF", "aggres", "RTHROK", "CSTHROK",
                           "RTHRLO", "CSTHRLO", "SSTHRLO", "BOG", "hirpm", "hppk"}) {
    const std::vector<std::string> fields =
        ReadInputItems(*ReadTextLines(data.Path(std::string("ANALYS/") + name)));
    const std::string file = name;
    // valued excludes the four files that have no value line; graded marks the lift and
    // low-traction files, which take a degree word.
    const bool valued =
        std::string(" aggres TRACKSPC RTHROK CSTHROK ").find(" " + file + " ") == std::string::npos;
    const bool graded = file == "LIFTCOEF" || file.find("THRLO") != std::string::npos;
    for (size_t i = 0, line = 1; i < fields.size(); ++i, ++line) {
      std::string text = fields[i];
      if (valued && (line == 2 || line == 3) && i + 1 < fields.size())
        text += (line == 2 ? std::string(" 12345") : DegreeWord(graded ? 2 : kNoDegree)) + fields[++i];
      EXPECT_LE(text.size(), 74u) << name << " line " << line << ": " << text;
    }
  }
  EXPECT_NE(report.text.find(" 12345"), std::string::npos);
  EXPECT_NE(report.text.find(" EXTREMELY "), std::string::npos);
  // A lift of -0.55 must be printed as "-.55".
  EXPECT_NE(report.text.find("-.55"), std::string::npos);
  for (const char* title : {"TRACTION", "BOGGING", "OVER-REVVING", "DOWNFORCE", "DRIVING STYLE"})
    EXPECT_NE(report.text.find(title), std::string::npos) << title;

  auto notice = ReadTextLines(data.Path("TEXT/ANLSWARN.TXT"));
  ASSERT_TRUE(notice);
  // The notice file has 10 lines, and the message window built from it shows a caption and an
  // 8-line body.
  EXPECT_EQ(notice->size(), 10u);
  auto window = ReadMessageWindow(data, "ANLSWARN");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->caption, "Before You Use the Analysis Report");
  EXPECT_EQ(window->body.size(), 8u);
}

}  // namespace
}  // namespace ovw
