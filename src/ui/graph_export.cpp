// Saving and printing a graph's picture (see graph_export.h).
#include "ui/graph_export.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "ui/picture_view.h"
#include "ui/qt_printer.h"

namespace ovw {
namespace {

// A page in points: US Letter.
constexpr double kPageLong = 792;
// US Letter is 8.5 by 11 inches, so at 72 points to the inch it is 612 by 792 points. Every layout
// in this file is given these two sides.
constexpr double kPageShort = 612;
// Printed pages are rendered at this resolution before they go to the print page.
constexpr double kPrintDpi = 200;

}  // namespace

// Returns the chosen path with a png or pdf suffix kept as it is, in any case. Any other name,
// such as "lap.jpg", becomes "lap.jpg.png", so SaveGraphFile only sees one of the two suffixes.
std::optional<QString> ChooseGraphFile(FileDialogs& dialogs, const std::string& offered) {
  const std::optional<std::string> path =
      dialogs.ChooseSaveFile("Save Graph As", offered, "PNG image (*.png);;PDF document (*.pdf)");
  // An empty path counts as cancelled, the same as no answer.
  if (!path || path->empty()) return std::nullopt;
  QString target = QString::fromStdString(*path);
  const QString suffix = QFileInfo(target).suffix().toLower();
  if (suffix != QLatin1String("png") && suffix != QLatin1String("pdf")) target += QStringLiteral(".png");
  return target;
}

bool SaveGraphFile(const QString& path, QSize pngSize, const QString& pdfTitle, const GraphLayOut& layOut) {
  Picture picture;
  if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageOrientation(QPageLayout::Landscape);
    // The graph is laid out in points (792 by 612), but the writer paints in pixels at 300 dpi.
    // The last argument passes width()/792 pixels per point; for example, 3300/792 ≈ 4.17 when the
    // whole 11 inch width is paintable.
    writer.setResolution(300);
    writer.setTitle(pdfTitle);
    QPainter painter;
    // A painter that cannot open the file means the PDF could not be written, so the result is
    // false.
    if (!painter.begin(&writer)) return false;
    layOut(kPageLong, kPageShort, picture);
    const QRectF target(0, 0, writer.width(), writer.height());
    PaintPicture(painter, picture, PictureFit::kStretch, target, 0, target.width() / kPageLong);
    // end() reports whether the page was finished, and that becomes the result.
    return painter.end();
  }
  QImage image(pngSize, QImage::Format_RGB32);
  // The PNG is laid out directly in its own pixels, so no scale is passed.
  layOut(pngSize.width(), pngSize.height(), picture);
  QPainter painter(&image);
  PaintPicture(painter, picture, PictureFit::kStretch, QRectF(image.rect()));
  painter.end();
  return image.save(path, "PNG");
}

PrintDocument GraphPrintDocument(bool landscape, const GraphLayOut& layOut) {
  const double w = landscape ? kPageLong : kPageShort, h = landscape ? kPageShort : kPageLong;
  Picture page;
  layOut(w, h, page);
  // 200/72 ≈ 2.78 image pixels per point. A portrait page of 612 by 792 points becomes a 1700 by
  // 2200 image.
  const double scale = kPrintDpi / 72.0;
  QImage image(QSize(static_cast<int>(w * scale), static_cast<int>(h * scale)), QImage::Format_RGB32);
  QPainter painter(&image);
  PaintPicture(painter, page, PictureFit::kStretch, QRectF(image.rect()), 0, scale);
  painter.end();
  PrintDocument document;
  document.title = "Graph";
  document.landscape = landscape;
  PrintPage sheet;
  sheet.picture = PrintPictureOf(image);
  document.pages.push_back(std::move(sheet));
  return document;
}

}  // namespace ovw
