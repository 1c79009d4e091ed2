// "Load from Torqwell" on the engine screen: where the curve file is looked for, the questions
// when it is missing or Torqwell did not start this program, the import with its summary, and
// what follows an accepted curve (changed flags, the engine comment question).
#pragma once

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
inline constexpr char kTorqwellNotStartedText[] =
    "The Torqwell engine program can not be started from here yet.  Start Torqwell yourself, make the power curve "
    "there, then click on 'Load from Torqwell' again.";
inline constexpr char kCurveUnreadableText[] =
    "The Power Curve from Torqwell (ENGCURVE.QVK) could not be read.  Make the power curve again in Torqwell.";

// Torqwell started this run, or its curve was loaded in it.
bool StartedByTorqwell(const CoreState& core);

// The whole command. The screen's fields are stored first and loaded again after an import.
// True when a curve was imported.
bool LoadFromTorqwell(AppState& state, EngineScreen& screen);

}  // namespace ovw
