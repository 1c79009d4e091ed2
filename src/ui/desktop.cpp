// Program entry for the interactive start modes: splash for three seconds with the main window
// shown disabled behind it, then the main window's first activation.
#include "ui/desktop.h"

#include <QApplication>
#include <QTimer>

#include "platform/system_ports.h"
#include "screens/search_commands.h"
#include "ui/main_window.h"
#include "ui/program_icon.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_file_dialogs.h"
#include "ui/qt_launcher.h"
#include "ui/qt_printer.h"
#include "ui/qt_progress.h"
#include "ui/splash_window.h"

namespace ovw {

int RunDesktop(AppState& state, MainScreenHooks hooks, int& argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ovalwright"));
  // No display name: the desktop would append it to every window title, which already names
  // the program (" Ovalwright v3.5   Orrinvale   [ car ]").
  // The desktop entry's name lets the task bar match the running program to its entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("ovalwright"));
  QApplication::setWindowIcon(ProgramIcon());

  QtDialogs dialogs;
  QtProgress progress;
  QtFileDialogs fileDialogs(state);
  QtPrinter printer;
  QtLauncher launcher;
  SystemClock clock;
  SystemRandom random;
  state.ports = Ports{&dialogs, &progress, &fileDialogs, &printer, &launcher, &clock, &random};

  MainCommandHooks commands;
  commands.findBestGearRatio = [&state] { FindBestGearRatio(state); };
  MainWindow window(state, std::move(hooks), std::move(commands));
  SplashWindow splash;
  splash.show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  window.setEnabled(false);
  window.show();
  splash.raise();
  splash.activateWindow();

  QTimer::singleShot(SplashWindow::kShowMilliseconds, &window, [&] {
    splash.close();
    window.setEnabled(true);
    QApplication::restoreOverrideCursor();
    window.show();
    window.raise();
    window.activateWindow();
    window.FocusEngineButton();
    window.StartUp();
  });
  const int status = app.exec();
  state.UseUnattendedPorts();
  return status;
}

}  // namespace ovw
