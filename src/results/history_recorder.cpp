// New tests into the history log, and retrieving a test's specs (see history_recorder.h).
#include "results/history_recorder.h"

#include "core/folder_lock.h"
#include "core/text_number.h"
#include "files/saving.h"

namespace ovw {

// Shown whenever a test file fails the identity check or cannot be read.
const char* const kTestLostMessage =
    "These specs can not be restored because the file containing them has been lost or corrupted.";
const char* const kSaveBeforeRetrieveTitle = "Update Current File before Opening New Vehicle";

namespace {

// Two carriage returns: the blank line of the program's messages.
constexpr const char* kBlankLine = "\r\r";

// History window display modes kept in the configuration file.
constexpr int kHistoryHidden = 0;
// A display mode other than always shown is reset to hidden after each new run.
constexpr int kHistoryAlwaysShown = 2;

// Results tips that every new run may show again.
constexpr int kRolloverTip = 7;
// These two tips, if flagged as shown this run, are set back to not shown after each new run.
constexpr int kHighRpmTip = 6;

}  // namespace

// Copies up to kHistoryResultRows rows, no more than the lap table has. Table column c takes
// results column c + 1, so results column 0 is not kept. Rows past the lap table stay
// zero-initialized.
HistoryResultsTable HistoryResultsOf(const LapResults& results) {
  HistoryResultsTable table{};
  for (int r = 0; r < kHistoryResultRows && r < kLapResultRows; ++r)
    for (int c = 0; c < kHistoryResultColumns; ++c) table[r][c] = results.Cell(r, c + 1);
  return table;
}

// Takes the folder lock only when the caller does not already hold it. The lock lives in the
// optional until the method returns.
void HistoryRecorder::LapRunEnded(const HistoryTest& test) {
  std::optional<FolderLock> lock;
  if (!lockHeld_) lock = FolderLock::Acquire(files_.folder.Path(kHistoryLockFileName));
  // A copy of the log, restored if the test file cannot be written. allKept_ then records that a
  // test was not kept.
  const HistoryLog before = history_.log;
  const HistoryEntry& entry = history_.log.AddTest(test);
  // Written into the test file. HistoryTestFileMatches later compares it with the log entry to
  // tell whether the file still belongs to it.
  const HistoryIdentity identity{entry.highestRpm, entry.lapTime, entry.lapLength};
  if (WriteHistoryTestFile(files_, entry.fileName, identity, HistoryResultsOf(results_)) != WriteStatus::Ok) {
    history_.log = before;
    allKept_ = false;
    return;
  }
  if (config_.historyDisplayMode != kHistoryAlwaysShown) config_.historyDisplayMode = kHistoryHidden;
  for (int tip : {kHighRpmTip, kRolloverTip}) {
    if (config_.tips.Get(tip) == TipFlags::kShownThisRun) config_.tips.Set(tip, TipFlags::kNotShown);
  }
  // A new calculation ends the retrieved state, which lifts the refusal of printing and analysis.
  history_.log.specsRetrieved = false;
  // The configuration file written at exit keeps the log as it now stands.
  config_.historyLines = history_.log.ConfigLines();
}

// An entry without a file letter, or whose identity cannot be read, never matches. Otherwise the
// highest RPM and lap length must be equal and the trimmed lap times equal.
bool HistoryTestFileMatches(const ProgramFolder& folder, const HistoryEntry& entry) {
  if (entry.fileName.empty()) return false;
  const std::optional<HistoryIdentity> id = ReadHistoryIdentity(folder, entry.fileName);
  return id && id->highestRpm == entry.highestRpm && Trim(id->lapTime) == Trim(entry.lapTime) &&
         id->lapLength == entry.lapLength;
}

// Both the identity check and the read must succeed; if either fails, there is no table.
std::optional<HistoryResultsTable> ReadHistoryTestForGraph(FileContext files, const HistoryEntry& entry) {
  if (!HistoryTestFileMatches(files.folder, entry)) return std::nullopt;
  HistoryResultsTable results{};
  if (!ReadHistoryTestFile(files, entry.fileName, true, &results).Ok()) return std::nullopt;
  return results;
}

RetrieveResult RetrieveHistoryTest(HistoryState& history, FileContext files, FileDialogs& fileDialogs,
                                   int index) {
  // An index out of range cancels without any message.
  if (index < 0 || index >= kHistoryEntryCount) return RetrieveResult::kCancelled;
  // A copy, so the entry stays fixed while the dialogs and any save run.
  const HistoryEntry entry = history.log.entries[index];
  Dialogs& dialogs = files.dialogs;

  if (!HistoryTestFileMatches(files.folder, entry)) {
    dialogs.Message("", kTestLostMessage, Icon::Warning);
    return RetrieveResult::kLost;
  }

  // Only a changed vehicle prompts. Yes saves to a library file chosen in a dialog, and cancelling
  // that dialog or a failed save cancels the retrieve. No goes on, and the changes are lost.
  if (files.specs.changed.vehicle != 0) {
    const std::string name = files.specs.DisplayName(kKindVehicle);
    const Answer answer =
        dialogs.Ask(kSaveBeforeRetrieveTitle,
                    "Save your changes to " + name + " ?" + kBlankLine + "Changes you have made to " + name +
                        " since you Opened it will be lost unless you save them now by clicking on Yes.",
                    Buttons::YesNoCancel, Answer::Yes, Icon::Question);
    if (answer == Answer::Cancel) return RetrieveResult::kCancelled;
    if (answer == Answer::Yes) {
      const std::optional<std::string> target = fileDialogs.SaveToLibrary(kKindVehicle);
      if (!target) return RetrieveResult::kCancelled;
      if (SaveAsFile(files, kKindVehicle, *target) != WriteStatus::Ok) return RetrieveResult::kCancelled;
    }
  }

  HistoryResultsTable results{};
  // The read can still fail after the identity matched; it gets the same lost message.
  if (!ReadHistoryTestFile(files, entry.fileName, false, &results).Ok()) {
    dialogs.Message("", kTestLostMessage, Icon::Warning);
    return RetrieveResult::kLost;
  }
  history.retrievedResults = results;
  dialogs.Message("",
                  std::string("File for:") + kBlankLine + "    " + entry.testTitle + kBlankLine +
                      "successfully retrieved." + kBlankLine +
                      "Note that the test results (Engine RPM, MPH, Lap Time, etc) are not updated to the "
                      "'Retrieved' test results, and many features are not possible until you recalculate "
                      "performance with these 'Retrieved' vehicle specs.",
                  Icon::Information);
  // Set only after a successful read, so printing and analysis are refused until the next
  // calculation.
  history.log.specsRetrieved = true;
  return RetrieveResult::kRetrieved;
}

}  // namespace ovw
