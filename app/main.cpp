// Entry point of the desktop program. The start mode is decided before any Qt object exists,
// so the automatic modes run without a display.
#include <iostream>
#include <string>
#include <vector>

#include "core/program_folder.h"
#include "core/start_mode.h"
#include "files/library.h"
#include "screens/app_state.h"
#include "screens/automatic_start.h"
#include "screens/files_working_copy.h"
#include "ui/desktop.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "Usage: ovalwright [--folder DIR] [/E | /L] [/M]\n\n"
         "  --folder DIR   use DIR as the program folder (shipped data, libraries, configuration)\n"
         "  /E             started by the engine program Torqwell\n"
         "  /L             started by the log-book program Pitledger\n"
         "  /M             with /E or /L: do the automatic job and end, with no window\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ovw::AppState state;
  state.core.folder = ovw::ProgramFolderOfExecutable();
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help") {
      PrintUsage(std::cout);
      return 0;
    }
    if (args[i] == "--folder") {
      if (i + 1 >= args.size()) {
        std::cerr << "--folder needs a folder\n";
        return 1;
      }
      state.core.folder = ovw::ProgramFolder(args[++i]);
    }
  }
  // An installed program makes the user's folder with its empty libraries on the first start.
  if (state.core.folder.SeparateRoots() && !ovw::CreateUserLibraries(state.core.folder)) {
    std::cerr << "Can't make the user's folder " << state.core.folder.UserRoot().string() << "\n";
  }
  state.core.startMode = ovw::ParseStartMode(ovw::SwitchCommandLine(args));

  ovw::MainScreenHooks hooks;
  ovw::FilesWorkingCopy workingCopy(state);
  hooks.workingCopy = &workingCopy;
  if (ovw::IsAutomatic(state.core.startMode)) return ovw::RunAutomaticStart(state, hooks, std::cerr);
  return ovw::RunDesktop(state, hooks, argc, argv);
}
