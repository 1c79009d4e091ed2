// Reading and writing the graph baseline file (see baseline_plot_file.h).
#include "core/baseline_plot_file.h"

#include "core/field_reader.h"

namespace ovw {

namespace {
// Stores the 105 x 10 baseline grid in one flat vector, row by row, checking every index with
// InRange, and moves it to and from a text file with one value per line. Reading tolerates short
// or missing files, while writing always hands 1050 lines to the writer.
bool InRange(int outer, int inner) {
  return outer >= 0 && outer < BaselinePlotFile::kOuter && inner >= 0 && inner < BaselinePlotFile::kInner;
}
const std::string kEmpty;
}  // namespace

const std::string& BaselinePlotFile::At(int outer, int inner) const {
  if (!InRange(outer, inner)) return kEmpty;
  // For example, (2, 3) is values[2 * 10 + 3], i.e. values[23].
  return values[outer * kInner + inner];
}

void BaselinePlotFile::Set(int outer, int inner, std::string text) {
  if (InRange(outer, inner)) values[outer * kInner + inner] = std::move(text);
}

BaselinePlotFile ReadBaselinePlotFile(const std::filesystem::path& path) {
  BaselinePlotFile baseline;
  auto lines = ReadTextLines(path);
  if (!lines) return baseline;
  // Lines beyond the 1050th are ignored, and a short file leaves the remaining values empty.
  const size_t n = std::min(lines->size(), baseline.values.size());
  for (size_t i = 0; i < n; ++i) baseline.values[i] = (*lines)[i];
  return baseline;
}

WriteResult WriteBaselinePlotFile(const std::filesystem::path& path, const BaselinePlotFile& baseline) {
  std::vector<std::string> lines = baseline.values;
  // Pads a vector that was shortened with empty texts, or cuts one that grew, so the file layout
  // stays fixed.
  lines.resize(BaselinePlotFile::kOuter * BaselinePlotFile::kInner);
  for (auto& line : lines) line = LineText(line);
  return WriteTextLines(path, lines);
}

bool BaselineHoldsNumbers(const BaselinePlotFile& baseline) {
  for (const std::string& v : baseline.values) {
    for (char c : v) {
      if (c >= '0' && c <= '9') return true;
    }
  }
  return false;
}

}  // namespace ovw
