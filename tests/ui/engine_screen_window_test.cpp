// Widget tests of the Engine Specs window, offscreen: opening it from the main window, the
// keyboard through the table, a refused cell, Esc over an untidy table, printing the screen's
// own image with its footer, and a layout that shows every text whole at 1280 x 800.
#include "ui/engine_screen_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "support/recording_printer.h"
#include "support/scripted_dialogs.h"
#include "support/settle_events.h"
#include "support/temp_folder.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"

namespace ovw {
namespace {

using test::RecordingPrinter;
using test::ScriptedDialogs;
using test::Settle;
using test::TempFolder;

// Clock stub that always returns the epoch, so any time it is asked for is fixed.
class FixedClock : public Clock {
 public:
  std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::time_point{}; }
};

struct EngineFixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  RecordingPrinter printer;
  FixedClock clock;
  AppState state;
  EngineFixture() {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
    state.ports.printer = &printer;
    state.ports.clock = &clock;
    for (int tip = 0; tip < TipFlags::kCount; ++tip) state.core.config.tips.Set(tip, TipFlags::kNeverAgain);
    SpecStore& s = state.core.specs;
    s.SetText(kMenuEngine, 1, "358");
    s.SetText(kMenuEngine, 2, "1");
    // Rows are {rpm, torque, hp}. Each hp matches torque × rpm / 5252, for example 400 × 5000 /
    // 5252 ≈ 381, the value checked on opening.
    s.powerCurve[0] = {"3000", "350", "200"};
    s.powerCurve[1] = {"5000", "400", "381"};
    s.powerCurve[2] = {"6500", "370", "458"};
  }
};

TEST(EngineScreenWindow, OpensFromTheEngineButtonAndClosesWithBack) {
  EngineFixture f;
  MainWindow main(f.state);
  main.show();
  main.SpecButtonAt(kSpecButtonEngine)->click();
  Settle();
  auto* screen = qobject_cast<EngineScreenWindow*>(main.OpenSpecScreen());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->windowTitle(), QStringLiteral("Engine Specs   [ Untitled ]"));
  EXPECT_EQ(screen->CellEdit(1, kColumnHp)->text(), QStringLiteral("381"));
  // The cc display is derived from the 358 given for engine spec 1.
  EXPECT_EQ(screen->CcDisplay()->text(), QStringLiteral("5867.6"));
  EXPECT_TRUE(screen->ClcButton()->isVisible());
  EXPECT_TRUE(screen->ClcButton()->isEnabled());
  ASSERT_NE(screen->Action(QStringLiteral("Calculate Power Curve")), nullptr);
  EXPECT_TRUE(screen->Action(QStringLiteral("Calculate Power Curve"))->isEnabled());
  EXPECT_FALSE(screen->FieldWidget(kEngineMethodSpec)->isVisible());
  EXPECT_EQ(screen->CellEdit(2, kColumnTorque)->accessibleName(), QStringLiteral("Tq row 3"));
  // Only opening the screen must leave the vehicle unchanged.
  EXPECT_FALSE(f.state.core.specs.changed.vehicle);

  // Esc over a complete table closes the screen without a question, and the main window no longer
  // reports an open spec screen.
  QTest::keyClick(screen, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(main.OpenSpecScreen(), nullptr);
  EXPECT_TRUE(f.dialogs.Shown().empty());
}

