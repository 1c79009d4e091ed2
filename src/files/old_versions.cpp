// Import of version 1.1 / 1.2 vehicles and old roll-centre files (see old_versions.h).
#include "files/old_versions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text_number.h"

namespace ovw {

namespace {

constexpr char kVersion12Mark[] = "OVW.QVK-1.2";
constexpr char kRollCentreMark[] = "QVK-RC*";
constexpr int kOldVehicleMaxLines = 200;
constexpr int kRollCentreMaxLines = 46;

// This one empty line is returned by reference for any number outside the list, so operator[]
// never hands out a temporary.
const std::string kEmpty;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Half of a value, as the tracks and spring positions of the old layout are written.
std::string Half(const std::string& text) { return FormatNumber(NumericValue(text) / 2, "###.0"); }

}  // namespace

OldFileLines::OldFileLines(const std::vector<std::string>& fileLines, size_t firstLine, int maxLines) {
  // lines_ starts with one "" so that numbering begins at 1; the loop stops once maxLines numbered
  // lines are held, so a longer file reads as exactly maxLines.
  for (size_t i = firstLine; i < fileLines.size() && static_cast<int>(lines_.size()) <= maxLines; ++i) {
    lines_.push_back(Trim(fileLines[i]));
  }
}

const std::string& OldFileLines::operator[](int number) const {
  if (number < 1 || number >= static_cast<int>(lines_.size())) return kEmpty;
  return lines_[number];
}

void OldFileLines::Set(int number, std::string text) {
  // A number outside the list is ignored, so placing values never adds lines.
  if (number >= 1 && number < static_cast<int>(lines_.size())) lines_[number] = std::move(text);
}

double OldFileLines::Value(int number) const { return NumericValue((*this)[number]); }

bool MayBeOldFile(const std::string& firstLine) {
  // An empty first line is admitted because unmarked old vehicles begin with one.
  return firstLine.empty() || StartsWith(firstLine, kVersion12Mark) || StartsWith(firstLine, kRollCentreMark);
}

std::optional<OldFileLayout> RecogniseOldFile(int kind, const std::vector<std::string>& fileLines) {
  const std::string& first = fileLines.empty() ? kEmpty : fileLines[0];
  OldFileLayout layout;
  if (kind == kKindVehicle) {
    bool marked = StartsWith(first, kVersion12Mark);
    if (!marked && !first.empty()) return std::nullopt;
    // A marked file skips its mark and the line after it; an unmarked file skips only its blank
    // first line.
    layout.lines = OldFileLines(fileLines, marked ? 2 : 1, kOldVehicleMaxLines);
    if (layout.lines.Value(2) < 100 || layout.lines.Value(3) > 2) return std::nullopt;
    if (marked) {
      layout.version = FileVersion::V12;
    } else if (layout.lines.Count() == 184) {
      layout.version = FileVersion::V12;
    } else if (layout.lines.Count() == 118) {
      layout.version = FileVersion::V11;
    } else {
      return std::nullopt;
    }
    return layout;
  }
  if (kind == kKindFront && StartsWith(first, kRollCentreMark)) {
    layout.version = FileVersion::RollCentre;
    layout.lines = OldFileLines(fileLines, 1, kRollCentreMaxLines);
    // At most 46 lines are kept, so only files giving 45 or 46 lines pass.
    if (layout.lines.Count() < 45) return std::nullopt;
    return layout;
  }
  return std::nullopt;
}

void ConvertVersion11Lines(OldFileLines& lines) {
  lines.Set(4, FormatNumber(lines.Value(4) * 0.33, "##.00"));
  lines.Set(7, FormatNumber(lines.Value(7) * 2 * 3.14 * 1.03, "###.00"));
}

std::string Version11Message() {
  return "Version 1.1 files are modified as follows:\r\n\r\n"
         "  -  Lift Coefficient is reduced to be more realistic\r\n"
         "  -  Tire Roll Radius is converted to Tire Circumference\r\n\r\n"
         "Also, you must enter in several suspension specs by hand which were not available in v1.1.";
}

std::string CubicInchesPrompt() {
  return "This Version 1 vehicle file does not include an Engine Cubic Inches.\r\n\r\n"
         "Enter your estimate of the Cubic Inches or click on Cancel and the program will estimate it for "
         "you.";
}

void PlaceOldVehicle(const OldFileLines& L, FileVersion version, SpecStore& s,
                     const CubicInchesQuestion& askCubicInches) {
  const bool v11 = version == FileVersion::V11;

  // Power curve: 42 lines from line 71 (1.1) or 109 (1.2).
  s.powerCurve = PowerCurveTable{};
  int start = v11 ? 71 : 109;
  double highestTorque = 0;
  for (int r = 0; r < kPowerCurveRows; ++r) {
    s.powerCurve[r].rpm = L[start + 3 * r];
    s.powerCurve[r].torque = L[start + 3 * r + 1];
    s.powerCurve[r].hp = L[start + 3 * r + 2];
    highestTorque = std::max(highestTorque, NumericValue(s.powerCurve[r].torque));
  }

  // Displacement: the answer when it is believable for this torque, else 0.9 x the torque.
  std::optional<std::string> answer = askCubicInches ? askCubicInches() : std::nullopt;
  double ci = answer ? NumericValue(*answer) : 0;
  // With a highest torque of 400, answers from 40 to 4000 stand, and anything else (Cancel reads
  // 0) becomes 360; the 650 cap applies once the torque passes about 722. With no torque at all, a
  // 0 answer passes both tests and stays 0.
  if (ci < 0.1 * highestTorque || ci > 10 * highestTorque) ci = std::min(0.9 * highestTorque, 650.0);
  s.SetText(1, 1, FormatNumber(ci, "###0"));
  s.SetText(1, 0, "0");
  s.SetText(1, 2, "0");
  s.SetText(1, 6, "");
  s.SetText(1, 7, "");

  s.SetText(2, 0, L[2]);
  for (int spec = 4; spec <= 7; ++spec) s.SetText(3, spec, "");
  const int weightLines[] = {95, 96, 97, 91, 88};
  // Version 1.1 has no weight lines, so these slots are blanked.
  for (int i = 0; i < 5; ++i) s.SetText(2, 1 + i, v11 ? std::string() : L[weightLines[i]]);
  s.SetText(2, 6, L[12]);
  s.SetText(2, 7, "1");
  s.SetText(2, 8, "0");
  s.SetText(2, 12, "1");
  s.SetText(2, 9, L[3]);
  s.SetText(2, 10, L[4]);
  s.SetText(2, 11, L[5]);
  if (L[38] == "Y") {
    // A gear number far outside the file reads as a missing line.
    double gear = std::round(L.Value(39));
    int line = (gear > -1e6 && gear < 1e6) ? 13 + static_cast<int>(gear) : 0;
    s.SetText(2, 13, L[line]);
  } else {
    s.SetText(2, 13, "1");
  }
  s.SetText(2, 15, L[6]);
  s.SetText(2, 16, L[7]);
  s.SetText(2, 17, L[7]);

  // Tire type, tread width and traction factor from the old single grip number.
  struct TireRow {
    double above;
    const char* type;
    const char* width;
    double divisor;
  };
  constexpr TireRow kTires[] = {
      {1.4, "4", "14", 1.47}, {1.25, "4", "10", 1.41},
      {1.1, "3", "10", 1.25}, {0.8, "2", "10", 1.1},
      {0.7, "1", "6", 0.8},   {-std::numeric_limits<double>::infinity(), "0", "6", 0.7}};
  double c = L.Value(8);
  // Rows are tried from the top and the first threshold the grip exceeds wins; the last row's
  // minus infinity catches every lower value. For example, 1.3 picks type 4, width 10 and 1.3 /
  // 1.41 x 100 = 92.
  for (const TireRow& row : kTires) {
    if (c > row.above) {
      s.SetText(2, 14, row.type);
      s.SetText(2, 18, row.width);
      s.SetText(2, 19, FormatNumber(c / row.divisor * 100, "##0"));
      break;
    }
  }

  for (int k = 0; k <= 5; ++k) {
    for (int i = 0; i <= 3; ++i) s.SetText(3, k + 8 * i, L[161 + 4 * k + i]);
  }
  s.SetText(3, 55, L[92].substr(0, 1) == "2" ? "0" : "1");
  s.SetText(3, 56, "0");
  s.SetText(3, 34, L[83]);
  s.SetText(3, 43, L[82]);
  s.SetText(3, 37, "-3");
  s.SetText(3, 46, "1");
  s.SetText(3, 39, Half(L[89]));
  s.SetText(3, 48, Half(L[89]));
  s.SetText(3, 50, L[86]);
  s.SetText(3, 51, L[87]);
  s.SetText(3, 52, "1");
  s.SetText(3, 53, "1.5");
  s.SetText(3, 54, "0");
  if (v11) {
    // Version 1.1 leaves all of group 3, slots 0 to 60, blank, overriding the values just set.
    for (int spec = 0; spec <= 60; ++spec) s.SetText(3, spec, "");
  }

  s.SetText(4, 0, "0");
  s.SetText(4, 4, "0");
  s.SetText(4, 5, "0");
  s.SetText(4, 1, L[84]);
  s.SetText(4, 9, L[85]);
  s.SetText(4, 2, Half(L[90]));
  s.SetText(4, 10, Half(L[90]));
  s.SetText(4, 3, Half(L[94]));
  s.SetText(4, 11, Half(L[94]));
  std::string pivot = FormatNumber(s.Value(2, 5) * 0.15 + 7, "###.0");
  s.SetText(4, 6, pivot);
  s.SetText(4, 14, pivot);
  s.SetText(4, 12, "0");
  s.SetText(4, 13, "0");
  s.SetText(4, 27, "0");
  s.SetText(4, 7, FormatNumber(L.Value(94) * 0.4, "###0"));
  s.SetText(4, 8, L[93]);
  s.SetText(4, 15, s.Text(4, 7));
  s.SetText(4, 16, s.Text(4, 8));
  if (v11) {
    for (int spec = 0; spec <= 17; ++spec) s.SetText(4, spec, "");
  }

  s.SetText(5, 0, "0");
  for (int spec = 1; spec <= 4; ++spec) s.SetText(5, spec, L[24 + spec]);
  // Seconds between result rows to the index of the "Show Data" list (longest interval first).
  double v = L.Value(37);
  // For example, 0.3 seconds gives "6", and 5 seconds or more gives "0".
  const char* output = v < 0.2    ? "8"
                       : v < 0.25 ? "7"
                       : v < 0.5  ? "6"
                       : v < 1    ? "5"
                       : v < 2    ? "4"
                       : v < 2.5  ? "3"
                       : v < 4    ? "2"
                       : v < 5    ? "1"
                                  : "0";
  s.SetText(5, 5, output);
  s.SetText(5, 6, "0");
  s.SetText(5, 7, "0");
  s.SetText(5, 8, L[21]);
  s.SetText(5, 9, L[22]);
  s.SetText(5, 10, L[23]);
  s.SetText(5, 11, "0");
  // The old 3-to-10 style scale becomes the 0-based style lists.
  s.SetText(5, 12, std::to_string(IntFloor(0.5 + 0.7 * (L.Value(30) - 3))));
  s.SetText(5, 13, std::to_string(IntFloor(0.5 + 0.7 * (L.Value(31) - 3))));
}

std::string OldVehicleComment(const OldFileLines& lines, FileVersion version) {
  int first = version == FileVersion::V11 ? 113 : 151;
  std::string comment;
  // Every line adds CR LF, even one past the end of the file, so the comment always has six line
  // ends.
  for (int k = first; k < first + 6; ++k) comment += lines[k] + "\r\n";
  return comment;
}

void PlaceRollCentreFile(const OldFileLines& L, SpecStore& s) {
  for (int spec = 0; spec <= 31; ++spec) s.SetText(3, spec, L[spec + 3]);
  s.SetText(3, 34, L[35]);
  s.SetText(3, 37, L[36]);
  s.SetText(3, 39, FormatNumber(L.Value(5) + L.Value(37) + L.Value(38) / 2 - (L.Value(39) - 0.5), "##0.##"));
  s.SetText(3, 43, L[40]);
  s.SetText(3, 46, L[41]);
  s.SetText(3, 48, FormatNumber(L.Value(21) + L.Value(42) + L.Value(43) / 2 - (L.Value(44) - 0.5), "##0.##"));
  s.SetText(3, 50, "");
  s.SetText(3, 51, "");
  s.SetText(3, 55, L[1]);
}

}  // namespace ovw
