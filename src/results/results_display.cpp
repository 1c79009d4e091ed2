// Texts of the results window around the grid (see results_display.h).
#include "results/results_display.h"

#include "core/text_file.h"
#include "core/text_number.h"

namespace ovw {

const char* const kDataAmountTitle = "Switch to Showing More Data?";
const char* const kDefinitionsTitle = "Definitions of Results";
const char* const kClearHistoryHint =
    "To clear out (erase) the History Log of the last 25 tests, click on History, then Show History Now, then "
    "select 'Clear (erase) History' from the History Log menu.";
const char* const kGraphsAfterRetrieval =
    "Graphs not available after retrieving a file from History until you recalculate performance.";
const char* const kSeeCarAfterRetrieval =
    "The 'See Car' feature is not available after retrieving a file from History until you recalculate "
    "performance.";
const char* const kAnalysisAfterRetrieval =
    "Analysis not available after retrieving a file from History until you recalculate performance.";
const char* const kHistoryHint =
    "Click on Test Title (1st column) to change it or to retrieve specs which produced those results.  Click in "
    "other columns for definitions.";

// A strong question needs fewer than 10 rows and no strong warning yet; a mild one needs fewer
// than 30 rows and no warning at all. The level only changes when a question is returned. With 20
// rows at level 0 the mild question comes and the level becomes 1, and 20 rows again then gives
// nothing. With 8 rows at level 1 the strong question still comes and the level becomes 2.
std::optional<DataAmountQuestion> DataAmountQuestionFor(int lastResultRow, int& warningLevel) {
  const bool strong = lastResultRow < 10 && warningLevel < 2;
  const bool mild = lastResultRow < 30 && warningLevel < 1;
  if (!strong && !mild) return std::nullopt;
  // The two words pick the wording of the strong or mild question.
  const std::string first = strong ? "Strongly" : "";
  const std::string second = strong ? "Very" : "rather";
  warningLevel = strong ? 2 : 1;
  return DataAmountQuestion{
      kDataAmountTitle,
      "You are only displaying" + PlainNumber(lastResultRow) + " rows of data.  This is " + second +
          " low and will make it difficult to understand the 'Graphs' and 'Show Suspension' features.  We " +
          first +
          " recommend you switch to a lower 'Display Data' time increment in the 'Running Conditions' screen.\n\n"
          "Do you want the program to do this automatically for you now?  (This change will take effect on your "
          "next calculation.)"};
}

// The scan goes from the last item back to the first and does not stop at currentIndex, so it can
// return the current item itself. With a current 0.5 and lastResultRow 23 (factor 20), 0.1 gives
// 0.5 / 0.1 * 20 = 100 and is skipped, while 0.2 gives 2.5 * 20 = 50 and is chosen.
std::optional<int> FinerShowDataIndex(const std::vector<std::string>& items, int currentIndex,
                                      int lastResultRow) {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(items.size())) return std::nullopt;
  const double current = NumericValue(items[currentIndex]);
  // A current value of zero or below would make every ratio zero and pick the last item, so it
  // gives nothing instead.
  if (!(current > 0)) return std::nullopt;
  for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
    const double interval = NumericValue(items[i]);
    if (!(interval > 0)) continue;  // a heading or a broken item is no interval to switch to
    if (current / interval * (lastResultRow - 3) < 90) return i;
  }
  return std::nullopt;
}

// Entries 0 and 1 are read directly, so the log must hold at least two entries. When entry 0 is
// empty, every value text stays blank and only the captions are filled.
LapTimeLabels LapTimeLabelsFor(const HistoryLog& history) {
  LapTimeLabels labels;
  const HistoryEntry& now = history.entries[0];
  const HistoryEntry& before = history.entries[1];
  if (now.Empty()) return labels;
  const double newTime = NumericValue(now.lapTime);
  const double newMph = NumericValue(now.speed);
  labels.times[0] = FormatNumber(newTime, "###.00");
  labels.mph[0] = FormatNumber(newMph, "###.0");
  // The first test of a fresh log has nothing to compare with; an "improvement" over an empty
  // slot would read as a lap time lost.
  if (before.Empty()) return labels;
  const double lastTime = NumericValue(before.lapTime);
  const double lastMph = NumericValue(before.speed);
  labels.times[1] = FormatNumber(lastTime, "###.00");
  // A last lap of 20.50 s and a new lap of 20.25 s give "0.25". A last speed of 150.0 MPH and a
  // new one of 151.2 give "1.2" on the speed line.
  labels.times[2] = FormatNumber(lastTime - newTime, "###.00");
  labels.mph[1] = FormatNumber(lastMph, "###.0");
  labels.mph[2] = FormatNumber(newMph - lastMph, "###.0");
  return labels;
}

// A missing file leaves all ten lines empty, a short file leaves the rest empty, and lines past
// the tenth are ignored.
std::array<std::string, kOutHelpLines> ReadOutHelp(const ProgramFolder& folder) {
  std::array<std::string, kOutHelpLines> lines{};
  auto read = ReadTextLines(folder.Path("TEXT/OUTHELP.TXT"));
  if (!read) return lines;
  for (int i = 0; i < kOutHelpLines && i < static_cast<int>(read->size()); ++i) lines[i] = (*read)[i];
  return lines;
}

std::string CellDefinitionText(const ResultsGrid& grid, int row, int column, const std::string& definition) {
  const std::string heading = grid.Cell(0, column);
  std::string value = grid.Cell(row, column);
  // A " - " cell gets a hint in brackets: braking for the throttle column, and straight for the
  // turn and curvature columns.
  if (value == " - ") {
    if (column == kGridThrottle) value += "(braking)";
    if (column == kGridTurn || column == kGridCurvature) value += "(straight)";
  }
  return heading + "  =  " + value + "   at the conditions:\n\n" + grid.Cell(row, kGridTime) + " sec,    " +
         grid.Cell(row, kGridMph) + " MPH,    " + grid.Cell(row, kGridFeet) +
         " feet     from start of Turn 2.\n\nDefinition of " + heading + ":  " + definition;
}

// The loop keeps the row-0 text of the last column among 1..10 whose row-1 value is nonzero. If no
// column qualifies, that text is empty.
std::string CellDefinitionExampleText(const LapResults& results) {
  std::string v;
  for (int c = 1; c <= 10; ++c) {
    if (NumericValue(results.Cell(1, c)) != 0) v = results.Cell(0, c);
  }
  return "For example, if you click on the " + v +
         " currently displayed in the last column 'CornerGs' of the first row (top of output), you would obtain a "
         "definition like:\n\nCornerGs =  " +
         v + " at the conditions:\n\n" + results.Cell(0, kColTime) + " sec,    " + results.Cell(0, kColMph) +
         " MPH,    " + results.Cell(0, kColFeet) +
         " feet     from start of Turn 2.\n\nDefinition of CornerGs:  CornerGs is the cornering force which is "
         "throwing the car and the driver to the outside of the turn, measured in Gs.  p 69";
}

}  // namespace ovw
