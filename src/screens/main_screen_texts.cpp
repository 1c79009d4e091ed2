// The main window's fixed texts (see main_screen_texts.h).
#include "screens/main_screen_texts.h"

#include "core/text_number.h"

namespace ovw {

namespace {

// Length in characters of a UTF-8 text (continuation bytes do not count).
size_t CharacterCount(const std::string& text) {
  // Each byte whose top two bits are not 10 starts a new character. For example, "Café" is 5 bytes
  // but counts as 4, because é is a lead byte followed by one continuation byte.
  size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

// CommandButtonTexts returns an entry by its position, so an entry's place in this list is its
// button's number; for example, index 1 is "Open Vehicle Library". Each entry holds three texts,
// with the caption first. An empty string leaves nothing to show for that text. A list with more
// entries than kCommandButtonCount does not compile.
const std::array<ButtonTexts, kCommandButtonCount> kCommandButtons = {{
    {"Match My Lap Times", "Enter your car's performance and program adjusts some specs to match.",
     "Click here to open a menu to input your vehicle's performance and have the program automatically "
     "adjust specs to match your lap times."},
    {"Open Vehicle Library", "Open either Example Vehicle Library or Library of your saved vehicles.",
     "Click here to open the Vehicle Library to pick a new vehicle to work with."},
    {"Find Best Gear Ratio",
     "Program automatically finds best gear ratio for current vehicle and track specs.",
     "Click here to open have the program pick the best gear ratio for the current set of vehicle specs and "
     "power curve."},
    {"Quit Program", "Quit the Ovalwright.",
     "Click here to quit the program.  You can also quit by clicking on File, then Exit in the menu bar at "
     "the top left of this screen."},
    {"Torqwell", "Returns to the Torqwell program which started up this Ovalwright session.",
     "Click here to return to the Torqwell program.  You can load the Torqwell Power Curve by opening up the "
     "Engine menu and clicking on Load from Torqwell' button."},
    {"Save Vehicle to Library", "Save current specs to Vehicle Name of your choosing.",
     "Click here to save these Vehicle specs to the Vehicle Library."},
    {"Calculate Lap Times", "Calculate lap times and other performance.",
     "Click here to calculate performance like Lap Times, suspension motion, etc."},
    {"Help",
     "Displays help on this main screen.  More help available by clicking on Help menu item at upper left of "
     "main screen.",
     ""},
    {"See Car Layout", "", ""},
    {"Corner Weights", "Displays screen to predict corner weights from jacking on springs.", ""},
}};

// These are the five spec buttons, looked up by position through SpecButtonTexts. In each entry
// the second and third texts are identical, so a change to one usually belongs in both.
const std::array<ButtonTexts, kSpecButtonCount> kSpecButtons = {{
    {"Engine", "Click here to see Engine Specs like Cubic Inches and the power curve for this engine.",
     "Click here to see Engine Specs like Cubic Inches and the power curve for this engine."},
    {"Vehicle",
     "Click here to see Body & Axle Specs like Weight, Weight %s, Axle Ratio, Aerodynamics, Tire Specs, etc.",
     "Click here to see Body & Axle Specs like Weight, Weight %s, Axle Ratio, Aerodynamics, Tire Specs, etc."},
    {"Front Suspension",
     "Click here to see Front Suspension Specs like Suspension Type, spring rates, suspenion member "
     "dimensions, camber, etc.",
     "Click here to see Front Suspension Specs like Suspension Type, spring rates, suspenion member "
     "dimensions, camber, etc."},
    {"Rear Suspension",
     "Click here to see Rear Suspension Specs like Suspension Type, spring rates, suspension dimensions, etc.",
     "Click here to see Rear Suspension Specs like Suspension Type, spring rates, suspension dimensions, etc."},
    {"Running Conditions",
     "Click here to see conditions for calculating performance like weather and track specs, driving specs, "
     "and then Calculate Performance.",
     "Click here to see conditions for calculating performance like weather and track specs, driving specs, "
     "and then Calculate Performance."},
}};

// This entry is returned for any index outside the arrays. Callers therefore always get a
// reference to a live object with empty texts, never a read past an array's end.
const ButtonTexts kNoButton = {"", "", ""};

}  // namespace

std::string MainWindowTitle(const std::string& vehicleName) {
  std::string leading = " Ovalwright v3.5   Orrinvale";
  // The length is counted in characters, not bytes. A name over 30 characters cuts the lead to its
  // first 20 bytes, leaving more of the title bar for the name. The lead is plain ASCII, so that
  // byte cut never splits a character. For example, a 31-character name gives the shortened lead,
  // then "   [ ", the name and " ]".
  if (CharacterCount(vehicleName) > 30) leading = leading.substr(0, 20);
  return leading + "   [ " + vehicleName + " ]";
}

const ButtonTexts& CommandButtonTexts(int index) {
  // A negative index, or one at or past kCommandButtonCount, yields the empty kNoButton rather
  // than an array access.
  if (index < 0 || index >= kCommandButtonCount) return kNoButton;
  return kCommandButtons[index];
}

const ButtonTexts& SpecButtonTexts(int index) {
  if (index < 0 || index >= kSpecButtonCount) return kNoButton;
  return kSpecButtons[index];
}

// MainScreen::Load sets this line when the window loads. Every activation then replaces it with
// kHelpLineOnActivation, so this text shows only until the first activation.
const char* const kHelpLineOnLoad = "Click on Spec Value for explanation of spec to be given here.";
const char* const kHelpLineOnActivation =
    "Click on 'Vehicle Specs' buttons to see Vehicle specs.  Click on 'Calculate Performance' or 'Calc ET' "
    "button to see performance.  Click on 'Help' in menu line for more detailed info on options.";
const char* const kHelpOverComment =
    "Click here to edit Vehicle Comments.  These comments are saved with the Vehicle File and can be printed "
    "with reports.  They are handy reminders of what this vehicle represents.";
const char* const kHelpOverSummary =
    "This section shows a summary of the current settings in each menu.  Click on the menu's button to view "
    "all the details.";
const char* const kHelpOverEmptyArea =
    "Move mouse over item for description to be given here.  Click on 'Help' in menu line for more detailed "
    "info on options.";
const char* const kShowAllCommentsCaption = "Show All Comments";
const char* const kShowAllCommentsToolTip = "Click here to show a comments for this vehicle file.";
const char* const kDetailsToolTip = "Obtain a report of critical vehicle and handling calculations.";
const char* const kFindToolTip =
    "Find new spring, roll bar and Roll Center settings to obtain desired handling.";

// This is shown once, at the first activation in the engine-program start mode. The continuation
// lines are indented with spaces so they line up under their step.
std::string EngineProgramIntroText() {
  return "You are now in the Ovalwright.\n"
         "  -  Click on the Engine Specs button.\n"
         "  -  Select 'Full Power Curve' as the Method\n"
         "     of Describing Power Curve (if necessary).\n"
         "  -  Click on the 'Load from Torqwell'\n"
         "     button under the power graph.";
}

// The flag only picks which program is named before the number. For example, (true, 3) gives a
// text ending in "Transfer error # 3".
std::string TransferErrorText(bool pitledger, int errorNumber) {
  return std::string(pitledger ? "Pitledger" : "Torqwell") + " Transfer error # " +
         std::to_string(errorNumber);
}

// Both branches finish the shared opening sentence, which is deliberately left without its full
// stop. With no vehicle sent, it ends with a note to open or create one. Otherwise it names the
// saved vehicle file and adds a paragraph about quitting right after the intro messages.
std::string PitledgerIntroText(bool pitledgerSentNoVehicle) {
  std::string text =
      "When you quit the Ovalwright, results and settings for the file you have open at that time will be sent "
      "back to the Pitledger program";
  if (pitledgerSentNoVehicle) {
    return text +
           ".  You did not have a Ovalwright vehicle file in the Pitledger, so you can open or create one now in "
           "the Ovalwright.";
  }
  return text + " with the Ovalwright vehicle file saved in the Pitledger program." + "\n\n" +
         "If you just wanted to update the calculations, you can quit the Ovalwright as soon as these intro "
         "messages are gone.";
}

const char* const kBeginnerHelpTitle = "Beginner Level Help";

std::string BeginnerHelpText() {
  return "The program is set to 'Beginner Level', which is very helpful if you are new to this program.  Some "
         "features will be visible but disabled to make the program less confusing, and more information "
         "messages will be given to familiarize you with the program.\n\n"
         "You can select Experienced Level (turn off Beginner Level) at any time by clicking on Preferences "
         "shown at the top of the Main Menu.  However, until you are comfortable with the program, we recommend "
         "you DO NOT do this.";
}

const char* const kCriticalProblemTitle = "Critical Problem Encountered";

// This text fills the critical-problem window that FirstActivation opens when DecimalCommaProblem
// is true. Choosing "Stop Program Now" there ends the program before anything is written.
std::string DecimalCommaProblemText() {
  return "Your computer system is set to use commas (,) where decimal points (.) are typically used in "
         "numbers.\n\n"
         "    Numbers should be displayed     123.45\n\n"
         "    Your computer displays              123,45\n\n"
         "This will cause problems with this program, where it may not restart correctly and the program's "
         "History Log and other settings will be corrupted.\n\n"
         "Procedure to fix problem:\n\n"
         "1) Print this message by clicking on the 'Print' button below.  Then quit this program now by clicking "
         "on the 'Stop Program Now' button below.\n\n"
         "2) In Windows 95:  Click on 'Start', then 'Help', then select the 'Index' Help tab and type in "
         "'number'.  Click on 'numbers format, changing' from the list presented.\n\n"
         "3) Click on the 'Click here [ ] to display properties for reginal settings'.  Then be sure to have "
         "selected the 'Numbers' tab to display the current 'Decimal Symbol'.  Change this to a period (.) and "
         "then click 'OK'.";
}

// The check formats 7/3 to three decimals and replaces each '.' with the system's decimal symbol.
// It reports a problem when the result contains any comma. So with a symbol of ",", the point
// becomes a comma and the check is true. A comma already present in the formatted text is caught
// the same way.
bool DecimalCommaProblem(const std::string& systemDecimalPoint) {
  std::string formatted = FormatNumber(7.0 / 3.0, "##.000");
  std::string shown;
  for (char c : formatted) {
    if (c == '.') {
      shown += systemDecimalPoint;
    } else {
      shown += c;
    }
  }
  return shown.find(',') != std::string::npos;
}

const char* const kDriveTitle = "Default Floppy/CD Drive";
const char* const kDrivePrompt = "Enter a letter for the default floppy or CD drive, a letter from A to Z.";
const char* const kDriveRetry = "Enter a letter from A to Z.  Try again or click on 'Cancel'.";

// The letter is appended as given, so any check that it lies between A and Z has to happen before
// this is called.
std::string DriveMenuCaption(const std::string& letter) {
  return "Default Floppy/CD Drive, currently " + letter;
}

const char* const kQuitQuestion = "Quit Ovalwright ?";
const char* const kSaveChangesTitle = "Save Your Changes ?";

// The vehicle name appears three times. At exit, this question is asked only when the vehicle has
// unsaved changes and a working-copy module is present. No keeps the changes only in the working
// copy.
std::string SaveChangesText(const std::string& vehicleName) {
  return "Save your changes to the Library copy of:\n\n" + vehicleName + "\n\n" +
         "(Even if you do not save these changes to the Library copy of " + vehicleName +
         " now, they are maintained in the temporary, working copy of " + vehicleName +
         " which is brought up on the main screen the next time you start the program.)";
}

// PrintMainScreen shows this as an information message. Nothing is printed.
std::string PrintMainScreenText() {
  return "Unfortunately, this Main Screen can NOT be printed directly.  (Several other screens in this program "
         "can.)\n\n"
         "To keep a copy of this screen, take a screenshot with your desktop's screenshot tool (usually the "
         "Print Screen key), then print the picture from an image viewer or paste it into a document.";
}

// PrintBlankWorksheet shows this as an information message. It points to the Results screen's
// print options, which this screen does not have.
std::string PrintBlankWorksheetText() {
  return "To print a blank worksheet, click on 'Calculate Lap Times' at the top of the Main Screen.\n\n"
         "At the Results screen, click on 'Print' at the top of the screen to bring up the Print Options menu, "
         "which will include the 'Print Blank Worksheet' options.";
}

const char* const kAboutTitle = "About Ovalwright v3.5";

// The first two lines carry the same name texts as MainWindowTitle's lead, which is written out
// separately there.
std::string AboutText() {
  return "Ovalwright v3.5\n"
         "Orrinvale\n\n"
         "Lap-time simulation and suspension layout for oval-track race cars: describe the engine, vehicle, "
         "front and rear suspension and the track, and the program predicts lap times, finds the best gear, "
         "matches your measured laps and shows how the suspension works around the track.";
}

}  // namespace ovw
