// The main window's commands (see main_commands.h).
#include "screens/main_commands.h"

#include "core/help_pages.h"
#include "files/saving.h"
#include "screens/library_windows.h"
#include "screens/main_screen_texts.h"

namespace ovw {

// Both branches share the vehicle name, set on its own indented line, and the closing sentence.
// Only the middle sentence depends on `changed`. That closing sentence describes what No and
// Cancel do in SaveVehicleToLibrary, so the text and that method have to stay in step.
std::string SaveSameNameText(const std::string& vehicleName, bool changed) {
  return "Do you want to update the current vehicle: \n\n      " + vehicleName + "\n\n" +
         (changed ? "With the changes you've made?" : "(No changes have been made to this vehicle.)") +
         "\n\nClick on No to save the current vehicle specs to a new name.  Click on Cancel to stop saving.";
}

std::string EraseAllSpecsText() {
  return "Do you want to erase all Engine, Vehicle, Front and Rear Suspension specs?\n\n"
         "Running conditions like Weather, Track Specs, etc. are not erased.\n\n"
         "(Typically, it is easier to start with an existing vehicle file, then modify the things you KNOW are "
         "different, and leave things 'as is' that you are not sure of.  Then you can save this vehicle file to a new "
         "name.  If this is what you want to do, click on 'No'.)";
}

// The text ends in a question because MoreReports asks it with Yes/No buttons, and a Yes there
// runs CalculateLapTimes.
std::string MoreReportsText() {
  return "More reports are made at the Test Results screen once lap times have been calculated:\n\n"
         "  -  Analyze Perf. explains what limits this vehicle's lap time (traction, gearing, engine RPM in the turns "
         "and at the end of the straight, aerodynamics, driving style) and what to try.\n\n"
         "  -  Analyze Suspension replays the lap through the front and rear suspension and reports wheel loads, "
         "spring travel, roll, dive, camber and roll center movement, with tuning suggestions.\n\n"
         "Do you want to Calculate Lap Times now?";
}

MainCommands::MainCommands(AppState& state, MainCommandHooks hooks)
    : state_(state), hooks_(std::move(hooks)) {}

// Every command that swaps, saves or erases the vehicle reports it through this one call. With no
// vehicleReplaced hook set it does nothing, so the commands also run without a window.
void MainCommands::Replaced() {
  if (hooks_.vehicleReplaced) hooks_.vehicleReplaced();
}

// Only a returned value from the open window counts as an opened vehicle. Only then is the title
// refreshed, and the same result goes back to the caller.
bool MainCommands::OpenVehicleLibrary(bool examples) {
  bool opened = state_.ports.fileDialogs->OpenFromLibrary(kKindVehicle, examples).has_value();
  if (opened) Replaced();
  return opened;
}

void MainCommands::SaveVehicleToLibrary() {
  SpecStore& specs = state_.core.specs;
  specs.fileKind = kKindVehicle;
  const bool changed = specs.changed.vehicle != 0;
  // The default button follows `changed`: Yes when there are unsaved changes, Cancel when there
  // are none. So accepting the default on an unchanged vehicle writes nothing.
  Answer answer = state_.ports.dialogs->Ask(kSaveSameNameTitle,
                                            SaveSameNameText(specs.DisplayName(kKindVehicle), changed),
                                            Buttons::YesNoCancel, changed ? Answer::Yes : Answer::Cancel);
  // Any answer other than Yes or No, such as Cancel, saves nothing and leaves the window as it is.
  if (answer == Answer::Yes) {
    SaveVehicle();
  } else if (answer == Answer::No) {
    SaveVehicleAs();
  }
}

void MainCommands::SaveVehicle() {
  // A vehicle that never had a name gets one in the save window rather than "untitled".
  if (state_.core.specs.files[kKindVehicle].path.empty()) {
    SaveVehicleAs();
    return;
  }
  FileContext ctx = FileContextOf(state_);
  // The window is refreshed only when the write returned Ok. A failed write leaves the title and
  // summary untouched.
  if (ovw::SaveVehicleToLibrary(ctx) == WriteStatus::Ok) Replaced();
}

void MainCommands::SaveVehicleAs() {
  if (state_.ports.fileDialogs->SaveToLibrary(kKindVehicle)) Replaced();
}

void MainCommands::NewVehicle() {
  Dialogs& dialogs = *state_.ports.dialogs;
  // The default is No, and any answer other than Yes returns before anything is asked or erased.
  if (dialogs.Ask(kEraseAllSpecsTitle, EraseAllSpecsText(), Buttons::YesNoCancel, Answer::No) != Answer::Yes)
    return;
  SpecStore& specs = state_.core.specs;
  // The second question comes only when the vehicle has unsaved changes. An unchanged vehicle is
  // erased right after the first Yes.
  if (specs.changed.vehicle != 0) {
    switch (dialogs.Ask(kSaveInputsTitle, kSaveInputsText, Buttons::YesNoCancel, Answer::Yes)) {
      case Answer::Yes:
        // Erased only once the specs are safely in a file.
        if (!state_.ports.fileDialogs->SaveToLibrary(kKindVehicle)) return;
        break;
      case Answer::No:
        break;
      // Cancel or any other answer stops here, so nothing is erased.
      default:
        return;
    }
  }
  specs.ClearVehicle();
  Replaced();
}

void MainCommands::OpenFromRemovable(const std::filesystem::path& mediaFolder) {
  if (OpenVehicleFromRemovable(state_, mediaFolder)) Replaced();
}

void MainCommands::SaveToRemovable(const std::filesystem::path& mediaFolder) {
  SaveVehicleToRemovable(state_, mediaFolder);
  // The vehicle keeps its library name; the title is refreshed all the same.
  Replaced();
}

void MainCommands::PrintMainScreen() {
  state_.ports.dialogs->Message(kPrintMainScreenTitle, PrintMainScreenText(), Icon::Information);
}

void MainCommands::PrintBlankWorksheet() {
  state_.ports.dialogs->Message(kPrintBlankWorksheetTitle, PrintBlankWorksheetText(), Icon::Information);
}

void MainCommands::PrinterSetup() { state_.ports.printer->Setup(); }

void MainCommands::CalculateLapTimes() {
  // The store is marked as holding a vehicle before the hook runs. With no hook set, that mark is
  // the only effect.
  state_.core.specs.fileKind = kKindVehicle;
  if (hooks_.calculateLapTimes) hooks_.calculateLapTimes();
}

void MainCommands::FindBestGearRatio() {
  // Without a hook the command returns before it reads the ratio or refreshes the window.
  if (!hooks_.findBestGearRatio) return;
  SpecStore& specs = state_.core.specs;
  // The ratio's text is copied before the search so it can be compared afterwards. For example,
  // "4.11" before and "4.30" after sets the changed flag. The same text leaves the flag as it was,
  // and this method never clears it.
  const std::string ratioBefore = specs.Text(kAxleRatio);
  hooks_.findBestGearRatio();
  // A ratio the racer took is a change of the vehicle: the save question and the exit must know
  // it, and the summary shows it.
  if (specs.Text(kAxleRatio) != ratioBefore) specs.changed.vehicle = 1;
  // The refresh runs whether or not the ratio changed.
  Replaced();
}

void MainCommands::MoreReports() {
  if (state_.ports.dialogs->Ask(kMoreReportsTitle, MoreReportsText(), Buttons::YesNo, Answer::Yes) ==
      Answer::Yes) {
    CalculateLapTimes();
  }
}

void MainCommands::Help(TipDisplay* tips, bool fromButton) {
  // The tip comes only from the button, and only when a tip display is passed. The menu path and a
  // null `tips` go straight to the help page.
  if (fromButton && tips) ShowHelpTip(state_.core.config.tips, *tips, kTipMainHelpMenu);
  if (hooks_.showHelpPage) hooks_.showHelpPage(kHelpPageMainScreen);
}

}  // namespace ovw
