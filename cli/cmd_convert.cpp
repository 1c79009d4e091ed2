// ovalwright-cli convert OLD NEW: an older vehicle or roll-centre file rewritten in the current
// format (as a save as of the kind it was read as), without questions.
#include <iostream>

#include "cli/command.h"
#include "core/spec_store.h"
#include "files/batch_dialogs.h"
#include "files/batch_read.h"
#include "files/vehicle_file.h"

namespace ovw::cli {
namespace {

int Convert(CommandContext& ctx) {
  if (ctx.args.size() != 2) {
    std::cerr << "Usage: ovalwright-cli convert OLD NEW\n";
    return 1;
  }
  SpecStore specs;
  BatchReadResult read = ReadFileWithoutQuestions(ctx.folder, ctx.args[0], specs);
  for (const auto& m : read.messages) std::cerr << m << "\n";
  if (!read.ok) return 2;

  FilesState state;
  BatchDialogs dialogs;
  FileContext fc{ctx.folder, specs, state, dialogs};
  WriteStatus status = WriteSpecFile(fc, read.kind, SaveMode::SaveAs, ctx.args[1]);
  for (const auto& m : dialogs.Messages()) std::cerr << m << "\n";
  if (status != WriteStatus::Ok) return 3;
  std::cout << "Wrote " << ctx.args[1] << " (" << KindWord(read.kind) << ", read as version "
            << VersionText(read.version) << ")\n";
  return 0;
}

CommandRegistration registration(
    "convert", "convert OLD NEW     rewrite an older vehicle or roll-centre file in the current format",
    Convert);

}  // namespace
}  // namespace ovw::cli
