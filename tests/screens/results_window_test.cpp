// The results window after a run, with scripted answers and a fake window: the order of what
// ShowResults does, the data-amount question and its automatic "Show Data" change, the results
// tips and their flags, the Notes button, cell definitions, history display and closing.
#include "screens/results_window.h"

#include <gtest/gtest.h>

#include "../results/results_fixture.h"
#include "results/history_log.h"
#include "screens/results_tips.h"
#include "support/lap_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

using test::MakeResults;
using test::ScriptedDialogs;
using test::TempFolder;

// Only the grid, labels, notes, show, tip and history steps are logged to `calls`, so tests can
// check their order; the other setters just store their value. ShowTip reports the tip as closed
// to the shared TipFlags at once, as a modal tip would be.
class FakeResultsView : public ResultsWindowView {
 public:
  // `tips_` must be the same flags the window reads: the fixture passes state.core.config.tips, so
  // each tip closed here changes what later ShowResults calls decide.
  explicit FakeResultsView(TipFlags& tips) : tips_(tips) {}
  std::vector<std::string> calls;
  // Tip ids in the order shown; tests clear this between ShowResults calls to see one call's tips
  // alone.
  std::vector<int> tips;
  ResultsGrid grid;
  LapTimeLabels labels;
  // "unset" lets a test tell an explicit empty caption apart from SetCaption never being called.
  std::string notesCaption, caption = "unset";
  // `torqwell` starts true so a test can see ShowResults hide the button outside engine-program
  // mode.
  bool torqwell = true, historyShown = false, picturesBack = false, closed = false, graphFocused = false;
  // `historyTick` stays -1 until SetHistoryDisplay is called; `comments` counts ShowAllComments
  // calls.
  int historyTick = -1, comments = 0;
  // Passed as the "don't show again" tick for every tip closed; tests set it to stand for the
  // racer ticking the box.
  bool tickDontShowAgain = false;

  void SetTorqwellVisible(bool v) override { torqwell = v; }
  void SetCaption(const std::string& c) override { caption = c; }
  void SetGrid(const ResultsGrid& g) override {
    grid = g;
    calls.push_back("grid");
  }
  void SetLapTimeLabels(const LapTimeLabels& l) override {
    labels = l;
    calls.push_back("labels");
  }
  void SetNotesCaption(const std::string& c) override {
    notesCaption = c;
    calls.push_back("notes");
  }
  void SetRunLine(const std::string& line) override { runLine = line; }
  std::string runLine;
  void ShowWindow() override { calls.push_back("show"); }
  void ShowTip(int tip) override {
    tips.push_back(tip);
    calls.push_back("tip" + std::to_string(tip));
    // The flag is updated before ShowTip returns, so a later tip decision within the same
    // ShowResults call already sees it.
    tips_.Closed(tip, tickDontShowAgain);
  }
  void SetHistoryDisplay(int s) override { historyTick = s; }
  void ShowHistoryWindow() override {
    historyShown = true;
    calls.push_back("history");
  }
  void HideHistoryWindow() override { historyShown = false; }
  void ShowAllComments() override { ++comments; }
  void FocusGraphButton() override { graphFocused = true; }
  void CloseWindow() override { closed = true; }
  void RestoreMainPictures() override { picturesBack = true; }

 private:
  TipFlags& tips_;
};

// A run of `rows` rows on a 2 s "Show Data" interval, with the history log holding this run
// and the one before.
struct Fixture {
  TempFolder folder;
  ScriptedDialogs dialogs;
  AppState state;
  LapResults& lap = state.lap.results;
  HistoryLog& history = state.history.log;
  // Members are built in declaration order, so `view` and `window` come after `state` and bind to
  // a constructed object; moving them above `state` would break that.
  FakeResultsView view{state.core.config.tips};
  ResultsWindow window{state, view};

