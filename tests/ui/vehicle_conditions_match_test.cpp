// Widget tests, offscreen, of the Vehicle Specs and Running Conditions windows, the match screen
// and the Modifications window: each opens from its button, a refused entry gets its old text
// back, the stagger entry, Calculate Lap Time opening the results, the match kept or returned,
// the colours of the match's end, and layouts that show every text whole at 1280 x 800.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/lap_fixture.h"
#include "support/settle_events.h"
#include "tip_closer.h"
#include "ui/calc_menu_window.h"
#include "ui/conditions_screen_window.h"
#include "ui/main_window.h"
#include "ui/match_end_window.h"
#include "ui/match_screen_window.h"
#include "ui/picture_view.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_progress.h"
#include "ui/results_controller.h"
#include "ui/results_window_widget.h"
#include "ui/vehicle_screen_window.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;
using test::Settle;
using test::TempFolder;

// Sets up each test with copied shipped data, scripted dialogs, a real progress window, a fixed
// clock and an app state filled with a Late Model. The state is declared last, so it is destroyed
// before the objects it points at.
struct Fixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  QtProgress progress;
  test::FixedClock clock;
  AppState state;
  Fixture() {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
    state.ports.progress = &progress;
    state.ports.clock = &clock;
    // Every tip is set never to show, because a tip window would wait for a person.
    for (int tip = 0; tip < TipFlags::kCount; ++tip) state.core.config.tips.Set(tip, TipFlags::kNeverAgain);
    state.core.config.beginnerLevel = 0;
    test::FillLateModel(state.core.specs);
    state.core.specs.SetText(kMenuConditions, 5, "6");
  }
};

// Types into a field and leaves it with Tab, as a racer does.
void TypeInto(QWidget* field, const QString& text) {
  // An ASSERT here returns only from TypeInto, so the calling test goes on after a non-edit field
  // is reported.
  auto* edit = qobject_cast<QLineEdit*>(field);
  ASSERT_NE(edit, nullptr);
  // Focus comes first so that the Tab at the end leaves the field, and selectAll lets the typed
  // text replace the old text.
  edit->setFocus();
  Settle();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);
  Settle();
}

// No visible one-line label is cut short, and every field shows its caption as accessible name.
void ExpectWholeTextsAndNames(SpecScreenWindow& w) {
  for (QLabel* label : w.findChildren<QLabel*>()) {
    // Hidden, word-wrapped and empty labels are skipped, since wrapped text may break across
    // lines.
    if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text().toStdString();
  }
  // Every field of the model must show its caption both as its accessible name and on its caption
  // label.
  for (const SpecField& f : w.Model().Fields()) {
    EXPECT_EQ(w.FieldWidget(f.spec)->accessibleName().toStdString(), f.caption);
    EXPECT_EQ(w.CaptionLabel(f.spec)->text().toStdString(), f.caption);
  }
}

// Tab from the first field visits the enabled fields in the model's order.
void ExpectTabFollowsTheModel(SpecScreenWindow& w, const std::vector<int>& order) {
  w.FieldWidget(order.front())->setFocus();
  Settle();
  for (size_t i = 1; i < order.size(); ++i) {
    // Tab is sent to whatever has focus, so a field that drops out of the order shows up as a
    // mismatch at the next step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), w.FieldWidget(order[i])) << "after spec " << order[i - 1];
  }
}

