// Reading and safely writing the program's text files (see text_file.h).
#include "core/text_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace ovw {

// Example: "a\r\nb" gives {"a","b"}, "a\n" gives {"a"}, "a\n\n" gives {"a",""}, "\r\r\n" gives
// {"",""}, and "" gives no lines. The flag pending is what keeps a final unterminated line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  bool pending = false;  // a line has started or a line end was just seen
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      pending = false;
      // Skipping the LF makes CR LF count as one line end instead of two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
      pending = true;
    }
  }
  if (pending) lines.push_back(std::move(current));
  return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path) {
  std::error_code ec;
  // A missing path or a directory gives nothing. The error-code form keeps this from throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  // Binary mode passes the CR characters on untouched, so SplitLines sees the real line ends.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return SplitLines(buffer.str());
}

WriteResult WriteTextFile(const std::filesystem::path& path, const std::string& content) {
  WriteResult result;
  std::filesystem::path tmp = path;
  // The temporary file sits beside the target, at "name.tmp~", so the rename stays within one
  // folder. An existing file of that name is overwritten.
  tmp += ".tmp~";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      result.error = std::strerror(errno);
      return result;
    }
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      result.error = std::strerror(errno);
      out.close();
      std::error_code ignored;
      std::filesystem::remove(tmp, ignored);
      return result;
    }
  }
  std::error_code ec;
  // On success the rename replaces the target. On failure the temporary file is removed and the
  // old target stays as it was.
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    result.error = ec.message();
    std::error_code ignored;
    std::filesystem::remove(tmp, ignored);
    return result;
  }
  result.ok = true;
  return result;
}

WriteResult WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                           bool lastLineEnd) {
  std::string content;
  for (size_t i = 0; i < lines.size(); ++i) {
    content += lines[i];
    // Example: {"a","b"} with lastLineEnd false gives "a\r\nb", and with true gives "a\r\nb\r\n".
    // An empty list gives an empty file either way.
    if (i + 1 < lines.size() || lastLineEnd) content += "\r\n";
  }
  return WriteTextFile(path, content);
}

}  // namespace ovw
