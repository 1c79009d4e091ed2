// Reading the specs of a vehicle, front suspension or rear suspension file for the suspension
// commands. Kept in this one place so that the commands use the program's full file reader as
// soon as it is available.
#pragma once

#include <string>

#include "core/spec_store.h"

namespace ovw::cli {

// Reads the spec lines of a current-format complete vehicle ("OVW-QVK*2.00"), front suspension
// ("OVW-QVK-FRONT*2.00") or rear suspension ("OVW-QVK-REAR*2.00") file into the store; missing
// lines leave their slots empty. False with the reason in error for anything else.
bool ReadSpecsForCli(const std::string& path, SpecStore& specs, std::string& error);

}  // namespace ovw::cli
