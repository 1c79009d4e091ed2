// ovalwright-cli graph: the lap of a vehicle file calculated as calc does, then one quantity of it
// as the lap graph draws it (over a full lap against time or distance), with its axes in full
// view or zoomed to a box, as one JSON document.
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_lap.h"
#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "platform/unattended_dialogs.h"
#include "results/lap_graph.h"
#include "screens/lap_calculation.h"

namespace ovw::cli {

namespace {

// Built once on first use. The keys are the same six words that --data is checked against, so the
// lookup with at() in Run always finds one.
const std::map<std::string, int>& DataColumns() {
  static const std::map<std::string, int> columns = {
      {"mph", kGridMph}, {"accel", kGridAccel},         {"throttle", kGridThrottle},
      {"rpm", kGridRpm}, {"downforce", kGridDownForce}, {"cornering", kGridCornerGs}};
  return columns;
}

// "X0,X1,Y0,Y1": four numbers.
bool ParseZoom(const std::string& text, std::vector<double>& out) {
  std::stringstream in(text);
  std::string part;
  out.clear();
  while (std::getline(in, part, ',')) {
    double v = 0;
    if (!ParseNumberArgument(part, v)) return false;
    out.push_back(v);
  }
  // Needs non-empty text, which the caller makes sure of. A trailing comma is refused: "1,2,3,4,"
  // splits into four numbers, so only the last-character check catches it, and "1,2,3" fails the
  // count.
  return out.size() == 4 && text.back() != ',';
}

nlohmann::ordered_json AxisJson(const AxisScale& s) {
  nlohmann::ordered_json a;
  a["min"] = s.min;
  a["max"] = s.max;
  a["step"] = s.step;
  a["format"] = s.format;
  // The tick labels are derived from the axis scale itself.
  a["labels"] = TickLabels(s);
  return a;
}

class Graph : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "the vehicle file")->required();
    command.add_option("--data", data_, "mph, accel, throttle, rpm (default), downforce or cornering")
        ->check(CLI::IsMember({"mph", "accel", "throttle", "rpm", "downforce", "cornering"}));
    command.add_option("--x", x_, "time (default) or distance")->check(CLI::IsMember({"time", "distance"}));
    command.add_option("--zoom", zoom_, "X0,X1,Y0,Y1: the zoom box a mouse drag would draw");
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_;
  // With no --data the graph shows rpm, and with no --x it runs against time.
  std::string data_ = "rpm";
  std::string x_ = "time";
  std::string zoom_;
};

int Graph::Run(const CommandContext& ctx) {
  std::vector<double> box;
  // The zoom box is checked before the vehicle is read, so a malformed box fails without any lap
  // being calculated.
  if (!zoom_.empty() && !ParseZoom(zoom_, box)) {
    std::cerr << "--zoom needs four numbers X0,X1,Y0,Y1, not \"" << zoom_ << "\"\n";
    return kExitUnreadableOrUsage;
  }
  AppState app;
  UnattendedDialogs dialogs;
  if (!LoadLapVehicle(ctx, file_, app, dialogs)) return kExitUnreadableOrUsage;

  // Both false, so nothing is kept in the history log, unlike calc with --history.
  AppLapCalculation calculation(app, nullptr, false, false);
  const CalculationOutcome out = calculation.CalculateLapTimes();

  GraphSettings settings;
  settings.dataColumn = DataColumns().at(data_);
  settings.distanceAxis = x_ == "distance";
  LapGraph graph(settings);

  nlohmann::ordered_json doc;
  doc["status"] = StatusText(out.status);
  // The title comes from the settings alone, so it is given even when the lap fails.
  doc["title"] = graph.Title();
  if (out.status == CalculationStatus::kOk) {
    // The series are built from the results grid with an empty HistoryLog.
    graph.SetSeries(
        BuildGraphSeries(settings, BuildResultsGrid(app.lap.results), {}, 0, HistoryLog{}, nullptr));
    // The zoom is applied after the series are set, so the axes given below are the ones zoomed to
    // the box; with no box they are the full view.
    if (!box.empty()) graph.ZoomBox(box[0], box[1], box[2], box[3]);
    nlohmann::ordered_json series = nlohmann::ordered_json::array();
    for (const GraphSeries& s : graph.Series()) {
      nlohmann::ordered_json points = nlohmann::ordered_json::array();
      for (const GraphPoint& p : s.points) points.push_back({p.x, p.y});
      series.push_back({{"name", s.name}, {"points", std::move(points)}});
    }
    doc["series"] = std::move(series);
    doc["x_axis"] = AxisJson(graph.XAxis());
    doc["y_axis"] = AxisJson(graph.YAxis());
  } else {
    doc["series"] = nlohmann::ordered_json::array();
    doc["x_axis"] = nullptr;
    doc["y_axis"] = nullptr;
    // On failure the series are empty, both axes null, and the dialog messages and outcome message
    // go to standard error as single lines.
    for (const std::string& m : dialogs.Messages()) std::cerr << OneLine(m) << "\n";
    if (!out.message.empty()) std::cerr << OneLine(out.message) << "\n";
  }
  PrintJson(std::cout, doc);
  return ExitStatusOf(out.status);
}

const CommandRegistration<Graph> kGraph(
    "graph",
    "FILE [--data mph|accel|throttle|rpm|downforce|cornering] [--x time|distance] [--zoom X0,X1,Y0,Y1]",
    "calculate a lap and give one quantity as the lap graph draws it (JSON)");

}  // namespace

}  // namespace ovw::cli
