// The lap graph model: tick steps, the lap series, the views (full, zoom box, pan and zoom steps,
// manual scales), the cursor with its readouts, the layout's hit test and the kept settings.
#include "results/lap_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "results/results_fixture.h"
#include "results/results_state.h"

namespace ovw {

namespace {

// A half lap of n rows: time i/2 s, feet 100 i, RPM 5000 + 100 i.
ResultsGrid HalfLap(int n) {
  std::vector<test::Row> rows;
  for (int i = 0; i < n; ++i) {
    rows.push_back({std::to_string(i / 2.0), std::to_string(100 * i), "90.0", ".30", "100",
                    std::to_string(5000 + 100 * i), " - ", " - ", "0", ".20"});
  }
  return BuildResultsGrid(test::MakeResults(rows));
}

GraphSeries Line(std::string name, std::vector<GraphPoint> points) {
  points.resize(kGraphPoints, points.back());
  return {std::move(name), std::move(points)};
}

}  // namespace

TEST(GraphAxis, TickSteps) {
  struct Case {
    double a, b;
    bool zero;
    double min, max, step;
    std::string format;
  };
  const Case cases[] = {
      {0, 0.11, true, 0, 0.12, 0.02, ".000"},        // below 1: the floor of the logarithm finds a step
      {0.2, 0.5, false, 0.2, 0.5, 0.05, ".000"},     // zoomed: the ends stay away from zero
      {0.2, 0.5, true, 0, 0.5, 0.05, ".000"},        // full view reaches zero
      {-5, -1, true, -5, 0, 0.5, "#####.0"},         // negative: zero is the upper end
      {4000, 6000, true, 0, 6000, 1000, "####0"},    // away from zero
      {5000, 5500, false, 5000, 5500, 50, "####0"},  // zoomed: not shown from 0
      {100, 100, true, 0, 100, 12.5, "#####.0"},     // flat: from 0 to its value
      {0, 0, true, 0, 1, 0.125, ".000"},             // flat at zero: 0 to 1
      {-3, -3, true, -3, 0, 0.5, "#####.0"},         // flat below zero
      {0, 0.004, true, 0, 0.004, 0.0005, ".00000"},  // a tiny span keeps five decimals
      {NAN, 3, true, 0, 1, 0.125, ".000"},           // not a number: a readable axis anyway
      {7871, 3846, true, 0, 8000, 1000, "####0"},    // ends in either order
  };
  for (const Case& c : cases) {
    const AxisScale s = TickScale(c.a, c.b, c.zero);
    EXPECT_NEAR(s.min, c.min, 1e-9) << c.a << " " << c.b;
    EXPECT_NEAR(s.max, c.max, 1e-9) << c.a << " " << c.b;
    EXPECT_NEAR(s.step, c.step, 1e-12) << c.a << " " << c.b;
    EXPECT_NEAR(s.min + s.count * s.step, s.max, 1e-9);
    EXPECT_LE(s.count, 12);
    EXPECT_EQ(s.format, c.format) << c.a << " " << c.b;
  }
  EXPECT_EQ(TickLabels(TickScale(-3, 3, true)),
            (std::vector<std::string>{"-3.0", "-2.0", "-1.0", ".0", "1.0", "2.0", "3.0"}));
}

TEST(LapGraphSeries, HalfLapIsDrawnTwiceThenHeld) {
  const ResultsGrid grid = HalfLap(5);
  GraphSettings s;
  s.dataColumn = kGridRpm;
  const auto series = BuildGraphSeries(s, grid, {}, kBaselineNone, HistoryLog{}, nullptr);
  ASSERT_EQ(series.size(), 1u);
  const auto& p = series[0].points;
  ASSERT_EQ(p.size(), 208u);
  EXPECT_EQ(series[0].name, "Current");
  for (int j = 0; j < 5; ++j) {
    EXPECT_DOUBLE_EQ(p[j].x, j / 2.0);
    EXPECT_DOUBLE_EQ(p[j].y, 5000 + 100 * j);
    // Points N+1 .. 2N repeat the half lap shifted by the last x.
    EXPECT_DOUBLE_EQ(p[5 + j].x, 2.0 + j / 2.0);
    EXPECT_DOUBLE_EQ(p[5 + j].y, p[j].y);
  }
  for (int j = 10; j < 208; ++j) {
    EXPECT_DOUBLE_EQ(p[j].x, p[9].x);
    EXPECT_DOUBLE_EQ(p[j].y, p[9].y);
  }
  // A full table of 104 rows wraps at 104.
  const auto full = BuildGraphSeries(s, HalfLap(104), {}, kBaselineNone, HistoryLog{}, nullptr);
  EXPECT_DOUBLE_EQ(full[0].points[104].x, full[0].points[103].x);
  EXPECT_DOUBLE_EQ(full[0].points[207].x, 2 * full[0].points[103].x);
}

TEST(LapGraphSeries, ComparisonAndHistory) {
  const ResultsGrid grid = HalfLap(6);
  GraphSettings s;
  s.compareLast = true;
  // No last results yet: no comparison line (not a line at zero).
  EXPECT_EQ(BuildGraphSeries(s, grid, {}, kBaselineNone, HistoryLog{}, nullptr).size(), 1u);
  BaselinePlotFile baseline;
  for (int r = 0; r <= 6; ++r)
    for (int c = 0; c < 10; ++c) baseline.Set(r, c, grid.Cell(r, c));
  auto two = BuildGraphSeries(s, grid, baseline, kBaselineLastResults, HistoryLog{}, nullptr);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].name, "Last Results");
  EXPECT_DOUBLE_EQ(two[1].points[3].y, 5300);

  // History mode beats compare; a test that cannot be read is skipped, not drawn under its title.
  HistoryLog log;
  log.entries[0].testTitle = "car: now";
  log.entries[0].graphTitle = "car 1:45 pm";
  for (int k = 1; k <= 8; ++k) {
    log.entries[k].testTitle = "test " + std::to_string(k);
    log.entries[k].graphTitle = "graph " + std::to_string(k);
    log.entries[k].graphFlag = 1;
  }
  log.entries[2].graphFlag = 0;
  s.historyMode = true;
  std::vector<int> asked;
  const HistoryTestReader reader = [&](int index) -> std::optional<HistoryResultsTable> {
    asked.push_back(index);
    if (index == 3) return std::nullopt;
    HistoryResultsTable t{};
    for (int r = 0; r < 4; ++r) {
      t[r][kGridTime] = std::to_string(r);
      t[r][kGridRpm] = std::to_string(6000 + index);
    }
    return t;
  };
  const auto overlay = BuildGraphSeries(s, grid, baseline, kBaselineLastResults, log, reader);
  EXPECT_EQ(asked, (std::vector<int>{1, 3, 4, 5, 6, 7}));  // six marked tests at most
  std::vector<std::string> names;
  for (const auto& x : overlay) names.push_back(x.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"car 1:45 pm", "graph 1", "graph 4", "graph 5", "graph 6", "graph 7"}));
  EXPECT_DOUBLE_EQ(overlay[2].points[0].y, 6004);

  s.historyChoice = 2;  // current and last test only
  asked.clear();
  EXPECT_EQ(BuildGraphSeries(s, grid, baseline, kBaselineLastResults, log, reader).size(), 2u);
  EXPECT_EQ(asked, (std::vector<int>{1}));
}

