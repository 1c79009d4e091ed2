// Preferences menu model (see preferences_menu.h).
#include "screens/preferences_menu.h"

#include <cctype>

#include "screens/main_screen_texts.h"

namespace ovw {

// The flag is set before the message is shown, so the message appears at most once for as long as
// the flag lives, even if it is asked for again.
void ShowBeginnerMessageOnce(Dialogs& dialogs, bool& shownThisRun) {
  if (shownThisRun) return;
  shownThisRun = true;
  dialogs.Message(kBeginnerHelpTitle, BeginnerHelpText(), Icon::Information);
}

PreferencesTicks PreferencesMenu::Ticks() const {
  PreferencesTicks t;
  // Any nonzero setting counts as on, and each pair of ticks is built from one setting, so exactly
  // one tick of each pair is set.
  t.beginner = config_.beginnerLevel != 0;
  t.experienced = !t.beginner;
  t.engineGraphThick = config_.engineGraphThickLines != 0;
  t.engineGraphThin = !t.engineGraphThick;
  t.solidRear = config_.solidRearForWheelLoads != 0;
  t.independentRear = !t.solidRear;
  t.driveCaption = DriveMenuCaption(config_.floppyDrive);
  return t;
}

void PreferencesMenu::ChooseBeginnerLevel() {
  config_.beginnerLevel = 1;
  ShowBeginnerMessageOnce(dialogs_, beginnerMessageShown_);
}

void PreferencesMenu::ChooseExperiencedLevel() { config_.beginnerLevel = 0; }

void PreferencesMenu::ChooseEngineGraphLines(bool thick) { config_.engineGraphThickLines = thick ? 1 : 0; }

void PreferencesMenu::ChooseRearForWheelLoads(bool solid) { config_.solidRearForWheelLoads = solid ? 1 : 0; }

void PreferencesMenu::AskDefaultDrive() {
  // A Cancel or an empty answer leaves the drive unchanged. Only the first character counts,
  // uppercased, so "d:\" stores "D". A first character that is not a letter brings the retry
  // message and asks again, offering the old drive.
  for (;;) {
    auto answer = dialogs_.Input(kDriveTitle, kDrivePrompt, config_.floppyDrive);
    if (!answer || answer->empty()) return;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>((*answer)[0])));
    if (letter >= 'A' && letter <= 'Z') {
      config_.floppyDrive = std::string(1, letter);
      return;
    }
    dialogs_.Message("", kDriveRetry, Icon::Warning);
  }
}

void PreferencesMenu::RestartHelpTips() { config_.tips.RestartAll(); }

}  // namespace ovw
