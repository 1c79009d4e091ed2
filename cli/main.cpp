// ovalwright-cli: the command-line front end over the same core as the desktop program.
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/program_folder.h"
#include "files/library.h"

namespace ovw::cli {

std::vector<CommandInfo>& Commands() {
  static std::vector<CommandInfo> commands;
  return commands;
}

}  // namespace ovw::cli

namespace {

void PrintUsage(std::ostream& out) {
  out << "Usage: ovalwright-cli [--folder DIR] COMMAND [ARGS...]\n\n"
         "Options (before the command or after its arguments):\n"
         "  --folder DIR   use DIR as the program folder (shipped data, libraries, configuration)\n"
         "  --help         show this help\n";
  auto commands = ovw::cli::Commands();
  std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  if (!commands.empty()) out << "\nCommands:\n";
  for (const auto& c : commands) out << "  " << c.usage << "\n";
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ovw::cli::CommandContext ctx{ovw::ProgramFolderOfExecutable(), {}};
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      PrintUsage(std::cout);
      return 0;
    }
    if (args[i] == "--folder") {
      if (i + 1 >= args.size()) {
        std::cerr << "--folder needs a folder\n";
        return 1;
      }
      ctx.folder = ovw::ProgramFolder(args[++i]);
      continue;
    }
    rest.push_back(args[i]);
  }
  if (rest.empty()) {
    PrintUsage(std::cerr);
    return 1;
  }
  // An installed program makes the user's folder with its empty libraries on the first start.
  if (ctx.folder.SeparateRoots() && !ovw::CreateUserLibraries(ctx.folder)) {
    std::cerr << "Can't make the user's folder " << ctx.folder.UserRoot().string() << "\n";
  }
  for (const auto& c : ovw::cli::Commands()) {
    if (c.name == rest[0]) {
      ctx.args.assign(rest.begin() + 1, rest.end());
      return c.run(ctx);
    }
  }
  std::cerr << "Unknown command: " << rest[0] << "\n";
  PrintUsage(std::cerr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A last resort: every command reports its own failures with its own exit status; anything that
  // still escapes ends the program with its reason and status 1, never with an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "ovalwright-cli stopped: " << e.what() << "\n";
  } catch (...) {
    std::cout.flush();
    std::cerr << "ovalwright-cli stopped: an unexpected error\n";
  }
  return 1;
}
