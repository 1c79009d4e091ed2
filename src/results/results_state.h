// What the results display keeps for the life of the program: the grid of the last results
// shown with its statistics and notes, how strongly the racer was told to show more data, the
// kind of graph baseline, and the counters behind the results tips. Held by AppState.
#pragma once

#include <functional>

#include "results/analysis_report.h"
#include "results/lap_graph.h"
#include "results/results_grid.h"
#include "results/results_notes.h"

namespace ovw {

// Where the graph baseline came from: 0 none, 1 the last results window closed, 2 a baseline
// the racer saved (kept until replaced on purpose).
enum GraphBaselineKindValue : int { kBaselineNone = 0, kBaselineLastResults = 1, kBaselineSaved = 2 };

// History window display state, kept in the configuration file: 0 hide, 1 show now, 2 always.
enum HistoryDisplayValue : int { kHistoryHide = 0, kHistoryShowNow = 1, kHistoryAlwaysShow = 2 };

struct ResultsState {
  ResultsGrid grid;
  bool gridFilled = false;
  RunStatistics statistics;
  ResultsNotes notes;
  int dataAmountWarningLevel = 0;  // 0, then 1 after the mild suggestion, 2 after the strong one
  int graphBaselineKind = kBaselineNone;
  int resultsShown = 0;  // results windows shown in this program run (tip 2 at the fourth)
  // Set by the Analyze Suspension screen while it was opened from the main screen: closing
  // the results window then leaves the graph baseline alone.
  bool suspensionScreenFromMain = false;
  // The history window's remark on the top row's Graph? cell is made once per program run.
  bool currentTestGraphRemarkMade = false;
  // What the lap graph shows and how (its kept part is in the configuration file).
  GraphSettings graph;
  // The graph window's tips: 14 at its first opening, 10 at the first arrow button.
  bool graphArrowUsed = false;
  // The table graph's "a marker at each table value" choice lasts for the program run.
  bool tableGraphMarkers = false;
  // The analysis report last shown, for its Print and "Save a Copy...".
  AnalysisReportText analysisReport;
  // Closes the analysis report window while the desktop has one open: the end of every lap run
  // calls it, as the report then speaks of an older run.
  std::function<void()> closeAnalysisReport;
};

}  // namespace ovw