  explicit Fixture(int rows = 40) {
    // The shipped data supplies the definition texts the tests compare against.
    folder.WithShippedData();
    state.core.folder = ProgramFolder(folder.Path());
    state.ports.dialogs = &dialogs;
    // Item 3 is the 2 s interval named above; the data-amount test expects " 7" after a Yes.
    state.core.specs.SetText(kMenuConditions, 5, " 3");
    // At .3 no note is raised; the Notes test sets this slot to -.5 to get one.
    state.core.specs.SetText(kMenuVehicle, 10, ".3");
    // The 6500 RPM HP peak is the limit the over-rev test climbs past.
    state.sim.torqueCurve.rpmAtPeakTorque = 5000;
    state.sim.torqueCurve.rpmAtPeakHp = 6500;
    // 40 rows are enough that ShowResults asks no data-amount question.
    lap = test::PlainRun(rows);
    // Entry 0 is this run and entry 1 the one before.
    history.entries[0].testTitle = "car: now";
    history.entries[0].lapTime = "15.80";
    history.entries[0].speed = "113.9";
    history.entries[1].testTitle = "car: before";
    history.entries[1].lapTime = "16.05";
    history.entries[1].speed = "112.2";
  }
};

// The view must be filled (grid, labels, notes) before it is shown, and `gridFilled` is set
// afterwards; in the default start mode the caption is empty and the Torqwell button is hidden.
TEST(ResultsWindow, ShowsGridLabelsNotesInOrder) {
  Fixture f;
  f.window.ShowResults();
  EXPECT_EQ(f.view.calls, (std::vector<std::string>{"grid", "labels", "notes", "show"}));
  EXPECT_EQ(f.view.caption, "");
  EXPECT_FALSE(f.view.torqwell);
  EXPECT_EQ(f.view.grid.Cell(0, 0), "Time");
  // Row 0 holds the headers, so run data starts at row 1; "5010" comes from PlainRun.
  EXPECT_EQ(f.view.grid.Cell(2, kGridRpm), "5010");
  EXPECT_EQ(f.view.labels.times[2], ".25");
  EXPECT_EQ(f.view.notesCaption, "Notes Summary:  .  Click on Notes for more Details.");
  EXPECT_TRUE(f.dialogs.Shown().empty());
  EXPECT_TRUE(f.state.results.gridFilled);
}

// The run line joins the vehicle file's short name, the track length and banking, and the clock
// time formatted by HistoryDateTime; FixedClock keeps Now the same for both reads.
TEST(ResultsWindow, SaysWhichCarTrackAndRunTheResultsBelongTo) {
  Fixture f;
  test::FixedClock clock;
  f.state.ports.clock = &clock;
  f.state.core.specs.files[kKindVehicle] = {"/tmp/Street-Stock", "Street-Stock"};
  f.state.core.specs.SetText(kTrackLength, "2640");
  f.state.core.specs.SetText(kTrackBanking, "14");
  f.window.ShowResults();
  EXPECT_EQ(f.view.runLine, "Vehicle: Street-Stock    Track: 2640 ft, 14 deg banking    Run: " +
                                HistoryDateTime(clock.Now()));
  EXPECT_EQ(f.view.caption, "") << "the window's own title stays";

  // A car never saved, on a track not yet described.
  SpecStore blank;
  // With no vehicle file the name is "Untitled", and empty track fields read as 0.
  EXPECT_EQ(ResultsRunLine(blank, clock.Now()),
            "Vehicle: Untitled    Track: 0 ft, 0 deg banking    Run: " + HistoryDateTime(clock.Now()));
}

