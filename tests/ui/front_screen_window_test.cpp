// Widget tests of the Front Suspension Specs window, offscreen: opening it from the main window,
// an entry that moves the roll centre label, Big and Normal, the keyboard order, Esc asking the
// torsion-bar question, the worksheet print that leaves every field as it was, and a layout
// that shows every text whole at 1280 x 800.
#include "ui/front_screen_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/text_number.h"
#include "files/vehicle_file.h"
#include "screens/library_windows.h"
#include "support/recording_printer.h"
#include "support/scripted_dialogs.h"
#include "support/settle_events.h"
#include "support/temp_folder.h"
#include "ui/calc_menu_window.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"

namespace ovw {
namespace {

using test::RecordingPrinter;
using test::ScriptedDialogs;
using test::Settle;
using test::TempFolder;

// Builds each test's starting state: a temporary program folder holding the shipped data, dialog
// and printer ports pointed at recorders, and one example read from XFRONT ("Late-Model-Limited"
// unless another name is passed).
struct FrontFixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  RecordingPrinter printer;
  AppState state;
  explicit FrontFixture(const char* example = "Late-Model-Limited") {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
    state.ports.printer = &printer;
    // Each tip is set to kNeverAgain before any window is built, so the windows under test start
    // with no tip pending over them.
    for (int tip = 0; tip < TipFlags::kCount; ++tip) state.core.config.tips.Set(tip, TipFlags::kNeverAgain);
    FileContext ctx = FileContextOf(state);
    // The example name is joined onto the XFRONT folder of the temporary copy, so the read never
    // touches the real data folder.
    EXPECT_TRUE(ReadSpecFile(ctx, kKindFront, OpenMode::Open, tmp.Path() / "XFRONT" / example).Ok());
    // Cleared after the read, so later checks of changed.front see only the edits a test makes.
    state.core.specs.changed.Clear();
  }
};

// Casts the field's widget to a line edit; the cast gives null if that field is shown by another
// kind of widget, so callers pass only indices of text entries.
QLineEdit* Edit(FrontScreenWindow& w, int spec) { return qobject_cast<QLineEdit*>(w.FieldWidget(spec)); }

TEST(FrontScreenWindow, OpensFromItsButtonAndAnEntryMovesTheRollCentre) {
  FrontFixture f;
  MainWindow main(f.state);
  main.show();
  // The Front spec button opens the screen, and Settle lets the queued opening run before
  // OpenSpecScreen is asked for it.
  main.SpecButtonAt(kSpecButtonFront)->click();
  Settle();
  auto* w = qobject_cast<FrontScreenWindow*>(main.OpenSpecScreen());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Front Suspension Specs   [ ")));
  // The first field's accessible name comes from the model's caption for field 0.
  EXPECT_EQ(w->FieldWidget(0)->accessibleName(), QString::fromStdString(w->Front().Field(0)->caption));
  // The roll centre is read as both result labels joined, so a change in either one shows as a
  // change here.
  auto rollCentre = [w] { return w->ResultLabel(0)->text() + w->ResultLabel(1)->text(); };
  const QString before = rollCentre();
  EXPECT_FALSE(before.isEmpty());
  EXPECT_FALSE(w->Drawing()->accessibleDescription().isEmpty());
  // Every button captioned Clc is checked, not just the first one found.
  for (QPushButton* clc : w->findChildren<QPushButton*>()) {
    if (clc->text() == QStringLiteral("Clc")) {
      EXPECT_TRUE(clc->isVisible());
      EXPECT_TRUE(clc->isEnabled());
    }
  }

  // Offscreen there is no window manager to activate the screen, so it is made active by hand for
  // the key clicks to reach the focused field.
  QApplication::setActiveWindow(w);
  QLineEdit* pivotX = Edit(*w, 1);
  pivotX->setFocus();
  Settle();
  pivotX->selectAll();
  QTest::keyClicks(pivotX, QStringLiteral("12 1/2"));
  QTest::keyClick(pivotX, Qt::Key_Return);  // Enter goes on to the next field
  Settle();
  // The fraction "12 1/2" is turned into its decimal, 12 + 1/2 = 12.5, once Return ends the entry.
  EXPECT_EQ(pivotX->text(), QStringLiteral("12.5"));
  EXPECT_NE(rollCentre(), before);
  EXPECT_TRUE(f.state.core.specs.changed.front);

  w->Back();
  Settle();
  EXPECT_EQ(main.OpenSpecScreen(), nullptr);
  // After Back the entry is read from the spec store itself, not from the closed screen.
  EXPECT_EQ(f.state.core.specs.Text(kMenuFront, 1), "12.5");
  EXPECT_TRUE(f.dialogs.Shown().empty());
}

// The spring Clc opens the spring menu over the screen; cancelling it changes nothing.
TEST(FrontScreenWindow, SpringClcOpensTheSpringMenu) {
  FrontFixture f;
  MainWindow main(f.state);
  main.show();
  main.SpecButtonAt(kSpecButtonFront)->click();
  Settle();
  auto* w = qobject_cast<FrontScreenWindow*>(main.OpenSpecScreen());
  ASSERT_NE(w, nullptr);
  auto* clc = w->findChild<QPushButton*>(QStringLiteral("ClcSpringRate"));
  ASSERT_NE(clc, nullptr);
  // The stored text is kept to show that cancelling the spring menu writes nothing back.
  const std::string before = f.state.core.specs.Text(3, 34);
  QString title;
  // Queued before the click, this runs inside the modal loop that the click starts; a failed
  // ASSERT here only leaves the lambda, so the later title check still catches a menu that never
  // opened.
  QTimer::singleShot(0, [&] {
    QWidget* menu = QApplication::activeModalWidget();
    ASSERT_NE(menu, nullptr);
    title = menu->windowTitle();
    QTest::keyClick(menu, Qt::Key_Escape);
  });
  clc->click();
  Settle();
  EXPECT_FALSE(title.isEmpty());
  EXPECT_EQ(f.state.core.specs.Text(3, 34), before);
  EXPECT_EQ(f.state.core.specs.changed.front, 0);
  // Back returns whether the screen closed; a failure here means the cancelled menu left the
  // screen unable to close.
  ASSERT_TRUE(w->Back());
}

// The shim and camber-gain menus open over the screen from their menu items, each as its own
// calculation menu; cancelling them leaves the specs as they were.
TEST(FrontScreenWindow, ShimAndCamberGainItemsOpenTheirMenus) {
  FrontFixture f;
  FrontScreenWindow w(f.state);
  w.show();
  struct Item {
    const char* caption;
    int menu;
  } items[] = {{"Shim Right Side", 13}, {"Shim Left Side", 13}, {"Camber Gain Definition Specs", 14}};
  for (const Item& item : items) {
    QAction* action = nullptr;
    // The search does not stop at a match, so if two actions share a caption the last one is the
    // one triggered.
    for (QAction* a : w.findChildren<QAction*>())
      if (a->text() == QString::fromUtf8(item.caption)) action = a;
    ASSERT_NE(action, nullptr) << item.caption;
    EXPECT_TRUE(action->isEnabled()) << item.caption;
    int opened = 0;
    // Same pattern as for the spring menu: the timer finds the modal calculation menu, records its
    // number and rejects it.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<CalcMenuWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(menu, nullptr);
      opened = menu->Menu().Number();
      menu->reject();
    });
    action->trigger();
    Settle();
    EXPECT_EQ(opened, item.menu) << item.caption;
  }
  // Checked after all three menus, so any of them storing a value would fail the test.
  EXPECT_EQ(f.state.core.specs.changed.front, 0);
  EXPECT_TRUE(f.dialogs.Shown().empty());
}

