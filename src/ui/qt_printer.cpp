// Fixed-pitch text printing through Qt Print Support.
#include "ui/qt_printer.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintDialog>
#include <QSaveFile>
#include <algorithm>
#include <set>

#include "platform/print_layout.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

// Fixed pitch is asked for three ways so every character takes the same advance and the text's
// columns line up on paper.
QFont FixedFont(double points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  return font;
}

// The fixed-pitch font at the largest size whose lines and characters of the grid fit the
// area (device pixels).
QFont GridFont(QPaintDevice& device, const QRect& area, const PrintGrid& grid) {
  // The font is measured once at 10 pt and scaled linearly. For an area 6000 px high, 60 lines and
  // a 50 px line spacing, byHeight = 10*6000/(60*50) = 20 pt. The smaller of the height and width
  // sizes is cut by 2% for slack and is never below 4 pt.
  const double reference = 10.0;
  const QFontMetricsF metrics(FixedFont(reference), &device);
  const double byHeight = reference * area.height() / (grid.lines * metrics.lineSpacing());
  const double byWidth =
      reference * area.width() / (grid.columns * metrics.horizontalAdvance(QLatin1Char('M')));
  return FixedFont(std::max(4.0, std::min(byHeight, byWidth) * 0.98));
}

QImage PictureImage(const PrintPicture& picture) {
  // An empty PNG gives a null image, and callers draw nothing for a null image.
  if (picture.png.empty()) return {};
  return QImage::fromData(picture.png.data(), static_cast<int>(picture.png.size()), "PNG");
}

// A laid-out page on the grid: line n at n line heights from the top.
void DrawLaidOutPage(QPainter& painter, const QRect& area, const PrintGrid& grid, const PrintPage& page) {
  // Line slots are equal slices of the area and do not follow the font's own spacing, so line n
  // sits at the same height whatever font size is chosen.
  const double lineHeight = static_cast<double>(area.height()) / grid.lines;
  const QFont font = GridFont(*painter.device(), area, grid);
  QFont bold = font;
  bold.setBold(true);
  const std::set<int> headings(page.headingLines.begin(), page.headingLines.end());
  const QFontMetricsF metrics(font, painter.device());
  for (int n = 0; n < static_cast<int>(page.lines.size()); ++n) {
    const std::string& line = page.lines[static_cast<std::size_t>(n)];
    // A blank line keeps its slot because each line's y comes from n, not from a running total.
    if (line.empty()) continue;
    painter.setFont(headings.count(n) ? bold : font);
    painter.drawText(QPointF(area.left(), area.top() + n * lineHeight + metrics.ascent()), Q(line));
  }
  // The picture fills the slots pictureLine to pictureLine+pictureLines: top-aligned in that band
  // and centred across its width.
  if (page.picture && page.pictureLines > 0) {
    const QImage image = PictureImage(*page.picture);
    if (image.isNull()) return;
    const QRectF box(area.left(), area.top() + page.pictureLine * lineHeight, area.width(),
                     page.pictureLines * lineHeight);
    const QSizeF fitted = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(box.left() + (box.width() - fitted.width()) / 2, box.top()), fitted),
                      image);
  }
}

}  // namespace

// HighResolution makes the painter work in the printer's own device resolution.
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

PrintResult QtPrinter::Print(const PrintDocument& document) {
  lastFailure_.clear();
  // The orientation is set before the dialog so that it opens on the document's orientation; the
  // user may still change it there.
  printer_.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer_.setDocName(Q(document.title));
  QPrintDialog dialog(&printer_, QApplication::activeWindow());
  dialog.setWindowTitle(document.title.empty() ? QStringLiteral("Print") : Q("Print " + document.title));
  if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
  // The message names the output file when printing to a file is selected, else the printer.
  if (!PrintTo(printer_, document) || printer_.printerState() == QPrinter::Error) {
    lastFailure_ = printer_.outputFileName().isEmpty()
                       ? "The printer " + printer_.printerName().toStdString() + " did not take the document."
                       : "The file " + printer_.outputFileName().toStdString() + " could not be written.";
    return PrintResult::Failed;
  }
  return PrintResult::Printed;
}

bool QtPrinter::PrintTo(QPrinter& printer, const PrintDocument& document) {
  printer.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // A document name set by the caller is kept.
  if (printer.docName().isEmpty()) printer.setDocName(Q(document.title));
  return RenderDocument(printer, document);
}

