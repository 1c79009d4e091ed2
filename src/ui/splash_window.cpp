// Splash picture: the program's name and maker, drawn rather than loaded from a file.
#include "ui/splash_window.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace ovw {

namespace {

// Draws on a fixed 520 by 300 pixmap; every rectangle and text box below uses those pixel
// coordinates.
QPixmap SplashPicture() {
  QPixmap picture(520, 300);
  QPainter p(&picture);
  QLinearGradient sky(0, 0, 0, 300);
  sky.setColorAt(0, QColor(20, 40, 80));
  sky.setColorAt(1, QColor(5, 10, 25));
  p.fillRect(picture.rect(), sky);
  // An oval track in plan view.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(230, 230, 230), 10));
  // The same rounded rectangle is stroked twice: first as a wide light line for the track, then as
  // a thin red dashed line over its centre.
  p.drawRoundedRect(QRectF(40, 150, 440, 110), 55, 55);
  p.setPen(QPen(QColor(200, 30, 30), 3, Qt::DashLine));
  p.drawRoundedRect(QRectF(40, 150, 440, 110), 55, 55);
  p.setPen(Qt::white);
  QFont title(QStringLiteral("Sans Serif"), 30, QFont::Bold);
  p.setFont(title);
  // Each text box spans the full 520-pixel width, so AlignCenter centres each line horizontally.
  p.drawText(QRect(0, 30, 520, 50), Qt::AlignCenter, QStringLiteral("Ovalwright v3.5"));
  QFont small(QStringLiteral("Sans Serif"), 12);
  p.setFont(small);
  p.drawText(QRect(0, 85, 520, 24), Qt::AlignCenter, QStringLiteral("Orrinvale"));
  p.drawText(QRect(0, 110, 520, 24), Qt::AlignCenter,
             QStringLiteral("Lap times and suspension for oval-track race cars"));
  return picture;
}

}  // namespace

// The picture is built first, as the argument handed to the QSplashScreen constructor.
SplashWindow::SplashWindow() : QSplashScreen(SplashPicture()) {
  setWindowTitle(QStringLiteral("Ovalwright"));
}

}  // namespace ovw