TEST(FrontScreenWindow, KeysFollowTheModelsOrder) {
  FrontFixture f;
  FrontScreenWindow w(f.state);
  w.show();
  QApplication::setActiveWindow(&w);
  Edit(w, 0)->setFocus();
  Settle();
  // The keys follow the model's order, not the widget indices: Return from field 0 goes to 8, Down
  // from 8 goes to 1, Up from 1 goes back to 8, and Tab from 8 goes to 1.
  QTest::keyClick(Edit(w, 0), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.FieldWidget(8));
  QTest::keyClick(Edit(w, 8), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w.FieldWidget(1));
  QTest::keyClick(Edit(w, 1), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w.FieldWidget(8));
  QTest::keyClick(Edit(w, 8), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.FieldWidget(1));
  // A click on the group's empty background ends the entry: the fraction is taken.
  Edit(w, 1)->setFocus();
  Settle();
  Edit(w, 1)->selectAll();
  QTest::keyClicks(Edit(w, 1), QStringLiteral("16 3/4"));
  // The click lands 4 px in from the group's lower-left corner.
  QTest::mouseClick(w.StaticGroup(), Qt::LeftButton, {}, QPoint(4, w.StaticGroup()->height() - 4));
  Settle();
  EXPECT_EQ(Edit(w, 1)->text(), QStringLiteral("16.75"));
  EXPECT_NE(QApplication::focusWidget(), w.FieldWidget(1));

  // Motion display is switched on in the model and the screen rebuilt from it, so field 52 and the
  // dive spinner are among the shown widgets.
  w.Front().SetMotionDisplay(true);
  w.RefreshFromModel();
  Edit(w, 52)->setFocus();
  Settle();
  QTest::keyClick(Edit(w, 52), Qt::Key_Tab);
  // Tab from the last motion field moves onto the dive spinner's true-side button, while the
  // false-side button carries the "Lower Body" name.
  EXPECT_EQ(QApplication::focusWidget(), w.SpinButton(Spinner::kDive, true));
  EXPECT_EQ(w.SpinButton(Spinner::kDive, false)->accessibleName(), QStringLiteral("Lower Body (more dive)"));
}

