// The working copy that carries the vehicle from one run of the program to the next
// (OVCURVEH35.QVK), and the exchange copies of the vehicle for the log-book program Pitledger.
#pragma once

#include "files/files_state.h"
#include "files/vehicle_file.h"

namespace ovw {

struct WorkingCopyRead {
  bool ok = false;  // a vehicle was read
  // Pitledger start mode only: PitledgerOVCURVEH35In.QVK was missing or its first line empty,
  // so the normal working copy was read instead.
  bool pitledgerSentNoVehicle = false;
  // Pitledger start modes: the vehicle Pitledger sent could not be taken over (nothing was read):
  // kPitledgerFileUnreadable or kPitledgerFileRefused; 0 when all went well.
  int pitledgerTransferError = 0;
};

// Numbers of a failed take-over of Pitledger's vehicle, as the racer sees them in
// "Pitledger Transfer error # N"; they never change meaning.
inline constexpr int kPitledgerFileUnreadable = 1;  // the file is there but cannot be opened
inline constexpr int kPitledgerFileRefused = 2;     // not a vehicle file of this program

// First activation of the main window (and Match Lap Times undo with pitledgerExchange false):
// reads the working copy into the spec store, power curve, comments and the four component
// files, quietly (a missing or damaged copy leaves the specs as they are). With
// pitledgerExchange the vehicle Pitledger sent (PitledgerOVCURVEH35In.QVK) is read instead,
// falling back to the normal copy when Pitledger sent none; the note is also kept in
// ctx.files.pitledgerSentNoVehicle. A sent vehicle that cannot be read leaves the specs as they
// are, with its error number (also in ctx.files.pitledgerTransferError). The vehicle changed flag is 0
// afterwards; the caller sets it from the configuration file.
WorkingCopyRead ReadWorkingCopy(FileContext& ctx, bool pitledgerExchange);

// Exit (and Match Lap Times before it changes specs, with pitledgerExchange false): writes the
// vehicle with its path lines to OVCURVEH35.QVK. With pitledgerExchange the question "Keep Your
// Changes?" comes first: Yes writes PitledgerOVCURVEH35.QVK, No deletes it and returns Skipped,
// Cancel returns Cancelled (the exit stops). No changed flag changes.
WriteStatus WriteWorkingCopy(FileContext& ctx, bool pitledgerExchange);

}  // namespace ovw
