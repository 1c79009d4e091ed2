// Widget tests of the roll-centre and camber table window, offscreen: opened from the front
// screen's menu, both grids filled with their headings, the baseline rows after a save, a row
// selection snapped to whole groups, Esc as Back, and 11 columns that fit without scrolling.
#include "ui/rc_table_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "files/vehicle_file.h"
#include "screens/library_windows.h"
#include "support/recording_printer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "ui/front_screen_window.h"
#include "ui/table_graph_window.h"

namespace ovw {
namespace {

using test::RecordingPrinter;
using test::ScriptedDialogs;
using test::TempFolder;

// State is declared before front, so front is destroyed first and never outlives the state parts
// it is built on.
struct TableFixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  RecordingPrinter printer;
  AppState state;
  std::unique_ptr<FrontScreen> front;
  TableFixture() {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
    state.ports.printer = &printer;
    for (int tip = 0; tip < TipFlags::kCount; ++tip) state.core.config.tips.Set(tip, TipFlags::kNeverAgain);
    FileContext ctx = FileContextOf(state);
    // Loads a shipped front-suspension file so both tables have real specs to compute from.
    EXPECT_TRUE(
        ReadSpecFile(ctx, kKindFront, OpenMode::Open, tmp.Path() / "XFRONT" / "Late-Model-Limited").Ok());
    // Clearing the change flags after loading lets tests show that the table window itself marks
    // nothing changed.
    state.core.specs.changed.Clear();
    front = std::make_unique<FrontScreen>(state.core.specs, state.core.folder, dialogs, state.suspension,
                                          state.files, state.core.config);
    front->Load();
    // These row and column settings give the 6 × 6 grids checked below, heading row and column
    // included.
    state.suspension.rcTable.settings = {1, "0", "2", 2, "0", "4", 2};
  }
};

QString Cell(QTableWidget* grid, int row, int column) {
  QTableWidgetItem* item = grid->item(row, column);
  // A missing item reads as an empty string, so callers can test isEmpty without checking for
  // null.
  return item ? item->text() : QString();
}

TEST(RcTableWindow, OpensFromTheFrontScreenMenu) {
  TableFixture f;
  FrontScreenWindow w(f.state);
  w.show();
  QAction* open = w.Action(QStringLiteral("Roll Center Table"));
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->isEnabled());
  ASSERT_NE(w.Action(QStringLiteral("Camber Table")), nullptr);
  EXPECT_TRUE(w.Action(QStringLiteral("Camber Table"))->isEnabled());
  QString title;
  int rows = 0;
  // The zero-delay timer fires inside the modal window's event loop, which trigger() blocks on. An
  // ASSERT inside the lambda only returns from the lambda.
  QTimer::singleShot(0, [&] {
    auto* table = qobject_cast<RcTableWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(table, nullptr);
    title = table->windowTitle();
    rows = table->Grid(0)->rowCount();
    QTest::keyClick(table, Qt::Key_Escape);  // Esc is Back
  });
  open->trigger();
  EXPECT_EQ(title, QStringLiteral("Roll Center Table - Height & Offset Left of Center"));
  EXPECT_EQ(rows, 6);
  EXPECT_TRUE(w.isVisible());
  // Closing with Esc leaves the front specs unmarked.
  EXPECT_EQ(f.state.core.specs.changed.front, 0);
}

