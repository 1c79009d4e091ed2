// Entry point of the desktop program.
#include <QApplication>

#include <string>

#include "core/program_folder.h"
#include "screens/app_state.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  ovw::AppState state;
  state.core.folder = ovw::ProgramFolder(ovw::ExecutableFolder());
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--folder") state.core.folder = ovw::ProgramFolder(argv[i + 1]);
  }
  QApplication app(argc, argv);
  ovw::MainWindow window(state);
  window.show();
  return app.exec();
}
