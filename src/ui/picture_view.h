// Paints a Picture (plain drawing data: lines, circles, boxes, labels) into a widget, an image, a
// PDF or a printed page. A drawing keeps its proportions (a suspension layout must not be
// squashed); a graph stretches to fill.
#pragma once

#include <QRectF>
#include <QWidget>

#include "core/picture.h"

namespace ovw {

enum class PictureFit { kKeepAspect, kStretch };

// Where a point of the picture lands in a target rectangle.
QPointF MapPicturePoint(const Picture& picture, PictureFit fit, QRectF target, double x, double y);

// Paints the picture into the target rectangle of any paint device (its background first). Type
// without a size of its own is `defaultTextPixels` high on the device (0: the painter's font);
// line widths, in screen pixels, are multiplied by strokeScale (a printed page uses its scale).
void PaintPicture(QPainter& painter, const Picture& picture, PictureFit fit, QRectF target,
                  double defaultTextPixels = 0, double strokeScale = 1);

class PictureView : public QWidget {
  Q_OBJECT
 public:
  using Fit = PictureFit;
  explicit PictureView(Fit fit, QWidget* parent = nullptr);

  // The picture to paint, owned by the caller; repaint after changing it.
  void SetPicture(const Picture* picture);
  const Picture* CurrentPicture() const { return picture_; }
  Fit FitMode() const { return fit_; }

  // Where a point of the picture lands in a widget of the given size (for tests and pointers).
  QPointF Map(double x, double y, QSizeF size) const;

  QSize sizeHint() const override { return {420, 300}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Fit fit_;
  const Picture* picture_ = nullptr;
};

}  // namespace ovw
