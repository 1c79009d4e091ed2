// The lap graph as a model: one quantity of the lap (MPH, G, throttle, RPM, downforce, cornering
// G) against time or distance over a full lap, for the current run, the last results or tests of
// the history log. It builds the series, scales the axes (full view, zoom box, pan and zoom
// steps, manual scales), keeps the cursor and its readouts, and lays the graph out as a Picture
// for a window or a page, hit-testing presses in that layout.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/baseline_plot_file.h"
#include "core/config_file.h"
#include "core/picture.h"
#include "files/files_state.h"
#include "results/graph_axis.h"
#include "results/history_log.h"
#include "results/results_grid.h"

namespace ovw {

constexpr int kGraphPoints = 208;
constexpr int kMaxGraphSeries = 7;
constexpr int kMaxGraphHistoryTests = 6;
constexpr int kLegendNameLength = 25;

inline constexpr char kProgramNameVersion[] = "Ovalwright v3.5";
inline constexpr char kNoPointsOnGraph[] =
    "No data points appear on graph.  Select Full View from menu before turning on the Cursor.";

enum GraphGrid : int { kGridStandard = 0, kGridFine = 1, kGridNone = 2 };
enum GraphBackground : int { kBackBlack = 0, kBackGrey = 7, kBackWhite = 15 };

// What the lap graph shows and how. Background, scales, line width and grid live on in the
// configuration file; the rest lasts for the program run.
struct GraphSettings {
  int dataColumn = kGridRpm;  // 2 MPH, 3 Accel Gs, 4 % Throttle, 5 Eng RPM, 8 DownForce, 9 CornerGs
  bool distanceAxis = false;  // false: time in seconds
  bool compareLast = false;
  bool historyMode = false;
  bool autoscale = true;
  // The view while autoscale is off: horizontal then vertical minimum and maximum.
  double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  // Time graphs: time max, min, vertical max, min; then the same four for distance graphs.
  std::array<double, 8> manualScales{};
  int lineThickness = 0;  // 0 thin (dashed per series), 2 Thick, 4 Thicker, 6 Thickest
  int grid = kGridStandard;
  int background = kBackBlack;
  bool useNewNames = false;
  std::array<std::string, kMaxGraphSeries> newNames{};
  // The history tests marked for graphing are read from the log each time; which ones the
  // history window's "Graph Options" asked for: 0 marked tests, 1 current only, 2 current and last.
  int historyChoice = 0;
};

// The graph settings the configuration file keeps (background, the eight scales, line width,
// grid), read at start-up and put back for the exit. Values out of range fall back to defaults.
void GraphSettingsFromConfig(const ConfigFile& config, GraphSettings& settings);
void GraphSettingsToConfig(const GraphSettings& settings, ConfigFile& config);

struct GraphPoint {
  double x = 0, y = 0;
};

struct GraphSeries {
  std::string name;
  std::vector<GraphPoint> points;  // kGraphPoints of them
};

// A results table seen as text cells: row 0..103 of the half lap, column as the results grid.
using ResultsCell = std::function<const std::string&(int row, int column)>;

// A lap series: the half lap's rows as points, then the same rows again shifted by the last x
// so that the line covers a full lap, then the last point repeated up to kGraphPoints. Nothing
// when the first row is empty (no results to draw).
std::optional<GraphSeries> BuildLapSeries(const std::string& name, const ResultsCell& cell, int xColumn,
                                          int yColumn);

// The names the Data_To_Graph menu and the title use for a data column.
std::string GraphTitle(int dataColumn, bool distanceAxis);

// Reads history test `index` for graphing when its file still belongs to the entry; nothing
// when it cannot be read or holds another test.
using HistoryTestReader = std::function<std::optional<HistoryResultsTable>(int index)>;

// The series the graph shows now: history mode the current test and the tests chosen in the
// log (titled by their graph titles); otherwise "Current" and, when compare is on and a
// baseline exists, "Last Results".
std::vector<GraphSeries> BuildGraphSeries(const GraphSettings& settings, const ResultsGrid& grid,
                                          const BaselinePlotFile& baseline, int baselineKind,
                                          const HistoryLog& log, const HistoryTestReader& readTest);

// Where things landed in the last layout, in picture units (y upward).
struct GraphPlotArea {
  double left = 0, right = 1, bottom = 0, top = 1;
};

enum class PanDirection { kLeft, kRight, kUp, kDown };
enum class ZoomAxis { kHorizontal, kVertical };

// Outcome of a press in the graph.
enum class PressResult { kCursorSet, kZoomBoxStarted, kOutside };

struct GraphPageHeader {
  std::string vehicle;
  std::string date;  // mm-dd-yyyy
  std::string time;  // h:mm:ss am/pm
};

class LapGraph {
 public:
  explicit LapGraph(GraphSettings& settings) : settings_(settings) {}

