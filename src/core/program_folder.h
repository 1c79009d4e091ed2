// The program folder: the folder that holds the executable (or the one given with --folder).
// The shipped data folders, the configuration file, the working copy and the user's libraries
// all live under it.
#pragma once

#include <filesystem>
#include <string_view>

namespace ovw {

class ProgramFolder {
 public:
  ProgramFolder() = default;
  explicit ProgramFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }
  // A path under the program folder written either way ("COMBO\CMB1-0" or "COMBO/CMB1-0").
  std::filesystem::path Path(std::string_view relative) const;

 private:
  std::filesystem::path root_;
};

// The folder of the running executable (from /proc/self/exe), or the current folder.
std::filesystem::path ExecutableFolder();

}  // namespace ovw
