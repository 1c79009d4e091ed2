// The help-tip window in its plain form: the tip's text, "Don't show this again", OK and Help.
// Closing it records the tip's state in the help-tip flags.
#pragma once

#include <QDialog>

#include "core/tip_flags.h"
#include "platform/ports.h"

class QCheckBox;

namespace ovw {

class TipBox : public QDialog {
  Q_OBJECT
 public:
  TipBox(int tip, const std::string& title, const std::string& text, Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows the tip modally and records how it was closed.
  static void Show(int tip, TipFlags& flags, Dialogs& dialogs, QWidget* parent);

  bool DontShowAgain() const;

 private:
  QCheckBox* dontShow_;
};

}  // namespace ovw
