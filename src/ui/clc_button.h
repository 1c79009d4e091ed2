// The small "Clc" button beside a spec that opens one of the calculation menus. Every spec
// screen makes its Clc buttons here; the button carries its menu's number (property
// "calcMenu"), which the screen hands to SpecScreenWindow::RunCalcMenu when it is pressed.
#pragma once

#include <QPushButton>
#include <QString>

namespace ovw {

// Whether the calculation menus can be opened from the spec screens.
inline bool CalcMenusAvailable() { return true; }

// A Clc button for calculation menu `calcMenu`, named after the spec it sits beside.
inline QPushButton* MakeClcButton(QWidget* parent, int calcMenu, const QString& specCaption) {
  auto* button = new QPushButton(QStringLiteral("Clc"), parent);
  button->setObjectName(QStringLiteral("Clc%1").arg(calcMenu));
  button->setAccessibleName(QStringLiteral("Clc ") + specCaption);
  button->setProperty("calcMenu", calcMenu);
  button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("Clc")) + 24);
  button->setEnabled(CalcMenusAvailable());
  return button;
}

}  // namespace ovw
