// The suspension's part of the configuration kept between runs: the front screen's arm entry,
// extension lines, background and camber-gain definition, and the roll-centre table's settings
// and baselines.
#pragma once

#include "core/config_file.h"
#include "suspension/suspension_state.h"

namespace ovw {

// Fields 26, 27, 29, 33 and 34 into the front options, and 42 to 46 into the table.
void SuspensionFromConfig(const ConfigFile& config, SuspensionState& state);
// The same fields from the state, for writing at exit.
void SuspensionToConfig(const SuspensionState& state, ConfigFile& config);

}  // namespace ovw
