// Fuzz target: recognising and importing the older vehicle and roll-centre file layouts.
#include "files/old_versions.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ovw;
  const std::vector<std::string> lines = fuzz::Lines(data, size);
  // MayBeOldFile is handed only the first line, and only when the input split into at least one
  // line, so empty input never indexes an empty vector.
  if (!lines.empty()) MayBeOldFile(lines[0]);
  if (auto layout = RecogniseOldFile(kKindVehicle, lines)) {
    OldFileLines old = layout->lines;
    if (layout->version == FileVersion::V11) ConvertVersion11Lines(old);
    SpecStore asked, estimated;
    // The two placements differ only in the answer callback: one supplies a value and the other
    // returns none, so both paths through PlaceOldVehicle run on the same lines.
    PlaceOldVehicle(old, layout->version, asked, [] { return std::optional<std::string>("355"); });
    PlaceOldVehicle(old, layout->version, estimated, [] { return std::optional<std::string>(); });
    OldVehicleComment(old, layout->version);
  }
  if (auto layout = RecogniseOldFile(kKindFront, lines)) {
    SpecStore specs;
    PlaceRollCentreFile(layout->lines, specs);
  }
  return 0;
}
