// Program folder paths and where the two roots are (see program_folder.h).
#include "core/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace ovw {

namespace fs = std::filesystem;

namespace {

// Every top-level name the program ships. CALC and ANALYS are kept here so that their files land
// in the right root as soon as they are shipped.
constexpr std::array<std::string_view, 10> kShippedNames = {
    "COMBO", "OVWHELP", "TEXT", "CALC", "ANALYS", "XOVWDATA", "XENGINE", "XFRONT", "XREAR", "README.TXT"};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string ForwardSlashes(std::string_view relative) {
  std::string rel(relative);
  for (char& c : rel) {
    if (c == '\\') c = '/';
  }
  return rel;
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

bool ProgramFolder::IsShipped(std::string_view relative) {
  const std::string rel = ForwardSlashes(relative);
  size_t start = 0;
  while (start + 1 < rel.size() && rel[start] == '.' && rel[start + 1] == '/') start += 2;
  const size_t end = rel.find('/', start);
  const std::string_view first =
      std::string_view(rel).substr(start, end == std::string::npos ? end : end - start);
  for (std::string_view name : kShippedNames) {
    if (SameLetters(first, name)) return true;
  }
  return false;
}

fs::path ProgramFolder::Path(std::string_view relative) const {
  return (IsShipped(relative) ? shipped_ : user_) / ForwardSlashes(relative);
}

ProgramFolder ProgramFolderFor(const fs::path& exeFolder, const UserEnvironment& env) {
  std::error_code ec;
  const fs::path installed = (exeFolder / OVW_INSTALLED_DATA_FROM_BIN).lexically_normal();
  if (exeFolder.empty() || !fs::is_directory(installed / "COMBO", ec)) return ProgramFolder(exeFolder);

  // The XDG rule: a relative $XDG_DATA_HOME is ignored.
  fs::path dataHome;
  if (!env.xdgDataHome.empty() && fs::path(env.xdgDataHome).is_absolute()) {
    dataHome = env.xdgDataHome;
  } else if (!env.home.empty()) {
    dataHome = fs::path(env.home) / ".local" / "share";
  }
  // With no home at all there is nowhere of the user's own to write; the writes then fail with
  // the program's usual messages instead of landing in some other folder.
  if (dataHome.empty()) return ProgramFolder(installed);
  return ProgramFolder(installed, (dataHome / "ovalwright").lexically_normal());
}

ProgramFolder ProgramFolderOfExecutable() {
  UserEnvironment env{EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME")};
  if (env.home.empty()) {
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) env.home = account->pw_dir;
  }
  return ProgramFolderFor(ExecutableFolder(), env);
}

fs::path ExecutableFolder() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path();
  return exe.parent_path();
}

}  // namespace ovw
