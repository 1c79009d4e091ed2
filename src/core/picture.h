// A drawing as plain data: lines with colour and style, circles and text labels in the units of
// one view. The suspension layouts fill it; the screens only paint it, and tests read it. It
// keeps its storage between redraws so that redrawing every step of a replay allocates nothing.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovw {

enum class PenColour { kBlack, kBlue, kRed, kGreen, kMagenta, kBrown, kLightGray, kDarkGray };
enum class PenStyle { kSolid, kDashed, kDotted };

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
// (bars of gauges and graphs, the weights on a top view).
struct PictureBox {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  PenColour colour = PenColour::kBlack;
  bool filled = true;
};

// Text whose top-left corner is at (x, y).
struct PictureText {
  double x = 0, y = 0;
  PenColour colour = PenColour::kBlack;
  std::string text;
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
  void Box(double x1, double y1, double x2, double y2, PenColour colour, bool filled = true);

  std::span<const PictureLine> Lines() const { return {lines_.data(), lines_.size()}; }
  std::span<const PictureCircle> Circles() const { return {circles_.data(), circles_.size()}; }
  std::span<const PictureText> Texts() const { return {texts_.data(), textCount_}; }
  // Painted first, so lines, circles and texts show over them.
  std::span<const PictureBox> Boxes() const { return {boxes_.data(), boxes_.size()}; }
  // The first label with exactly this text, or nullptr.
  const PictureText* FindText(std::string_view text) const;
  bool Empty() const { return lines_.empty() && circles_.empty() && boxes_.empty() && textCount_ == 0; }

  double left = 0, right = 0, bottom = 0, top = 0;

 private:
  std::vector<PictureLine> lines_;
  std::vector<PictureCircle> circles_;
  std::vector<PictureBox> boxes_;
  std::vector<PictureText> texts_;  // the first textCount_ are in use; the rest keep their storage
  std::size_t textCount_ = 0;
};

}  // namespace ovw
