// The lap graph model (see lap_graph.h).
#include "results/lap_graph.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/text_number.h"

namespace ovw {

namespace {

// Rows at or past this index count as empty in BuildLapSeries, so a series never reads beyond
// them.
constexpr int kHalfLapRows = 104;
// A press picks a point only within this pixel radius; Press compares squared distances against
// its square.
constexpr double kHitPixels = 5;
// A zoom or rescale must change an axis by more than this share of its full range.
constexpr double kRescaleShare = 0.045;

// Legend names are shown in lower case. The unsigned char cast keeps tolower defined for bytes
// above 127.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool Finite(double v) { return std::isfinite(v); }

// The part of segment (x1,y1)-(x2,y2) inside the rectangle (Liang-Barsky); false when none is.
bool Clip(double& x1, double& y1, double& x2, double& y2, const GraphPlotArea& r) {
  // The segment is treated as x1 + t·dx for t in 0..1. t0 is the latest entry and t1 the earliest
  // exit over the four edges, in the order left, right, bottom, top. This assumes bottom < top.
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - r.left, r.right - x1, y1 - r.bottom, r.top - y1};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge is wholly outside when its start is on the wrong side.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment crosses this edge going inward, which raises the entry
    // parameter; a positive p lowers the exit parameter.
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // The start is saved because x1 and y1 are overwritten before the end point is computed from
  // them.
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

}  // namespace

// Values the settings cannot take fall back: background to black, non-finite scales to 0,
// thickness other than 2/4/6 to 0, and grid to standard.
void GraphSettingsFromConfig(const ConfigFile& config, GraphSettings& s) {
  const int back = config.graphBackground;
  s.background = (back == kBackBlack || back == kBackGrey || back == kBackWhite) ? back : kBackBlack;
  for (std::size_t i = 0; i < s.manualScales.size(); ++i)
    s.manualScales[i] = Finite(config.graphScales[i]) ? config.graphScales[i] : 0;
  const int width = config.graphLineThickness;
  // Thickness 0 makes Draw use width 1 with dash patterns.
  s.lineThickness = (width == 2 || width == 4 || width == 6) ? width : 0;
  const int grid = config.graphOption;
  s.grid = (grid == kGridFine || grid == kGridNone) ? grid : kGridStandard;
}

void GraphSettingsToConfig(const GraphSettings& s, ConfigFile& config) {
  config.graphBackground = s.background;
  config.graphScales = s.manualScales;
  config.graphLineThickness = s.lineThickness;
  config.graphOption = s.grid;
}

std::optional<GraphSeries> BuildLapSeries(const std::string& name, const ResultsCell& cell, int xColumn,
                                          int yColumn) {
  // A row counts as empty when its x cell is blank after trimming or when it lies past the
  // half-lap rows.
  const auto empty = [&](int row) { return row >= kHalfLapRows || Trim(cell(row, xColumn)).empty(); };
  // A result with no first row gives no series, so no legend line either.
  if (empty(0)) return std::nullopt;
  GraphSeries series;
  series.name = name;
  series.points.reserve(kGraphPoints);
  double offset = 0;
  int h = 0;
  bool wrapped = false;
  // Each pass adds exactly one point, so every series returned has kGraphPoints points.
  for (int j = 0; j < kGraphPoints; ++j) {
    // Before the wrap h is 0; after it, h makes row count again from 0.
    int row = j - h;
    if (empty(row) && !wrapped) {
      // The half lap ends here: draw it again after itself so the line covers a full lap.
      wrapped = true;
      // The second pass is shifted by the last x of the first. With a half lap ending at 1250 ft,
      // its row 0 (0 ft) is drawn at 1250.
      offset = series.points.back().x;
      h = j;
      row = 0;
    }
    // Once the second pass runs out, the last point is repeated to keep the count fixed. Draw
    // skips these zero-length segments.
    if (empty(row)) {
      series.points.push_back(series.points.back());
      continue;
    }
    double x = NumericValue(cell(row, xColumn)) + (wrapped ? offset : 0);
    double y = NumericValue(cell(row, yColumn));
    // A non-finite x takes the previous x so the line does not jump; a non-finite y is drawn at 0.
    if (!Finite(x)) x = series.points.empty() ? 0 : series.points.back().x;
    if (!Finite(y)) y = 0;
    series.points.push_back({x, y});
  }
  return series;
}

std::string GraphTitle(int dataColumn, bool distanceAxis) {
  return std::string(" ") + kProgramNameVersion + "    " + ResultsHeading(dataColumn) + " vs " +
         (distanceAxis ? "Feet" : "Time");
}

std::vector<GraphSeries> BuildGraphSeries(const GraphSettings& s, const ResultsGrid& grid,
                                          const BaselinePlotFile& baseline, int baselineKind,
                                          const HistoryLog& log, const HistoryTestReader& readTest) {
  const int xc = s.distanceAxis ? kGridFeet : kGridTime;
  const int yc = s.dataColumn;
  std::vector<GraphSeries> out;
  // The results grid has a caption row, so series row 0 reads grid row 1.
  const ResultsCell gridCell = [&](int row, int column) -> const std::string& {
    return grid.Cell(row + 1, column);
  };
  // In history mode the current run is labelled with entry 0's graph title.
  const std::string currentName = s.historyMode ? log.entries[0].graphTitle : "Current";
  if (auto current = BuildLapSeries(currentName, gridCell, xc, yc)) out.push_back(std::move(*current));

  if (s.historyMode) {
    std::vector<int> chosen;
    for (int k = 1; k < kHistoryEntryCount; ++k) {
      const HistoryEntry& e = log.entries[k];
      if (e.Empty()) continue;
      // Choice 0 takes every test marked Graph. Choice 2 takes only the newest earlier test that
      // is not empty. Any other choice takes none.
      const bool take = s.historyChoice == 0 ? e.graphFlag != 0 : (s.historyChoice == 2 && chosen.empty());
      if (take) chosen.push_back(k);
      // The cap leaves one series slot for the current run.
      if (static_cast<int>(chosen.size()) >= kMaxGraphSeries - 1) break;
    }
    for (int k : chosen) {
      // Without a reader no past tests are drawn, although they were chosen.
      if (!readTest) break;
      const std::optional<HistoryResultsTable> table = readTest(k);
      if (!table) continue;  // lost or replaced: no line under a wrong title
      // History tables are indexed from row 0 directly, unlike the grid and the baseline, which
      // skip a caption row.
      const ResultsCell cell = [&](int row, int column) -> const std::string& {
        return (*table)[row][column];
      };
      if (auto series = BuildLapSeries(log.entries[k].graphTitle, cell, xc, yc))
        out.push_back(std::move(*series));
    }
  } else if (s.compareLast && baselineKind != 0) {
    const ResultsCell cell = [&](int row, int column) -> const std::string& {
      // The baseline file also has a caption row, hence row + 1.
      return baseline.At(row + 1, column);
    };
    if (auto last = BuildLapSeries("Last Results", cell, xc, yc)) out.push_back(std::move(*last));
  }
  return out;
}

// New series invalidate the cursor position and, under autoscale, the ranges.
void LapGraph::SetSeries(std::vector<GraphSeries> series) {
  series_ = std::move(series);
  cursorOn_ = false;
  Rescale();
}

std::string LapGraph::Title() const { return GraphTitle(settings_.dataColumn, settings_.distanceAxis); }

std::string LapGraph::LegendName(int i) const {
  if (i < 0 || i >= static_cast<int>(series_.size())) return "";
  // A new name replaces the series name per index only when renaming is on and that name is not
  // blank.
  if (settings_.useNewNames && i < kMaxGraphSeries && !settings_.newNames[i].empty())
    return Lower(settings_.newNames[i]);
  return Lower(series_[i].name);
}

// With no points the infinities survive the loops, and both axes fall back to 0..1.
void LapGraph::FullRanges(double& xLo, double& xHi, double& yLo, double& yHi) const {
  xLo = yLo = std::numeric_limits<double>::infinity();
  xHi = yHi = -std::numeric_limits<double>::infinity();
  for (const GraphSeries& s : series_) {
    for (const GraphPoint& p : s.points) {
      xLo = std::min(xLo, p.x);
      xHi = std::max(xHi, p.x);
      yLo = std::min(yLo, p.y);
      yHi = std::max(yHi, p.y);
    }
  }
  if (!Finite(xLo) || !Finite(xHi)) xLo = 0, xHi = 1;
  if (!Finite(yLo) || !Finite(yHi)) yLo = 0, yHi = 1;
}

void LapGraph::Rescale() {
  cursorOn_ = false;
  if (settings_.autoscale) {
    FullView();
    return;
  }
  // Without autoscale the view comes from the stored ranges, rounded to ticks.
  x_ = TickScale(settings_.xMin, settings_.xMax, false);
  y_ = TickScale(settings_.yMin, settings_.yMax, false);
}

// The tick-rounded full ranges are written back to settings, so turning autoscale off later starts
// from this view.
void LapGraph::FullView() {
  cursorOn_ = false;
  settings_.autoscale = true;
  double xLo, xHi, yLo, yHi;
  FullRanges(xLo, xHi, yLo, yHi);
  x_ = TickScale(xLo, xHi, true);
  y_ = TickScale(yLo, yHi, true);
  settings_.xMin = x_.min;
  settings_.xMax = x_.max;
  settings_.yMin = y_.min;
  settings_.yMax = y_.max;
}

// checkShare is set only for zoom boxes. An axis whose new span is not more than 4.5% of its full
// range keeps its old scale: with full x 0..5000, a 100 ft wide box leaves x alone while y may
// still change.
void LapGraph::SetView(double x0, double x1, double y0, double y1, bool checkShare) {
  cursorOn_ = false;
  double xLo, xHi, yLo, yHi;
  FullRanges(xLo, xHi, yLo, yHi);
  const auto worth = [&](double lo, double hi, double fullLo, double fullHi) {
    const double full = fullHi - fullLo;
    return !checkShare || full <= 0 || std::abs(hi - lo) > kRescaleShare * full;
  };
  bool changed = false;
  if (worth(x0, x1, xLo, xHi)) {
    x_ = TickScale(x0, x1, false);
    changed = true;
  }
  if (worth(y0, y1, yLo, yHi)) {
    y_ = TickScale(y0, y1, false);
    changed = true;
  }
  // When neither axis changed, autoscale and the stored ranges stay as they were.
  if (!changed) return;
  settings_.autoscale = false;
  settings_.xMin = x_.min;
  settings_.xMax = x_.max;
  settings_.yMin = y_.min;
  settings_.yMax = y_.max;
}

void LapGraph::ZoomBox(double x0, double x1, double y0, double y1) {
  if (!Finite(x0) || !Finite(x1) || !Finite(y0) || !Finite(y1)) return;
  // Corners are sorted, so a box dragged in any direction zooms the same.
  SetView(std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1), true);
}

