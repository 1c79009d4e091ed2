// Roll-centre and camber table: grid, settings, baselines, configuration lines and graph rows.
#include "suspension/rc_table.h"

#include <gtest/gtest.h>

#include "core/text_number.h"
#include "support/scripted_dialogs.h"
#include "test_cars.h"

namespace ovw {
namespace {

// Holds one car and its table state. The screen starts at dive 0.4 (field 52) and roll 1.2 (field
// 53), the values BuildRcTable must put back on the screen and in the store after stepping through
// the grid.
struct Bench {
  SpecStore specs = test::SymmetricCar();
  FrontGeometryState front;
  FrontScreenFields screen;
  RollCentreTableState table;
  Bench() {
    LoadFrontScreenFields(specs, screen, front.options);
    screen.field[52] = "0.4";
    screen.field[53] = "1.2";
  }
  RcTable Build(int kind, Dialogs* dialogs = nullptr) {
    return BuildRcTable(kind, table, front, screen, specs, dialogs, nullptr);
  }
};

TEST(RcTable, RollDownTheRowsByOneAndDiveByAHalf) {
  Bench b;
  // Settings read as orientation, dive start, dive end, dive code, roll start, roll end, roll
  // code. Orientation 1 runs roll down the rows: roll 0 to 4 at code 2 steps by 1, and dive 0 to 2
  // at code 2 steps by 0.5, five values each plus the header.
  b.table.settings = {1, "0", "2", 2, "0", "4", 2};
  b.front.options.motionDisplay = 0;
  RcTable t = b.Build(kRollCentreTable);
  EXPECT_EQ(t.upper.rows, 6);
  EXPECT_EQ(t.upper.columns, 6);
  EXPECT_EQ(t.upper.At(0, 0), "Roll, deg");
  EXPECT_EQ(t.columnLabel, "Dive, inches");
  EXPECT_EQ(t.upper.At(0, 2), ".50");
  EXPECT_EQ(t.upper.At(5, 0), "4.00");
  EXPECT_EQ(t.caption, "Roll Center Table - Height & Offset Left of Center");
  EXPECT_EQ(t.upperTitle, "RC Ht");
  // Every cell is the screen's own solve at that roll and dive.
  FrontGeometryState st;
  FrontScreenFields f = b.screen;
  st.options = b.front.options;
  st.options.motionDisplay = 1;
  // Cell (4, 4) is the fourth roll value, 3, and the fourth dive value, 1.5, so this solves the
  // screen at exactly those fields.
  f.field[53] = " 3";
  f.field[52] = " 1.5";
  DrawScreenCall call;
  call.mode = DrawScreenMode::kScreen;
  call.specs = &b.specs;
  call.screen = &f;
  DrawScreenOutputs out;
  DrawScreen(st, call, out);
  EXPECT_EQ(t.upper.At(4, 4), FormatNumber(out.rollCentre.h, "####.0"));
  EXPECT_EQ(t.lower.At(4, 4), FormatNumber(out.rollCentre.x, "####.0"));
  // Row 1 holds roll 0 at the same dive of 1.5.
  EXPECT_NE(t.lower.At(4, 4), t.lower.At(1, 4));  // rolling moves the roll centre sideways
  // The screen gets its own dive and roll back, and so does the store.
  EXPECT_EQ(b.screen.field[52], "0.4");
  EXPECT_EQ(b.screen.field[53], "1.2");
  EXPECT_EQ(b.specs.Text(kMenuFront, 52), "0.4");
  EXPECT_EQ(b.specs.Text(kMenuFront, 53), "1.2");
  // The build must also leave the motion display option as it found it.
  EXPECT_EQ(b.front.options.motionDisplay, 0);
}

TEST(RcTable, CamberTableCells) {
  Bench b;
  // Orientation 0 puts dive down the rows: dive 0 to 1 at code 1 gives 0 and 1, and roll -2 to 2
  // at code 1 gives -2, 0 and 2, so the grid is 3 by 4 with headers.
  b.table.settings = {0, "0", "1", 1, "-2", "2", 1};
  RcTable t = b.Build(kCamberTable);
  EXPECT_EQ(t.upper.At(0, 0), "Dive, inches");
  EXPECT_EQ(t.columnLabel, "Roll, degrees");
  ASSERT_EQ(t.upper.rows, 3);
  ASSERT_EQ(t.upper.columns, 4);
  EXPECT_EQ(t.upper.At(0, 1), "-2.00");
  EXPECT_EQ(t.upperTitle, " Right");
  // Symmetric car, no roll: right and left cambers alike.
  EXPECT_EQ(t.upper.At(1, 2), t.lower.At(1, 2));
  // Cell (1, 2) is dive 0 and roll 0, so both grids show the car's static camber of 0.5.
  EXPECT_EQ(t.upper.At(1, 2), ".50");
  // Rolled, the two sides part.
  EXPECT_NE(t.upper.At(1, 3), t.lower.At(1, 3));
}

TEST(RcTable, StartEqualToEndWidensToTwoByOne) {
  Bench b;
  // Dive is 3 to 3 at code 3 and roll is blank at code 0. The build rewrites both codes to a step
  // of 1 and spreads each range over three values: dive ends at its 3, and roll starts at 0.
  b.table.settings = {1, "3", "3", 3, "", "", 0};
  RcTable t = b.Build(kCamberTable);
  EXPECT_EQ(t.rowValues, (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(t.columnValues, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(b.table.settings.rollCode, 2);
  EXPECT_EQ(b.table.settings.diveCode, 1);
}

TEST(RcTable, SettingsFitTenRowsWithOneMessage) {
  test::ScriptedDialogs dialogs;
  // Roll 0 to 12 at code 2 (step 1) would need 13 rows. One message raises the step to code 1
  // (step 2), giving 0, 2, ... 12, which is seven rows, against dive 0, 1 and 2.
  RcTableFit fit = FitTableSettings({1, "0", "2", 1, "0", "12", 2}, &dialogs);
  EXPECT_EQ(
      dialogs.Messages(),
      std::vector<std::string>{"Roll Increment must be increased to stay within 10 as Max Number of Rows."});
  EXPECT_EQ(fit.settings.rollCode, 1);
  EXPECT_EQ(fit.rows, 7);
  EXPECT_EQ(fit.columns, 3);
  EXPECT_EQ(fit.preview,
            std::string(30, ' ') + "Dive\n Roll" + std::string(10, ' ') + " 0     1     2\n" +
                " 0\n 2\n 4\n ....\n 12\n\n7 rows x 3 columns.   (Maximum of 10 rows by 11 columns.)");
  // An end below its start swaps; dive down the rows takes the rows limit.
  test::ScriptedDialogs d2;
  // Orientation 0 makes dive the rows. Dive 0 to 6 would still be 13 rows at step 0.5, so the fit
  // goes straight to code 1.
  RcTableFit swapped = FitTableSettings({0, "6", "0", 3, "1", "0", 2}, &d2);
  EXPECT_EQ(swapped.settings.diveStart, "0");
  EXPECT_EQ(swapped.settings.diveEnd, "6");
  EXPECT_EQ(d2.Messages(), std::vector<std::string>{
                               "Dive Increment must be increased to stay within 10 as Max Number of Rows."});
  EXPECT_EQ(swapped.settings.diveCode, 1);
  // A range too wide even for the largest step ends at the last value that fits.
  RcTableFit wide = FitTableSettings({1, "0", "1", 1, "0", "100", 0}, nullptr);
  EXPECT_EQ(wide.rows, 10);
  EXPECT_EQ(wide.settings.rollEnd, "36");
}

TEST(RcTable, BaselineShownWithDifferences) {
  Bench b;
  b.table.settings = {1, "0", "1", 1, "0", "2", 2};
  // Roll 0 to 1 at step 1 and dive 0 to 2 at step 1. The save copies the new cells into the
  // baseline under this table kind and sets savedMode.
  RcTable first = b.Build(kRollCentreTable);
  SaveTableAsBaseline(b.table, first, "soft springs");
  EXPECT_TRUE(b.table.baseline.savedMode);
  EXPECT_EQ(b.table.baseline.cells[kRollCentreTable][0][2][1], first.newUpper[2][1]);
  b.table.baseline.shown = true;
  // The car changes after the save, so the rebuilt table has new cells to set against the base
  // ones.
  test::SetFront(b.specs, 51, 40);
  b.screen.field[11] = "9";  // raise the right lower frame pivot
  RcTable t = b.Build(kRollCentreTable);
  ASSERT_TRUE(t.baselineShown);
  EXPECT_EQ(t.upper.rows, 1 + 3 * 3);
  // With the baseline shown, each row value takes three rows: new, base and difference. The
  // difference is the new cell less the base cell, formatted as ###.0.
  EXPECT_EQ(t.upper.At(1, 0), ".00 (new)");
  EXPECT_EQ(t.upper.At(2, 0), ".00 (base)");
  EXPECT_EQ(t.upper.At(3, 0), "Difference");
  EXPECT_EQ(t.upper.At(2, 1), first.newUpper[0][0]);
  EXPECT_EQ(t.upper.At(3, 1),
            FormatNumber(NumericValue(t.upper.At(1, 1)) - NumericValue(first.newUpper[0][0]), "###.0"));
  EXPECT_EQ(t.firstColumnWidth, 1300);
  EXPECT_EQ(t.baselineMenuCaption, "Baseline (show saved results)");
}

TEST(RcTable, BaselineWithOtherSettingsIsHiddenWithAMessage) {
  Bench b;
  b.table.settings = {1, "0", "1", 1, "0", "2", 2};
  RcTable first = b.Build(kCamberTable);
  CopyTableToBaseline(b.table, first);
  // The baseline keeps roll code 2, so changing the current code to 3 makes the increments
  // disagree.
  b.table.baseline.shown = true;
  b.table.settings.rollCode = 3;
  test::ScriptedDialogs dialogs;
  RcTable t = b.Build(kCamberTable, &dialogs);
  EXPECT_FALSE(t.baselineShown);
  EXPECT_FALSE(b.table.baseline.shown);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(
      dialogs.Messages()[0],
      "Baseline Table Options (increments for Roll and Dive) do not match Current Table Options.\nTo show the "
      "baseline, close this window by clicking on 'Back' and then open this Table again by clicking on 'Table "
      "& Graph' at the Main Screen.  Then select 'Show Baseline Data'.");
  // The plain table is built instead: roll 0 to 1 at code 3 gives five rows, a step of 0.25.
  EXPECT_EQ(t.upper.rows, 1 + 5);
}

TEST(RcTable, ConfigurationLinesRoundTrip) {
  RollCentreTableState st;
  st.settings = {1, "0", "2", 2, "-1", "3", 3};
  st.baseline.settings = {0, "0", "1", 1, "0", "4", 2};
  st.baseline.shown = true;
  st.baseline.savedMode = true;
  st.baseline.cells[0][0][0][0] = "  .50";
  st.baseline.cells[0][0][0][1] = "first row, second column";
  st.baseline.cells[0][0][1][0] = "second row";
  st.baseline.cells[0][1][0][0] = "lower grid";
  st.baseline.cells[1][0][0][0] = "roll centre set";
  st.baseline.cells[4][1][9][10] = "last";
  st.baseline.comments = {"camber, soft", "rc", "", "", "spare"};
  RcTableConfigFields f = RcTableToConfig(st);
  // Seven current settings come first, then seven baseline settings: index 5 is the current roll
  // end and index 13 the baseline roll code.
  ASSERT_EQ(f.settings.size(), 14u);
  EXPECT_EQ(f.settings[0], "1");
  EXPECT_EQ(f.settings[5], "3");
  EXPECT_EQ(f.settings[13], "2");
  EXPECT_EQ(f.showBaseline, std::vector<std::string>{"1"});
  EXPECT_EQ(f.baselineState, std::vector<std::string>{"1"});
  // Baseline cells flatten as kind, grid, row, column over 5 × 2 × 10 × 11 = 1100 fields, at index
  // ((kind × 2 + grid) × 10 + row) × 11 + column. So cell [4][1][9][10] lands at 99 × 11 + 10 =
  // 1099.
  ASSERT_EQ(f.baselines.size(), 1100u);
  EXPECT_EQ(f.baselines[1], "first row, second column");
  EXPECT_EQ(f.baselines[11], "second row");
  EXPECT_EQ(f.baselines[110], "lower grid");
  EXPECT_EQ(f.baselines[220], "roll centre set");
  EXPECT_EQ(f.baselines[1099], "last");
  ASSERT_EQ(f.comments.size(), 5u);

  RollCentreTableState back;
  RcTableFromConfig(back, f);
  EXPECT_EQ(back.settings, st.settings);
  EXPECT_EQ(back.baseline.settings, st.baseline.settings);
  EXPECT_EQ(back.baseline.cells, st.baseline.cells);
  EXPECT_EQ(back.baseline.comments, st.baseline.comments);
  EXPECT_TRUE(back.baseline.shown && back.baseline.savedMode);

  // Fields read up to a comma, numbers with blanks; a short file keeps start values.
  RcTableConfigFields shortFields;
  // Only three settings fields are given: blanks around a number are read past, "0,5" stops at the
  // comma, and the roll code, not given, stays 0.
  shortFields.settings = {" 1 ", "0,5", "2"};
  shortFields.showBaseline = {" 1 "};
  RollCentreTableState partial;
  RcTableFromConfig(partial, shortFields);
  EXPECT_EQ(partial.settings.orientation, 1);
  EXPECT_EQ(partial.settings.diveStart, "0");
  EXPECT_EQ(partial.settings.rollCode, 0);
  EXPECT_TRUE(partial.baseline.shown);
  EXPECT_FALSE(partial.baseline.savedMode);
}

TEST(RcTable, GraphRowsSnapToGroupsAndNeedTwoColumns) {
  Bench b;
  // Roll 0 to 3 at step 1 runs down four rows, with dive 0, 1 and 2 across.
  b.table.settings = {1, "0", "2", 1, "0", "3", 2};
  RcTable first = b.Build(kCamberTable);
  test::ScriptedDialogs none;
  // Columns 2 to 2 are a single column, so the graph stays empty and one message explains why.
  EXPECT_TRUE(GraphTableRows(first, b.table, 1, 2, 2, 2, &none).lines.empty());
  EXPECT_EQ(none.Messages(), std::vector<std::string>{"You must select more than 1 column to graph."});

  // Rows 1 to 2 over columns 1 to 3 give one line per row for each grid, with the dive values as
  // X.
  RcGraph g = GraphTableRows(first, b.table, 1, 2, 1, 3, nullptr);
  ASSERT_EQ(g.lines.size(), 4u);  // two rows of each grid
  EXPECT_EQ(g.title, "Camber, deg   vs   Dive");
  EXPECT_EQ(g.lines[0].x, (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(g.lines[0].y[0], NumericValue(first.upper.At(1, 1)));

  SaveTableAsBaseline(b.table, first, "base");
  b.table.baseline.shown = true;
  RcTable t = b.Build(kCamberTable);
  int from = 3, to = 5;  // a difference row to a base row
  // Row 3 is the difference row of the first group and row 5 the base row of the second. Snapping
  // widens the selection to whole groups, rows 1 to 6.
  SnapSelection(t, from, to);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 6);
  RcGraph withBase = GraphTableRows(t, b.table, 3, 5, 1, 3, nullptr);
  EXPECT_EQ(withBase.lines.size(), 8u);  // new and base of two values, both grids; no differences
  // The title carries the comment given when the baseline was saved.
  EXPECT_EQ(withBase.title, "Camber:  base    Baseline: ");
}

}  // namespace
}  // namespace ovw
