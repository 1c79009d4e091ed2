// The roll-centre and camber table: the front suspension solved over a grid of body roll and
// dive, one complete front-screen solve per cell; the settings that size the grid, the baselines
// kept between runs in the configuration file, the differences against the baseline and the
// rows handed to the graph window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "suspension/front_geometry.h"

namespace ovw {

class SpecStore;
class Dialogs;

enum RcTableKind : int { kCamberTable = 0, kRollCentreTable = 1 };

inline constexpr int kRcTableMaxRows = 10;     // value rows
inline constexpr int kRcTableMaxColumns = 11;  // value columns
inline constexpr int kRcBaselineSets = 5;      // one per table kind; the rest are kept as read

// Orientation 1: roll values down the rows and dive values across; 0: dive down, roll across.
// Increment codes: dive 0..3 = 2, 1, 0.5, 0.25 inches; roll 0..4 = 4, 2, 1, 0.5, 0.25 degrees;
// any other code counts as the finest step.
struct RcTableSettings {
  int orientation = 0;
  std::string diveStart, diveEnd;
  int diveCode = 0;
  std::string rollStart, rollEnd;
  int rollCode = 0;
  bool operator==(const RcTableSettings&) const = default;
};

// "Camber" or "Roll Center", as the table's messages name the kinds.
std::string RcTableKindName(int kind);

double DiveIncrement(int code);
double RollIncrement(int code);

// Both tables' saved grids and their comments. cells[set][grid][row][column]: grid 0 is the
// upper grid (right camber, roll-centre height), 1 the lower (left camber, roll-centre offset).
struct RcBaseline {
  std::array<std::array<std::array<std::array<std::string, kRcTableMaxColumns>, kRcTableMaxRows>, 2>,
             kRcBaselineSets>
      cells{};
  std::array<std::string, kRcBaselineSets> comments{};
  RcTableSettings settings;  // the settings the stored grids were made with
  bool shown = false;
  bool savedMode = false;  // saved: kept until saved again; previous: the last table shown
};

// The table's process-wide state, kept in the configuration file.
struct RollCentreTableState {
  RcTableSettings settings;
  RcBaseline baseline;
};

// ---- Configuration file fields 42 to 46 ----

inline constexpr int kRcSettingsLines = 14;
inline constexpr int kRcBaselineLines = kRcBaselineSets * 2 * kRcTableMaxRows * kRcTableMaxColumns;  // 1100

// The raw lines of the configuration fields: settings (14: the current settings, then the
// settings of the baseline, each as orientation, dive start, dive end, dive code, roll start,
// roll end, roll code), show-baseline (1), baseline state (1: 1 saved, 0 previous), the baseline
// cells (1100: the column fastest, then the row, then the grid, the set slowest) and the five
// comments.
struct RcTableConfigFields {
  std::vector<std::string> settings;
  std::vector<std::string> showBaseline;
  std::vector<std::string> baselineState;
  std::vector<std::string> baselines;
  std::vector<std::string> comments;
};
RcTableConfigFields RcTableToConfig(const RollCentreTableState& state);
// Lines that are missing keep their start values (0 or empty); the first three fields are read
// as fields (up to a comma), the cells and comments as whole lines.
void RcTableFromConfig(RollCentreTableState& state, const RcTableConfigFields& fields);

// ---- Settings window: fitting the grid into 10 rows by 11 columns ----

struct RcTableFit {
  RcTableSettings settings;  // starts and ends in order, increments enlarged where needed
  int rows = 0;              // value rows
  int columns = 0;           // value columns
  std::string preview;       // the note the settings window shows
};
// Swaps an end below its start and enlarges an increment until the grid fits, with the
// window's messages (each once per fitting).
RcTableFit FitTableSettings(const RcTableSettings& settings, Dialogs* dialogs);

// ---- Building the table ----

// A grid as shown: row 0 holds the column headings, column 0 the row headings.
struct RcGrid {
  int rows = 0;
  int columns = 0;
  std::vector<std::string> cells;
  const std::string& At(int row, int column) const {
    return cells[static_cast<size_t>(row) * columns + column];
  }
  std::string& At(int row, int column) { return cells[static_cast<size_t>(row) * columns + column]; }
};

struct RcTable {
  int kind = kCamberTable;
  bool baselineShown = false;
  int orientation = 0;
  std::string caption;      // "Camber Table" ...
  std::string upperTitle;   // " Right" / "RC Ht"
  std::string lowerTitle;   // " Left" / "RC Left"
  std::string cornerText;   // "Roll, deg" or "Dive, inches"
  std::string columnLabel;  // "Dive, inches" or "Roll, degrees"
  std::string baselineMenuCaption;
  int firstColumnWidth = 1000;  // twips
  bool rowsAreRoll = false;
  std::vector<double> rowValues;  // degrees or inches
  std::vector<double> columnValues;
  RcGrid upper, lower;
  // The value cells of the current solve, [row][column]. A cell whose solve failed keeps what
  // the solver last held; `failed` marks it, and the grids show it as "--".
  std::vector<std::vector<std::string>> newUpper, newLower;
  std::vector<std::vector<bool>> failed;
  bool geometryFailed = false;  // some cell could not be solved
  // Set when a range did not fit even at the largest step and was cut: where it now ends.
  std::string rangeCutNote;
};

// What a failed cell shows in the grids.
inline constexpr char kRcFailedCell[] = "--";

// Builds the table of a kind as the table window does: every cell a screen-mode solve of the
// front screen's fields with that roll and dive; afterwards the screen's dive and roll (and
// front specs 52 and 53) are put back and the screen is redrawn once. An unusual geometry is
// reported once for the whole table.
RcTable BuildRcTable(int kind, RollCentreTableState& table, FrontGeometryState& front,
                     FrontScreenFields& screen, SpecStore& specs, Dialogs* dialogs, Picture* picture);

// "Save This Data as Baseline" after its questions: the value cells of the table (the "new"
// rows when the baseline is shown) and the settings become the kind's baseline; saved mode.
void SaveTableAsBaseline(RollCentreTableState& state, const RcTable& table, const std::string& comment);
// Previous mode: the table just shown becomes the baseline (on closing the window).
void CopyTableToBaseline(RollCentreTableState& state, const RcTable& table);

// ---- Graph ----

struct RcGraphLine {
  std::string name;
  std::vector<double> x;  // the column values
  std::vector<double> y;
};
struct RcGraph {
  std::string title;
  std::string verticalTitle;
  std::string horizontalTitle;
  std::vector<RcGraphLine> lines;
};
// Snaps a row selection (grid rows, 1-based value rows as shown) to whole new/base/difference
// groups when the baseline is shown.
void SnapSelection(const RcTable& table, int& firstRow, int& lastRow);
// Lines of the selected grid rows and columns (grid indices, headings excluded). Empty with the
// "select more than 1 column" message when fewer than two columns are selected; at most 12 lines.
RcGraph GraphTableRows(const RcTable& table, const RollCentreTableState& state, int firstRow, int lastRow,
                       int firstColumn, int lastColumn, Dialogs* dialogs);

}  // namespace ovw
