// The main window's title rule and the Preferences menu's drive-letter question.
#include "screens/main_screen_texts.h"

#include <gtest/gtest.h>

#include "screens/preferences_menu.h"
#include "support/scripted_dialogs.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;

// An empty name still gets the brackets, with two spaces between them. A name of 30 characters
// keeps the full "Orrinvale" text. At 31 characters that text shrinks to "O", so the cut-off lies
// between 30 and 31.
TEST(MainWindowTitle, ShortensTheLeadingTextForLongNames) {
  EXPECT_EQ(MainWindowTitle(""), " Ovalwright v3.5   Orrinvale   [  ]");
  EXPECT_EQ(MainWindowTitle("LATEMOD"), " Ovalwright v3.5   Orrinvale   [ LATEMOD ]");
  const std::string thirty(30, 'n');
  const std::string thirtyOne(31, 'n');
  EXPECT_EQ(MainWindowTitle(thirty), " Ovalwright v3.5   Orrinvale   [ " + thirty + " ]");
  EXPECT_EQ(MainWindowTitle(thirtyOne), " Ovalwright v3.5   O   [ " + thirtyOne + " ]");
  // characters, not bytes: 16 two-byte letters are a short name
  std::string accented;
  // The string is 32 bytes long but only 16 characters, so a byte count would go past 30 and
  // shorten the title, while the character count keeps it full.
  for (int i = 0; i < 16; ++i) accented += "\xC3\xA9";
  EXPECT_EQ(MainWindowTitle(accented), " Ovalwright v3.5   Orrinvale   [ " + accented + " ]");
}

// The menu holds the config, dialogs and beginner flag declared above it, and members are built in
// declaration order. Those three must therefore stay ahead of the menu.
struct DriveFixture {
  ConfigFile config;
  ScriptedDialogs dialogs;
  bool beginnerShown = false;
  PreferencesMenu menu{config, dialogs, beginnerShown};
};

// The current letter "A" is offered as the default. "7" is refused, which adds an error dialog and
// a second prompt. "d:" is then taken as "D", so three dialogs are recorded in all.
TEST(PreferencesMenu, DriveLetterLoopAsksAgainUntilALetter) {
  DriveFixture f;
  f.config.floppyDrive = "A";
  f.dialogs.Typing("7").Typing("d:");
  f.menu.AskDefaultDrive();
  EXPECT_EQ(f.config.floppyDrive, "D");
  ASSERT_EQ(f.dialogs.Shown().size(), 3u);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Default Floppy/CD Drive");
  EXPECT_EQ(f.dialogs.Shown()[0].text,
            "Enter a letter for the default floppy or CD drive, a letter from A to Z.");
  EXPECT_EQ(f.dialogs.Shown()[0].offered, "A");
  EXPECT_EQ(f.dialogs.Shown()[1].text, "Enter a letter from A to Z.  Try again or click on 'Cancel'.");
  EXPECT_EQ(f.dialogs.Shown()[2].kind, test::RecordedDialog::kInput);
  EXPECT_EQ(f.menu.Ticks().driveCaption, "Default Floppy/CD Drive, currently D");
}

TEST(PreferencesMenu, EmptyOrCancelledAnswerKeepsTheLetter) {
  // The empty string and the absent value (a cancelled box) both leave the stored letter alone and
  // show no error, so only the first prompt is recorded.
  for (std::optional<std::string> answer : {std::optional<std::string>(""), std::optional<std::string>()}) {
    DriveFixture f;
    f.config.floppyDrive = "E";
    f.dialogs.Typing(answer);
    f.menu.AskDefaultDrive();
    EXPECT_EQ(f.config.floppyDrive, "E");
    EXPECT_EQ(f.dialogs.Shown().size(), 1u);
  }
}

// A fresh config ticks experienced, thin engine graph lines and independent rear. Each choice
// ticks its own item, clears its partner and writes 1 into the matching config field.
TEST(PreferencesMenu, TicksFollowTheChoices) {
  DriveFixture f;
  auto t = f.menu.Ticks();
  EXPECT_TRUE(t.experienced && !t.beginner && t.engineGraphThin && !t.engineGraphThick && t.independentRear &&
              !t.solidRear);
  f.menu.ChooseEngineGraphLines(true);
  f.menu.ChooseRearForWheelLoads(true);
  t = f.menu.Ticks();
  EXPECT_TRUE(t.engineGraphThick && !t.engineGraphThin && t.solidRear && !t.independentRear);
  EXPECT_EQ(f.config.engineGraphThickLines, 1);
  EXPECT_EQ(f.config.solidRearForWheelLoads, 1);
}

// Every tip is first marked never-again, so the check after the call proves that the restart
// clears each flag.
TEST(PreferencesMenu, RestartDisplayingHelpTipsClearsEveryFlag) {
  DriveFixture f;
  for (int tip = 0; tip < TipFlags::kCount; ++tip) f.config.tips.Set(tip, TipFlags::kNeverAgain);
  f.menu.RestartHelpTips();
  for (int tip = 0; tip < TipFlags::kCount; ++tip) EXPECT_TRUE(f.config.tips.ShouldShow(tip));
}

}  // namespace
}  // namespace ovw
