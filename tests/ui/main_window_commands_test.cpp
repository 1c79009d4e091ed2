// Widget tests of the main window's commands, offscreen: every menu item with its caption and
// shortcut, the small menu of "Open Vehicle Library", the commands that wait for later features,
// and the commands that work once a calculation is wired in.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "core/text_number.h"
#include "files/batch_read.h"
#include "screens/app_state.h"
#include "screens/suspension_reports.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "ui/calc_menu_window.h"
#include "ui/main_window.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

// This fixture sets no printer port, which is why Windows Printer Setup is expected to be
// disabled.
struct Fixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  AppState state;
  Fixture() {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
  }
};

// Matches top-level menus by title with the '&' mnemonic markers removed; gives null when no menu
// has that title.
QMenu* MenuNamed(QMainWindow& w, const QString& title) {
  for (QAction* a : w.menuBar()->actions()) {
    if (a->menu() && a->text().remove(QLatin1Char('&')) == title) return a->menu();
  }
  return nullptr;
}

// Searches depth-first through submenus and compares captions with '&' removed and spaces trimmed,
// so "&Calculate Lap Times " matches "Calculate Lap Times"; a null menu gives null, so a missing
// menu shows up as a failed lookup.
QAction* ActionNamed(QMenu* menu, const QString& text) {
  if (!menu) return nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text().remove(QLatin1Char('&')).trimmed() == text) return a;
    if (a->menu()) {
      if (QAction* inner = ActionNamed(a->menu(), text)) return inner;
    }
  }
  return nullptr;
}

TEST(MainWindowCommands, EveryMenuItemWithItsShortcut) {
  Fixture f;
  MainWindow w(f.state);
  struct Item {
    const char* menu;
    const char* caption;
    const char* keys;
    bool enabled;
  };
  const Item items[] = {
      {"File", "New", "Ctrl+N", true},
      {"File", "Open Example Vehicle from Orrinvale", "", true},
      {"File", "Open One of My Saved Vehicles", "Ctrl+O", true},
      {"File", "Save Vehicle", "Ctrl+S", true},
      {"File", "Save As", "Ctrl+A", true},
      {"File", "Open from Floppy Disk/CD", "", true},
      {"File", "Save to Floppy Disk/CD", "", true},
      {"File", "Print Main Screen", "", true},
      {"File", "Print Blank Worksheet", "", true},
      {"File", "Windows Printer Setup", "", false},  // no printer port in this test
      {"File", "Exit Program", "Ctrl+X", true},
      {"Results", "Calculate Lap Times", "", true},
      {"Results", "Vehicle Calculations", "", true},
      {"Results", "More Reports", "", true},
      {"Help", "Help on Main Screen", "", true},
      {"Help", "Introduction to basic Windows Commands", "", true},
      {"Help", "About Ovalwright v3.5", "", true},
      {"Help", "Display User's Manual", "", true},
      {"Help", "Display Manual Supplement", "", true},
      {"Help", "Display Readme.doc File", "", true},
      {"Preferences", "Restart Displaying Help Tips", "", true},
  };
  for (const Item& item : items) {
    QAction* a = ActionNamed(MenuNamed(w, QString::fromUtf8(item.menu)), QString::fromUtf8(item.caption));
    ASSERT_NE(a, nullptr) << item.caption;
    // An empty keys string gives an empty key sequence, meaning the item has no shortcut.
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(item.keys))) << item.caption;
    EXPECT_EQ(a->isEnabled(), item.enabled) << item.caption;
  }
  // The raw caption keeps its '&' and trailing space, which is why ActionNamed trims and strips
  // before comparing.
  EXPECT_EQ(
      ActionNamed(MenuNamed(w, QStringLiteral("Results")), QStringLiteral("Calculate Lap Times"))->text(),
      QStringLiteral("&Calculate Lap Times "));
}

TEST(MainWindowCommands, LibraryButtonOffersBothLibraries) {
  Fixture f;
  MainWindow w(f.state);
  QMenu* menu = w.VehicleLibraryMenu();
  ASSERT_NE(menu, nullptr);
  // The library button's menu offers exactly two choices: the example library and the user's saved
  // vehicles.
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Open Example Vehicle from Orrinvale"));
  EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Open from My Saved Vehicles"));
  EXPECT_EQ(w.CommandButtonAt(kCmdOpenLibrary)->toolTip(),
            QStringLiteral("Open either Example Vehicle Library or Library of your saved vehicles."));
}

