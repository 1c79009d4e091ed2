// The "All Vehicle Comments" window: the four comment boxes, the one of the opening screen
// editable (all four from the results window), "Allow Editing any Comments", OK and Cancel.
#pragma once

#include <QDialog>
#include <array>

#include "screens/main_summary.h"

class QPlainTextEdit;

namespace ovw {

class CommentsDialog : public QDialog {
  Q_OBJECT
 public:
  CommentsDialog(SpecStore& specs, CommentsOpener opener, QWidget* parent = nullptr);

  // Opens the window modally; true when the racer kept the changes.
  static bool Edit(SpecStore& specs, CommentsOpener opener, QWidget* parent);

 private:
  void Refresh();

  CommentsWindow model_;
  std::array<QPlainTextEdit*, CommentsWindow::kBoxes> boxes_{};
};

}  // namespace ovw
