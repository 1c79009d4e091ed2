// Saving vehicles and components: library save under the component's own name (an example is
// saved into the user's library), save as to a chosen path, the save dialog's OK, and the
// history-log test files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "files/files_state.h"
#include "files/vehicle_file.h"

namespace ovw {

// Where a library save of the kind goes: the component's path; with no path the kind's user
// folder and "untitled"; a path inside the kind's example folder (XOVWDATA, XENGINE, XFRONT,
// XREAR, any letter case) goes to the user folder of the same name (OVWDATA, ...) instead.
std::filesystem::path LibrarySaveTarget(const ProgramFolder& folder, const SpecStore& specs, int kind);

// Library save of the kind (Save commands; the exit's "Save Your Changes ?" Yes).
WriteStatus SaveToLibrary(FileContext& ctx, int kind, const WriteOptions& options = {});
inline WriteStatus SaveVehicleToLibrary(FileContext& ctx) { return SaveToLibrary(ctx, kKindVehicle); }

// Save as to a chosen path without path lines. On the hard disk the component's path and
// display name become the new file; a copy to removable media (Save to Floppy Disk/CD) keeps
// them and leaves the vehicle changed flag as it was.
WriteStatus SaveAsFile(FileContext& ctx, int kind, const std::filesystem::path& target,
                       const WriteOptions& options = {});

// The save dialog's OK for a typed name: name check, the kind's user folder made if needed,
// the path test ("Invalid File Name"), the "... Name Already Exists" question, then SaveAsFile
// into the user folder.
enum class SaveDialogResult {
  Saved,     // written; the dialog closes and a waiting action may run
  KeepOpen,  // name refused, No to replacing, or the write failed
  Closed,    // Cancel to replacing: the dialog closes without saving
};
SaveDialogResult SaveFromDialog(FileContext& ctx, int kind, const std::string& typedName,
                                const WriteOptions& options = {});

// History-log test files OVHISTRY/<file name> (the entry's letter).
std::filesystem::path HistoryTestPath(const ProgramFolder& folder, const std::string& fileName);
WriteStatus WriteHistoryTestFile(FileContext& ctx, const std::string& fileName,
                                 const HistoryIdentity& identity, const HistoryResultsTable& results);
// Retrieve (preview = false: into the spec store, vehicle changed flag 1) or graph a past
// test (preview = true: into the preview store); the test's results go to *results.
ReadResult ReadHistoryTestFile(FileContext& ctx, const std::string& fileName, bool preview,
                               HistoryResultsTable* results);
// The three identity lines of a test file that opens and begins with the vehicle header.
std::optional<HistoryIdentity> ReadHistoryIdentity(const ProgramFolder& folder, const std::string& fileName);

}  // namespace ovw
