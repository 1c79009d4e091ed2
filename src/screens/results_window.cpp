// The results window model (see results_window.h).
#include "screens/results_window.h"

#include "core/shipped_data.h"
#include "core/text_number.h"
#include "results/history_log.h"
#include "screens/engine_import.h"
#include "screens/lap_graph_screen.h"
#include "screens/results_tips.h"

namespace ovw {

// Blank length or banking reads as "0", so a blank length with banking " 14 " gives "Track: 0 ft,
// 14 deg banking"; the time comes from the caller, which passes the clock's Now.
std::string ResultsRunLine(const SpecStore& specs, std::chrono::system_clock::time_point when) {
  const std::string name = specs.DisplayName(kKindVehicle);
  const std::string length = Trim(specs.Text(kTrackLength));
  const std::string banking = Trim(specs.Text(kTrackBanking));
  return "Vehicle: " + name + "    Track: " + (length.empty() ? "0" : length) + " ft, " +
         (banking.empty() ? "0" : banking) + " deg banking    Run: " + HistoryDateTime(when);
}

// Rebuilt from the lap results on every call; gridFilled is the flag CellClicked, GraphPressed and
// Closed check before they touch the grid.
void FillResultsGrid(AppState& state) {
  state.results.grid = BuildResultsGrid(state.lap.results);
  state.results.gridFilled = true;
}

// Reads results.grid, so it must follow FillResultsGrid; the review's notes replace any earlier
// ones, and spec-limit warnings are added after them.
void ReviewShownRun(AppState& state) {
  ResultsState& results = state.results;
  RunReview review = ReviewRun(state.core.specs, results.grid, state.lap.results.lastResultRow,
                               CurvePeaks(state.sim.torqueCurve));
  results.statistics = review.statistics;
  results.notes = std::move(review.notes);
  AddLimitWarnings(results.notes, SpecLimitWarnings(state.core.folder, state.core.specs));
}

ResultsWindow::ResultsWindow(AppState& state, ResultsWindowView& view, ResultsWindowHooks hooks)
    : state_(state), view_(view), hooks_(std::move(hooks)) {}

bool ResultsWindow::TorqwellVisible() const { return TorqwellCommandsShown(state_.core); }

// Order matters: the grid is filled before the review, and the review runs before the notes
// caption and ShowTips, which read its statistics.
void ResultsWindow::ShowResults() {
  ResultsState& results = state_.results;
  // Counted before ShowTips, which shows the Analyze Suspension tip only when this count is
  // exactly 4.
  ++results.resultsShown;

  view_.SetTorqwellVisible(TorqwellVisible());
  view_.SetCaption("");
  const auto now = state_.ports.clock->Now();
  view_.SetRunLine(ResultsRunLine(state_.core.specs, now));
  FillResultsGrid(state_);
  view_.SetGrid(results.grid);

  // Can only change the stored data-output spec; the grid already filled for this run stays as
  // built.
  AskAboutDataAmount();

  view_.SetLapTimeLabels(LapTimeLabelsFor(state_.history.log));

  ReviewShownRun(state_);
  view_.SetNotesCaption(results.notes.summary);

  view_.SetHistoryDisplay(state_.core.config.historyDisplayMode);
  view_.ShowWindow();

  ShowTips();

  if (state_.core.config.historyDisplayMode != kHistoryHide) view_.ShowHistoryWindow();
}

// The spec is left unchanged when there is no question, the answer is not Yes, the combo file is
// unreadable (a warning then) or no finer index is found; otherwise the index is stored as plain
// text.
void ResultsWindow::AskAboutDataAmount() {
  const int last = state_.lap.results.lastResultRow;
  if (last < 0) return;  // an abandoned run shows no results
  auto question = DataAmountQuestionFor(last, state_.results.dataAmountWarningLevel);
  if (!question) return;
  Dialogs& dialogs = *state_.ports.dialogs;
  if (dialogs.Ask(question->title, question->text, Buttons::YesNo, Answer::Yes, Icon::Question) !=
      Answer::Yes) {
    return;
  }
  auto items = ReadComboFile(state_.core.folder, kDataOutput);
  if (!items) {
    dialogs.Message("", ComboUnreadableMessage(kDataOutput), Icon::Warning);
    return;
  }
  SpecStore& specs = state_.core.specs;
  if (auto index = FinerShowDataIndex(*items, specs.PickIndex(kDataOutput), last)) {
    specs.SetText(kDataOutput, PlainNumber(*index));
  }
}

void ResultsWindow::ShowTips() {
  ConfigFile& config = state_.core.config;
  // The results tips are a Beginner-level aid; an experienced racer is not interrupted.
  if (config.beginnerLevel == 0) return;
  TipFlags& tips = config.tips;
  if (tips.ShouldShow(kTipCellDefinitions)) {
    view_.ShowTip(kTipCellDefinitions);
    state_.ports.dialogs->Message(kDefinitionsTitle, CellDefinitionExampleText(state_.lap.results),
                                  Icon::Information);
  }
  if (state_.results.statistics.rollover && tips.ShouldShow(kTipRollover)) view_.ShowTip(kTipRollover);
  // A ratio of 0.15 opens the over-rev tip; 0.2 or more does not.
  if (state_.results.statistics.highRpmRatio < 0.2 && tips.ShouldShow(kTipOverRev))
    view_.ShowTip(kTipOverRev);
  if (state_.results.resultsShown == 4 && tips.ShouldShow(kTipAnalyzeSuspension)) {
    view_.ShowTip(kTipAnalyzeSuspension);
  }
}

// Row 0, out-of-range cells and clicks before the grid is filled are ignored; the definitions are
// read from the program folder on each click and picked by column.
void ResultsWindow::CellClicked(int row, int column) {
  const ResultsState& results = state_.results;
  if (!results.gridFilled || row < 1 || row >= kResultsGridRows || column < 0 ||
      column >= kResultsGridColumns) {
    return;
  }
  // Rows past the end of the run hold nothing to define.
  if (results.grid.Cell(row, kGridTime).empty()) return;
  const auto definitions = ReadOutHelp(state_.core.folder);
  state_.ports.dialogs->Message(kDefinitionsTitle,
                                CellDefinitionText(results.grid, row, column, definitions[column]),
                                Icon::Information);
  view_.FocusGraphButton();
}

// The retrieval check comes first, so its message shows even when no grid is filled.
void ResultsWindow::GraphPressed() {
  if (state_.history.log.specsRetrieved) {
    state_.ports.dialogs->Message("", kGraphsAfterRetrieval);
    return;
  }
  if (!state_.results.gridFilled) return;
  view_.HideHistoryWindow();
  view_.ShowGraphWindow();
}

// The retrieval message takes priority over any notes; the closing line is added only when notes
// exist.
void ResultsWindow::NotesPressed() {
  Dialogs& dialogs = *state_.ports.dialogs;
  if (state_.history.log.specsRetrieved) {
    dialogs.Message("", kNotesAfterRetrieval);
  } else if (!state_.results.notes.notesText.empty()) {
    dialogs.Message(kNotesTitle, state_.results.notes.notesText + kNotesClosingLine);
  } else {
    dialogs.Message("", kNoNotes);
  }
}

void ResultsWindow::SetHistoryDisplay(int displayState) {
  // Values outside hide..always-show are ignored; the mode is kept in the config before the view
  // follows it.
  if (displayState < kHistoryHide || displayState > kHistoryAlwaysShow) return;
  state_.core.config.historyDisplayMode = displayState;
  view_.SetHistoryDisplay(displayState);
  if (displayState == kHistoryHide) {
    view_.HideHistoryWindow();
  } else {
    view_.ShowHistoryWindow();
  }
}

void ResultsWindow::ClearHistoryPressed() { state_.ports.dialogs->Message("", kClearHistoryHint); }

void ResultsWindow::CommentsPressed() { view_.ShowAllComments(); }

void ResultsWindow::HelpPressed() {
  if (hooks_.showHelp) hooks_.showHelp();
}

void ResultsWindow::TorqwellPressed() {
  if (TorqwellVisible() && hooks_.returnToTorqwell) hooks_.returnToTorqwell();
}

void ResultsWindow::BackPressed() { view_.CloseWindow(); }

// History is hidden and the main pictures restored on every close; the baseline copy is skipped
// with no grid, with a saved baseline, or when suspensionScreenFromMain is set.
void ResultsWindow::Closed() {
  view_.HideHistoryWindow();
  view_.RestoreMainPictures();
  ResultsState& results = state_.results;
  if (!results.gridFilled || results.graphBaselineKind == kBaselineSaved || results.suspensionScreenFromMain)
    return;
  BaselinePlotFile& baseline = state_.core.baselinePlot;
  // Every cell, row 0 included, is copied trimmed, and the kind set afterwards marks the baseline
  // as the last results.
  for (int r = 0; r < kResultsGridRows; ++r) {
    for (int c = 0; c < kResultsGridColumns; ++c) baseline.Set(r, c, Trim(results.grid.Cell(r, c)));
  }
  results.graphBaselineKind = kBaselineLastResults;
}

}  // namespace ovw
