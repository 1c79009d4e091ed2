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

const std::string kEmpty;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Half of a value, as the tracks and spring positions of the old layout are written.
std::string Half(const std::string& text) { return FormatNumber(NumericValue(text) / 2, "###.0"); }

// Where a spec of today's layout comes from in a version 1.1 or 1.2 vehicle file: a fixed
// text (what the old program assumed), a line of the file as it is, or half of a line (the
// old files hold whole tracks and spring spacings).
struct OldPlacement {
  int menu;
  int spec;
  enum From { kFixed, kLine, kHalfLine } from;
  const char* text;  // kFixed
  int line;          // kLine, kHalfLine
};
constexpr OldPlacement Fixed(int menu, int spec, const char* text) {
  return {menu, spec, OldPlacement::kFixed, text, 0};
}
constexpr OldPlacement Line(int menu, int spec, int line) {
  return {menu, spec, OldPlacement::kLine, "", line};
}
constexpr OldPlacement HalfLine(int menu, int spec, int line) {
  return {menu, spec, OldPlacement::kHalfLine, "", line};
}

// The specs an old vehicle file gives directly; the computed ones follow in PlaceOldVehicle.
constexpr OldPlacement kOldVehiclePlacements[] = {
    // Engine: curve entered as a table, no clutch/flywheel choice, no matched example.
    Fixed(1, 0, "0"),
    Fixed(1, 2, "0"),
    Fixed(1, 6, ""),
    Fixed(1, 7, ""),
    // Vehicle: weight, axle ratio, drag, lift, frontal area, wheel weight, tire circumferences
    // (one for both sides); the old program's fixed axle, aerodynamics and transmission choices.
    Line(2, 0, 2),
    Line(2, 6, 12),
    Fixed(2, 7, "1"),
    Fixed(2, 8, "0"),
    Fixed(2, 12, "1"),
    Line(2, 9, 3),
    Line(2, 10, 4),
    Line(2, 11, 5),
    Line(2, 15, 6),
    Line(2, 16, 7),
    Line(2, 17, 7),
    // Front: no right arm dimensions, points entered by X and height, springs, the cambers the
    // old model assumed, half-tracks, roll bar, the dive and roll of the drawing.
    Fixed(3, 6, ""),
    Fixed(3, 7, ""),
    Fixed(3, 56, "0"),
    Line(3, 34, 83),
    Line(3, 43, 82),
    Fixed(3, 37, "-3"),
    Fixed(3, 46, "1"),
    HalfLine(3, 39, 89),
    HalfLine(3, 48, 89),
    Line(3, 50, 86),
    Line(3, 51, 87),
    Fixed(3, 52, "1"),
    Fixed(3, 53, "1.5"),
    Fixed(3, 54, "0"),
    // Rear: trailing arms with coils, springs, half-tracks and spring spacings, upright springs
    // over the axle, panhard bar on the left and its height.
    Fixed(4, 0, "0"),
    Fixed(4, 4, "0"),
    Fixed(4, 5, "0"),
    Line(4, 1, 84),
    Line(4, 9, 85),
    HalfLine(4, 2, 90),
    HalfLine(4, 10, 90),
    HalfLine(4, 3, 94),
    HalfLine(4, 11, 94),
    Fixed(4, 12, "0"),
    Fixed(4, 13, "0"),
    Fixed(4, 27, "0"),
    Line(4, 8, 93),
    // Running conditions: the weather, track type, surface and driver lists at their first
    // items; barometer, temperature, moisture, elevation and the track's size from the file.
    Fixed(5, 0, "0"),
    Line(5, 1, 25),
    Line(5, 2, 26),
    Line(5, 3, 27),
    Line(5, 4, 28),
    Fixed(5, 6, "0"),
    Fixed(5, 7, "0"),
    Line(5, 8, 21),
    Line(5, 9, 22),
    Line(5, 10, 23),
    Fixed(5, 11, "0"),
};

}  // namespace

OldFileLines::OldFileLines(const std::vector<std::string>& fileLines, size_t firstLine, int maxLines) {
  for (size_t i = firstLine; i < fileLines.size() && static_cast<int>(lines_.size()) <= maxLines; ++i) {
    lines_.push_back(Trim(fileLines[i]));
  }
}

const std::string& OldFileLines::operator[](int number) const {
  if (number < 1 || number >= static_cast<int>(lines_.size())) return kEmpty;
  return lines_[number];
}

void OldFileLines::Set(int number, std::string text) {
  if (number >= 1 && number < static_cast<int>(lines_.size())) lines_[number] = std::move(text);
}