void LapGraph::Pan(PanDirection d, bool shift) {
  // A pan moves by one tick step, or four with Shift.
  const double steps = shift ? 4 : 1;
  double x0 = x_.min, x1 = x_.max, y0 = y_.min, y1 = y_.max;
  switch (d) {
    case PanDirection::kLeft:  // the data moves left: the view moves right
      x0 += steps * x_.step;
      x1 += steps * x_.step;
      break;
    case PanDirection::kRight:
      x0 -= steps * x_.step;
      x1 -= steps * x_.step;
      break;
    // kUp lowers the view so the data rises; kDown does the opposite.
    case PanDirection::kUp:
      y0 -= steps * y_.step;
      y1 -= steps * y_.step;
      break;
    case PanDirection::kDown:
      y0 += steps * y_.step;
      y1 += steps * y_.step;
      break;
  }
  SetView(x0, x1, y0, y1, false);
}

void LapGraph::Zoom(ZoomAxis axis, bool zoomIn, bool shift) {
  const bool horizontal = axis == ZoomAxis::kHorizontal;
  const AxisScale& a = horizontal ? x_ : y_;
  double lo = a.min, hi = a.max;
  // Each end moves inward or outward by one tick step, or four with Shift.
  double d = (shift ? 4 : 1) * a.step;
  if (zoomIn) {
    double xLo, xHi, yLo, yHi;
    FullRanges(xLo, xHi, yLo, yHi);
    const double full = horizontal ? xHi - xLo : yHi - yLo;
    // Near the full range's fifth the step is halved for gentler zooming. With full 0..5000, view
    // 0..1200 and step 200, 1200 − 400 = 800 < 1000, so d = 100 and the view becomes 100..1100.
    if (hi - lo - 2 * d < 0.2 * full) d /= 2;
    // Four steps inward can meet or cross the ends: keep halving until a range remains.
    for (int guard = 0; hi - lo - 2 * d <= 0 && guard < 60; ++guard) d /= 2;
    lo += d;
    hi -= d;
  } else {
    // Zooming out has no bound; it widens each end by d.
    lo -= d;
    hi += d;
  }
  if (horizontal) {
    SetView(lo, hi, y_.min, y_.max, false);
  } else {
    SetView(x_.min, x_.max, lo, hi, false);
  }
}