TEST(VehicleScreenWindow, OpensFromItsButtonAndTakesAStagger) {
  Fixture f;
  f.state.core.specs.SetText(kAeroType, "4");  // Late Model: drag, lift and area come from the body
  MainWindow main(f.state);
  main.show();
  ASSERT_TRUE(main.SpecButtonAt(1)->isEnabled());
  main.SpecButtonAt(1)->click();
  Settle();
  auto* w = qobject_cast<VehicleScreenWindow*>(main.OpenSpecScreen());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Vehicle Specs   [ Late Model")));
  // The Late Model opens with a stagger of 1.0 and a corner weight of 795.
  EXPECT_EQ(w->StaggerDisplay()->text(), QStringLiteral("1.0"));
  EXPECT_EQ(w->CornerWeight(0)->text(), QStringLiteral("795"));
  // Field 9 is disabled, while the Clc button of spec 16 is shown and enabled.
  EXPECT_FALSE(w->FieldWidget(9)->isEnabled());
  ASSERT_NE(w->ClcButton(16), nullptr);
  EXPECT_TRUE(w->ClcButton(16)->isVisible());
  EXPECT_TRUE(w->ClcButton(16)->isEnabled());
  // Opening the screen changes no spec.
  EXPECT_EQ(f.state.core.specs.changed, ChangedFlags{});

  // A refused entry gets its old text back.
  TypeInto(w->FieldWidget(0), QStringLiteral("50000"));
  // 50000 brings one Warning message, and the field goes back to 3000.
  ASSERT_EQ(f.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Warning");
  EXPECT_EQ(qobject_cast<QLineEdit*>(w->FieldWidget(0))->text(), QStringLiteral("3000"));

  // Queues R 2.5 as the answer to the stagger prompt, which a click on the stagger display opens.
  f.dialogs.Typing("R 2.5");
  QTest::mouseClick(w->StaggerDisplay(), Qt::LeftButton);
  Settle();
  // After the stagger entry, field 17 holds 90.5, and the display reads 2.5.
  EXPECT_EQ(qobject_cast<QLineEdit*>(w->FieldWidget(17))->text(), QStringLiteral("90.5"));
  EXPECT_EQ(w->StaggerDisplay()->text(), QStringLiteral("2.5"));

  // Esc closes the screen, stores the new circumference and marks the vehicle changed.
  QTest::keyClick(w, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(main.OpenSpecScreen(), nullptr);
  EXPECT_EQ(f.state.core.specs.Text(kRightRearCircumference), "90.5");
  EXPECT_EQ(f.state.core.specs.changed.vehicle, 1);
}

// A Clc button opens its calculation menu over the screen, and Use puts the result in the field.
TEST(VehicleScreenWindow, AClcButtonOpensItsMenuAndUseFillsTheField) {
  Fixture f;
  MainWindow main(f.state);
  main.show();
  main.SpecButtonAt(1)->click();
  Settle();
  auto* w = qobject_cast<VehicleScreenWindow*>(main.OpenSpecScreen());
  ASSERT_NE(w, nullptr);
  // The Clc button of kAxleRatio must exist and be enabled before it is clicked.
  QPushButton* clc = w->ClcButton(kAxleRatio.Spec());
  ASSERT_NE(clc, nullptr);
  ASSERT_TRUE(clc->isEnabled());
  bool seen = false;
  // The timer fires once events run after the click and plays the racer in the calculation menu,
  // which must then be the active modal widget. An ASSERT inside returns only from the lambda, so
  // seen stays false.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<CalcMenuWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(menu, nullptr);
    seen = true;
    // Picks the first entry and emits activated by hand, because setCurrentIndex does not emit it.
    menu->PickList(1)->setCurrentIndex(0);
    emit menu->PickList(1)->activated(0);
    // Entries of 10 and 41 give an output of 4.10, and the result button puts that value in the
    // field.
    TypeInto(menu->TextInput(2), QStringLiteral("10"));
    TypeInto(menu->TextInput(3), QStringLiteral("41"));
    EXPECT_EQ(menu->Output(0)->text().trimmed(), QStringLiteral("4.10"));
    menu->ResultButton()->click();
  });
  clc->click();
  Settle();
  EXPECT_TRUE(seen);
  // The stored spec, the field and the changed flag all take the result, and every scripted answer
  // was used.
  EXPECT_EQ(f.state.core.specs.Text(kAxleRatio), "4.10");
  EXPECT_EQ(qobject_cast<QLineEdit*>(w->FieldWidget(kAxleRatio.Spec()))->text(), QStringLiteral("4.10"));
  EXPECT_EQ(f.state.core.specs.changed.vehicle, 1);
  EXPECT_TRUE(f.dialogs.AllAnswersUsed());
}

TEST(VehicleScreenWindow, LaysOutWholeAt1280By800WithTabInTheModelsOrder) {
  Fixture f;
  f.state.core.specs.SetText(kAeroType, "4");
  VehicleScreenWindow w(f.state);
  // Lays out at 1280 by 800 with the aero type set to 4.
  w.resize(1280, 800);
  w.show();
  QApplication::setActiveWindow(&w);
  Settle();
  ExpectWholeTextsAndNames(w);
  // Each column's fields line up.
  for (int spec = 1; spec <= 11; ++spec) EXPECT_EQ(w.FieldWidget(spec)->x(), w.FieldWidget(0)->x()) << spec;
  for (int spec = 13; spec <= 20; ++spec) EXPECT_EQ(w.FieldWidget(spec)->x(), w.FieldWidget(12)->x()) << spec;
  EXPECT_GT(w.FieldWidget(12)->x(), w.FieldWidget(0)->x() + w.FieldWidget(0)->width());
  // The window's preferred height fits in 800.
  EXPECT_LE(w.sizeHint().height(), 800);
  // The Tab order leaves out specs 9 to 11 and 20, which Tab does not reach on this screen.
  ExpectTabFollowsTheModel(w, {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17, 18, 19});
}

TEST(ConditionsScreenWindow, OpensFromItsButtonAndCalculates) {
  Fixture f;
  // Starts with the engine file kind; opening the Conditions screen switches it to the vehicle
  // kind.
  f.state.core.specs.fileKind = kKindEngine;
  MainWindow main(f.state);
  main.show();
  ASSERT_TRUE(main.SpecButtonAt(4)->isEnabled());
  main.SpecButtonAt(4)->click();
  Settle();
  EXPECT_EQ(f.state.core.specs.fileKind, kKindVehicle);
  auto* w = qobject_cast<ConditionsScreenWindow*>(main.OpenSpecScreen());
  ASSERT_NE(w, nullptr);
  // The track label gives the straights' length, and the plan picture has lines.
  EXPECT_EQ(w->TrackLabel()->text(), QStringLiteral("Track Layout (straights = 346 ft)"));
  EXPECT_FALSE(w->PlanPicture().Lines().empty());

  // 20000 is refused with one message, and the field goes back to 500.
  TypeInto(w->FieldWidget(4), QStringLiteral("20000"));
  ASSERT_EQ(f.dialogs.Messages().size(), 1u);
  EXPECT_EQ(qobject_cast<QLineEdit*>(w->FieldWidget(4))->text(), QStringLiteral("500"));

  auto* track = qobject_cast<QComboBox*>(w->FieldWidget(6));
  ASSERT_NE(track, nullptr);
  emit track->activated(29);  // Bristol
  Settle();
  // The new track disables fields 8 and 7 and changes the track label.
  EXPECT_FALSE(w->FieldWidget(8)->isEnabled());
  EXPECT_FALSE(w->FieldWidget(7)->isEnabled());
  EXPECT_NE(w->TrackLabel()->text(), QStringLiteral("Track Layout (straights = 346 ft)"));
  auto* weather = qobject_cast<QComboBox*>(w->FieldWidget(0));
  emit weather->activated(7);  // a nice day near sea level
  Settle();
  // The weather pick fills field 2 with 70 and disables it.
  EXPECT_EQ(qobject_cast<QLineEdit*>(w->FieldWidget(2))->text(), QStringLiteral("70"));
  EXPECT_FALSE(w->FieldWidget(2)->isEnabled());

  // Calculate Lap Time must reset a leftover search state of 4 to 0, close the screen, open the
  // results and keep track 29.
  f.state.lap.search.state = 4;
  w->CalculateLapTime();
  Settle();
  EXPECT_EQ(main.OpenSpecScreen(), nullptr);
  EXPECT_EQ(f.state.lap.search.state, 0);
  ResultsWindowWidget* results = main.findChild<ResultsController*>()->Results();
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->isVisible());
  EXPECT_EQ(f.state.core.specs.Text(kTrackType), "29");
}