// 9 rows leave a last row of 8, which brings the strong question; Yes moves the interval to item
// 7. A second ShowResults asks nothing more.
TEST(ResultsWindow, FewRowsSwitchShowDataOnYesOnlyOnce) {
  Fixture f(9);  // last row 8
  f.dialogs.Answering(Answer::Yes);
  f.window.ShowResults();
  ASSERT_EQ(f.dialogs.Shown().size(), 1u);
  const auto& q = f.dialogs.Shown()[0];
  EXPECT_EQ(q.title, "Switch to Showing More Data?");
  EXPECT_EQ(q.buttons, Buttons::YesNo);
  EXPECT_EQ(q.icon, Icon::Question);
  EXPECT_EQ(q.text.substr(0, 40), "You are only displaying 8 rows of data. ");
  // 2 s gave 8 rows; 0.2 s (item 7) gives 50.
  EXPECT_EQ(f.state.core.specs.Text(kMenuConditions, 5), " 7");
  // The question does not keep the grid from being filled first.
  EXPECT_EQ(f.view.calls[0], "grid");

  f.window.ShowResults();
  EXPECT_EQ(f.dialogs.Shown().size(), 1u);
  // Level 2 records the strong question; the next test shows the mild one leaving level 1.
  EXPECT_EQ(f.state.results.dataAmountWarningLevel, 2);
}

TEST(ResultsWindow, FewRowsAnsweredNoChangeNothing) {
  // 21 rows give a last row of 20, which draws the milder "rather low" wording.
  Fixture f(21);  // last row 20: the mild suggestion
  f.dialogs.Answering(Answer::No);
  f.window.ShowResults();
  EXPECT_NE(f.dialogs.Questions()[0].find("rather low"), std::string::npos);
  // No leaves the interval at item 3.
  EXPECT_EQ(f.state.core.specs.Text(kMenuConditions, 5), " 3");
  EXPECT_EQ(f.state.results.dataAmountWarningLevel, 1);
}

// Beginner level 1, with a corner-G cell ending in "R" on row 3, brings the rollover tip.
TEST(ResultsWindow, BeginnerTipsOnFirstResultsRolloverOverRevAndFourthRun) {
  Fixture f;
  f.state.core.config.beginnerLevel = 1;
  f.lap.MutableRow(3)[kColCornerGs] = "1.30R";
  f.window.ShowResults();
  // On the first results the cell-definitions tip comes before the rollover tip.
  EXPECT_EQ(f.view.tips, (std::vector<int>{kTipCellDefinitions, kTipRollover}));
  ASSERT_EQ(f.dialogs.Shown().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Definitions of Results");
  EXPECT_EQ(f.dialogs.Shown()[0].text.substr(0, 38), "For example, if you click on the .20 c");
  // The tips come after the window is shown.
  EXPECT_EQ(f.view.calls[3], "show");

  // Tip 5 is shown once; the rollover warning comes back while not ticked off.
  f.view.tips.clear();
  f.window.ShowResults();
  EXPECT_EQ(f.view.tips, (std::vector<int>{kTipRollover}));

  // The rollover tip still shows once more, and closing it ticked keeps it away on the fourth and
  // fifth calls.
  f.view.tickDontShowAgain = true;
  f.view.tips.clear();
  f.window.ShowResults();
  EXPECT_EQ(f.view.tips, (std::vector<int>{kTipRollover}));
  f.view.tips.clear();
  f.window.ShowResults();  // the fourth results of this run
  // The fourth results of the run bring only the Analyze Suspension tip; the fifth bring none.
  EXPECT_EQ(f.view.tips, (std::vector<int>{kTipAnalyzeSuspension}));
  f.view.tips.clear();
  f.window.ShowResults();
  EXPECT_TRUE(f.view.tips.empty());
}

TEST(ResultsWindow, OverRevTipWhenHighRpmPullIsVeryWeak) {
  Fixture f;
  f.state.core.config.beginnerLevel = 1;
  // With cell definitions marked never again, only the over-rev tip can appear.
  f.state.core.config.tips.Set(kTipCellDefinitions, TipFlags::kNeverAgain);
  // Full-throttle rows past the 6500 RPM HP peak with almost no pull left.
  f.lap.MutableRow(5)[kColRpm] = "7200";
  f.lap.MutableRow(5)[kColAccel] = ".02";
  f.lap.MutableRow(6)[kColAccel] = ".60";
  f.window.ShowResults();
  EXPECT_EQ(f.view.tips, (std::vector<int>{kTipOverRev}));
  // The same condition also goes into the Notes summary caption.
  EXPECT_EQ(f.view.notesCaption, "Notes Summary:  Engine RPM Very High.  Click on Notes for more Details.");
}

// Without a beginner level set, neither the rollover row nor four runs bring any tip.
TEST(ResultsWindow, ExperiencedLevelShowsNoTips) {
  Fixture f;
  f.lap.MutableRow(3)[kColCornerGs] = "1.30R";
  for (int i = 0; i < 4; ++i) f.window.ShowResults();
  EXPECT_TRUE(f.view.tips.empty());
}

// Three answers: no notes, a padded Notes on Calculations window, and a refusal once specs came
// from History.
TEST(ResultsWindow, NotesButtonThreeWays) {
  Fixture f;
  f.window.ShowResults();
  f.window.NotesPressed();
  // The new lift value only counts after ShowResults runs again, which is why the first
  // NotesPressed found nothing.
  f.state.core.specs.SetText(kMenuVehicle, 10, "-.5");
  f.window.ShowResults();
  f.window.NotesPressed();
  // `specsRetrieved` wins even though notes now exist.
  f.history.specsRetrieved = true;
  f.window.NotesPressed();
  const auto& shown = f.dialogs.Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "No Notes of interest for this Vehicle Combo.");
  // The title is padded with 30 spaces before and 61 after.
  EXPECT_EQ(shown[1].title, std::string(30, ' ') + "Notes on Calculations" + std::string(61, ' '));
  EXPECT_EQ(shown[1].text.substr(0, 43), "You have specified a Extremely  low Lift Co");
  EXPECT_EQ(shown[1].text.substr(shown[1].text.size() - 36), "\n\nClick on Analyze for more details.");
  EXPECT_EQ(shown[2].text,
            "Notes not available after retrieving a file from History until you recalculate performance.");
}