TEST(LapGraphView, ZoomBoxPanAndZoomSteps) {
  GraphSettings s;
  LapGraph g(s);
  g.SetSeries({Line("a", {{0, 5000}, {10, 5200}, {20, 5500}})});
  EXPECT_TRUE(s.autoscale);
  EXPECT_EQ(g.YAxis().min, 0);  // full view reaches zero

  // A box smaller than 4.5 % of the full range on one axis leaves that axis alone.
  const AxisScale yBefore = g.YAxis();
  g.ZoomBox(10, 2, 5000, 5010);
  EXPECT_FALSE(s.autoscale);
  EXPECT_DOUBLE_EQ(g.XAxis().min, 2);
  EXPECT_DOUBLE_EQ(g.XAxis().max, 10);
  EXPECT_DOUBLE_EQ(g.YAxis().max, yBefore.max);

  g.ZoomBox(2, 10, 5000, 5500);
  EXPECT_DOUBLE_EQ(g.YAxis().min, 5000);  // no zero rule on a zoom
  EXPECT_DOUBLE_EQ(g.YAxis().max, 5500);

  const double step = g.XAxis().step;
  g.Pan(PanDirection::kLeft, false);
  EXPECT_DOUBLE_EQ(g.XAxis().min, 2 + step);
  g.Pan(PanDirection::kRight, true);  // Shift: four steps
  EXPECT_DOUBLE_EQ(g.XAxis().min, 2 + step - 4 * step);
  const double yStep = g.YAxis().step;
  g.Pan(PanDirection::kUp, false);
  EXPECT_DOUBLE_EQ(g.YAxis().min, 5000 - yStep);

  g.FullView();
  const double wide = g.XAxis().max - g.XAxis().min;
  g.Zoom(ZoomAxis::kHorizontal, false, false);
  EXPECT_GT(g.XAxis().max - g.XAxis().min, wide);

  // Zooming in again and again: the step halves near 20 % of the full range and with Shift the
  // ends never meet or cross.
  for (int i = 0; i < 30; ++i) {
    g.Zoom(ZoomAxis::kHorizontal, true, true);
    ASSERT_GT(g.XAxis().max, g.XAxis().min);
    ASSERT_TRUE(std::isfinite(g.XAxis().step));
  }
  for (int i = 0; i < 30; ++i) {
    g.Zoom(ZoomAxis::kVertical, true, false);
    ASSERT_GT(g.YAxis().max, g.YAxis().min);
  }
}

