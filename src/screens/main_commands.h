// The main window's commands as a model: the buttons across the top and the File, Results and
// Help menus (New with its questions, the library and removable-media commands, Save Vehicle to
// Library with its question, the print explanations, More Reports, Help with its tip). Work owned
// by other screens (the lap calculation, the gear search, the help window) comes in as hooks.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/help_tips.h"
#include "screens/app_state.h"

namespace ovw {

// Work the commands hand over to other modules. An empty hook does nothing.
struct MainCommandHooks {
  // "Calculate Lap Times": clear the search state and the cancel flag and run the calculation
  // (its results window follows).
  std::function<void()> calculateLapTimes;
  // "Find Best Gear Ratio": its question, the search with its progress window and its answer.
  std::function<void()> findBestGearRatio;
  // Shows a help page of OVWHELP in the help window.
  std::function<void(const std::string& page)> showHelpPage;
  // The vehicle on the screen changed as a whole (opened, saved under a new name, erased): the
  // window refreshes its title, comment box and summary.
  std::function<void()> vehicleReplaced;
};

// Texts of the commands' questions and explanations.
inline constexpr char kSaveSameNameTitle[] = "Save Changes to Same File Name?";
std::string SaveSameNameText(const std::string& vehicleName, bool changed);
inline constexpr char kEraseAllSpecsTitle[] = "Erase All Specs";
std::string EraseAllSpecsText();
inline constexpr char kSaveInputsTitle[] = "Save Inputs";
inline constexpr char kSaveInputsText[] =
    "Save these specs to a file before blanking out these inputs?  (If you say No, you must re-enter these specs by "
    "hand to recreate them.)";
inline constexpr char kMoreReportsTitle[] = "Calculate Lap Times to Obtain More Reports?";
std::string MoreReportsText();
inline constexpr char kPrintMainScreenTitle[] = "Print Main Screen";
inline constexpr char kPrintBlankWorksheetTitle[] = "Print Blank Worksheet";

// Captions of the small menu of "Open Vehicle Library".
inline constexpr char kOpenExampleVehicleCaption[] = "Open Example Vehicle from Orrinvale";
inline constexpr char kOpenMyVehiclesCaption[] = "Open from My Saved Vehicles";

class MainCommands {
 public:
  MainCommands(AppState& state, MainCommandHooks hooks);

  // Command 1's menu and File, "Open Example Vehicle from Orrinvale" / "Open One of My Saved
  // Vehicles": the library open window. True when a vehicle was opened.
  bool OpenVehicleLibrary(bool examples);
  // Command 5: "Save Changes to Same File Name?" (Cancel is the default when nothing changed);
  // Yes saves under the current name, No opens the save window.
  void SaveVehicleToLibrary();
  // File, "Save Vehicle": library save without a question (a vehicle without a file goes to the
  // save window).
  void SaveVehicle();
  // File, "Save As": the save window.
  void SaveVehicleAs();
  // File, "New": "Erase All Specs", then with unsaved changes "Save Inputs".
  void NewVehicle();
  // File, floppy/CD commands in the folder where this system mounts removable media.
  void OpenFromRemovable(const std::filesystem::path& mediaFolder);
  void SaveToRemovable(const std::filesystem::path& mediaFolder);
  // File, "Print Main Screen" and "Print Blank Worksheet": explanations only.
  void PrintMainScreen();
  void PrintBlankWorksheet();
  // File, "Windows Printer Setup": the system's printer window; the orientation chosen is kept
  // in the configuration file.
  void PrinterSetup();
  // Command 6 and Results, "Calculate Lap Times".
  void CalculateLapTimes();
  // Command 2.
  void FindBestGearRatio();
  // Results, "More Reports": explains them and offers to calculate.
  void MoreReports();
  // Command 7 and Help, "Help on Main Screen" (tip 16 first from the button).
  void Help(TipDisplay* tips, bool fromButton);

 private:
  void Replaced();

  AppState& state_;
  MainCommandHooks hooks_;
};

}  // namespace ovw
