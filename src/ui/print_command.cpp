// The desktop program's --print mode (see print_command.h).
#include "ui/print_command.h"

#include <QApplication>
#include <ostream>

#include "analysis/suspension_report.h"
#include "files/batch_read.h"
#include "platform/unattended_dialogs.h"
#include "results/history_log.h"
#include "screens/analysis_report_window.h"
#include "screens/lap_graph_screen.h"
#include "screens/print_options.h"
#include "screens/results_window.h"
#include "screens/suspension_reports.h"
#include "sim/input_checks.h"
#include "sim/lap_simulation.h"
#include "ui/graph_export.h"
#include "ui/print_options_window.h"
#include "ui/qt_printer.h"

namespace ovw {

namespace {

// The run's test goes into the history log held in memory only, so the printout shows its lap
// time and track as the results window does, and no file is written.
class MemoryHistory : public LapRunListener {
 public:
  // The listener keeps only a reference to the log, so the log must outlive it; CalculateLap keeps
  // both alive for the whole calculation.
  explicit MemoryHistory(HistoryLog& log) : log_(log) {}
  void LapRunEnded(const HistoryTest& test) override {
    log_.AddTest(test);
    log_.specsRetrieved = false;
  }

 private:
  HistoryLog& log_;
};

// The lap as "Calculate Lap Times" runs it, then the grid and notes the results window shows.
int CalculateLap(AppState& state, std::string& problem) {
  // The listener lives in this stack frame and is handed to the context by address, so it only
  // hears about tests ended during CalculatePerformance below.
  MemoryHistory history(state.history.log);
  // Marks the specs as a vehicle and clears the search state and cancel flag, so the run starts
  // from a cleared search.
  state.core.specs.fileKind = kKindVehicle;
  state.lap.search.state = 0;
  state.lap.search.cancel = false;
  // Gathers the state's specs, folder, start mode, simulation and lap data, its dialog, progress
  // and clock ports, and the in-memory history listener.
  LapContext ctx{state.core.specs,     state.core.folder,     state.core.startMode, state.sim, state.lap,
                 *state.ports.dialogs, *state.ports.progress, *state.ports.clock,   &history,  nullptr};
  const CalculationOutcome out = CalculatePerformance(ctx);
  // A refusal with no explanation of its own gets a stock sentence, so the caller always has a
  // problem line to print for kPrintRefused.
  if (out.status == CalculationStatus::kRefused) {
    problem = out.problem.empty() ? "The input checks refused the calculation." : out.problem;
    return kPrintRefused;
  }
  // An abandoned run reports out.message rather than out.problem, with its own fallback sentence.
  if (out.status == CalculationStatus::kAbandoned) {
    problem = out.message.empty() ? "The calculation was abandoned." : out.message;
    return kPrintAbandoned;
  }
  // Only a completed run fills the results grid and reviews the shown run, which the results,
  // graph and analysis printouts then read from state.
  FillResultsGrid(state);
  ReviewShownRun(state);
  return kPrintWritten;
}

}  // namespace

// The three options bind straight into the caller's struct, filled when the app parses;
// PrintCommandOptions::Requested then tells whether any was given.
void AddPrintCommandOptions(CLI::App& app, PrintCommandOptions& options) {
  app.add_option("--print", options.file, "print the vehicle file FILE to a PDF file, with no window");
  app.add_option("--what", options.what,
                 "with --print: results, worksheet, specs, graph, analysis or suspension");
  app.add_option("--pdf", options.pdf, "with --print: the PDF file to write");
}

// Exact, case-sensitive match against the six words: "Graph" or "graphs" yields nullopt, which
// RunPrintCommand reports as kPrintUnreadable.
std::optional<PrintWhat> ParsePrintWhat(const std::string& word) {
  static const std::pair<const char*, PrintWhat> words[] = {
      {"results", PrintWhat::kResults},   {"worksheet", PrintWhat::kWorksheet},
      {"specs", PrintWhat::kSpecs},       {"graph", PrintWhat::kGraph},
      {"analysis", PrintWhat::kAnalysis}, {"suspension", PrintWhat::kSuspension}};
  for (const auto& [w, what] : words) {
    if (word == w) return what;
  }
  return std::nullopt;
}

// Each case that fails sets out.status and out.problem and returns early with a default document;
// the worksheet, specs and suspension cases need no lap run.
PrintCommandDocument BuildPrintCommandDocument(AppState& state, PrintWhat what) {
  PrintCommandDocument out;
  QtScreenPrinter screens(state);
  switch (what) {
    case PrintWhat::kResults: {
      out.status = CalculateLap(state, out.problem);
      if (out.status != kPrintWritten) return out;
      PrintChoices choices;
      // An orientation of 2 in the configuration means landscape, the same test the worksheet and
      // specs case makes.
      choices.landscape = state.core.config.printerOrientation == 2;
      out.document = BuildPrintout(state, choices, "", screens);
      return out;
    }
    case PrintWhat::kWorksheet:
    case PrintWhat::kSpecs: {
      // Aggregate order: five content flags off, no worksheets, then landscape; the branch below
      // turns on either every worksheet or the specs with their comments.
      PrintChoices choices{false, false, false, false, false, {}, state.core.config.printerOrientation == 2};
      if (what == PrintWhat::kWorksheet) {
        choices.worksheets.fill(true);
      } else {
        choices.specs = true;
        choices.comments = true;
      }
      out.document = BuildPrintout(state, choices, "", screens);
      return out;
    }
    case PrintWhat::kGraph: {
      out.status = CalculateLap(state, out.problem);
      if (out.status != kPrintWritten) return out;
      // Engine RPM against time, this run alone, the whole lap, coloured lines.
      GraphSettings settings = state.results.graph;
      settings.dataColumn = kGridRpm;
      settings.distanceAxis = false;
      settings.compareLast = false;
      settings.historyMode = false;
      settings.autoscale = true;
      // The changes above are made to a local copy of the settings, so state.results.graph keeps
      // what the user chose.
      LapGraph graph(settings);
      RebuildLapGraph(state, graph);
      const GraphPageHeader header = GraphPageHeaderOf(state);
      // Each page is laid out at the width and height GraphPrintDocument supplies, with the graph
      // and header built above.
      out.document = GraphPrintDocument(GraphPageLandscape(state), [&](double w, double h, Picture& page) {
        graph.LayOutPage(w, h, header, true, page);
      });
      return out;
    }
    case PrintWhat::kAnalysis: {
      out.status = CalculateLap(state, out.problem);
      if (out.status != kPrintWritten) return out;
      out.document = AnalysisReportPrintout(state, AnalysisReportForLap(state));
      return out;
    }
    case PrintWhat::kSuspension: {
      // Needs no lap: the report comes from the analysis state as if called from the main menu; an
      // empty optional means the specs cannot be analysed.
      std::optional<ReportText> report =
          SuspensionReport(state.analysis, AnalysisContextOf(state, AnalysisCaller::kMainMenu),
                           ReportRequest{SuspensionReportKind::kCalculations, false});
      if (!report) {
        out.status = kPrintAnalysisFailed;
        out.problem = "The suspension analysis cannot run on these specs.";
        return out;
      }
      out.document = SuspensionReportDocument(ShownReport{"Suspension Calculations", report->text, ""});
      return out;
    }
  }
  return out;
}

bool ReadPrintVehicle(AppState& state, UnattendedDialogs& dialogs, const std::string& file,
                      std::ostream& err) {
  // The dialogs object must outlive every use through state.ports.dialogs; RunPrintCommand keeps
  // it until it returns.
  dialogs.AnsweringOthers(Answer::Yes).Answering(kRunErrorTitle, Answer::No);
  state.ports.dialogs = &dialogs;
  const BatchReadResult read = ReadFileWithoutQuestions(state.core.folder, file, state.core.specs);
  // Reader messages are passed on even when the read succeeds; a failed read with no messages gets
  // a generic line, so err never stays silent.
  for (const std::string& m : read.messages) err << "ovalwright: " << m << "\n";
  if (!read.ok) {
    if (read.messages.empty()) err << "ovalwright: can not read " << file << "\n";
    return false;
  }
  // A readable file of another kind is refused here rather than calculated.
  if (read.kind != kKindVehicle) {
    err << "ovalwright: " << file << " is not a vehicle file\n";
    return false;
  }
  state.core.specs.fileKind = kKindVehicle;
  return true;
}

int RunPrintCommand(AppState& state, const PrintCommandOptions& options, int& argc, char** argv,
                    std::ostream& err) {
  // --what is checked before any Qt object exists; an empty word prints the plain sentence,
  // another word appends ", not <word>".
  const std::optional<PrintWhat> what = ParsePrintWhat(options.what);
  if (!what) {
    err << "ovalwright: --what must be results, worksheet, specs, graph, analysis or suspension"
        << (options.what.empty() ? std::string() : ", not " + options.what) << "\n";
    return kPrintUnreadable;
  }
  if (options.file.empty() || options.pdf.empty()) {
    err << "ovalwright: --print needs the vehicle FILE, --what and --pdf OUT.pdf\n";
    return kPrintUnreadable;
  }
  // No window and no display: the offscreen platform draws the screens for paper.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application is created after the platform variable is set and before any window is built;
  // argc goes by reference, as Qt requires.
  QApplication application(argc, argv);

  // The unattended dialogs live until this function returns, since ReadPrintVehicle stores their
  // address in state.ports.dialogs.
  UnattendedDialogs dialogs(err);
  if (!ReadPrintVehicle(state, dialogs, options.file, err)) return kPrintUnreadable;

  PrintCommandDocument built = BuildPrintCommandDocument(state, *what);
  // Build failures return their own status (2, 3 or 4); the problem line is printed only when it
  // was set.
  if (built.status != kPrintWritten) {
    if (!built.problem.empty()) err << "ovalwright: " << built.problem << "\n";
    return built.status;
  }
  // An empty string from WritePdf means the file was written; any failure text maps to exit status
  // 1.
  const std::string failure = QtPrinter::WritePdf(options.pdf, built.document);
  if (!failure.empty()) {
    err << "ovalwright: " << failure << "\n";
    return kPrintUnreadable;
  }
  return kPrintWritten;
}

}  // namespace ovw
