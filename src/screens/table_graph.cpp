// The table graph (see table_graph.h).
#include "screens/table_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text_number.h"
#include "results/graph_axis.h"

namespace ovw {

namespace {

// Tests whether the name starts with "RC Left": rfind from position 0 can match only at the start.
bool IsOffsetLine(const RcGraphLine& line) { return line.name.rfind("RC Left", 0) == 0; }

// Replaces only the first match, and does nothing when the text is absent.
void ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
  const auto at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
}

}  // namespace

// The three texts are cut to their limits, so a 60-character saved title keeps its first 50.
// graphOptionTexts must hold at least three entries. markers is neither read nor written here.
void TableGraphOptionsFromConfig(const ConfigFile& c, TableGraphOptions& o) {
  o.printColour = c.graphPrintInColour == 1;
  o.offsetToRight = c.rollCentreGraphSide == 1;
  o.title = c.graphOptionTexts[0].substr(0, kTableGraphTitleLength);
  o.newName = c.graphOptionTexts[1].substr(0, kTableGraphLegendLength);
  o.baseName = c.graphOptionTexts[2].substr(0, kTableGraphLegendLength);
  o.customTitles = c.graphPrintColourOption == 1;
}

void TableGraphOptionsToConfig(const TableGraphOptions& o, ConfigFile& c) {
  c.graphPrintInColour = o.printColour ? 1 : 0;
  c.rollCentreGraphSide = o.offsetToRight ? 1 : 0;
  // Replaces the whole list with exactly three entries, written as they are held.
  c.graphOptionTexts = {o.title, o.newName, o.baseName};
  c.graphPrintColourOption = o.customTitles ? 1 : 0;
}

std::string TableGraphTitle(const RcGraph& graph, const TableGraphOptions& o) {
  // A custom title that is empty falls back to the graph's own title.
  if (o.customTitles && !o.title.empty()) return o.title;
  return graph.title;
}

// For example, "RC Left (new)" with offsetToRight set and newName "Mine" becomes "RC Right
// (Mine)". Only the opening "(new" is replaced, so the closing parenthesis stays.
std::string TableGraphLegend(const RcGraphLine& line, const TableGraphOptions& o) {
  std::string name = line.name;
  if (o.offsetToRight && IsOffsetLine(line)) ReplaceFirst(name, "RC Left", "RC Right");
  if (o.customTitles) {
    if (!o.newName.empty()) ReplaceFirst(name, "(new", "(" + o.newName);
    if (!o.baseName.empty()) ReplaceFirst(name, "(base", "(" + o.baseName);
  }
  return name;
}

