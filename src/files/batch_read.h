// Reading a vehicle or component file without a person (the command-line program): the kind
// comes from the file's first line, older versions are imported with the displacement left to
// the program's estimate, and every message is collected instead of shown.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program_folder.h"
#include "core/spec_store.h"
#include "files/file_kinds.h"

namespace ovw {

struct BatchReadResult {
  bool ok = false;
  int kind = kKindVehicle;
  FileVersion version = FileVersion::Current;
  std::array<std::string, 4> pathLines{};  // as they stand in the file
  std::vector<std::string> messages;       // what the program said while reading
};

// Reads the file into specs (open mode). On failure messages holds the reason: the file can
// not be read, or "This is not a Ovalwright file, and can not be used by the program".
BatchReadResult ReadFileWithoutQuestions(const ProgramFolder& folder, const std::filesystem::path& path,
                                         SpecStore& specs);

// "vehicle", "engine", "front", "rear".
const char* KindWord(int kind);

}  // namespace ovw
