// The command-line options both executables share: --folder DIR (the program folder), --help
// and --version, and the check that a program folder holds the shipped data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/program_folder.h"

namespace CLI {
class App;
}

namespace ovw {

inline constexpr char kProgramName[] = "Ovalwright";
inline constexpr char kProgramVersion[] = "3.5";

// "Ovalwright 3.5 (commit 1a2b3c4d5e)": the version and the commit the program is built from.
std::string VersionLine();

// Why a folder cannot serve as the program folder ("" when it can): it must exist and hold the
// shipped data (its COMBO folder of pick-lists).
std::string ProgramFolderProblem(const std::filesystem::path& folder);

struct CommonOptions {
  std::optional<std::string> folder;  // --folder DIR
  bool version = false;               // --version
};

// Declares --folder DIR and --version on app (CLI11 declares --help itself).
void AddCommonOptions(CLI::App& app, CommonOptions& options);

// The program folder the options name: --folder DIR, or else the executable's folder. False
// with the reason when that folder is missing or holds no shipped data.
bool ChooseProgramFolder(const CommonOptions& options, ProgramFolder& folder, std::string& problem);

}  // namespace ovw
