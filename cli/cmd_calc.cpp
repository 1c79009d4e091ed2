// ovalwright-cli calc: one lap calculation of a vehicle file, as "Calculate Lap Times" runs it,
// printed as one JSON document. Answers without a person: input warnings Yes, a full results
// table Yes (restart with a longer interval), a run-time error No (abandon).
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_lap.h"
#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "core/config_file.h"
#include "core/folder_lock.h"
#include "files/vehicle_file.h"
#include "platform/unattended_dialogs.h"
#include "results/results_notes.h"
#include "screens/lap_calculation.h"

namespace ovw::cli {

namespace {

class Calc : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "the vehicle file")->required();
    command.add_flag("--history", history_, "keep the run in the program folder's history log");
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_;
  bool history_ = false;
};

int Calc::Run(const CommandContext& ctx) {
  const bool history = history_;
  AppState app;
  UnattendedDialogs dialogs;
  if (!LoadLapVehicle(ctx, file_, app, dialogs)) return kExitUnreadableOrUsage;

  const std::filesystem::path configPath = app.core.folder.Path(kConfigFileName);
  // The log and its test files are read, changed and written back under the folder's lock, so
  // parallel runs never lose an entry or point one at another run's test file.
  std::optional<FolderLock> lock;
  if (history) {
    const std::string folderName = app.core.folder.UserRoot().string();
    // Only looked at, never taken: parallel runs must not take each other for the desktop.
    if (FolderLock::HeldElsewhere(app.core.folder.Path(kDesktopLockFileName))) {
      std::cerr << "The program folder " << folderName
                << " is open in the Ovalwright desktop program, which keeps its History Log: close it, or "
                   "calculate without --history.\n";
      return 1;
    }
    std::string error;
    lock = FolderLock::Acquire(app.core.folder.Path(kHistoryLockFileName), &error);
    if (!lock) {
      std::cerr << "The History Log of " << folderName << " cannot be locked for this test: " << error
                << "\n";
      return 1;
    }
    ConfigReadResult config = ReadConfigFile(configPath);
    if (config.unreadable) {
      std::cerr << "The Configuration File " << configPath.string()
                << " could not be read, so the History Log it holds cannot be kept: nothing was written.\n";
      return 1;
    }
    app.core.config = std::move(config.config);
    RestoreHistoryLog(app);
  }

  AppLapCalculation calculation(app, nullptr, history, history);
  const CalculationOutcome out = calculation.CalculateLapTimes();

  bool historyFailed = false;
  if (history && out.status == CalculationStatus::kOk) {
    if (!calculation.HistoryKept()) {
      historyFailed = true;
      for (const std::string& m : dialogs.Messages()) std::cerr << OneLine(m) << "\n";
      std::cerr << "The test was not added to the History Log: its test file could not be written.\n";
    } else if (WriteResult w = WriteConfigFile(configPath, app.core.config); !w.ok) {
      historyFailed = true;
      std::cerr << "The history log could not be kept: " << w.error << "\n";
    }
  }
  lock.reset();

  nlohmann::ordered_json doc;
  doc["vehicle"] = app.core.specs.DisplayName(kKindVehicle);
  doc["status"] = StatusText(out.status);
  doc["problem"] = out.status == CalculationStatus::kRefused ? nlohmann::ordered_json(out.problem) : nullptr;
  doc["message"] =
      out.message.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(out.message);
  doc["warnings"] = out.acceptedWarnings;
  nlohmann::ordered_json limits = nlohmann::ordered_json::array();
  // Read from the shipped help files here, where they are shown, not in every lap a search runs.
  for (const LimitWarning& w : SpecLimitWarnings(app.core.folder, app.core.specs)) {
    limits.push_back({{"menu", w.menu},
                      {"spec", w.spec},
                      {"caption", w.caption},
                      {"text", w.text},
                      {"lower", w.lower},
                      {"upper", w.upper}});
  }
  doc["limit_warnings"] = std::move(limits);
  if (out.status == CalculationStatus::kOk) {
    const LapResults& results = app.lap.results;
    const LapSummary summary = SummarizeLap(results);
    doc["last_row"] = results.lastResultRow;
    doc["lap_time"] = summary.lapTime;
    doc["average_mph"] = summary.averageMph;
    // The one-line notes caption the results window shows over the table.
    doc["notes_summary"] = ReviewRun(app.core.specs, BuildResultsGrid(results), results.lastResultRow,
                                     CurvePeaks(app.sim.torqueCurve))
                               .notes.summary;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int r = 0; r <= results.lastResultRow; ++r) {
      nlohmann::ordered_json row = nlohmann::ordered_json::array();
      for (int c = 0; c < kLapResultColumns; ++c) row.push_back(results.Cell(r, c));
      rows.push_back(std::move(row));
    }
    doc["rows"] = std::move(rows);
  } else {
    doc["last_row"] = -1;
    doc["lap_time"] = nullptr;
    doc["average_mph"] = nullptr;
    doc["notes_summary"] = nullptr;
    doc["rows"] = nlohmann::ordered_json::array();
    for (const std::string& m : dialogs.Messages()) std::cerr << OneLine(m) << "\n";
    // A run-time error arrives as a question, which leaves no message behind.
    if (!out.message.empty() && std::find(dialogs.Messages().begin(), dialogs.Messages().end(),
                                          out.message) == dialogs.Messages().end())
      std::cerr << OneLine(out.message) << "\n";
  }
  PrintJson(std::cout, doc);

  return historyFailed ? kExitUnreadableOrUsage : ExitStatusOf(out.status);
}

const CommandRegistration<Calc> kCalc("calc", "FILE [--history]",
                                      "calculate lap times of a vehicle file (JSON)");

}  // namespace

}  // namespace ovw::cli