TEST(ResultsWindow, CellClickGivesShippedDefinition) {
  Fixture f;
  // A click before any results are shown is ignored.
  f.window.CellClicked(3, kGridRpm);  // before any results: nothing
  EXPECT_TRUE(f.dialogs.Shown().empty());
  f.window.ShowResults();
  f.window.CellClicked(3, kGridRpm);
  ASSERT_EQ(f.dialogs.Shown().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Definitions of Results");
  const std::string& t = f.dialogs.Shown()[0].text;
  // The text opens with the cell's value and its row's time, speed, distance and turn, then the
  // shipped definition follows, and the Graph button gets focus.
  EXPECT_EQ(
      t.rfind("Eng RPM  =  5020   at the conditions:\n\n2.50 sec,    90.0 MPH,    200 feet     from start of "
              "Turn 2.",
              0),
      0u);
  EXPECT_NE(t.find("\n\nDefinition of Eng RPM:  Eng RPM is the engine speed"), std::string::npos);
  EXPECT_TRUE(f.view.graphFocused);
  // Rows past the end of the run are empty.
  f.window.CellClicked(60, kGridRpm);
  EXPECT_EQ(f.dialogs.Shown().size(), 1u);
}

// Always-show opens the history window last and ticks item 2; Hide stores mode 0 in the config;
// Show Now ticks item 1.
TEST(ResultsWindow, HistoryDisplayStates) {
  Fixture f;
  f.state.core.config.historyDisplayMode = kHistoryAlwaysShow;
  f.window.ShowResults();
  EXPECT_TRUE(f.view.historyShown);
  EXPECT_EQ(f.view.calls.back(), "history");
  EXPECT_EQ(f.view.historyTick, 2);
  f.window.SetHistoryDisplay(kHistoryHide);
  EXPECT_FALSE(f.view.historyShown);
  EXPECT_EQ(f.state.core.config.historyDisplayMode, 0);
  f.window.SetHistoryDisplay(kHistoryShowNow);
  EXPECT_TRUE(f.view.historyShown);
  EXPECT_EQ(f.view.historyTick, 1);
  // Clearing only explains where the History Log's erase command is; it erases nothing.
  f.window.ClearHistoryPressed();
  EXPECT_EQ(
      f.dialogs.Messages().back(),
      "To clear out (erase) the History Log of the last 25 tests, click on History, then Show History Now, then "
      "select 'Clear (erase) History' from the History Log menu.");
}

// BackPressed closes the view; Closed restores the main pictures and copies the grid, headers
// included, into baselinePlot as the last results.
TEST(ResultsWindow, ClosingMakesTheGridTheGraphBaseline) {
  Fixture f;
  f.window.ShowResults();
  f.window.BackPressed();
  EXPECT_TRUE(f.view.closed);
  f.window.Closed();
  EXPECT_TRUE(f.view.picturesBack);
  EXPECT_EQ(f.state.results.graphBaselineKind, kBaselineLastResults);
  EXPECT_EQ(f.state.core.baselinePlot.At(0, kGridTurn), "Turn #");
  EXPECT_EQ(f.state.core.baselinePlot.At(2, kGridRpm), "5010");
  // Cells are kept trimmed.
  EXPECT_EQ(f.state.core.baselinePlot.At(2, kGridTurn), "-");
}

// With a saved baseline, or with the suspension screen opened from the main screen, Closed leaves
// baselinePlot as it was but still restores the pictures.
TEST(ResultsWindow, SavedBaselineAndSuspensionScreenKeepTheBaseline) {
  for (int variant = 0; variant < 2; ++variant) {
    Fixture f;
    if (variant == 0) f.state.results.graphBaselineKind = kBaselineSaved;
    if (variant == 1) f.state.results.suspensionScreenFromMain = true;
    f.state.core.baselinePlot.Set(2, kGridRpm, "saved");
    f.window.ShowResults();
    f.window.Closed();
    EXPECT_EQ(f.state.core.baselinePlot.At(2, kGridRpm), "saved");
    EXPECT_TRUE(f.view.picturesBack);
  }
}

TEST(ResultsWindow, TorqwellOnlyInEngineProgramMode) {
  Fixture f;
  int returned = 0;
  // The first callback runs only when Torqwell is pressed in engine-program mode.
  ResultsWindow w(f.state, f.view, {[&] { ++returned; }, {}});
  // In the default start mode the press does nothing.
  w.TorqwellPressed();
  EXPECT_EQ(returned, 0);
  f.state.core.startMode = StartMode::kEngineProgram;
  w.ShowResults();
  EXPECT_TRUE(f.view.torqwell);
  w.TorqwellPressed();
  EXPECT_EQ(returned, 1);
  w.CommentsPressed();
  EXPECT_EQ(f.view.comments, 1);
}

// Tip texts are looked up by number; help text 6 says the tip shows every time, help text 5 that
// it won't show again.
TEST(ResultsTips, TextsAndHelp) {
  EXPECT_EQ(ResultsTipText(2).title, "Analyze Suspension Feature");
  EXPECT_EQ(ResultsTipText(5).title, "Ovalwright v3.5 Tip");
  EXPECT_EQ(
      ResultsTipText(7).text,
      "Vehicle Rollover is possible with this cornering speed with these vehicle specs, which is an UNSAFE "
      "condition.  Click on the Notes button or the Analyze menu item at the top of this screen for more "
      "information.");
  EXPECT_EQ(TipHelpText(6).substr(0, 36), "This message WILL display each time ");
  EXPECT_EQ(TipHelpText(5).substr(0, 36), "This message will not display again ");
}

}  // namespace
}  // namespace ovw
