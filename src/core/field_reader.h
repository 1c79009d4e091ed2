// Reading the program's settings files value by value, the way they have always been read: a
// "field" runs to the next comma or line end (a field that starts with a double quote runs to
// the closing quote), a "whole line" is the rest of the line as it stands. Reading past the
// last line gives nothing, so a short file ends quietly.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ovw {

class FieldReader {
 public:
  explicit FieldReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  bool AtEnd() const { return line_ >= lines_.size(); }

  // The next field with surrounding blanks removed (quotes removed from a quoted field), or
  // nothing at the end of the file.
  std::optional<std::string> Field();
  // The rest of the current line exactly as it stands, or nothing at the end of the file.
  std::optional<std::string> WholeLine();

 private:
  std::vector<std::string> lines_;
  size_t line_ = 0;
  size_t column_ = 0;
};

// How a field text is written so that Field() reads it back unchanged: as it is, or in double
// quotes when it holds a comma or has blanks at either end. A text that would need quotes loses
// its own double quotes to apostrophes first, so a quoted text never holds one. Line breaks
// become blanks in every text written to a one-value-per-line file.
std::string FieldText(const std::string& text);
std::string LineText(const std::string& text);

// True when a field starts with a decimal number (after blanks); an empty field counts as a
// number (it reads as 0).
bool IsNumericField(const std::string& field);

// Items of a text file read the way the classic input statement reads them: items separated
// by commas or line ends, leading blanks skipped, a quoted item taken exactly (commas and
// trailing blanks included), an unquoted one cut at the first comma and trimmed at its end.
std::vector<std::string> ReadInputItems(const std::vector<std::string>& lines);

}  // namespace ovw