TEST(RcTableWindow, FillsBothGridsAndShowsTheBaselineRows) {
  TableFixture f;
  RcTableWindow w(f.state, *f.front, kCamberTable);
  w.show();
  for (int g = 0; g < 2; ++g) {
    QTableWidget* grid = w.Grid(g);
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(grid->columnCount(), 6);
    EXPECT_EQ(Cell(grid, 0, 0), QStringLiteral("Roll, deg"));
    EXPECT_EQ(Cell(grid, 0, 2), QStringLiteral(".50"));
    EXPECT_EQ(Cell(grid, 5, 0), QStringLiteral("4.00"));
    EXPECT_FALSE(Cell(grid, 3, 3).isEmpty());
  }
  EXPECT_EQ(w.Grid(0)->accessibleName(), QStringLiteral(" Right"));
  EXPECT_EQ(w.Grid(1)->accessibleName(), QStringLiteral(" Left"));
  EXPECT_EQ(w.BaselineMenu()->title(), QStringLiteral("Baseline (hide previous results)"));
  QAction* graph = w.Action(QStringLiteral("&Graph"));
  ASSERT_NE(graph, nullptr);
  EXPECT_TRUE(graph->isEnabled());
  // Graph with nothing picked says how to pick rows and opens nothing.
  const size_t messagesBefore = f.dialogs.Messages().size();
  graph->trigger();
  // Graph with no rows picked adds exactly one message and creates no graph window.
  EXPECT_EQ(f.dialogs.Messages().size(), messagesBefore + 1);
  EXPECT_EQ(w.findChild<TableGraphWindow*>(), nullptr);
  EXPECT_TRUE(w.Action(QStringLiteral("Specs for Table Rows && Columns"))->isEnabled());

  // The typed baseline name and the Yes answer are consumed by the save that follows.
  f.dialogs.Typing(std::string("stock")).Answering(Answer::Yes);
  w.Action(QStringLiteral("Save This Data as Baseline"))->trigger();
  QTableWidget* upper = w.Grid(0);
  // After the save the upper grid grows from 6 rows to 16, with new, base and difference rows for
  // each value.
  EXPECT_EQ(upper->rowCount(), 16);
  EXPECT_EQ(Cell(upper, 1, 0), QStringLiteral(".00 (new)"));
  EXPECT_EQ(Cell(upper, 2, 0), QStringLiteral(".00 (base)"));
  EXPECT_EQ(Cell(upper, 3, 0), QStringLiteral("Difference"));
  EXPECT_EQ(Cell(upper, 3, 1), QStringLiteral(".00"));
  EXPECT_EQ(w.BaselineMenu()->title(), QStringLiteral("Baseline (show saved results)"));
  // A selection from a base row to a difference row takes whole groups.
  upper->setRangeSelected(QTableWidgetSelectionRange(2, 0, 6, 5), true);
  const QList<QTableWidgetSelectionRange> ranges = upper->selectedRanges();
  ASSERT_EQ(ranges.size(), 1);
  EXPECT_EQ(ranges.front().topRow(), 1);
  EXPECT_EQ(ranges.front().bottomRow(), 6);
  // Graph draws the picked rows in the table graph window.
  graph->trigger();
  auto* graphWindow = w.findChild<TableGraphWindow*>();
  ASSERT_NE(graphWindow, nullptr);
  // Lets the graph window lay out and draw before its lines are read.
  QApplication::processEvents();
  EXPECT_FALSE(graphWindow->CurrentPicture().Lines().empty());
  graphWindow->close();

  f.dialogs.Typing(std::string("Saturday"));
  w.Action(QStringLiteral("&Print"))->trigger();
  ASSERT_EQ(f.printer.documents.size(), 1u);
  EXPECT_EQ(f.printer.documents[0].pages.at(0).lines.at(1), "Report Comment: Saturday");
}

TEST(RcTableWindow, ElevenColumnsFitWithoutScrollingAt1280By800) {
  TableFixture f;
  f.state.suspension.rcTable.settings = {1, "0", "5", 2, "0", "9", 2};  // 10 rows by 11 columns
  RcTableWindow w(f.state, *f.front, kRollCentreTable);
  w.resize(1280, 800);
  w.show();
  // Queued for the baseline save called directly on the model; Refresh then rebuilds the grids
  // from it.
  f.dialogs.Typing(std::string("")).Answering(Answer::Yes);
  w.Model().SaveAsBaseline();
  w.Refresh();
  QApplication::processEvents();
  for (int g = 0; g < 2; ++g) {
    QTableWidget* grid = w.Grid(g);
    // Twelve columns are the 11 value columns plus the heading column.
    EXPECT_EQ(grid->columnCount(), 12);
    // A maximum of 0 means the horizontal scrollbar has nothing to scroll, so all columns fit.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    for (int r = 0; r < grid->rowCount(); ++r) {
      const QString text = Cell(grid, r, 0);
      // Every heading in column 0, including the longer baseline labels, must fit its column
      // without being clipped.
      EXPECT_LE(grid->fontMetrics().horizontalAdvance(text), grid->columnWidth(0)) << text.toStdString();
    }
  }
  int menuWidth = 0;
  // The summed widths of the menu items must fit in the menu bar, so no item wraps or overflows.
  for (QAction* a : w.MenuBar()->actions()) menuWidth += w.MenuBar()->actionGeometry(a).width();
  EXPECT_LE(menuWidth, w.MenuBar()->width());
  EXPECT_LE(w.height(), 800);
}

}  // namespace
}  // namespace ovw
