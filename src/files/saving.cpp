// Library save, save as, the save dialog's OK and history test files (see saving.h).
#include "files/saving.h"

#include <cctype>
#include <system_error>

#include "core/text_file.h"
#include "core/text_number.h"
#include "files/library.h"

namespace ovw {

namespace fs = std::filesystem;

namespace {

// A history file name comes from the configuration file; only a plain name inside OVHISTRY
// is accepted, so an edited entry can not point a write elsewhere.
bool PlainFileName(const std::string& name) {
  // Both separators are refused on every platform, so "sub\A" fails even where a backslash is an
  // ordinary character; "A" passes, while "../A" fails on its slash.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// A folder path written with a trailing separator, such as "/data/", has an empty filename; taking
// its parent gives "/data", so both spellings compare equal below.
fs::path WithoutTrailingSlash(const fs::path& p) { return p.has_filename() ? p : p.parent_path(); }

// Compares byte by byte, ignoring letter case; strings of different lengths are unequal at once.
// The cast to unsigned char keeps toupper defined for bytes above 127.
bool SameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

fs::path LibrarySaveTarget(const ProgramFolder& folder, const SpecStore& specs, int kind) {
  // Any other kind is treated as a vehicle, so the lookups below only use a file kind.
  if (!IsFileKind(kind)) kind = kKindVehicle;
  // A blank or whitespace-only stored path skips ResolveStoredPath and saves as "untitled" in the
  // kind's user folder.
  if (Trim(specs.files[kind].path).empty()) return folder.UserRoot() / UserFolderName(kind) / "untitled";
  const fs::path resolved = ResolveStoredPath(folder, kind, specs.files[kind].path);
  // A shipped example is never written: its changes go to the same name in the user's library,
  // which is in the user's folder when the shipped data is installed elsewhere.
  const fs::path parent = WithoutTrailingSlash(resolved.parent_path().lexically_normal());
  // Only the immediate parent folder is tested, and only when it sits directly under the shipped
  // root.
  const std::string parentName = parent.filename().string();
  if (parent.parent_path() == WithoutTrailingSlash(folder.ShippedRoot().lexically_normal()) &&
      SameLetters(parentName, ExampleFolderName(kind))) {
    // substr(1) drops the folder's first letter and keeps the case found on disk, so
    // <shipped>/xengine/A becomes <user>/engine/A.
    return folder.UserRoot() / parentName.substr(1) / resolved.filename();
  }
  std::string path = resolved.string();
  std::string upper = path;
  // The upper-case copy has the same length as path, so a position found in it also applies to
  // path.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (char sep : {'/', '\\'}) {
    std::string needle = sep + ExampleFolderName(kind) + sep;
    size_t at = upper.rfind(needle);
    if (at != std::string::npos) {
      // The erased character is the one just after the separator, the folder's first letter. The
      // result stays in the same tree: "D:\DATA\XFRONT\F1" becomes "D:\DATA\FRONT\F1". Only the
      // last occurrence is changed.
      path.erase(at + 1, 1);  // XOVWDATA -> OVWDATA, the same name in the user's library
      return path;
    }
  }
  // Outside any example folder, the component's own resolved path is the target.
  return path;
}

WriteStatus SaveToLibrary(FileContext& ctx, int kind, const WriteOptions& options) {
  // The target is worked out again on every save from the path held in the store.
  return WriteSpecFile(ctx, kind, SaveMode::LibrarySave, LibrarySaveTarget(ctx.folder, ctx.specs, kind),
                       options);
}

WriteStatus SaveAsFile(FileContext& ctx, int kind, const fs::path& target, const WriteOptions& options) {
  WriteOptions write = options;
  // The clear is held back from the write and done at the end, after the new path is recorded.
  write.clearAfter = false;
  WriteStatus status = WriteSpecFile(ctx, kind, SaveMode::SaveAs, target, write);
  if (status != WriteStatus::Ok) return status;
  if (!options.removableMedia) {
    std::error_code ec;
    fs::path full = fs::absolute(target, ec);
    // If the absolute form cannot be built, the target is recorded as given.
    if (ec) full = target;
    // After a copy to removable media this step is skipped, so the store keeps the hard-disk path
    // and display name.
    ctx.specs.files[kind] = {full.string(), FileNameOf(full.string())};
  }
  if (options.clearAfter) ctx.specs.Clear(kind);
  return status;
}

SaveDialogResult SaveFromDialog(FileContext& ctx, int kind, const std::string& typedName,
                                const WriteOptions& options) {
  if (!IsFileKind(kind)) return SaveDialogResult::KeepOpen;
  const std::string& kindName = SaveDialogName(kind);
  std::string name = CheckName(typedName, kindName, ctx.dialogs);
  // Either an empty result or the invalid-name marker from CheckName refuses the name.
  if (name.empty() || name == kInvalidNameMarker) return SaveDialogResult::KeepOpen;
  EnsureLibraryFolder(ctx.folder, kind, false);
  // The folder is made first, so the path test below checks a target whose folder exists.
  fs::path target = LibraryFolder(ctx.folder, kind, false) / name;
  if (!PathUsableForSave(target)) {
    ShowInvalidFileName(ctx.dialogs);
    return SaveDialogResult::KeepOpen;
  }
  std::error_code ec;
  // If the existence test itself fails, the file is treated as absent and no question is asked.
  if (fs::exists(target, ec)) {
    Answer a = ctx.dialogs.Ask(kindName + " Name Already Exists",
                               "This " + kindName +
                                   " file already exists.  Do you want to replace it with the current " +
                                   kindName + " specs",
                               Buttons::YesNoCancel, Answer::Yes);
    if (a == Answer::Cancel) return SaveDialogResult::Closed;
    // Only Yes goes on to the write. No, or any answer other than Cancel, returns to the dialog.
    if (a != Answer::Yes) return SaveDialogResult::KeepOpen;
  }
  // The caller's options, including clearAfter, pass through unchanged to SaveAsFile.
  return SaveAsFile(ctx, kind, target, options) == WriteStatus::Ok ? SaveDialogResult::Saved
                                                                   : SaveDialogResult::KeepOpen;
}

fs::path HistoryTestPath(const ProgramFolder& folder, const std::string& fileName) {
  // No check is made on the name here; each caller below runs PlainFileName first.
  return folder.UserRoot() / kHistoryFolderName / fileName;
}

WriteStatus WriteHistoryTestFile(FileContext& ctx, const std::string& fileName,
                                 const HistoryIdentity& identity, const HistoryResultsTable& results) {
  // A refused name fails before WriteSpecFile is called, so no message is shown.
  if (!PlainFileName(fileName)) return WriteStatus::Failed;
  WriteOptions options;
  options.history = &identity;
  options.results = &results;
  // History files always use the vehicle layout. WriteSpecFile creates the history folder because
  // the target's parent is that folder.
  return WriteSpecFile(ctx, kKindVehicle, SaveMode::History, HistoryTestPath(ctx.folder, fileName), options);
}

ReadResult ReadHistoryTestFile(FileContext& ctx, const std::string& fileName, bool preview,
                               HistoryResultsTable* results) {
  // A default ReadResult has the status Unreadable.
  if (!PlainFileName(fileName)) return ReadResult{};
  return ReadSpecFile(ctx, kKindVehicle, preview ? OpenMode::HistoryPreview : OpenMode::History,
                      HistoryTestPath(ctx.folder, fileName), results);
}

std::optional<HistoryIdentity> ReadHistoryIdentity(const ProgramFolder& folder, const std::string& fileName) {
  if (!PlainFileName(fileName)) return std::nullopt;
  // ReadSpecFileText also lets old-layout files through; the header test below keeps only current
  // vehicle files.
  SpecFileText text = ReadSpecFileText(HistoryTestPath(folder, fileName));
  const std::vector<std::string>* lines = text.status == ReadStatus::Ok ? &text.lines : nullptr;
  const std::string& header = FileHeader(kKindVehicle);
  if (!lines || lines->empty() || (*lines)[0].compare(0, header.size(), header) != 0) return std::nullopt;
  HistoryIdentity id;
  // Missing lines read as "", so a file holding only the header gives three empty identity fields.
  auto line = [&lines](size_t i) { return i < lines->size() ? (*lines)[i] : std::string(); };
  id.highestRpm = line(1);
  id.lapTime = line(2);
  id.lapLength = line(3);
  return id;
}

}  // namespace ovw
