// Widget tests that run the main window's start-up or a calculation meet help tips, which wait
// for a person; a TipCloser presses OK on every tip window as it appears. Under a system number
// format with a decimal comma the start-up shows the critical-problem window first; a
// CriticalProblemCanceller goes on past it with Cancel, as a racer who has read it would.
#pragma once

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include "ui/tip_window.h"

namespace ovw::test {

class TipCloser {
 public:
  TipCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* tip = qobject_cast<TipWindow*>(top); tip && tip->isVisible()) {
          ++closed_;
          tip->OkButton()->click();
        }
      }
    });
    timer_.start(20);
  }
  int Closed() const { return closed_; }

 private:
  QTimer timer_;
  int closed_ = 0;
};

class CriticalProblemCanceller {
 public:
  CriticalProblemCanceller() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->windowTitle() != QStringLiteral("Critical Problem Encountered"))
          continue;
        for (QPushButton* button : top->findChildren<QPushButton*>()) {
          if (button->text() == QStringLiteral("Cancel")) {
            ++cancelled_;
            button->click();
          }
        }
      }
    });
    timer_.start(20);
  }
  int Cancelled() const { return cancelled_; }
  // How many the start-up must show: one when the system writes numbers with a decimal comma.
  static int Expected() { return QLocale::system().decimalPoint() == QStringLiteral(",") ? 1 : 0; }

 private:
  QTimer timer_;
  int cancelled_ = 0;
};

}  // namespace ovw::test
