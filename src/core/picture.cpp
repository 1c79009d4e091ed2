// Drawing data of the program's views and graphs (see picture.h).
#include "core/picture.h"

#include <cmath>

namespace ovw {

// Lines, circles and boxes are cleared, but texts only rewind textCount_, so each text slot keeps
// its string's storage for the next redraw. The background also returns to white on every reset.
void Picture::Reset(double l, double r, double b, double t) {
  left = l;
  right = r;
  bottom = b;
  top = t;
  lines_.clear();
  circles_.clear();
  boxes_.clear();
  textCount_ = 0;
  background = PenColour::kWhite;
}

// Geometry that overflowed has no place in a picture: such shapes are left out.
void Picture::Line(double x1, double y1, double x2, double y2, PenColour colour, PenStyle style, int width) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  lines_.push_back({x1, y1, x2, y2, colour, style, width});
}

void Picture::Circle(double x, double y, double radius, PenColour colour, bool filled) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) return;
  circles_.push_back({x, y, radius, colour, filled});
}

void Picture::Text(double x, double y, PenColour colour, std::string_view text) {
  Text(x, y, colour, text, 0, TextAlign::kLeft, TextBaseline::kTop);
}

void Picture::Text(double x, double y, PenColour colour, std::string_view text, double size, TextAlign align,
                   TextBaseline baseline) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(size)) return;
  // The vector grows only when every slot is in use. Otherwise the first unused slot is
  // overwritten, and assign reuses that string's existing capacity.
  if (textCount_ == texts_.size()) texts_.emplace_back();
  PictureText& t = texts_[textCount_++];
  t.x = x;
  t.y = y;
  t.colour = colour;
  t.text.assign(text);
  // A negative size is stored as 0, which means the painter's ordinary type.
  t.size = size > 0 ? size : 0;
  t.align = align;
  t.baseline = baseline;
}

void Picture::Box(double x1, double y1, double x2, double y2, PenColour colour, bool filled, PenStyle style) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  boxes_.push_back({x1, y1, x2, y2, colour, filled, style});
}

PenColour SeriesColour(int series) {
  // The double modulo keeps negative numbers in range. Series -1 gives ((-1 % 7) + 7) % 7 = 6,
  // which is kSeries7, and series 9 gives 2, which is kSeries3.
  const int k = ((series % kSeriesColourCount) + kSeriesColourCount) % kSeriesColourCount;
  // This relies on the seven series colours being consecutive enumerators that start at kSeries1.
  return static_cast<PenColour>(static_cast<int>(PenColour::kSeries1) + k);
}

PenStyle SeriesDash(int series) {
  const int k = ((series % kDashPatternCount) + kDashPatternCount) % kDashPatternCount;
  // The same wrap is applied over the five PenStyle enumerators, which run 0 to 4 in declaration
  // order, so series 5 is solid again.
  return static_cast<PenStyle>(k);
}

const PictureText* Picture::FindText(std::string_view text) const {
  // Texts() covers only the first textCount_ slots, so labels left in storage from before a Reset
  // are never matched.
  for (const auto& t : Texts()) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

}  // namespace ovw