void LapGraph::ApplyManualScales() {
  const auto& m = settings_.manualScales;
  const int base = settings_.distanceAxis ? 4 : 0;
  // Each axis has four scales, time at 0..3 and distance at 4..7, in the order x max, x min, y
  // max, y min.
  SetView(m[base + 1], m[base], m[base + 3], m[base + 2], false);
}

// Duplicate x values are kept; MoveCursor only compares distances.
std::vector<double> LapGraph::PointXsInView() const {
  std::vector<double> xs;
  for (const GraphSeries& s : series_) {
    for (const GraphPoint& p : s.points) {
      if (p.x >= x_.min && p.x <= x_.max && p.y >= y_.min && p.y <= y_.max) xs.push_back(p.x);
    }
  }
  return xs;
}

// The cursor goes to the first in-view point in series order, not the leftmost one.
bool LapGraph::TurnCursorOn() {
  for (const GraphSeries& s : series_) {
    for (const GraphPoint& p : s.points) {
      if (p.x >= x_.min && p.x <= x_.max && p.y >= y_.min && p.y <= y_.max) {
        cursorOn_ = true;
        cursorX_ = p.x;
        return true;
      }
    }
  }
  return false;
}

bool LapGraph::MoveCursor(bool right, bool shift) {
  if (!cursorOn_) return false;
  double from = cursorX_;
  // Shift first jumps a fifth of the view width. With view 0..1000 and cursor at 300, Shift+right
  // looks for the nearest point at or past 500.
  if (shift) from += (right ? 1 : -1) * 0.2 * (x_.max - x_.min);
  std::optional<double> best;
  for (double x : PointXsInView()) {
    const bool beyond = right ? (shift ? x >= from : x > from) : (shift ? x <= from : x < from);
    // Points at the cursor's own x are skipped, so a plain step always moves.
    if (!beyond || x == cursorX_) continue;
    if (!best || std::abs(x - from) < std::abs(*best - from)) best = x;
  }
  // With nothing further in view, the cursor stays put and false is returned.
  if (!best) return false;
  cursorX_ = *best;
  return true;
}

