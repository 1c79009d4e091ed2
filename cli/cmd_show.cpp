// ovalwright-cli show FILE: a vehicle or component file (any version) as JSON.
#include <iostream>
#include <nlohmann/json.hpp>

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

int Show(CommandContext& ctx) {
  if (ctx.args.size() != 1) {
    std::cerr << "Usage: ovalwright-cli show FILE\n";
    return 1;
  }
  SpecStore specs;
  BatchReadResult read = ReadFileWithoutQuestions(ctx.folder, ctx.args[0], specs);
  if (!read.ok) {
    for (const auto& m : read.messages) std::cerr << m << "\n";
    return 2;
  }
  for (const auto& m : read.messages) std::cerr << m << "\n";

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
  return 0;
}

CommandRegistration registration(
    "show", "show FILE           print a vehicle or component file (any version) as JSON", Show);

}  // namespace
}  // namespace ovw::cli
