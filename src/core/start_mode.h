// How the program was started: by the racer, by the engine program Torqwell ("/E") or by the
// log-book program Pitledger ("/L"), each either interactive or automatic ("/M": do the job
// and end with no window).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovw {

enum class StartMode {
  kNormal,              // neither "/E" nor "/L"
  kEngineProgram,       // "/E" without "/M"
  kEngineAutomatic,     // "/E" and "/M"
  kPitledger,           // "/L" without "/M", no "/E"
  kPitledgerAutomatic,  // "/L" and "/M", no "/E"
};

// The switches are found anywhere in the command line by exact, case-sensitive substring
// match; "/E" wins over "/L".
StartMode ParseStartMode(std::string_view commandLine);

// The command line the switches are looked for in: the arguments after the program name
// joined with blanks, leaving out every option (an argument starting with "-") and the value of
// an option that takes one ("--folder DIR", the toolkit's "-stylesheet FILE", "-display HOST"
// ...), so a folder path such as "/home/Ed" or "my/Look.qss" never reads as a switch.
std::string SwitchCommandLine(const std::vector<std::string>& arguments);

bool IsAutomatic(StartMode mode);
bool IsEngineProgramMode(StartMode mode);  // both "/E" modes
bool IsPitledgerMode(StartMode mode);      // both "/L" modes

}  // namespace ovw
