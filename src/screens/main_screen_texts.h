// The fixed texts of the main window: its title rule, captions, tool tips and help-box texts
// of the command and spec buttons, and the messages of start-up, the Preferences menu and the
// File menu's print explanations.
#pragma once

#include <array>
#include <string>

namespace ovw {

// " Ovalwright v3.5   Orrinvale   [ name ]"; a name longer than 30 characters keeps only the
// first 20 characters of the leading text, so the name stays readable in the title bar.
std::string MainWindowTitle(const std::string& vehicleName);

struct ButtonTexts {
  const char* caption;
  const char* toolTip;   // empty: none
  const char* helpText;  // put into the help box while the mouse is over it; empty: unchanged
};

// Command buttons by index: 0 Match My Lap Times, 1 Open Vehicle Library, 2 Find Best Gear
// Ratio, 3 Quit Program, 4 Torqwell, 5 Save Vehicle to Library, 6 Calculate Lap Times, 7 Help,
// 8 See Car Layout (hidden), 9 Corner Weights.
constexpr int kCommandButtonCount = 10;
enum CommandButton : int {
  kCmdMatch = 0,
  kCmdOpenLibrary = 1,
  kCmdBestGear = 2,
  kCmdQuit = 3,
  kCmdTorqwell = 4,
  kCmdSaveToLibrary = 5,
  kCmdCalculate = 6,
  kCmdHelp = 7,
  kCmdSeeCar = 8,
  kCmdCornerWeights = 9,
};
const ButtonTexts& CommandButtonTexts(int index);

// Spec buttons by index: 0 Engine, 1 Vehicle, 2 Front Suspension, 3 Rear Suspension,
// 4 Running Conditions. Their tool tip is also their help-box text.
constexpr int kSpecButtonCount = 5;
constexpr int kSpecButtonEngine =
    0;  // spec buttons in order: Engine, Vehicle, Front, Rear, Running Conditions
constexpr int kSpecButtonFront = 2;
constexpr int kSpecButtonRear = 3;
const ButtonTexts& SpecButtonTexts(int index);

extern const char* const kHelpLineOnLoad;
extern const char* const kHelpLineOnActivation;
extern const char* const kHelpOverComment;
extern const char* const kHelpOverSummary;
extern const char* const kHelpOverEmptyArea;
extern const char* const kShowAllCommentsCaption;
extern const char* const kShowAllCommentsToolTip;
extern const char* const kDetailsToolTip;
extern const char* const kFindToolTip;
constexpr int kVehicleCommentMaxChars = 400;

// Start-up messages.
std::string EngineProgramIntroText();
std::string PitledgerIntroText(bool pitledgerSentNoVehicle);
// A failed hand-over to a companion program at start-up: "Torqwell Transfer error # 3", or
// "Pitledger Transfer error # 3" when the companion is Pitledger. The number names the failure
// and stays the same from release to release, so a racer can quote it.
std::string TransferErrorText(bool pitledger, int errorNumber);
extern const char* const kBeginnerHelpTitle;
std::string BeginnerHelpText();
extern const char* const kCriticalProblemTitle;
std::string DecimalCommaProblemText();

// True when the system's decimal symbol would put a comma into the program's numbers: 7/3 in
// the pattern "##.000", written with that symbol, shows a comma.
bool DecimalCommaProblem(const std::string& systemDecimalPoint);

// Preferences menu.
extern const char* const kDriveTitle;
extern const char* const kDrivePrompt;
extern const char* const kDriveRetry;
std::string DriveMenuCaption(const std::string& letter);

// Exit sequence.
extern const char* const kQuitQuestion;
extern const char* const kSaveChangesTitle;
std::string SaveChangesText(const std::string& vehicleName);

// File menu explanations and the About window.
std::string PrintMainScreenText();
std::string PrintBlankWorksheetText();
extern const char* const kAboutTitle;
std::string AboutText();

}  // namespace ovw
