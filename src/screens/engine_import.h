// "Load from Torqwell" on the engine screen: where the curve file is looked for, the questions
// when it is missing or Torqwell did not start this program, the import with its summary, and
// what follows an accepted curve (changed flags, the engine comment question).
#pragma once

#include <functional>
#include <string>

#include "screens/app_state.h"
#include "screens/engine_screen.h"

namespace ovw {

inline constexpr char kCurveNotFoundTitle[] = "Power Curve Not Found";
inline constexpr char kCurveNotFoundText[] =
    "Power Curve from Torqwell was not found.\n\nDo you want to start up the Torqwell to create a power curve?";
inline constexpr char kTorqwellNotRunningTitle[] = "Torqwell Not Running";
inline constexpr char kTorqwellNotRunningText[] =
    "An Torqwell program did not start up the Ovalwright, but there is a Power Curve available for loading.\n\n"
    "Do you want to start up the Torqwell to create a new Power Curve?\n\n"
    "(If you answer No, the available Power Curve will be loaded.  Click on Cancel to abort.)";
inline constexpr char kBlankEngineCommentsTitle[] = "Blank Out Engine Comments";
inline constexpr char kBlankEngineCommentsText[] =
    "Do you want the engine comments erased for this new engine power curve?";
inline constexpr char kCurveUnreadableText[] =
    "The Power Curve from Torqwell (ENGCURVE.QVK) could not be read.  Make the power curve again in Torqwell.";

// Torqwell started this run, or its curve was loaded in it.
bool StartedByTorqwell(const CoreState& core);
// Whether the commands that return to Torqwell are shown: Torqwell started the program or sent
// a curve, and a window is there to show them in (not the automatic mode).
bool TorqwellCommandsShown(const CoreState& core);

// The whole command. The screen's fields are stored first and loaded again after an import.
// openSwitchWindow opens the "Switch to Engine Program" window when the racer asks to start
// Torqwell (nothing happens where there is none). True when a curve was imported.
bool LoadFromTorqwell(AppState& state, EngineScreen& screen,
                      const std::function<void()>& openSwitchWindow = {});

// The reasons an unattended import gives Torqwell in the results file's stop form.
inline constexpr char kCurveMissingReason[] = "Power Curve from Torqwell (ENGCURVE.QVK) was not found.";
inline constexpr char kCurveUnreadableReason[] =
    "Power Curve from Torqwell (ENGCURVE.QVK) could not be read.";

struct AutomaticImportResult {
  bool imported = false;
  std::string reason;  // why not, in words Torqwell can show its user
};

// The import of the engine program's unattended start: no screen, no check and no question;
// a curve without a single point above 0 RPM is still refused. Torqwell's window title is
// kept for the return, and the program counts as started by Torqwell.
AutomaticImportResult ImportTorqwellCurveAutomatically(AppState& state);

}  // namespace ovw
