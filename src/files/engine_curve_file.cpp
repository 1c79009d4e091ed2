// Reading Torqwell's power-curve exchange file (see engine_curve_file.h).
#include "files/engine_curve_file.h"

#include <cmath>

#include "core/field_reader.h"
#include "core/text_file.h"
#include "core/text_number.h"

namespace ovw {

std::filesystem::path EngineCurvePath(const ProgramFolder& folder) {
  return folder.Path(kEngineCurveFileName);
}

EngineCurveFile ParseEngineCurve(std::vector<std::string> lines) {
  FieldReader reader(std::move(lines));
  EngineCurveFile file;
  // Reads the next field, keeps its raw text when asked (empty once the file has run out) and
  // converts it; a missing field gives 0.
  auto number = [&reader](std::string* text = nullptr) {
    std::optional<std::string> field = reader.Field();
    if (text) *text = field.value_or("");
    const double value = field ? NumericValue(*field) : 0.0;
    // A value beyond any number (a damaged file) reads as 0, like an empty field.
    return std::isfinite(value) ? value : 0.0;
  };
  // The fields come in a fixed order: title, displacement, the four conditions, then RPM, torque
  // and HP for each point.
  file.title = reader.Field().value_or("");
  file.displacement = number(&file.displacementText);
  file.barometer = number();
  file.temperature = number();
  file.dewPoint = number();
  file.elevation = number();
  // Stops after 20 points or when no field is left for an RPM; fields beyond the twentieth point
  // are never read.
  while (static_cast<int>(file.points.size()) < kEngineCurveMaxPoints) {
    EngineCurvePoint point;
    std::optional<std::string> rpm = reader.Field();
    // A point is added as soon as its RPM field exists, so an RPM that ends the file gives a point
    // with torque and HP 0.
    if (!rpm) break;
    point.rpmText = *rpm;
    point.rpm = NumericValue(*rpm);
    // The same non-finite rule as number, applied by hand because the RPM field's presence also
    // decides whether the loop goes on.
    if (!std::isfinite(point.rpm)) point.rpm = 0;
    point.torque = number(&point.torqueText);
    point.hp = number(&point.hpText);
    file.points.push_back(std::move(point));
  }
  return file;
}

std::optional<EngineCurveFile> ReadEngineCurveFile(const std::filesystem::path& path) {
  std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  // An unreadable file gives nothing rather than an empty curve, so the caller can tell the two
  // apart.
  if (!lines) return std::nullopt;
  return ParseEngineCurve(std::move(*lines));
}

}  // namespace ovw