TEST(MainWindowCommands, LaterFeaturesStayVisibleAndDisabled) {
  Fixture f;
  MainCommandHooks hooks;
  // The hooks are set to empty lambdas, which is enough for Calculate and Best Gear to be enabled.
  hooks.calculateLapTimes = [] {};
  hooks.findBestGearRatio = [] {};
  MainWindow w(f.state, {}, hooks);
  w.show();
  EXPECT_TRUE(w.CommandButtonAt(kCmdCalculate)->isEnabled());
  EXPECT_TRUE(w.CommandButtonAt(kCmdBestGear)->isEnabled());
  EXPECT_TRUE(w.CommandButtonAt(kCmdCornerWeights)->isEnabled());
  EXPECT_TRUE(w.CommandButtonAt(kCmdMatch)->isEnabled());
  // The engine, vehicle, front suspension and running-conditions screens work; the rear
  // suspension screen is still to come.
  for (int spec = 0; spec < kSpecButtonCount; ++spec)
    EXPECT_EQ(w.SpecButtonAt(spec)->isEnabled(), spec != 3) << spec;
  EXPECT_FALSE(w.CommandButtonAt(kCmdTorqwell)->isVisible());
  // The lambda is invoked at once, so details holds the first button captioned Details, or null.
  auto* details = [&]() -> QPushButton* {
    for (auto* b : w.findChildren<QPushButton*>()) {
      if (b->text() == QStringLiteral("Details")) return b;
    }
    return nullptr;
  }();
  ASSERT_NE(details, nullptr);
  EXPECT_TRUE(details->isEnabled());  // the Vehicle Calculations report
}

TEST(MainWindowCommands, GearSearchAndMoreReportsRunTheirHooks) {
  Fixture f;
  int calculations = 0, searches = 0;
  MainCommandHooks hooks;
  hooks.calculateLapTimes = [&] { ++calculations; };
  hooks.findBestGearRatio = [&] { ++searches; };
  MainWindow w(f.state, {}, hooks);
  // The best-gear button runs its hook directly, with no question asked first.
  w.CommandButtonAt(kCmdBestGear)->click();
  EXPECT_EQ(searches, 1);
  // With the front file kind current and Yes scripted, More Reports first runs the lap calculation
  // hook and leaves the file kind set to vehicle.
  f.state.core.specs.fileKind = kKindFront;
  f.dialogs.Answering(Answer::Yes);
  ActionNamed(MenuNamed(w, QStringLiteral("Results")), QStringLiteral("More Reports"))->trigger();
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(f.state.core.specs.fileKind, kKindVehicle);
}

// Find opens the FLLD finder menu on the car as it is; leaving it keeps the specs.
TEST(MainWindowCommands, FindOpensTheHandlingFinderOnTheCurrentCar) {
  Fixture f;
  // Street-Stock is read from the source data folder without any questions, so the car is complete
  // before Find is pressed.
  ReadFileWithoutQuestions(f.state.core.folder, std::string(OVW_DATA_DIR) + "/XOVWDATA/Street-Stock",
                           f.state.core.specs);
  MainWindow w(f.state);
  w.show();
  QPushButton* find = nullptr;
  for (auto* b : w.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("Find")) find = b;
  ASSERT_NE(find, nullptr);
  EXPECT_TRUE(find->isEnabled());
  // The FLLD analysis is computed directly from the state, giving the number the finder's first
  // output should show.
  const std::optional<FlldAnalysis> flld = MainScreenFlldAnalysis(f.state);
  ASSERT_TRUE(flld.has_value());
  QString current;
  // Queued before the click, this runs inside the finder's modal loop: it checks that menu 16
  // opened, reads output 0, and rejects the menu.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<CalcMenuWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Menu().Number(), 16);
    current = menu->Output(0)->text();
    menu->reject();
  });
  const std::string rear = f.state.core.specs.Text(kMenuRear, 8);
  find->click();
  // Both sides are trimmed, so only the number formatted as "###.0" is compared, not its padding.
  EXPECT_EQ(current.trimmed().toStdString(), Trim(FormatNumber(flld->currentFlld, "###.0")));
  // A rear spec is compared before and after to show that leaving the finder stores nothing.
  EXPECT_EQ(f.state.core.specs.Text(kMenuRear, 8), rear);
  EXPECT_TRUE(f.dialogs.Shown().empty());
}

TEST(MainWindowCommands, SaveButtonAsksAndNewErases) {
  Fixture f;
  MainWindow w(f.state);
  // Changing a spec gives the save button something to ask about.
  f.state.core.specs.SetText(2, 0, "2900");
  f.dialogs.Answering(Answer::Cancel);
  w.CommandButtonAt(kCmdSaveToLibrary)->click();
  ASSERT_EQ(f.dialogs.Shown().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Save Changes to Same File Name?");
  // The save question defaults to Cancel, and the scripted Cancel leaves the file unsaved.
  EXPECT_EQ(f.dialogs.Shown()[0].defaultButton, Answer::Cancel);

  f.dialogs.Answering(Answer::Yes);
  // With Yes scripted, New goes ahead, erases the specs, and leaves an empty file name in the
  // title's brackets.
  ActionNamed(MenuNamed(w, QStringLiteral("File")), QStringLiteral("New"))->trigger();
  EXPECT_EQ(f.state.core.specs.Text(2, 0), "");
  EXPECT_EQ(w.windowTitle(), QStringLiteral(" Ovalwright v3.5   Orrinvale   [  ]"));
}

}  // namespace
}  // namespace ovw
