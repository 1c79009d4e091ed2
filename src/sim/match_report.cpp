// Texts and colours of the match-end window (see match_report.h).
#include "sim/match_report.h"

#include <cmath>

namespace ovw {

// Holds the fixed texts of the match-end window and the small helpers that shape what it shows.
// ObtainedColour grades an obtained value by its relative distance from the specified one.
// DropWord and the two Short helpers trim pick-list item texts for the old and new spec columns.
// UnusualTractionWarning picks one of two warning texts or none.
const char* const kMatchEndTitle = "Modifications Required to Match your Performance";
const char* const kMatchClosestNote = "Closest match obtained after 100 passes.";
const char* const kMatchImportantNote =
    "Important:  This combination is just one of many to produce these results.  Other combinations may more "
    "accurately match your car.";
const char* const kKeepNewSpecsButton = "Keep These New Specs";
const char* const kReturnOldSpecsButton = "Return to Old Specs";
const std::array<const char*, 3> kMatchPerformanceColumns = {"Lap Time", "Highest RPM", "Lowest RPM"};
const char* const kSpecifiedPerfRow = "Specified Vehicle Perf";
const char* const kObtainedPerfRow = "Perf Obtained from New Specs";
const std::array<const char*, 3> kMatchSpecColumns = {"Spec Name", "Old", "New"};

// kBlack breaks out of the switch, so the single return after it serves black and any value
// outside the three enumerators.
const char* MatchColourName(MatchColour colour) {
  switch (colour) {
    case MatchColour::kRed:
      return "red";
    case MatchColour::kBlue:
      return "blue";
    case MatchColour::kBlack:
      break;
  }
  return "black";
}

// Example with specified 100: obtained 105 gives off 0.05, blue; 112 gives 0.12, red; 102 gives
// 0.02, black. A ratio that is not finite also counts as red.
MatchColour ObtainedColour(double obtained, double specified) {
  if (specified == 0) return MatchColour::kRed;  // nothing to compare with: never a match
  const double off = std::fabs(1 - obtained / specified);
  if (!std::isfinite(off) || off > 0.1) return MatchColour::kRed;
  if (off > 0.03) return MatchColour::kBlue;
  return MatchColour::kBlack;
}

std::string DropWord(std::string text, std::string_view word) {
  const size_t at = text.find(word);
  // An empty word is still searched for, but the text comes back unchanged. The erase length is
  // capped so a word at the very end removes only itself; "Street Radial" minus "Street" gives
  // "Radial".
  if (at == std::string::npos || word.empty()) return text;
  text.erase(at, std::min(word.size() + 1, text.size() - at));
  return text;
}

std::string ShortTireTypeText(const std::string& item) {
  std::string text = DropWord(item, "Street");
  // rfind at position 0 tests only for a leading "Typ". The text keeps its characters from index 8
  // on, and a text of eight characters or fewer becomes just "Typ ".
  if (text.rfind("Typ", 0) == 0) text = "Typ " + (text.size() > 8 ? text.substr(8) : std::string());
  return text;
}

std::string ShortDrivingStyleText(const std::string& item) { return DropWord(item, "Typical"); }

std::string UnusualTractionWarning(double oldFactor, double newFactor, const std::string& newText) {
  if (oldFactor > 70 && newFactor < 55)
    return "The 'Match Lap Time' process has arrived at a Very Low Tire Traction Factor of " + newText +
           " %  , which is very unusual for asphalt.  This could be caused by you entering in the wrong Track Specs "
           "like Length, Infield Width or Banking.\r\n\r\n"
           "Double check the Track Specs of Length, Infield Width or Banking in the Running Conditions menu.";
  if (newFactor == 100)
    return "The 'Match Lap Time' process has arrived at a Very High Tire Traction Factor of " + newText +
           " %  , which is rather unusual.  This could be caused by you entering in the wrong Track Specs like "
           "Length, Infield Width or Banking.\r\n\r\n"
           "You may want to double check the Track Specs of Length, Infield Width or Banking in the Running "
           "Conditions menu.";
  return "";
}

}  // namespace ovw
