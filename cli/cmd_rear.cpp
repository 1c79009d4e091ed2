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

int RunRear(CommandContext& ctx) {
  // Exactly one argument, not an option, is required. A usage error exits with 2, and a file that
  // cannot be read exits with 1.
  if (ctx.args.size() != 1 || ctx.args[0].rfind("--", 0) == 0) {
    std::cerr << "Usage: rear FILE\n";
    return 2;
  }
  SpecStore specs;
  std::string error;
  if (!ReadSpecsForCli(ctx.folder, ctx.args[0], specs, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  // Dialogs are given std::cerr, so whatever the layout has to say goes to standard error and the
  // JSON on standard output stays clean.
  UnattendedDialogs dialogs(std::cerr);
  RearLayoutCall call;
  // Store mode takes its inputs from the SpecStore read above; the results come back in out.
  call.mode = RearLayoutMode::kStore;
  call.specs = &specs;
  call.dialogs = &dialogs;
  RearLayoutOutputs out;
  LayOutRearSuspension(call, out);
  nlohmann::ordered_json j;
  // A blank suspension type is written as -1; otherwise the stored value is rounded half away from
  // zero, so 2.5 becomes 3.
  j["type"] = specs.IsBlank(kRearSuspensionType) ? -1 : RoundHalfAway(specs.Value(kRearSuspensionType));
  j["right_rate"] = out.rightRate;
  j["left_rate"] = out.leftRate;
  j["spring_base"] = out.springBase;
  j["track"] = out.track;
  j["rc_height"] = out.rcHeight;
  j["left_ratio"] = out.leftRatio;
  j["right_ratio"] = out.rightRatio;
  j["rc_offset"] = out.rcOffset;
  PrintJson(std::cout, j);
  return 0;
}

CommandRegistration registration("rear", "rear FILE   lay out the rear suspension (JSON)", RunRear);

}  // namespace
}  // namespace ovw::cli
