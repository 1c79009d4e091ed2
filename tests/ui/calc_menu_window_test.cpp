// Widget tests of the calculation-menu window, offscreen: the engine screen's Clc opens the
// displacement menu, entries recalculate, a refused entry comes back with the focus, and the
// result fills the engine screen's field.
#include "ui/calc_menu_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "ui/engine_screen_window.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

// All tips are set to kNeverAgain so that no tip dialog interrupts the keyboard steps. Engine spec
// 1 starts at "350".
struct CalcFixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  AppState state;
  CalcFixture() {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
    for (int tip = 0; tip < TipFlags::kCount; ++tip) state.core.config.tips.Set(tip, TipFlags::kNeverAgain);
    state.core.specs.SetText(kMenuEngine, 1, "350");
  }
};

// Five passes of processEvents let focus changes, and the events they post in turn, run before the
// checks.
void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Types the way a racer would. selectAll makes the typing replace the old text, and Tab leaves the
// field, which commits the entry.
void TypeAndTab(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  Settle();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);
  Settle();
}

TEST(CalcMenuWindow, EntriesRecalculateAndARefusedEntryKeepsTheFocus) {
  CalcFixture f;
  CalcMenuContext context(f.state.core.folder, f.state.core.specs, f.dialogs);
  // Menu 9 is the displacement menu, as the window title checked below confirms.
  CalcMenu menu(9, context);
  CalcMenuWindow w(f.state, menu, nullptr);
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Displacement Calculation"));
  // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the window's
  // handler for the pick.
  w.PickList(1)->setCurrentIndex(0);
  emit w.PickList(1)->activated(0);
  Settle();
  EXPECT_TRUE(w.TextInput(2)->isEnabled());
  EXPECT_FALSE(w.TextInput(5)->isEnabled());
  EXPECT_EQ(w.TextInput(2)->accessibleName(), QStringLiteral("Bore, in"));
  TypeAndTab(w.TextInput(2), QStringLiteral("4"));
  TypeAndTab(w.TextInput(3), QStringLiteral("3.48"));
  TypeAndTab(w.TextInput(4), QStringLiteral("8"));
  // Bore 4, stroke 3.48 and 8 cylinders give π/4 × 16 × 3.48 × 8 ≈ 349.85, which is shown as
  // 349.8. The 5.73 is the same volume in litres (349.85 / 61.02).
  EXPECT_EQ(w.Output(0)->text(), QStringLiteral("349.8"));
  EXPECT_EQ(w.Output(2)->text(), QStringLiteral("5.73"));

  // A bore of 40 is refused with a Warning. The field returns to its earlier text, " 4" with its
  // leading blank, keeps the focus, and the outputs stay as they were.
  TypeAndTab(w.TextInput(2), QStringLiteral("40"));
  ASSERT_EQ(f.dialogs.Shown().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Warning");
  EXPECT_EQ(w.TextInput(2)->text(), QStringLiteral(" 4"));
  EXPECT_TRUE(w.TextInput(2)->hasFocus());
  EXPECT_EQ(w.Output(0)->text(), QStringLiteral("349.8"));
}

TEST(CalcMenuWindow, TheEngineClcOpensTheMenuAndUseFillsTheField) {
  CalcFixture f;
  EngineScreenWindow engine(f.state);
  engine.show();
  Settle();
  bool seen = false;
  // The Clc window is modal, so the click below does not return until it closes. The zero-delay
  // timer runs this lambda inside the modal event loop. A failed ASSERT only leaves the lambda, so
  // the seen flag is what proves the lambda ran.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<CalcMenuWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    seen = true;
    // Pick 2 takes its input in field 6. 5.7 litres × 61.02 ≈ 347.8 cubic inches.
    w->PickList(1)->setCurrentIndex(2);
    emit w->PickList(1)->activated(2);
    TypeAndTab(w->TextInput(6), QStringLiteral("5.7"));
    EXPECT_EQ(w->Output(0)->text(), QStringLiteral("347.8"));
    // The result button closes the menu. Afterwards the value must be in the cubic-inch spec and
    // in the engine screen's field, and the engine must be flagged as changed.
    w->ResultButton()->click();
  });
  engine.ClcButton()->click();
  Settle();
  EXPECT_TRUE(seen);
  EXPECT_EQ(f.state.core.specs.Text(kCubicInches), "347.8");
  auto* field = qobject_cast<QLineEdit*>(engine.FieldWidget(1));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), QStringLiteral("347.8"));
  EXPECT_EQ(f.state.core.specs.changed.engine, 1);
}

TEST(CalcMenuWindow, CancelWritesNothingAndAnUnknownMenuSaysSo) {
  CalcFixture f;
  // A single timer serves only the first OpenCalcMenu call. Menu 17 opens no window; it only shows
  // the message.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<CalcMenuWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_FALSE(OpenCalcMenu(f.state, 3, nullptr).Any());
  EXPECT_FALSE(OpenCalcMenu(f.state, 17, nullptr).Any());
  EXPECT_EQ(f.dialogs.Messages().back(), "Not yet available.");
}

// Return in field 2, with no Tab first, must still use the 72 just typed. The single write lands
// at {2, 11} as "24.00".
TEST(CalcMenuWindow, EnterUsesTheEntryJustTyped) {
  CalcFixture f;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<CalcMenuWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    TypeAndTab(w->TextInput(1), QStringLiteral("48"));
    w->TextInput(2)->setFocus();
    Settle();
    QTest::keyClicks(w->TextInput(2), QStringLiteral("72"));
    QTest::keyClick(w->TextInput(2), Qt::Key_Return);
  });
  const CalcWrites written = OpenCalcMenu(f.state, 3, nullptr);
  ASSERT_EQ(written.specs.count({2, 11}), 1u);
  EXPECT_EQ(written.specs.at({2, 11}), "24.00");
}

TEST(CalcMenuWindow, EveryMenuShowsItsCaptionsAndNoteWhole) {
  CalcFixture f;
  // Each menu number is opened in turn. Every window must fit within 1280 x 800, every visible
  // label that does not wrap must be at least as wide as its size hint, and the note must be tall
  // enough for its wrapped text.
  for (int number : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 33, 50, 51}) {
    CalcMenuContext context(f.state.core.folder, f.state.core.specs, f.dialogs);
    CalcMenu menu(number, context);
    CalcMenuWindow w(f.state, menu, nullptr);
    w.show();
    Settle();
    EXPECT_LE(w.width(), 1280) << number;
    EXPECT_LE(w.height(), 800) << number;
    for (QLabel* label : w.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->wordWrap()) continue;
      EXPECT_GE(label->width(), label->sizeHint().width()) << number << " " << label->text().toStdString();
    }
    EXPECT_GE(w.NoteLabel()->height(), w.NoteLabel()->heightForWidth(w.NoteLabel()->width())) << number;
  }
}

}  // namespace
}  // namespace ovw
