// The automatic start modes ("/M" with "/E" or "/L"): the first-activation steps on the core
// alone, with no window and nobody to answer; the program ends when the job is done.
#pragma once

#include <ostream>

#include "screens/main_screen.h"

namespace ovw {

// Runs the start-up steps and the mode's job; messages go to `messages`. Returns the process
// exit status: 0 when the job's answer for the companion was written, else 1.
int RunAutomaticStart(AppState& state, MainScreenHooks hooks, std::ostream& messages);

}  // namespace ovw
