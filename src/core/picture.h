// A drawing as plain data: lines with colour, width and dash pattern, circles, boxes and text
// labels in the units of one view. The suspension layouts, gauges and graphs fill it; the screens,
// image files and printed pages only paint it, and tests read it. It keeps its storage between
// redraws so that redrawing every step of a replay allocates nothing.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovw {

enum class PenColour {
  kBlack,
  kBlue,
  kRed,
  kGreen,
  kMagenta,
  kBrown,
  kLightGray,
  kDarkGray,
  kWhite,
  kMidGray,
  // The seven graph line colours, chosen to read on black, grey and white backgrounds alike.
  kSeries1,
  kSeries2,
  kSeries3,
  kSeries4,
  kSeries5,
  kSeries6,
  kSeries7,
};
// The five dash patterns; graph lines cycle through them in series order.
enum class PenStyle { kSolid, kDashed, kDotted, kDashDot, kDashDotDot };

inline constexpr int kSeriesColourCount = 7;
inline constexpr int kDashPatternCount = 5;
// Colour and dash pattern of graph line `series` (0-based); both cycle.
PenColour SeriesColour(int series);
PenStyle SeriesDash(int series);

enum class TextAlign { kLeft, kCentre, kRight };
enum class TextBaseline { kTop, kMiddle, kBottom };

struct PictureLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  PenColour colour = PenColour::kBlack;
  PenStyle style = PenStyle::kSolid;
  int width = 1;  // pen width in screen pixels (graphs draw their curves thick or thin)
};

struct PictureCircle {
  double x = 0, y = 0, radius = 0;
  PenColour colour = PenColour::kBlack;
  bool filled = false;
};

// A rectangle between two opposite corners, filled with its colour or drawn as an outline
// (bars of gauges and graphs, the weights on a top view, a graph's frame and zoom box).
struct PictureBox {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  PenColour colour = PenColour::kBlack;
  bool filled = true;
  PenStyle style = PenStyle::kSolid;  // of the outline
};

// Text anchored at (x, y): by default its top-left corner. `size` is the height of the type in
// the picture's units (0: the painter's ordinary type).
struct PictureText {
  double x = 0, y = 0;
  PenColour colour = PenColour::kBlack;
  std::string text;
  double size = 0;
  TextAlign align = TextAlign::kLeft;
  TextBaseline baseline = TextBaseline::kTop;
};

class Picture {
 public:
  // Empties the picture and sets its extent: X from left to right, heights from bottom to top.
  void Reset(double left, double right, double bottom, double top);

  // Shapes with a coordinate that is not finite are left out.
  void Line(double x1, double y1, double x2, double y2, PenColour colour, PenStyle style = PenStyle::kSolid,
            int width = 1);
  void Circle(double x, double y, double radius, PenColour colour, bool filled = false);
  void Text(double x, double y, PenColour colour, std::string_view text);
  void Text(double x, double y, PenColour colour, std::string_view text, double size, TextAlign align,
            TextBaseline baseline = TextBaseline::kTop);
  void Box(double x1, double y1, double x2, double y2, PenColour colour, bool filled = true,
           PenStyle style = PenStyle::kSolid);

  std::span<const PictureLine> Lines() const { return {lines_.data(), lines_.size()}; }
  std::span<const PictureCircle> Circles() const { return {circles_.data(), circles_.size()}; }
  // Painted first, so lines, circles and texts show over them.
  std::span<const PictureBox> Boxes() const { return {boxes_.data(), boxes_.size()}; }
  std::span<const PictureText> Texts() const { return {texts_.data(), textCount_}; }
  // The first label with exactly this text, or nullptr.
  const PictureText* FindText(std::string_view text) const;
  bool Empty() const { return lines_.empty() && circles_.empty() && boxes_.empty() && textCount_ == 0; }

  double left = 0, right = 0, bottom = 0, top = 0;
  // Filled behind everything when set (graphs choose black, grey or white); otherwise white.
  PenColour background = PenColour::kWhite;

 private:
  std::vector<PictureLine> lines_;
  std::vector<PictureCircle> circles_;
  std::vector<PictureBox> boxes_;
  std::vector<PictureText> texts_;  // the first textCount_ are in use; the rest keep their storage
  std::size_t textCount_ = 0;
};

}  // namespace ovw
