// Widget tests of the main window, offscreen: title, buttons, menus, the Preferences menu and
// the exit sequence through the window's own commands.
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "core/config_file.h"
#include "screens/app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "tip_closer.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

// Each test builds its own fixture, so every window starts from a fresh, empty temporary program
// folder. The members are declared with state last, so state is destroyed before the dialogs its
// port points to.
struct WindowFixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  AppState state;
  WindowFixture() {
    // The program folder is the empty temporary folder, so no configuration file exists unless a
    // test writes one, as the first-activation test does.
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
  }
};

// Compares top-level menu titles with the '&' mnemonic markers removed, so "&File" matches "File".
// It returns nullptr when no top-level menu carries the title.
QMenu* MenuNamed(QMainWindow& w, const QString& title) {
  for (QAction* a : w.menuBar()->actions()) {
    if (a->menu() && a->text().remove(QLatin1Char('&')) == title) return a->menu();
  }
  return nullptr;
}

// Searches depth-first through submenus and returns the first match in menu order. Labels are
// compared with '&' removed and spaces trimmed. The menu passed in must not be null, because its
// actions are read straight away.
QAction* ActionNamed(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions()) {
    if (a->text().remove(QLatin1Char('&')).trimmed() == text) return a;
    if (a->menu()) {
      if (QAction* inner = ActionNamed(a->menu(), text)) return inner;
    }
  }
  return nullptr;
}

// Matches the caption exactly, with no '&' stripping or trimming, against every descendant push
// button. The first button in findChildren order wins, and nullptr means none matched.
QPushButton* ButtonCaptioned(QWidget& w, const QString& caption) {
  for (auto* b : w.findChildren<QPushButton*>()) {
    if (b->text() == caption) return b;
  }
  return nullptr;
}

TEST(MainWindow, OpensWithTitleButtonsAndMenus) {
  WindowFixture f;
  MainWindow w(f.state);
  w.show();
  // The fixture's dialogs are not consulted here; only the built-in title and the starting
  // help-box text are checked.
  EXPECT_EQ(w.windowTitle(), QStringLiteral(" Ovalwright v3.5   Orrinvale   [  ]"));
  EXPECT_EQ(w.HelpBoxText(), QStringLiteral("Click on Spec Value for explanation of spec to be given here."));

  for (const char* caption :
       {"Match My Lap Times", "Open Vehicle Library", "Find Best Gear Ratio", "Quit Program",
        "Save Vehicle to Library", "Calculate Lap Times", "Help", "Corner Weights"}) {
    QPushButton* b = ButtonCaptioned(w, QString::fromUtf8(caption));
    ASSERT_NE(b, nullptr) << caption;
    EXPECT_TRUE(b->isVisible()) << caption;
    // The gear search needs its hook (none here); the screens of later features stay disabled.
    const QString c = QString::fromUtf8(caption);
    // Seven of the eight captions in the loop above are in this list. Only Find Best Gear Ratio is
    // left out, so it is the one button expected to be disabled.
    const bool works = c == QStringLiteral("Quit Program") || c == QStringLiteral("Calculate Lap Times") ||
                       c == QStringLiteral("Open Vehicle Library") ||
                       c == QStringLiteral("Save Vehicle to Library") || c == QStringLiteral("Help") ||
                       c == QStringLiteral("Corner Weights") || c == QStringLiteral("Match My Lap Times");
    EXPECT_EQ(b->isEnabled(), works) << caption;
  }
  EXPECT_EQ(ButtonCaptioned(w, QStringLiteral("Calculate Lap Times"))->toolTip(),
            QStringLiteral("Calculate lap times and other performance."));
  // These two buttons must exist as children, since the lookup result is dereferenced, yet stay
  // hidden after show().
  EXPECT_FALSE(ButtonCaptioned(w, QStringLiteral("Torqwell"))->isVisible());
  EXPECT_FALSE(ButtonCaptioned(w, QStringLiteral("See Car Layout"))->isVisible());
  for (const char* caption :
       {"Engine", "Vehicle", "Front Suspension", "Rear Suspension", "Running Conditions"}) {
    QPushButton* b = ButtonCaptioned(w, QString::fromUtf8(caption));
    ASSERT_NE(b, nullptr) << caption;
    // Only the common prefix is checked, so the rest of each tooltip can differ per spec screen.
    EXPECT_TRUE(b->toolTip().startsWith(QStringLiteral("Click here to see "))) << caption;
  }
  ASSERT_NE(ButtonCaptioned(w, QStringLiteral("Show All Comments")), nullptr);

  for (const char* menu : {"File", "Results", "Help", "Preferences"}) {
    EXPECT_NE(MenuNamed(w, QString::fromUtf8(menu)), nullptr) << menu;
  }
  QAction* exitAction = ActionNamed(MenuNamed(w, QStringLiteral("File")), QStringLiteral("Exit Program"));
  ASSERT_NE(exitAction, nullptr);
  // The shortcut is compared as a key sequence, so platform spelling differences in the text do
  // not matter.
  EXPECT_EQ(exitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
  EXPECT_TRUE(
      ActionNamed(MenuNamed(w, QStringLiteral("File")), QStringLiteral("Open One of My Saved Vehicles"))
          ->isEnabled());
  EXPECT_TRUE(ActionNamed(MenuNamed(w, QStringLiteral("Results")), QStringLiteral("Calculate Lap Times"))
                  ->isEnabled());
}

TEST(MainWindow, CarriesTheProgramIconAtTitleBarAndThemeSizes) {
  WindowFixture f;
  MainWindow w(f.state);
  const QIcon icon = w.windowIcon();
  ASSERT_FALSE(icon.isNull());
  // Drawn for the title bar as well as for large task bars, not scaled from one picture.
  const QList<QSize> sizes = icon.availableSizes();
  // Each size must be listed as its own entry in availableSizes(); a single picture scaled on
  // demand would not list all three.
  for (int size : {16, 48, 256}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  // A drawing, not an empty square: the car's red shows at the smallest size.
  const QImage small = icon.pixmap(QSize(16, 16)).toImage();
  // Counts strongly red, nearly opaque pixels among the 16 × 16 = 256 pixels. Blue is not checked,
  // and more than three such pixels must appear.
  int red = 0;
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      const QColor c = small.pixelColor(x, y);
      if (c.alpha() > 200 && c.red() > 150 && c.green() < 100) ++red;
    }
  }
  EXPECT_GT(red, 3);
}

