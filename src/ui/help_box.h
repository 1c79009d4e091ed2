// The yellow help box the main window and every spec screen show beside their fields.
#pragma once

#include <QFrame>
#include <QLabel>

namespace ovw {

inline QLabel* MakeHelpBox(QWidget* parent, int minimumHeight) {
  auto* box = new QLabel(parent);
  box->setObjectName(QStringLiteral("HelpBox"));
  box->setWordWrap(true);
  box->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  box->setFrameShape(QFrame::Panel);
  box->setFrameShadow(QFrame::Sunken);
  box->setMargin(6);
  box->setMinimumHeight(minimumHeight);
  box->setStyleSheet(QStringLiteral("QLabel { background: #fffbe6; }"));
  return box;
}

}  // namespace ovw
