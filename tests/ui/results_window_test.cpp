// Widget tests, offscreen: "Calculate Lap Times" on the main window runs the lap with its progress
// window and opens the results window with the grid, lap times and notes filled; Back closes it
// and makes the grid the graph baseline; the history window and the summary lines follow the state.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include "lap_window_fixture.h"
#include "results/results_state.h"
#include "tip_closer.h"
#include "ui/history_window_widget.h"
#include "ui/main_window.h"
#include "ui/qt_progress.h"
#include "ui/results_controller.h"
#include "ui/results_window_widget.h"

namespace ovw {
namespace {

using CalcFixture = test::LapWindowFixture;
using test::ButtonCaptioned;

// Drives a whole run from the main window's Calculate button and checks the results window it
// leaves open.
TEST(ResultsWindowWidget, CalculateFromMainWindowOpensFilledResults) {
  CalcFixture f;
  MainWindow w(f.state);
  w.show();
  QPushButton* calculate = w.CommandButtonAt(kCmdCalculate);
  ASSERT_TRUE(calculate->isEnabled());
  calculate->click();

  // The controller is found as a child of the main window, and its results window must exist and
  // be shown.
  auto* controller = w.findChild<ResultsController*>();
  ASSERT_NE(controller, nullptr);
  ResultsWindowWidget* results = controller->Results();
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->isVisible());
  // After the run the progress window is hidden, no message was shown and no override cursor is
  // left. The streamed message reads Shown()[0] only when the check fails, which is only when the
  // list is not empty.
  EXPECT_FALSE(f.progress.isVisible());
  EXPECT_TRUE(f.dialogs.Shown().empty()) << f.dialogs.Shown()[0].text;
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  QTableWidget* grid = results->Grid();
  // The grid has 104 rows and 10 columns, with Time first and CornerGs last.
  EXPECT_EQ(grid->rowCount(), 104);
  EXPECT_EQ(grid->columnCount(), 10);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Time"));
  EXPECT_EQ(grid->horizontalHeaderItem(9)->text(), QStringLiteral("CornerGs"));
  // lastResultRow is the last filled row of the lap results; a lap is expected to fill more than
  // 30 rows.
  const int last = f.state.lap.results.lastResultRow;
  ASSERT_GT(last, 30);
  EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral(".00"));
  // Grid column 5 shows the same text as the results' rpm cell on every filled row, and the row
  // after the last stays empty.
  for (int r = 0; r <= last; ++r) {
    EXPECT_EQ(grid->item(r, 5)->text().toStdString(), f.state.lap.results.Cell(r, kColRpm)) << r;
  }
  EXPECT_TRUE(grid->item(last + 1, 0)->text().isEmpty());
  // Column widths follow their proportions: "% Throttle" is wider than "Time".
  EXPECT_GT(grid->columnWidth(kGridThrottle), grid->columnWidth(kGridTime));

  // rfind with a start of 0 can match only at position 0, so this checks that the first history
  // entry's title starts with the file name.
  const HistoryEntry& test = f.state.history.log.entries[0];
  EXPECT_EQ(test.testTitle.rfind("late model.qvk: ", 0), 0u);
  // The lap time text starts with the logged time, and the notes caption has its fixed start and
  // end.
  EXPECT_TRUE(results->LapTimeText().startsWith(QString::fromStdString(test.lapTime)));
  EXPECT_TRUE(results->NotesCaption().startsWith(QStringLiteral("Notes Summary:  ")));
  EXPECT_TRUE(results->NotesCaption().endsWith(QStringLiteral(".  Click on Notes for more Details.")));

  // Every command of the results window is part of the program now.
  for (const char* caption : {"Analyze Suspension", "Graph", "Print", "Analyze Perf"}) {
    QPushButton* b = ButtonCaptioned(*results, QString::fromUtf8(caption));
    ASSERT_NE(b, nullptr) << caption;
    EXPECT_TRUE(b->isEnabled()) << caption;
  }