void LayOutTableGraph(const RcGraph& graph, const TableGraphOptions& o, double width, double height,
                      bool colourLines, Picture& pic) {
  // Sizes below 200 by 150 are raised to that minimum. The text size ts takes the smaller of
  // height/38 and width/60, held between 9 and 16. For 600 by 400 that is min(10.5, 10) = 10.
  width = std::max(width, 200.0);
  height = std::max(height, 150.0);
  pic.Reset(0, width, 0, height);
  pic.background = PenColour::kWhite;
  const PenColour text = PenColour::kBlack;
  const double ts = std::clamp(std::min(height / 38.0, width / 60.0), 9.0, 16.0);

  // A point with no y value counts as 0. Offset lines are negated when offsets count toward the
  // right, so both the range and the drawing use the flipped value.
  const auto valueOf = [&](const RcGraphLine& line, std::size_t k) {
    const double y = k < line.y.size() ? line.y[k] : 0;
    return (o.offsetToRight && IsOffsetLine(line)) ? -y : y;
  };
  // The range starts empty, and non-finite points are skipped. If no finite point exists, the
  // scales fall back to 0 to 1.
  double xLo = std::numeric_limits<double>::infinity(), xHi = -xLo, yLo = xLo, yHi = -xLo;
  for (const RcGraphLine& line : graph.lines) {
    for (std::size_t k = 0; k < line.x.size(); ++k) {
      if (!std::isfinite(line.x[k]) || !std::isfinite(valueOf(line, k))) continue;
      xLo = std::min(xLo, line.x[k]);
      xHi = std::max(xHi, line.x[k]);
      yLo = std::min(yLo, valueOf(line, k));
      yHi = std::max(yHi, valueOf(line, k));
    }
  }
  const AxisScale xs = TickScale(std::isfinite(xLo) ? xLo : 0, std::isfinite(xHi) ? xHi : 1, false);
  const AxisScale ys = TickScale(std::isfinite(yLo) ? yLo : 0, std::isfinite(yHi) ? yHi : 1, false);
  const auto xLabels = TickLabels(xs);
  const auto yLabels = TickLabels(ys);
  // Y label width is at least 4 characters. Each character is taken as 0.6 ts wide, which sets the
  // left margin.
  std::size_t yChars = 4;
  for (const auto& l : yLabels) yChars = std::max(yChars, l.size());
  std::size_t legendChars = 10;
  for (const RcGraphLine& line : graph.lines)
    legendChars = std::max(legendChars, TableGraphLegend(line, o).size());
  // The legend column is capped at 35% of the width, so long legend names cannot squeeze the plot
  // away.
  const double legendWidth = std::min(width * 0.35, 3.5 * ts + legendChars * 0.6 * ts);
  const double left = (yChars + 1.5) * 0.6 * ts, right = width - legendWidth - ts;
  const double bottom = 3.2 * ts, top = height - 3.6 * ts;
  // Map data values linearly from each scale's min..max onto the plot box; y grows upward.
  const auto px = [&](double x) { return left + (x - xs.min) / (xs.max - xs.min) * (right - left); };
  const auto py = [&](double y) { return bottom + (y - ys.min) / (ys.max - ys.min) * (top - bottom); };

  pic.Text(width / 2, height - 0.4 * ts, text, TableGraphTitle(graph, o), ts * 1.1, TextAlign::kCentre);
  std::string vertical = graph.verticalTitle;
  // The standard left-offset title is replaced only when it begins with "RC Offset, Left"; other
  // titles stay as they are.
  if (o.offsetToRight && vertical.rfind("RC Offset, Left", 0) == 0)
    vertical = "RC Offset, Right (toward the car's right side)";
  pic.Text(left, top + 0.3 * ts, text, vertical, ts, TextAlign::kLeft, TextBaseline::kBottom);
  pic.Text((left + right) / 2, 0.2 * ts, text, graph.horizontalTitle, ts, TextAlign::kCentre,
           TextBaseline::kBottom);
  for (int i = 0; i <= xs.count; ++i) {
    const double x = px(xs.min + i * xs.step);
    // Gridlines go only on interior ticks; the end ticks fall on the box edges that Box draws
    // below. A tick without a label gets an empty text.
    if (i > 0 && i < xs.count) pic.Line(x, bottom, x, top, PenColour::kLightGray);
    pic.Text(x, bottom - 0.5 * ts, text, i < static_cast<int>(xLabels.size()) ? xLabels[i] : "", ts,
             TextAlign::kCentre);
  }
  for (int i = 0; i <= ys.count; ++i) {
    const double y = py(ys.min + i * ys.step);
    if (i > 0 && i < ys.count) pic.Line(left, y, right, y, PenColour::kLightGray);
    pic.Text(left - 0.6 * ts, y, text, i < static_cast<int>(yLabels.size()) ? yLabels[i] : "", ts,
             TextAlign::kRight, TextBaseline::kMiddle);
  }
  pic.Box(left, bottom, right, top, text, false);

  double ly = top;
  const double lx = right + ts;
  // Legend entries stack downward from the top of the plot, 1.4 ts apart, in the same order and
  // style as the lines.
  for (std::size_t i = 0; i < graph.lines.size(); ++i) {
    const RcGraphLine& line = graph.lines[i];
    // Colour printing separates lines by colour with solid pens. Black-and-white printing uses
    // black with a different dash per line.
    const PenColour colour = colourLines ? SeriesColour(static_cast<int>(i)) : text;
    const PenStyle style = colourLines ? PenStyle::kSolid : SeriesDash(static_cast<int>(i));
    // Draws segments between consecutive points, so a one-point line draws nothing here but still
    // gets a legend entry.
    for (std::size_t k = 1; k < line.x.size(); ++k)
      pic.Line(px(line.x[k - 1]), py(valueOf(line, k - 1)), px(line.x[k]), py(valueOf(line, k)), colour,
               style, 2);
    if (o.markers) {
      // Each marker is a filled square 0.5 ts wide, centred on a table value.
      const double m = 0.25 * ts;
      for (std::size_t k = 0; k < line.x.size(); ++k)
        pic.Box(px(line.x[k]) - m, py(valueOf(line, k)) - m, px(line.x[k]) + m, py(valueOf(line, k)) + m,
                colour, true);
    }
    pic.Line(lx, ly - 0.6 * ts, lx + 2.2 * ts, ly - 0.6 * ts, colour, style, 2);
    pic.Text(lx + 2.6 * ts, ly, text, TableGraphLegend(line, o), ts, TextAlign::kLeft);
    ly -= 1.4 * ts;
  }
}

}  // namespace ovw
