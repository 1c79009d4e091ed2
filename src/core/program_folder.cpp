// Program folder paths (see program_folder.h).
#include "core/program_folder.h"

#include <string>
#include <system_error>

namespace ovw {

std::filesystem::path ProgramFolder::Path(std::string_view relative) const {
  std::string rel(relative);
  for (char& c : rel) {
    if (c == '\\') c = '/';
  }
  return root_ / rel;
}

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path();
  return exe.parent_path();
}

}  // namespace ovw
