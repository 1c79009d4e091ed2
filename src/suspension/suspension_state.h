// The suspension module's process-wide state: the front geometry with the front screen's
// settings the solve reads, and the roll-centre table's settings and baselines. Held by
// AppState and passed by reference to whoever solves or shows the suspension.
#pragma once

#include "suspension/front_geometry.h"
#include "suspension/rc_table.h"

namespace ovw {

struct SuspensionState {
  FrontGeometryState front;
  RollCentreTableState rcTable;
  // The settings kept between runs were read from the configuration (on the front screen's
  // first opening); only then are they written back at exit.
  bool settingsRead = false;
};

}  // namespace ovw
