// Widget tests that run the main window's start-up or a calculation meet help tips, which wait
// for a person; a TipCloser presses OK on every tip window as it appears.
#pragma once

#include <QApplication>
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

}  // namespace ovw::test