TEST(ConditionsScreenWindow, LaysOutWholeAt1280By800WithTabInTheModelsOrder) {
  Fixture f;
  // The screen is built on its own with a null second argument.
  ConditionsScreenWindow w(f.state, nullptr);
  w.resize(1280, 800);
  w.show();
  QApplication::setActiveWindow(&w);
  Settle();
  ExpectWholeTextsAndNames(w);
  // All fourteen fields share one x, the plan is wider than 300 pixels and Tab goes from 0 to 13
  // in order.
  for (int spec = 1; spec <= 13; ++spec) EXPECT_EQ(w.FieldWidget(spec)->x(), w.FieldWidget(0)->x()) << spec;
  EXPECT_GT(w.Plan()->width(), 300);
  ExpectTabFollowsTheModel(w, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
}

// Presses a button of the Modifications window as soon as it shows.
class MatchEndAnswer {
 public:
  // Every 20 milliseconds this looks for a visible Modifications window, counts it in shown and
  // presses Keep or Return as asked; the timer stops when the object is destroyed.
  explicit MatchEndAnswer(bool keep) {
    QObject::connect(&timer_, &QTimer::timeout, [this, keep] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* end = qobject_cast<MatchEndWindow*>(top);
        if (!end || !end->isVisible()) continue;
        ++shown;
        (keep ? end->KeepButton() : end->ReturnButton())->click();
      }
    });
    timer_.start(20);
  }
  int shown = 0;

 private:
  QTimer timer_;
};

