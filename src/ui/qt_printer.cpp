// Fixed-pitch text printing through Qt Print Support.
#include "ui/qt_printer.h"

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>

#include "ui/qt_text.h"

namespace ovw {

QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution) {}

bool QtPrinter::Setup() {
  QPrintDialog dialog(&printer_, QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("Printer Setup"));
  return dialog.exec() == QDialog::Accepted;
}

int QtPrinter::Orientation() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void QtPrinter::SetOrientation(int orientation) {
  printer_.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrinter::Print(const PrintDocument& document) {
  printer_.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer_.setDocName(Q(document.title));
  QPrintDialog dialog(&printer_, QApplication::activeWindow());
  dialog.setWindowTitle(document.title.empty() ? QStringLiteral("Print") : Q("Print " + document.title));
  if (dialog.exec() != QDialog::Accepted) return false;
  return PrintTo(printer_, document);
}

bool QtPrinter::PrintTo(QPrinter& printer, const PrintDocument& document) {
  printer.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (printer.docName().isEmpty()) printer.setDocName(Q(document.title));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(9.5);
  painter.setFont(font);
  const QFontMetrics metrics(font, &printer);
  const int lineHeight = metrics.lineSpacing();
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  const int height = area.height();
  bool firstSheet = true;
  auto newSheet = [&] {
    if (!firstSheet) printer.newPage();
    firstSheet = false;
  };
  for (const PrintPage& page : document.pages) {
    newSheet();
    int y = metrics.ascent();
    for (const std::string& line : page.lines) {
      if (y + metrics.descent() > height) {
        newSheet();
        y = metrics.ascent();
      }
      painter.drawText(0, y, Q(line));
      y += lineHeight;
    }
    if (page.picture && !page.picture->png.empty()) {
      QImage image =
          QImage::fromData(page.picture->png.data(), static_cast<int>(page.picture->png.size()), "PNG");
      if (image.isNull()) continue;
      int top = y - metrics.ascent();
      if (top > 0) top += lineHeight / 2;
      if (height - top < height / 3) {
        newSheet();
        top = 0;
      }
      // The whole picture on the sheet, as large as fits, keeping its aspect.
      const QSize fitted = image.size().scaled(area.width(), height - top, Qt::KeepAspectRatio);
      painter.drawImage(QRect(QPoint(0, top), fitted), image);
    }
  }
  if (document.pages.empty()) newSheet();
  return painter.end();
}

PrintPicture PrintPictureOf(const QPixmap& image) { return PrintPictureOf(image.toImage()); }

PrintPicture PrintPictureOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return PrintPicture{std::vector<unsigned char>(bytes.begin(), bytes.end()), image.width(), image.height()};
}

void RunPrinterSetup(Printer& printer, int& keptOrientation) {
  auto* qt = dynamic_cast<QtPrinter*>(&printer);
  if (!qt) {
    printer.Setup();
    return;
  }
  if (keptOrientation == 1 || keptOrientation == 2) qt->SetOrientation(keptOrientation);
  if (qt->Setup()) keptOrientation = qt->Orientation();
}

}  // namespace ovw