TEST(LapGraphView, ManualScalesOfTheCurrentAxis) {
  GraphSettings s;
  s.manualScales = {30, 5, 7000, 4000, 2000, 500, 150, 50};
  LapGraph g(s);
  g.SetSeries({Line("a", {{0, 5000}, {1500, 6000}})});
  g.ApplyManualScales();
  EXPECT_FALSE(s.autoscale);
  EXPECT_DOUBLE_EQ(g.XAxis().min, 5);
  EXPECT_DOUBLE_EQ(g.XAxis().max, 30);
  EXPECT_DOUBLE_EQ(g.YAxis().min, 4000);
  s.distanceAxis = true;
  g.ApplyManualScales();
  EXPECT_DOUBLE_EQ(g.XAxis().min, 500);
  EXPECT_DOUBLE_EQ(g.YAxis().max, 150);
}

TEST(LapGraphCursor, MovesReadoutsAndBeeps) {
  GraphSettings s;
  LapGraph g(s);
  g.SetSeries({Line("Current", {{0, 10}, {1, 20}, {2, 30}, {3, 40}}),
               Line("Last Results", {{0.5, 100}, {1.5, 200}})});
  ASSERT_TRUE(g.TurnCursorOn());
  EXPECT_DOUBLE_EQ(g.CursorX(), 0);
  EXPECT_EQ(g.CursorMenuCaption(), "Turn Cursor Off");
  // The second line has no point left of 0: an at sign.
  // Readouts take the vertical tick format (0 to 200: whole numbers) and three blanks.
  EXPECT_EQ(g.Readouts(), (std::vector<std::string>{"10   ", "@"}));
  EXPECT_FALSE(g.MoveCursor(false, false));  // nothing to the left: beep, no move
  EXPECT_DOUBLE_EQ(g.CursorX(), 0);
  ASSERT_TRUE(g.MoveCursor(true, false));
  EXPECT_DOUBLE_EQ(g.CursorX(), 0.5);  // the nearest point of any line
  EXPECT_EQ(g.Readouts(), (std::vector<std::string>{"15   ", "100   "}));
  ASSERT_TRUE(g.MoveCursor(true, true));  // Shift: 20 % of the view further, then the next point
  EXPECT_GE(g.CursorX(), 0.5 + 0.2 * (g.XAxis().max - g.XAxis().min));
  // Any change of view turns the cursor off.
  g.Pan(PanDirection::kLeft, false);
  EXPECT_FALSE(g.CursorShown());

  // No point in view: the cursor cannot be turned on.
  g.ZoomBox(100, 200, 1000, 2000);
  EXPECT_FALSE(g.TurnCursorOn());
}

