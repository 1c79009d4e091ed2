// What the file routines keep while the program runs (the preview store, the torsion-bar
// reference lengths of the front suspension, the Pitledger note), the results table of a
// history test file, and the context every file routine works in.
#pragma once

#include <array>
#include <string>

#include "core/program_folder.h"
#include "core/spec_store.h"
#include "files/file_kinds.h"
#include "platform/ports.h"

namespace ovw {

// The time-step results of a history test file: 208 rows of 10 text values. Column c holds
// column c + 1 of the lap results table (time, feet, MPH, accel Gs, % throttle, engine RPM,
// turn part, radius, downforce, corner Gs); the gear column is not kept.
inline constexpr int kHistoryResultRows = 208;
inline constexpr int kHistoryResultColumns = 10;
using HistoryResultsTable = std::array<std::array<std::string, kHistoryResultColumns>, kHistoryResultRows>;

// The three lines after the header of a history test file: they tie the file to its entry in
// the history log.
struct HistoryIdentity {
  std::string highestRpm;
  std::string lapTime;    // seconds
  std::string lapLength;  // feet
  bool operator==(const HistoryIdentity&) const = default;
};

// A file read in a preview mode, held apart from the spec store. Spec slots are numbered as in
// the spec store; the power curve sits in slots 188 + 3 x row + column (0 RPM, 1 torque, 2 HP).
inline constexpr int kPreviewCurveSlot = 188;
inline constexpr int kPreviewSlotCount = kPreviewCurveSlot + 3 * kPowerCurveRows;

struct PreviewStore {
  int kind = -1;  // -1 while nothing has been previewed
  FileVersion version = FileVersion::Current;
  std::array<std::string, kPreviewSlotCount> slotTexts{};
  std::array<std::string, 4> comments{};  // vehicle, engine, front, rear

  void Clear() { *this = PreviewStore{}; }
  const std::string& Text(SpecSlot slot) const { return slotTexts[slot.Index()]; }
  PowerCurveTable Curve() const;
  void SetCurve(const PowerCurveTable& curve);
};

// Lower-arm lengths (inches) in force when each side's torsion-bar rate was last set; the
// front screen compares them with the current lengths. Set after a front suspension is read.
struct TBarReferenceLength {
  double right = 0;
  double left = 0;
};

struct FilesState {
  TBarReferenceLength tBarReferenceLength;
  PreviewStore preview;
  // Set when Pitledger started the program without sending a vehicle.
  bool pitledgerSentNoVehicle = false;
  // Set when the vehicle Pitledger sent could not be read: its transfer error number.
  int pitledgerTransferError = 0;
};

// Everything a file routine reads or changes.
struct FileContext {
  const ProgramFolder& folder;
  SpecStore& specs;
  FilesState& files;
  Dialogs& dialogs;
};

}  // namespace ovw
