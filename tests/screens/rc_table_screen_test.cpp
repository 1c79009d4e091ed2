// The roll-centre and camber table window's model: when it builds, the front screen left as it
// was, the baseline commands with every answer, failed cells, a range cut at the largest step
// and the printed grids.
#include "screens/rc_table_screen.h"

#include "files/vehicle_file.h"
#include "screens/library_windows.h"
#include "screens_fixture.h"

namespace ovw::test {
namespace {

// Opens the example front file and builds the front screen over the shared store. The table screen
// takes the suspension state and reads through that front screen.
class RcTableScreenTest : public ScreensTest {
 protected:
  SpecStore& specs = state.core.specs;
  RollCentreTableState& rc = state.suspension.rcTable;
  std::optional<FrontScreen> front;
  std::optional<RcTableScreen> table;

  void SetUp() override {
    ScreensTest::SetUp();
    FileContext ctx = FileContextOf(state);
    ASSERT_TRUE(ReadSpecFile(ctx, kKindFront, OpenMode::Open, P("XFRONT/Cup-Car-Short-Track")).Ok());
    // The dive and roll values are set and the changed flags cleared, so the tests can prove the
    // table leaves both the store and the flags as they were.
    specs.SetText(kFrontDive, ".4");
    specs.SetText(kFrontRoll, "1.2");
    specs.changed.Clear();
    front.emplace(specs, state.core.folder, dialogs, state.suspension, state.files, state.core.config);
    front->Load();
    // Roll 0 to 4 by 1 down the rows, dive 0 to 2 by a half across.
    rc.settings = {1, "0", "2", 2, "0", "4", 2};
    // Each test starts from an empty baseline.
    rc.baseline = RcBaseline{};
    table.emplace(state.suspension, *front, dialogs);
  }
  // Open picks the table kind; Activate then builds it when needed, so both calls are required
  // before reading Table().
  RcTableScreen& Opened(int kind) {
    table->Open(kind);
    table->Activate();
    return *table;
  }
};

TEST_F(RcTableScreenTest, BuildsOnOpeningAndAgainOnlyWhenSomethingChanged) {
  Opened(kRollCentreTable);
  const RcTable& t = table->Table();
  EXPECT_EQ(t.upper.rows, 6);
  EXPECT_EQ(t.upper.columns, 6);
  EXPECT_EQ(t.caption, "Roll Center Table - Height & Offset Left of Center");
  EXPECT_EQ(table->BuildCount(), 1);
  // A second Activate with nothing changed returns false and does not rebuild, which the build
  // count of 1 confirms.
  EXPECT_FALSE(table->Activate());  // nothing changed
  // The front screen's dive and roll, in its fields and in the store, with no changed flag.
  EXPECT_EQ(front->Text(52), ".4");
  EXPECT_EQ(front->Text(53), "1.2");
  EXPECT_EQ(specs.Text(kFrontDive), ".4");
  EXPECT_EQ(specs.Text(kFrontRoll), "1.2");
  EXPECT_EQ(specs.changed, ChangedFlags{});

  // Editing a field through focus in, edit and focus out is what the table notices as a change, so
  // the next Activate rebuilds with different cells.
  front->FocusEntered(1);
  front->TextEdited(1, "17");  // a longer upper arm
  front->FocusLeft(1);
  const std::string before = t.upper.At(1, 1);
  EXPECT_TRUE(table->Activate());
  EXPECT_NE(table->Table().upper.At(1, 1), before);
  // Changing the settings alone also rebuilds: dive 0 to 1 by a half gives three values plus the
  // heading, which makes four columns.
  rc.settings.diveEnd = "1";
  EXPECT_TRUE(table->Activate());
  EXPECT_EQ(table->Table().upper.columns, 4);
  // Switching the kind rebuilds as well; the camber table's upper grid is titled for the right
  // side.
  table->Open(kCamberTable);
  EXPECT_TRUE(table->Activate());
  EXPECT_EQ(table->Table().upperTitle, " Right");
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(RcTableScreenTest, StartEqualToEndWidensAndTheIncrementSteps) {
  struct Case {
    RcTableSettings settings;
    int rows, columns;
    std::string note;  // the last message, "" for no message at all
  };
  const Case cases[] = {
      {{1, "1", "1", 3, "2", "2", 4}, 3, 3, ""},  // 2 wide by 1 inch and 1 degree
      // A range too wide even at 4 degrees ends where 10 rows end, and the window says so.
      {{1, "0", "1", 1, "0", "60", 0},
       10,
       2,
       "The Roll range does not fit in 10 rows even at 4 degrees a step, so this table ends at 36.00 degrees."},
  };
  for (const Case& c : cases) {
    rc.settings = c.settings;
    const size_t before = dialogs.Messages().size();
    // Each case reopens the camber table with its settings and compares the message count before
    // and after, so only messages from this build are judged.
    Opened(kCamberTable);
    EXPECT_EQ(table->Table().rowValues.size(), static_cast<size_t>(c.rows));
    EXPECT_EQ(table->Table().columnValues.size(), static_cast<size_t>(c.columns));
    const std::vector<std::string> all = dialogs.Messages();
    if (c.note.empty()) {
      EXPECT_EQ(all.size(), before);
    } else {
      // In the cut case, ten rows from 0 at 4 degrees a step end at 0 + 9×4 = 36, which is the
      // figure the message must name.
      ASSERT_GT(all.size(), before);
      EXPECT_EQ(all.back(), c.note);
    }
  }
  EXPECT_EQ(rc.settings.rollCode, 0);
}

TEST_F(RcTableScreenTest, FailedCellsShowDashesAndStayOutOfBaselineAndGraph) {
  // Dive 0 to 20 in steps of 2 gives 11 values plus a heading, so 12 columns. Value index 10 is
  // dive 20, and it sits in grid column 11.
  rc.settings = {1, "0", "20", 0, "0", "1", 2};  // dives of 18 and 20 inches cannot be solved
  Opened(kRollCentreTable);
  const RcTable& t = table->Table();
  ASSERT_EQ(t.upper.columns, 12);
  EXPECT_FALSE(t.failed[0][0]);
  EXPECT_TRUE(t.failed[0][10]);
  EXPECT_EQ(t.upper.At(1, 11), "--");
  EXPECT_EQ(t.lower.At(1, 11), "--");
  EXPECT_NE(t.upper.At(1, 1), "--");
  // Reported once for the whole table.
  EXPECT_EQ(dialogs.Shown().size(), 1u);

  // The typed text becomes the baseline comment, and Yes answers the follow-up question of whether
  // to show the baseline.
  dialogs.Typing(std::string("stock arms")).Answering(Answer::Yes);
  table->SaveAsBaseline();
  // A failed cell is stored in the baseline as empty rather than as "--".
  EXPECT_EQ(rc.baseline.cells[kRollCentreTable][0][0][10], "");
  EXPECT_NE(rc.baseline.cells[kRollCentreTable][0][0][0], "");
  const RcTable& shown = table->Table();
  // Grid row 3 holds the difference against the baseline here; it stays empty where the baseline
  // cell had failed.
  EXPECT_EQ(shown.upper.At(3, 11), "");  // no difference against a failed cell
  EXPECT_NE(shown.upper.At(3, 1), "");
  const RcGraph g = table->Graph(1, 1, 1, 11);
  ASSERT_FALSE(g.lines.empty());
  // Of the 11 dive values, the two that failed are dropped, so each graph line keeps 9 points.
  for (const RcGraphLine& line : g.lines) EXPECT_EQ(line.x.size(), 9u) << line.name;
  // Saving and graphing still leave the front screen's field and the change flags untouched.
  EXPECT_EQ(front->Text(52), ".4");
  EXPECT_EQ(specs.changed, ChangedFlags{});
}

TEST_F(RcTableScreenTest, BaselineCommandsAskAndAnswer) {
  const std::string saveText = "The current Table's data will be saved as a Baseline.";
  const std::string showText =
      "You are currently asking to 'Hide Baseline Results'.\n\nDo you want to see the Baseline data in the Table "
      "also?";
  struct Case {
    const char* name;
    bool savedMode;
    bool shown;
    std::function<void(RcTableScreen&)> command;
    std::vector<std::optional<std::string>> typed;
    std::vector<Answer> answers;
    std::vector<std::string> texts;  // messages and questions in order
    bool savedAfter, shownAfter;
    std::string commentAfter;
    bool baselineTaken;
  };
  const std::string abandon =
      "Baseline results will be the current results in the Table for right now.  However, from now on the Baseline "
      "results will be whatever were the results from the last Camber Table displayed.\n\nYou will loose the "
      "current Saved Baseline Results.  Is this what you want to do?";
  const std::string already =
      "You are already in the 'Baseline is Saved Table' mode.\n\nDo you want the current results in the Table "
      "saved as the Baseline results?";
  // Each case starts from the baseline mode and the shown flag given, with comment "old" and one
  // cell marked. Once Saved mode is on, the save message names '(new)'. A cancelled comment box
  // keeps the old baseline. Leaving Saved mode is confirmed only on Yes. Comments are refused
  // while the baseline is just the previous table.
  const Case cases[] = {
      {"save, then show",
       false,
       false,
       [](RcTableScreen& s) { s.SaveAsBaseline(); },
       {"soft springs"},
       {Answer::Yes},
       {saveText, showText},
       true,
       true,
       "soft springs",
       true},
      {"save, kept hidden",
       false,
       false,
       [](RcTableScreen& s) { s.SaveAsBaseline(); },
       {""},
       {Answer::No},
       {saveText, showText},
       true,
       false,
       "",
       true},
      {"save cancelled",
       true,
       true,
       [](RcTableScreen& s) { s.SaveAsBaseline(); },
       {std::nullopt},
       {},
       {"The current Table's '(new)' data will be saved as a Baseline."},
       true,
       true,
       "old",
       false},
      {"previous, abandoned",
       true,
       true,
       [](RcTableScreen& s) { s.PreviousIsBaseline(); },
       {},
       {Answer::Yes},
       {abandon},
       false,
       true,
       "old",
       true},
      {"previous, kept",
       true,
       true,
       [](RcTableScreen& s) { s.PreviousIsBaseline(); },
       {},
       {Answer::No},
       {abandon},
       true,
       true,
       "old",
       false},
      {"previous again",
       false,
       false,
       [](RcTableScreen& s) { s.PreviousIsBaseline(); },
       {},
       {Answer::No},
       {"You are already in the 'Baseline is Previous Table' mode.", showText},
       false,
       false,
       "old",
       false},
      {"saved again, no",
       true,
       true,
       [](RcTableScreen& s) { s.SavedIsBaseline(); },
       {},
       {Answer::No},
       {already},
       true,
       true,
       "old",
       false},
      {"saved again, yes",
       true,
       true,
       [](RcTableScreen& s) { s.SavedIsBaseline(); },
       {"new"},
       {Answer::Yes},
       {already, "The current Table's '(new)' data will be saved as a Baseline."},
       true,
       true,
       "new",
       true},
      {"saved from previous",
       false,
       true,
       [](RcTableScreen& s) { s.SavedIsBaseline(); },
       {"kept"},
       {},
       {"The current Table's '(new)' data will be saved as a Baseline."},
       true,
       true,
       "kept",
       true},
      {"comment",
       true,
       true,
       [](RcTableScreen& s) { s.BaselineComment(); },
       {"stiffer bar"},
       {},
       {},
       true,
       true,
       "stiffer bar",
       false},
      {"comment cancelled",
       true,
       true,
       [](RcTableScreen& s) { s.BaselineComment(); },
       {std::nullopt},
       {},
       {},
       true,
       true,
       "old",
       false},
      {"comment in previous mode",
       false,
       true,
       [](RcTableScreen& s) { s.BaselineComment(); },
       {},
       {},
       {"Comments saved only for a Saved Baseline, not when the Baseline is just the previous Camber Table."},
       false,
       true,
       "old",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The baseline is rebuilt on the current settings so it is never hidden for mismatched
    // increments. The "marker" cell shows whether the command copied the table in.
    rc.baseline = RcBaseline{};
    rc.baseline.settings = rc.settings;
    rc.baseline.savedMode = c.savedMode;
    rc.baseline.shown = c.shown;
    rc.baseline.comments[kCamberTable] = "old";
    rc.baseline.cells[kCamberTable][0][0][0] = "marker";
    // The fixture screen's Activate is run first. A second screen with its own scripted dialogs
    // then runs the command, so only that command's dialogs are recorded and checked.
    Opened(kCamberTable);
    ScriptedDialogs scripted;
    for (const auto& t : c.typed) scripted.Typing(t);
    for (Answer a : c.answers) scripted.Answering(a);
    RcTableScreen screen(state.suspension, *front, scripted);
    screen.Open(kCamberTable);
    screen.Activate();
    c.command(screen);
    std::vector<std::string> texts;
    // Input boxes are left out, so texts holds only the messages and questions, in the order they
    // appeared.
    for (const auto& d : scripted.Shown())
      if (d.kind != RecordedDialog::Kind::kInput) texts.push_back(d.text);
    EXPECT_EQ(texts, c.texts);
    // Every scripted answer must have been asked for; an unused Yes or No fails the case.
    EXPECT_TRUE(scripted.AllAnswersUsed());
    EXPECT_EQ(rc.baseline.savedMode, c.savedAfter);
    EXPECT_EQ(rc.baseline.shown, c.shownAfter);
    EXPECT_EQ(rc.baseline.comments[kCamberTable], c.commentAfter);
    EXPECT_EQ(rc.baseline.cells[kCamberTable][0][0][0] != "marker", c.baselineTaken);
    EXPECT_EQ(screen.Table().baselineShown, c.shownAfter);
  }
}

TEST_F(RcTableScreenTest, InputBoxesNameTheKind) {
  dialogs.Typing(std::string("a")).Answering(Answer::No);
  Opened(kRollCentreTable).SaveAsBaseline();
  // Index 0 is the save message, 1 the comment box and 2 the show question, which is why each is
  // read by position.
  const RecordedDialog& input = dialogs.Shown().at(1);
  EXPECT_EQ(input.title, "Roll Center Baseline Comment");
  EXPECT_EQ(input.text, "Enter any comment which describes this Roll Center condition.");
  EXPECT_EQ(dialogs.Shown().at(2).title, kShowBaselineTitle);
  dialogs.Typing(std::string("b"));
  table->BaselineComment();
  EXPECT_EQ(dialogs.Shown().back().text,
            "Enter any comment which describes this baseline Roll Center baseline condition.");
  EXPECT_EQ(rc.baseline.comments[kRollCentreTable], "b");
}

TEST_F(RcTableScreenTest, BaselineMadeOnOtherSettingsIsHiddenWithAMessage) {
  Opened(kCamberTable);
  dialogs.Typing(std::string("five by five")).Answering(Answer::Yes);
  table->SaveAsBaseline();
  ASSERT_TRUE(table->BaselineShown());
  // With the baseline shown each roll value takes more grid rows: 16 here, against 5 once the
  // baseline is hidden and roll ends at 3. Row 2 carries the "(base)" label.
  EXPECT_EQ(table->Table().upper.rows, 16);
  EXPECT_EQ(table->Table().upper.At(2, 0), ".00 (base)");
  rc.settings.rollEnd = "3";
  // Changing the roll end makes the saved baseline's settings differ from the table's, so Activate
  // hides it and says why.
  table->Activate();
  EXPECT_FALSE(table->BaselineShown());
  EXPECT_EQ(
      dialogs.Messages().back(),
      "Baseline Table Options (increments for Roll and Dive) do not match Current Table Options.\nTo show the "
      "baseline, click on 'Baseline' and then click on 'Save this Data as Baseline'.  Then select 'Show "
      "Baseline Data'.");
  EXPECT_EQ(table->Table().upper.rows, 5);
}

TEST_F(RcTableScreenTest, ClosingInPreviousModeKeepsTheTableAsBaseline) {
  Opened(kCamberTable);
  // In Previous mode, closing copies the current upper grid into the baseline. In Saved mode, a
  // second close leaves the stored "kept" cell as it was.
  table->Close();
  EXPECT_EQ(rc.baseline.cells[kCamberTable][0][0][0], table->Table().newUpper[0][0]);
  rc.baseline.cells[kCamberTable][0][0][0] = "kept";
  rc.baseline.savedMode = true;
  table->Close();
  EXPECT_EQ(rc.baseline.cells[kCamberTable][0][0][0], "kept");
}

TEST_F(RcTableScreenTest, PrintsBothGridsAsFixedColumns) {
  Opened(kRollCentreTable);
  dialogs.Typing(std::nullopt).Typing(std::string(""));
  // A null answer cancels the comment and gives an empty optional; an empty OK gives an empty
  // string.
  EXPECT_FALSE(table->AskReportComment().has_value());
  EXPECT_EQ(table->AskReportComment(), "");
  const PrintDocument doc = table->PrintGrids("Saturday setup");
  ASSERT_EQ(doc.pages.size(), 1u);
  const std::vector<std::string>& lines = doc.pages[0].lines;
  EXPECT_EQ(lines[0], "Roll Center Table - Height & Offset Left of Center");
  EXPECT_EQ(lines[1], "Report Comment: Saturday setup");
  EXPECT_EQ(lines[3], "RC Ht        Dive, inches");
  EXPECT_EQ(lines[4].substr(0, 13), "Roll, deg    ");
  // The 13-character row label is followed by five dive columns of 8 characters each, so 13 + 40 =
  // 53.
  EXPECT_EQ(lines[4].size(), 13u + 5 * 8);
  // Two header lines, then for each of the two grids one line, one heading line and the six grid
  // rows: 2 + 2×8 = 18.
  EXPECT_EQ(lines.size(), 2u + 2 * (1 + 1 + 6));
  EXPECT_EQ(table->PrintGrids("").pages[0].lines[1], "");
}

}  // namespace
}  // namespace ovw::test
