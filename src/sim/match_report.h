// What the "Modifications Required to Match your Performance" window shows when Match Lap Times
// ends: the measured and obtained performance with their colours, the pass-limit note, the old
// and new specs side by side, and the warning about an unusual traction factor.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ovw {

extern const char* const kMatchEndTitle;         // "Modifications Required to Match your Performance"
extern const char* const kMatchClosestNote;      // "Closest match obtained after 100 passes."
extern const char* const kMatchImportantNote;    // the red note under the specs
extern const char* const kKeepNewSpecsButton;    // "Keep These New Specs"
extern const char* const kReturnOldSpecsButton;  // "Return to Old Specs"
extern const std::array<const char*, 3> kMatchPerformanceColumns;  // "Lap Time", "Highest RPM", "Lowest RPM"
extern const char* const kSpecifiedPerfRow;                        // "Specified Vehicle Perf"
extern const char* const kObtainedPerfRow;                         // "Perf Obtained from New Specs"
extern const std::array<const char*, 3> kMatchSpecColumns;         // "Spec Name", "Old", "New"

// How an obtained value is drawn.
enum class MatchColour { kBlack, kBlue, kRed };
// "black", "blue", "red".
const char* MatchColourName(MatchColour colour);
// Red when |1 - obtained / specified| is above 0.1, blue when above 0.03, otherwise black.
MatchColour ObtainedColour(double obtained, double specified);

struct MatchPerformanceBlock {
  // Lap time, highest RPM, lowest RPM.
  std::array<std::string, 3> specified{};
  std::array<std::string, 3> obtained{};
  std::array<MatchColour, 3> colours{};
};

struct MatchSpecRow {
  std::string name;
  std::string oldText;
  std::string newText;
};

struct MatchEndReport {
  MatchPerformanceBlock performance;
  std::string note;  // "" or kMatchClosestNote
  // Peak torque, peak HP, RPM of peak HP, traction factor, tire type, infield, banking, driving
  // style, in that order.
  std::vector<MatchSpecRow> specs;
  std::string warning;  // the unusual-traction warning, "" when none
};

// Removes the first occurrence of a word together with the one character after it.
std::string DropWord(std::string text, std::string_view word);
// A tire-type item as the window shows it: without "Street", and "Typ " for the first eight
// characters of a text that then begins with "Typ".
std::string ShortTireTypeText(const std::string& item);
// A driving-style item without "Typical".
std::string ShortDrivingStyleText(const std::string& item);

// The warning about a traction factor a racer rarely sees on asphalt: very low when the old factor
// (%) was above 70 and the new one is below 55, very high when the new one is exactly 100.
// newText is the new factor as it stands in the specs. "" when neither.
std::string UnusualTractionWarning(double oldFactor, double newFactor, const std::string& newText);

}  // namespace ovw
