// Widget tests of the Rear Suspension Specs window, offscreen: opening it from the main window,
// relabelling on a type change, the keyboard order and Esc, the worksheet print that leaves every
// field as it was, and a layout that shows every text whole at 1280 x 800.
#include "ui/rear_screen_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "files/vehicle_file.h"
#include "screens/library_windows.h"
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

// Gives each test a copy of the shipped data, scripted dialogs, a recording printer and an app
// state that holds one example rear file. The state is declared after the objects it points at, so
// it is destroyed before them.
struct RearFixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  RecordingPrinter printer;
  AppState state;
  explicit RearFixture(const char* example = "Late-Model-Limited-3-Link") {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
    state.ports.printer = &printer;
    // Every tip is set never to show again, because a tip window would wait for a person and stall
    // the test.
    for (int tip = 0; tip < TipFlags::kCount; ++tip) state.core.config.tips.Set(tip, TipFlags::kNeverAgain);
    FileContext ctx = FileContextOf(state);
    // Reads the named example from the copied XREAR folder into the specs as a rear file.
    EXPECT_TRUE(ReadSpecFile(ctx, kKindRear, OpenMode::Open, tmp.Path() / "XREAR" / example).Ok());
    // Clears the changed flags so the read itself does not count as an edit; the type-change test
    // then sees changed.rear turn true only from its own pick.
    state.core.specs.changed.Clear();
  }
};

// Returns the field of a spec as a line edit, or null when that field is another kind of widget,
// such as the type combo box.
QLineEdit* Edit(RearScreenWindow& w, int spec) { return qobject_cast<QLineEdit*>(w.FieldWidget(spec)); }

TEST(RearScreenWindow, OpensFromItsButtonAndRelabelsOnATypeChange) {
  RearFixture f;
  MainWindow main(f.state);
  main.show();
  main.SpecButtonAt(kSpecButtonRear)->click();
  // Lets queued events run so the screen opened by the click is in place before it is looked up.
  Settle();
  auto* w = qobject_cast<RearScreenWindow*>(main.OpenSpecScreen());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Rear Suspension Specs   [ ")));
  // The type field takes the first focus, and the help box shows that field's help.
  EXPECT_EQ(QApplication::focusWidget(), w->FieldWidget(kRearTypeSpec));
  EXPECT_EQ(w->HelpBox()->text().toStdString(), w->Rear().Field(kRearTypeSpec)->help);
  EXPECT_FALSE(w->TopView()->CurrentPicture()->Empty());
  EXPECT_TRUE(w->ClcButton()->isVisible());
  EXPECT_TRUE(w->ClcButton()->isEnabled());
  // Accessible names are the row captions both columns share.
  EXPECT_EQ(w->FieldWidget(RearRowField(6, 0))->accessibleName(), QStringLiteral("Axle to Front Pivot, in"));
  EXPECT_EQ(w->FieldWidget(RearRowField(6, 1))->accessibleName(), QStringLiteral("Axle to Front Pivot, in"));

  auto* type = qobject_cast<QComboBox*>(w->FieldWidget(kRearTypeSpec));
  ASSERT_NE(type, nullptr);
  // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so the
  // test emits it to run the window's handler.
  type->setCurrentIndex(kRearLeafSprings);
  emit type->activated(kRearLeafSprings);
  Settle();
  // Leaf springs relabel row 5, leave only its right field shown and hide row 3's caption.
  EXPECT_EQ(w->RowCaption(5)->text(), QStringLiteral("Spring Front to Axle, in"));
  EXPECT_FALSE(w->FieldWidget(RearRowField(5, 0))->isVisible());
  EXPECT_TRUE(w->FieldWidget(RearRowField(5, 1))->isVisible());
  EXPECT_FALSE(w->RowCaption(3)->isVisible());
  EXPECT_TRUE(f.state.core.specs.changed.rear);

  // Back closes the screen and stores the type as the text of its index.
  w->Back();
  Settle();
  EXPECT_EQ(main.OpenSpecScreen(), nullptr);
  EXPECT_EQ(f.state.core.specs.Text(kRearSuspensionType), std::to_string(kRearLeafSprings));
}

TEST(RearScreenWindow, KeysFollowTheModelsOrderAndEscIsBack) {
  RearFixture f;
  RearScreenWindow w(f.state);
  w.show();
  // Makes the window active so offscreen focus and key clicks reach its fields.
  QApplication::setActiveWindow(&w);
  Edit(w, 1)->setFocus();
  Settle();
  // Return and Tab move to the next field, and Up moves to the one before.
  QTest::keyClick(Edit(w, 1), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.FieldWidget(2));
  QTest::keyClick(Edit(w, 2), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w.FieldWidget(1));
  QTest::keyClick(Edit(w, 1), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.FieldWidget(2));
  // A caption click puts focus in the row's left field.
  QTest::mouseClick(w.RowCaption(6), Qt::LeftButton);
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), w.FieldWidget(6));
  QLineEdit* pivot = Edit(w, 6);
  pivot->selectAll();
  // The typed fraction 40 1/4 is stored as 40.25; Esc closes the window as Back does, keeps the
  // entry and shows no message.
  QTest::keyClicks(pivot, QStringLiteral("40 1/4"));
  QTest::keyClick(pivot, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(f.state.core.specs.Text(kMenuRear, 6), "40.25");
  EXPECT_TRUE(f.dialogs.Shown().empty());
}

