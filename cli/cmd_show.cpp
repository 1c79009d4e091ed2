// ovalwright-cli show FILE: a vehicle or component file (any version) as JSON.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "core/spec_store.h"
#include "files/batch_read.h"
#include "files/file_kinds.h"

namespace ovw::cli {
namespace {

using Json = nlohmann::ordered_json;

// Menu of a spec slot (the last menu whose first slot is not above it).
int MenuOfSlot(int slot) {
  int menu = 1;
  for (int m = 1; m <= kMenuCount; ++m) {
    if (MenuBase(m) <= slot) menu = m;
  }
  return menu;
}

class Show : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "a vehicle or component file of any version")->required();
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_;
};

int Show::Run(const CommandContext& ctx) {
  SpecStore specs;
  const std::optional<BatchReadResult> found = ReadCommandFile(ctx, file_, specs, {});
  if (!found) return kExitUnreadableOrUsage;
  const BatchReadResult& read = *found;

  Json out;
  out["kind"] = KindWord(read.kind);
  out["version"] = VersionText(read.version);
  Json menus = Json::object();
  SlotRange range = FileSlots(read.kind);
  for (int slot = range.first; slot < range.first + range.count; ++slot) {
    int menu = MenuOfSlot(slot);
    menus[std::to_string(menu)][std::to_string(slot - MenuBase(menu))] = specs.Slot(slot);
  }
  out["specs"] = menus;
  if (HasPowerCurve(read.kind)) {
    Json curve = Json::array();
    for (const PowerCurveRow& row : specs.powerCurve) curve.push_back({row.rpm, row.torque, row.hp});
    out["power_curve"] = curve;
  }
  out["comments"] = {{"vehicle", specs.comments[kKindVehicle]},
                     {"engine", specs.comments[kKindEngine]},
                     {"front", specs.comments[kKindFront]},
                     {"rear", specs.comments[kKindRear]}};
  out["paths"] = read.pathLines;
  // Texts are shown as stored; bytes that are not UTF-8 become U+FFFD instead of stopping the output.
  PrintJson(std::cout, out);
  return kExitDone;
}

const CommandRegistration<Show> registration("show", "FILE",
                                             "print a vehicle or component file (any version) as JSON");

}  // namespace
}  // namespace ovw::cli
