// The library open and save windows and the removable-media commands (see library_windows.h).
#include "screens/library_windows.h"

#include <system_error>

#include "files/vehicle_file.h"

namespace ovw {

namespace fs = std::filesystem;

namespace {

// Any non-zero beginnerLevel counts as Beginner, which hides Delete and Advanced in these windows.
bool Beginner(const AppState& state) { return state.core.config.beginnerLevel != 0; }

// Shows a help tip through the window's tip display when its flag still allows it.
void OfferTip(AppState& state, TipDisplay* tips, int tip, const TipSituation& situation) {
  // With no tip display nothing is shown; ShowHelpTip gets the configuration's tip settings.
  if (tips) ShowHelpTip(state.core.config.tips, *tips, tip, situation);
}

}  // namespace

// Dereferences the dialogs port, so state.ports.dialogs must be set before any file routine runs.
FileContext FileContextOf(AppState& state) {
  return FileContext{state.core.folder, state.core.specs, state.files, *state.ports.dialogs};
}

bool HasUnsavedChanges(const SpecStore& specs, int kind) {
  // Copies the changed flags and reads the kind's flag through ForKind; any non-zero value counts
  // as unsaved.
  ChangedFlags flags = specs.changed;
  return flags.ForKind(kind) != 0;
}

bool SaveChangesBeforeReplacing(AppState& state, int kind, const std::string& dialogName) {
  SpecStore& specs = state.core.specs;
  if (!HasUnsavedChanges(specs, kind)) return true;
  const std::string name = specs.DisplayName(kind);
  // Yes is the default answer; the name appears twice in the question.
  Answer answer = state.ports.dialogs->Ask(
      "Update Current File before Opening New " + dialogName,
      "Save your changes to " + name + " ?\n\nChanges you have made to " + name +
          " since you opened it will be lost unless you save them now by clicking on Yes.",
      Buttons::YesNoCancel, Answer::Yes);
  // Cancel stops the caller. No goes on and drops the unsaved changes.
  if (answer == Answer::Cancel) return false;
  if (answer == Answer::No) return true;
  // The waiting action runs only when the save window really saved.
  return state.ports.fileDialogs->SaveToLibrary(kind).has_value();
}

// Reads the file in Open mode; the read result's Ok() decides the return value.
bool OpenSpecFile(AppState& state, int kind, const fs::path& path) {
  FileContext ctx = FileContextOf(state);
  return ReadSpecFile(ctx, kind, OpenMode::Open, path).Ok();
}

// ---- Open window ------------------------------------------------------------------------------

OpenLibraryWindow::OpenLibraryWindow(AppState& state, int kind, bool examples)
    : state_(state), kind_(IsFileKind(kind) ? kind : kKindVehicle), examples_(examples) {
  // The list is built at once, so entries_ is ready on construction. An invalid kind has already
  // fallen back to vehicle.
  Refresh();
}

std::string OpenLibraryWindow::DialogName() const { return OpenDialogName(kind_, examples_); }
std::string OpenLibraryWindow::Caption() const { return "Open " + DialogName() + " File"; }

std::string OpenLibraryWindow::ChosenTitle() const {
  std::string title = "Chosen " + DialogName() + " File:";
  // With chosen_ at -1 only the caption is shown.
  if (chosen_ >= 0) title += "  " + entries_[chosen_].name;
  return title;
}

std::string OpenLibraryWindow::CountText() const {
  return LibraryCountText(entries_.size(), kind_, examples_);
}
std::string OpenLibraryWindow::PreviewTip() const { return PreviewTipText(kind_, examples_); }
// Hidden for the example library and at Beginner level; Advanced below uses the same rule.
bool OpenLibraryWindow::DeleteVisible() const { return !examples_ && !Beginner(state_); }
bool OpenLibraryWindow::AdvancedVisible() const { return !examples_ && !Beginner(state_); }

void OpenLibraryWindow::Shown(TipDisplay* tips) { OfferTip(state_, tips, kTipFourLibraries, {}); }

void OpenLibraryWindow::Closing(TipDisplay* tips) {
  // Only closing the example engine library offers this tip.
  if (kind_ == kKindEngine && examples_) OfferTip(state_, tips, kTipEngineExamples, {});
}

void OpenLibraryWindow::SetOrder(LibraryOrder order) {
  order_ = order;
  Refresh();
}

// A new list drops the choice and preview, since old indices need not match the new entries.
void OpenLibraryWindow::Refresh() {
  entries_ = ListLibrary(state_.core.folder, kind_, examples_, order_);
  chosen_ = -1;
  preview_.reset();
}

// The choice is cleared first, so a bad index or an unreadable file leaves nothing chosen and no
// preview.
bool OpenLibraryWindow::Choose(int index) {
  chosen_ = -1;
  preview_.reset();
  if (index < 0 || index >= static_cast<int>(entries_.size())) return false;
  FileContext ctx = FileContextOf(state_);
  preview_ = PreviewFile(ctx, kind_, entries_[index].path);
  if (!preview_) return false;
  chosen_ = index;
  return true;
}

// With nothing chosen it returns false. The path is taken before the unsaved-changes question, and
// a Cancel or a failed save stops before the read.
bool OpenLibraryWindow::Open() {
  if (chosen_ < 0) return false;
  const fs::path path = entries_[chosen_].path;
  if (!SaveChangesBeforeReplacing(state_, kind_, DialogName())) return false;
  return OpenSpecFile(state_, kind_, path);
}

// With no selection only a message appears. Otherwise the question defaults to No, and any answer
// but Yes leaves the file.
void OpenLibraryWindow::Delete() {
  Dialogs& dialogs = *state_.ports.dialogs;
  const std::string name = DialogName();
  if (chosen_ < 0) {
    dialogs.Message("", "No " + name + " selected to delete");
    return;
  }
  const LibraryEntry entry = entries_[chosen_];
  if (dialogs.Ask("Delete a " + name,
                  "Permanently delete " + entry.name + " !\n\nIf you are not sure, choose No.",
                  Buttons::YesNo, Answer::No, Icon::Warning) != Answer::Yes) {
    return;
  }
  std::error_code ec;
  // remove returns false when nothing was removed. Either that or an error shows the warning, with
  // the system's text when ec is set. The list refreshes in every case.
  if (!fs::remove(entry.path, ec) || ec) {
    dialogs.Message("", entry.name + " could not be deleted" + (ec ? "  (" + ec.message() + ")." : "."),
                    Icon::Warning);
  }
  Refresh();
}

bool OpenLibraryWindow::Advanced() {
  // Creates the library folder if needed so the system window can open in it. A cancelled or empty
  // choice returns false before the unsaved-changes question.
  EnsureLibraryFolder(state_.core.folder, kind_, examples_);
  std::optional<std::string> path = state_.ports.fileDialogs->ChooseOpenFile(
      kOpenAFileTitle, LibraryFolder(state_.core.folder, kind_, examples_).string(), kAllFilesFilter);
  if (!path || path->empty()) return false;
  if (!SaveChangesBeforeReplacing(state_, kind_, DialogName())) return false;
  return OpenSpecFile(state_, kind_, *path);
}

// ---- Save window ------------------------------------------------------------------------------

SaveLibraryWindow::SaveLibraryWindow(AppState& state, int kind)
    : state_(state), kind_(IsFileKind(kind) ? kind : kKindVehicle) {}

std::string SaveLibraryWindow::Caption() const { return "Save " + SaveDialogName(kind_) + " File"; }
std::string SaveLibraryWindow::NameLabel() const { return "New " + SaveDialogName(kind_) + " Name:"; }

std::string SaveLibraryWindow::Explanation() const {
  const std::string& name = SaveDialogName(kind_);
  return "Enter a New " + name + " Name and click on OK.  The current " + name +
         " name is given should you choose to modify it slightly for the new name.  Use the Delete key to erase the "
         "name if you want a completely new name.";
}

// The offered name is the component's current display name, so the user can edit it slightly.
std::string SaveLibraryWindow::OfferedName() const { return state_.core.specs.files[kind_].displayName; }
bool SaveLibraryWindow::AdvancedVisible() const { return !Beginner(state_); }

void SaveLibraryWindow::Shown(TipDisplay* tips) {
  OfferTip(state_, tips, kTipFourLibraries, {.saveDialog = true});
}

// Only a Saved result updates saved_, to the path the spec store now holds for the kind.
SaveDialogResult SaveLibraryWindow::Ok(const std::string& typedName) {
  FileContext ctx = FileContextOf(state_);
  SaveDialogResult result = SaveFromDialog(ctx, kind_, typedName);
  if (result == SaveDialogResult::Saved) saved_ = state_.core.specs.files[kind_].path;
  return result;
}

bool SaveLibraryWindow::Advanced() {
  EnsureLibraryFolder(state_.core.folder, kind_, false);
  // Starts in the user library folder (never the examples), with the current display name as the
  // file name.
  fs::path start = LibraryFolder(state_.core.folder, kind_, false) / OfferedName();
  std::optional<std::string> path =
      state_.ports.fileDialogs->ChooseSaveFile(kSaveAFileTitle, start.string(), kAllFilesFilter);
  if (!path || path->empty()) return false;
  FileContext ctx = FileContextOf(state_);
  // CheckName refuses a name by returning empty or kInvalidNameMarker. The checked name replaces
  // the typed one within the chosen folder: /x/y/typed becomes /x/y/<checked>.
  std::string name = CheckName(fs::path(*path).filename().string(), SaveDialogName(kind_), ctx.dialogs);
  if (name.empty() || name == kInvalidNameMarker) return false;
  fs::path target = fs::path(*path).parent_path() / name;
  // A target that cannot be used for saving shows the invalid-name message and returns false.
  if (!PathUsableForSave(target)) {
    ShowInvalidFileName(ctx.dialogs);
    return false;
  }
  // saved_ changes only after a write that returns WriteStatus::Ok.
  if (SaveAsFile(ctx, kind_, target) != WriteStatus::Ok) return false;
  saved_ = state_.core.specs.files[kind_].path;
  return true;
}

// ---- Removable media --------------------------------------------------------------------------

fs::path RemovableMediaFolder(const std::string& homeFolder, const std::string& userName) {
  // Candidates are tried in order: /media/<user> and /run/media/<user> when a user name is given,
  // then /media. The first existing directory wins. Without one, the home folder is used, or /
  // when that is empty.
  std::error_code ec;
  std::vector<fs::path> candidates;
  if (!userName.empty()) {
    candidates.push_back(fs::path("/media") / userName);
    candidates.push_back(fs::path("/run/media") / userName);
  }
  candidates.push_back("/media");
  for (const fs::path& c : candidates) {
    if (fs::is_directory(c, ec)) return c;
  }
  return homeFolder.empty() ? fs::path("/") : fs::path(homeFolder);
}

bool OpenVehicleFromRemovable(AppState& state, const fs::path& mediaFolder) {
  std::optional<std::string> path =
      state.ports.fileDialogs->ChooseOpenFile(kOpenAFileTitle, mediaFolder.string(), kAllFilesFilter);
  if (!path || path->empty()) return false;
  // The unsaved-changes question comes only after a file was chosen, using the user library's
  // vehicle dialog name.
  if (!SaveChangesBeforeReplacing(state, kKindVehicle, OpenDialogName(kKindVehicle, false))) return false;
  return OpenSpecFile(state, kKindVehicle, *path);
}

bool SaveVehicleToRemovable(AppState& state, const fs::path& mediaFolder) {
  Dialogs& dialogs = *state.ports.dialogs;
  const std::string& drive = state.core.config.floppyDrive;
  // A drive letter after 'B' (such as "D") shows the CD note first. An empty setting, "A" or "B"
  // shows nothing.
  if (!drive.empty() && drive[0] > 'B') dialogs.Message("", kCdWritingNote, Icon::Information);
  std::string offered = state.core.specs.files[kKindVehicle].displayName;
  // A cancel returns false. An empty file name or a refused name reopens the window with the same
  // offered name. Otherwise one write is tried and its result returned.
  while (true) {
    std::optional<std::string> path = state.ports.fileDialogs->ChooseSaveFile(
        kSaveAFileTitle, (mediaFolder / offered).string(), kAllFilesFilter);
    if (!path) return false;
    // The system's window gave no name at all: it simply asks again.
    if (fs::path(*path).filename().empty()) continue;
    std::string name = CheckName(fs::path(*path).filename().string(), SaveDialogName(kKindVehicle), dialogs);
    if (name.empty() || name == kInvalidNameMarker) continue;
    FileContext ctx = FileContextOf(state);
    WriteOptions options;
    // The write is marked as going to removable media.
    options.removableMedia = true;
    return SaveAsFile(ctx, kKindVehicle, fs::path(*path).parent_path() / name, options) == WriteStatus::Ok;
  }
}

}  // namespace ovw
