// Widget tests of the "Switch to Engine Program" window, offscreen: the custom fields follow the
// choice, accessible names are the captions, Tab walks the window in reading order, the fields
// line up and nothing is cut at 1280 x 800; and a real start of a custom engine program.
#include "ui/engine_program_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/scripted_dialogs.h"
#include "support/settle_events.h"
#include "support/temp_folder.h"
#include "ui/qt_launcher.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;
using test::Settle;
using test::TempFolder;

// Seek port stub that never finds a file.
class NoSeek : public FileSeekPort {
 public:
  std::optional<std::string> Seek(const FileSeekTarget&) override { return std::nullopt; }
};

// Launcher stub that reports failure for every start, open and activate, so no real program runs.
class NoLauncher : public Launcher {
 public:
  bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
  bool OpenDocument(const std::string&) override { return false; }
  bool ActivateWindow(const std::string&) override { return false; }
};

// Members are built in declaration order. The model takes references to config, dialogs, launcher
// and seek, all declared before it, and folder uses tmp's path.
struct SwitchFixture {
  TempFolder tmp;
  ProgramFolder folder{tmp.Path()};
  ScriptedDialogs dialogs;
  NoLauncher launcher;
  NoSeek seek;
  ConfigFile config;
  EngineProgramSwitch model{config, dialogs, launcher, seek};
};

TEST(EngineProgramWindow, CustomFieldsFollowTheChoice) {
  SwitchFixture f;
  EngineProgramWindow w(f.model, f.folder, f.dialogs);
  w.show();
  Settle();
  // Entry 0 is chosen at the start. The custom fields are disabled, and only the chosen entry's
  // Look For It is enabled.
  EXPECT_TRUE(w.Choice(0)->isChecked());
  EXPECT_FALSE(w.CustomExecutable()->isEnabled());
  EXPECT_FALSE(w.CustomTitle()->isEnabled());
  EXPECT_TRUE(w.LookForIt(0)->isEnabled());
  EXPECT_FALSE(w.LookForIt(kCustomEngineProgram)->isEnabled());

  // Choosing the custom entry stores the choice in the model. It enables all three custom fields
  // and its own Look For It, and turns off entry 0's.
  w.Choice(kCustomEngineProgram)->click();
  EXPECT_EQ(f.model.Choice(), kCustomEngineProgram);
  for (QLineEdit* e : {w.CustomExecutable(), w.CustomFolder(), w.CustomTitle()}) EXPECT_TRUE(e->isEnabled());
  EXPECT_TRUE(w.LookForIt(kCustomEngineProgram)->isEnabled());
  EXPECT_FALSE(w.LookForIt(0)->isEnabled());

  // Choosing entry 2 disables the custom fields again and moves the enabled Look For It to entry
  // 2.
  w.Choice(2)->click();
  EXPECT_FALSE(w.CustomFolder()->isEnabled());
  EXPECT_TRUE(w.LookForIt(2)->isEnabled());
}

TEST(EngineProgramWindow, AccessibleNamesAreCaptionsAndTabFollowsReadingOrder) {
  SwitchFixture f;
  EngineProgramWindow w(f.model, f.folder, f.dialogs);
  w.Choice(kCustomEngineProgram)->click();  // every field takes the focus
  w.show();
  Settle();
  // Every choice's accessible name equals its caption.
  for (int i = 0; i < kEngineProgramEntries; ++i)
    EXPECT_EQ(w.Choice(i)->accessibleName(), w.Choice(i)->text());
  EXPECT_EQ(w.CustomExecutable()->accessibleName(), QStringLiteral("Program EXE Name:"));
  EXPECT_EQ(w.CustomTitle()->accessibleName(), QStringLiteral("Program Icon Name:"));
  EXPECT_EQ(w.OkSwitch()->accessibleName(), QStringLiteral("OK/Switch"));

  // The custom choice's Look For It, then the three fields, then the buttons.
  QWidget* expected[] = {w.LookForIt(kCustomEngineProgram), w.CustomExecutable(), w.CustomFolder(),
                         w.CustomTitle(), w.OkSwitch()};
  // Walks the focus chain from the custom radio button. Widgets that cannot take Tab focus, or are
  // disabled or hidden, are skipped, just as Tab would skip them. The next stop must match each
  // expected widget in turn.
  QWidget* at = w.Choice(kCustomEngineProgram);
  for (QWidget* next : expected) {
    at = at->nextInFocusChain();
    while (!(at->focusPolicy() & Qt::TabFocus) || !at->isEnabled() || !at->isVisible())
      at = at->nextInFocusChain();
    EXPECT_EQ(at, next) << at->objectName().toStdString() << " " << at->metaObject()->className();
  }
}

