// The main window of the desktop program: command buttons, spec buttons, help box, summary and
// comment box. It hosts every other screen.
#pragma once

#include <QMainWindow>

namespace ovw {
struct AppState;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);

 private:
  AppState& state_;
};

}  // namespace ovw
