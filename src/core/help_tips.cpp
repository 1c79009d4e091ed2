// Texts of the help tips and the rules of their window (see help_tips.h).
#include "core/help_tips.h"

namespace ovw {

namespace {

// This sentence is added to tips 6 and 7. Its two leading blanks keep the double spacing used
// between sentences.
constexpr char kNotesSentence[] =
    "  Click on the Notes button or the Analyze menu item at the top of this screen for more information.";

// Tips 8 and 9 share this text and differ only in the side that is named.
std::string LayoutSpecsTip(const char* side) {
  return std::string("None of the specs in this ") + side +
         " Suspension Layout screen are used to predict lap times, except those affecting Track Width.  They are "
         "used primarily to display calculated results shown on this screen, or with the 'See Car' option "
         "(available once lap times have been calculated).  The 'See Car' option displays syspension parameters "
         "as the car goes around the track, and also produces handling and suspension reports using these specs."
         "\n\n"
         "Although all these specs CAN affect lap times on the actual car, this version of the program is simply "
         "not 'smart enough' to exactly know these effects with various tires, track conditions, driving styles, "
         "etc.  Future versions or Pro versions of this program may be able to include some of these affects in "
         "lap time predictions.";
}

// Texts are chosen by tip number. Only tips 14, 18 and 19 depend on the situation.
std::string TipText(int tip, const TipSituation& s) {
  switch (tip) {
    case 0:
      return "Any time you need help on an input:\n\n"
             "    Click on the input box, or\n\n"
             "    Click on the spec name\n\n"
             "And a brief definition is given here with a page # in the manual for more details.";
    case 2:
      return "A very important feature of the Ovalwright is the ability to 'watch' the Front Suspension move as "
             "the car goes around the track.  To obtain this screen, click on 'OK' to clear this message, then "
             "click on:\n\n"
             "      Analyze Suspension\n\n"
             "As shown here by the blue line.";
    case 3:
      return "Do you want a brief 1 screen introduction to entering specs into this Windows Programs?";
    case 5:
      return "You can click most any calculated output to have a brief definition displayed, with a page # in the "
             "manual where you can read more details.  \n\n"
             "The next screen shows an example.";
    case 6:
      return std::string(
                 "The current gearing and tire sizes are allowing this engine to rev well past its HP "
                 "peak, which is most likely hurting performance.") +
             kNotesSentence;
    case 7:
      return std::string(
                 "Vehicle Rollover is possible with this cornering speed with these vehicle specs, which "
                 "is an UNSAFE condition.") +
             kNotesSentence;
    case 8:
      return LayoutSpecsTip("Front");
    case 9:
      return LayoutSpecsTip("Rear");
    case 10:
      return "Tip:  The 'Arrow' buttons (like the one you just clicked on) let you Shift or Zoom the graph left, "
             "right, up or down.  If you want to Zoom or Shift at a faster rate, hold down the shift key while "
             "clicking on these buttons.";
    case 11:
      return "Click on 'File', and then 'Open Example Engine' to pick a typical engine power curve from a list of "
             "examples provided by Orrinvale.  (Picking Examples can also be done in the Front Suspension and Rear "
             "Suspension screens.  Other 'File' options are available when in 'Experienced User' mode.)\n\n"
             "Click on 'Calculate' to calculate a full power curve from a couple of simple inputs.'";
    case 12:
      return "Click on 'File', and then 'Open Example Front Suspension' to pick a typical set of suspension specs "
             "from a list of examples provided by Orrinvale.  (Picking Examples can also be done in the Engine and "
             "Rear Suspension screens.  Other 'File' options are available when in 'Experienced User' mode.)";
    case 13:
      return "The most reliable way to close this screen and return to the Test Results screen is to click 'Back' "
             "at the upper left corner.\n\n"
             "After you click on OK to clear this message, click on 'Continuous' at the top of this screen if you "
             "want to return the animated mode.";
    case 14: {
      std::string text =
          "Click on a data point on a graph line to display the value of the graph line (show Cursor).\n\n"
          "Click (not near a graph line) and drag the mouse to draw a box around part of the graph to zoom in on "
          "that part.  Then click the 'Full View' button to display the graph full size.\n\n"
          "Click on the menu item 'Data_To_Graph' to graph a different type of data.\n\n"
          "Click on 'LAST' or 'last' to display or not display the previously calculated performance for "
          "comparison.";
      // Experienced users (beginnerLevel false) get a further paragraph about the History Log.
      if (!s.beginnerLevel) {
        text +=
            "\n\nClick on 'HISTORY' or 'history' to display the History Log, where you can choose to graph results "
            "from up to 6 past runs.";
      }
      return text;
    }
    case 15:
      return "At most all screens there is a Help button like this (or Help command at the top of each screen)."
             "\n\n"
             "If you need help, PLEASE click on these Help buttons for an explanation of your options.";
    case 16:
      return "Click on the menu command 'Help' at the top of this main screen for these additional help options:"
             "\n\n"
             "  -  Intro to Basic Windows Commands\n"
             "  -  About Ovalwright v3.5\n"
             "  -  Displaying the README.DOC file which discusses\n"
             "     late changes not in the manual and differences\n"
             "     between v3.5 and older versions";
    case 17:
      return "Remember that if you change tire sizes, several other vehicle specs may have to be changed also to "
             "match what will happen on the vehicle, like:\n\n"
             "   Rear Suspension measurements\n"
             "   Corner Weights\n"
             "   C.G. Height, etc.";
    case 18:
      // The same tip explains saving in the save dialog and opening everywhere else.
      if (s.saveDialog) {
        return "The Ovalwright lets you Save files to 4 different libraries.\n\n"
               "At the Main Screen, you Save files to the Vehicle Library.  These files contain all the specs about "
               "the vehicle.\n\n"
               "In the Engine, Front Suspension, and Rear Suspension screens, you can save just the specs in these "
               "screens.  This way you can create 'components' which can easily be Opened and used in different "
               "vehicles.  Click on 'File' at the top of these screens to access these libraries.";
      }
      return "The Ovalwright lets you Open files from 4 different libraries.\n\n"
             "At the Main Screen, you Open files from the Vehicle Library.  These files contain all the specs about "
             "the vehicle.\n\n"
             "In the Engine, Front Suspension, and Rear Suspension screens, you can Open just the specs in these "
             "screens.  This way you can recall 'components' which have been previously saved.  Click on 'File' at "
             "the top of these screens to access these libraries.";
    case 19:
      // On the calculation menu the tip points to the example engines; on the example list it
      // points to the calculation menu.
      if (s.calculationMenu) {
        return "This menu lets you APPROXIMATE a power curve for most any engine based on only a couple of "
               "inputs.\n\n"
               "Exact dyno curves for some typical engines can be obtained by clicking on File, then Open Example "
               "Engine at the Engine Specs menu.";
      }
      return "This screen lets you pick dyno power curves for some typical race engines.\n\n"
             "If you did not find an engine close to yours, click on 'Calculate' at the top of the Engine menu to "
             "estimate a power curve for most any engine based on only a couple of inputs.";
    case 20:
      return "To view the User's Manual, click on OK to clear this message.\n\n"
             "Then click on Help at the top of the Main Screen, then click on Display User's Manual.  It will be "
             "displayed in Acrobat (tm), from which you can also print the manual.  (Click on Display Readme.doc "
             "File to read about recent changes.)";
    // Numbers without a case, such as 1, 4, 21 or any negative number, give an empty text.
    default:
      return "";
  }
}

}  // namespace

// The tip is asked with a default situation. Tips 14, 18 and 19 have text in every branch, so the
// answer never depends on the situation.
bool HasTipText(int tip) { return !TipText(tip, {}).empty(); }

// Gathers what the tip window needs: the text, a title (the general window title unless the tip
// has its own), and the button and type choices below.
TipContent TipFor(int tip, const TipSituation& situation) {
  TipContent c;
  c.tip = tip;
  c.text = TipText(tip, situation);
  switch (tip) {
    case kTipAnalyzeSuspension:
      c.title = "Analyze Suspension Feature";
      break;
    case kTipIntroToChangingSpecs:
      c.title = "Intro to Changing Specs?";
      break;
    case kTipUsersManual:
      c.title = "User's Manual";
      break;
    default:
      c.title = kTipWindowTitle;
      break;
  }
  // Only the intro tip asks a question, so it alone gets a Yes caption and a No button. Other tips
  // keep TipContent's starting values for these.
  if (tip == kTipIntroToChangingSpecs) {
    c.okCaption = "Yes";
    c.noButton = true;
  }
  // The graph tip is set in small type only when beginnerLevel is false.
  c.smallType = tip == kTipFrontLayoutSpecs || tip == kTipRearLayoutSpecs || tip == kTipFourLibraries ||
                (tip == kTipGraphUse && !situation.beginnerLevel);
  // Set only for the input-help, Analyze Suspension and Help-button tips.
  c.pointerLines = tip == kTipInputHelp || tip == kTipAnalyzeSuspension || tip == kTipHelpButtons;
  return c;
}

std::string TipHelpText(int tip) {
  std::string text;
  // The revs-past-peak and rollover tips come back every time the problem arises, so they get
  // their own first paragraph.
  if (tip == kTipRevsPastPeak || tip == kTipRollover) {
    text =
        "This message WILL display each time this problem is encountered calculating performance.\n\n"
        "Click on 'Don't show this again' and then on 'OK' to never show this message again until you restart the "
        "program.\n\n"
        "You can also stop this message from appearing by Clicking on 'Preferences' at the Main Screen and then "
        "selecting 'Experienced User', or by changing the RPM range for calculations to avoid RPMs where this "
        "problem occurs.";
  } else {
    text =
        "This message will not display again until you restart the program just by clicking on 'OK'.\n\n"
        "Click on 'Don't show this again' and then on 'OK' to never show this message again, even when you restart "
        "the program.";
  }
  // Every variant ends with the way back to showing tips after "Don't show this again".
  return text +
         "\n\nYou can restart the displaying of these help tips by clicking on 'Preferences' at the top of the Main "
         "Screen and then clicking on 'Restart Displaying Help Tips'.";
}

// The checkbox goes to flags.Closed whichever button was used. The return value is the tip number,
// except that No on the intro tip returns kTipIntroDeclined, so the caller can tell a refusal from
// an acceptance.
int CloseTip(TipFlags& flags, int tip, TipButton button, bool dontShowAgain) {
  flags.Closed(tip, dontShowAgain);
  if (tip == kTipIntroToChangingSpecs && button == TipButton::kNo) return kTipIntroDeclined;
  return tip;
}

int ShowHelpTip(TipFlags& flags, TipDisplay& display, int tip, const TipSituation& situation) {
  // -1 means nothing was shown, the same answer ChooseSpecScreenTip gives when no tip is due.
  if (!flags.ShouldShow(tip)) return -1;
  // The display's answer goes on to CloseTip, so the flags are updated however the window was
  // closed.
  TipAnswer answer = display.Show(TipFor(tip, situation));
  return CloseTip(flags, tip, answer.button, answer.dontShowAgain);
}

// Picks at most one tip for a spec screen, in a fixed order of preference: the input-help tip,
// then the screen's own tips, then the intro tip.
int ChooseSpecScreenTip(const TipFlags& flags, SpecScreenTipMemory& memory, bool beginnerLevel, int menu,
                        std::span<const int> ownTips, const std::function<double()>& draw) {
  // For a beginner the input-help tip comes first, and only while memory.tipZeroMenu is 0. The
  // menu it was shown on is recorded, which also keeps the intro tip off that menu later.
  if (beginnerLevel && flags.ShouldShow(kTipInputHelp) && memory.tipZeroMenu == 0) {
    memory.tipZeroMenu = menu;
    return kTipInputHelp;
  }
  // The first own tip the flags allow wins, so the order of ownTips is the order of priority.
  for (int tip : ownTips) {
    if (flags.ShouldShow(tip)) return tip;
  }
  // draw is called last, only when every other test has passed, and an empty draw never offers the
  // tip. Example: with tipZeroMenu 3, a beginner on menu 5 gets the intro only when draw() returns
  // more than 0.9.
  if (beginnerLevel && menu != memory.tipZeroMenu && flags.ShouldShow(kTipIntroToChangingSpecs) && draw &&
      draw() > 0.9) {
    return kTipIntroToChangingSpecs;
  }
  // No tip is due.
  return -1;
}

}  // namespace ovw
