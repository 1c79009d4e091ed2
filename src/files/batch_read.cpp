// Reading files without a person (see batch_read.h).
#include "files/batch_read.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/text_file.h"
#include "files/vehicle_file.h"
#include "platform/unattended_dialogs.h"

namespace ovw {

namespace fs = std::filesystem;

// Any other number, including one that is not a file kind, gives "vehicle".
const char* KindWord(int kind) {
  switch (kind) {
    case kKindEngine:
      return "engine";
    case kKindFront:
      return "front";
    case kKindRear:
      return "rear";
    default:
      return "vehicle";
  }
}

BatchReadResult ReadFileWithoutQuestions(const ProgramFolder& folder, const fs::path& path,
                                         SpecStore& specs) {
  BatchReadResult result;
  SpecFileText text = ReadSpecFileText(path);
  // A refused file gets the same message as one whose kind cannot be detected below.
  if (text.status == ReadStatus::Refused) {
    result.messages.push_back(kNotOurFileMessage);
    return result;
  }
  std::optional<std::vector<std::string>> lines;
  if (text.status == ReadStatus::Ok) lines = std::move(text.lines);
  // Here the read neither succeeded nor was refused, so the reason is judged from the path: a
  // folder, an existing file reported as a permission error, otherwise a missing file; ec keeps
  // these checks from throwing.
  if (!lines) {
    std::error_code ec;
    std::string why = fs::is_directory(path, ec) ? "it is a folder"
                      : fs::exists(path, ec)     ? std::strerror(EACCES)
                                                 : std::strerror(ENOENT);
    result.messages.push_back("Can not read " + path.string() + ": " + why);
    return result;
  }
  std::optional<DetectedFile> detected = DetectFileKind(*lines);
  if (!detected) {
    result.messages.push_back(kNotOurFileMessage);
    return result;
  }
  result.kind = detected->kind;
  // A fresh files state and dialogs port for each call, so nothing from an earlier read carries
  // over.
  FilesState state;
  UnattendedDialogs dialogs;
  FileContext ctx{folder, specs, state, dialogs};
  ReadResult r = ReadSpecLines(ctx, detected->kind, OpenMode::Open, *lines, path);
  // The kind set above stays even when the read fails; messages is replaced by what the dialogs
  // collected, since nothing was added to it on this path.
  result.ok = r.Ok();
  result.version = r.version;
  result.pathLines = r.pathLines;
  result.messages = dialogs.Messages();
  return result;
}

}  // namespace ovw