TEST(RearScreenWindow, WorksheetPrintLeavesFieldsAndSpecsAsTheyWere) {
  RearFixture f;
  RearScreenWindow w(f.state);
  w.show();
  Settle();
  // The stored and shown texts of spec 2 are kept to show that printing a blank worksheet blanks
  // nothing.
  const std::string stored = f.state.core.specs.Text(kMenuRear, 2);
  const QString shown = Edit(w, 2)->text();
  ASSERT_FALSE(shown.isEmpty());
  // Queues the answer to the comment prompt, which the check below finds titled Worksheet Comment.
  f.dialogs.Typing("shop sheet");
  w.Action(QStringLiteral("Print Blank &Worksheet"))->trigger();
  // Exactly one document is printed, and its first page carries a picture.
  ASSERT_EQ(f.printer.documents.size(), 1u);
  ASSERT_TRUE(f.printer.documents[0].pages.at(0).picture.has_value());
  EXPECT_EQ(Edit(w, 2)->text(), shown);
  EXPECT_EQ(f.state.core.specs.Text(kMenuRear, 2), stored);
  // The comment label is hidden again once the print is done.
  EXPECT_FALSE(w.ReportCommentLabel()->isVisible());
  EXPECT_EQ(f.dialogs.Shown().at(0).title, "Worksheet Comment");
  // A report with no comment typed still prints.
  f.dialogs.Typing("");
  w.Action(QStringLiteral("&Print"))->trigger();
  EXPECT_EQ(f.printer.documents.size(), 2u);
}

TEST(RearScreenWindow, EveryTextShowsWholeAt1280By800) {
  // Four example files are laid out in turn; SCOPED_TRACE names the one a failure comes from.
  for (const char* example : {"Late-Model-Limited-3-Link", "Dirt-Late-Model-Jacobs-Ladder",
                              "Leaf-Spring-Vintage", "Street-Stock-Metric-4-Link"}) {
    SCOPED_TRACE(example);
    RearFixture f(example);
    RearScreenWindow w(f.state);
    w.resize(1280, 800);
    w.show();
    Settle();
    for (QLabel* label : w.ShownTexts()) {
      if (!label->isVisible()) continue;
      // A multi-line label is measured one line at a time against its content width.
      for (const QString& line : label->text().split(QLatin1Char('\n'))) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
            << line.toStdString();
      }
    }
    // Sums the widths of all menu titles, which must fit side by side in the bar.
    int menuWidth = 0;
    for (QAction* a : w.menuBar()->actions()) menuWidth += w.menuBar()->actionGeometry(a).width();
    EXPECT_LE(menuWidth, w.menuBar()->width());
    // The top view keeps more than 250 pixels of width, and the window fits the 800 pixel height.
    EXPECT_GT(w.TopView()->width(), 250);
    EXPECT_LE(w.height(), 800);
  }
}

}  // namespace
}  // namespace ovw
