// The engine program Torqwell's side of the companion exchange: the unattended job of its
// automatic start (its curve in, one lap, LapDtOut.txt out), the return to its window, and the
// "Switch to Engine Program" window that finds and starts it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/config_file.h"
#include "screens/app_state.h"
#include "screens/file_seek.h"

namespace ovw {

// Failures of the hand-over to Torqwell at start-up, as "Torqwell Transfer error # N". The
// numbers stay the same from release to release.
inline constexpr int kTransferOldAnswerKept = 1;       // the last run's LapDtOut.txt could not be removed
inline constexpr int kTransferCurveMissing = 2;        // no ENGCURVE.QVK in the program folder
inline constexpr int kTransferCurveRefused = 3;        // ENGCURVE.QVK unreadable or without a curve
inline constexpr int kTransferCalculationStopped = 4;  // the input checks or the run stopped the lap
inline constexpr int kTransferAnswerNotWritten = 5;    // LapDtOut.txt could not be written

inline constexpr char kCalculationAbandonedReason[] = "The lap calculation was abandoned.";

// The job of the engine program's automatic start: removes the last LapDtOut.txt, imports
// ENGCURVE.QVK without questions and runs one lap calculation, which writes LapDtOut.txt. When
// the curve is missing or refused, or the lap is not finished, LapDtOut.txt holds its stop form
// with the reason, so an old answer never passes for a new one. True when the normal answer
// was written.
bool RunAutomaticEngineJob(AppState& state);

// Torqwell's window title: the one known, else the first field of ENGCURVE.QVK (kept from then
// on); empty when neither is there.
std::string TorqwellWindowTitle(CoreState& core);

inline constexpr char kTorqwellLostTitle[] = "Torqwell Not Running";
std::string TorqwellLostText(const std::string& title);

// "Torqwell" (command 4), "Return to Torqwell" and the results window's "Torqwell": brings
// Torqwell's window to the front. When it is not there, asks whether to restart it (No is the
// default) and Yes opens the switch window. At exit (ask false) nothing is asked. True when the
// window came to the front.
bool ReturnToTorqwell(AppState& state, bool ask, const std::function<void()>& openSwitchWindow);

// One entry of the switch window.
struct EngineProgramEntry {
  std::string caption;     // as the choice reads
  std::string executable;  // file name, no folder
  std::string folder;      // where it is installed by default
  std::string title;       // its window title
};

inline constexpr int kEngineProgramEntries = 5;
inline constexpr int kCustomEngineProgram = 4;
// The four engine programs the window offers by name.
const std::array<EngineProgramEntry, 4>& PredefinedEnginePrograms();

inline constexpr char kSwitchWindowTitle[] = "Switch to Engine Program";
inline constexpr char kHelpPageEngineProgram[] = "HLPISWCH";
inline constexpr char kCustomFieldsMissingText[] =
    "You must enter both the Program EXE Name and Program Icon Name for a valid Custom Configuration.";
inline constexpr char kExecutableNameText[] =
    "Program EXE Name must be the name of the program file alone, without a folder (no \"/\").";
inline constexpr char kExecutableRetryText[] = "Enter a valid Program EXE Name and try again.";
inline constexpr char kVehicleProgramNotLocatedText[] =
    "Unable to locate this Vehicle Program on your system.";
inline constexpr char kTorqwellNotLocatedText[] = "Unable to locate this Torqwell Program on your system.";
inline constexpr char kProgramNotFoundTitle[] = "Program Not Found";
std::string ProgramNotFoundText(const std::string& executable);

enum class SwitchOutcome {
  kInvalid,   // the custom entry is incomplete: the window stays open
  kRaised,    // the program's window came to the front
  kStarted,   // the program was started with "/E"
  kNotFound,  // not started and not found: the window stays open
};

// The window's model. It edits a copy of configuration fields 18 to 21 (the chosen entry, the
// five folders, the custom executable and title) and writes them back when the racer switches
// or Look For It finds the program; Cancel leaves the configuration as it was.
class EngineProgramSwitch {
 public:
  EngineProgramSwitch(ConfigFile& config, Dialogs& dialogs, Launcher& launcher, FileSeekPort& seek);

  int Choice() const { return choice_; }
  void Choose(int entry);
  bool CustomFieldsEnabled() const { return choice_ == kCustomEngineProgram; }
  bool LookForItEnabled(int entry) const { return entry == choice_; }

  std::string Caption(int entry) const;
  std::string Executable(int entry) const;
  std::string Folder(int entry) const;  // the remembered folder, else the default one
  std::string Title(int entry) const;
  void SetCustomExecutable(std::string name) { customExecutable_ = std::move(name); }
  void SetCustomFolder(std::string folder) { folders_[kCustomEngineProgram] = std::move(folder); }
  void SetCustomTitle(std::string title) { customTitle_ = std::move(title); }

  // "Look For It" of the chosen entry: File Seek for its executable; the folder found becomes
  // the entry's folder. True when found.
  bool LookForIt();
  // "OK/Switch": raise the chosen program's window, else start it with "/E", else offer to look
  // for it.
  SwitchOutcome OkSwitch();

 private:
  bool CustomExecutableValid() const;
  // The custom entry's executable name, when it is the one chosen: false (and the racer told)
  // when it is not a plain file name.
  bool CheckCustomExecutable();
  std::optional<std::string> Seek(const std::string& executable);
  // File Seek for the chosen entry's executable; the folder found becomes its folder. True when
  // found.
  bool SeekChosen();
  bool Start(int entry);
  void Commit();

  ConfigFile& config_;
  Dialogs& dialogs_;
  Launcher& launcher_;
  FileSeekPort& seek_;
  int choice_ = 0;
  std::array<std::string, kEngineProgramEntries> folders_;
  std::string customExecutable_;
  std::string customTitle_;
};

}  // namespace ovw
