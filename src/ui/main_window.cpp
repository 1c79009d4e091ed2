// Main window layout and command wiring.
#include "ui/main_window.h"

#include "screens/app_state.h"

namespace ovw {

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setWindowTitle(QStringLiteral(" Ovalwright v3.5   Orrinvale   [  ]"));
  resize(960, 640);
}

}  // namespace ovw
