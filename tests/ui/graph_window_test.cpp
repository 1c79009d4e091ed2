// Widget tests, offscreen: the lap graph opens from the results window's Graph, a drag zooms, a
// click on a line shows the readouts, Save Graph As writes a PNG and a PDF, printing goes to the
// print page (and on to a PDF with no printer installed); the table graph draws one line per row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "lap_window_fixture.h"
#include "tip_closer.h"
#include "ui/lap_graph_window.h"
#include "ui/main_window.h"
#include "ui/qt_printer.h"
#include "ui/qt_progress.h"
#include "ui/results_controller.h"
#include "ui/results_window_widget.h"
#include "ui/table_graph_window.h"

namespace ovw {
namespace {

using GraphFixture = test::LapWindowFixture;
using test::ButtonCaptioned;

// Calculates a lap on the main window and opens its graph from the results window.
LapGraphWindow* OpenGraph(MainWindow& w) {
  w.show();
  w.CommandButtonAt(kCmdCalculate)->click();
  ResultsWindowWidget* results = w.findChild<ResultsController*>()->Results();
  if (!results) return nullptr;
  QPushButton* graph = ButtonCaptioned(*results, QStringLiteral("Graph"));
  if (!graph || !graph->isEnabled()) return nullptr;
  graph->click();
  return results->GraphWindow();
}

}  // namespace

TEST(LapGraphWindow, OpensFromResultsZoomsReadsAndSaves) {
  GraphFixture f;
  test::TipCloser tips;
  MainWindow w(f.state);
  LapGraphWindow* g = OpenGraph(w);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->isVisible());
  g->resize(1280, 720);
  QApplication::processEvents();
  ASSERT_EQ(g->Graph().Series().size(), 1u);
  EXPECT_TRUE(g->windowTitle().startsWith(QStringLiteral("Ovalwright v3.5  [ ")));
  GraphCanvas* canvas = g->Canvas();
  canvas->grab();  // lays the graph out for the canvas
  EXPECT_NE(canvas->CurrentPicture().FindText(" Ovalwright v3.5    Eng RPM vs Time"), nullptr);

  // Every toolbar button carries its tip as its accessible name.
  QAction* full = g->ActionNamed(QStringLiteral("Let program autoscale graph to fill screen."));
  ASSERT_NE(full, nullptr);

  // A drag away from the lines zooms to the box.
  const LapGraph& graph = g->Graph();
  const QPoint from = canvas->WidgetPoint(2, graph.YAxis().max * 0.95);
  const QPoint to = canvas->WidgetPoint(6, graph.YAxis().max * 0.55);
  QTest::mousePress(canvas, Qt::LeftButton, {}, from);
  QTest::mouseMove(canvas, to);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
  EXPECT_FALSE(graph.Settings().autoscale);
  EXPECT_NEAR(graph.XAxis().min, 2, 1);
  EXPECT_NEAR(graph.XAxis().max, 6, 1);
  EXPECT_GT(graph.YAxis().min, 0);  // no zero rule on a zoom

  full->trigger();
  EXPECT_TRUE(graph.Settings().autoscale);

  // A click on a point of the line puts the cursor there and shows the readouts as text.
  const GraphPoint p = graph.Series()[0].points[20];
  canvas->grab();
  const QPoint at = canvas->WidgetPoint(p.x, p.y);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
  ASSERT_TRUE(graph.CursorShown());
  EXPECT_NEAR(graph.CursorX(), p.x, 0.3);
  EXPECT_TRUE(g->ReadoutText().contains(QStringLiteral("current: "))) << g->ReadoutText().toStdString();
  // Any change of view turns the cursor off.
  full->trigger();
  EXPECT_FALSE(graph.CursorShown());

  const QString png = QString::fromStdString((f.tmp / "rpm.png").string());
  const QString pdf = QString::fromStdString((f.tmp / "rpm.pdf").string());
  ASSERT_TRUE(g->SaveGraph(png));
  ASSERT_TRUE(g->SaveGraph(pdf));
  QImage image(png);
  EXPECT_GE(image.width(), 1280);
  // Saved on white whatever the screen's background.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));
}

TEST(LapGraphWindow, PrintsThePageWithNoPrinterInstalled) {
  GraphFixture f;
  test::TipCloser tips;
  MainWindow w(f.state);
  LapGraphWindow* g = OpenGraph(w);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->PrintGraph(false));
  ASSERT_EQ(f.printer.documents.size(), 1u);
  const PrintDocument& doc = f.printer.documents[0];
  ASSERT_EQ(doc.pages.size(), 1u);
  ASSERT_TRUE(doc.pages[0].picture.has_value());
  EXPECT_TRUE(doc.landscape);
  EXPECT_GT(doc.pages[0].picture->width, 2000);

  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  const QString path = QString::fromStdString((f.tmp / "printed.pdf").string());
  pdf.setOutputFileName(path);
  ASSERT_TRUE(QtPrinter::PrintTo(pdf, doc));
  EXPECT_GT(QFile(path).size(), 1000);
}

TEST(LapGraphWindow, GraphRefusedAfterRetrieval) {
  GraphFixture f;
  test::TipCloser tips;
  MainWindow w(f.state);
  w.show();
  w.CommandButtonAt(kCmdCalculate)->click();
  ResultsWindowWidget* results = w.findChild<ResultsController*>()->Results();
  ASSERT_NE(results, nullptr);
  f.state.history.log.specsRetrieved = true;
  const std::size_t before = f.dialogs.Shown().size();
  ButtonCaptioned(*results, QStringLiteral("Graph"))->click();
  EXPECT_EQ(results->GraphWindow(), nullptr);
  ASSERT_EQ(f.dialogs.Shown().size(), before + 1);
  EXPECT_EQ(f.dialogs.Shown().back().text,
            "Graphs not available after retrieving a file from History until you recalculate performance.");
}

TEST(TableGraphWindow, DrawsOneLinePerSelectedRow) {
  GraphFixture f;
  RcGraph graph;
  graph.title = "Camber, deg   vs   Dive";
  graph.verticalTitle = "Camber, deg";
  graph.horizontalTitle = "Dive, in";
  for (const char* name : {"Right 1.0 (new)", "Right 1.0 (base)", "Left 1.0 (new)"}) {
    graph.lines.push_back({name, {0, 1, 2}, {-1.0, -1.5, -2.0}});
  }
  TableGraphWindow* window = ShowTableGraph(f.state, graph, nullptr);
  ASSERT_NE(window, nullptr);
  window->grab();
  const Picture& pic = window->CurrentPicture();
  for (const char* name : {"Right 1.0 (new)", "Right 1.0 (base)", "Left 1.0 (new)"})
    EXPECT_NE(pic.FindText(name), nullptr) << name;

  TableGraphOptions options = window->Options();
  options.customTitles = true;
  options.title = "Soft right spring";
  options.newName = "soft";
  options.markers = true;
  window->SetOptions(options);
  window->grab();
  EXPECT_NE(window->CurrentPicture().FindText("Soft right spring"), nullptr);
  EXPECT_NE(window->CurrentPicture().FindText("Right 1.0 (soft)"), nullptr);
  EXPECT_EQ(window->CurrentPicture().Boxes().size(), 1u + 9u);  // the frame and a marker per value
  EXPECT_EQ(f.state.core.config.graphPrintColourOption, 1);     // custom titles kept for the next run
  const QString png = QString::fromStdString((f.tmp / "table.png").string());
  EXPECT_TRUE(window->SaveGraph(png));
  window->close();
}

}  // namespace ovw