TEST(LapGraphLayout, PressNearAPointSetsTheCursorElsewhereDragsABox) {
  GraphSettings s;
  LapGraph g(s);
  g.SetSeries({Line("Current", {{0, 0}, {5, 50}, {10, 100}})});
  Picture pic;
  g.LayOut(1280, 720, pic);
  EXPECT_NE(pic.FindText(" Ovalwright v3.5    Eng RPM vs Time"), nullptr);
  EXPECT_NE(pic.FindText("current"), nullptr);  // legend in lower case
  EXPECT_NE(pic.FindText("Time, Seconds"), nullptr);
  const GraphPlotArea a = g.PlotArea();
  EXPECT_GT(a.right, a.left);
  // Nothing of the legend overlaps the plot.
  const PictureText* legend = pic.FindText("current");
  EXPECT_GT(legend->x, a.right);

  EXPECT_EQ(g.Press(g.PixelX(5) + 2, g.PixelY(50) - 2), PressResult::kCursorSet);
  EXPECT_DOUBLE_EQ(g.CursorX(), 5);
  // The cursor's "@" label hangs inside the plot from its top edge, clear of the vertical axis
  // title that sits above the plot's top-left corner.
  g.LayOut(1280, 720, pic);
  const PictureText* at = pic.FindText("@ 5.0");
  ASSERT_NE(at, nullptr);
  EXPECT_LT(at->y, a.top);
  EXPECT_EQ(at->baseline, TextBaseline::kTop);
  EXPECT_EQ(g.Press(g.PixelX(1), g.PixelY(80)), PressResult::kZoomBoxStarted);
  g.Drag(g.PixelX(4), g.PixelY(60));
  g.LayOut(1280, 720, pic);
  EXPECT_EQ(pic.Boxes().size(), 2u);  // the plot frame and the rubber box
  EXPECT_TRUE(g.Release(g.PixelX(4), g.PixelY(60)));
  EXPECT_NEAR(g.XAxis().min, 1, 0.5);
  EXPECT_NEAR(g.XAxis().max, 4, 0.5);
  EXPECT_FALSE(s.autoscale);
  EXPECT_EQ(g.Press(-5, -5), PressResult::kOutside);
}

TEST(LapGraphSettings, ConfigurationRoundTrip) {
  GraphSettings s;
  s.background = kBackGrey;
  s.manualScales = {30, 5, 7000, 4000, 2000, 500, 150, 50};
  s.lineThickness = 4;
  s.grid = kGridNone;
  ConfigFile config;
  GraphSettingsToConfig(s, config);
  GraphSettings back;
  GraphSettingsFromConfig(config, back);
  EXPECT_EQ(back.background, kBackGrey);
  EXPECT_EQ(back.manualScales, s.manualScales);
  EXPECT_EQ(back.lineThickness, 4);
  EXPECT_EQ(back.grid, kGridNone);
  // Values no window offers fall back to the defaults.
  config.graphBackground = 3;
  config.graphLineThickness = 5;
  config.graphOption = 9;
  GraphSettingsFromConfig(config, back);
  EXPECT_EQ(back.background, kBackBlack);
  EXPECT_EQ(back.lineThickness, 0);
  EXPECT_EQ(back.grid, kGridStandard);
}

}  // namespace ovw