TEST(MatchScreenWindow, OpensFromItsButtonAsADialog) {
  Fixture f;
  MainWindow main(f.state);
  main.show();
  ASSERT_TRUE(main.CommandButtonAt(kCmdMatch)->isEnabled());
  // The engine kind set here must be the vehicle kind again once the match screen has run.
  f.state.core.specs.fileKind = kKindEngine;
  bool seen = false;
  // Checks the dialog from a timer while it is open: its title, no minimize or maximize button,
  // then Esc to close it.
  QTimer::singleShot(50, [&] {
    auto* match = qobject_cast<MatchScreenWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(match, nullptr);
    seen = true;
    EXPECT_EQ(match->windowTitle(), QStringLiteral("Match Vehicle Lap Times"));
    EXPECT_FALSE(match->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(match->windowFlags() & Qt::WindowMaximizeButtonHint);
    QTest::keyClick(match, Qt::Key_Escape);
  });
  main.CommandButtonAt(kCmdMatch)->click();
  // seen shows that the timer found the match screen as the active modal widget.
  EXPECT_TRUE(seen);
  EXPECT_EQ(f.state.core.specs.fileKind, kKindVehicle);
}

TEST(MatchScreenWindow, OkEndsKeptOrReturned) {
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "keep" : "return");
    Fixture f;
    SpecStore& specs = f.state.core.specs;
    // Fills match specs 0 to 4; with these entries, field 4 and its caption are disabled.
    for (auto [spec, text] : {std::pair{0, "4200"}, {1, "6600"}, {2, "15.9"}, {3, "1"}, {4, "-1"}})
      specs.SetText(kMenuMatch, spec, text);
    // A copy of the specs to compare against after a returned match.
    const SpecStore before = specs;
    MatchScreenWindow w(f.state);
    w.show();
    Settle();
    EXPECT_FALSE(w.FieldWidget(4)->isEnabled());
    EXPECT_FALSE(w.CaptionLabel(4)->isEnabled());
    // The answerer is built before OK is pressed, so it is already polling when the Modifications
    // window appears.
    MatchEndAnswer answer(keep);
    w.Button(QStringLiteral("OK (adjust veh. specs to match performance)"))->click();
    Settle();
    // The Modifications window showed once, and the application-modal progress window is hidden
    // again.
    EXPECT_EQ(answer.shown, 1);
    EXPECT_FALSE(f.progress.isVisible());
    EXPECT_EQ(f.progress.windowModality(), Qt::ApplicationModal);
    // Keep closes the match screen and marks the vehicle changed. Return leaves the screen open
    // with every spec slot, the changed flags and field 2 as they were.
    if (keep) {
      EXPECT_EQ(w.LastOutcome(), MatchOutcome::kKept);
      EXPECT_FALSE(w.isVisible());
      EXPECT_EQ(specs.changed.vehicle, 1);
    } else {
      EXPECT_EQ(w.LastOutcome(), MatchOutcome::kReturned);
      EXPECT_TRUE(w.isVisible());
      for (int slot = 0; slot < kSpecSlotCount; ++slot)
        EXPECT_EQ(specs.Slot(slot), before.Slot(slot)) << slot;
      EXPECT_EQ(specs.changed, ChangedFlags{});
      EXPECT_EQ(qobject_cast<QLineEdit*>(w.FieldWidget(2))->text(), QStringLiteral("15.9"));
    }
  }
}

