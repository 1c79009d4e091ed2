// The "Switch to Engine Program" window: the five engine programs to choose from, the custom
// entry's fields, "Look For It" beside each choice, and OK/Switch, Cancel and Help. The
// EngineProgramSwitch model does the work.
#pragma once

#include <QDialog>
#include <array>

#include "screens/torqwell_exchange.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ovw {

class EngineProgramWindow : public QDialog {
  Q_OBJECT
 public:
  EngineProgramWindow(EngineProgramSwitch& model, const ProgramFolder& folder, Dialogs& dialogs,
                      QWidget* parent = nullptr);

  QRadioButton* Choice(int entry) const { return choices_[entry]; }
  QPushButton* LookForIt(int entry) const { return lookForIt_[entry]; }
  QLineEdit* CustomExecutable() const { return executable_; }
  QLineEdit* CustomFolder() const { return folder_; }
  QLineEdit* CustomTitle() const { return title_; }
  QPushButton* OkSwitch() const { return ok_; }

 private:
  void Refresh();

  EngineProgramSwitch& model_;
  std::array<QRadioButton*, kEngineProgramEntries> choices_{};
  std::array<QPushButton*, kEngineProgramEntries> lookForIt_{};
  QLineEdit* executable_ = nullptr;
  QLineEdit* folder_ = nullptr;
  QLineEdit* title_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// Opens the window on the program's configuration, with the desktop's File Seek.
void OpenEngineProgramWindow(AppState& state, QWidget* parent);

}  // namespace ovw