  // Back hides the results and makes them the graph baseline; the baseline's row 1 time holds .00,
  // as the grid's first row does.
  ButtonCaptioned(*results, QStringLiteral("Back"))->click();
  EXPECT_FALSE(results->isVisible());
  EXPECT_EQ(f.state.results.graphBaselineKind, kBaselineLastResults);
  EXPECT_EQ(f.state.core.baselinePlot.At(1, kGridTime), ".00");
}

TEST(ResultsWindowWidget, EnterOrSpaceOnACellShowsItsDefinitionAndTheRunLineNamesTheCar) {
  CalcFixture f;
  MainWindow w(f.state);
  w.show();
  w.CommandButtonAt(kCmdCalculate)->click();
  ResultsWindowWidget* results = w.findChild<ResultsController*>()->Results();
  ASSERT_NE(results, nullptr);
  // The run line names the vehicle file and the track before the run's own part.
  EXPECT_TRUE(results->RunLine().startsWith(
      QStringLiteral("Vehicle: Late Model.QVK    Track: 1320 ft, 12 deg banking    Run: ")))
      << results->RunLine().toStdString();

  QTableWidget* grid = results->Grid();
  // Counts the dialogs shown so far, so each key press must add exactly one definition.
  const size_t before = f.dialogs.Shown().size();
  // Return on an rpm cell shows a definition, and Space on a time cell must show a different one.
  grid->setCurrentCell(3, kGridRpm);
  QTest::keyClick(grid, Qt::Key_Return);
  ASSERT_EQ(f.dialogs.Shown().size(), before + 1);
  const std::string rpmDefinition = f.dialogs.Shown().back().text;
  grid->setCurrentCell(3, kGridTime);
  QTest::keyClick(grid, Qt::Key_Space);
  ASSERT_EQ(f.dialogs.Shown().size(), before + 2);
  EXPECT_NE(f.dialogs.Shown().back().text, rpmDefinition) << "each cell its own definition";
  // The same as a click on that cell.
  grid->setCurrentCell(3, kGridRpm);
  emit grid->cellClicked(3, kGridRpm);
  EXPECT_EQ(f.dialogs.Shown().back().text, rpmDefinition);
}

TEST(ResultsWindowWidget, SecondRunShowsImprovementAndHistoryWindowOnRequest) {
  CalcFixture f;
  MainWindow w(f.state);
  w.show();
  w.CommandButtonAt(kCmdCalculate)->click();
  ResultsWindowWidget* results = w.findChild<ResultsController*>()->Results();
  ASSERT_NE(results, nullptr);
  // Setting the history display to always show opens the history window at once.
  results->Model().SetHistoryDisplay(kHistoryAlwaysShow);
  ASSERT_NE(results->History(), nullptr);
  EXPECT_TRUE(results->History()->isVisible());

  // Runs the same calculation again, so the history table then holds both runs.
  w.CommandButtonAt(kCmdCalculate)->click();
  // Same car, same track: no time gained.
  EXPECT_TRUE(results->LapTimeText().endsWith(QStringLiteral("\n.00")));
  EXPECT_TRUE(results->History()->isVisible());
  QTableWidget* table = results->History()->Table();
  // Row 0 of the history table shows log entry 0 with a .00 gain, and row 1 shows entry 1.
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Test Title"));
  EXPECT_EQ(table->item(0, kHistLapTime)->text().toStdString(), f.state.history.log.entries[0].lapTime);
  EXPECT_EQ(table->item(0, kHistTimeGain)->text(), QStringLiteral(".00"));
  EXPECT_EQ(table->item(1, kHistLapTime)->text().toStdString(), f.state.history.log.entries[1].lapTime);
  // Closing the results window hides its history window too.
  results->close();
  EXPECT_FALSE(results->History()->isVisible());
}