  GraphSettings& Settings() { return settings_; }
  const GraphSettings& Settings() const { return settings_; }

  // New series (after any change of data, axis, compare or history); the cursor goes off and
  // the axes rescale.
  void SetSeries(std::vector<GraphSeries> series);
  const std::vector<GraphSeries>& Series() const { return series_; }
  std::string Title() const;

  // Scaling.
  void FullView();
  // The view as a zoom box in graph units sets it (corners in any order). An axis whose box is
  // not more than 4.5 % of the full range keeps its view.
  void ZoomBox(double x0, double x1, double y0, double y1);
  void Pan(PanDirection direction, bool shift);
  void Zoom(ZoomAxis axis, bool zoomIn, bool shift);
  // Manual scales of the current horizontal axis from settings.manualScales.
  void ApplyManualScales();
  // Re-applies the settings' view (autoscale or the kept ranges), e.g. after a rebuild.
  void Rescale();
  const AxisScale& XAxis() const { return x_; }
  const AxisScale& YAxis() const { return y_; }

  // Cursor.
  bool CursorShown() const { return cursorOn_; }
  double CursorX() const { return cursorX_; }
  // False when no point lies inside the view (the window says kNoPointsOnGraph).
  bool TurnCursorOn();
  void TurnCursorOff() { cursorOn_ = false; }
  // False (the computer beeps) when no point lies that way inside the view.
  bool MoveCursor(bool right, bool shift);
  // One text per series: the value at the cursor in the vertical format and three blanks, or
  // "@" where the series has no point on one side.
  std::vector<std::string> Readouts() const;

  // Menu captions.
  std::string CursorMenuCaption() const { return cursorOn_ ? "Turn Cursor Off" : "Turn Cursor On"; }
  std::string HistoryCaption() const { return settings_.historyMode ? "HISTORY" : "history"; }
  std::string LastCaption() const {
    return (!settings_.historyMode && settings_.compareLast) ? "LAST" : "last";
  }
  // Legend text of series i: its name or new name, in lower case.
  std::string LegendName(int series) const;

  // Lays the graph out for a window of width x height pixels. colourLines false draws every
  // line black with its own dash pattern (black-and-white print); onWhite forces a white page.
  void LayOut(double width, double height, Picture& picture, bool colourLines = true, bool onWhite = false);
  // The printed page: three header lines (columns at 6, 33 and 64 % of the width), then the
  // graph and legend from 5 to 93 % of the page, on white, in points with 11-point type.
  void LayOutPage(double width, double height, const GraphPageHeader& header, bool colourLines,
                  Picture& picture);
  const GraphPlotArea& PlotArea() const { return plot_; }

  // Mouse, in the last layout's units (y upward): a press within a few pixels of a point sets the
  // cursor there; elsewhere in the plot it starts a zoom box, drawn until the release sets the view.
  PressResult Press(double px, double py);
  void Drag(double px, double py);
  // True when the release changed the view.
  bool Release(double px, double py);
  bool Dragging() const { return dragging_; }

  // Graph units of a layout point, and back.
  double DataX(double px) const;
  double DataY(double py) const;
  double PixelX(double x) const;
  double PixelY(double y) const;

 private:
  void SetView(double x0, double x1, double y0, double y1, bool checkShare);
  void FullRanges(double& xLo, double& xHi, double& yLo, double& yHi) const;
  std::vector<double> PointXsInView() const;
  void Draw(double width, double height, double textSize, double left, double bottom, Picture& picture,
            bool colourLines, PenColour text, PenColour gridColour);

  GraphSettings& settings_;
  std::vector<GraphSeries> series_;
  AxisScale x_, y_;
  bool cursorOn_ = false;
  double cursorX_ = 0;
  GraphPlotArea plot_;
  bool dragging_ = false;
  double dragX0_ = 0, dragY0_ = 0, dragX1_ = 0, dragY1_ = 0;
};

}  // namespace ovw
