// Showing, saving and printing the suspension reports (see suspension_reports.h).
#include "screens/suspension_reports.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "core/text_file.h"
#include "platform/local_time.h"
#include "platform/ports.h"
#include "platform/print_layout.h"

namespace ovw {

namespace {

// Gives the report window its title from the requested kind. The return after the switch is
// reached only by a value that matches none of the three kinds.
const char* TitleOf(SuspensionReportKind kind) {
  switch (kind) {
    case SuspensionReportKind::kCalculations:
      return "Suspension Calculations";
    case SuspensionReportKind::kSuggestions:
      return "Suspension Recommendations";
    case SuspensionReportKind::kAdjustments:
      return "Suspension Tuning";
  }
  return "Suspension Report";
}

// Formats the clock's current local time as year-month-day, for example "2026-12-13". These 10
// characters and the terminator fit in the 16-byte buffer.
std::string IsoDate(Clock& clock) {
  const std::tm tm = LocalTime(clock.Now());
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

// SuspensionReportDocument starts a new printed page after this many text lines.
constexpr int kLinesPerPage = 60;

}  // namespace

// Specs, front geometry and lap results are passed as addresses of the live state, not as copies.
// A context must therefore not outlive the AppState it came from.
AnalysisContext AnalysisContextOf(AppState& app, AnalysisCaller caller) {
  AnalysisContext ctx;
  ctx.specs = &app.core.specs;
  ctx.front = &app.suspension.front;
  ctx.results = &app.lap.results;
  ctx.folder = app.core.folder;
  ctx.dialogs = app.ports.dialogs;
  ctx.caller = caller;
  return ctx;
}

std::optional<ShownReport> MakeSuspensionReport(AppState& app, const ReportRequest& request,
                                                AnalysisCaller caller) {
  // The solid-rear-axle choice is read from the configuration before every run, so a changed
  // setting applies to the next report.
  app.analysis.assumeSolidRearAxle = app.core.config.solidRearForWheelLoads == 1;
  auto report = SuspensionReport(app.analysis, AnalysisContextOf(app, caller), request);
  // The analysis could not run; SuspensionReport is relied on to have told the racer why.
  if (!report) return std::nullopt;
  Dialogs* dialogs = app.ports.dialogs;
  // A report can carry an error and still have text: the warning is shown and the report still
  // opens.
  if (!report->error.empty() && dialogs) dialogs->Message("", report->error, Icon::Warning);
  ShownReport shown;
  shown.title = TitleOf(request.kind);
  shown.text = std::move(report->text);
  const auto path = app.core.folder.Path(kSuspensionReportFile);
  // When the write fails, shown.path stays empty. OpenReportInEditor then refuses to open the
  // report, but the text is still returned for showing.
  if (WriteResult w = WriteTextFile(path, shown.text); !w.ok) {
    if (dialogs)
      dialogs->Message("", "The report could not be written to " + path.string() + ": " + w.error,
                       Icon::Warning);
  } else {
    shown.path = path.string();
  }
  return shown;
}

std::string ReportCopyName(const std::string& vehicleName, const std::string& title,
                           const std::string& isoDate) {
  // For example "Street-Stock", "Suspension Calculations" and "2026-12-13" join to "Street-Stock
  // Suspension Calculations 2026-12-13.txt". A name such as "A/B" becomes "A-B".
  std::string name = vehicleName + " " + title + " " + isoDate + ".txt";
  // A vehicle name is a file name already; keep a copy's name free of folder separators anyway.
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '-';
  }
  return name;
}

void SaveReportCopy(AppState& app, const ShownReport& report) {
  const std::string offered =
      (app.core.folder.UserRoot() /
       ReportCopyName(app.core.specs.DisplayName(kKindVehicle), report.title, IsoDate(*app.ports.clock)))
          .string();
  // The name offered sits in the user's root folder. A cancelled or empty choice writes nothing
  // and shows no message.
  auto chosen =
      app.ports.fileDialogs->ChooseSaveFile("Save a Copy of the Report", offered, "Text files (*.txt)");
  if (!chosen || chosen->empty()) return;
  if (WriteResult w = WriteTextFile(*chosen, report.text); !w.ok)
    app.ports.dialogs->Message("", "The copy could not be written: " + w.error, Icon::Warning);
}

void OpenReportInEditor(AppState& app, const ShownReport& report) {
  // An empty path means the report was never written, so the launcher is not tried and the same
  // message is shown as for a failed launch.
  if ((report.path.empty() || !app.ports.launcher->OpenDocument(report.path)))
    app.ports.dialogs->Message("", "The report could not be opened in a text editor.", Icon::Warning);
}

PrintDocument SuspensionReportDocument(const ShownReport& report) {
  PrintDocument doc;
  doc.title = report.title;
  PrintPage page;
  // A page is pushed only when one more line arrives for a full page. 130 lines give pages of 60,
  // 60 and 10, and exactly 120 lines give two pages with no blank third one.
  for (std::string& line : SplitLines(report.text)) {
    if (static_cast<int>(page.lines.size()) == kLinesPerPage) {
      doc.pages.push_back(std::move(page));
      page = PrintPage{};
    }
    page.lines.push_back(std::move(line));
  }
  // When SplitLines yields no lines, the document has no pages.
  if (!page.lines.empty()) doc.pages.push_back(std::move(page));
  return doc;
}

void PrintReport(AppState& app, const ShownReport& report) {
  PrintAndReport(*app.ports.printer, *app.ports.dialogs, SuspensionReportDocument(report));
}

HandlingRating MainHandlingRating(AppState& app) {
  // The same axle setting as MakeSuspensionReport, so the main window's rating and the reports
  // agree.
  app.analysis.assumeSolidRearAxle = app.core.config.solidRearForWheelLoads == 1;
  return HandlingRatingLine(app.analysis, AnalysisContextOf(app, AnalysisCaller::kMainMenu));
}

std::optional<FlldAnalysis> MainScreenFlldAnalysis(AppState& app) {
  // The front geometry and the analysis state are local copies, so app.suspension.front and
  // app.analysis are left untouched.
  FrontGeometryState front = app.suspension.front;
  AnalysisContext ctx = AnalysisContextOf(app, AnalysisCaller::kFinder);
  ctx.front = &front;
  SuspensionAnalysisState scratch;
  scratch.assumeSolidRearAxle = app.core.config.solidRearForWheelLoads == 1;
  if (InitialiseSuspensionAnalysis(scratch, ctx) != AnalysisStart::kReady) return std::nullopt;
  const AnalysisConstants& k = scratch.constants;
  const LoadTransfer t = LateralLoadTransfer(k, RollParametersOf(k));
  FlldAnalysis a;
  // A non-finite transfer, for example one from a zero divisor, is shown as 0.
  a.currentFlld = std::isfinite(t.flld) ? t.flld : 0;
  // Averages the left and right corners, for example 1.8 Hz and 2.0 Hz give 1.9 Hz.
  a.frontFrequency = (k.naturalFrequency[kLF] + k.naturalFrequency[kRF]) / 2;
  a.rearFrequency = (k.naturalFrequency[kLR] + k.naturalFrequency[kRR]) / 2;
  // The specs cannot change while the menu is open, so every Find Now starts from these constants.
  a.find = [k](int kind, double wanted) -> std::optional<FlldFinding> {
    const FlldFinderResult r = FindFlld(k, kind, wanted);
    return FlldFinding{r.flldReached, r.found, r.old, r.frontFrequency, r.rearFrequency};
  };
  a.frequencyComments = [](double frontHz, double rearHz) { return FrequencyComments(frontHz, rearHz); };
  return a;
}

}  // namespace ovw
