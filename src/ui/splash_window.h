// The splash window shown for three seconds while the program starts.
#pragma once

#include <QSplashScreen>

namespace ovw {

class SplashWindow : public QSplashScreen {
  Q_OBJECT
 public:
  SplashWindow();
  static constexpr int kShowMilliseconds = 3000;
};

}  // namespace ovw
