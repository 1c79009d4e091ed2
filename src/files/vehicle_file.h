// Writer and reader of vehicle and component files: the complete vehicle (every spec, the power
// curve, four comments, the component paths) and the engine, front and rear suspension files,
// in every SaveMode and OpenMode, with the import of older versions.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/file_kinds.h"
#include "files/files_state.h"

namespace ovw {

enum class WriteStatus {
  Ok,         // written
  Skipped,    // nothing written on purpose (Pitledger exchange copy abandoned)
  Cancelled,  // the person cancelled; the caller stops what it was doing
  Failed,     // the write failed; the message was shown and the old file is whole
};

struct WriteOptions {
  // Save to Floppy Disk/CD: the target lies on removable media (its own failure message,
  // and the vehicle changed flag stays).
  bool removableMedia = false;
  // Clear the component after a successful write (saving before File, New).
  bool clearAfter = false;
  // History mode only.
  const HistoryIdentity* history = nullptr;
  const HistoryResultsTable* results = nullptr;
};

// The lines of a file of the kind as the writer lays them out.
std::vector<std::string> FileLines(const SpecStore& specs, int kind, SaveMode mode,
                                   const HistoryIdentity* history = nullptr,
                                   const HistoryResultsTable* results = nullptr);

// Writes the file to target (CR LF line ends, through a temporary file, so a failure leaves an
// old file whole). Failures show "Can't find this folder (directory):", the floppy message or
// "FileLibrary_SaveFile Error:  ..." and change nothing. After a library save or a save as
// (not to removable media) the vehicle changed flag becomes 0 for a vehicle; saving a
// component clears that component's flag; working copy and history writes change no flag.
// The kind's library folder and OVHISTRY are created when a library save or a history write
// goes into them.
WriteStatus WriteSpecFile(FileContext& ctx, int kind, SaveMode mode, const std::filesystem::path& target,
                          const WriteOptions& options = {});

enum class ReadStatus {
  Ok,
  Unreadable,  // the file could not be opened
  Refused,     // not a file of this program (nothing was changed)
};

struct ReadResult {
  ReadStatus status = ReadStatus::Unreadable;
  FileVersion version = FileVersion::Current;
  // The four path lines as they stand in the file (trimmed; "" where the file has none). For a
  // component they are the lines after its comment, which the program otherwise ignores.
  std::array<std::string, 4> pathLines{};
  HistoryIdentity identity;  // history modes
  bool Ok() const { return status == ReadStatus::Ok; }
};

// Reads a file of the kind in the open mode. Spec store modes replace what the file holds and
// set comments, paths, changed flags and (front suspension) the torsion-bar reference lengths;
// preview modes fill ctx.files.preview and leave everything else alone. History modes put the
// test's results into *results when given. A file of another program shows
// "This is not a Ovalwright file, and can not be used by the program" (not in the preview and
// working-copy modes, which stay quiet) and changes nothing.
ReadResult ReadSpecFile(FileContext& ctx, int kind, OpenMode mode, const std::filesystem::path& source,
                        HistoryResultsTable* results = nullptr);

// The same on lines already read; source is the file they came from (the opened file's path).
ReadResult ReadSpecLines(FileContext& ctx, int kind, OpenMode mode, const std::vector<std::string>& lines,
                         const std::filesystem::path& source, HistoryResultsTable* results = nullptr);

// The largest vehicle or component file the program reads: a complete vehicle with a history
// test's results is a few dozen kilobytes, so anything far larger is not one of its files.
constexpr std::uintmax_t kMaxSpecFileBytes = 2u << 20;

// The lines of a vehicle or component file, judged before they are split: Unreadable when it
// cannot be opened, Refused when it is larger than kMaxSpecFileBytes or its first line is no
// header of this program's files (current or older), so time and memory stay bounded.
struct SpecFileText {
  ReadStatus status = ReadStatus::Unreadable;
  std::vector<std::string> lines;
};
SpecFileText ReadSpecFileText(const std::filesystem::path& path);

// Kind and version of a file judged by its first line (and, for unmarked old vehicle files,
// by the number of lines); nothing for a file of another program.
struct DetectedFile {
  int kind = kKindVehicle;
  FileVersion version = FileVersion::Current;
};
std::optional<DetectedFile> DetectFileKind(const std::vector<std::string>& lines);

// The full path a stored component path stands for: an empty path is the program folder, the
// kind's library folder and "Untitled"; a relative path starts at the program folder.
std::filesystem::path ResolveStoredPath(const ProgramFolder& folder, int kind, const std::string& stored);

// File name without its folders (either separator).
std::string FileNameOf(const std::string& path);

}  // namespace ovw
