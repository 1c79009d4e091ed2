// ovalwright-cli convert OLD NEW: an older vehicle or roll-centre file rewritten in the current
// format (as a save as of the kind it was read as), without questions.
#include <iostream>

#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "core/spec_store.h"
#include "files/vehicle_file.h"
#include "platform/unattended_dialogs.h"

namespace ovw::cli {
namespace {

class Convert : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("OLD", old_, "the file to read (any version)")->required();
    command.add_option("NEW", new_, "the file to write in the current format")->required();
  }

  int Run(const CommandContext& ctx) override {
    SpecStore specs;
    const std::optional<BatchReadResult> read = ReadCommandFile(ctx, old_, specs, {});
    if (!read) return kExitUnreadableOrUsage;

    FilesState state;
    UnattendedDialogs dialogs;
    FileContext fc{ctx.folder, specs, state, dialogs};
    WriteStatus status = WriteSpecFile(fc, read->kind, SaveMode::SaveAs, new_);
    for (const auto& m : dialogs.Messages()) std::cerr << m << "\n";
    if (status != WriteStatus::Ok) return kExitUnreadableOrUsage;
    std::cout << "Wrote " << new_ << " (" << KindWord(read->kind) << ", read as version "
              << VersionText(read->version) << ")\n";
    return kExitDone;
  }

 private:
  std::string old_;
  std::string new_;
};

const CommandRegistration<Convert> registration(
    "convert", "OLD NEW", "rewrite an older vehicle or roll-centre file in the current format");

}  // namespace
}  // namespace ovw::cli
