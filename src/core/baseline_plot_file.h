// The graph baseline kept between runs (baseplot.QVK in the program folder): 105 x 10 text
// values, one per line, the inner index running fastest. The graph screens give the values
// their meaning; start-up reads the file and exit writes it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/text_file.h"

namespace ovw {

constexpr const char* kBaselinePlotFileName = "baseplot.QVK";

struct BaselinePlotFile {
  static constexpr int kOuter = 105;
  static constexpr int kInner = 10;

  std::vector<std::string> values = std::vector<std::string>(kOuter * kInner);

  // Value (outer 0..104, inner 0..9); out-of-range indices give an empty text.
  const std::string& At(int outer, int inner) const;
  void Set(int outer, int inner, std::string text);

  bool operator==(const BaselinePlotFile&) const = default;
};

// True when some value holds a digit: the file keeps a run's results.
bool BaselineHoldsNumbers(const BaselinePlotFile& baseline);

// Reads the file; values missing at its end, or the whole file when it is missing, stay empty.
// Nothing is reported: the baseline is only a graph aid.
BaselinePlotFile ReadBaselinePlotFile(const std::filesystem::path& path);
WriteResult WriteBaselinePlotFile(const std::filesystem::path& path, const BaselinePlotFile& baseline);

}  // namespace ovw
