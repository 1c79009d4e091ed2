// System file choosers for the FileDialogs port.
#include "ui/qt_file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "ui/qt_text.h"

namespace ovw {

namespace {

// Indexed through ClampKind, so the order here must follow the callers' kind numbers 0 to 3.
// LibraryFolder puts "X" in front for the example libraries, so kind 2 with examples gives
// "XFRONT".
const char* const kLibraries[] = {"OVWDATA", "ENGINE", "FRONT", "REAR"};
// Same index order as kLibraries; used only in dialog titles, so kind 3 with examples is titled
// "Open Example Rear Suspension".
const char* const kKindNames[] = {"Vehicle", "Engine", "Front Suspension", "Rear Suspension"};

// Any kind outside 0..3, such as -1 or 7, falls back to 0, the vehicle library, so neither table
// is read out of range.
int ClampKind(int kind) { return kind < 0 || kind > 3 ? 0 : kind; }

// The Qt choosers return an empty string when the user cancels, which becomes nullopt; any other
// choice is returned as UTF-8.
std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return S(path);
}

}  // namespace

std::string QtFileDialogs::LibraryFolder(int fileKind, bool examples) const {
  std::string name = kLibraries[ClampKind(fileKind)];
  if (examples) name = "X" + name;
  return folder_.Path(name).string();
}

std::optional<std::string> QtFileDialogs::ChooseOpenFile(const std::string& title, const std::string& folder,
                                                         const std::string& filter) {
  // The dialog is parented to whichever window is active, so it opens over it.
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(title), Q(folder), Q(filter)));
}

std::optional<std::string> QtFileDialogs::ChooseSaveFile(const std::string& title, const std::string& folder,
                                                         const std::string& filter) {
  return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(title), Q(folder), Q(filter)));
}

std::optional<std::string> QtFileDialogs::ChooseFolder(const std::string& title, const std::string& folder) {
  return Chosen(QFileDialog::getExistingDirectory(QApplication::activeWindow(), Q(title), Q(folder)));
}

std::optional<std::string> QtFileDialogs::OpenFromLibrary(int fileKind, bool examples) {
  const std::string folder = LibraryFolder(fileKind, examples);
  const std::string title = std::string(examples ? "Open Example " : "Open ") + kKindNames[ClampKind(fileKind)];
  return ChooseOpenFile(title, folder, "");
}

std::optional<std::string> QtFileDialogs::SaveToLibrary(int fileKind) {
  const std::string folder = LibraryFolder(fileKind, false);
  // mkpath also creates any missing parent folders.
  QDir().mkpath(Q(folder));  // the racer's own library may not exist yet on a fresh install
  return ChooseSaveFile(std::string("Save ") + kKindNames[ClampKind(fileKind)], folder, "");
}

}  // namespace ovw