TEST(FrontScreenWindow, SpinnerLowersTheBodyAndBigHidesTheGroups) {
  FrontFixture f;
  FrontScreenWindow w(f.state);
  w.show();
  Settle();
  // Answering yes to motion is what enables the spinner checked next.
  w.MotionYes()->click();
  Settle();
  ASSERT_TRUE(w.SpinButton(Spinner::kDive, false)->isEnabled());
  const QString dive = Edit(w, 52)->text();
  w.SpinButton(Spinner::kDive, false)->click();
  // Lowering the body raises the dive entry: its new value must be above the one read before the
  // click.
  EXPECT_GT(NumericValue(Edit(w, 52)->text().toStdString()), NumericValue(dive.toStdString()));
  EXPECT_FALSE(w.ResultLabel(2)->text().isEmpty());  // the moved roll centre

  // The draw button toggles between Big and Normal, and its caption names the layout the next
  // click will give.
  w.DrawButton()->click();
  Settle();
  EXPECT_FALSE(w.StaticGroup()->isVisible());
  EXPECT_FALSE(w.OtherGroup()->isVisible());
  EXPECT_TRUE(w.BigTable()->isVisible());
  EXPECT_EQ(w.DrawButton()->text(), QStringLiteral("Normal"));
  w.DrawButton()->click();
  Settle();
  EXPECT_TRUE(w.StaticGroup()->isVisible());
  EXPECT_FALSE(w.BigTable()->isVisible());
  EXPECT_EQ(w.DrawButton()->text(), QStringLiteral("Big"));
}

