// Vehicle and component file writer and reader (see vehicle_file.h).
#include "files/vehicle_file.h"

#include <fstream>
#include <system_error>

#include "core/text_file.h"
#include "core/text_number.h"
#include "files/old_versions.h"

namespace ovw {

namespace fs = std::filesystem;

namespace {

// This one message is shown for removable media whether the folder is missing or the write itself
// fails.
constexpr char kFloppyMessage[] =
    "Problem writing to Floppy Disk.  Be sure a formatted disk with plenty of unused space is installed and "
    "the disk drive door is closed.";

bool StartsWith(const std::string& text, const std::string& prefix) {
  // A text shorter than the prefix compares unequal.
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Every spec, curve value and path is one line of the file: a line break inside a value would
// shift every line after it, so it is written as a blank.
std::string OneLine(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    // Each CR and LF becomes its own blank, so "a\r\nb" is written as "a  b".
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

// A comment is written line by line and ended by "-9999". A comment line that is itself
// "-9999" would end the comment early and misplace everything after it, so it gets a blank.
void AppendComment(std::vector<std::string>& lines, const std::string& comment) {
  // Only an exact "-9999" line is changed. The reader compares exactly, so " -9999" comes back as
  // an ordinary comment line.
  for (const std::string& line : SplitLines(comment))
    lines.push_back(line == kCommentEnd ? " " + line : line);
  // An empty comment still gets its end marker, so every comment takes at least one line in the
  // file.
  lines.push_back(kCommentEnd);
}

// Reads a comment from lines[pos]: up to a "-9999" line or the end of the file. Empty and
// blank-only lines are dropped; every kept line gets CR LF, except a last line of the file.
std::string ReadComment(const std::vector<std::string>& lines, size_t& pos) {
  std::string text;
  while (pos < lines.size()) {
    // pos is advanced through the caller's reference, so the next field is read from the line
    // after the marker.
    const std::string& line = lines[pos++];
    if (line == kCommentEnd) break;
    if (Trim(line).empty()) continue;
    text += line;
    // The CR LF depends on whether the file has more lines, not on the comment. With lines {hdr,
    // "a", "-9999", "p"} and pos 1, the result is "a\r\n" and pos ends at 3.
    if (pos < lines.size()) text += "\r\n";
  }
  return text;
}

ComponentFile StoredFile(const ProgramFolder& folder, int kind, const std::string& stored) {
  fs::path p = ResolveStoredPath(folder, kind, stored);
  return {p.string(), FileNameOf(p.string())};
}

ComponentFile OpenedFile(const fs::path& source) {
  std::error_code ec;
  fs::path p = fs::absolute(source, ec);
  // If the absolute form fails, the path is kept as it was opened.
  if (ec) p = source;
  return {p.string(), FileNameOf(p.string())};
}

bool IsPreview(OpenMode mode) { return mode == OpenMode::Preview || mode == OpenMode::HistoryPreview; }
bool IsHistory(OpenMode mode) { return mode == OpenMode::History || mode == OpenMode::HistoryPreview; }

// What a read into the spec store sets besides the specs: comments, files, changed flags.
void ApplyVehicleRead(FileContext& ctx, OpenMode mode, const fs::path& source,
                      const std::array<std::string, 4>& comments, const std::array<std::string, 4>& paths) {
  SpecStore& s = ctx.specs;
  s.comments = comments;
  // Other modes leave the component paths in the store untouched.
  if (mode == OpenMode::WorkingCopy || mode == OpenMode::Open || mode == OpenMode::History) {
    for (int k = 0; k < 4; ++k) s.files[k] = StoredFile(ctx.folder, k, paths[k]);
    // After an Open, the vehicle's own entry names the file just opened instead of its stored path
    // line.
    if (mode == OpenMode::Open) s.files[kKindVehicle] = OpenedFile(source);
  }
  // The components now are the ones the vehicle file holds, unchanged since it was written.
  s.changed.Clear();
  // A retrieved history test is marked changed, so it counts as not yet saved to a vehicle file.
  s.changed.vehicle = mode == OpenMode::History ? 1 : 0;
}

void ApplyComponentRead(FileContext& ctx, int kind, const fs::path& source, const std::string& comment) {
  SpecStore& s = ctx.specs;
  s.comments[kind] = comment;
  s.files[kind] = OpenedFile(source);
  s.changed.ForKind(kind) = 0;
  // The vehicle now differs from its own file, so its flag is set even though the component's flag
  // is cleared.
  s.changed.vehicle = 1;
  if (kind == kKindFront) {
    // The torsion-bar reference lengths follow the lower arm lengths just read.
    ctx.files.tBarReferenceLength.right = s.Value(kRightLowerArmLength);
    ctx.files.tBarReferenceLength.left = s.Value(kLeftLowerArmLength);
  }
}

// Import of an older layout that RecogniseOldFile accepted.
ReadResult ImportOld(FileContext& ctx, int kind, OpenMode mode, const std::vector<std::string>& lines,
                     OldFileLayout layout, const fs::path& source) {
  ReadResult result;
  result.status = ReadStatus::Ok;
  result.version = layout.version;
  const bool preview = IsPreview(mode);

  if (layout.version == FileVersion::RollCentre) {
    size_t pos = 47;  // the comment follows the 46 lines after the header
    std::string comment = ReadComment(lines, pos);
    if (preview) {
      // The preview places the values into a scratch store, so ctx.specs is never touched.
      SpecStore scratch;
      PlaceRollCentreFile(layout.lines, scratch);
      PreviewStore& pv = ctx.files.preview;
      pv.Clear();
      pv.kind = kind;
      pv.version = layout.version;
      for (int slot = 0; slot < kSpecSlotCount; ++slot) pv.slotTexts[slot] = scratch.Slot(slot);
      pv.comments[kind] = comment;
      return result;
    }
    PlaceRollCentreFile(layout.lines, ctx.specs);
    // The mark is appended to the comment stored for the component.
    ApplyComponentRead(ctx, kind, source, comment + kRollCentreCommentMark);
    return result;
  }

  if (layout.version == FileVersion::V11) {
    // The lines are converted in place before the comment is taken from them.
    ConvertVersion11Lines(layout.lines);
    if (!preview) ctx.dialogs.Message("", Version11Message());
  }
  std::string comment = OldVehicleComment(layout.lines, layout.version);
  if (preview) {
    // Only the comment counts as read; the placed values serve the preview's items.
    SpecStore scratch;
    // A null prompt means no cubic-inch question is asked while previewing.
    PlaceOldVehicle(layout.lines, layout.version, scratch, nullptr);
    PreviewStore& pv = ctx.files.preview;
    pv.Clear();
    pv.kind = kind;
    pv.version = layout.version;
    for (int slot = 0; slot < kSpecSlotCount; ++slot) pv.slotTexts[slot] = scratch.Slot(slot);
    pv.SetCurve(scratch.powerCurve);
    pv.comments[kKindVehicle] = comment;
    return result;
  }
  PlaceOldVehicle(layout.lines, layout.version, ctx.specs,
                  [&ctx]() { return ctx.dialogs.Input(kCubicInchesTitle, CubicInchesPrompt(), ""); });
  SpecStore& s = ctx.specs;
  s.comments = {comment, "", "", ""};
  // Old vehicle files hold no path lines, so every component resolves from "" to "Untitled" in its
  // own library folder, and pathLines in the result stays empty.
  for (int k = 0; k < 4; ++k) s.files[k] = StoredFile(ctx.folder, k, "");
  if (mode == OpenMode::Open) s.files[kKindVehicle] = OpenedFile(source);
  // Every changed flag is cleared, including the vehicle's.
  s.changed.Clear();
  return result;
}

}  // namespace

std::string FileNameOf(const std::string& path) {
  // Either separator counts, so "C:\a/b.ovw" gives "b.ovw". A path ending in a separator gives "",
  // and a path with no separator is returned whole.
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

fs::path ResolveStoredPath(const ProgramFolder& folder, int kind, const std::string& stored) {
  std::string p = Trim(stored);
  if (p.empty()) return folder.UserRoot() / UserFolderName(kind) / kUntitledName;
  fs::path path(p);
  // Only a relative path goes through folder.Path.
  if (path.is_absolute()) return path;
  return folder.Path(p);
}

std::vector<std::string> FileLines(const SpecStore& specs, int kind, SaveMode mode,
                                   const HistoryIdentity* history, const HistoryResultsTable* results) {
  std::vector<std::string> lines;
  // An unknown kind gives no lines, and WriteSpecFile refuses such a kind before it gets here.
  if (!IsFileKind(kind)) return lines;
  lines.push_back(FileHeader(kind));
  if (mode == SaveMode::History) {
    // A missing identity still writes three empty lines, so every line after it stays in place.
    HistoryIdentity id = history ? *history : HistoryIdentity{};
    lines.push_back(OneLine(id.highestRpm));
    lines.push_back(OneLine(id.lapTime));
    lines.push_back(OneLine(id.lapLength));
  }
  // The order here (header, identity, slots, curve rows, comments, paths, results) is the order
  // ReadSpecLines expects. Changing one side alone shifts every field that follows.
  SlotRange r = FileSlots(kind);
  for (int i = 0; i < r.count; ++i) lines.push_back(OneLine(specs.Slot(r.first + i)));
  if (HasPowerCurve(kind)) {
    for (const PowerCurveRow& row : specs.powerCurve) {
      lines.push_back(OneLine(row.rpm));
      lines.push_back(OneLine(row.torque));
      lines.push_back(OneLine(row.hp));
    }
  }
  if (kind == kKindVehicle) {
    for (const std::string& comment : specs.comments) AppendComment(lines, comment);
  } else {
    AppendComment(lines, specs.comments[kind]);
  }
  if (mode != SaveMode::SaveAs) {
    // All four component paths are written, even into a component file.
    for (const ComponentFile& f : specs.files) lines.push_back(OneLine(f.path));
  }
  if (mode == SaveMode::History) {
    for (int row = 0; row < kHistoryResultRows; ++row) {
      for (int col = 0; col < kHistoryResultColumns; ++col) {
        // Without a results table each cell is written empty, so the file keeps its length.
        lines.push_back(results ? OneLine((*results)[row][col]) : std::string());
      }
    }
  }
  return lines;
}

WriteStatus WriteSpecFile(FileContext& ctx, int kind, SaveMode mode, const fs::path& target,
                          const WriteOptions& options) {
  if (!IsFileKind(kind)) return WriteStatus::Failed;
  std::vector<std::string> lines = FileLines(ctx.specs, kind, mode, options.history, options.results);

  fs::path parent = target.parent_path();
  // A bare file name has no parent, so its folder is the current directory.
  if (parent.empty()) parent = ".";
  std::error_code ec;
  if (mode == SaveMode::LibrarySave || mode == SaveMode::History) {
    // The program's own library and history folders are made on first use.
    const fs::path own = ctx.folder.UserRoot() /
                         (mode == SaveMode::History ? std::string(kHistoryFolderName) : UserFolderName(kind));
    // Folders are only created when, after lexical normalisation, the parent equals the program's
    // own folder for this mode. Any other missing folder is reported below.
    if (parent.lexically_normal() == own.lexically_normal()) fs::create_directories(parent, ec);
  }
  // An error from the folder test counts as a missing folder.
  if (!fs::is_directory(parent, ec)) {
    if (options.removableMedia) {
      ctx.dialogs.Message("", kFloppyMessage, Icon::Critical);
    } else {
      ctx.dialogs.Message("", "Can't find this folder (directory):\r\n\r\n" + parent.string(),
                          Icon::Critical);
    }
    return WriteStatus::Failed;
  }
  WriteResult written = WriteTextLines(target, lines);
  if (!written.ok) {
    if (options.removableMedia) {
      ctx.dialogs.Message("", kFloppyMessage, Icon::Critical);
    } else {
      ctx.dialogs.Message("", "FileLibrary_SaveFile Error:  " + written.error, Icon::Critical);
    }
    return WriteStatus::Failed;
  }
  // Working copy and history writes change no flag.
  if (mode == SaveMode::LibrarySave || mode == SaveMode::SaveAs) {
    if (kind != kKindVehicle) {
      ctx.specs.changed.ForKind(kind) = 0;
    } else if (!options.removableMedia) {
      ctx.specs.changed.vehicle = 0;
    }
  }
  // The clear runs only after a successful write; a failed write returns above with the component
  // still in place.
  if (options.clearAfter) ctx.specs.Clear(kind);
  return WriteStatus::Ok;
}

ReadResult ReadSpecLines(FileContext& ctx, int kind, OpenMode mode, const std::vector<std::string>& lines,
                         const fs::path& source, HistoryResultsTable* results) {
  ReadResult result;
  // The status stays Refused until a header matches.
  result.status = ReadStatus::Refused;
  if (!IsFileKind(kind)) return result;
  const bool preview = IsPreview(mode);
  const bool history = IsHistory(mode);

  const std::string& first = lines.empty() ? std::string() : lines[0];
  if (!StartsWith(first, FileHeader(kind))) {
    // History modes never try the older layouts.
    if (!history) {
      if (std::optional<OldFileLayout> layout = RecogniseOldFile(kind, lines)) {
        return ImportOld(ctx, kind, mode, lines, std::move(*layout), source);
      }
    }
    // Preview and working-copy modes give no message on refusal.
    if (mode == OpenMode::Open || mode == OpenMode::History) ctx.dialogs.Message("", kNotOurFileMessage);
    return result;
  }

  result.status = ReadStatus::Ok;
  size_t pos = 1;
  // Past the last line next() returns null, so a short file leaves later fields as they were
  // instead of failing.
  auto next = [&lines, &pos]() -> const std::string* { return pos < lines.size() ? &lines[pos++] : nullptr; };

  if (history) {
    std::string* fields[] = {&result.identity.highestRpm, &result.identity.lapTime,
                             &result.identity.lapLength};
    for (std::string* field : fields) {
      if (const std::string* line = next()) *field = *line;
    }
  }

  PreviewStore* pv = preview ? &ctx.files.preview : nullptr;
  if (pv) {
    pv->Clear();
    pv->kind = kind;
  }
  SlotRange r = FileSlots(kind);
  for (int i = 0; i < r.count; ++i) {
    const std::string* line = next();
    // In the spec store, slots beyond the file's end keep their earlier values.
    if (!line) break;
    if (pv) {
      pv->slotTexts[r.first + i] = *line;
    } else {
      ctx.specs.SetSlot(r.first + i, *line);
    }
  }
  if (HasPowerCurve(kind)) {
    // The store's curve is the starting point, so cells missing from the file keep their current
    // values. A preview starts from an empty table.
    PowerCurveTable curve = pv ? PowerCurveTable{} : ctx.specs.powerCurve;
    for (PowerCurveRow& row : curve) {
      for (std::string* cell : {&row.rpm, &row.torque, &row.hp}) {
        if (const std::string* line = next()) *cell = *line;
      }
    }
    if (pv) {
      pv->SetCurve(curve);
    } else {
      ctx.specs.powerCurve = curve;
    }
  }

  std::array<std::string, 4> comments{};
  if (kind == kKindVehicle) {
    for (std::string& comment : comments) comment = ReadComment(lines, pos);
  } else {
    // A component file fills only its own comment; the other three stay "" and are not applied.
    comments[kind] = ReadComment(lines, pos);
  }
  for (std::string& path : result.pathLines) {
    // Path lines are read for component files too, and trimmed.
    if (const std::string* line = next()) path = Trim(*line);
  }
  if (history && results) {
    *results = HistoryResultsTable{};
    for (auto& row : *results) {
      for (std::string& cell : row) {
        if (const std::string* line = next()) cell = *line;
      }
    }
  }

  if (pv) {
    pv->comments = comments;
  } else if (kind == kKindVehicle) {
    ApplyVehicleRead(ctx, mode, source, comments, result.pathLines);
  } else {
    ApplyComponentRead(ctx, kind, source, comments[kind]);
  }
  return result;
}

SpecFileText ReadSpecFileText(const fs::path& path) {
  SpecFileText out;
  std::error_code ec;
  // Until the file is opened, the status stays Unreadable.
  if (!fs::is_regular_file(path, ec)) return out;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return out;
  std::ifstream in(path, std::ios::binary);
  if (!in) return out;
  out.status = ReadStatus::Refused;
  // The limit is 2u << 20, which is 2,097,152 bytes.
  if (size > kMaxSpecFileBytes) return out;
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    out.status = ReadStatus::Unreadable;
    return out;
  }
  // gcount is used, so a file that shrank after its size was taken gives shorter text rather than
  // trailing NULs.
  text.resize(static_cast<size_t>(in.gcount()));
  // The first line ends at the first CR or LF. With neither present, the whole text is tested.
  const std::string first = text.substr(0, text.find_first_of("\r\n"));
  bool header = MayBeOldFile(first);
  for (int kind = kKindVehicle; kind <= kKindRear && !header; ++kind)
    header = StartsWith(first, FileHeader(kind));
  // Lines are only split once a header is recognised, so a large foreign file is never split.
  if (!header) return out;
  out.status = ReadStatus::Ok;
  out.lines = SplitLines(text);
  return out;
}

ReadResult ReadSpecFile(FileContext& ctx, int kind, OpenMode mode, const fs::path& source,
                        HistoryResultsTable* results) {
  SpecFileText text = ReadSpecFileText(source);
  if (text.status != ReadStatus::Ok) {
    ReadResult result;
    result.status = text.status;
    if (mode == OpenMode::Open && text.status == ReadStatus::Unreadable)
      ctx.dialogs.Message("", "This file can not be read:\r\n\r\n" + source.string());
    // The same not-our-file message as ReadSpecLines, and for the same two modes.
    if ((mode == OpenMode::Open || mode == OpenMode::History) && text.status == ReadStatus::Refused)
      ctx.dialogs.Message("", kNotOurFileMessage);
    return result;
  }
  return ReadSpecLines(ctx, kind, mode, text.lines, source, results);
}

std::optional<DetectedFile> DetectFileKind(const std::vector<std::string>& lines) {
  const std::string& first = lines.empty() ? std::string() : lines[0];
  for (int kind = kKindVehicle; kind <= kKindRear; ++kind) {
    // Current headers are tried for every kind first.
    if (StartsWith(first, FileHeader(kind))) return DetectedFile{kind, FileVersion::Current};
  }
  // Only the vehicle and front suspension old layouts are tried.
  if (auto layout = RecogniseOldFile(kKindVehicle, lines)) return DetectedFile{kKindVehicle, layout->version};
  if (auto layout = RecogniseOldFile(kKindFront, lines)) return DetectedFile{kKindFront, layout->version};
  return std::nullopt;
}

}  // namespace ovw
