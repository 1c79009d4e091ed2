// Reading the calculation-menu definition files.
#include "calcmenus/calc_menu_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/text_file.h"
#include "core/text_number.h"

namespace ovw {
namespace {

// Turns the lines of a calculation-menu definition file into a CalcMenuDefinition by pulling them
// strictly in order through a one-way cursor, and finds that file in the CALC folder of the
// shipped data regardless of the case of its name. Whenever the lines run out, the parser returns
// the definition built so far, so a short file gives a partial layout rather than an error. Every
// count that drives a loop (outputs, groups, inputs per group, pick-list items) is clamped before
// it is used. Lower folds ASCII case for comparing file names and the "cmb" prefix.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A count line held to 0..most; a damaged line counts 0.
int Count(const std::string& line, int most) { return std::clamp(IntFloor(NumericValue(line)), 0, most); }

class LineReader {
 public:
  explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}
  // Copies the next line and advances the cursor. It returns false once every line is used and
  // leaves line untouched.
  bool Next(std::string& line) {
    if (at_ >= lines_.size()) return false;
    line = lines_[at_++];
    return true;
  }

 private:
  // The reader holds only a reference, so the vector must outlive it. In ParseCalcMenuFile the
  // caller's lines do.
  const std::vector<std::string>& lines_;
  size_t at_ = 0;
};

}  // namespace

CalcMenuDefinition ParseCalcMenuFile(const std::vector<std::string>& lines) {
  CalcMenuDefinition d;
  LineReader in(lines);
  std::string line, unused;
  // The fixed header is title, result name, the two limit texts, one skipped line, and then the
  // note flag line.
  if (!in.Next(d.title) || !in.Next(d.resultName) || !in.Next(d.upperText) || !in.Next(d.lowerText) ||
      !in.Next(unused) || !in.Next(line))
    return d;
  // A flag line starting with n or N means there is no note. Anything else, an empty line
  // included, means a note caption follows.
  if (!line.empty() && (line[0] == 'n' || line[0] == 'N')) {
    d.hasNote = false;
  } else {
    d.hasNote = true;
    // The second line read here is the note's line count, which is discarded.
    if (!in.Next(d.noteCaption) || !in.Next(line)) return d;
    // The count of note lines is read and the note itself is one line.
    if (!in.Next(d.note)) return d;
  }
  if (!in.Next(line)) return d;
  // For example, a count line of "9" yields 7 outputs (kCalcOutputs).
  const int outputs = Count(line, kCalcOutputs);
  for (int i = 0; i < outputs; ++i) {
    if (!in.Next(line)) return d;
    d.outputNames.push_back(line);
  }
  std::string lastText, groupsText, firstText, secondText;
  if (!in.Next(lastText) || !in.Next(groupsText) || !in.Next(firstText) || !in.Next(secondText)) return d;
  // A group count of 0 or a damaged count still gives one group, and 5 gives two. Both per-group
  // counts are read even when only one group is used.
  const int groups = std::clamp(IntFloor(NumericValue(groupsText)), 1, 2);
  const int perGroup[2] = {Count(firstText, kCalcMaxInputs), Count(secondText, kCalcMaxInputs)};
  for (int g = 0; g < groups; ++g) {
    if (!in.Next(line)) return d;
    d.groupCaptions.push_back(line);
    for (int k = 0; k < perGroup[g]; ++k) {
      // The cap covers both groups together. With 8 inputs in the first group and 5 in the second,
      // only 2 of the second are read before returning.
      if (static_cast<int>(d.inputs.size()) >= kCalcMaxInputs) return d;
      CalcInputDefinition input;
      input.group = g;
      if (!in.Next(line)) return d;
      // A "cmb" prefix in any case marks a pick-list, and the caption is whatever follows the
      // prefix.
      if (line.size() >= 3 && Lower(line.substr(0, 3)) == "cmb") {
        input.pick = true;
        input.caption = line.substr(3);
        if (!in.Next(line)) return d;
        const int items = Count(line, 50);
        for (int i = 0; i < items; ++i) {
          // A pick-list cut off by the end of the file is still kept, holding the items read so
          // far.
          if (!in.Next(line)) {
            d.inputs.push_back(input);
            return d;
          }
          input.items.push_back(line);
        }
        input.narrow = !input.items.empty() && Trim(input.items.front()) == "Yes";
      } else {
        input.caption = line;
        // A text input takes two more lines as its upper and lower limit texts.
        if (!in.Next(input.upperText) || !in.Next(input.lowerText)) {
          d.inputs.push_back(input);
          return d;
        }
      }
      d.inputs.push_back(input);
    }
  }
  return d;
}

std::optional<CalcMenuDefinition> ReadCalcMenuFile(const ProgramFolder& folder, const std::string& key) {
  const std::filesystem::path dir = folder.ShippedRoot() / "CALC";
  const std::string wanted = Lower(key + ".clc");
  std::error_code ec;
  // The error_code overloads mean a missing or unlistable folder simply ends the loop, giving
  // nullopt without an exception.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (Lower(it->path().filename().string()) != wanted) continue;
    // The first matching name decides the result. If that file cannot be read, the search stops
    // with nullopt.
    if (auto lines = ReadTextLines(it->path())) return ParseCalcMenuFile(*lines);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace ovw
