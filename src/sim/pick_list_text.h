// The text of the item chosen in a pick-list spec, read from the pick-list's shipped COMBO file:
// what the weather presets, aerodynamics presets, engine estimates and track tables look words up
// in.
#pragma once

#include <optional>
#include <string>

#include "core/program_folder.h"
#include "core/spec_store.h"

namespace ovw {

// Item text at the stored index of a pick-list spec; nothing when no item is chosen, the index
// lies beyond the list, or the COMBO file cannot be read.
std::optional<std::string> ChosenItemText(const ProgramFolder& folder, const SpecStore& specs, SpecSlot slot);

}  // namespace ovw
