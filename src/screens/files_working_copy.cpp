// Start-up and exit reach the vehicle files through here (see files_working_copy.h).
#include "screens/files_working_copy.h"

#include "core/start_mode.h"
#include "files/saving.h"
#include "files/working_copy.h"
#include "screens/app_state.h"

namespace ovw {

namespace {

// File routines ask through the state's dialogs; with no desktop (the automatic modes) those are
// the person-free ones, whose questions take their default answer.
template <typename Fn>
auto WithContext(AppState& state, Fn&& fn) {
  FileContext ctx{state.core.folder, state.core.specs, state.files, *state.ports.dialogs};
  return fn(ctx);
}

}  // namespace

WorkingCopyReadInfo FilesWorkingCopy::ReadWorkingCopy() {
  return WithContext(state_, [&](FileContext& ctx) {
    WorkingCopyRead read = ovw::ReadWorkingCopy(ctx, IsPitledgerMode(state_.core.startMode));
    WorkingCopyReadInfo info;
    info.pitledgerSentNoVehicle = read.pitledgerSentNoVehicle;
    info.pitledgerTransferError = read.pitledgerTransferError;
    return info;
  });
}

WorkingCopyWrite FilesWorkingCopy::WriteWorkingCopy() {
  return WithContext(state_, [&](FileContext& ctx) {
    switch (ovw::WriteWorkingCopy(ctx, IsPitledgerMode(state_.core.startMode))) {
      case WriteStatus::Ok:
        return WorkingCopyWrite::kWritten;
      case WriteStatus::Skipped:
        return WorkingCopyWrite::kAbandoned;
      case WriteStatus::Cancelled:
        return WorkingCopyWrite::kCancelled;
      case WriteStatus::Failed:
        break;
    }
    return WorkingCopyWrite::kFailed;
  });
}

void FilesWorkingCopy::SaveVehicleToLibrary() {
  WithContext(state_, [&](FileContext& ctx) {
    // An untitled vehicle has no library name yet: ask for one, as Save As does.
    if (ctx.specs.files[kKindVehicle].path.empty()) {
      auto target = state_.ports.fileDialogs->SaveToLibrary(kKindVehicle);
      if (!target) return WriteStatus::Cancelled;
      return SaveAsFile(ctx, kKindVehicle, *target);
    }
    return ovw::SaveVehicleToLibrary(ctx);
  });
}

}  // namespace ovw
