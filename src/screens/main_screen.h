// The main window's start-up and shut-down as a model: what happens when the window loads,
// at its first and every later activation (configuration and baseline read, the working copy,
// intro messages, the start-up message window, the decimal-comma check, the Beginner message,
// help tips 15 and 20) and the exit sequence with its questions and files.
#pragma once

#include <functional>
#include <string>

#include "core/folder_lock.h"
#include "core/shipped_data.h"
#include "core/working_copy_port.h"
#include "screens/app_state.h"
#include "screens/preferences_menu.h"

namespace ovw {

enum class CriticalProblemAnswer { kCancel, kStopProgram };

// What the model needs from the window itself. The desktop's main window implements it; the
// automatic start modes run with none.
class MainScreenView {
 public:
  virtual ~MainScreenView() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetHelpLine(const std::string& text) = 0;
  virtual void SetComment(const std::string& text) = 0;
  virtual std::string Comment() const = 0;
  virtual void SetTorqwellCommandsVisible(bool visible) = 0;
  virtual void RefreshSummary() = 0;
  virtual bool SummaryVisible() const = 0;
  // Opens help tip `tip` next to what it explains; the tip window sets its flag when closed.
  virtual void ShowTip(int tip) = 0;
  // A modal message window (caption and body); returns when the racer closed it.
  virtual void ShowMessageWindow(const MessageText& message) = 0;
  // The "Critical Problem Encountered" window with Print, "Stop Program Now" and Cancel; Print
  // prints it and leaves it open.
  virtual CriticalProblemAnswer ShowCriticalProblem(const std::string& title, const std::string& text) = 0;
  virtual void Minimise() = 0;
};

// Work of other modules that start-up and exit hand over to. An empty hook does nothing.
struct MainScreenHooks {
  WorkingCopyPort* workingCopy = nullptr;
  // Engine-program automatic mode: import the Torqwell curve without questions and run one
  // lap calculation (it writes the results file for Torqwell). True when Torqwell's answer
  // was written.
  std::function<bool()> automaticEngineJob;
  // The results file for Pitledger: at exit in Pitledger start mode, and the whole job of the
  // Pitledger automatic mode. True when the file was written.
  std::function<bool()> pitledgerResultsExport;
  // "Keep Your Changes?" answered No at exit in Pitledger start mode: the results file written
  // just before describes abandoned changes and is written again from what Pitledger sent.
  std::function<void()> pitledgerChangesAbandoned;
  // Hands control back to Torqwell at exit in engine-program start mode.
  std::function<void()> returnToTorqwell;
  // Lets the suspension analysis store its own settings at exit.
  std::function<void()> storeAnalysisSettings;
};

enum class ActivationOutcome {
  kRunning,      // the program waits for the racer
  kEndProgram,   // an automatic mode did its job: end without the exit sequence
  kStopProgram,  // "Stop Program Now": end at once, nothing written
};

enum class ExitOutcome { kStay, kEnd };

// Start-up read of the program folder's configuration file: on any problem the one message
// "Possible Error reading Configuration File." and the values read so far. A file that is there
// but cannot be read is first kept aside as "OVWCNFG35.QVK.bak" (or a numbered name), with one
// message that says so; when it cannot be kept aside, *writable becomes false and the exit
// leaves it alone.
ConfigFile LoadConfiguration(const ProgramFolder& folder, Dialogs& dialogs, bool* writable = nullptr);

// Told to a second desktop program started on a folder that one already has open.
std::string FolderInUseText(const std::string& folder);

class MainScreen {
 public:
  // systemDecimalPoint: the decimal symbol of the system's number format (for the
  // decimal-comma check). view may be null (automatic modes).
  MainScreen(AppState& state, MainScreenHooks hooks, MainScreenView* view, std::string systemDecimalPoint);

  // Window load: title and the first help line.
  void Load();
  // Every activation of the main window; the first one reads the files and shows the start-up
  // messages. An activation that arrives while another is still showing its messages is
  // ignored.
  ActivationOutcome Activate();
  // Exit Program, the close box and Quit all come here.
  ExitOutcome Exit();

  PreferencesMenu& Preferences() { return preferences_; }
  std::string Title() const;
  int ActivationCount() const { return activations_; }
  bool FirstActivationDone() const { return firstDone_; }
  bool BeginnerMessageShown() const { return beginnerMessageShown_; }
  // In an automatic mode, after the first activation: whether the job's answer was written.
  bool AutomaticJobAnswered() const { return automaticJobAnswered_; }

 private:
  ActivationOutcome FirstActivation();
  void EveryActivation();
  void WriteSettingsFiles();

  AppState& state_;
  MainScreenHooks hooks_;
  MainScreenView* view_;
  std::string decimalPoint_;
  int activations_ = 0;
  bool firstDone_ = false;
  bool inActivation_ = false;
  bool beginnerMessageShown_ = false;
  bool automaticJobAnswered_ = false;
  PreferencesMenu preferences_;
  // Held for as long as this program runs on the folder.
  std::optional<FolderLock> desktopLock_;
  bool configWritable_ = true;
};

}  // namespace ovw
