// Painting of Picture data (see picture_view.h).
#include "ui/picture_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/qt_text.h"

namespace ovw {

namespace {

// Maps a pen colour to a Qt colour. Any value outside the enum gives black.
QColor ColourOf(PenColour c) {
  switch (c) {
    case PenColour::kBlack:
      return Qt::black;
    case PenColour::kBlue:
      return Qt::blue;
    case PenColour::kRed:
      return Qt::red;
    case PenColour::kGreen:
      return QColor(0, 140, 0);
    case PenColour::kMagenta:
      return Qt::magenta;
    case PenColour::kBrown:
      return QColor(140, 80, 20);
    case PenColour::kLightGray:
      return QColor(190, 190, 190);
    case PenColour::kDarkGray:
      return Qt::darkGray;
    case PenColour::kWhite:
      return Qt::white;
    case PenColour::kMidGray:
      return QColor(192, 192, 192);
    // Mid-bright, saturated hues: each keeps contrast against black, grey and white.
    case PenColour::kSeries1:
      return QColor(230, 40, 40);
    case PenColour::kSeries2:
      return QColor(30, 120, 255);
    case PenColour::kSeries3:
      return QColor(0, 170, 60);
    case PenColour::kSeries4:
      return QColor(220, 0, 220);
    case PenColour::kSeries5:
      return QColor(255, 130, 0);
    case PenColour::kSeries6:
      return QColor(0, 165, 175);
    case PenColour::kSeries7:
      return QColor(150, 100, 40);
  }
  return Qt::black;
}

// Any style not listed here draws a solid line.
Qt::PenStyle StyleOf(PenStyle s) {
  switch (s) {
    case PenStyle::kDashed:
      return Qt::DashLine;
    case PenStyle::kDotted:
      return Qt::DotLine;
    case PenStyle::kDashDot:
      return Qt::DashDotLine;
    case PenStyle::kDashDotDot:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

}  // namespace

// In the picture, y grows upward (top above bottom); on screen it grows downward, so y is measured
// down from picture.top. A zero, negative or NaN size maps every point to the target's corner.
// Example: a picture with x from 0 to 100 and y from 0 to 50, fitted into 200 by 200 keeping its
// aspect, gives s = 2 and offY = 50. The point (50, 25) then maps to (100, 100), the centre. A
// stretched fit would use sy = 4 and map it to (100, 100) as well.
QPointF MapPicturePoint(const Picture& picture, PictureFit fit, QRectF target, double x, double y) {
  const double w = picture.right - picture.left;
  const double h = picture.top - picture.bottom;
  if (!(w > 0) || !(h > 0)) return target.topLeft();
  double sx = target.width() / w, sy = target.height() / h;
  double offX = 0, offY = 0;
  if (fit == PictureFit::kKeepAspect) {
    const double s = std::min(sx, sy);
    offX = (target.width() - s * w) / 2;
    offY = (target.height() - s * h) / 2;
    sx = sy = s;
  }
  return {target.left() + offX + (x - picture.left) * sx, target.top() + offY + (picture.top - y) * sy};
}

void PaintPicture(QPainter& p, const Picture& picture, PictureFit fit, QRectF target,
                  double defaultTextPixels, double strokeScale) {
  // save and restore around the drawing return the caller's pen, brush, font and hints unchanged.
  p.save();
  p.fillRect(target, ColourOf(picture.background));
  p.setRenderHint(QPainter::Antialiasing);
  const auto map = [&](double x, double y) { return MapPicturePoint(picture, fit, target, x, y); };
  // Sized type follows the picture's scale, so a page rendered at a printer's resolution looks
  // like the window.
  const double h = picture.top - picture.bottom;
  // scale is vertical pixels per picture unit, found by mapping two points h apart. For example, a
  // height of 50 mapped onto 100 pixels gives 2, so a text of size 10 is drawn 20 pixels high.
  const double scale = h > 0 ? std::abs(map(0, 0).y() - map(0, h).y()) / h : 1;
  // A strokeScale below 1 is raised to 1, so lines are never thinner than at window scale.
  const double penScale = std::max(1.0, strokeScale);
  for (const PictureBox& b : picture.Boxes()) {
    // The rectangle is normalized because the y flip, or corners given in either order, can give a
    // negative width or height.
    const QRectF r = QRectF(map(b.x1, b.y1), map(b.x2, b.y2)).normalized();
    // An empty bar (no brake, no weight) shows nothing rather than a hairline.
    if (b.filled && (r.width() < 0.5 || r.height() < 0.5)) continue;
    if (b.filled) {
      p.fillRect(r, ColourOf(b.colour));
    } else {
      p.setPen(QPen(ColourOf(b.colour), penScale, StyleOf(b.style)));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
    }
  }
  for (const PictureLine& l : picture.Lines()) {
    // A line width below 1 counts as 1 before it is scaled; flat caps make each line end exactly
    // at its points.
    QPen pen(ColourOf(l.colour), std::max(1, l.width) * penScale, StyleOf(l.style));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(map(l.x1, l.y1), map(l.x2, l.y2));
  }
  for (const PictureCircle& c : picture.Circles()) {
    const QPointF centre = map(c.x, c.y);
    const QPointF edge = map(c.x + c.radius, c.y);
    // The radius is measured along x only, so with a stretched fit and unequal scales the circle
    // follows the horizontal scale.
    const double r = std::abs(edge.x() - centre.x());
    p.setPen(QPen(ColourOf(c.colour)));
    p.setBrush(c.filled ? QBrush(ColourOf(c.colour)) : Qt::NoBrush);
    p.drawEllipse(centre, r, r);
  }
  p.setBrush(Qt::NoBrush);
  const QFont baseFont = p.font();
  for (const PictureText& t : picture.Texts()) {
    QFont font = baseFont;
    // A text without its own size uses defaultTextPixels. If that is 0 or less, the painter's font
    // is kept unchanged. Any pixel size set is rounded and is at least 1.
    const double pixels = t.size > 0 ? t.size * scale : defaultTextPixels;
    if (pixels > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    p.setFont(font);
    // The metrics are taken on the painter's device, so text widths match a printer's resolution
    // as well as the screen's.
    const QFontMetricsF metrics(font, p.device());
    const QString text = Q(t.text);
    QPointF at = map(t.x, t.y);
    const double width = metrics.horizontalAdvance(text);
    // For left alignment the anchor is the text's left edge; centre and right alignment shift it
    // left by half or all of the text's width.
    if (t.align == TextAlign::kCentre) at.rx() -= width / 2;
    if (t.align == TextAlign::kRight) at.rx() -= width;
    // drawText puts the baseline at the point. Top alignment therefore moves down by the ascent,
    // middle by half of ascent minus descent, and bottom moves up by the descent.
    switch (t.baseline) {
      case TextBaseline::kTop:
        at.ry() += metrics.ascent();
        break;
      case TextBaseline::kMiddle:
        at.ry() += (metrics.ascent() - metrics.descent()) / 2;
        break;
      case TextBaseline::kBottom:
        at.ry() -= metrics.descent();
        break;
    }
    p.setPen(ColourOf(t.colour));
    p.drawText(at, text);
  }
  p.restore();
}

PictureView::PictureView(Fit fit, QWidget* parent) : QWidget(parent), fit_(fit) {
  // Every paint fills the whole widget, so WA_OpaquePaintEvent lets Qt skip clearing the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(160, 120);
}

void PictureView::SetPicture(const Picture* picture) {
  // Only the pointer is kept, and paintEvent reads through it, so the Picture must stay alive
  // while it is set.
  picture_ = picture;
  update();
}

QPointF PictureView::Map(double x, double y, QSizeF size) const {
  if (!picture_) return {};
  // Maps onto a rectangle at the origin of the given size, giving widget coordinates for that
  // size. With no picture, the result is (0, 0).
  return MapPicturePoint(*picture_, fit_, QRectF(QPointF(0, 0), size), x, y);
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!picture_) {
    // With WA_OpaquePaintEvent set, nothing else clears the widget, so it is filled white when
    // there is no picture.
    p.fillRect(rect(), Qt::white);
    return;
  }
  PaintPicture(p, *picture_, fit_, QRectF(rect()));
}

}  // namespace ovw
