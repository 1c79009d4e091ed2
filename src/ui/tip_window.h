// The help-tip window: one small modal window for every tip, placed beside the part of the
// screen it explains, with blue pointer lines toward it where the tip calls for them.
#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "core/help_tips.h"
#include "platform/ports.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace ovw {

class TipWindow : public QDialog {
  Q_OBJECT
 public:
  // targets: what the tip explains (may be empty); the window opens beside the first one.
  TipWindow(const TipContent& content, Dialogs& dialogs, std::vector<QWidget*> targets, QWidget* parent);
  ~TipWindow() override;

  TipAnswer Answer() const { return answer_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* NoButton() const { return no_; }
  QPushButton* HelpButton() const { return help_; }
  QCheckBox* DontShowAgain() const { return dontShow_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void PlaceBesideTarget();
  void UpdatePointerLines();

  TipContent content_;
  Dialogs& dialogs_;
  std::vector<QPointer<QWidget>> targets_;
  std::vector<QPointer<QWidget>> overlays_;
  QPushButton* ok_ = nullptr;
  QPushButton* no_ = nullptr;
  QPushButton* help_ = nullptr;
  QCheckBox* dontShow_ = nullptr;
  TipAnswer answer_;
};

// The TipDisplay of a screen: opens TipWindow beside the screen's targets.
class QtTipDisplay : public TipDisplay {
 public:
  QtTipDisplay(Dialogs& dialogs, QWidget* parent, std::vector<QWidget*> targets = {})
      : dialogs_(dialogs), parent_(parent), targets_(std::move(targets)) {}
  TipAnswer Show(const TipContent& content) override;

 private:
  Dialogs& dialogs_;
  QWidget* parent_;
  std::vector<QWidget*> targets_;
};

}  // namespace ovw
