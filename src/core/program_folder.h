// The program's two roots: the shipped data folder (pick-lists, help pages, message texts,
// documents and the example libraries; only ever read) and the user's folder (the user's
// libraries, the working copy, the configuration, the history log and its tests; written).
// Run from the build tree, from an unpacked folder or with --folder both are one folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ovw {

class ProgramFolder {
 public:
  ProgramFolder() = default;
  // One folder for everything.
  explicit ProgramFolder(std::filesystem::path root) : shipped_(root), user_(std::move(root)) {}
  ProgramFolder(std::filesystem::path shipped, std::filesystem::path user)
      : shipped_(std::move(shipped)), user_(std::move(user)) {}

  const std::filesystem::path& ShippedRoot() const { return shipped_; }
  const std::filesystem::path& UserRoot() const { return user_; }
  bool SeparateRoots() const { return shipped_ != user_; }

  // A path as the program and its files name it, written either way ("COMBO\CMB1-0" or
  // "COMBO/CMB1-0"). The shipped folders resolve in the shipped data, everything else in the
  // user's folder, so a vehicle that names "XENGINE\..." or "OVWDATA\..." finds its file in both
  // layouts.
  std::filesystem::path Path(std::string_view relative) const;
  // Whether a relative path starts with one of the shipped folders (or is the shipped readme).
  static bool IsShipped(std::string_view relative);

 private:
  std::filesystem::path shipped_;
  std::filesystem::path user_;
};

// What the search for the user's folder reads from the environment.
struct UserEnvironment {
  std::string xdgDataHome;  // $XDG_DATA_HOME; used only when it is an absolute path
  std::string home;         // $HOME, or the account's home folder
};

// The roots for an executable in exeFolder. When the installed data folder is found beside it
// (share/ovalwright under the install prefix) the shipped data is read from there and the user's
// folder is $XDG_DATA_HOME/ovalwright (usually ~/.local/share/ovalwright); otherwise both roots
// are the executable's own folder.
ProgramFolder ProgramFolderFor(const std::filesystem::path& exeFolder, const UserEnvironment& env);

// ProgramFolderFor the running executable and this process's environment.
ProgramFolder ProgramFolderOfExecutable();

// The folder of the running executable (from /proc/self/exe), or the current folder.
std::filesystem::path ExecutableFolder();

}  // namespace ovw