TEST(EngineScreenWindow, KeysMoveThroughTheTableAndARefusedCellKeepsFocus) {
  EngineFixture f;
  EngineScreenWindow w(f.state);
  w.show();
  QApplication::setActiveWindow(&w);
  w.CellEdit(0, kColumnRpm)->setFocus();
  Settle();
  // Tab moves across the row. Down and Return move to the next row in the same column, and Up
  // moves back.
  QTest::keyClick(w.CellEdit(0, kColumnRpm), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.CellEdit(0, kColumnTorque));
  QTest::keyClick(w.CellEdit(0, kColumnTorque), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w.CellEdit(1, kColumnTorque));
  QTest::keyClick(w.CellEdit(1, kColumnTorque), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.CellEdit(2, kColumnTorque));
  QTest::keyClick(w.CellEdit(2, kColumnTorque), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w.CellEdit(1, kColumnTorque));

  QLineEdit* cell = w.CellEdit(1, kColumnTorque);
  cell->selectAll();
  // A torque of 0 is refused with a Warning. The cell returns to 400, keeps the focus, and no
  // changed flag is set.
  QTest::keyClicks(cell, QStringLiteral("0"));
  QTest::keyClick(cell, Qt::Key_Tab);
  Settle();
  ASSERT_EQ(f.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Warning");
  EXPECT_EQ(cell->text(), QStringLiteral("400"));
  EXPECT_EQ(QApplication::focusWidget(), cell);
  EXPECT_EQ(f.state.core.specs.changed, ChangedFlags{});

  // 420 is accepted. The row's hp is recomputed as 420 × 5000 / 5252 ≈ 399.8, shown as "400", and
  // two of the changed flags are set.
  cell->selectAll();
  QTest::keyClicks(cell, QStringLiteral("420"));
  QTest::keyClick(cell, Qt::Key_Return);
  Settle();
  EXPECT_EQ(w.CellEdit(1, kColumnHp)->text(), QStringLiteral("400"));
  EXPECT_EQ(f.state.core.specs.changed, (ChangedFlags{1, 1, 0, 0}));
}

TEST(EngineScreenWindow, EscOverAnUntidyTableAsksToCleanUp) {
  EngineFixture f;
  // Emptying row 1's hp leaves an incomplete row, which Esc offers to clean up.
  f.state.core.specs.powerCurve[1].hp.clear();
  auto* w = new EngineScreenWindow(f.state);
  // The window deletes itself when closed. The QPointer turns null at that point, which is how
  // closing is checked.
  w->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<EngineScreenWindow> alive = w;
  w->show();
  // Yes removes the incomplete row, so row 2, with 6500 rpm, moves up to row 1.
  f.dialogs.Answering(Answer::Yes);
  QTest::keyClick(w, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(alive.isNull());
  ASSERT_EQ(f.dialogs.Questions().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Clean Up Power Curve?");
  EXPECT_EQ(f.state.core.specs.powerCurve[1].rpm, "6500");  // the incomplete row went
}

TEST(EngineScreenWindow, PrintHandsThePrinterTheScreensImageAndFooter) {
  EngineFixture f;
  f.state.core.specs.comments[kKindEngine] = "Fresh heads";
  EngineScreenWindow w(f.state);
  w.show();
  // The queued text answers the print prompt. It appears in the footer, followed by the engine
  // comment.
  f.dialogs.Typing("Heat race");
  w.Action(QStringLiteral("Print"))->trigger();
  ASSERT_EQ(f.printer.documents.size(), 1u);
  const PrintPage& page = f.printer.documents[0].pages.at(0);
  ASSERT_TRUE(page.picture.has_value());
  // The PNG bytes must decode to a real image whose width matches the width the page reports.
  QImage image =
      QImage::fromData(page.picture->png.data(), static_cast<int>(page.picture->png.size()), "PNG");
  EXPECT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), page.picture->width);
  EXPECT_TRUE(w.Footer()->text().startsWith(QStringLiteral("Vehicle: Untitled        ")));
  EXPECT_TRUE(w.Footer()->text().endsWith(QStringLiteral("\nHeat race\nFresh heads")));
  // After printing, the footer is not visible but the menu bar is.
  EXPECT_FALSE(w.Footer()->isVisible());
  EXPECT_TRUE(w.menuBar()->isVisible());

  // Cancel prints nothing.
  f.dialogs.Typing(std::nullopt);
  // Typing(std::nullopt) makes the scripted prompt return nothing.
  w.Action(QStringLiteral("Print"))->trigger();
  EXPECT_EQ(f.printer.documents.size(), 1u);

  // A screen renders itself without being shown.
  EngineScreenWindow hidden(f.state);
  // Rendering works on a screen that was never shown and leaves it hidden.
  PrintPage blank = hidden.RenderForPrint("Vehicle: Untitled");
  ASSERT_TRUE(blank.picture.has_value());
  EXPECT_GT(blank.picture->width, 400);
  EXPECT_FALSE(hidden.isVisible());
}

TEST(EngineScreenWindow, EveryTextShowsWholeAt1280By800) {
  EngineFixture f;
  EngineScreenWindow w(f.state);
  w.resize(1280, 800);
  w.show();
  Settle();
  auto fits = [](QWidget* widget, const QString& text) {
    return widget->fontMetrics().horizontalAdvance(text) <= widget->contentsRect().width();
  };
  for (QLabel* label : w.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
    EXPECT_TRUE(fits(label, label->text())) << label->text().toStdString();
  }
  // The rows form blocks of 7. Within a block each cell shares its x with the row above. Rows 7
  // and up share their y with row r - 7, so the second block sits beside the first. For example,
  // row 9 lines up in x with row 8 and in y with row 2.
  for (int r = 0; r < kPowerCurveRows; ++r) {
    for (int c = 0; c < kEngineColumns; ++c) {
      QLineEdit* cell = w.CellEdit(r, c);
      // "30000" is the widest entry that each cell must show whole.
      EXPECT_TRUE(fits(cell, QStringLiteral("30000"))) << r << "," << c;
      // Each column lines up with the one above it, in both blocks.
      if (r % 7 != 0) {
        EXPECT_EQ(cell->x(), w.CellEdit(r - 1, c)->x());
      }
      if (r >= 7) {
        EXPECT_EQ(cell->y(), w.CellEdit(r - 7, c)->y());
      }
    }
  }
  int menuWidth = 0;
  // The menu bar's actions must together fit its width, so none is pushed out of sight.
  for (QAction* a : w.menuBar()->actions()) menuWidth += w.menuBar()->actionGeometry(a).width();
  EXPECT_LE(menuWidth, w.menuBar()->width());
  EXPECT_EQ(w.FieldWidget(kDisplacementSpec)->x(), w.FieldWidget(kClutchSpec)->x());
  EXPECT_GT(w.Graph()->width(), 300);
}

}  // namespace
}  // namespace ovw
