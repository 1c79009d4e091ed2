// "Analyze Perf" and the analysis report window's commands (see analysis_report_window.h).
#include "screens/analysis_report_window.h"

#include <cstdlib>
#include <filesystem>

#include "core/text_file.h"
#include "platform/local_time.h"
#include "platform/print_layout.h"
#include "results/results_display.h"

namespace ovw {

// Builds a fresh grid from the lap results instead of reading state.results.grid. It pairs that
// grid with the specs, the last result row and the peaks of the simulation's torque curve, then
// hands them to AnalysisReport with the program folder.
AnalysisReportText AnalysisReportForLap(const AppState& state) {
  const ResultsGrid grid = BuildResultsGrid(state.lap.results);
  const AnalysisInputs inputs = AnalysisInputsOf(state.core.specs, grid, state.lap.results.lastResultRow,
                                                 CurvePeaks(state.sim.torqueCurve));
  return AnalysisReport(state.core.folder, inputs);
}

PrintDocument AnalysisReportPrintout(AppState& state, const AnalysisReportText& report) {
  return AnalysisReportDocument(report, state.core.specs.DisplayName(kKindVehicle),
                                LocalTime(state.ports.clock->Now()), state.core.config.printerOrientation);
}

void AnalyzePerformance(AppState& state, AnalysisReportView& view) {
  // This check comes before the grid check, so the refusal message appears even when no results
  // were ever shown.
  if (state.history.log.specsRetrieved) {
    state.ports.dialogs->Message("", kAnalysisAfterRetrieval);
    return;
  }
  // With no filled grid, or a negative lastResultRow, the command returns without any message.
  if (!state.results.gridFilled || state.lap.results.lastResultRow < 0) return;
  // The notice is optional: when ReadMessageWindow finds nothing, the report opens without it.
  // ShowNotice returns only after the notice is closed, so the report follows it.
  if (auto notice = ReadMessageWindow(state.core.folder, kAnalysisNoticeName)) view.ShowNotice(*notice);
  // The report is stored before it is shown, so Print and "Save a Copy..." work on this same text.
  state.results.analysisReport = AnalysisReportForLap(state);
  view.ShowReport(state.results.analysisReport.text);
}

void PrintAnalysisReport(AppState& state) {
  // A failed print says so; a cancelled one stays silent.
  PrintAndReport(*state.ports.printer, *state.ports.dialogs,
                 AnalysisReportPrintout(state, state.results.analysisReport));
}

bool SaveAnalysisReportCopy(AppState& state) {
  // With HOME unset, the dialog starts from an empty directory.
  const char* home = std::getenv("HOME");
  auto chosen = state.ports.fileDialogs->ChooseSaveFile(kSaveReportTitle, home ? home : "",
                                                        "Text files (*.txt);;All files (*)");
  // A cancelled dialog or an empty name returns false and writes nothing.
  if (!chosen || chosen->empty()) return false;
  std::filesystem::path path(*chosen);
  // For example, "lap1" becomes "lap1.txt", while "lap1.rpt" keeps its own extension.
  if (!path.has_extension()) path += ".txt";
  // The appended CR LF ends the report's last line.
  std::string text = state.results.analysisReport.text + "\r\n";
  const WriteResult written = WriteTextFile(path, text);
  if (!written.ok) {
    state.ports.dialogs->Message(
        "", "The report could not be saved as " + path.string() + ".  " + written.error, Icon::Warning);
    return false;
  }
  return true;
}

}  // namespace ovw
