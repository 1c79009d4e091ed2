// The four kinds of vehicle file (complete vehicle, engine, front and rear suspension): their
// header lines, the spec slots each holds, their library folders and the names used in captions,
// plus the ways a file is written (SaveMode) and read (OpenMode).
#pragma once

#include <string>

#include "core/spec_store.h"

namespace ovw {

// How a vehicle or component file is written.
enum class SaveMode {
  WorkingCopy,  // OVCURVEH35.QVK at exit (or the exchange copy for Pitledger); path lines
  LibrarySave,  // Save commands: the component's own path; path lines
  SaveAs,       // Save As / Save to Floppy Disk/CD: the path the user chose; no path lines
  History,      // a history-log test file in OVHISTRY; identity lines, path lines, results
};

// How a vehicle or component file is read.
enum class OpenMode {
  WorkingCopy,     // start-up and Match Lap Times undo: into the spec store
  Preview,         // file list of the open dialog: into the preview store only
  Open,            // open commands: into the spec store
  History,         // Retrieve in the history log: spec store plus the test's results
  HistoryPreview,  // graphs of past tests: preview store plus the test's results
};

// The layout a file was read in.
enum class FileVersion {
  Current,     // "...*2.00" headers
  V12,         // version 1.2 vehicle ("OVW.QVK-1.2", or unmarked with 184 lines)
  V11,         // version 1.1 vehicle (unmarked with 118 lines)
  RollCentre,  // old roll-centre file ("QVK-RC*"), read as a front suspension
};

// Text of a version as the command line reports it: "2.00", "1.2", "1.1", "roll-centre".
const char* VersionText(FileVersion version);

bool IsFileKind(int kind);

// Header line of a current file of the kind ("OVW-QVK*2.00", "OVW-QVK-ENGINE*2.00", ...).
const std::string& FileHeader(int kind);

// Spec slots a file of the kind holds, in file order.
struct SlotRange {
  int first = 0;
  int count = 0;
};
SlotRange FileSlots(int kind);

// True for the kinds whose files carry the 42 power-curve lines (vehicle and engine).
bool HasPowerCurve(int kind);

// Library folders under the program folder: OVWDATA, ENGINE, FRONT, REAR and their examples
// XOVWDATA, XENGINE, XFRONT, XREAR.
const std::string& UserFolderName(int kind);
const std::string& ExampleFolderName(int kind);

// Names of the kind in the open dialog ("Vehicle", "Engine", "Front Susp", "Rear Susp"; the
// example library's name is "Ex " followed by it) and in the save dialog ("Front Suspension" ...).
std::string OpenDialogName(int kind, bool examples);
const std::string& SaveDialogName(int kind);

// Fixed files in the program folder.
inline constexpr char kWorkingCopyName[] = "OVCURVEH35.QVK";
inline constexpr char kPitledgerOutName[] = "PitledgerOVCURVEH35.QVK";
inline constexpr char kPitledgerInName[] = "PitledgerOVCURVEH35In.QVK";
inline constexpr char kHistoryFolderName[] = "OVHISTRY";

// The line that ends each comment.
inline constexpr char kCommentEnd[] = "-9999";

// Shown when a file has no header the program knows.
inline constexpr char kNotOurFileMessage[] =
    "This is not a Ovalwright file, and can not be used by the program";

// Name of a file an empty component path stands for.
inline constexpr char kUntitledName[] = "Untitled";

}  // namespace ovw