// One string per series: blank with the cursor off, "@" where the series does not reach both sides
// of the cursor, otherwise its interpolated value.
std::vector<std::string> LapGraph::Readouts() const {
  std::vector<std::string> out;
  for (const GraphSeries& s : series_) {
    if (!cursorOn_) {
      out.emplace_back();
      continue;
    }
    const GraphPoint* below = nullptr;
    const GraphPoint* above = nullptr;
    for (const GraphPoint& p : s.points) {
      if (p.x == cursorX_) {
        below = above = &p;
        break;
      }
      // The lower neighbour is the largest x below the cursor, with ties going to the later point.
      // The upper neighbour is the first point past the cursor in series order.
      if (p.x < cursorX_ && (!below || p.x >= below->x)) below = &p;
      if (p.x > cursorX_ && !above) above = &p;
    }
    if (!below || !above) {
      out.emplace_back("@");
      continue;
    }
    double y = below->y;
    // Linear interpolation: with (100, 50) and (200, 70), a cursor at 150 reads 60.
    if (above != below && above->x != below->x)
      y = below->y + (above->y - below->y) * (cursorX_ - below->x) / (above->x - below->x);
    out.push_back(FormatNumber(y, y_.format) + "   ");
  }
  return out;
}

// This is the inverse of PixelX. A plot of zero width maps every pixel to the view's minimum.
double LapGraph::DataX(double px) const {
  const double w = plot_.right - plot_.left;
  return w > 0 ? x_.min + (px - plot_.left) / w * (x_.max - x_.min) : x_.min;
}
double LapGraph::DataY(double py) const {
  const double h = plot_.top - plot_.bottom;
  return h > 0 ? y_.min + (py - plot_.bottom) / h * (y_.max - y_.min) : y_.min;
}
// With a zero span every x maps to the left edge rather than dividing by zero.
double LapGraph::PixelX(double x) const {
  const double span = x_.max - x_.min;
  return plot_.left + (span > 0 ? (x - x_.min) / span : 0) * (plot_.right - plot_.left);
}
double LapGraph::PixelY(double y) const {
  const double span = y_.max - y_.min;
  return plot_.bottom + (span > 0 ? (y - y_.min) / span : 0) * (plot_.top - plot_.bottom);
}

