// The commands of ovalwright-cli. Each command lives in its own cli/cmd_*.cpp and registers
// itself with a static CommandRegistration, so adding a command touches no other file. A command
// declares its arguments on its CLI11 subcommand, bound to its own members, and runs once they
// are parsed.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/program_folder.h"

namespace ovw::cli {

// One exit status table for every command.
enum ExitStatus : int {
  kExitDone = 0,
  kExitUnreadableOrUsage = 1,  // unreadable or wrong file, program folder, or usage error
  kExitRefused = 2,            // refused by the input checks
  kExitAbandoned = 3,          // the calculation was abandoned
  kExitFailed = 4,             // a search not started or stopped, an analysis that cannot run
};

inline constexpr char kExitStatusHelp[] =
    "Exit status:\n"
    "  0  done\n"
    "  1  unreadable or wrong file, missing or invalid program folder, or usage error\n"
    "  2  refused by the input checks\n"
    "  3  abandoned\n"
    "  4  failed (a search not started or stopped, an analysis that cannot run)\n";

struct CommandContext {
  ProgramFolder folder;  // --folder, or the folder of the executable
  std::string name;      // the command's name, for messages
};

class Command {
 public:
  virtual ~Command() = default;
  // Declares the command's arguments and options on its subcommand.
  virtual void Define(CLI::App& command) = 0;
  // Runs with the parsed arguments; returns the exit status.
  virtual int Run(const CommandContext& ctx) = 0;
};

struct CommandInfo {
  std::string name;
  std::string arguments;  // the usage after the command's name: "FILE [--out NEW]"
  std::string summary;    // what it does, for --help
  std::function<std::unique_ptr<Command>()> make;
};

std::vector<CommandInfo>& Commands();

// "Usage: ovalwright-cli [--folder DIR] gear FILE [--out NEW]"
std::string UsageLine(const CommandInfo& info);

template <typename C>
struct CommandRegistration {
  CommandRegistration(std::string name, std::string arguments, std::string summary) {
    Commands().push_back({std::move(name), std::move(arguments), std::move(summary),
                          [] { return std::unique_ptr<Command>(new C()); }});
  }
};

// A number given on the command line: the whole text must be a finite number (period as the
// decimal separator, whatever the locale).
bool ParseNumberArgument(const std::string& text, double& value);

// The check CLI11 runs on a numeric option: a usage error names the option and the text.
inline CLI::Validator NumberArgument() {
  return CLI::Validator(
      [](std::string& text) {
        double value = 0;
        return ParseNumberArgument(text, value) ? std::string() : "needs a number, not \"" + text + "\"";
      },
      "NUMBER");
}

}  // namespace ovw::cli
