// Reading the file a command works on: one path for every command, so that a missing, damaged,
// empty or foreign file, or a file of the wrong kind, answers the same way everywhere.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "cli/command.h"
#include "core/spec_store.h"
#include "files/batch_read.h"

namespace ovw::cli {

// Reads FILE into specs without questions (older versions imported). When it cannot be read or
// its kind is not among accepted (file kinds; empty accepts any), prints why on stderr and
// returns nothing: the command then ends with kExitUnreadableOrUsage. What the reader said
// about a file it did read (an imported older version) is printed on stderr too.
std::optional<BatchReadResult> ReadCommandFile(const CommandContext& ctx, const std::string& path,
                                               SpecStore& specs, std::initializer_list<int> accepted);

// A message as one stderr line: its line breaks become blanks.
std::string OneLine(std::string text);

}  // namespace ovw::cli
