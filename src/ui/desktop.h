// The desktop program's start: QApplication, the Qt ports, the splash and the main window.
#pragma once

#include "screens/main_screen.h"

namespace ovw {

// Runs the interactive program until it ends; returns the process exit status. The start mode
// in state must be an interactive one.
int RunDesktop(AppState& state, MainScreenHooks hooks, int& argc, char** argv);

}  // namespace ovw
