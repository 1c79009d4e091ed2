// Plain-text files of the program: read with CR LF, LF or CR alone as line ends, written with
// CR LF through a temporary file beside the target that is renamed over it, so a failed write
// leaves the old file whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ovw {

// Lines of a file, or nothing when it cannot be opened. A last line without a line end is
// still a line; a file ending in a line end has no empty line after it.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);

// Splits text into lines by the same rules.
std::vector<std::string> SplitLines(const std::string& text);

struct WriteResult {
  bool ok = false;
  std::string error;  // the system's description when it failed
};

// Writes the lines with CR LF after each; when lastLineEnd is false the last line has none.
WriteResult WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                           bool lastLineEnd = true);
// Writes a text exactly as given, through the same temporary-file route.
WriteResult WriteTextFile(const std::filesystem::path& path, const std::string& content);

}  // namespace ovw
