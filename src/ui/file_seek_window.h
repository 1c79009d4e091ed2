// The "File Seek" window: pick a folder (the whole computer, the home folder, removable media or
// any other), Search, watch the folders being counted, and Use the copy found.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "core/program_folder.h"
#include "screens/file_seek.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ovw {

class FileSeekWindow : public QDialog, private FileSeekView {
  Q_OBJECT
 public:
  FileSeekWindow(const FileSeekTarget& target, Dialogs& dialogs, const ProgramFolder& folder,
                 QWidget* parent);

  // The path the racer ended up with.
  const std::optional<std::string>& Result() const { return result_; }
  FileSeek& Model() { return model_; }
  QComboBox* RootBox() const { return root_; }
  QPushButton* SearchButton() const { return search_; }
  QListWidget* HitList() const { return hits_; }

 protected:
  void reject() override;

 private:
  // FileSeekView
  void SetFoldersSearched(long count) override;
  void AddHit(const std::string& path, const std::string& countLine) override;
  void Yield() override;

  void StartSearch();
  void UseChosen();

  FileSeek model_;
  Dialogs& dialogs_;
  const ProgramFolder& folder_;
  QComboBox* root_ = nullptr;
  QLabel* folders_ = nullptr;
  QLabel* countLine_ = nullptr;
  QListWidget* hits_ = nullptr;
  QPushButton* search_ = nullptr;
  QPushButton* use_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::optional<std::string> result_;
};

// The FileSeekPort of the desktop program.
class QtFileSeek : public FileSeekPort {
 public:
  QtFileSeek(Dialogs& dialogs, const ProgramFolder& folder) : dialogs_(dialogs), folder_(folder) {}
  std::optional<std::string> Seek(const FileSeekTarget& target) override;

 private:
  Dialogs& dialogs_;
  const ProgramFolder& folder_;
};

}  // namespace ovw