TEST(MatchEndWindow, ShowsItsColoursAndWarningAndEscReturns) {
  Fixture f;
  MatchEndReport report;
  // Specified and obtained values for three performance figures, each with the colour its obtained
  // label must show.
  report.performance.specified = {"15.9", "6600", "4200"};
  report.performance.obtained = {"15.95", "7400", "3900"};
  report.performance.colours = {MatchColour::kBlack, MatchColour::kRed, MatchColour::kBlue};
  report.note = kMatchClosestNote;
  report.specs = {{"Tire Traction Factor", "100.0", "52.00"}};
  // The warning reaches the dialogs as a message when the window is built or shown.
  report.warning = "Very low traction";
  MatchEndWindow w(report, f.dialogs);
  w.show();
  Settle();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Modifications Required to Match your Performance"));
  const QColor expected[] = {Qt::black, Qt::red, Qt::blue};
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(w.ObtainedLabel(c)->palette().color(QPalette::WindowText), expected[c]) << c;
  // The important label is red, and the note reads the closest-match text with 100 passes.
  EXPECT_EQ(w.ImportantLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(w.NoteLabel()->text(), QStringLiteral("Closest match obtained after 100 passes."));
  EXPECT_EQ(f.dialogs.Messages(), std::vector<std::string>{"Very low traction"});
  // Esc hides the window and counts as Return.
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Choice(), MatchEndChoice::kReturn);
}

}  // namespace
}  // namespace ovw

namespace ovw {
namespace {

// Uses the real Qt dialogs, so the stagger prompt is a QInputDialog, and lets the tire sizes tip
// show.
TEST(VehicleScreenWindow, StaggerThroughTheRealInputBoxAndTip) {
  Fixture f;
  QtDialogs real;
  f.state.ports.dialogs = &real;
  f.state.core.config.tips.Set(kTipTireSizes, TipFlags::kNotShown);
  auto* w = new VehicleScreenWindow(f.state);
  // The window deletes itself on close, and the QPointer alive turns null when it does.
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  Settle();
  QPointer<VehicleScreenWindow> alive = w;
  int tips = 0;
  bool leftUnderTheTip = true;
  QTimer racer;
  // Every 20 milliseconds this answers whichever modal is up. It types R 2.5 into the input box,
  // or, for a tip, tries Back and records what it returns before pressing OK.
  QObject::connect(&racer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
      input->setTextValue(QStringLiteral("R 2.5"));
      input->accept();
    } else if (auto* tip = qobject_cast<TipWindow*>(modal)) {
      ++tips;
      // Back (from a menu reached past the tip) must not pull the screen from under its tip.
      leftUnderTheTip = w->Back();
      tip->OkButton()->click();
    }
  });
  racer.start(20);
  QTest::mouseClick(w->StaggerDisplay(), Qt::LeftButton);
  Settle();
  // The screen survives, the tip showed once, Back under the tip returned false and the stagger
  // took 2.5.
  ASSERT_FALSE(alive.isNull());
  EXPECT_EQ(tips, 1);
  EXPECT_FALSE(leftUnderTheTip);
  EXPECT_EQ(w->StaggerDisplay()->text(), QStringLiteral("2.5"));
  // Back with no tip up returns true, and once events settle the window is deleted.
  EXPECT_TRUE(w->Back());
  Settle();
  EXPECT_TRUE(alive.isNull());
}

}  // namespace
}  // namespace ovw

