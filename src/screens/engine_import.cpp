// "Load from Torqwell" (see engine_import.h).
#include "screens/engine_import.h"

#include <system_error>

#include "files/engine_curve_file.h"
#include "sim/curve_import.h"

namespace ovw {

bool StartedByTorqwell(const CoreState& core) {
  // Either one is enough: the start mode covers a run the engine program launched, and the core
  // flag covers a curve loaded later in this run.
  return core.startedByTorqwell || IsEngineProgramMode(core.startMode);
}

bool TorqwellCommandsShown(const CoreState& core) {
  return StartedByTorqwell(core) && !IsAutomatic(core.startMode);
}

bool LoadFromTorqwell(AppState& state, EngineScreen& screen, const std::function<void()>& openSwitchWindow) {
  // Wraps the optional callback so that an empty one does nothing.
  const auto startTorqwell = [&openSwitchWindow] {
    if (openSwitchWindow) openSwitchWindow();
  };
  Dialogs& dialogs = *state.ports.dialogs;
  const std::filesystem::path path = EngineCurvePath(state.core.folder);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    // The default is No, and whatever the answer, no curve is loaded this time.
    if (dialogs.Ask(kCurveNotFoundTitle, kCurveNotFoundText, Buttons::YesNo, Answer::No) == Answer::Yes)
      startTorqwell();
    return false;
  }
  if (!StartedByTorqwell(state.core)) {
    // Yes opens the switch window and loads nothing, No falls through to load the available curve,
    // and Cancel or any other answer stops.
    switch (
        dialogs.Ask(kTorqwellNotRunningTitle, kTorqwellNotRunningText, Buttons::YesNoCancel, Answer::No)) {
      case Answer::Yes:
        startTorqwell();
        return false;
      case Answer::No:
        break;
      default:
        return false;
    }
  }
  std::optional<EngineCurveFile> file = ReadEngineCurveFile(path);
  if (!file) {
    dialogs.Message("", kCurveUnreadableText, Icon::Warning);
    return false;
  }
  SpecStore& specs = state.core.specs;
  // Stores the screen first so the racer's unsaved field edits reach the specs before the import
  // writes into them, and they survive the Load below.
  screen.Store();
  const CurveImportResult result = ImportEngineCurve(*file, specs, &dialogs, false);
  if (result.status != CurveImportStatus::kImported) return false;
  // Set only after an accepted curve, so a later load skips the not-running question.
  state.core.startedByTorqwell = true;
  state.core.torqwellWindowTitle = file->title;
  specs.changed.vehicle = 1;
  specs.changed.engine = 1;
  if (dialogs.Ask(kBlankEngineCommentsTitle, kBlankEngineCommentsText, Buttons::YesNo, Answer::No) ==
      Answer::Yes)
    specs.comments[kKindEngine].clear();
  // Refills the screen's fields from the specs, which now hold the imported curve.
  screen.Load();
  return true;
}

AutomaticImportResult ImportTorqwellCurveAutomatically(AppState& state) {
  AutomaticImportResult out;
  const std::filesystem::path path = EngineCurvePath(state.core.folder);
  std::error_code ec;
  // Stricter than the interactive check: a directory by that name counts as missing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    out.reason = kCurveMissingReason;
    return out;
  }
  std::optional<EngineCurveFile> file = ReadEngineCurveFile(path);
  if (!file) {
    out.reason = kCurveUnreadableReason;
    return out;
  }
  // Torqwell's title is known even when its curve is refused: the racer goes back to it.
  state.core.torqwellWindowTitle = file->title;
  state.core.startedByTorqwell = true;
  const CurveImportResult result = ImportEngineCurve(*file, state.core.specs, nullptr, true);
  if (result.status != CurveImportStatus::kImported) {
    // An import that gives no message still hands the engine program a reason.
    out.reason = result.message.empty() ? std::string(kCurveRefusedText) : result.message;
    return out;
  }
  out.imported = true;
  return out;
}

}  // namespace ovw