TEST(FrontScreenWindow, EscAfterATorsionArmChangeAsksFirst) {
  // A torsion-bar example is loaded, as the question asked on Esc belongs to that kind of front
  // end.
  FrontFixture f("Dirt-Late-Model-Torsion-Bar");
  FrontScreenWindow w(f.state);
  w.show();
  QApplication::setActiveWindow(&w);
  // Arm entry mode 1 is set in the model and the screen refreshed, so the fields shown match that
  // mode before field 7 is edited.
  w.Front().SetArmEntryMode(1);
  w.RefreshFromModel();
  QLineEdit* length = Edit(w, 7);
  length->setFocus();
  Settle();
  length->selectAll();
  QTest::keyClicks(length, QStringLiteral("20"));
  // The answer is scripted before Esc, since the question is asked while the key is handled.
  f.dialogs.Answering(Answer::Cancel);
  QTest::keyClick(length, Qt::Key_Escape);
  Settle();
  // Exactly one question: Esc must ask once and must not also raise a second message.
  ASSERT_EQ(f.dialogs.Questions().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown().back().title, kTBarQuestionTitle);
  EXPECT_TRUE(w.isVisible());  // Cancel stays
}

TEST(FrontScreenWindow, WorksheetPrintLeavesFieldsAndSpecsAsTheyWere) {
  FrontFixture f;
  FrontScreenWindow w(f.state);
  w.show();
  Settle();
  const std::string stored = f.state.core.specs.Text(kMenuFront, 0);
  const QString shown = Edit(w, 0)->text();
  // The scripted text is what the worksheet's comment prompt will receive when it asks.
  f.dialogs.Typing("setup sheet");
  w.Action(QStringLiteral("Print Blank &Worksheet"))->trigger();
  // The print must give one document whose first page carries a picture.
  ASSERT_EQ(f.printer.documents.size(), 1u);
  ASSERT_TRUE(f.printer.documents[0].pages.at(0).picture.has_value());
  EXPECT_EQ(Edit(w, 0)->text(), shown);
  EXPECT_EQ(f.state.core.specs.Text(kMenuFront, 0), stored);
  // The field, the spec store and the screen's model are all checked, since the print could change
  // any of the three.
  EXPECT_EQ(w.Front().Text(0), stored);
  EXPECT_TRUE(w.HelpBox()->isVisible());
  // The help box stays shown, but the typed worksheet comment must not end up in its text.
  EXPECT_FALSE(w.HelpBox()->text().contains(QStringLiteral("setup sheet")));
  EXPECT_EQ(f.dialogs.Shown().at(0).title, kWorksheetCommentTitle);
}

TEST(FrontScreenWindow, EveryTextShowsWholeAt1280By800) {
  FrontFixture f;
  // Each pass builds a fresh window over the same state, so the Normal and Big layouts are
  // measured on their own.
  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "Big" : "Normal");
    FrontScreenWindow w(f.state);
    w.resize(1280, 800);
    w.show();
    Settle();
    if (big) {
      w.DrawButton()->click();
      Settle();
    }
    for (QLabel* label : w.ShownTexts()) {
      if (!label->isVisible()) continue;
      // A text counts as whole when its drawn width fits inside the label's content area.
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
          << label->text().toStdString();
      // The result labels stay off the drawing.
      if (label->objectName().startsWith(QStringLiteral("ResultLabel"))) {
        // Both rectangles are mapped into window coordinates, as the drawing and the labels sit in
        // different parents.
        const QRect drawing(w.Drawing()->mapTo(&w, QPoint(0, 0)), w.Drawing()->size());
        const QRect placed(label->mapTo(&w, QPoint(0, 0)), label->size());
        EXPECT_FALSE(drawing.intersects(placed)) << label->text().toStdString();
      }
    }
    int menuWidth = 0;
    // The widths of all menu bar items are summed; a sum over the bar's width means some item
    // would not fit on the bar.
    for (QAction* a : w.menuBar()->actions()) menuWidth += w.menuBar()->actionGeometry(a).width();
    EXPECT_LE(menuWidth, w.menuBar()->width());
    EXPECT_GT(w.Drawing()->width(), 400);
    EXPECT_LE(w.height(), 800);
  }
}

}  // namespace
}  // namespace ovw