TEST(MainWindow, HoverPutsTheLongerTextIntoTheHelpBox) {
  WindowFixture f;
  MainWindow w(f.state);
  w.show();
  // A single Enter event is reused for all three sends. sendEvent delivers it synchronously and
  // does not take ownership, so a stack object works and the help box is already updated at each
  // check.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(w.CommandButtonAt(kCmdCalculate), &enter);
  EXPECT_EQ(w.HelpBoxText(),
            QStringLiteral("Click here to calculate performance like Lap Times, suspension motion, etc."));
  // The Help button's own hover text does not replace the box, so the calculate text from the
  // previous hover stays.
  QApplication::sendEvent(w.CommandButtonAt(kCmdHelp), &enter);  // leaves the help box as it was
  EXPECT_EQ(w.HelpBoxText(),
            QStringLiteral("Click here to calculate performance like Lap Times, suspension motion, etc."));
  QApplication::sendEvent(w.SpecButtonAt(4), &enter);
  EXPECT_EQ(w.HelpBoxText(),
            QStringLiteral("Click here to see conditions for calculating performance like weather and "
                           "track specs, driving specs, and then Calculate Performance."));
}

TEST(MainWindow, QuitAnsweredNoKeepsTheWindowOpen) {
  WindowFixture f;
  // The answer is queued before the window exists, so the quit confirmation raised by the click
  // consumes it.
  f.dialogs.Answering(Answer::No);
  MainWindow w(f.state);
  w.show();
  ButtonCaptioned(w, QStringLiteral("Quit Program"))->click();
  EXPECT_TRUE(w.isVisible());
  // Exactly one recorded question shows the confirmation was asked once and only at quit.
  ASSERT_EQ(f.dialogs.Questions(), std::vector<std::string>{"Quit Ovalwright ?"});
}

TEST(MainWindow, ExitFromTheMenuWritesTheConfiguration) {
  WindowFixture f;
  f.dialogs.Answering(Answer::Yes);
  MainWindow w(f.state);
  w.show();
  // The preference is changed in memory only. Reading the file back after Exit proves that the
  // exit sequence writes the configuration into the program folder.
  ActionNamed(MenuNamed(w, QStringLiteral("Preferences")), QStringLiteral("Engine Graph - Thick Lines"))
      ->trigger();
  ActionNamed(MenuNamed(w, QStringLiteral("File")), QStringLiteral("Exit Program"))->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(ReadConfigFile(f.tmp / kConfigFileName).config.engineGraphThickLines, 1);
}

