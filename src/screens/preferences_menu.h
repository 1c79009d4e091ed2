// The Preferences menu of the main window as a model: which items carry a tick, the drive
// letter in its caption, and what each item does to the configuration.
#pragma once

#include <string>

#include "core/config_file.h"
#include "platform/ports.h"

namespace ovw {

struct PreferencesTicks {
  bool beginner = false;
  bool experienced = false;
  bool engineGraphThick = false;
  bool engineGraphThin = false;
  bool independentRear = false;
  bool solidRear = false;
  std::string driveCaption;  // "Default Floppy/CD Drive, currently D"
};

// "Beginner Level Help", shown at most once per run; shownThisRun remembers it.
void ShowBeginnerMessageOnce(Dialogs& dialogs, bool& shownThisRun);

class PreferencesMenu {
 public:
  PreferencesMenu(ConfigFile& config, Dialogs& dialogs, bool& beginnerMessageShown)
      : config_(config), dialogs_(dialogs), beginnerMessageShown_(beginnerMessageShown) {}

  // The state the menu shows when it opens.
  PreferencesTicks Ticks() const;

  void ChooseBeginnerLevel();
  void ChooseExperiencedLevel();
  void ChooseEngineGraphLines(bool thick);
  void ChooseRearForWheelLoads(bool solid);
  // Asks for the default floppy/CD drive letter until the answer is a letter A to Z, empty or
  // cancelled (both keep the old letter).
  void AskDefaultDrive();
  // "Restart Displaying Help Tips": every tip shows again, tip 15 at the next start included.
  void RestartHelpTips();

 private:
  ConfigFile& config_;
  Dialogs& dialogs_;
  bool& beginnerMessageShown_;
};

}  // namespace ovw
