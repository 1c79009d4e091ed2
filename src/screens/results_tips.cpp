// Texts of the results window's help tips (see results_tips.h).
#include "screens/results_tips.h"

namespace ovw {

const char* const kTipWindowTitle = "Ovalwright v3.5 Tip";

namespace {

constexpr const char* kMoreInformation =
    "  Click on the Notes button or the Analyze menu item at the top of this screen for more information.";

}  // namespace

TipText ResultsTipText(int tip) {
  switch (tip) {
    case kTipAnalyzeSuspension:
      return {"Analyze Suspension Feature",
              "A very important feature of the Ovalwright is the ability to 'watch' the Front Suspension move as the "
              "car goes around the track.  To obtain this screen, click on 'OK' to clear this message, then click "
              "on:\n\n      Analyze Suspension\n\nAs shown here by the blue line."};
    case kTipCellDefinitions:
      return {kTipWindowTitle,
              "You can click most any calculated output to have a brief definition displayed, with a page # in the "
              "manual where you can read more details.  \n\nThe next screen shows an example."};
    case kTipOverRev:
      return {kTipWindowTitle,
              std::string("The current gearing and tire sizes are allowing this engine to rev well past its HP peak, "
                          "which is most likely hurting performance.") +
                  kMoreInformation};
    case kTipRollover:
      return {kTipWindowTitle,
              std::string("Vehicle Rollover is possible with this cornering speed with these vehicle specs, which is "
                          "an UNSAFE condition.") +
                  kMoreInformation};
    default:
      return {};
  }
}

std::string TipHelpText(int tip) {
  std::string text;
  if (tip == kTipOverRev || tip == kTipRollover) {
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
  return text +
         "\n\nYou can restart the displaying of these help tips by clicking on 'Preferences' at the top of the Main "
         "Screen and then clicking on 'Restart Displaying Help Tips'.";
}

}  // namespace ovw
