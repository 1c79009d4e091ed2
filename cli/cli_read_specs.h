// Reading the specs of a vehicle, front suspension or rear suspension file for the suspension
// commands, through the program's file reader without questions (older versions imported).
#pragma once

#include <string>

#include "core/program_folder.h"
#include "core/spec_store.h"

namespace ovw::cli {

// Reads a complete vehicle or a component file into the store. False with what the reader said
// in error when the file cannot be read or is not a file of this program.
bool ReadSpecsForCli(const ProgramFolder& folder, const std::string& path, SpecStore& specs,
                     std::string& error);

}  // namespace ovw::cli
