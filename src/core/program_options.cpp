// Shared command-line options of both executables (see program_options.h).
#include "core/program_options.h"

#include <CLI/CLI.hpp>
#include <system_error>

#include "build_commit.h"

namespace ovw {

namespace fs = std::filesystem;

std::string VersionLine() {
  return std::string(kProgramName) + " " + kProgramVersion + " (commit " + OVW_BUILD_COMMIT + ")";
}

std::string ProgramFolderProblem(const fs::path& folder) {
  // The error_code overloads make an unreadable or missing path report as a problem instead of
  // throwing.
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec))
    return "the program folder " + folder.string() + " does not exist";
  // The COMBO folder is the marker that a folder holds the shipped data.
  if (!fs::is_directory(folder / "COMBO", ec))
    return "the program folder " + folder.string() + " holds no shipped data (no COMBO folder)";
  // An empty string means no problem, and ChooseProgramFolder tests exactly that.
  return "";
}

void AddCommonOptions(CLI::App& app, CommonOptions& options) {
  app.add_option("--folder", options.folder,
                 "use DIR as the program folder (shipped data, libraries, configuration)")
      ->type_name("DIR");
  app.add_flag("--version", options.version, "print the version and the commit of this build");
}

bool ChooseProgramFolder(const CommonOptions& options, ProgramFolder& folder, std::string& problem) {
  // Without --folder: the build tree's one folder, or an installed program's two roots.
  const ProgramFolder chosen =
      options.folder ? ProgramFolder(fs::path(*options.folder)) : ProgramFolderOfExecutable();
  // Only the shipped root is checked. The user's folder may not exist yet, and with --folder both
  // roots are the same folder.
  problem = ProgramFolderProblem(chosen.ShippedRoot());
  if (!problem.empty()) return false;
  // On failure the caller's folder is left unchanged, and only problem is set.
  folder = chosen;
  return true;
}

}  // namespace ovw
