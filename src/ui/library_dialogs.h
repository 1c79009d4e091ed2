// The program's own library windows: "Open ... File" with its list, orders, preview, Open,
// Delete and Advanced, and "Save ... File" with the new name. Both follow the models of
// screens/library_windows.h. QtFileDialogs puts them behind the FileDialogs port.
#pragma once

#include <QDialog>

#include "screens/library_windows.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ovw {

class OpenLibraryDialog : public QDialog {
  Q_OBJECT
 public:
  OpenLibraryDialog(AppState& state, int kind, bool examples, QWidget* parent);

  OpenLibraryWindow& Model() { return model_; }
  QListWidget* List() const { return list_; }
  QLabel* FirstPreviewBlock() const { return first_; }
  QLabel* SecondPreviewBlock() const { return second_; }
  QLabel* ChosenTitle() const { return chosenTitle_; }
  QLabel* CountLine() const { return count_; }
  QPushButton* OpenButton() const { return open_; }
  QPushButton* DeleteButton() const { return delete_; }
  QPushButton* AdvancedButton() const { return advanced_; }
  QRadioButton* ByDateButton() const { return byDate_; }

  // The list row was clicked once: its preview.
  void ChooseRow(int row);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillList();
  void ShowPreview();
  void OpenChosen();

  AppState& state_;
  OpenLibraryWindow model_;
  QListWidget* list_ = nullptr;
  QLabel* count_ = nullptr;
  QLabel* chosenTitle_ = nullptr;
  QLabel* tip_ = nullptr;
  QLabel* first_ = nullptr;
  QLabel* second_ = nullptr;
  QPlainTextEdit* comment_ = nullptr;
  QRadioButton* byName_ = nullptr;
  QRadioButton* byDate_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* advanced_ = nullptr;
  bool tipOffered_ = false;
  bool filling_ = false;  // the list is being refilled: no file is being chosen
};

class SaveLibraryDialog : public QDialog {
  Q_OBJECT
 public:
  SaveLibraryDialog(AppState& state, int kind, QWidget* parent);

  SaveLibraryWindow& Model() { return model_; }
  QLineEdit* NameBox() const { return name_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* AdvancedButton() const { return advanced_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Ok();

  AppState& state_;
  SaveLibraryWindow model_;
  QLineEdit* name_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* advanced_ = nullptr;
  bool tipOffered_ = false;
};

}  // namespace ovw
