// Showing a suspension report: the analysis run on the program's state, the report written to
// "Suspension Report.txt" in the program folder, and the report window's commands (save a copy,
// open in the desktop's text editor, print on fixed-pitch pages).
#pragma once

#include <optional>
#include <string>

#include "analysis/suspension_report.h"
#include "calcmenus/calc_menu.h"
#include "screens/app_state.h"

namespace ovw {

// The analysis wired to the program's state (specs, front geometry, last lap, folder, dialogs).
AnalysisContext AnalysisContextOf(AppState& app, AnalysisCaller caller);

// A report ready to show: its title, text and where the program wrote it.
struct ShownReport {
  std::string title;
  std::string text;
  std::string path;
};

// Builds the report and writes it to the program folder. Nothing when the analysis cannot run
// (the reason was shown) or the file cannot be written (a message says so; the text still shows).
std::optional<ShownReport> MakeSuspensionReport(AppState& app, const ReportRequest& request,
                                                AnalysisCaller caller);

// "Street-Stock Suspension Calculations 2026-12-13.txt": the name offered by Save a Copy.
std::string ReportCopyName(const std::string& vehicleName, const std::string& title,
                           const std::string& isoDate);

// The report window's commands.
void SaveReportCopy(AppState& app, const ShownReport& report);
void OpenReportInEditor(AppState& app, const ShownReport& report);
void PrintReport(AppState& app, const ShownReport& report);
// The report on fixed-pitch pages, as Print hands it to the printer.
PrintDocument SuspensionReportDocument(const ShownReport& report);

// The main window's line 5 ('Transition' Handling Rating) from the specs as they are.
HandlingRating MainHandlingRating(AppState& app);

// The main window's Find: the FLLD finder menu's view of the car as the specs are now (current
// FLLD, average front and rear natural frequencies, the finder and the frequency remarks). The
// analysis runs on copies, so an open front screen's last solve and the replay stay as they
// were. Nothing, after the analysis has said why, when it cannot run on these specs.
std::optional<FlldAnalysis> MainScreenFlldAnalysis(AppState& app);

}  // namespace ovw
