// The "Modifications Required to Match your Performance" window that ends Match Lap Times: the
// measured and obtained performance (obtained values red, blue or black by how far they miss),
// the pass-limit note, the old and new specs side by side, the red note that other combinations
// may fit better, and "Keep These New Specs" or "Return to Old Specs". It closes only by its
// buttons, Esc or the close box (both Return), so a stray click elsewhere never discards a match.
#pragma once

#include <QDialog>
#include <array>

#include "platform/ports.h"
#include "sim/search.h"

class QLabel;
class QPushButton;

namespace ovw {

class MatchEndWindow : public QDialog {
  Q_OBJECT
 public:
  // dialogs: where the unusual-traction warning is shown as the window opens.
  MatchEndWindow(const MatchEndReport& report, Dialogs& dialogs, QWidget* parent = nullptr);

  MatchEndChoice Choice() const { return choice_; }
  QLabel* ObtainedLabel(int column) const { return obtained_[column]; }
  QLabel* NoteLabel() const { return note_; }
  QLabel* ImportantLabel() const { return important_; }
  QPushButton* KeepButton() const { return keep_; }
  QPushButton* ReturnButton() const { return return_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  MatchEndReport report_;
  Dialogs& dialogs_;
  MatchEndChoice choice_ = MatchEndChoice::kReturn;
  std::array<QLabel*, 3> obtained_{};
  QLabel* note_ = nullptr;
  QLabel* important_ = nullptr;
  QPushButton* keep_ = nullptr;
  QPushButton* return_ = nullptr;
  bool warned_ = false;
};

// The match's end on the desktop: the window above, shown modally over `parent`.
class QtMatchEndView : public MatchEndView {
 public:
  QtMatchEndView(Dialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}
  MatchEndChoice Show(const MatchEndReport& report) override;

 private:
  Dialogs& dialogs_;
  QWidget* parent_;
};

}  // namespace ovw
