// The history log at work: keeping each finished lap as the newest test with its test file, and
// retrieving the specs of an earlier test.
#pragma once

#include <optional>

#include "core/config_file.h"
#include "files/files_state.h"
#include "results/history_log.h"
#include "sim/lap_listener.h"
#include "sim/lap_results.h"

namespace ovw {

// What the log keeps besides its entries: the results table of the test last retrieved, for
// the graphs of past tests.
struct HistoryState {
  HistoryLog log;
  HistoryResultsTable retrievedResults{};
};

// The 208 x 10 results block of a test file from the lap results (columns 1 to 10).
HistoryResultsTable HistoryResultsOf(const LapResults& results);

// Wired to the end of a lap run: makes the new entry, writes its test file, hides the history
// window unless it is always shown, re-arms the results tips 6 and 7, forgets that the specs
// were retrieved, and puts the log's lines into the configuration kept for the exit. A test file
// that cannot be written has shown its message and leaves the log as it was: an entry without
// its test file could never be retrieved. The test file is written under the program folder's
// history lock unless the caller already holds it (lockHeld).
class HistoryRecorder : public LapRunListener {
 public:
  HistoryRecorder(HistoryState& history, FileContext files, const LapResults& results, ConfigFile& config,
                  bool lockHeld = false)
      : history_(history), files_(files), results_(results), config_(config), lockHeld_(lockHeld) {}
  void LapRunEnded(const HistoryTest& test) override;

  // False once a test file could not be written (its entry was not added).
  bool AllTestsKept() const { return allKept_; }

 private:
  HistoryState& history_;
  FileContext files_;
  const LapResults& results_;
  ConfigFile& config_;
  bool lockHeld_ = false;
  bool allKept_ = true;
};

enum class RetrieveResult {
  kRetrieved,  // specs, power curve, comments and file names of the test are in the spec store
  kLost,       // the test file is missing or does not belong to the entry: nothing changed
  kCancelled,  // the person cancelled (or the save before it did not happen): nothing changed
};

extern const char* const kTestLostMessage;
extern const char* const kSaveBeforeRetrieveTitle;

// True when the entry's test file opens, begins with the vehicle header and its three identity
// lines (highest RPM, lap time, lap length) are the entry's: the file still holds this test.
bool HistoryTestFileMatches(const ProgramFolder& folder, const HistoryEntry& entry);

// The results of a past test for the graphs (read into the preview store, the specs left alone);
// nothing when its file is lost, damaged or now holds another test.
std::optional<HistoryResultsTable> ReadHistoryTestForGraph(FileContext files, const HistoryEntry& entry);

// Retrieves the specs that produced history entry `index` (1..24 from the table; 0 works too).
// Checks the test file against the entry, offers to save changed specs first (Yes asks for the
// save dialog through fileDialogs and retrieves after the save), reads the test file, keeps its
// results for graphs and says so.
RetrieveResult RetrieveHistoryTest(HistoryState& history, FileContext files, FileDialogs& fileDialogs,
                                   int index);

}  // namespace ovw
