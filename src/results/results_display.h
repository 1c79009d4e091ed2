// What the results window says around the grid: the suggestion to show more data when a run
// gave too few rows (and the finer "Show Data" interval it can pick), the new and last lap times
// and speeds with their improvements from the history log, the definition of a clicked cell from
// TEXT/OUTHELP.TXT, and the fixed messages of its commands.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/program_folder.h"
#include "results/history_log.h"
#include "results/results_grid.h"

namespace ovw {

// ---- Data-amount suggestion -------------------------------------------------------------

// How strongly the racer was already told that a run gave too few rows: 0 not yet, 1 mildly,
// 2 strongly. It only rises within a program run.
struct DataAmountQuestion {
  std::string title;
  std::string text;
};
extern const char* const kDataAmountTitle;

// The question for a run whose last row is lastResultRow, or nothing when the run gave enough
// rows or the racer was already told as strongly. Fewer than 10 rows ask strongly and raise the
// level to 2; fewer than 30 ask mildly and raise it to 1.
std::optional<DataAmountQuestion> DataAmountQuestionFor(int lastResultRow, int& warningLevel);

// The "Show Data" item the program switches to on Yes: from the finest interval (last item)
// toward the coarsest, the first whose row count would stay below 90 for this run. items are the
// pick-list texts ("0.5 sec" ...), currentIndex the chosen one. Nothing when no item fits or the
// current interval cannot be read.
std::optional<int> FinerShowDataIndex(const std::vector<std::string>& items, int currentIndex,
                                      int lastResultRow);

// ---- Lap-time labels ----------------------------------------------------------------------

// Three lines per label: new, last, improvement.
struct LapTimeLabels {
  std::array<std::string, 3> timeCaptions{"New Lap Time", "Last Lap Time", "Improvement"};
  std::array<std::string, 3> times;  // s, "###.00"
  std::string mphCaption = "MPH";
  std::array<std::string, 3> mph;  // "###.0"
};

// From history entries 0 (this run) and 1 (the run before). The improvements are last minus new
// for the time and new minus last for the speed, so a faster lap shows positive numbers in
// both. With no earlier test the last and improvement lines stay empty.
LapTimeLabels LapTimeLabelsFor(const HistoryLog& history);

// ---- Cell definitions ---------------------------------------------------------------------

extern const char* const kDefinitionsTitle;
constexpr int kOutHelpLines = 10;

// The ten definitions of TEXT/OUTHELP.TXT, one per grid column (missing lines empty).
std::array<std::string, kOutHelpLines> ReadOutHelp(const ProgramFolder& folder);

// The "Definitions of Results" text for grid cell (row 1..104, column 0..9).
std::string CellDefinitionText(const ResultsGrid& grid, int row, int column, const std::string& definition);

// The worked example that follows help tip 5, from table rows 0 and 1.
std::string CellDefinitionExampleText(const LapResults& results);

// ---- Command messages ----------------------------------------------------------------------

extern const char* const kClearHistoryHint;
extern const char* const kGraphsAfterRetrieval;
extern const char* const kSeeCarAfterRetrieval;
extern const char* const kAnalysisAfterRetrieval;
extern const char* const kHistoryHint;

}  // namespace ovw
