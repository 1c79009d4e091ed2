// "Summary of Windows Commands": a mock spec menu whose parts (pick-lists, a text box, a
// calculation button, a disabled spec, a calculated output, a scrolling text box, buttons) each
// carry a short label explaining how it is used, with a pointer line to it.
#pragma once

#include <QDialog>
#include <utility>
#include <vector>

#include "core/help_tips.h"
#include "platform/ports.h"

class QLabel;

namespace ovw {

class WindowsCommandsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit WindowsCommandsWindow(QWidget* parent);

  // Each explaining label with the part of the mock menu it points at.
  const std::vector<std::pair<QLabel*, QWidget*>>& Pointers() const { return pointers_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<std::pair<QLabel*, QWidget*>> pointers_;
};

// Spec screens in Beginner level: help tip 3 ("Intro to Changing Specs?") and, on Yes, this
// window. Does nothing when tip 3 was already shown.
void OfferIntroToChangingSpecs(TipFlags& flags, Dialogs& dialogs, QWidget* parent);

inline constexpr char kWindowsCommandsTitle[] = "Summary of Windows Commands";
inline constexpr char kWindowsCommandsIntro[] =
    "Shown here are tips on how to enter specs into your Windows program.  (Menu shown below is not an actual "
    "menu.)";

}  // namespace ovw
