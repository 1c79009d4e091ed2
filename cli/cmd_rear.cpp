// ovalwright-cli rear: the rear suspension layout of a vehicle or rear suspension file, as JSON.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "core/text_number.h"
#include "platform/unattended_dialogs.h"
#include "suspension/rear_suspension.h"

namespace ovw::cli {
namespace {

// A value the layout computed, or null when it ended before computing it.
nlohmann::ordered_json Computed(bool computed, double value) {
  return computed ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr);
}

class Rear : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "a vehicle or rear suspension file")->required();
  }

  int Run(const CommandContext& ctx) override {
    SpecStore specs;
    if (!ReadCommandFile(ctx, file_, specs, {kKindVehicle, kKindRear})) return kExitUnreadableOrUsage;
    UnattendedDialogs dialogs(std::cerr);
    RearLayoutCall call;
    call.mode = RearLayoutMode::kStore;
    call.specs = &specs;
    call.dialogs = &dialogs;
    RearLayoutOutputs out;
    // A leaf-spring car without its leaf dimensions ends the layout early: what it did not
    // compute is null, not a roll centre on the ground.
    const bool complete = LayOutRearSuspension(call, out);
    nlohmann::ordered_json j;
    j["type"] = specs.IsBlank(kRearSuspensionType) ? -1 : RoundHalfAway(specs.Value(kRearSuspensionType));
    j["right_rate"] = Computed(complete, out.rightRate);
    j["left_rate"] = Computed(complete, out.leftRate);
    j["spring_base"] = Computed(complete, out.springBase);
    j["track"] = out.track;
    j["rc_height"] = Computed(complete, out.rcHeight);
    j["left_ratio"] = out.leftRatio;
    j["right_ratio"] = out.rightRatio;
    j["rc_offset"] = Computed(complete, out.rcOffset);
    PrintJson(std::cout, j);
    return kExitDone;
  }

 private:
  std::string file_;
};

const CommandRegistration<Rear> registration("rear", "FILE", "lay out the rear suspension (JSON)");

}  // namespace
}  // namespace ovw::cli
