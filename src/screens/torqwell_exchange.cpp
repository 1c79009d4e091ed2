// Torqwell's side of the companion exchange (see torqwell_exchange.h).
#include "screens/torqwell_exchange.h"

#include <filesystem>
#include <system_error>

#include "files/engine_curve_file.h"
#include "screens/engine_import.h"
#include "screens/lap_calculation.h"
#include "screens/main_screen_texts.h"
#include "sim/input_checks.h"

namespace ovw {

namespace {

// Tells the racer (in the automatic mode: the error output) why Torqwell got no answer, and
// leaves the reason in LapDtOut.txt's stop form where Torqwell reads it.
bool StopForm(AppState& state, int transferError, const std::string& reason, bool writeFile) {
  // Always returns false, so every failure path can end with return StopForm(...). writeFile is
  // false where a stop form is already on disk or where no file should be written.
  std::string text = TransferErrorText(false, transferError) + "\n\n" + reason;
  if (writeFile) {
    const WriteResult written = WriteAutomaticResultsFile(
        state.core.folder, AutomaticStopLines(state.core.specs.DisplayName(kKindVehicle),
                                              state.sim.inputChecks.collectedText, reason));
    if (!written.ok) text += "\n\n" + std::string(kAutomaticResultsFileName) + " could not be written.";
  }
  state.ports.dialogs->Message("", text, Icon::Warning);
  return false;
}

}  // namespace

bool RunAutomaticEngineJob(AppState& state) {
  const std::filesystem::path answer = state.core.folder.Path(kAutomaticResultsFileName);
  std::error_code ec;
  // The remove call takes an error_code, so it reports failure through ec instead of throwing. The
  // existence check then catches a file that stayed, and the job stops before an old answer could
  // be read as new.
  std::filesystem::remove(answer, ec);
  if (std::filesystem::exists(answer, ec)) {
    return StopForm(state, kTransferOldAnswerKept,
                    "The last " + std::string(kAutomaticResultsFileName) + " could not be removed.", false);
  }

  const AutomaticImportResult imported = ImportTorqwellCurveAutomatically(state);
  if (!imported.imported) {
    // The import's reason text decides between error 2 (no curve file) and error 3 (curve
    // refused).
    const bool missing = imported.reason == kCurveMissingReason;
    return StopForm(state, missing ? kTransferCurveMissing : kTransferCurveRefused, imported.reason, true);
  }

  // The test goes into no history: the automatic mode writes no configuration to keep it in.
  AppLapCalculation calculation(state, nullptr, false);
  const CalculationOutcome outcome = calculation.CalculateLapTimes();
  // The old answer was deleted above, so a file here can only have been written by this run.
  const bool written = std::filesystem::is_regular_file(answer, ec);
  if (outcome.status == CalculationStatus::kOk && written) return true;
  // The lap finished but no answer appeared. The stop form is not attempted, only the racer is
  // told.
  if (outcome.status == CalculationStatus::kOk) {
    return StopForm(state, kTransferAnswerNotWritten,
                    std::string(kAutomaticResultsFileName) + " could not be written.", false);
  }
  // A refusal by the input checks carries its problem; other stops carry a message. An empty
  // reason falls back to the abandoned text, so the racer is always given a reason.
  std::string reason = outcome.status == CalculationStatus::kRefused ? outcome.problem : outcome.message;
  if (reason.empty()) reason = kCalculationAbandonedReason;
  // The checks and the run write their own stop form; one that did not still leaves a reason.
  return StopForm(state, kTransferCalculationStopped, reason, !written);
}

std::string TorqwellWindowTitle(CoreState& core) {
  // The title is read from the curve file once and cached in core. An unreadable file leaves the
  // cache empty, so the next call reads again.
  if (core.torqwellWindowTitle.empty()) {
    if (std::optional<EngineCurveFile> file = ReadEngineCurveFile(EngineCurvePath(core.folder)))
      core.torqwellWindowTitle = file->title;
  }
  return core.torqwellWindowTitle;
}

std::string TorqwellLostText(const std::string& title) {
  return "Lost Torqwell '" + title + "' Program, do you want to restart it?";
}

bool ReturnToTorqwell(AppState& state, bool ask, const std::function<void()>& openSwitchWindow) {
  const std::string title = TorqwellWindowTitle(state.core);
  // An empty title skips the activation attempt, because there is no window to look for.
  if (!title.empty() && state.ports.launcher->ActivateWindow(title)) return true;
  if (!ask) return false;
  // The question defaults to No. Yes opens the switch window only when a callback was given.
  if (state.ports.dialogs->Ask(kTorqwellLostTitle, TorqwellLostText(title), Buttons::YesNo, Answer::No) ==
          Answer::Yes &&
      openSwitchWindow)
    openSwitchWindow();
  return false;
}

const std::array<EngineProgramEntry, 4>& PredefinedEnginePrograms() {
  // Built on first use and shared afterward. Its indices 0 to 3 are the predefined entries; index
  // 4, the custom entry, is not in it.
  static const std::array<EngineProgramEntry, 4> kPrograms = {{
      {"Torqwell Engine Simulator", "torqwell", "/opt/torqwell/bin", "Torqwell"},
      {"Torqwell Pro (dyno and cam design)", "torqwell-pro", "/opt/torqwell-pro/bin", "Torqwell Pro"},
      {"Torqwell Circle Track Edition", "torqwell-oval", "/opt/torqwell-oval/bin", "Torqwell Circle Track"},
      {"Torqwell from the system's packages", "torqwell", "/usr/bin", "Torqwell"},
  }};
  return kPrograms;
}

std::string ProgramNotFoundText(const std::string& executable) {
  return "The Program EXE File of   " + executable +
         "   was not found where it was expected.\n\nDo you want the program to look for it?";
}

// A saved choice outside 0..4 falls back to entry 0. Folders and custom fields are copied, so
// edits stay local until Commit.
EngineProgramSwitch::EngineProgramSwitch(ConfigFile& config, Dialogs& dialogs, Launcher& launcher,
                                         FileSeekPort& seek)
    : config_(config),
      dialogs_(dialogs),
      launcher_(launcher),
      seek_(seek),
      choice_(config.companionProgram >= 0 && config.companionProgram < kEngineProgramEntries
                  ? config.companionProgram
                  : 0),
      folders_(config.companionFolders),
      customExecutable_(config.customCompanionExe),
      customTitle_(config.customCompanionTitle) {}

void EngineProgramSwitch::Choose(int entry) {
  // An out-of-range entry is ignored and the current choice kept.
  if (entry >= 0 && entry < kEngineProgramEntries) choice_ = entry;
}

std::string EngineProgramSwitch::Caption(int entry) const {
  // entry must be 0..4: values 0 to 3 index the predefined array unchecked.
  return entry == kCustomEngineProgram ? "Custom Engine Program" : PredefinedEnginePrograms()[entry].caption;
}

std::string EngineProgramSwitch::Executable(int entry) const {
  return entry == kCustomEngineProgram ? customExecutable_ : PredefinedEnginePrograms()[entry].executable;
}

std::string EngineProgramSwitch::Folder(int entry) const {
  // The custom entry returns its own folder even when it is empty. A predefined entry uses the
  // folder remembered for it, else its installed default.
  if (entry == kCustomEngineProgram || !folders_[entry].empty()) return folders_[entry];
  return PredefinedEnginePrograms()[entry].folder;
}

std::string EngineProgramSwitch::Title(int entry) const {
  return entry == kCustomEngineProgram ? customTitle_ : PredefinedEnginePrograms()[entry].title;
}

bool EngineProgramSwitch::CustomExecutableValid() const {
  // Accepts only a bare file name: "eng.exe" passes, while "bin/eng", ".", ".." and "" fail.
  return !customExecutable_.empty() && customExecutable_.find('/') == std::string::npos &&
         customExecutable_ != "." && customExecutable_ != "..";
}

std::optional<std::string> EngineProgramSwitch::Seek(const std::string& executable) {
  FileSeekTarget target(executable, {}, false);
  std::optional<std::string> found = seek_.Seek(target);
  if (!found || found->empty()) return std::nullopt;
  // Keeps only the folder of the path found, for example "/opt/x/bin/prog" gives "/opt/x/bin". An
  // empty result counts as not found.
  return std::filesystem::path(*found).parent_path().string();
}

bool EngineProgramSwitch::CheckCustomExecutable() {
  // Only the custom entry is checked; predefined names always pass.
  if (choice_ != kCustomEngineProgram || CustomExecutableValid()) return true;
  dialogs_.Message("", std::string(kExecutableNameText) + "\n\n" + kExecutableRetryText, Icon::Warning);
  return false;
}

bool EngineProgramSwitch::SeekChosen() {
  const std::optional<std::string> folder = Seek(Executable(choice_));
  if (!folder) return false;
  // A folder found is kept at once, whatever the racer does with the window afterwards.
  folders_[choice_] = *folder;
  // Written to the configuration as well as the copy, so Cancel afterward does not lose the
  // folder.
  config_.companionFolders[choice_] = *folder;
  return true;
}

bool EngineProgramSwitch::LookForIt() {
  if (!CheckCustomExecutable()) return false;
  if (!SeekChosen()) {
    dialogs_.Message("", kVehicleProgramNotLocatedText, Icon::Information);
    return false;
  }
  return true;
}

bool EngineProgramSwitch::Start(int entry) {
  // The folder and the file name are joined as a path; "/E" is an argument of its own.
  // With no folder the system's search path finds it.
  const std::string folder = Folder(entry);
  if (folder.empty()) return launcher_.StartProgram(Executable(entry), {"/E"});
  const std::filesystem::path program = std::filesystem::path(folder) / Executable(entry);
  std::error_code ec;
  // With a folder, the file must exist as a regular file or nothing is launched, and OkSwitch goes
  // on to offer the search.
  if (!std::filesystem::is_regular_file(program, ec)) return false;
  return launcher_.StartProgram(program.string(), {"/E"});
}

SwitchOutcome EngineProgramSwitch::OkSwitch() {
  // Both custom fields must be filled before the name itself is checked.
  if (choice_ == kCustomEngineProgram) {
    if (customExecutable_.empty() || customTitle_.empty()) {
      dialogs_.Message("", kCustomFieldsMissingText, Icon::Warning);
      return SwitchOutcome::kInvalid;
    }
    if (!CheckCustomExecutable()) return SwitchOutcome::kInvalid;
  }
  // Committed before the program is looked for, so the choice is kept even when it ends as not
  // found.
  Commit();
  // Tried in this order: raise an open window, start from the folder, then ask (Yes by default) to
  // search and start once more.
  if (launcher_.ActivateWindow(Title(choice_))) return SwitchOutcome::kRaised;
  if (Start(choice_)) return SwitchOutcome::kStarted;
  if (dialogs_.Ask(kProgramNotFoundTitle, ProgramNotFoundText(Executable(choice_)), Buttons::YesNo,
                   Answer::Yes) != Answer::Yes)
    return SwitchOutcome::kNotFound;
  if (SeekChosen() && Start(choice_)) return SwitchOutcome::kStarted;
  dialogs_.Message("", kTorqwellNotLocatedText, Icon::Information);
  return SwitchOutcome::kNotFound;
}

void EngineProgramSwitch::Commit() {
  // Copies the edited chosen entry, folders and custom name and title into the configuration.
  config_.companionProgram = choice_;
  config_.companionFolders = folders_;
  config_.customCompanionExe = customExecutable_;
  config_.customCompanionTitle = customTitle_;
}

}  // namespace ovw
