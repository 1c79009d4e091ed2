// The program's icon (an oval track with a car), for the main window, every other window and
// the task bar.
#pragma once

#include <QIcon>

namespace ovw {

// The icon at every size it is drawn in; never null in a complete build.
QIcon ProgramIcon();

}  // namespace ovw
