// Field and whole-line reading of settings files (see field_reader.h).
#include "core/field_reader.h"

#include <cctype>

namespace ovw {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed, so a carriage return left at a line's end stays part of the
// value; "  a b\t" becomes "a b".
std::string TrimBlanks(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

}  // namespace

// Reading starts at column_, where the previous field on the same line stopped. An empty line
// gives one empty field and moves to the next line.
std::optional<std::string> FieldReader::Field() {
  if (AtEnd()) return std::nullopt;
  const std::string& text = lines_[line_];
  size_t pos = column_;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  std::string value;
  size_t end;  // position of the comma that ends the field, or npos for the line end
  if (pos < text.size() && text[pos] == '"') {
    size_t close = text.find('"', pos + 1);
    // A quote that never closes takes the rest of the line and ends the line.
    if (close == std::string::npos) {
      value = text.substr(pos + 1);
      end = std::string::npos;
    } else {
      value = text.substr(pos + 1, close - pos - 1);
      // Whatever stands between the closing quote and the next comma is dropped: from `"ab" x,5`
      // the field is "ab" and the next one is "5".
      end = text.find(',', close + 1);
    }
  } else {
    end = text.find(',', pos);
    value = TrimBlanks(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
  }
  // A comma that only has blanks after it ends the line as well.
  if (end != std::string::npos && TrimBlanks(text.substr(end + 1)).empty()) end = std::string::npos;
  // Example: the line "1, 2,  " gives "1", then "2", then moves to the next line, so the trailing
  // comma adds no empty third field.
  if (end == std::string::npos) {
    ++line_;
    column_ = 0;
  } else {
    column_ = end + 1;
  }
  return value;
}

std::optional<std::string> FieldReader::WholeLine() {
  if (AtEnd()) return std::nullopt;
  // The min keeps substr from throwing if column_ lies past the line's end. After Field() has read
  // part of a line, this returns what is left of that line.
  std::string value = lines_[line_].substr(std::min(column_, lines_[line_].size()));
  ++line_;
  column_ = 0;
  return value;
}

// Each CR and each LF becomes its own blank, so "a\r\nb" becomes "a  b" and the value stays on one
// line.
std::string LineText(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

std::string FieldText(const std::string& text) {
  auto needsQuotes = [](const std::string& t) {
    return t.find(',') != std::string::npos || (!t.empty() && t.front() == '"') ||
           (!t.empty() && (IsBlank(t.front()) || IsBlank(t.back())));
  };
  std::string out = LineText(text);
  if (!needsQuotes(out)) return out;
  for (char& c : out) {
    if (c == '"') c = '\'';
  }
  // Replacing the quotes can remove the need for them: `"abc` becomes `'abc` and is written bare,
  // while `a,"b"` is written as `"a,'b'"`.
  return needsQuotes(out) ? "\"" + out + "\"" : out;
}

// Only the start is checked: an optional sign, an optional point, then a digit. So "-.5x" passes,
// while ".", "+" and "e5" do not.
bool IsNumericField(const std::string& field) {
  size_t i = 0;
  while (i < field.size() && IsBlank(field[i])) ++i;
  if (i == field.size()) return true;
  if (field[i] == '+' || field[i] == '-') ++i;
  if (i < field.size() && field[i] == '.') ++i;
  return i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]));
}

// Each line gives at least one item, and an empty line gives one empty item. Unlike Field(), a
// comma at a line's end gives a trailing empty item: "a," gives "a" and "".
std::vector<std::string> ReadInputItems(const std::vector<std::string>& lines) {
  std::vector<std::string> items;
  for (const std::string& line : lines) {
    size_t i = 0;
    const size_t n = line.size();
    for (;;) {
      while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
      std::string item;
      if (i < n && line[i] == '"') {
        size_t close = line.find('"', i + 1);
        if (close == std::string::npos) close = n;
        item = line.substr(i + 1, close - i - 1);
        i = close < n ? close + 1 : n;
        // As in Field(), any text after the closing quote up to the next comma is discarded.
        size_t comma = line.find(',', i);
        i = comma == std::string::npos ? n : comma;
      } else {
        size_t comma = line.find(',', i);
        size_t end = comma == std::string::npos ? n : comma;
        item = line.substr(i, end - i);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
        i = end;
      }
      items.push_back(std::move(item));
      if (i < n && line[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
  }
  return items;
}

}  // namespace ovw
