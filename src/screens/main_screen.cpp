// Start-up and shut-down of the main window (see main_screen.h).
#include "screens/main_screen.h"

#include <filesystem>
#include <system_error>

#include "core/config_file.h"
#include "screens/engine_import.h"
#include "screens/main_screen_texts.h"
#include "screens/torqwell_exchange.h"
#include "suspension/suspension_config.h"

namespace ovw {

namespace {

constexpr int kMaxCountedActivations = 100;
constexpr const char* kTorqwellCurveFile = "ENGCURVE.QVK";

// Cuts a UTF-8 text to at most `maxChars` characters without splitting a character.
std::string FirstCharacters(const std::string& text, int maxChars) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (count == maxChars) return text.substr(0, i);
      ++count;
    }
  }
  return text;
}

}  // namespace

ConfigFile LoadConfiguration(const ProgramFolder& folder, Dialogs& dialogs, bool* writable) {
  const auto path = folder.Path(kConfigFileName);
  ConfigReadResult result = ReadConfigFile(path);
  if (writable) *writable = true;
  if (result.unreadable) {
    // The settings and history log it holds are not thrown away by the next exit.
    std::string error;
    if (auto kept = KeepUnreadableConfig(path, &error)) {
      dialogs.Message("",
                      "The Configuration File " + path.string() + " could not be read.  It is kept as " +
                          kept->filename().string() +
                          " and the program starts with its first settings and an empty History Log.",
                      Icon::Warning);
    } else {
      if (writable) *writable = false;
      dialogs.Message("",
                      "The Configuration File " + path.string() +
                          " could not be read, and it could not be kept as a copy (" + error +
                          ").  The program starts with its first settings and will not write over it.",
                      Icon::Warning);
    }
    return result.config;
  }
  if (result.problem) dialogs.Message("", kConfigReadProblemMessage, Icon::Warning);
  return result.config;
}

std::string FolderInUseText(const std::string& folder) {
  return "The program folder " + folder +
         " is in use by another Ovalwright window.  Only one window at a time can keep its settings and "
         "History Log.\r\rThis window closes now; please use the one that is already open.";
}

MainScreen::MainScreen(AppState& state, MainScreenHooks hooks, MainScreenView* view,
                       std::string systemDecimalPoint)
    : state_(state),
      hooks_(std::move(hooks)),
      view_(view),
      decimalPoint_(std::move(systemDecimalPoint)),
      preferences_(state.core.config, *state.ports.dialogs, beginnerMessageShown_) {}

std::string MainScreen::Title() const {
  return MainWindowTitle(state_.core.specs.files[kKindVehicle].displayName);
}

void MainScreen::Load() {
  if (!view_) return;
  view_->SetTitle(Title());
  view_->SetHelpLine(kHelpLineOnLoad);
}

ActivationOutcome MainScreen::Activate() {
  if (inActivation_) return ActivationOutcome::kRunning;
  inActivation_ = true;
  if (activations_ < kMaxCountedActivations) ++activations_;
  ActivationOutcome outcome = ActivationOutcome::kRunning;
  if (!firstDone_) {
    firstDone_ = true;
    outcome = FirstActivation();
  }
  if (outcome == ActivationOutcome::kRunning) EveryActivation();
  inActivation_ = false;
  return outcome;
}

ActivationOutcome MainScreen::FirstActivation() {
  CoreState& core = state_.core;
  Dialogs& dialogs = *state_.ports.dialogs;
  const StartMode mode = core.startMode;

  if (!IsAutomatic(mode)) {
    // One desktop program per folder: a second one would write its own settings and history
    // over the first one's at exit.
    bool busy = false;
    // A command-line run looking whether the desktop is open holds the lock for a moment only.
    constexpr int kPatienceMs = 200;
    desktopLock_ =
        FolderLock::TryAcquirePatiently(core.folder.Path(kDesktopLockFileName), kPatienceMs, &busy);
    if (!desktopLock_ && busy) {
      dialogs.Message("", FolderInUseText(core.folder.UserRoot().string()), Icon::Critical);
      return ActivationOutcome::kStopProgram;
    }
  }
  core.config = LoadConfiguration(core.folder, dialogs, &configWritable_);
  core.baselinePlot = ReadBaselinePlotFile(core.folder.Path(kBaselinePlotFileName));
  // A baseline kept from an earlier run can be drawn as "Last Results" again.
  state_.results.graphBaselineKind =
      BaselineHoldsNumbers(core.baselinePlot) ? kBaselineLastResults : kBaselineNone;
  GraphSettingsFromConfig(core.config, state_.results.graph);
  WorkingCopyReadInfo read;
  if (hooks_.workingCopy) read = hooks_.workingCopy->ReadWorkingCopy();
  core.specs.changed.vehicle = core.config.vehicleChanged;
  // The vehicle Pitledger sent could not be taken over: the racer is told, start-up goes on.
  if (IsPitledgerMode(mode) && read.pitledgerTransferError != 0)
    dialogs.Message("", TransferErrorText(true, read.pitledgerTransferError), Icon::Warning);

  if (mode == StartMode::kEngineProgram) {
    dialogs.Message("", EngineProgramIntroText(), Icon::Information);
  } else if (mode == StartMode::kPitledger) {
    dialogs.Message("", PitledgerIntroText(read.pitledgerSentNoVehicle), Icon::Information);
  }

  if (IsAutomatic(mode)) {
    if (view_) view_->Minimise();
    if (mode == StartMode::kEngineAutomatic) {
      automaticJobAnswered_ = hooks_.automaticEngineJob && hooks_.automaticEngineJob();
    } else {
      automaticJobAnswered_ = hooks_.pitledgerResultsExport && hooks_.pitledgerResultsExport();
    }
    return ActivationOutcome::kEndProgram;
  }

  if (view_ && core.config.tips.ShouldShow(15) && view_->SummaryVisible()) view_->ShowTip(15);

  if (auto message = ReadMessageWindow(core.folder, "WARNING"); message && view_) {
    view_->ShowMessageWindow(*message);
  }
  if (DecimalCommaProblem(decimalPoint_) && view_) {
    if (view_->ShowCriticalProblem(kCriticalProblemTitle, DecimalCommaProblemText()) ==
        CriticalProblemAnswer::kStopProgram) {
      return ActivationOutcome::kStopProgram;
    }
  }
  return ActivationOutcome::kRunning;
}

