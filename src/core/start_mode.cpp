// Start mode from the command line (see start_mode.h).
#include "core/start_mode.h"

#include <functional>
#include <set>

namespace ovw {

// Each switch is searched for on its own, so order does not matter: "/L /E" gives an engine mode,
// "/M" alone gives kNormal, and "/e" matches nothing. The match is by substring, so any text
// containing "/E" counts, not only a separate word.
StartMode ParseStartMode(std::string_view commandLine) {
  const bool engine = commandLine.find("/E") != std::string_view::npos;
  const bool pitledger = commandLine.find("/L") != std::string_view::npos;
  const bool automatic = commandLine.find("/M") != std::string_view::npos;
  if (engine) return automatic ? StartMode::kEngineAutomatic : StartMode::kEngineProgram;
  if (pitledger) return automatic ? StartMode::kPitledgerAutomatic : StartMode::kPitledger;
  return StartMode::kNormal;
}

namespace {

// Options of this program and of the Qt toolkit that take the next argument as their value. A
// value such as "-stylesheet my/Look.qss" or "-display host:0" is no start switch.
bool TakesValue(const std::string& option) {
  // The set is built once, on the first call. The transparent comparator lets it be searched
  // without building extra strings. Matching is exact, so "-style=x" is not found here;
  // SwitchCommandLine handles the '=' form before calling.
  static const std::set<std::string, std::less<>> kWithValue = {"--folder",
                                                                "-style",
                                                                "--style",
                                                                "-stylesheet",
                                                                "--stylesheet",
                                                                "-platform",
                                                                "--platform",
                                                                "-platformpluginpath",
                                                                "-platformtheme",
                                                                "-plugin",
                                                                "-session",
                                                                "--session",
                                                                "-display",
                                                                "--display",
                                                                "-qwindowtitle",
                                                                "-qwindowicon",
                                                                "-qwindowgeometry",
                                                                "-geometry",
                                                                "-title",
                                                                "-name",
                                                                "-font",
                                                                "-fn",
                                                                "-bg",
                                                                "-background",
                                                                "-fg",
                                                                "-foreground",
                                                                "-btn",
                                                                "-button",
                                                                "-visual",
                                                                "-ncols",
                                                                "-cmap",
                                                                "-inputstyle"};
  return kWithValue.count(option) != 0;
}

}  // namespace

// Example: {"--folder", "/home/Ed", "/E", "/M"} gives "/E /M" because the folder value is skipped,
// and {"--folder=/x", "/L"} gives "/L". An unknown option such as "-v" is dropped alone, with no
// value skipped. If a value-taking option is the last argument, ++i moves past the end and the
// loop simply stops.
std::string SwitchCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!argument.empty() && argument[0] == '-') {
      // An option ("--folder=DIR" carries its value inside); one that takes a value skips it.
      if (argument.find('=') == std::string::npos && TakesValue(argument)) ++i;
      continue;
    }
    if (!line.empty()) line += ' ';
    line += argument;
  }
  return line;
}

// These three helpers group the five modes for callers. kNormal belongs to none of them.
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
