// The power-curve exchange file ENGCURVE.QVK that the engine program Torqwell leaves in the
// program folder: its window title, the displacement, the four weather conditions of the test
// and up to 20 points of RPM, torque and HP, every value a field separated by commas or line
// ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/program_folder.h"

namespace ovw {

inline constexpr char kEngineCurveFileName[] = "ENGCURVE.QVK";
inline constexpr int kEngineCurveMaxPoints = 20;

struct EngineCurvePoint {
  std::string rpmText;  // as written in the file
  std::string torqueText;
  std::string hpText;
  double rpm = 0;
  double torque = 0;  // lb-ft
  double hp = 0;
};

struct EngineCurveFile {
  std::string title;  // Torqwell's window title, for returning to it
  std::string displacementText;
  double displacement = 0;  // cubic inches
  // Conditions of the curve's test: barometer (in Hg), air temperature and dew point (deg F),
  // elevation (ft).
  double barometer = 0;
  double temperature = 0;
  double dewPoint = 0;
  double elevation = 0;
  // At most 20, in file order. A point whose RPM is the file's last field keeps torque and HP 0.
  std::vector<EngineCurvePoint> points;
};

// ENGCURVE.QVK in the program folder.
std::filesystem::path EngineCurvePath(const ProgramFolder& folder);

// Reads the file; nothing when it cannot be opened. A file that ends early gives the fields it
// has (missing values read as 0), so a damaged file is judged by the import's checks.
std::optional<EngineCurveFile> ReadEngineCurveFile(const std::filesystem::path& path);
// The same from lines already in memory.
EngineCurveFile ParseEngineCurve(std::vector<std::string> lines);

}  // namespace ovw
