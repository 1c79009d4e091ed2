// Paints a Picture (plain drawing data: lines, circles, labels) into a widget. A drawing keeps
// its proportions (a suspension layout must not be squashed); a graph stretches to fill.
#pragma once

#include <QWidget>

#include "core/picture.h"

namespace ovw {

class PictureView : public QWidget {
  Q_OBJECT
 public:
  enum class Fit { kKeepAspect, kStretch };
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
