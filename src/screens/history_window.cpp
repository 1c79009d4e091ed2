// The "Test History" window model (see history_window.h).
#include "screens/history_window.h"

#include <algorithm>

#include "core/text_number.h"

namespace ovw {

const char* const kRetrieveTitle = "Retrieve Test Specs?";
const char* const kRetrieveQuestion =
    "Retrieve the specs which produced these results?\n\n(Click on No to edit Test Title.)";
const char* const kEditTitleTitle = "Edit Test Title";
const char* const kEditTitlePrompt = "Enter a Test Title.";
const char* const kEditTitleFromGraphNote =
    "  (The 'Retrieve Specs' option is not available from the Graph History Log.  You must return to the tabular "
    "results, click on View then Show History, then pick a test to Retrieve it.)";
const char* const kEditGraphTitlePrompt = "Edit this Graph Title (16 characters max).";
const char* const kGraphTitleCutTitle = "16 Characters Max";
const char* const kCurrentTestAlwaysGraphed =
    "The current test (top row of History) is always graphed, even if it is not marked 'Yes'.";
const char* const kClearHistoryTitle = "Clear Out the History Log";
const char* const kClearHistoryQuestion =
    "Clear out the History Log of the last 25 tests?\n\nIf you think you might want to review the results or "
    "recall any of the specs which produced these last 25 runs, answer No.  (Tests marked 'Save' are not erased.)";
const char* const kHistoryUpdateTitle = "History Update";

namespace {

constexpr const char* kHistoryDefinitionsTitle = "Test History";

// What the figures of a test mean, for a click on them.
const char* ColumnDefinition(int column) {
  switch (column) {
    case kHistLapFt:
      return "Lap Ft is the length of one lap of this test in feet, along the car's racing line.";
    case kHistInfield:
      return "Infield is the infield width (feet) in the Running Conditions when this test was calculated.";
    case kHistBank:
      return "Bank is the banking of the turns (degrees) in the Running Conditions when this test was calculated.";
    case kHistMinRpm:
      return "MnRPM is the lowest engine RPM of this test, at the apex of the turn.";
    case kHistMaxRpm:
      return "MxRPM is the highest engine RPM of this test, usually at the end of the straightaway.";
    case kHistLapTime:
      return "LapTime is the predicted lap time of this test in seconds.";
    case kHistTimeGain:
      return "Imp. (LapTime) is how many seconds faster this test is than the test below it, when both were run "
             "on the same length of track.  A negative number means it is slower.";
    case kHistMph:
      return "MPH is the average speed of this test over the whole lap.";
    case kHistMphGain:
      return "Imp. (MPH) is how many MPH higher this test's average speed is than the test below it, when both "
             "were run on the same length of track.";
    case kHistCarLengths:
      return "CarLen is how many car lengths (20 feet) ahead this test would be after one lap, racing the test "
             "below it on the same length of track.";
    default:
      return "";
  }
}

}  // namespace

// The table is built once here from the log, and Redraw rebuilds it from the log after each change
// the window makes.
HistoryWindow::HistoryWindow(AppState& state, HistoryLog& history, HistoryWindowView& view,
                             HistoryRetrieval retrieval, bool fromGraphScreen)
    : state_(state),
      history_(history),
      view_(view),
      retrieval_(std::move(retrieval)),
      fromGraphScreen_(fromGraphScreen),
      table_(BuildHistoryTable(history)) {}

void HistoryWindow::Redraw() {
  table_ = BuildHistoryTable(history_);
  view_.ShowTable(table_);
}

// A slot counts as holding a test only when its index lies inside the log and its highest RPM
// reads as a nonzero number, so a slot with zero RPM is treated as having no test.
bool HistoryWindow::HasTest(int index) const {
  return index >= 0 && index < kHistoryEntryCount && NumericValue(history_.entries[index].highestRpm) != 0;
}

void HistoryWindow::CellClicked(int row, int column) {
  // Row 0 of the grid is the heading, so row 1 is entry 0, the current test, and a click outside
  // rows 1 to kHistoryEntryCount is ignored.
  const int index = row - 1;
  if (index < 0 || index >= kHistoryEntryCount) return;
  Dialogs& dialogs = *state_.ports.dialogs;
  switch (column) {
    case kHistTitle: {
      if (!HasTest(index)) return;
      // The current test, and any test when the window was opened from the graph screen, can only
      // have its title edited and is never offered for retrieval.
      if (index == 0 || fromGraphScreen_) {
        EditTitle(index);
        return;
      }
      // Yes retrieves, No edits the title and Cancel does nothing; No is the default button.
      const Answer answer = dialogs.Ask(kRetrieveTitle, kRetrieveQuestion, Buttons::YesNoCancel, Answer::No);
      if (answer == Answer::Yes) {
        Retrieve(index);
      } else if (answer == Answer::No) {
        EditTitle(index);
      }
      return;
    }
    case kHistGraphTitle:
      // This checks Empty rather than HasTest, so a graph title can be edited on any non-empty
      // entry.
      if (!history_.entries[index].Empty()) EditGraphTitle(index);
      return;
    case kHistGraph:
    case kHistSave: {
      const bool graph = column == kHistGraph;
      // The flag is set before the message, so the remark appears at most once while the flag
      // stays set, and the toggle still goes ahead afterwards.
      if (graph && index == 0 && !state_.results.currentTestGraphRemarkMade) {
        state_.results.currentTestGraphRemarkMade = true;
        dialogs.Message("", kCurrentTestAlwaysGraphed);
      }
      MarkOutcome outcome =
          ToggleHistoryMark(history_, index, graph ? HistoryMark::kGraph : HistoryMark::kSave);
      // A refusal only explains why the mark was not changed; the table is redrawn in either case.
      if (outcome.refusal) dialogs.Message("", *outcome.refusal);
      Redraw();
      return;
    }
    default: {
      const char* definition = ColumnDefinition(column);
      if (*definition != '\0' && !history_.entries[index].Empty()) {
        dialogs.Message(kHistoryDefinitionsTitle, definition, Icon::Information);
      }
      return;
    }
  }
}

void HistoryWindow::RowDoubleClicked(int row) {
  const int index = row - 1;
  // A double click retrieves with no question. It does nothing from the graph screen, where
  // retrieval is not offered.
  if (fromGraphScreen_ || !HasTest(index)) return;
  Retrieve(index);
}

void HistoryWindow::EditTitle(int index) {
  HistoryEntry& e = history_.entries[index];
  std::string prompt = kEditTitlePrompt;
  if (fromGraphScreen_) prompt += std::string("\n\n") + kEditTitleFromGraphNote;
  auto answer = state_.ports.dialogs->Input(kEditTitleTitle, prompt, e.testTitle);
  // Cancel or an empty answer leaves the title unchanged and skips the redraw.
  if (!answer || answer->empty()) return;
  e.testTitle = *answer;
  // The graph title follows the new test title only while it still holds its default, so a graph
  // title the racer has edited is kept.
  if (GraphTitleIsDefault(e.graphTitle)) e.graphTitle = GraphTitleCut(e.testTitle);
  Redraw();
}

void HistoryWindow::EditGraphTitle(int index) {
  HistoryEntry& e = history_.entries[index];
  Dialogs& dialogs = *state_.ports.dialogs;
  std::string offered = e.graphTitle;
  // Loops until a title is accepted or the input is cancelled. A 20-character answer whose cut
  // form differs is shown for confirmation; on No the full 20 characters are offered again.
  for (;;) {
    auto answer = dialogs.Input(kEditTitleTitle, kEditGraphTitlePrompt, offered);
    if (!answer || answer->empty()) return;
    const std::string cut = GraphTitleCut(*answer);
    if (cut == *answer) {
      e.graphTitle = cut;
      break;
    }
    const Answer ok = dialogs.Ask(
        kGraphTitleCutTitle, "The Graph Title had to be shortened to:\n\n   " + cut + "\n\nIs this name OK?",
        Buttons::YesNo, Answer::Yes);
    if (ok == Answer::Yes) {
      e.graphTitle = cut;
      break;
    }
    // Offer what the racer typed, so they can shorten it their own way.
    offered = *answer;
  }
  Redraw();
}

bool HistoryWindow::Retrieve(int index) {
  // Fails when the slot holds no test, when there is no retrieval callback, or when the callback
  // reports anything but kRetrieved; the main title is refreshed only after a retrieval succeeds.
  if (!HasTest(index) || !retrieval_) return false;
  if (retrieval_(index) != RetrieveResult::kRetrieved) return false;
  view_.RefreshMainTitle();
  return true;
}

void HistoryWindow::ClearHistory() {
  Dialogs& dialogs = *state_.ports.dialogs;
  if (dialogs.Ask(kClearHistoryTitle, kClearHistoryQuestion, Buttons::YesNo, Answer::No) != Answer::Yes)
    return;
  // The returned count is the number of tests marked 'Save' that survived, and the message appears
  // only when at least one was kept.
  const int kept = ClearHistoryKeepingSaved(history_);
  Redraw();
  if (kept > 0) {
    dialogs.Message(
        kHistoryUpdateTitle,
        PlainNumber(kept) + " Tests were marked 'Save' and were moved to the top of the History Log list.");
  }
}

void HistoryWindow::GraphTests(int choice) {
  // This only works from the graph screen, and the choice is clamped to 0..2, so 5 becomes 2 and
  // -1 becomes 0.
  if (!fromGraphScreen_) return;
  GraphSettings& graph = state_.results.graph;
  graph.historyMode = true;
  graph.historyChoice = std::clamp(choice, 0, 2);
  view_.HideWindow();
}

void HistoryWindow::DontShowHistory() {
  // The hide mode is written to the config before the window is hidden.
  state_.core.config.historyDisplayMode = kHistoryHide;
  view_.HideWindow();
}

bool HistoryWindow::CloseRequested() {
  // In always-show mode the close request is refused with false and the window stays open;
  // otherwise the window is hidden and true is returned.
  if (state_.core.config.historyDisplayMode == kHistoryAlwaysShow) return false;
  view_.HideWindow();
  return true;
}

void HistoryWindow::Deactivated() {
  // Losing activation follows the same rule as a close request, but there is no result to report.
  if (state_.core.config.historyDisplayMode != kHistoryAlwaysShow) view_.HideWindow();
}

}  // namespace ovw
