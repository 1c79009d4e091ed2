// The "Test History" window as a model: the table of the last 25 tests, editing test and graph
// titles, the Graph? and Save? marks, retrieving the specs that produced an earlier test (with
// its checks and questions), clearing the log, and when the window hides itself.
#pragma once

#include <functional>
#include <string>

#include "results/history_recorder.h"
#include "results/history_table.h"
#include "results/results_state.h"
#include "screens/app_state.h"

namespace ovw {

class HistoryWindowView {
 public:
  virtual ~HistoryWindowView() = default;
  virtual void ShowTable(const HistoryTable& table) = 0;
  virtual void HideWindow() = 0;
  // The main window's title names the vehicle; after a retrieval it names the retrieved one.
  virtual void RefreshMainTitle() = 0;
};

// Retrieval of a test's specs by entry index: the file check, the offer to save changed specs,
// the reading of the test file and the message saying so (the history log does that work).
using HistoryRetrieval = std::function<RetrieveResult(int index)>;

extern const char* const kRetrieveTitle;
extern const char* const kRetrieveQuestion;
extern const char* const kEditTitleTitle;
extern const char* const kEditTitlePrompt;
extern const char* const kEditTitleFromGraphNote;
extern const char* const kEditGraphTitlePrompt;
extern const char* const kGraphTitleCutTitle;
extern const char* const kCurrentTestAlwaysGraphed;
extern const char* const kClearHistoryTitle;
extern const char* const kClearHistoryQuestion;
extern const char* const kHistoryUpdateTitle;

class HistoryWindow {
 public:
  // fromGraphScreen: opened from the graph screen, where titles can be edited but no test
  // retrieved.
  HistoryWindow(AppState& state, HistoryLog& history, HistoryWindowView& view, HistoryRetrieval retrieval,
                bool fromGraphScreen = false);

  const HistoryTable& Table() const { return table_; }
  bool FromGraphScreen() const { return fromGraphScreen_; }
  // Rebuilds the table from the log and shows it.
  void Redraw();

  // A click on table cell (row 1..25 = entry row - 1, column 0..18).
  void CellClicked(int row, int column);
  // A double click on a test's row retrieves its specs.
  void RowDoubleClicked(int row);

  // Retrieval of entry `index`; true when the specs were read (the main title then names the
  // retrieved vehicle).
  bool Retrieve(int index);
  void EditTitle(int index);
  void EditGraphTitle(int index);
  void ClearHistory();

  // From the graph screen, "Graph These Tests" (0, as "Graph Tests Marked 'Yes' for Graph"),
  // "Graph Current Test Only" (1) and "Graph Current && Last Test Only" (2): the graph shows the
  // history tests so chosen and the window closes; the graph rebuilds.
  void GraphTests(int choice);
  inline static const char* const kGraphMenuCaptions[] = {
      "Graph Tests Marked 'Yes' for Graph", "Graph Current Test Only", "Graph Current && Last Test Only"};

  // "Don't Show History": the window closes and stays closed after later runs.
  void DontShowHistory();
  // The close box: true when the window hides; in always-show mode it stays.
  bool CloseRequested();
  // Another window became active: the window hides unless always shown.
  void Deactivated();

 private:
  bool HasTest(int index) const;

  AppState& state_;
  HistoryLog& history_;
  HistoryWindowView& view_;
  HistoryRetrieval retrieval_;
  bool fromGraphScreen_;
  HistoryTable table_;
};

}  // namespace ovw
