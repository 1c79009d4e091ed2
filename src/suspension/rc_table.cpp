// Roll-centre and camber table: settings, grid build, baselines and graph rows (see rc_table.h).
#include "suspension/rc_table.h"

#include <algorithm>
#include <cmath>

#include "core/spec_store.h"
#include "core/text_number.h"
#include "platform/ports.h"
#include "suspension/front_report.h"

namespace ovw {

// Codes run from coarsest to finest: 0..3 give 2, 1, 0.5 and 0.25 inches. Any other code gives the
// finest step.
double DiveIncrement(int code) {
  static constexpr double kSteps[] = {2, 1, 0.5, 0.25};
  return code >= 0 && code < 4 ? kSteps[code] : 0.25;
}

// Roll codes 0..4 give 4, 2, 1, 0.5 and 0.25 degrees, and any other code gives 0.25.
double RollIncrement(int code) {
  static constexpr double kSteps[] = {4, 2, 1, 0.5, 0.25};
  return code >= 0 && code < 5 ? kSteps[code] : 0.25;
}

namespace {

// Highest valid code, which is the finest step. Lowering a code takes a larger step.
constexpr int kDiveFinest = 3;
constexpr int kRollFinest = 4;

// Out-of-range codes become the finest code, matching what the increment functions return for
// them.
int NormalDiveCode(int code) { return code >= 0 && code <= kDiveFinest ? code : kDiveFinest; }
int NormalRollCode(int code) { return code >= 0 && code <= kRollFinest ? code : kRollFinest; }

// Number of values from start to end by inc, the ends included; bounded so that absurd ranges
// stay countable.
int RoundedCount(double start, double end, double inc) {
  // Rounds half to even. For example, 0 to 7 by 2 is 3.5 steps, which rounds to 4 and gives 5
  // values. FloorCount below gives 4 values for the same range. A non-finite or huge count becomes
  // 1000001, which exceeds any table limit.
  double n = std::fabs((end - start) / inc);
  if (!std::isfinite(n) || n > 1e6) return 1000001;
  return RoundHalfEven(n) + 1;
}
int FloorCount(double start, double end, double inc) {
  double n = std::fabs((end - start) / inc);
  if (!std::isfinite(n) || n > 1e6) return 1000001;
  return IntFloor(n) + 1;
}

// Takes the text before the first comma, trimmed; a line without a comma is used whole. A missing
// line gives an empty field.
std::string FieldOf(const std::vector<std::string>& lines, size_t i) {
  if (i >= lines.size()) return "";
  const std::string& line = lines[i];
  return Trim(line.substr(0, line.find(',')));
}
int IntFieldOf(const std::vector<std::string>& lines, size_t i) {
  return RoundHalfEven(NumericValue(FieldOf(lines, i)));
}

// The order is orientation, dive start, end and code, then roll start, end and code: seven lines.
// SettingsFromLines reads the same order, so the current settings sit at 0 and the baseline's at
// 7.
void SettingsToLines(const RcTableSettings& s, std::vector<std::string>& out) {
  out.push_back(std::to_string(s.orientation));
  out.push_back(s.diveStart);
  out.push_back(s.diveEnd);
  out.push_back(std::to_string(s.diveCode));
  out.push_back(s.rollStart);
  out.push_back(s.rollEnd);
  out.push_back(std::to_string(s.rollCode));
}

RcTableSettings SettingsFromLines(const std::vector<std::string>& lines, size_t first) {
  RcTableSettings s;
  s.orientation = IntFieldOf(lines, first);
  s.diveStart = FieldOf(lines, first + 1);
  s.diveEnd = FieldOf(lines, first + 2);
  s.diveCode = IntFieldOf(lines, first + 3);
  s.rollStart = FieldOf(lines, first + 4);
  s.rollEnd = FieldOf(lines, first + 5);
  s.rollCode = IntFieldOf(lines, first + 6);
  return s;
}

// Settings that describe the same grid: the texts compared by their numbers.
bool SameGrid(const RcTableSettings& a, const RcTableSettings& b) {
  // Texts are compared by value, so "2" and "2.0" describe the same grid.
  return a.orientation == b.orientation && a.diveCode == b.diveCode && a.rollCode == b.rollCode &&
         NumericValue(a.diveStart) == NumericValue(b.diveStart) &&
         NumericValue(a.diveEnd) == NumericValue(b.diveEnd) &&
         NumericValue(a.rollStart) == NumericValue(b.rollStart) &&
         NumericValue(a.rollEnd) == NumericValue(b.rollEnd);
}

}  // namespace

// Any kind other than the roll-centre table is named camber.
std::string RcTableKindName(int kind) { return kind == kRollCentreTable ? "Roll Center" : "Camber"; }

RcTableConfigFields RcTableToConfig(const RollCentreTableState& state) {
  RcTableConfigFields f;
  SettingsToLines(state.settings, f.settings);
  SettingsToLines(state.baseline.settings, f.settings);
  // Flags are stored as "1" or "0". On reading, shown accepts any nonzero value but savedMode
  // needs exactly 1.
  f.showBaseline.push_back(state.baseline.shown ? "1" : "0");
  f.baselineState.push_back(state.baseline.savedMode ? "1" : "0");
  // Cells are flattened in set, grid, row, cell order. RcTableFromConfig reads them back in that
  // order and fills cells missing from the config with empty strings.
  f.baselines.reserve(kRcBaselineLines);
  for (const auto& set : state.baseline.cells)
    for (const auto& grid : set)
      for (const auto& row : grid)
        for (const auto& cell : row) f.baselines.push_back(cell);
  for (const auto& c : state.baseline.comments) f.comments.push_back(c);
  return f;
}

void RcTableFromConfig(RollCentreTableState& state, const RcTableConfigFields& f) {
  state.settings = SettingsFromLines(f.settings, 0);
  state.baseline.settings = SettingsFromLines(f.settings, 7);
  state.baseline.shown = IntFieldOf(f.showBaseline, 0) != 0;
  state.baseline.savedMode = IntFieldOf(f.baselineState, 0) == 1;
  size_t i = 0;
  for (auto& set : state.baseline.cells)
    for (auto& grid : set)
      for (auto& row : grid)
        for (auto& cell : row) {
          cell = i < f.baselines.size() ? f.baselines[i] : std::string();
          ++i;
        }
  for (size_t k = 0; k < state.baseline.comments.size(); ++k) {
    state.baseline.comments[k] = k < f.comments.size() ? f.comments[k] : std::string();
  }
}

RcTableFit FitTableSettings(const RcTableSettings& settings, Dialogs* dialogs) {
  RcTableFit fit;
  RcTableSettings& s = fit.settings;
  s = settings;
  // The swap compares numbers but moves the texts unchanged.
  if (NumericValue(s.diveEnd) < NumericValue(s.diveStart)) std::swap(s.diveStart, s.diveEnd);
  if (NumericValue(s.rollEnd) < NumericValue(s.rollStart)) std::swap(s.rollStart, s.rollEnd);
  s.diveCode = NormalDiveCode(s.diveCode);
  s.rollCode = NormalRollCode(s.rollCode);
  // Orientation 1 puts roll down the rows and dive across the columns; any other value swaps them.
  const bool rollDown = s.orientation == 1;
  auto say = [&](const char* text) {
    if (dialogs) dialogs->Message("", text, Icon::Information);
  };
  bool rowsSaid = false, columnsSaid = false;
  int nd = 0, nr = 0;
  // Each pass recounts both axes and makes one coarser step on an axis that exceeds its limit,
  // checking the row axis first. The loop ends when both fit, or when the axis that does not fit
  // is already at code 0. For example, roll 0 to 10 at 1 degree down rows is 11 values, so it
  // steps to 2 degrees and 6 values. Each message appears once while the same axis keeps stepping.
  for (;;) {
    nd = RoundedCount(NumericValue(s.diveStart), NumericValue(s.diveEnd), DiveIncrement(s.diveCode));
    nr = RoundedCount(NumericValue(s.rollStart), NumericValue(s.rollEnd), RollIncrement(s.rollCode));
    if (rollDown) {
      if (nr > kRcTableMaxRows && s.rollCode > 0) {
        if (!rowsSaid) say("Roll Increment must be increased to stay within 10 as Max Number of Rows.");
        rowsSaid = true;
        columnsSaid = false;
        --s.rollCode;
        continue;
      }
      if (nd > kRcTableMaxColumns && s.diveCode > 0) {
        if (!columnsSaid) say("Dive Increment must be increased to stay within 11 as Max Number of Columns.");
        columnsSaid = true;
        --s.diveCode;
        continue;
      }
    } else {
      if (nr > kRcTableMaxColumns && s.rollCode > 0) {
        if (!columnsSaid) say("Roll Increment must be increased to stay within 11 as Max Number of Columns.");
        columnsSaid = true;
        --s.rollCode;
        continue;
      }
      if (nd > kRcTableMaxRows && s.diveCode > 0) {
        if (!rowsSaid) say("Dive Increment must be increased to stay within 10 as Max Number of Rows.");
        rowsSaid = true;
        --s.diveCode;
        continue;
      }
    }
    break;
  }
  // Even the largest step does not fit: the range ends at the last value that fits.
  auto shorten = [](std::string& startText, std::string& endText, double inc, int& count, int limit) {
    if (count <= limit) return;
    endText = TrimmedNumber(NumericValue(startText) + inc * (limit - 1));
    count = limit;
  };
  shorten(s.rollStart, s.rollEnd, RollIncrement(s.rollCode), nr,
          rollDown ? kRcTableMaxRows : kRcTableMaxColumns);
  shorten(s.diveStart, s.diveEnd, DiveIncrement(s.diveCode), nd,
          rollDown ? kRcTableMaxColumns : kRcTableMaxRows);

  fit.rows = rollDown ? nr : nd;
  fit.columns = rollDown ? nd : nr;
  const double rowStart = NumericValue(rollDown ? s.rollStart : s.diveStart);
  const double rowInc = rollDown ? RollIncrement(s.rollCode) : DiveIncrement(s.diveCode);
  const double colStart = NumericValue(rollDown ? s.diveStart : s.rollStart);
  const double colInc = rollDown ? DiveIncrement(s.diveCode) : RollIncrement(s.rollCode);
  // Shows the column quantity as a heading, the column values in one line, the row values one per
  // line, then the grid size.
  fit.preview = std::string(30, ' ') + (rollDown ? "Dive" : "Roll") + "\n" + " " +
                (rollDown ? "Roll" : "Dive") + std::string(10, ' ') +
                ListSteps(fit.columns, colStart, colInc, false) + "\n" +
                ListSteps(fit.rows, rowStart, rowInc, true) + "\n\n" + std::to_string(fit.rows) + " rows x" +
                " " + std::to_string(fit.columns) + " columns.   " + "(Maximum of 10 rows by 11 columns.)";
  return fit;
}

namespace {

// One quantity's values for a build: start, step and the number of values kept.
struct Axis {
  double start = 0;
  double inc = 1;
  int count = 1;
  bool cut = false;  // the range did not fit even at the largest step
};

// The values of one quantity for a build: a start not below its end widens to a 2-wide range by
// 1 (stored as the increment); a grid too big for the window takes larger steps and is cut.
Axis BuildAxis(std::string& startText, std::string& endText, int& code, bool roll, int limit) {
  Axis a;
  double start = NumericValue(startText), end = NumericValue(endText);
  double inc = roll ? RollIncrement(code) : DiveIncrement(code);
  // An empty or reversed range is stepped by 1, and the code written back through the reference is
  // the one whose step is 1. A positive start keeps the end and starts 2 below it; otherwise the
  // start is kept. For example, 3 to 3 becomes 1 to 3, three values.
  if (!(start < end)) {
    code = roll ? 2 : 1;
    inc = 1;
    if (start > 0)
      start = end - 2;
    else
      end = start + 2;
  }
  // Coarser steps are taken on a local code only, so the settings' code changes here only in the
  // widening case.
  int c = roll ? NormalRollCode(code) : NormalDiveCode(code);
  int n = FloorCount(start, end, inc);
  while (n > limit && c > 0) {
    --c;
    inc = roll ? RollIncrement(c) : DiveIncrement(c);
    n = FloorCount(start, end, inc);
  }
  a.start = start;
  a.inc = end < start ? -inc : inc;
  // The count is capped at the limit, and cut records the overflow so the table can carry a note.
  a.count = std::min(n, limit);
  a.cut = n > limit;
  return a;
}

}  // namespace

RcTable BuildRcTable(int kind, RollCentreTableState& table, FrontGeometryState& front,
                     FrontScreenFields& screen, SpecStore& specs, Dialogs* dialogs, Picture* picture) {
  RcTable t;
  t.kind = kind == kRollCentreTable ? kRollCentreTable : kCamberTable;
  // Every cell overwrites the screen's dive (field 52), roll (field 53) and motion display, so
  // they are saved here and restored after the grid.
  const std::string savedDive = screen.field[52];
  const std::string savedRoll = screen.field[53];
  const int savedMotion = front.options.motionDisplay;

  RcTableSettings& s = table.settings;
  t.orientation = s.orientation;
  t.rowsAreRoll = s.orientation == 1;
  Axis roll = BuildAxis(s.rollStart, s.rollEnd, s.rollCode, true,
                        t.rowsAreRoll ? kRcTableMaxRows : kRcTableMaxColumns);
  Axis dive = BuildAxis(s.diveStart, s.diveEnd, s.diveCode, false,
                        t.rowsAreRoll ? kRcTableMaxColumns : kRcTableMaxRows);

  RcBaseline& base = table.baseline;
  // A baseline made on other settings would sit under the wrong row and column values, so it is
  // hidden. The advice depends on whether it was saved or copied from the previous results.
  if (base.shown && !SameGrid(base.settings, s)) {
    if (dialogs) {
      std::string how =
          base.savedMode
              ? "click on 'Baseline' and then click on 'Save this Data as Baseline'."
              : "close this window by clicking on 'Back' and then open this Table again by clicking on "
                "'Table & Graph' at the Main Screen.";
      dialogs->Message(
          "",
          "Baseline Table Options (increments for Roll and Dive) do not match Current Table Options.\n"
          "To show the baseline, " +
              how + "  Then select 'Show Baseline Data'.",
          Icon::Information);
    }
    base.shown = false;
  }
  t.baselineShown = base.shown;

  t.caption = t.kind == kCamberTable ? "Camber Table" : "Roll Center Table - Height & Offset Left of Center";
  t.upperTitle = t.kind == kCamberTable ? " Right" : "RC Ht";
  t.lowerTitle = t.kind == kCamberTable ? " Left" : "RC Left";
  t.cornerText = t.rowsAreRoll ? "Roll, deg" : "Dive, inches";
  t.columnLabel = t.rowsAreRoll ? "Dive, inches" : "Roll, degrees";
  t.baselineMenuCaption = std::string(base.shown ? "Baseline (show" : "Baseline (hide") +
                          (base.savedMode ? " saved results)" : " previous results)");
  // The wider first column leaves room for the "(new)" and "(base)" headings.
  t.firstColumnWidth = base.shown ? 1300 : 1000;

  const Axis& rows = t.rowsAreRoll ? roll : dive;
  const Axis& cols = t.rowsAreRoll ? dive : roll;
  for (int i = 0; i < rows.count; ++i) t.rowValues.push_back(rows.start + rows.inc * i);
  for (int j = 0; j < cols.count; ++j) t.columnValues.push_back(cols.start + cols.inc * j);
  // One note line per cut axis, giving the last value kept. For example, roll from 0 at 4 degrees
  // with 10 values ends at 36.00.
  for (const Axis* a : {&roll, &dive}) {
    if (!a->cut) continue;
    const bool isRoll = a == &roll;
    const bool down = isRoll == t.rowsAreRoll;
    if (!t.rangeCutNote.empty()) t.rangeCutNote += "\n";
    t.rangeCutNote += std::string(isRoll ? "The Roll range" : "The Dive range") + " does not fit in " +
                      (down ? "10 rows" : "11 columns") + " even at " + (isRoll ? "4 degrees" : "2 inches") +
                      " a step, so this table ends at " +
                      Trim(FormatNumber(a->start + a->inc * (a->count - 1), "##.00")) +
                      (isRoll ? " degrees." : " inches.");
  }

  // One screen-mode solve per cell; the picture is drawn once at the end.
  t.newUpper.assign(rows.count, std::vector<std::string>(cols.count));
  t.newLower.assign(rows.count, std::vector<std::string>(cols.count));
  t.failed.assign(rows.count, std::vector<bool>(cols.count, false));
  DrawScreenCall call;
  call.mode = DrawScreenMode::kScreen;
  call.specs = &specs;
  call.screen = &screen;
  call.fromFrontScreen = true;
  // Each cell sets roll and dive from its row and column value according to the orientation, and
  // forces motion display and fixed camber. It then solves without a picture, since the picture is
  // assigned only before the final draw.
  for (int i = 0; i < rows.count; ++i) {
    for (int j = 0; j < cols.count; ++j) {
      const double r = t.rowValues[i], c = t.columnValues[j];
      screen.field[53] = PlainNumber(t.rowsAreRoll ? r : c);
      screen.field[52] = PlainNumber(t.rowsAreRoll ? c : r);
      front.options.motionDisplay = 1;
      front.options.camberFollowsInputs = false;
      DrawScreenOutputs out;
      DrawScreen(front, call, out);
      // A failed cell is marked and also flags the whole table; it later shows kRcFailedCell
      // instead of its number.
      if (front.geometryFailed) t.geometryFailed = t.failed[i][j] = true;
      // The roll-centre table puts height in the upper grid and lateral X in the lower grid. The
      // camber table puts right camber in the upper grid and left camber in the lower grid.
      if (t.kind == kRollCentreTable) {
        t.newUpper[i][j] = FormatNumber(out.rollCentre.h, "####.0");
        t.newLower[i][j] = FormatNumber(out.rollCentre.x, "####.0");
      } else {
        t.newUpper[i][j] = FormatNumber(out.rightCamber, "###.00");
        t.newLower[i][j] = FormatNumber(out.leftCamber, "###.00");
      }
    }
  }

  // The grids as shown.
  const int groupRows = base.shown ? 3 : 1;
  // With a baseline, each row value takes three grid lines: new, base and difference. For example,
  // 10 rows and 11 columns give 31 by 12 cells, counting the heading row and heading column.
  for (int g = 0; g < 2; ++g) {
    RcGrid& grid = g == 0 ? t.upper : t.lower;
    const auto& values = g == 0 ? t.newUpper : t.newLower;
    grid.rows = 1 + groupRows * rows.count;
    grid.columns = 1 + cols.count;
    grid.cells.assign(static_cast<size_t>(grid.rows) * grid.columns, std::string());
    grid.At(0, 0) = t.cornerText;
    for (int j = 0; j < cols.count; ++j) grid.At(0, j + 1) = FormatNumber(t.columnValues[j], "##.00");
    for (int i = 0; i < rows.count; ++i) {
      const std::string heading = FormatNumber(t.rowValues[i], "##.00");
      const int gr = 1 + groupRows * i;
      for (int j = 0; j < cols.count; ++j) grid.At(gr, j + 1) = t.failed[i][j] ? kRcFailedCell : values[i][j];
      if (!base.shown) {
        grid.At(gr, 0) = heading;
        continue;
      }
      grid.At(gr, 0) = heading + " (new)";
      grid.At(gr + 1, 0) = heading + " (base)";
      grid.At(gr + 2, 0) = "Difference";
      for (int j = 0; j < cols.count; ++j) {
        // Baseline cells are indexed by table kind, grid (0 upper, 1 lower), row and column, and
        // only within the stored 10 by 11 size.
        const std::string& b =
            i < kRcTableMaxRows && j < kRcTableMaxColumns ? base.cells[t.kind][g][i][j] : std::string();
        grid.At(gr + 1, j + 1) = b;
        // A difference is written only when both the new and base cells hold values and neither
        // failed; otherwise it stays empty.
        if (!t.failed[i][j] && !Trim(b).empty() && b != kRcFailedCell && !Trim(values[i][j]).empty()) {
          double diff = NumericValue(values[i][j]) - NumericValue(b);
          grid.At(gr + 2, j + 1) = FormatNumber(diff, t.kind == kRollCentreTable ? "###.0" : "###.00");
        }
      }
    }
  }

  // Put the screen's own dive and roll back, in the fields and in the store, and redraw.
  screen.field[52] = savedDive;
  screen.field[53] = savedRoll;
  // The store gets the saved texts too, so it holds the screen's own dive and roll rather than the
  // last cell's.
  specs.SetText(kFrontRoll, savedRoll);
  specs.SetText(kFrontDive, savedDive);
  front.options.motionDisplay = savedMotion;
  front.options.camberFollowsInputs = false;
  call.picture = picture;
  DrawScreenOutputs out;
  DrawScreen(front, call, out);
  if (front.geometryFailed) t.geometryFailed = true;
  // The warning needs the front fields that NeededFrontFieldsFilled checks.
  if (t.geometryFailed && dialogs && NeededFrontFieldsFilled(call, front.options.armEntryMode)) {
    // Once for the whole table, not once per cell.
    dialogs->Message(kGeometryErrorTitle, GeometryErrorText(true), Icon::Warning);
  }
  return t;
}

namespace {

// Copies the full 10 by 11 area for this table kind. Cells outside the table or failed become
// empty, which clears leftovers from an earlier, larger baseline.
void CopyCells(RcBaseline& base, const RcTable& table) {
  auto& set = base.cells[table.kind];
  for (int g = 0; g < 2; ++g) {
    const auto& values = g == 0 ? table.newUpper : table.newLower;
    for (int i = 0; i < kRcTableMaxRows; ++i) {
      for (int j = 0; j < kRcTableMaxColumns; ++j) {
        const bool inside = i < static_cast<int>(values.size()) && j < static_cast<int>(values[i].size());
        // A failed solve has no value to compare against later: it is kept as an empty cell.
        const bool failed = inside && i < static_cast<int>(table.failed.size()) &&
                            j < static_cast<int>(table.failed[i].size()) && table.failed[i][j];
        set[g][i][j] = inside && !failed ? values[i][j] : std::string();
      }
    }
  }
}

void TakeBaseline(RollCentreTableState& state, const RcTable& table) {
  RcBaseline& base = state.baseline;
  // One set of settings describes the stored grids: the other table's baseline, made on other
  // settings, would be shown against the wrong roll and dive values, so it is dropped.
  if (!SameGrid(base.settings, state.settings)) {
    const int other = table.kind == kCamberTable ? kRollCentreTable : kCamberTable;
    for (auto& grid : base.cells[other])
      for (auto& row : grid)
        for (auto& cell : row) cell.clear();
  }
  CopyCells(base, table);
  // Recorded after the copy, so later SameGrid checks compare against the grid just stored.
  base.settings = state.settings;
}

}  // namespace

// Unlike CopyTableToBaseline, this also stores the comment and marks the baseline as saved.
void SaveTableAsBaseline(RollCentreTableState& state, const RcTable& table, const std::string& comment) {
  TakeBaseline(state, table);
  state.baseline.comments[table.kind] = comment;
  state.baseline.savedMode = true;
}

void CopyTableToBaseline(RollCentreTableState& state, const RcTable& table) { TakeBaseline(state, table); }

// Row 0 is the heading row, so selections start at row 1. With a baseline, rows form groups of
// three from row 1: the first row moves back to its group's new row and the last moves forward to
// its difference row. For example, rows 5..6 become 4..6, and rows 2..4 become 1..6.
void SnapSelection(const RcTable& table, int& firstRow, int& lastRow) {
  if (firstRow > lastRow) std::swap(firstRow, lastRow);
  if (firstRow < 1) firstRow = 1;
  if (!table.baselineShown) return;
  auto place = [](int row) { return (row - 1) % 3; };  // 0 new, 1 base, 2 difference
  if (place(firstRow) == 1)
    firstRow -= 1;
  else if (place(firstRow) == 2)
    firstRow -= 2;
  if (place(lastRow) == 0)
    lastRow += 2;
  else if (place(lastRow) == 1)
    lastRow += 1;
}

RcGraph GraphTableRows(const RcTable& table, const RollCentreTableState& state, int firstRow, int lastRow,
                       int firstColumn, int lastColumn, Dialogs* dialogs) {
  RcGraph graph;
  // Columns are clamped to 1 through the last data column, because column 0 holds the row
  // headings.
  if (firstColumn > lastColumn) std::swap(firstColumn, lastColumn);
  firstColumn = std::max(firstColumn, 1);
  lastColumn = std::min(lastColumn, table.upper.columns - 1);
  if (lastColumn - firstColumn + 1 < 2) {
    if (dialogs) dialogs->Message("", "You must select more than 1 column to graph.", Icon::Information);
    return graph;
  }
  SnapSelection(table, firstRow, lastRow);
  // Clamping after snapping keeps a last row pushed forward inside the grid.
  lastRow = std::min(lastRow, table.upper.rows - 1);

  std::vector<int> rows;
  for (int r = firstRow; r <= lastRow; ++r) {
    if (table.baselineShown && (r - 1) % 3 == 2) continue;  // differences are not graphed
    rows.push_back(r);
  }
  // The count includes difference rows. With a baseline, more than 9 rows means more than three
  // groups, and the first and last group's new and base rows are kept. Each kept row draws a line
  // from both grids, giving 8 lines, or 12 for six rows without a baseline.
  const int selected = lastRow - firstRow + 1;
  if (table.baselineShown && selected > 9) {
    if (dialogs)
      dialogs->Message(
          "",
          "Total number of graphs limited to 12.  Only the first and last rows (Rt & Lt, new & base, 8 "
          "graphs) will be graphed.",
          Icon::Information);
    std::vector<int> ends;
    if (rows.size() >= 2) ends = {rows[0], rows[1], rows[rows.size() - 2], rows[rows.size() - 1]};
    rows = ends;
  } else if (!table.baselineShown && selected > 6) {
    if (dialogs)
      dialogs->Message(
          "", "Total number of graphs limited to 12.  Only the first 6 rows (Rt & Lt) will be graphed.",
          Icon::Information);
    rows.resize(6);
  }

  const std::string columnQuantity = table.rowsAreRoll ? "Dive" : "Roll";
  const std::string rowQuantity = table.rowsAreRoll ? "Roll" : "Dive";
  const bool camber = table.kind == kCamberTable;
  const std::string& comment = state.baseline.comments[table.kind];
  if (camber) {
    graph.title = table.baselineShown ? "Camber:  " + comment + "    Baseline: "
                                      : "Camber, deg   vs   " + columnQuantity;
    graph.verticalTitle = "Camber, deg";
  } else {
    graph.title = table.baselineShown
                      ? "RC Location:  " + comment + "    Baseline: "
                      : "RC Location for " + rowQuantity + " " + table.upper.At(0, firstColumn) + " to " +
                            table.upper.At(0, lastColumn);
    graph.verticalTitle = "RC Offset, Left (left side graph=right side car, like Front Suspension screen)";
  }
  graph.horizontalTitle = table.columnLabel;
  for (int g = 0; g < 2; ++g) {
    const RcGrid& grid = g == 0 ? table.upper : table.lower;
    const std::string& title = g == 0 ? table.upperTitle : table.lowerTitle;
    for (int r : rows) {
      RcGraphLine line;
      line.name = Trim(title) + " " + grid.At(r, 0);
      // Cell column c maps to columnValues[c - 1], since column 0 holds headings.
      for (int c = firstColumn; c <= lastColumn; ++c) {
        // A failed solve, or a baseline cell with nothing in it, is no point on the line.
        const std::string& cell = grid.At(r, c);
        if (Trim(cell).empty() || cell == kRcFailedCell) continue;
        line.x.push_back(table.columnValues[c - 1]);
        line.y.push_back(NumericValue(cell));
      }
      graph.lines.push_back(std::move(line));
    }
  }
  return graph;
}

}  // namespace ovw
