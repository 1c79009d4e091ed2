// Start mode from the command line (see start_mode.h).
#include "core/start_mode.h"

namespace ovw {

StartMode ParseStartMode(std::string_view commandLine) {
  const bool engine = commandLine.find("/E") != std::string_view::npos;
  const bool pitledger = commandLine.find("/L") != std::string_view::npos;
  const bool automatic = commandLine.find("/M") != std::string_view::npos;
  if (engine) return automatic ? StartMode::kEngineAutomatic : StartMode::kEngineProgram;
  if (pitledger) return automatic ? StartMode::kPitledgerAutomatic : StartMode::kPitledger;
  return StartMode::kNormal;
}

std::string SwitchCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--folder") {
      ++i;  // skip the folder as well
      continue;
    }
    if (!line.empty()) line += ' ';
    line += arguments[i];
  }
  return line;
}

bool IsAutomatic(StartMode mode) {
  return mode == StartMode::kEngineAutomatic || mode == StartMode::kPitledgerAutomatic;
}

bool IsEngineProgramMode(StartMode mode) {
  return mode == StartMode::kEngineProgram || mode == StartMode::kEngineAutomatic;
}

bool IsPitledgerMode(StartMode mode) {
  return mode == StartMode::kPitledger || mode == StartMode::kPitledgerAutomatic;
}

}  // namespace ovw
