// ovalwright-cli: the command-line front end over the same core as the desktop program.
#include <iostream>
#include <string>
#include <vector>

#include "core/program_folder.h"

namespace {

const char* kUsage =
    "Usage: ovalwright-cli [--folder DIR] COMMAND [ARGS...]\n"
    "\n"
    "Options:\n"
    "  --folder DIR   use DIR as the program folder (shipped data, libraries, configuration)\n"
    "  --help         show this help\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ovw::ProgramFolder folder(ovw::ExecutableFolder());
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (args[i] == "--folder") {
      if (i + 1 >= args.size()) {
        std::cerr << "--folder needs a folder\n";
        return 1;
      }
      folder = ovw::ProgramFolder(args[++i]);
      continue;
    }
    rest.push_back(args[i]);
  }
  if (rest.empty()) {
    std::cerr << kUsage;
    return 1;
  }
  std::cerr << "Unknown command: " << rest[0] << "\n" << kUsage;
  return 1;
}