namespace ovw {
namespace {

// Returns the given draws in order, then 0 for every later call.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
  double Next() override {
    if (next_ >= draws_.size()) return 0;
    return draws_[next_++];
  }

 private:
  std::vector<double> draws_;
  size_t next_ = 0;
};

TEST(SpecScreenTips, InputHelpOnTheFirstScreenThenTheIntroByChance) {
  Fixture f;
  // Beginner level 1, with both tips unshown, lets the input-help and intro tips appear.
  f.state.core.config.beginnerLevel = 1;
  f.state.core.config.tips.Set(kTipInputHelp, TipFlags::kNotShown);
  f.state.core.config.tips.Set(kTipIntroToChangingSpecs, TipFlags::kNotShown);
  ScriptedRandom random({0.5, 0.95});
  f.state.ports.random = &random;
  std::vector<int> shownTips;
  std::string helpUnderTip;
  QTimer racer;
  // Answers each tip: it notes 3 for the intro and 0 for any other tip, records the help text of
  // the visible spec screen under it, and presses No when that button shows, else OK.
  QObject::connect(&racer, &QTimer::timeout, [&] {
    auto* tip = qobject_cast<TipWindow*>(QApplication::activeModalWidget());
    if (!tip) return;
    shownTips.push_back(tip->windowTitle() == QStringLiteral("Intro to Changing Specs?") ? 3 : 0);
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* screen = qobject_cast<SpecScreenWindow*>(top); screen && screen->isVisible())
        helpUnderTip = screen->HelpBox()->text().toStdString();
    }
    (tip->NoButton()->isVisible() ? tip->NoButton() : tip->OkButton())->click();
  });
  racer.start(20);
  // Each visit builds a screen and lists the tips seen so far; shownTips is never cleared, so the
  // expected lists only grow.
  const std::vector<std::pair<std::function<SpecScreenWindow*()>, std::vector<int>>> visits = {
      {[&] { return new VehicleScreenWindow(f.state); }, {0}},                 // first screen: tip 0
      {[&] { return new ConditionsScreenWindow(f.state, nullptr); }, {0}},     // 0.5: no intro
      {[&] { return new ConditionsScreenWindow(f.state, nullptr); }, {0, 3}},  // 0.95: the intro
      {[&] { return new VehicleScreenWindow(f.state); }, {0, 3}},              // the screen of tip 0: never
  };
  for (size_t i = 0; i < visits.size(); ++i) {
    SCOPED_TRACE(i);
    std::unique_ptr<SpecScreenWindow> w(visits[i].first());
    w->show();
    // Settles twenty times to give the racer timer its turns while the screen shows.
    for (int k = 0; k < 20; ++k) Settle();
    EXPECT_EQ(shownTips, visits[i].second);
    // On the first visit, the help under the tip is that of the left rear circumference.
    if (i == 0) {
      EXPECT_EQ(helpUnderTip, w->Model().Field(kLeftRearCircumference.Spec())->help);
    }
    // Back closes each screen, and the unique_ptr deletes it at the end of the pass.
    w->Back();
  }
  // The intro tip ends marked as shown this run.
  EXPECT_EQ(f.state.core.config.tips.Get(kTipIntroToChangingSpecs), TipFlags::kShownThisRun);
}

}  // namespace
}  // namespace ovw