double OldFileLines::Value(int number) const { return NumericValue((*this)[number]); }

bool MayBeOldFile(const std::string& firstLine) {
  return firstLine.empty() || StartsWith(firstLine, kVersion12Mark) || StartsWith(firstLine, kRollCentreMark);
}

std::optional<OldFileLayout> RecogniseOldFile(int kind, const std::vector<std::string>& fileLines) {
  const std::string& first = fileLines.empty() ? kEmpty : fileLines[0];
  OldFileLayout layout;
  if (kind == kKindVehicle) {
    bool marked = StartsWith(first, kVersion12Mark);
    if (!marked && !first.empty()) return std::nullopt;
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
  if (ci < 0.1 * highestTorque || ci > 10 * highestTorque) ci = std::min(0.9 * highestTorque, 650.0);
  s.SetText(kCubicInches, FormatNumber(ci, "###0"));

  for (const OldPlacement& p : kOldVehiclePlacements) {
    switch (p.from) {
      case OldPlacement::kFixed:
        s.SetText(p.menu, p.spec, p.text);
        break;
      case OldPlacement::kLine:
        s.SetText(p.menu, p.spec, L[p.line]);
        break;
      case OldPlacement::kHalfLine:
        s.SetText(p.menu, p.spec, Half(L[p.line]));
        break;
    }
  }

  // Rear, left and cross weight, CG height and wheelbase: only version 1.2 has them.
  const int weightLines[] = {95, 96, 97, 91, 88};
  for (int i = 0; i < 5; ++i) s.SetText(kMenuVehicle, 1 + i, v11 ? std::string() : L[weightLines[i]]);
  if (L[38] == "Y") {
    // A gear number far outside the file reads as a missing line.
    double gear = std::round(L.Value(39));
    int line = (gear > -1e6 && gear < 1e6) ? 13 + static_cast<int>(gear) : 0;
    s.SetText(kTransmissionRatio, L[line]);
  } else {
    s.SetText(kTransmissionRatio, "1");
  }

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
  for (const TireRow& row : kTires) {
    if (c > row.above) {
      s.SetText(kRearTireType, row.type);
      s.SetText(kRearTreadWidth, row.width);
      s.SetText(kTireTractionFactor, FormatNumber(c / row.divisor * 100, "##0"));
      break;
    }
  }

  // Front points A to F of each side: X and height, four lines per point.
  for (int k = 0; k <= 5; ++k) {
    for (int i = 0; i <= 3; ++i) s.SetText(kMenuFront, k + 8 * i, L[161 + 4 * k + i]);
  }
  s.SetText(kFrontSuspensionType, L[92].substr(0, 1) == "2" ? "0" : "1");
  if (v11) {
    for (int spec = 0; spec <= 60; ++spec) s.SetText(kMenuFront, spec, "");
  }

  // Trailing-arm pivots ahead of the axle by the wheelbase, and the panhard bar mounts.
  std::string pivot = FormatNumber(s.Value(kWheelbase) * 0.15 + 7, "###.0");
  s.SetText(kMenuRear, 6, pivot);
  s.SetText(kMenuRear, 14, pivot);
  s.SetText(kMenuRear, 7, FormatNumber(L.Value(94) * 0.4, "###0"));
  s.SetText(kMenuRear, 15, s.Text(kMenuRear, 7));
  s.SetText(kMenuRear, 16, s.Text(kMenuRear, 8));
  if (v11) {
    for (int spec = 0; spec <= 17; ++spec) s.SetText(kMenuRear, spec, "");
  }

  // Seconds between result rows to the index of the "Show Data" list (longest interval first).
  double v = L.Value(37);
  const char* output = v < 0.2    ? "8"
                       : v < 0.25 ? "7"
                       : v < 0.5  ? "6"
                       : v < 1    ? "5"
                       : v < 2    ? "4"
                       : v < 2.5  ? "3"
                       : v < 4    ? "2"
                       : v < 5    ? "1"
                                  : "0";
  s.SetText(kDataOutput, output);
  // The old 3-to-10 style scale becomes the 0-based style lists.
  s.SetText(kAccelerationStyle, std::to_string(IntFloor(0.5 + 0.7 * (L.Value(30) - 3))));
  s.SetText(kBrakingStyle, std::to_string(IntFloor(0.5 + 0.7 * (L.Value(31) - 3))));
}

std::string OldVehicleComment(const OldFileLines& lines, FileVersion version) {
  int first = version == FileVersion::V11 ? 113 : 151;
  std::string comment;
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
