// Named spec slots by their names as text, for the command line: "AxleRatio" is kAxleRatio.
#pragma once

#include <optional>
#include <string_view>

#include "core/spec_slots.h"

namespace ovw {

// The slot a name stands for (the constant's name without its leading k, any letter case).
std::optional<SpecSlot> SpecSlotByName(std::string_view name);

}  // namespace ovw
