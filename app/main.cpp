// Entry point of the desktop program. The start mode is decided before any Qt object exists,
// so the automatic modes run without a display.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "core/program_folder.h"
#include "core/program_options.h"
#include "core/start_mode.h"
#include "files/library.h"
#include "screens/app_state.h"
#include "screens/automatic_start.h"
#include "screens/files_working_copy.h"
#include "screens/pitledger_export.h"
#include "screens/torqwell_exchange.h"
#include "ui/desktop.h"
#include "ui/print_command.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "Usage: ovalwright [--folder DIR] [/E | /L] [/M]\n"
         "       ovalwright [--folder DIR] --print FILE --what KIND --pdf OUT.pdf\n"
         "       ovalwright --version\n\n"
         "  --folder DIR   use DIR as the program folder (shipped data, libraries, configuration)\n"
         "  --version      print the version and the commit of this build\n"
         "  --help         show this help\n"
         "  /E             started by the engine program Torqwell\n"
         "  /L             started by the log-book program Pitledger\n"
         "  /M             with /E or /L: do the automatic job and end, with no window\n"
         "  --print FILE   print the vehicle FILE to the PDF file OUT.pdf, with no window; KIND is\n"
         "                 results, worksheet, specs, graph, analysis or suspension\n";
}

}  // namespace

int main(int argc, char** argv) {
  // The shared options; the start switches and the toolkit's own options pass through.
  CLI::App app("Ovalwright", "ovalwright");
  app.set_help_flag("-h,--help", "show this help");
  app.allow_extras();
  ovw::CommonOptions common;
  ovw::AddCommonOptions(app, common);
  ovw::PrintCommandOptions print;
  ovw::AddPrintCommandOptions(app, print);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    PrintUsage(std::cout);
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "ovalwright: " << e.what() << "\n";
    PrintUsage(std::cerr);
    return 1;
  }
  if (common.version) {
    std::cout << ovw::VersionLine() << "\n";
    return 0;
  }

  ovw::AppState state;
  state.core.folder = ovw::ProgramFolderOfExecutable();
  if (common.folder) {
    std::string problem;
    if (!ovw::ChooseProgramFolder(common, state.core.folder, problem)) {
      std::cerr << "ovalwright: " << problem << "\n";
      return 1;
    }
  }
  if (print.Requested()) return ovw::RunPrintCommand(state, print, argc, argv, std::cerr);
  // An installed program makes the user's folder with its empty libraries on the first start.
  if (state.core.folder.SeparateRoots() && !ovw::CreateUserLibraries(state.core.folder)) {
    std::cerr << "Can't make the user's folder " << state.core.folder.UserRoot().string() << "\n";
  }
  state.core.startMode = ovw::ParseStartMode(ovw::SwitchCommandLine(app.remaining()));
  state.core.startedByTorqwell = ovw::IsEngineProgramMode(state.core.startMode);

  ovw::MainScreenHooks hooks;
  ovw::FilesWorkingCopy workingCopy(state);
  hooks.workingCopy = &workingCopy;
  hooks.pitledgerResultsExport = [&state] { return ovw::PitledgerResultsJob(state); };
  hooks.pitledgerChangesAbandoned = [&state] { ovw::PitledgerChangesAbandoned(state); };
  hooks.automaticEngineJob = [&state] { return ovw::RunAutomaticEngineJob(state); };
  // At exit the racer has already said goodbye: no question when Torqwell is gone.
  hooks.returnToTorqwell = [&state] { ovw::ReturnToTorqwell(state, false, {}); };
  if (ovw::IsAutomatic(state.core.startMode)) return ovw::RunAutomaticStart(state, hooks, std::cerr);
  return ovw::RunDesktop(state, hooks, argc, argv);
}
