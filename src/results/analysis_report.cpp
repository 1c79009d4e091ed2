// The analysis report on a lap run (see analysis_report.h).
#include "results/analysis_report.h"

#include <algorithm>

#include "core/field_reader.h"
#include "core/program_options.h"
#include "core/spec_slots.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "platform/print_layout.h"

namespace ovw {

namespace {

// Lines of the report are joined by CR LF. The page ends that AddBlock records are text lengths
// that include these two characters, and PageText cuts the report at those lengths.
constexpr char kLineBreak[] = "\r\n";
// A line of the report stays within this many characters, so nothing runs off a printed page
// in either orientation.
constexpr int kReportColumns = 74;
// Column where the Date, Time and Page fields start in each printed page header. The banner,
// vehicle and caption are padded out to it.
constexpr size_t kHeaderColumn = 62;

// Longest paragraph taken from one file, in lines.
constexpr int kParagraphLines = 40;
// Line cap used for the two ample-traction paragraphs, RTHROK and CSTHROK.
constexpr int kShortParagraphLines = 20;

// Appends blanks until text is width characters long. Longer text is returned unchanged, not cut,
// so a long banner pushes the Date field to the right.
std::string PadTo(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Appends to one AnalysisReportText held by reference. Each paragraph reports its wrapped line
// count to ReportPages, so a paragraph starts a new page whole. Header lines skip AddBlock, so the
// page's starting line count has to cover them.
class ReportWriter {
 public:
  ReportWriter(const ProgramFolder& folder, AnalysisReportText& report) : folder_(folder), report_(report) {}

  // The break goes before the line, except on the very first one, so the text never starts with CR
  // LF. Header lines are neither wrapped nor counted toward a page.
  void HeaderLine(const std::string& line) {
    if (!report_.text.empty()) report_.text += kLineBreak;
    report_.text += line;
  }

  // A paragraph file read as it stands.
  void Paragraph(const std::string& name, int maxLines = kParagraphLines) {
    // The ANALYS file as fields. A file that cannot be read gives no fields, and Block then adds
    // nothing.
    const std::vector<std::string> fields = Fields(name);
    // The cap counts fields. Wrapping in Block can still turn the kept fields into more printed
    // lines.
    const int n = std::min(static_cast<int>(fields.size()), maxLines);
    Block(std::vector<std::string>(fields.begin(), fields.begin() + n));
  }

  // A paragraph file whose second line is built around the value and third around the degree
  // word, each from two fields.
  void Paragraph(const std::string& name, double value, int degree, int maxLines = kParagraphLines) {
    const std::vector<std::string> fields = Fields(name);
    std::vector<std::string> lines;
    size_t f = 0;
    auto next = [&] { return f < fields.size() ? fields[f++] : std::string(); };
    for (int n = 1; n <= maxLines && f < fields.size(); ++n) {
      std::string line = next();
      if (n == 2) line += PlainNumber(value) + next();
      // With kNoDegree, DegreeWord gives a single blank, so the two fields are simply joined by a
      // space.
      if (n == 3) line += DegreeWord(degree) + next();
      lines.push_back(std::move(line));
    }
    Block(lines);
  }

  // The track-layout note between two line breaks, a blank line after it.
  void Note(const std::string& note) {
    // Counts the wrapped lines of the note. AddBlock is then charged two more lines than that
    // count, for the breaks and the trailing blank line.
    int noteLines = 0;
    report_.text += kLineBreak;
    bool first = true;
    // Each line of the note is wrapped to 74 columns on its own. The first part follows the
    // opening break directly, and every later part gets its own break.
    for (const std::string& line : SplitLines(note)) {
      for (const std::string& part : WrapText(line, kReportColumns)) {
        if (!first) report_.text += kLineBreak;
        report_.text += part;
        first = false;
        ++noteLines;
      }
    }
    report_.text += kLineBreak;
    // The blank line after the note is written as one space, as the header's blank lines are.
    report_.text += " ";
    report_.pages.AddBlock(noteLines + 2, report_.text.size());
  }

 private:
  // Paragraph files are read from the ANALYS folder of the program folder, and their lines are
  // turned into fields by ReadInputItems.
  std::vector<std::string> Fields(const std::string& name) const {
    auto lines = ReadTextLines(folder_.Path("ANALYS/" + name));
    if (!lines) return {};
    return ReadInputItems(*lines);
  }

  void Block(const std::vector<std::string>& lines) {
    // An empty block is returned before AddBlock, so it neither counts lines nor moves the
    // recorded page end.
    if (lines.empty()) return;
    int count = 0;
    for (const std::string& line : lines) {
      for (const std::string& part : WrapText(line, kReportColumns)) {
        report_.text += kLineBreak;
        report_.text += part;
        ++count;
      }
    }
    // Called after the block is appended, so the current text length is where this block ends. If
    // the next block does not fit, this length becomes the page end.
    report_.pages.AddBlock(count, report_.text.size());
  }

  const ProgramFolder& folder_;
  AnalysisReportText& report_;
};

}  // namespace

// The block stays on the current page while pageLines + lines is at most 54. For example, with 50
// lines used, a 4-line block fits (54) and a 5-line block starts a new page. A new page is closed
// at the previous block's end and begins with this block's lines. A block of more than 54 lines
// still takes one page of its own.
void ReportPages::AddBlock(int lines, size_t reportLength) {
  if (pageLines + lines < kReportPageLines + 1) {
    pageLines += lines;
  } else {
    pageEnds.push_back(lastBlockEnd);
    ++pageCount;
    pageLines = lines;
  }
  // Set in both branches, so it is always the end of the block just added.
  lastBlockEnd = reportLength;
}

// Page p runs from pageEnds[p-2] to pageEnds[p-1]. The last page, or any page with no recorded
// end, runs to the end of the text. Ends are clamped to the text length, and end is never below
// begin, so substr gets a valid range.
std::string ReportPages::PageText(const std::string& report, int page) const {
  // A pageCount of 0 still counts as one page.
  const int count = std::max(pageCount, 1);
  if (page < 1 || page > count) return {};
  auto endOf = [&](int p) -> size_t {
    if (p >= count || p > static_cast<int>(pageEnds.size())) return report.size();
    return std::min(pageEnds[p - 1], report.size());
  };
  const size_t begin = page == 1 ? 0 : endOf(page - 1);
  const size_t end = std::max(begin, endOf(page));
  return report.substr(begin, end - begin);
}

// Worked examples: 2640 ft gives 0 miles and floor(4 + 0.5) = 4 eighths, so "1/2". 2300 ft gives 3
// eighths, with a nominal 1980 ft, and 2300 is more than 150 ft over that, so "long 3/8".
std::string TrackSizeWords(double lengthFt) {
  // Written as a negated >= so a NaN length also takes this branch.
  if (!(lengthFt >= 515)) return "much shorter than 1/8";
  int miles = IntFloor(lengthFt / 5280);
  // Eighths of a mile (660 ft) in what remains after whole miles, rounded half up.
  int eighths = IntFloor((lengthFt - 5280.0 * miles) / 660 + 0.5);
  // Rounding up to 8/8 carries into the miles. For example, 5200 ft gives floor(7.88 + 0.5) = 8,
  // so the result is "1", not "0 8/8".
  if (eighths == 8) {
    ++miles;
    eighths = 0;
  }
  std::string fraction;
  switch (eighths) {
    case 0:
      break;
    case 2:
      fraction = "1/4";
      break;
    case 4:
      fraction = "1/2";
      break;
    case 6:
      fraction = "3/4";
      break;
    // Odd eighths (1, 3, 5 and 7) are said in eighths. The even ones are reduced by the cases
    // above.
    default:
      fraction = std::to_string(eighths) + "/8";
      break;
  }
  std::string words;
  if (miles > 0) words = std::to_string(miles);
  if (!fraction.empty()) words += (words.empty() ? "" : " ") + fraction;
  // Length of the miles and eighths chosen. A track more than 150 ft off this is called short or
  // long.
  const double nominal = 5280.0 * miles + 660.0 * eighths;
  if (lengthFt < nominal - 150) words = "short " + words;
  if (lengthFt > nominal + 150) words = "long " + words;
  return words;
}

// Subtracts from the lap 3.14 times (infield width + 20 ft), halves the rest, rounds it to the
// foot, then to the nearest 10. For example, 2640 ft with a 300 ft infield: 0.5 × (2640 − 1004.8)
// = 817.6, which rounds to 818 and then to 820.
int StraightawayFeet(double lengthFt, double infieldWidthFt) {
  const int straight = RoundHalfEven(0.5 * (lengthFt - 3.14 * (infieldWidthFt + 20)));
  return 10 * IntFloor(straight / 10.0 + 0.5);
}

// The words carry their own surrounding blanks, so paragraph fields are joined without adding
// spaces.
std::string DegreeWord(int degree) {
  switch (degree) {
    case 0:
      return " somewhat ";
    case 1:
      return " Very ";
    case 2:
      return " EXTREMELY ";
    default:
      return " ";
  }
}

AnalysisInputs AnalysisInputsOf(const SpecStore& specs, const ResultsGrid& grid, int lastResultRow,
                                const PowerCurvePeaks& peaks) {
  AnalysisInputs in;
  // Grid row j holds table row j - 1, so the last table row is grid row lastResultRow + 1.
  const int lastRow = std::clamp(lastResultRow + 1, 1, kResultsGridRows - 1);
  // The row is clamped to 1 through kResultsGridRows − 1, so any lastResultRow still reads an
  // existing grid row. The time in that row, doubled, is the lap time.
  in.lapTime = 2 * NumericValue(grid.Cell(lastRow, kGridTime));
  // Grid row 1, the first table row, gives the lowest corner RPM.
  in.lowestCornerRpm = NumericValue(grid.Cell(1, kGridRpm));
  in.statistics = ResultsStatistics(grid, lastResultRow, peaks);
  in.bankingDeg = specs.Value(kTrackBanking);
  in.trackLengthFt = specs.Value(kTrackLength);
  in.infieldWidthFt = specs.Value(kTrackInfieldWidth);
  in.liftCoefficient = specs.Value(kLiftCoefficient);
  in.accelerationStyle = specs.Value(kAccelerationStyle);
  in.brakingStyle = specs.Value(kBrakingStyle);
  in.trackLayout = TrackLayoutCheck(specs);
  return in;
}

// The header comes first, then paragraphs in a fixed order. Each condition below decides whether a
// file goes in and which one.
AnalysisReportText AnalysisReport(const ProgramFolder& folder, const AnalysisInputs& in) {
  AnalysisReportText report;
  ReportWriter writer(folder, report);
  const RunStatistics& s = in.statistics;

  writer.HeaderLine(" ");
  writer.HeaderLine(kAnalysisReportCaption);
  writer.HeaderLine(" ");
  writer.HeaderLine("The program predicts" + PlainNumber(in.lapTime) + " second laps for this vehicle");
  writer.HeaderLine("on a " + TrackSizeWords(in.trackLengthFt) + " mile track, with" +
                    PlainNumber(in.bankingDeg) + " deg banks and");
  writer.HeaderLine("approximately" + PlainNumber(StraightawayFeet(in.trackLengthFt, in.infieldWidthFt)) +
                    " foot straightaways.");
  writer.HeaderLine(" ");
  // Should the first paragraph not fit, page 1 still holds the header.
  report.pages.lastBlockEnd = report.text.size();

  // The track-specs paragraph and the two RPM paragraphs appear in every report. Each is empty
  // only when its file cannot be read.
  writer.Paragraph("TRACKSPC");
  writer.Paragraph("MINRPM", in.lowestCornerRpm, kNoDegree);
  writer.Paragraph("MAXRPM", s.maxRpm, kNoDegree);

  // Downforce the car may not really make flatters the corner speed.
  if (in.liftCoefficient < 0.15) {
    // Grade by lift coefficient: below −0.3 gives 2 (EXTREMELY), from −0.3 up to 0 gives 1 (Very),
    // and from 0 up to 0.15 gives 0 (somewhat). For example, −0.1 gives 1.
    const int degree = in.liftCoefficient < -0.3 ? 2 : in.liftCoefficient < 0 ? 1 : 0;
    writer.Paragraph("LIFTCOEF", in.liftCoefficient, degree);
  }
  // Either driving-style index above 4 adds the "aggres" paragraph.
  if (in.accelerationStyle > 4 || in.brakingStyle > 4) writer.Paragraph("aggres");
  if (!in.trackLayout.note.empty()) writer.Note(in.trackLayout.note);

  // Traction: plenty of grip only matters when the corner is limited by rollover or sliding.
  if (s.tractionThrottle >= 75) {
    // With traction throttle at 75 or more, a paragraph appears only when rollover or sliding is
    // flagged, and rollover is checked first. Otherwise nothing is added.
    if (s.rollover) {
      writer.Paragraph("RTHROK", kShortParagraphLines);
    } else if (s.slide) {
      writer.Paragraph("CSTHROK", kShortParagraphLines);
    }
  } else {
    // Lower traction is graded: below 25 gives 2, from 25 up to 50 gives 1, and from 50 up to 75
    // gives 0. The file follows the same rollover-then-slide order, with SSTHRLO when neither is
    // flagged.
    const int degree = s.tractionThrottle < 25 ? 2 : s.tractionThrottle < 50 ? 1 : 0;
    const char* file = s.rollover ? "RTHRLO" : s.slide ? "CSTHRLO" : "SSTHRLO";
    writer.Paragraph(file, s.tractionThrottle, degree);
  }

  // The engine bogs off the corner: weak pull or an RPM well under the torque peak.
  const double lowRpm = NumericValue(s.lowRpmText);
  // A lowRpm of 0 skips the torque-peak comparison, but a pull ratio below 0.6 still adds BOG. For
  // example, 3000 RPM against a 4000 RPM torque peak is under 3200, so it adds BOG.
  if (s.lowRpmRatio < 0.6 || (lowRpm != 0 && lowRpm < 0.8 * s.rpmAtPeakTorque)) {
    writer.Paragraph("BOG", lowRpm, kNoDegree);
  }

  // Over-revving past the HP peak on the straight, or never reaching it.
  const double highRpm = NumericValue(s.highRpmText);
  // "hirpm" needs a nonzero high RPM and a ratio under 0.4. A zero high RPM gives "hppk" instead,
  // filled with the RPM of peak horsepower.
  if (s.highRpmRatio < 0.4 && highRpm != 0) {
    writer.Paragraph("hirpm", highRpm, kNoDegree);
  } else if (highRpm == 0) {
    writer.Paragraph("hppk", s.rpmAtPeakHp, kNoDegree);
  }

  // The closing lines are header lines, so AddBlock does not count them toward the last page.
  writer.HeaderLine(" ");
  writer.HeaderLine("End of Analysis Report");
  return report;
}

PrintDocument AnalysisReportDocument(const AnalysisReportText& report, const std::string& vehicleName,
                                     const std::tm& local, int orientation) {
  const std::string date = PrintDate(local);
  const std::string time = PrintTime(local);
  const std::string banner = std::string(kProgramName) + " " + kProgramVersion + "  Lap Performance Analysis";
  std::string vehicle = "Veh: " + vehicleName;
  // Cut to 61 characters so padding leaves at least one blank before "Time:".
  if (vehicle.size() > kHeaderColumn - 1) vehicle.resize(kHeaderColumn - 1);

  PrintDocument document;
  document.title = kAnalysisReportCaption;
  document.landscape = orientation == 2;
  // Every page repeats the four header lines. Its "Page n of m" total is the splitter's count, at
  // least 1.
  const int count = std::max(report.pages.pageCount, 1);
  for (int page = 1; page <= count; ++page) {
    PrintPage sheet;
    sheet.lines.push_back("");
    sheet.lines.push_back(PadTo(banner, kHeaderColumn) + "Date: " + date);
    sheet.lines.push_back(PadTo(vehicle, kHeaderColumn) + "Time: " + time);
    sheet.lines.push_back(PadTo(kAnalysisReportCaption, kHeaderColumn) + "Page" + PlainNumber(page) + " of" +
                          PlainNumber(count));
    // A single page prints the whole text without going through PageText.
    const std::string text = count == 1 ? report.text : report.pages.PageText(report.text, page);
    for (std::string& line : SplitLines(text)) sheet.lines.push_back(std::move(line));
    document.pages.push_back(std::move(sheet));
  }
  return document;
}

}  // namespace ovw
