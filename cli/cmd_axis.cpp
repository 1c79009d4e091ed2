// ovalwright-cli axis: the tick step, rounded ends and label format the graphs give an axis
// spanning LOW to HIGH, as one JSON document.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/command.h"
#include "cli/json_output.h"
#include "results/graph_axis.h"

namespace ovw::cli {

namespace {

class Axis : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("LOW", low_, "one end of the range")->required()->check(NumberArgument());
    command.add_option("HIGH", high_, "the other end")->required()->check(NumberArgument());
    command.add_flag("--zoomed", zoomed_, "a zoomed view: the range is not extended to zero");
  }
  int Run(const CommandContext&) override {
    double low = 0, high = 0;
    if (!ParseNumberArgument(low_, low) || !ParseNumberArgument(high_, high)) return kExitUnreadableOrUsage;
    const AxisScale s = TickScale(low, high, !zoomed_);
    nlohmann::ordered_json doc;
    doc["min"] = s.min;
    doc["max"] = s.max;
    doc["step"] = s.step;
    doc["count"] = s.count;
    doc["format"] = s.format;
    doc["labels"] = TickLabels(s);
    PrintJson(std::cout, doc);
    return kExitDone;
  }

 private:
  std::string low_, high_;
  bool zoomed_ = false;
};

const CommandRegistration<Axis> kAxis("axis", "LOW HIGH [--zoomed]",
                                      "the tick steps and label format of a graph axis (JSON)");

}  // namespace

}  // namespace ovw::cli
