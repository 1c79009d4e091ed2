// The analysis report on a lap run: a header with the predicted lap time and the track, then
// plain-language paragraphs from the ANALYS folder chosen by checks on the results and the specs
// (corner and straightaway RPM, downforce, driving style, track layout, traction, bogging and
// over-revving), each with its number and a degree word filled in. Also how the report splits
// into printed pages without cutting a paragraph, and the printed pages themselves.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "core/power_curve.h"
#include "core/program_folder.h"
#include "core/spec_store.h"
#include "platform/ports.h"
#include "results/results_grid.h"
#include "sim/input_checks.h"

namespace ovw {

inline constexpr char kAnalysisReportCaption[] = "Analysis Report";
// Lines of report text a printed page holds under its four header lines.
inline constexpr int kReportPageLines = 54;

// Where the printed pages of a report end. A paragraph (block) never straddles two pages: when
// the next block would take the page past its 54 lines it starts the next page.
struct ReportPages {
  int pageCount = 1;
  // For each full page, the length of the report text at the end of its last block.
  std::vector<size_t> pageEnds;
  // Lines on the current page; the header of the first page counts as 8.
  int pageLines = 8;
  // Length of the report text at the end of the last block that fitted.
  size_t lastBlockEnd = 0;

  // After a block of `lines` lines was appended, with the report now `reportLength` long.
  void AddBlock(int lines, size_t reportLength);
  // The text of page `page` (1-based): from the end of the page before up to and including its
  // own end (the last page: to the end of the text). Empty for a page outside the count.
  std::string PageText(const std::string& report, int page) const;
};

// "1/2", "short 3/8", "long 3/8", "1", "1 1/2", "much shorter than 1/8": the track length in
// miles to the nearest eighth, said as a racer says it.
std::string TrackSizeWords(double lengthFt);
// Straightaway length in feet to the nearest 10, from the track length and the infield width.
int StraightawayFeet(double lengthFt, double infieldWidthFt);

// Degree words that grade a paragraph: none (a single blank), 0 " somewhat ", 1 " Very ",
// 2 " EXTREMELY ".
inline constexpr int kNoDegree = -1;
std::string DegreeWord(int degree);

// What the report reads from the run and the specs.
struct AnalysisInputs {
  double lapTime = 0;          // s, 2 x the time of the last row
  double lowestCornerRpm = 0;  // engine RPM at the apex
  RunStatistics statistics;
  double bankingDeg = 0;
  double trackLengthFt = 0;
  double infieldWidthFt = 0;
  double liftCoefficient = 0;
  double accelerationStyle = 0;  // pick-list indexes of the driving style
  double brakingStyle = 0;
  TrackLayoutNote trackLayout;
};

// The inputs of a run shown in the results grid: lastResultRow is the lap table's last row, peaks
// those of the power curve the run was calculated with.
AnalysisInputs AnalysisInputsOf(const SpecStore& specs, const ResultsGrid& grid, int lastResultRow,
                                const PowerCurvePeaks& peaks);

struct AnalysisReportText {
  std::string text;  // lines joined by CR LF
  ReportPages pages;
};

// Builds the report. A paragraph file of the ANALYS folder that cannot be read adds nothing.
AnalysisReportText AnalysisReport(const ProgramFolder& folder, const AnalysisInputs& inputs);

// The printed report: every page starts with an empty line, the banner with the date, the
// vehicle with the time and the caption with "Page n of m", then its slice of the report.
// orientation 2 prints landscape, anything else portrait.
PrintDocument AnalysisReportDocument(const AnalysisReportText& report, const std::string& vehicleName,
                                     const std::tm& local, int orientation);

}  // namespace ovw
