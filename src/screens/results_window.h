// The results window as a model: what ShowResults puts on screen after a lap run (grid, lap-time
// labels, the suggestion to show more data, notes, results tips, the history window) and what
// its commands do (cell definitions, Notes, history display, Comments, Back, closing, which
// makes the grid the graph baseline).
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "results/results_display.h"
#include "results/results_state.h"
#include "screens/app_state.h"

namespace ovw {

// What the model needs from the window. The desktop's results window implements it.
class ResultsWindowView {
 public:
  virtual ~ResultsWindowView() = default;
  // The "Torqwell" menu item (back to the engine program).
  virtual void SetTorqwellVisible(bool visible) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetGrid(const ResultsGrid& grid) = 0;
  virtual void SetLapTimeLabels(const LapTimeLabels& labels) = 0;
  virtual void SetNotesCaption(const std::string& caption) = 0;
  // The line that says which car, track and run the results belong to.
  virtual void SetRunLine(const std::string& /*line*/) {}
  // Normal pointer, window shown.
  virtual void ShowWindow() = 0;
  // Opens help tip `tip` (modal); the tip window sets the tip's flag when it is closed.
  virtual void ShowTip(int tip) = 0;
  // Ticks the History menu item of the display state (0 hide, 1 show now, 2 always).
  virtual void SetHistoryDisplay(int state) = 0;
  virtual void ShowHistoryWindow() = 0;
  virtual void HideHistoryWindow() = 0;
  // The "All Vehicle Comments" window with all four boxes editable.
  virtual void ShowAllComments() = 0;
  virtual void FocusGraphButton() = 0;
  // The lap graph window over this run.
  virtual void ShowGraphWindow() {}
  virtual void CloseWindow() = 0;
  // The main screen's two pictures come back (they were hidden while the calculation ran).
  virtual void RestoreMainPictures() = 0;
};

// Work of other modules the results window hands over to. An empty hook does nothing.
struct ResultsWindowHooks {
  std::function<void()> returnToTorqwell;
  std::function<void()> showHelp;
};

// "Vehicle: Super-Late-Model    Track: 2640 ft, 14 deg banking    Run: Sun Dec 13 26  1:45 pm":
// the car's name ("Untitled" for a car never saved), the track length and banking as entered,
// and when the run ended.
std::string ResultsRunLine(const SpecStore& specs, std::chrono::system_clock::time_point when);

// The last run's table as the results window shows it (the grid, marked filled).
void FillResultsGrid(AppState& state);
// The run shown in the grid reviewed: its statistics and its notes, spec-limit warnings included.
void ReviewShownRun(AppState& state);

class ResultsWindow {
 public:
  // Reads the last run's table (state.lap) and the history log, whose newest entries are this
  // run and the one before.
  ResultsWindow(AppState& state, ResultsWindowView& view, ResultsWindowHooks hooks = {});

  // After a completed run: fills and shows the window, asks about the amount of data, writes
  // the notes, shows the results tips and, when chosen, the history window.
  void ShowResults();

  // A click on grid cell (row 1..104, column 0..9): its definition.
  void CellClicked(int row, int column);
  // "Graph" (menu and button): the lap graph, unless the specs were retrieved from the history
  // log since the run.
  void GraphPressed();
  void NotesPressed();
  // "Hide History", "Show History Now", "Always Show History".
  void SetHistoryDisplay(int displayState);
  void ClearHistoryPressed();
  void CommentsPressed();
  void HelpPressed();
  void TorqwellPressed();
  // "Back" and Esc.
  void BackPressed();
  // The window closes (by Back or its close box): the main screen's pictures come back and the
  // grid becomes the graph baseline unless a saved baseline is kept.
  void Closed();

  bool TorqwellVisible() const;

 private:
  void AskAboutDataAmount();
  void ShowTips();

  AppState& state_;
  ResultsWindowView& view_;
  ResultsWindowHooks hooks_;
};

}  // namespace ovw
