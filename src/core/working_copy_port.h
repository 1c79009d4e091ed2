// What start-up and exit need from the vehicle files: the working copy that carries the
// current vehicle from one run to the next, and saving the vehicle to its library file. The
// vehicle-file module implements it; start-up and exit only call it, so they can be tested
// with a fake.
#pragma once

namespace ovw {

enum class WorkingCopyWrite {
  kWritten,
  kCancelled,  // the racer cancelled (the Pitledger "Keep Your Changes?" question): stay open
  kFailed,     // the write failed; the file module has told the racer, the old file is whole
  kAbandoned,  // "Keep Your Changes?" answered No: the Pitledger exchange copy was removed
};

struct WorkingCopyReadInfo {
  // Pitledger start mode only: the exchange copy held no vehicle (its first line was empty), so
  // the normal working copy was read instead.
  bool pitledgerSentNoVehicle = false;
  // Pitledger start modes: the number of a failed take-over of the vehicle Pitledger sent (the
  // specs stay as they were), 0 when none failed.
  int pitledgerTransferError = 0;
};

class WorkingCopyPort {
 public:
  virtual ~WorkingCopyPort() = default;

  // Start-up: reads the working copy (OVCURVEH35.QVK; in Pitledger start mode the exchange
  // copy, falling back to OVCURVEH35.QVK when it holds no vehicle) into the spec store, power
  // curve, comments and component files. A missing or damaged file leaves the specs empty.
  virtual WorkingCopyReadInfo ReadWorkingCopy() = 0;

  // Exit: writes the working copy (in the Pitledger start modes the exchange copy, after its
  // own question).
  virtual WorkingCopyWrite WriteWorkingCopy() = 0;

  // Exit, "Save Your Changes ?" answered Yes: saves the complete vehicle under its library
  // name (a save as when it has none). The exit goes on whatever the outcome, since the
  // working copy already holds the changes.
  virtual void SaveVehicleToLibrary() = 0;
};

}  // namespace ovw