TEST(EngineProgramWindow, FieldsLineUpAndNothingIsCutAt1280By800) {
  SwitchFixture f;
  EngineProgramWindow w(f.model, f.folder, f.dialogs);
  w.resize(1280, 800);
  w.show();
  Settle();
  EXPECT_EQ(w.CustomExecutable()->x(), w.CustomFolder()->x());
  EXPECT_EQ(w.CustomFolder()->x(), w.CustomTitle()->x());
  for (int i = 1; i < kEngineProgramEntries; ++i) EXPECT_EQ(w.LookForIt(i)->x(), w.LookForIt(0)->x());
  // A text fits when its drawn width is no more than the widget's contents width, so nothing is
  // clipped.
  auto fits = [](QWidget* widget, const QString& text) {
    return widget->fontMetrics().horizontalAdvance(text) <= widget->contentsRect().width();
  };
  for (QLabel* label : w.findChildren<QLabel*>())
    EXPECT_TRUE(fits(label, label->text())) << label->text().toStdString();
  for (QPushButton* b : w.findChildren<QPushButton*>())
    EXPECT_TRUE(fits(b, b->text())) << b->text().toStdString();
  // Radio buttons are compared with their size hint, which includes the indicator as well as the
  // caption.
  for (int i = 0; i < kEngineProgramEntries; ++i)
    EXPECT_GE(w.Choice(i)->width(), w.Choice(i)->sizeHint().width()) << i;
}

// The real launcher starts a small script as the custom engine program; "/E" arrives as an
// argument of its own, and a folder with a blank in its name is no problem.
TEST(EngineProgramWindow, StartsACustomProgramWithTheRealLauncher) {
  TempFolder tmp;
  const std::filesystem::path bin = tmp / "Torq Sim";
  const std::filesystem::path received = tmp / "arguments.txt";
  // The script writes each argument in brackets to a ".part" file and then renames it. The poll
  // below therefore sees the file only once it is complete.
  tmp.Write("Torq Sim/torq-sim", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" +
                                     received.string() + ".part'\nmv '" + received.string() + ".part' '" +
                                     received.string() + "'\n");
  // owner_all includes execute permission, which the launcher needs to run the script.
  std::filesystem::permissions(bin / "torq-sim", std::filesystem::perms::owner_all);
  ScriptedDialogs dialogs;
  QtLauncher launcher;
  NoSeek seek;
  ConfigFile config;
  EngineProgramSwitch model(config, dialogs, launcher, seek);
  model.Choose(kCustomEngineProgram);
  model.SetCustomExecutable("torq-sim");
  model.SetCustomFolder(bin.string());
  model.SetCustomTitle("Torq Sim no such window 7f3a");
  ASSERT_EQ(model.OkSwitch(), SwitchOutcome::kStarted);
  // The program runs on its own, so the file is polled for up to 20 s before the check.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(received) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(std::filesystem::exists(received));
  // Exactly one argument arrives, "/E", even though the folder's name contains a blank.
  EXPECT_EQ(tmp.Read("arguments.txt"), "[/E]\n");
}

}  // namespace
}  // namespace ovw
