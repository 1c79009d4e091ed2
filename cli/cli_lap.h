// What the commands that calculate the lap of their vehicle file share with calc: the same
// unattended answers, the status word of the outcome and its exit status.
#pragma once

#include <string>

#include "cli/command.h"
#include "platform/unattended_dialogs.h"
#include "screens/app_state.h"
#include "screens/lap_calculation.h"

namespace ovw::cli {

// Readies app for an unattended lap of FILE: every question answered Yes except the run-time
// error's (No, so a failing run ends), the command's program folder, and FILE read as a vehicle.
// False (after saying why on stderr) when the file cannot be read.
bool LoadLapVehicle(const CommandContext& ctx, const std::string& file, AppState& app,
                    UnattendedDialogs& dialogs);

// "ok", "refused" or "abandoned".
const char* StatusText(CalculationStatus status);
// kExitDone, kExitRefused or kExitAbandoned.
int ExitStatusOf(CalculationStatus status);

}  // namespace ovw::cli