TEST(HistoryWindowWidget, EveryColumnOnScreenHasItsWholeCaptionAndTheWindowFitsTheScreen) {
  CalcFixture f;
  // Opened on its own, with an empty second argument, so its columns can be measured.
  HistoryWindowWidget history(f.state, {});
  history.Open();
  QTableWidget* table = history.Table();
  // Each caption needs its text width plus the header margin on both sides.
  const QFontMetrics metrics(table->horizontalHeader()->font());
  const int margin =
      2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table->horizontalHeader());
  int shown = 0;
  for (int c = 0; c < table->columnCount(); ++c) {
    if (table->isColumnHidden(c)) continue;
    ++shown;
    const QString caption = table->horizontalHeaderItem(c)->text();
    EXPECT_FALSE(caption.isEmpty()) << "column " << c << " shown without a caption";
    EXPECT_GE(table->columnWidth(c), metrics.horizontalAdvance(caption) + margin) << caption.toStdString();
  }
  // Twelve columns are shown; hidden ones are skipped in the count and in the width checks.
  EXPECT_EQ(shown, 12) << "title, save and the ten numbers";
  // The whole width of the shown columns fits in the window.
  int columns = 0;
  for (int c = 0; c < table->columnCount(); ++c)
    columns += table->isColumnHidden(c) ? 0 : table->columnWidth(c);
  // The shown widths may use the room of the vertical scroll bar as well as the viewport.
  EXPECT_LE(columns, table->viewport()->width() + table->verticalScrollBar()->width());

  // Asked to open below a window at the foot of the screen, it stays on the screen.
  const QRect available = history.screen()->availableGeometry();
  for (const QPoint wanted : {QPoint(available.left() + 40, available.bottom() - 20),
                              QPoint(available.right() - 10, available.top() + 10), available.topLeft()}) {
    history.PlaceNear(wanted);
    EXPECT_TRUE(available.contains(history.frameGeometry())) << wanted.x() << "," << wanted.y();
  }
}

TEST(ResultsWindowWidget, ResultsMenuCalculatesAndSummaryShowsSpecs) {
  CalcFixture f;
  // No start-up message window in this test: it would wait for a person.
  std::filesystem::remove(f.tmp / "TEXT/WARNING.TXT");
  MainWindow w(f.state);
  w.show();
  test::TipCloser closer;  // help tip 15 of the first start
  // Cancels the critical-problem window; the count must equal Expected(), which is one under a
  // decimal-comma locale and none otherwise.
  test::CriticalProblemCanceller critical;
  w.StartUp();
  EXPECT_EQ(critical.Cancelled(), test::CriticalProblemCanceller::Expected());
  // Keeps the last label starting with Engine File:, which must name 350 cubic inches followed by
  // a line break.
  QLabel* first = nullptr;
  for (QLabel* l : w.findChildren<QLabel*>()) {
    if (l->text().startsWith(QStringLiteral("Engine File: "))) first = l;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->text().contains(QStringLiteral("350 cubic inches,\n")));

  // Looks through every menu for the action captioned exactly &Calculate Lap Times, with its
  // mnemonic and trailing space.
  QAction* menuCalc = nullptr;
  for (QAction* top : w.menuBar()->actions()) {
    if (!top->menu()) continue;
    for (QAction* a : top->menu()->actions()) {
      if (a->text() == QStringLiteral("&Calculate Lap Times ")) menuCalc = a;
    }
  }
  ASSERT_NE(menuCalc, nullptr);
  ASSERT_TRUE(menuCalc->isEnabled());
  // The menu command runs the lap without any new message and leaves the results window shown.
  const size_t before = f.dialogs.Shown().size();
  menuCalc->trigger();
  EXPECT_EQ(f.dialogs.Shown().size(), before);
  ASSERT_NE(w.findChild<ResultsController*>()->Results(), nullptr);
  EXPECT_TRUE(w.findChild<ResultsController*>()->Results()->isVisible());
}

}  // namespace
}  // namespace ovw
