// "Analyze Perf" of the results window: the notice to read before trusting the analysis, then
// the "Analysis Report" window over the last lap run, with its Print and "Save a Copy...".
#pragma once

#include <string>

#include "core/shipped_data.h"
#include "results/analysis_report.h"
#include "screens/app_state.h"

namespace ovw {

// The analysis report of the last calculated lap, from the program's state: the same text and
// pages the "Analysis Report" window shows and prints. Usable without any window.
AnalysisReportText AnalysisReportForLap(const AppState& state);

// The report's printed pages: the vehicle's name, the clock's date and time and the printing
// orientation kept in the configuration (2 landscape, else portrait).
PrintDocument AnalysisReportPrintout(AppState& state, const AnalysisReportText& report);

inline constexpr char kAnalysisNoticeName[] = "ANLSWARN";
inline constexpr char kSaveReportTitle[] = "Save a Copy of the Analysis Report";

// What the command needs from the desktop.
class AnalysisReportView {
 public:
  virtual ~AnalysisReportView() = default;
  // The notice from TEXT/ANLSWARN.TXT; returns when the racer has closed it.
  virtual void ShowNotice(const MessageText& notice) = 0;
  // The report window with this text (not modal, replacing an open one's text).
  virtual void ShowReport(const std::string& text) = 0;
};

// "Analyze Perf": refused after specs were retrieved from the history log; otherwise the notice
// once, then the report of the last run. Nothing happens before a run was shown. The report is
// kept in state.results.analysisReport for Print and "Save a Copy...".
void AnalyzePerformance(AppState& state, AnalysisReportView& view);

// The report window's Print: the report's pages through the printer.
void PrintAnalysisReport(AppState& state);

// "Save a Copy...": the report as a text file (CR LF line ends) where the racer chooses; ".txt"
// is added to a name without an extension. A file that cannot be written says why. True when
// a copy was written.
bool SaveAnalysisReportCopy(AppState& state);

}  // namespace ovw
