// ovalwright-cli calc: one lap calculation of a vehicle file, as "Calculate Lap Times" runs it,
// printed as one JSON document. Answers without a person: input warnings Yes, a full results
// table Yes (restart with a longer interval), a run-time error No (abandon).
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/config_file.h"
#include "files/vehicle_file.h"
#include "platform/system_ports.h"
#include "platform/unattended_dialogs.h"
#include "results/results_notes.h"
#include "screens/lap_calculation.h"

namespace ovw::cli {

namespace {

// A message as one line on stderr: its line breaks become blanks.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

const char* StatusText(CalculationStatus status) {
  switch (status) {
    case CalculationStatus::kOk:
      return "ok";
    case CalculationStatus::kRefused:
      return "refused";
    case CalculationStatus::kAbandoned:
      return "abandoned";
  }
  return "abandoned";
}

int RunCalc(CommandContext& ctx) {
  std::string file;
  bool history = false;
  for (const std::string& arg : ctx.args) {
    if (arg == "--history") {
      history = true;
    } else if (file.empty()) {
      file = arg;
    } else {
      std::cerr << "calc: one vehicle file only\n";
      return 1;
    }
  }
  if (file.empty()) {
    std::cerr << "Usage: ovalwright-cli [--folder DIR] calc FILE [--history]\n";
    return 1;
  }

  AppState app;
  UnattendedDialogs dialogs;
  dialogs.AnsweringOthers(Answer::Yes).Answering(kRunErrorTitle, Answer::No);
  SilentProgress progress;
  SystemClock clock;
  app.core.folder = ctx.folder;
  app.ports.dialogs = &dialogs;
  app.ports.progress = &progress;
  app.ports.clock = &clock;

  FileContext files{app.core.folder, app.core.specs, app.files, dialogs};
  const ReadResult read = ReadSpecFile(files, kKindVehicle, OpenMode::Open, file);
  if (!read.Ok()) {
    std::cerr << (dialogs.Messages().empty() ? "Can not read the vehicle file: " + file
                                             : OneLine(dialogs.Messages().back()))
              << "\n";
    return 1;
  }
  dialogs.ClearMessages();

  const std::filesystem::path configPath = app.core.folder.Path(kConfigFileName);
  if (history) {
    app.core.config = ReadConfigFile(configPath).config;
    RestoreHistoryLog(app);
  }

  const CalculationOutcome out = AppLapCalculation(app, nullptr, history).CalculateLapTimes();

  if (history && out.status == CalculationStatus::kOk) {
    if (WriteResult w = WriteConfigFile(configPath, app.core.config); !w.ok)
      std::cerr << "The history log could not be kept: " << w.error << "\n";
  }

  nlohmann::ordered_json doc;
  doc["vehicle"] = app.core.specs.DisplayName(kKindVehicle);
  doc["status"] = StatusText(out.status);
  doc["problem"] = out.status == CalculationStatus::kRefused ? nlohmann::ordered_json(out.problem) : nullptr;
  doc["warnings"] = out.acceptedWarnings;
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
  }
  std::cout << doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";

  switch (out.status) {
    case CalculationStatus::kOk:
      return 0;
    case CalculationStatus::kRefused:
      return 2;
    case CalculationStatus::kAbandoned:
      return 3;
  }
  return 3;
}

const CommandRegistration kCalc("calc",
                                "calc FILE [--history]   calculate lap times of a vehicle file (JSON)",
                                RunCalc);

}  // namespace

}  // namespace ovw::cli
