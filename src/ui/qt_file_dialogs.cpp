// System file choosers and the library windows behind the FileDialogs port.
#include "ui/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

#include "screens/app_state.h"
#include "ui/library_dialogs.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return S(path);
}

}  // namespace

std::optional<std::string> QtFileDialogs::ChooseOpenFile(const std::string& title, const std::string& folder,
                                                         const std::string& filter) {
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
  OpenLibraryDialog dialog(state_, fileKind, examples, QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return state_.core.specs.files[IsFileKind(fileKind) ? fileKind : kKindVehicle].path;
}

std::optional<std::string> QtFileDialogs::SaveToLibrary(int fileKind) {
  SaveLibraryDialog dialog(state_, fileKind, QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Model().SavedPath().string();
}

}  // namespace ovw