void MainScreen::EveryActivation() {
  CoreState& core = state_.core;
  if (view_) {
    view_->SetTitle(Title());
    view_->SetHelpLine(kHelpLineOnActivation);
    view_->SetComment(core.specs.comments[kKindVehicle]);
    view_->SetTorqwellCommandsVisible(TorqwellCommandsShown(core));
    view_->RefreshSummary();
  }
  if (core.config.beginnerLevel != 0) ShowBeginnerMessageOnce(*state_.ports.dialogs, beginnerMessageShown_);
  if (core.config.tips.ShouldShow(20) && activations_ >= 10 && activations_ <= 39) {
    activations_ = kMaxCountedActivations;
    if (view_) view_->ShowTip(20);
  }
}

ExitOutcome MainScreen::Exit() {
  CoreState& core = state_.core;
  Dialogs& dialogs = *state_.ports.dialogs;
  const StartMode mode = core.startMode;

  if (view_) core.specs.comments[kKindVehicle] = FirstCharacters(view_->Comment(), kVehicleCommentMaxChars);

  if (dialogs.Ask("", kQuitQuestion, Buttons::YesNoCancel, Answer::Yes) != Answer::Yes)
    return ExitOutcome::kStay;

  if (IsPitledgerMode(mode) && hooks_.pitledgerResultsExport) hooks_.pitledgerResultsExport();

  const WorkingCopyWrite written =
      hooks_.workingCopy ? hooks_.workingCopy->WriteWorkingCopy() : WorkingCopyWrite::kWritten;
  if (written == WorkingCopyWrite::kCancelled) return ExitOutcome::kStay;
  if (written == WorkingCopyWrite::kAbandoned && hooks_.pitledgerChangesAbandoned)
    hooks_.pitledgerChangesAbandoned();
  // Pitledger keeps its own settings: the program ends here, configuration and baseline unwritten.
  if (IsPitledgerMode(mode)) return ExitOutcome::kEnd;

  // Without the vehicle-file module there is no library to save to, so nothing is offered.
  if (core.specs.changed.vehicle == 1 && hooks_.workingCopy) {
    const std::string name = core.specs.DisplayName(kKindVehicle);
    switch (dialogs.Ask(kSaveChangesTitle, SaveChangesText(name), Buttons::YesNoCancel, Answer::Yes)) {
      case Answer::Cancel:
        return ExitOutcome::kStay;
      case Answer::Yes:
        hooks_.workingCopy->SaveVehicleToLibrary();
        break;
      default:
        break;
    }
  }

  WriteSettingsFiles();
  if (hooks_.storeAnalysisSettings) hooks_.storeAnalysisSettings();
  // Torqwell's window title may only be in its curve file, which goes now.
  if (mode == StartMode::kEngineProgram) TorqwellWindowTitle(core);
  std::error_code ignored;
  std::filesystem::remove(core.folder.Path(kTorqwellCurveFile), ignored);
  if (mode == StartMode::kEngineProgram && hooks_.returnToTorqwell) hooks_.returnToTorqwell();
  return ExitOutcome::kEnd;
}

void MainScreen::WriteSettingsFiles() {
  CoreState& core = state_.core;
  Dialogs& dialogs = *state_.ports.dialogs;
  // The next start learns whether the vehicle on the screen differs from its library copy.
  core.config.vehicleChanged = core.specs.changed.vehicle;
  // The suspension screens' settings, once they have been read this run.
  if (state_.suspension.settingsRead) SuspensionToConfig(state_.suspension, core.config);
  GraphSettingsToConfig(state_.results.graph, core.config);
  const auto configPath = core.folder.Path(kConfigFileName);
  // The history log's test files and the configuration change together, under the folder's lock.
  std::optional<FolderLock> lock = FolderLock::Acquire(core.folder.Path(kHistoryLockFileName));
  if (!configWritable_) {
    // The unreadable file could not be kept aside: it is left as it is.
  } else if (WriteResult r = WriteConfigFile(configPath, core.config); !r.ok) {
    dialogs.Message("",
                    "The settings could not be saved in the Configuration File " + configPath.string() +
                        "  (" + r.error + ").  The settings saved at the last exit are kept.",
                    Icon::Warning);
  }
  const auto baselinePath = core.folder.Path(kBaselinePlotFileName);
  if (WriteResult r = WriteBaselinePlotFile(baselinePath, core.baselinePlot); !r.ok) {
    dialogs.Message("",
                    "The graph baseline could not be saved in " + baselinePath.string() + "  (" + r.error +
                        ").  The baseline saved at the last exit is kept.",
                    Icon::Warning);
  }
}

}  // namespace ovw
