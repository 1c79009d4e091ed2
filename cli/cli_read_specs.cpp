// The one file-reading path of the commands (see cli_read_specs.h).
#include "cli/cli_read_specs.h"

#include <algorithm>
#include <iostream>

#include "files/file_kinds.h"

namespace ovw::cli {

namespace {

// "an engine file", "a vehicle file"
std::string KindPhrase(int kind) {
  // KindWord gives the bare kind word, such as "engine" or "vehicle".
  const std::string word = KindWord(kind);
  // Only a leading 'e' takes "an": "engine" gives "an engine file", every other word "a".
  const bool vowel = word[0] == 'e';
  std::string phrase = std::string(vowel ? "an " : "a ") + word;
  // Front and rear kinds read as suspension files, e.g. "a rear suspension file".
  if (kind == kKindFront || kind == kKindRear) phrase += " suspension";
  return phrase + " file";
}

// "a vehicle file", "a vehicle or rear suspension file"
std::string KindsPhrase(std::initializer_list<int> kinds) {
  std::string phrase;
  for (int kind : kinds) {
    std::string one = KindWord(kind);
    if (kind == kKindFront || kind == kKindRear) one += " suspension";
    // Kinds are joined with " or ", and the article follows the first kind only.
    phrase += (phrase.empty() ? "" : " or ") + one;
  }
  // The caller passes a non-empty list, so phrase has a first letter here.
  return (phrase[0] == 'e' ? "an " : "a ") + phrase + " file";
}

}  // namespace

std::string OneLine(std::string text) {
  for (char& c : text) {
    // Each break character is replaced on its own, so a "\r\n" pair becomes two blanks.
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

std::optional<BatchReadResult> ReadCommandFile(const CommandContext& ctx, const std::string& path,
                                               SpecStore& specs, std::initializer_list<int> accepted) {
  BatchReadResult read = ReadFileWithoutQuestions(ctx.folder, path, specs);
  // The reader's messages are printed before ok is checked, so notes about an imported older
  // version show on success too.
  for (const std::string& m : read.messages) std::cerr << OneLine(m) << "\n";
  if (!read.ok) {
    // A generic line only when the reader gave no reason of its own.
    if (read.messages.empty()) std::cerr << "Can not read " << path << "\n";
    return std::nullopt;
  }
  // An empty accepted list skips the kind check.
  if (accepted.size() > 0 && std::find(accepted.begin(), accepted.end(), read.kind) == accepted.end()) {
    std::cerr << path << " is " << KindPhrase(read.kind) << "; " << ctx.name << " needs "
              << KindsPhrase(accepted) << "\n";
    return std::nullopt;
  }
  // fileKind is set only once the kind has passed the check.
  specs.fileKind = read.kind;
  return read;
}

}  // namespace ovw::cli
