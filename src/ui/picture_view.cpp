// Painting of Picture data (see picture_view.h).
#include "ui/picture_view.h"

#include <QPainter>
#include <algorithm>

#include "ui/qt_text.h"

namespace ovw {

namespace {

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
  }
  return Qt::black;
}

Qt::PenStyle StyleOf(PenStyle s) {
  switch (s) {
    case PenStyle::kDashed:
      return Qt::DashLine;
    case PenStyle::kDotted:
      return Qt::DotLine;
    default:
      return Qt::SolidLine;
  }
}

}  // namespace

PictureView::PictureView(Fit fit, QWidget* parent) : QWidget(parent), fit_(fit) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(160, 120);
}

void PictureView::SetPicture(const Picture* picture) {
  picture_ = picture;
  update();
}

QPointF PictureView::Map(double x, double y, QSizeF size) const {
  if (!picture_) return {};
  const double w = picture_->right - picture_->left;
  const double h = picture_->top - picture_->bottom;
  if (!(w > 0) || !(h > 0)) return {};
  double sx = size.width() / w, sy = size.height() / h;
  double offX = 0, offY = 0;
  if (fit_ == Fit::kKeepAspect) {
    const double s = std::min(sx, sy);
    offX = (size.width() - s * w) / 2;
    offY = (size.height() - s * h) / 2;
    sx = sy = s;
  }
  return {offX + (x - picture_->left) * sx, offY + (picture_->top - y) * sy};
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (!picture_) return;
  p.setRenderHint(QPainter::Antialiasing);
  const QSizeF size = this->size();
  for (const PictureBox& b : picture_->Boxes()) {
    const QColor colour = ColourOf(b.colour);
    p.setPen(QPen(colour));
    p.setBrush(b.filled ? QBrush(colour) : Qt::NoBrush);
    const QRectF box = QRectF(Map(b.x1, b.y1, size), Map(b.x2, b.y2, size)).normalized();
    // An empty bar (no brake, no weight) shows nothing rather than a hairline.
    if (b.filled && (box.width() < 0.5 || box.height() < 0.5)) continue;
    p.drawRect(box);
  }
  p.setBrush(Qt::NoBrush);
  for (const PictureLine& l : picture_->Lines()) {
    p.setPen(QPen(ColourOf(l.colour), std::max(1, l.width), StyleOf(l.style)));
    p.drawLine(Map(l.x1, l.y1, size), Map(l.x2, l.y2, size));
  }
  for (const PictureCircle& c : picture_->Circles()) {
    const QPointF centre = Map(c.x, c.y, size);
    const QPointF edge = Map(c.x + c.radius, c.y, size);
    const double r = std::abs(edge.x() - centre.x());
    p.setPen(QPen(ColourOf(c.colour)));
    p.setBrush(c.filled ? QBrush(ColourOf(c.colour)) : Qt::NoBrush);
    p.drawEllipse(centre, r, r);
  }
  p.setBrush(Qt::NoBrush);
  const QFontMetrics metrics = p.fontMetrics();
  for (const PictureText& t : picture_->Texts()) {
    p.setPen(ColourOf(t.colour));
    p.drawText(Map(t.x, t.y, size) + QPointF(0, metrics.ascent()), Q(t.text));
  }
}

}  // namespace ovw
