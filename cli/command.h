// The commands of ovalwright-cli. Each command lives in its own cli/cmd_*.cpp and registers
// itself with a static CommandRegistration, so adding a command touches no other file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/program_folder.h"

namespace ovw::cli {

struct CommandContext {
  ProgramFolder folder;           // --folder, or the folder of the executable
  std::vector<std::string> args;  // the command's own arguments (global options removed)
};

// Returns the process exit status.
using CommandFn = std::function<int(CommandContext&)>;

struct CommandInfo {
  std::string name;
  std::string usage;  // one line for --help
  CommandFn run;
};

std::vector<CommandInfo>& Commands();

struct CommandRegistration {
  CommandRegistration(std::string name, std::string usage, CommandFn run) {
    Commands().push_back({std::move(name), std::move(usage), std::move(run)});
  }
};

}  // namespace ovw::cli
