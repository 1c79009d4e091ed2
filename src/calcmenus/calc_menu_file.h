// The layout of a calculation menu as its shipped definition file CALC/<key>.CLC describes it:
// title, the result's name and limits, an optional note, the output names and the inputs in
// one or two groups (text inputs with their limits, pick-lists with their items).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/program_folder.h"

namespace ovw {

inline constexpr int kCalcMaxInputs = 10;
inline constexpr int kCalcOutputs = 7;

struct CalcInputDefinition {
  bool pick = false;
  std::string caption;
  std::vector<std::string> items;  // pick-lists
  bool narrow = false;             // a pick-list whose first item is "Yes"
  std::string upperText, lowerText;
  int group = 0;  // 0 or 1
};

struct CalcMenuDefinition {
  std::string title;
  std::string resultName;
  std::string upperText, lowerText;  // limits of the result as written
  bool hasNote = false;
  std::string noteCaption;
  std::string note;
  std::vector<std::string> outputNames;  // at most 7
  std::vector<std::string> groupCaptions;
  std::vector<CalcInputDefinition> inputs;  // by position - 1, at most 10
};

// Reads a definition file line by line. A file cut short keeps what was read before the cut;
// counts outside their ranges are held to them. Nothing when the file cannot be opened.
CalcMenuDefinition ParseCalcMenuFile(const std::vector<std::string>& lines);
// The file CALC/<key>.CLC of the program's shipped data, the case of the name ignored.
std::optional<CalcMenuDefinition> ReadCalcMenuFile(const ProgramFolder& folder, const std::string& key);

}  // namespace ovw