std::string QtPrinter::WritePdf(const std::string& path, const PrintDocument& document) {
  const QString target = QString::fromStdString(path);
  // Written under a temporary name beside the target and renamed over it when complete.
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly)) return "The file " + path + " could not be written.";
  {
    QPdfWriter writer(&file);
    writer.setTitle(Q(document.title));
    writer.setCreator(QStringLiteral("Ovalwright"));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    if (!RenderDocument(writer, document)) {
      // cancelWriting drops the temporary file, so an existing file at path is left as it was.
      file.cancelWriting();
      return "The file " + path + " could not be written.";
    }
  }
  if (!file.commit()) return "The file " + path + " could not be written.";
  return {};
}

bool RenderDocument(QPagedPaintDevice& device, const PrintDocument& document) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // A device that reports no positive resolution is measured at 72 dpi.
  const QRect area =
      device.pageLayout().paintRectPixels(device.logicalDpiX() > 0 ? device.logicalDpiX() : 72);
  const QRect drawArea(0, 0, area.width(), area.height());
  const PrintGrid grid = PrintGridFor(document.landscape);
  bool firstSheet = true;
  // The device is already on its first page once painting begins, so only later sheets call
  // newPage.
  auto newSheet = [&] {
    if (!firstSheet) device.newPage();
    firstSheet = false;
  };
  const std::vector<PrintPage> pages = DocumentPages(document);
  for (const PrintPage& page : pages) {
    newSheet();
    // A laid-out page is drawn once on the fixed grid and never spills onto another sheet.
    if (page.laidOut) {
      DrawLaidOutPage(painter, drawArea, grid, page);
      continue;
    }
    // A fixed page keeps its lines on one sheet: the font shrinks (down to a legible size) until
    // every line fits the height and the longest the width.
    int widest = 1;
    // widest starts at 1 so GridFont never divides by zero columns on a page of empty lines.
    for (const std::string& line : page.lines) widest = std::max(widest, static_cast<int>(line.size()));
    // A picture reserves 12 extra rows when the size is chosen, so the text shrinks to leave it
    // room.
    const int rows = std::max<int>(static_cast<int>(page.lines.size()) + (page.picture ? 12 : 0), 1);
    const QFont gridFont = GridFont(device, drawArea, PrintGrid{rows, widest});
    // If the fitted size is 12 pt the text prints at 9.5; if it is 4 pt it prints at 6, and the
    // lines that no longer fit continue on the next sheet.
    const QFont font = FixedFont(std::clamp(gridFont.pointSizeF(), 6.0, 9.5));
    painter.setFont(font);
    const QFontMetrics metrics(font, &device);
    const int lineHeight = metrics.lineSpacing();
    const int height = drawArea.height();
    int y = metrics.ascent();
    for (const std::string& line : page.lines) {
      // A new sheet starts when the line's descent would cross the bottom edge.
      if (y + metrics.descent() > height) {
        newSheet();
        y = metrics.ascent();
      }
      painter.drawText(0, y, Q(line));
      y += lineHeight;
    }
    if (page.picture) {
      const QImage image = PictureImage(*page.picture);
      if (image.isNull()) continue;
      // The picture starts under the last line, half a line lower when text came before it. If
      // less than a third of the sheet is left, it moves to the top of a new sheet.
      int top = y - metrics.ascent();
      if (top > 0) top += lineHeight / 2;
      if (height - top < height / 3) {
        newSheet();
        top = 0;
      }
      // The whole picture on the sheet, as large as fits, keeping its aspect.
      const QSize fitted = image.size().scaled(drawArea.width(), height - top, Qt::KeepAspectRatio);
      painter.drawImage(QRect(QPoint(0, top), fitted), image);
    }
  }
  // A document with no pages still gives one blank sheet.
  if (pages.empty()) newSheet();
  return painter.end();
}

PrintPicture PrintPictureOf(const QPixmap& image) { return PrintPictureOf(image.toImage()); }

PrintPicture PrintPictureOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The image is kept as PNG bytes in memory along with its pixel size.
  image.save(&buffer, "PNG");
  return PrintPicture{std::vector<unsigned char>(bytes.begin(), bytes.end()), image.width(), image.height()};
}

void RunPrinterSetup(Printer& printer, int& keptOrientation) {
  // Only a QtPrinter has an orientation to offer; any other printer just runs its setup and
  // keptOrientation is left unchanged.
  auto* qt = dynamic_cast<QtPrinter*>(&printer);
  if (!qt) {
    printer.Setup();
    return;
  }
  // Any kept value other than 1 or 2 leaves the printer's current orientation.
  if (keptOrientation == 1 || keptOrientation == 2) qt->SetOrientation(keptOrientation);
  // The orientation is stored back only when the dialog is accepted.
  if (qt->Setup()) keptOrientation = qt->Orientation();
}

}  // namespace ovw