TEST(MainWindow, PreferencesMenuTicksAndDriveLetter) {
  WindowFixture f;
  f.state.core.config.floppyDrive = "A";
  // The two typed answers are consumed in order. The test expects the drive to end up as E after
  // "#" and "e", so the letter is stored upper-cased.
  f.dialogs.Typing("#").Typing("e");
  MainWindow w(f.state);
  QMenu* prefs = MenuNamed(w, QStringLiteral("Preferences"));
  ASSERT_NE(prefs, nullptr);
  EXPECT_TRUE(ActionNamed(prefs, QStringLiteral("Experienced Level"))->isChecked());
  EXPECT_FALSE(ActionNamed(prefs, QStringLiteral("Beginner Level"))->isChecked());
  QAction* drive = ActionNamed(prefs, QStringLiteral("Default Floppy/CD Drive, currently A"));
  ASSERT_NE(drive, nullptr);
  drive->trigger();
  EXPECT_EQ(f.state.core.config.floppyDrive, "E");
  // The label's new letter is checked only after aboutToShow, so the signal is emitted directly
  // instead of opening the menu offscreen.
  emit prefs->aboutToShow();
  EXPECT_EQ(drive->text(), QStringLiteral("Default Floppy/CD Drive, currently E"));
  // Solid and independent rear suspension act as an exclusive pair: ticking one unticks the other
  // and sets the configuration field to 1.
  ActionNamed(prefs, QStringLiteral("Assume Solid Rear Suspension for Wheel Loads"))->trigger();
  EXPECT_TRUE(
      ActionNamed(prefs, QStringLiteral("Assume Solid Rear Suspension for Wheel Loads"))->isChecked());
  EXPECT_FALSE(
      ActionNamed(prefs, QStringLiteral("Assume Independant Rear Suspension for Wheel Loads"))->isChecked());
  EXPECT_EQ(f.state.core.config.solidRearForWheelLoads, 1);
}

TEST(MainWindow, FirstActivationShowsTheConfigurationMessageOnce) {
  WindowFixture f;
  // A configuration file that opens but whose number fields hold no numbers.
  {
    std::ofstream out(f.tmp / kConfigFileName, std::ios::binary);
    // Sixty CRLF-terminated lines give a file that opens and has enough lines, but whose numeric
    // fields fail to parse.
    for (int i = 0; i < 60; ++i) out << "x\r\n";
  }
  MainWindow w(f.state);
  w.show();
  // Help tip 15 opens on the first activation; close it with OK as it appears.
  test::TipCloser closer;
  // Cancels the critical-problem prompts that start-up raises with no vehicle loaded; the check
  // below compares the count against the canceller's expected number.
  test::CriticalProblemCanceller critical;
  w.StartUp();
  EXPECT_EQ(critical.Cancelled(), test::CriticalProblemCanceller::Expected());
  EXPECT_EQ(closer.Closed(), 1);
  // The tip is marked as shown for this run, which keeps a second activation from opening it
  // again.
  EXPECT_EQ(f.state.core.config.tips.Get(kTipHelpButtons), TipFlags::kShownThisRun);
  EXPECT_EQ(f.dialogs.Messages(), std::vector<std::string>{"Possible Error reading Configuration File."});
  EXPECT_EQ(w.HelpBoxText().left(30), QStringLiteral("Click on 'Vehicle Specs' butto"));
}

TEST(MainWindow, FirstStartWithoutAConfigurationFileSaysNothing) {
  WindowFixture f;
  MainWindow w(f.state);
  w.show();
  test::TipCloser closer;
  test::CriticalProblemCanceller critical;
  w.StartUp();
  EXPECT_EQ(critical.Cancelled(), test::CriticalProblemCanceller::Expected());
  // A missing file is silent, unlike the unreadable file in the previous test, which produced one
  // message.
  EXPECT_TRUE(f.dialogs.Messages().empty());
}

TEST(MainWindow, TabLeavesTheCommentBoxAndCtrlTabTypesATab) {
  WindowFixture f;
  test::TipCloser closer;
  MainWindow w(f.state);
  w.show();
  w.activateWindow();
  // Key clicks need the window to be active for focus to move offscreen, so the test waits for
  // activation before pressing keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  auto* box = w.findChild<QPlainTextEdit*>(QStringLiteral("VehicleComment"));
  ASSERT_NE(box, nullptr);
  box->setPlainText(QStringLiteral("Scaled at 2850"));
  // Focus is restored before each of the 14 presses, so every press separately proves that Tab
  // leaves the box instead of inserting a character.
  for (int i = 0; i < 14; ++i) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(box->hasFocus()) << "Tab " << i;
  }
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_FALSE(box->hasFocus());
  // Neither Tab nor Shift+Tab leaves a tab character behind in the text.
  EXPECT_FALSE(box->toPlainText().contains(QLatin1Char('\t')));
  box->setFocus();
  // Ctrl+Tab is the only key that types a tab, and it inserts exactly one.
  QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(box->toPlainText().count(QLatin1Char('\t')), 1);
}

TEST(MainWindow, CommentBoxKeepsAtMost400CharactersAndMarksTheVehicleChanged) {
  WindowFixture f;
  MainWindow w(f.state);
  auto* box = w.findChild<QPlainTextEdit*>(QStringLiteral("VehicleComment"));
  ASSERT_NE(box, nullptr);
  // Even text set programmatically is cut from 450 to 400 characters, and the change also raises
  // the vehicle's changed flag.
  box->setPlainText(QString(450, QLatin1Char('c')));
  EXPECT_EQ(box->toPlainText().size(), 400);
  EXPECT_EQ(f.state.core.specs.changed.vehicle, 1);
}

}  // namespace
}  // namespace ovw
