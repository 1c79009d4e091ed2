// Lets the offscreen event loop catch up in widget tests: queued events run and windows closed
// with deleteLater are really gone before the test looks again.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

namespace ovw::test {

inline void Settle() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace ovw::test
