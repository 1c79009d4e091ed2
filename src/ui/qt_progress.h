// The "Calculation Progress" window (the Progress port): a bar, the distance covered, the
// pass number of a search, a line of explanation and Cancel. Modal to the whole program while it
// is shown.
#pragma once

#include <QDialog>

#include "platform/ports.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace ovw {

class QtProgress : public QDialog, public Progress {
  Q_OBJECT
 public:
  explicit QtProgress(QWidget* parent = nullptr);

  void Begin(const std::string& explanation) override;
  void Update(double fraction, double distanceFt, int pass) override;
  bool Cancelled() override { return cancelled_; }
  void End() override;
  void reject() override;

 private:
  QProgressBar* bar_;
  QLabel* distance_;
  QLabel* pass_;
  QLabel* explanation_;
  QPushButton* cancel_;
  bool cancelled_ = false;
};

}  // namespace ovw
