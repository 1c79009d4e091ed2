// Import of the older file layouts: version 1.2 and 1.1 complete vehicles (one value per line,
// no slot numbering) and the old roll-centre files, which read as a front suspension.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/spec_store.h"
#include "files/file_kinds.h"

namespace ovw {

// The lines after an old file's header, numbered from 1 as the import tables number them,
// each trimmed of blanks. A number past the end reads as an empty line.
class OldFileLines {
 public:
  OldFileLines() = default;
  OldFileLines(const std::vector<std::string>& fileLines, size_t firstLine, int maxLines);
  const std::string& operator[](int number) const;
  void Set(int number, std::string text);
  double Value(int number) const;
  int Count() const { return static_cast<int>(lines_.size()) - 1; }

 private:
  std::vector<std::string> lines_{""};
};

// Kind of old layout recognised from a whole file, or nothing.
struct OldFileLayout {
  FileVersion version = FileVersion::V12;
  OldFileLines lines;  // numbered lines of the layout (before any version 1.1 conversion)
};
// Vehicle: "OVW.QVK-1.2" (one more header line skipped), or an empty first line with 184
// (version 1.2) or 118 (version 1.1) further lines, whose line 2 (weight) is at least 100 and
// line 3 (drag coefficient) at most 2. Front suspension: a first line beginning "QVK-RC*" with at
// least 45 further lines.
std::optional<OldFileLayout> RecogniseOldFile(int kind, const std::vector<std::string>& fileLines);

// True when a file starting with this line may be an older version (marked, or an unmarked old
// vehicle, whose first line is empty): only then are its lines worth splitting and counting.
bool MayBeOldFile(const std::string& firstLine);

// Version 1.1 stored the lift coefficient 3 times too high and the tire roll radius instead of the
// circumference: lines 4 and 7 are converted before anything is placed.
void ConvertVersion11Lines(OldFileLines& lines);

// "Version 1.1 files are modified as follows:" ...
std::string Version11Message();

// Asks for the engine displacement an old vehicle file lacks; nothing means Cancel.
using CubicInchesQuestion = std::function<std::optional<std::string>()>;
inline constexpr char kCubicInchesTitle[] = "Engine Cubic Inches";
std::string CubicInchesPrompt();

// Places an old vehicle into the store: power curve, displacement (asked, or estimated from
// the highest torque), vehicle, suspension and running-condition slots in the import's order.
// Slots not named keep their values. Comments and files are the caller's.
void PlaceOldVehicle(const OldFileLines& lines, FileVersion version, SpecStore& specs,
                     const CubicInchesQuestion& askCubicInches);

// The vehicle comment of an old file: lines 113 to 118 (1.1) or 151 to 156 (1.2), each followed
// by CR LF, blank ones included.
std::string OldVehicleComment(const OldFileLines& lines, FileVersion version);

// Places an old roll-centre file's 46 lines into the front suspension slots.
void PlaceRollCentreFile(const OldFileLines& lines, SpecStore& specs);

// Added after the comment of a roll-centre file read outside the preview modes.
inline constexpr char kRollCentreCommentMark[] = "  (Roll Center File)";

}  // namespace ovw