// Pixel positions come from plot_, which Draw sets, so a press needs at least one layout first.
PressResult LapGraph::Press(double px, double py) {
  const bool inside = px >= plot_.left && px <= plot_.right && py >= plot_.bottom && py <= plot_.top;
  // Only points within the hit radius qualify, and the closest wins, with ties going to the later
  // point.
  double best = kHitPixels * kHitPixels;
  std::optional<double> hit;
  for (const GraphSeries& s : series_) {
    for (const GraphPoint& p : s.points) {
      if (p.x < x_.min || p.x > x_.max || p.y < y_.min || p.y > y_.max) continue;
      const double dx = PixelX(p.x) - px, dy = PixelY(p.y) - py;
      const double d2 = dx * dx + dy * dy;
      if (d2 <= best) {
        best = d2;
        hit = p.x;
      }
    }
  }
  if (hit) {
    cursorOn_ = true;
    cursorX_ = *hit;
    return PressResult::kCursorSet;
  }
  // A press outside the plot that hits no point does nothing.
  if (!inside) return PressResult::kOutside;
  dragging_ = true;
  dragX0_ = dragX1_ = px;
  dragY0_ = dragY1_ = py;
  return PressResult::kZoomBoxStarted;
}

void LapGraph::Drag(double px, double py) {
  if (!dragging_) return;
  // The box is clamped to the plot so its corners always map to data inside the view.
  dragX1_ = std::clamp(px, plot_.left, plot_.right);
  dragY1_ = std::clamp(py, plot_.bottom, plot_.top);
}

// Returns true only if the view really changed. A click without movement, or a box too thin on
// both axes, leaves the view unchanged.
bool LapGraph::Release(double px, double py) {
  if (!dragging_) return false;
  Drag(px, py);
  dragging_ = false;
  const AxisScale oldX = x_, oldY = y_;
  const bool oldAuto = settings_.autoscale;
  ZoomBox(DataX(dragX0_), DataX(dragX1_), DataY(dragY0_), DataY(dragY1_));
  return settings_.autoscale != oldAuto || x_.min != oldX.min || x_.max != oldX.max || y_.min != oldY.min ||
         y_.max != oldY.max;
}

void LapGraph::LayOut(double width, double height, Picture& picture, bool colourLines, bool onWhite) {
  // A minimum size keeps the plot margins and the 40-unit plot minimum meaningful.
  width = std::max(width, 200.0);
  height = std::max(height, 150.0);
  picture.Reset(0, width, 0, height);
  PenColour text = PenColour::kWhite;
  PenColour gridColour = PenColour::kDarkGray;
  picture.background = PenColour::kBlack;
  // onWhite forces the white scheme whatever the stored background is.
  if (onWhite || settings_.background == kBackWhite) {
    picture.background = PenColour::kWhite;
    text = PenColour::kBlack;
    gridColour = PenColour::kLightGray;
  } else if (settings_.background == kBackGrey) {
    picture.background = PenColour::kMidGray;
    text = PenColour::kBlack;
    gridColour = PenColour::kDarkGray;
  }
  // Type grows with the window, within what stays readable and leaves room for the plot.
  const double textSize = std::clamp(std::min(height / 38.0, width / 60.0), 9.0, 16.0);
  Draw(width, height, textSize, 0, 0, picture, colourLines, text, gridColour);
}

