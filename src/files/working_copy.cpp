// The working copy and the Pitledger exchange copies (see working_copy.h).
#include "files/working_copy.h"

#include <system_error>

#include "core/text_file.h"

namespace ovw {

namespace fs = std::filesystem;

namespace {

constexpr char kKeepChangesText[] =
    "This vehicle file and all current settings will now be loaded back to the 'Pitledger'.  Is this what you "
    "want to do?\r\n\r\n"
    "Click on 'Cancel' to stop shutting down this Ovalwright program.\r\n\r\n"
    "Click on 'No' to return to the Pitledger program but abandon any changes you've made in this program.";

}  // namespace

WorkingCopyRead ReadWorkingCopy(FileContext& ctx, bool pitledgerExchange) {
  WorkingCopyRead result;
  if (pitledgerExchange) {
    fs::path in = ctx.folder.UserRoot() / kPitledgerInName;
    std::optional<std::vector<std::string>> lines = ReadTextLines(in);
    // The error is reset on every exchange read.
    ctx.files.pitledgerTransferError = 0;
    std::error_code ignored;
    // Existing but unreadable is an error, while a missing file falls through to the no-vehicle
    // case below.
    if (!lines && fs::exists(in, ignored)) {
      ctx.files.pitledgerSentNoVehicle = false;
      result.pitledgerTransferError = ctx.files.pitledgerTransferError = kPitledgerFileUnreadable;
      return result;
    }
    // A missing file counts like an empty first line: Pitledger had no vehicle to send.
    if (lines && !lines->empty() && !(*lines)[0].empty()) {
      ctx.files.pitledgerSentNoVehicle = false;
      // The lines go straight to ReadSpecLines, skipping the size and header prefilter.
      // Working-copy mode shows no message on refusal.
      result.ok = ReadSpecLines(ctx, kKindVehicle, OpenMode::WorkingCopy, *lines, in).Ok();
      if (!result.ok)
        result.pitledgerTransferError = ctx.files.pitledgerTransferError = kPitledgerFileRefused;
      return result;
    }
    result.pitledgerSentNoVehicle = true;
    ctx.files.pitledgerSentNoVehicle = true;
  }
  // With no vehicle sent, or with no exchange at all, the ordinary working copy is read.
  result.ok =
      ReadSpecFile(ctx, kKindVehicle, OpenMode::WorkingCopy, ctx.folder.UserRoot() / kWorkingCopyName).Ok();
  return result;
}

WriteStatus WriteWorkingCopy(FileContext& ctx, bool pitledgerExchange) {
  if (!pitledgerExchange) {
    return WriteSpecFile(ctx, kKindVehicle, SaveMode::WorkingCopy, ctx.folder.UserRoot() / kWorkingCopyName);
  }
  fs::path out = ctx.folder.UserRoot() / kPitledgerOutName;
  Answer a = ctx.dialogs.Ask("Keep Your Changes?", kKeepChangesText, Buttons::YesNoCancel, Answer::Yes);
  if (a == Answer::Yes) return WriteSpecFile(ctx, kKindVehicle, SaveMode::WorkingCopy, out);
  if (a == Answer::No) {
    std::error_code ignored;
    // The outgoing copy is removed so no earlier copy is left to be taken back; a missing file or
    // a removal error is ignored.
    fs::remove(out, ignored);
    return WriteStatus::Skipped;
  }
  // Cancel, or any answer other than Yes or No, writes nothing.
  return WriteStatus::Cancelled;
}

}  // namespace ovw
