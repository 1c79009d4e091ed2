// Launcher port on QProcess, QDesktopServices and wmctrl.
#include "ui/qt_launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "ui/qt_text.h"

namespace ovw {

bool QtLauncher::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList args;
  for (const auto& a : arguments) args << Q(a);
  return QProcess::startDetached(Q(program), args);
}

bool QtLauncher::OpenDocument(const std::string& pathOrUrl) {
  const QString text = Q(pathOrUrl);
  QUrl url;
  if (text.contains(QStringLiteral("://"))) {
    url = QUrl(text);
  } else {
    if (!QFileInfo::exists(text)) return false;
    url = QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
  }
  return url.isValid() && QDesktopServices::openUrl(url);
}

bool QtLauncher::ActivateWindow(const std::string& title) {
  const QString wmctrl = QStandardPaths::findExecutable(QStringLiteral("wmctrl"));
  if (wmctrl.isEmpty() || title.empty()) return false;
  QProcess process;
  // The title goes as one argument, never through a shell; -F matches it exactly, so a browser
  // tab or a file name that merely contains it is left alone.
  process.start(wmctrl, {QStringLiteral("-F"), QStringLiteral("-a"), Q(title)});
  if (!process.waitForStarted(5000)) return false;
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(1000);
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace ovw