void LapGraph::LayOutPage(double width, double height, const GraphPageHeader& header, bool colourLines,
                          Picture& picture) {
  picture.Reset(0, width, 0, height);
  picture.background = PenColour::kWhite;
  const double type = 11;
  // The header starts 3% below the page top; the fixed 11-point lines step down by 1.3 line
  // heights.
  const double top = height - 0.03 * height;
  const auto column = [&](double share, double line, const std::string& s) {
    picture.Text(share * width, top - line * type * 1.3, PenColour::kBlack, s, type, TextAlign::kLeft);
  };
  column(0.06, 0, kProgramNameVersion);
  column(0.33, 0, "Vehicle File: [" + header.vehicle + "]");
  column(0.33, 2, "Date: " + header.date);
  column(0.64, 2, "Time: " + header.time);
  // The graph begins three and a half header lines below the header top.
  const double graphTop = top - 3.5 * type * 1.3;
  const double left = 0.05 * width, right = 0.93 * width, bottom = 0.07 * height;
  // The graph area is drawn as a sub-picture offset into the page.
  Draw(right - left, graphTop - bottom, 9, left, bottom, picture, colourLines, PenColour::kBlack,
       PenColour::kLightGray);
}

// plot_ is recomputed here before anything is drawn; PixelX, PixelY, Press and Drag all depend on
// the last Draw.
void LapGraph::Draw(double width, double height, double ts, double ox, double oy, Picture& pic,
                    bool colourLines, PenColour text, PenColour gridColour) {
  const int n = static_cast<int>(series_.size());
  const double charW = 0.6 * ts;
  const auto yLabels = TickLabels(y_);
  const auto xLabels = TickLabels(x_);
  // At least four characters are kept for y labels, so the left margin does not collapse for short
  // labels.
  std::size_t yLabelChars = 4;
  for (const auto& l : yLabels) yLabelChars = std::max(yLabelChars, l.size());
  // Legend beside the plot: names up to 25 characters and their readouts.
  const double legendType = n >= 17 ? ts * 0.8 : ts;
  // The legend takes the room for a name of kLegendNameLength characters plus its line sample, but
  // never more than 30% of the width.
  const double legendWidth = std::min(width * 0.3, 3.0 * ts + (kLegendNameLength + 1) * 0.6 * legendType);

  plot_.left = ox + (yLabelChars + 1.5) * charW;
  plot_.right = ox + width - legendWidth - ts;
  plot_.bottom = oy + 3.2 * ts;
  plot_.top = oy + height - 3.4 * ts;
  // The plot never shrinks below 40 units either way, even if it then overlaps the legend or
  // title.
  if (plot_.right - plot_.left < 40) plot_.right = plot_.left + 40;
  if (plot_.top - plot_.bottom < 40) plot_.top = plot_.bottom + 40;

  // Title, axis titles with units.
  pic.Text(ox + width / 2, oy + height - 0.4 * ts, text, Title(), ts * 1.1, TextAlign::kCentre);
  std::string yTitle = ResultsHeading(settings_.dataColumn);
  pic.Text(plot_.left, plot_.top + 0.3 * ts, text, yTitle, ts, TextAlign::kLeft, TextBaseline::kBottom);
  pic.Text((plot_.left + plot_.right) / 2, oy + 0.2 * ts, text,
           settings_.distanceAxis ? "Distance, Feet" : "Time, Seconds", ts, TextAlign::kCentre,
           TextBaseline::kBottom);

  // Grid and tick labels.
  const auto gridLine = [&](double x1, double y1, double x2, double y2, PenStyle style) {
    pic.Line(x1, y1, x2, y2, gridColour, style, 1);
  };
  // The fine grid splits each step into five with dotted lines.
  const int fine = settings_.grid == kGridFine ? 5 : 1;
  for (int i = 0; i <= x_.count; ++i) {
    const double px = PixelX(x_.min + i * x_.step);
    // Only inner lines are drawn, since the plot box already draws the edges.
    if (settings_.grid != kGridNone && i > 0 && i < x_.count)
      gridLine(px, plot_.bottom, px, plot_.top, PenStyle::kSolid);
    pic.Line(px, plot_.bottom, px, plot_.bottom - 0.4 * ts, text);
    if (i < static_cast<int>(xLabels.size()))
      pic.Text(px, plot_.bottom - 0.5 * ts, text, xLabels[i], ts, TextAlign::kCentre);
    // Dotted lines fall only between ticks, never past the last one.
    for (int f = 1; f < fine && i < x_.count; ++f) {
      const double fx = PixelX(x_.min + (i + f / double(fine)) * x_.step);
      gridLine(fx, plot_.bottom, fx, plot_.top, PenStyle::kDotted);
    }
  }
  for (int i = 0; i <= y_.count; ++i) {
    const double py = PixelY(y_.min + i * y_.step);
    if (settings_.grid != kGridNone && i > 0 && i < y_.count)
      gridLine(plot_.left, py, plot_.right, py, PenStyle::kSolid);
    pic.Line(plot_.left - 0.4 * ts, py, plot_.left, py, text);
    if (i < static_cast<int>(yLabels.size()))
      pic.Text(plot_.left - 0.6 * ts, py, text, yLabels[i], ts, TextAlign::kRight, TextBaseline::kMiddle);
    for (int f = 1; f < fine && i < y_.count; ++f) {
      const double fy = PixelY(y_.min + (i + f / double(fine)) * y_.step);
      gridLine(plot_.left, fy, plot_.right, fy, PenStyle::kDotted);
    }
  }
  pic.Box(plot_.left, plot_.bottom, plot_.right, plot_.top, text, false);

  // Series lines, clipped to the plot.
  const int width1 = settings_.lineThickness > 0 ? settings_.lineThickness : 1;
  for (int i = 0; i < n; ++i) {
    const PenColour colour = colourLines ? SeriesColour(i) : text;
    // Dash patterns tell the series apart when lines are thin or drawn without colour.
    const PenStyle style = (settings_.lineThickness == 0 || !colourLines) ? SeriesDash(i) : PenStyle::kSolid;
    const auto& pts = series_[i].points;
    for (std::size_t k = 1; k < pts.size(); ++k) {
      double x1 = PixelX(pts[k - 1].x), y1 = PixelY(pts[k - 1].y), x2 = PixelX(pts[k].x),
             y2 = PixelY(pts[k].y);
      // Zero-length segments, such as the repeated tail points, are skipped.
      if (x1 == x2 && y1 == y2) continue;
      if (Clip(x1, y1, x2, y2, plot_)) pic.Line(x1, y1, x2, y2, colour, style, width1);
    }
  }

  // Cursor.
  if (cursorOn_ && cursorX_ >= x_.min && cursorX_ <= x_.max) {
    const double cx = PixelX(cursorX_);
    pic.Line(cx, plot_.bottom, cx, plot_.top, text, PenStyle::kDashed, 1);
    // The "@" label sits inside the plot beside the cursor line, on the side with room, so it
    // never runs into the vertical axis title above the plot.
    const bool leftHalf = cx < (plot_.left + plot_.right) / 2;
    pic.Text(leftHalf ? cx + 0.3 * ts : cx - 0.3 * ts, plot_.top - 0.3 * ts, text,
             "@ " + FormatNumber(cursorX_, x_.format), ts, leftHalf ? TextAlign::kLeft : TextAlign::kRight,
             TextBaseline::kTop);
  }

  // Legend with readouts.
  const auto readouts = Readouts();
  // The legend runs down from the plot top, just right of the plot.
  double ly = plot_.top;
  const double lx = plot_.right + ts;
  for (int i = 0; i < n; ++i) {
    const PenColour colour = colourLines ? SeriesColour(i) : text;
    const PenStyle style = (settings_.lineThickness == 0 || !colourLines) ? SeriesDash(i) : PenStyle::kSolid;
    pic.Line(lx, ly - legendType * 0.6, lx + 2.2 * legendType, ly - legendType * 0.6, colour, style, width1);
    pic.Text(lx + 2.6 * legendType, ly, text, LegendName(i), legendType, TextAlign::kLeft);
    ly -= legendType * 1.3;
    // A readout line goes under each name only while the cursor is on.
    if (cursorOn_ && i < static_cast<int>(readouts.size())) {
      pic.Text(lx + 2.6 * legendType, ly, text, readouts[i], legendType, TextAlign::kLeft);
      ly -= legendType * 1.3;
    }
    ly -= legendType * 0.3;
  }

  // Zoom box while dragging.
  if (dragging_) pic.Box(dragX0_, dragY0_, dragX1_, dragY1_, text, false, PenStyle::kDashed);
}

}  // namespace ovw
