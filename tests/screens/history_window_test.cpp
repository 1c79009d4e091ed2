// The "Test History" window with scripted answers: title and graph-title editing, marks and
// their messages, retrieving a test with its file check and save question, clearing the log,
// and when the window hides.
#include "screens/history_window.h"

#include <gtest/gtest.h>

#include "screens/lap_calculation.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

// Records every call the window makes on its view so tests can count shows, hides and main-title
// refreshes.
class FakeHistoryView : public HistoryWindowView {
 public:
  int shows = 0, hides = 0, titleRefreshes = 0;
  // The table from the latest ShowTable call, so tests can read cells exactly as the window last
  // drew them.
  HistoryTable last;
  void ShowTable(const HistoryTable& t) override {
    last = t;
    ++shows;
  }
  void HideWindow() override { ++hides; }
  void RefreshMainTitle() override { ++titleRefreshes; }
};

// Fills every field of an entry, so only the title and file letter differ between rows. The
// non-zero highestRpm matters: a highestRpm of "0" makes a row count as holding no test.
HistoryEntry Entry(const std::string& title, const std::string& letter) {
  HistoryEntry e;
  e.testTitle = title;
  e.graphTitle = "late model 3:05 pm";
  e.lapTime = "15.80";
  e.speed = "113.9";
  e.lapLength = "2640";
  e.infield = "60";
  e.banking = "12";
  e.lowestRpm = "4200";
  e.highestRpm = "7400";
  e.fileName = letter;
  return e;
}

// Rows are 1-based while entries are 0-based. Row 1 is entries[0], the current test, so row 2 maps
// to entries[1] and to retrieve index 1.
struct Fixture {
  TempFolder folder;
  ScriptedDialogs dialogs;
  AppState state;
  HistoryLog history;
  FakeHistoryView view;
  // Each index passed to the retrieve callback, in call order. The callback returns whatever
  // `outcome` holds at that moment.
  std::vector<int> retrieved;
  RetrieveResult outcome = RetrieveResult::kRetrieved;

  Fixture() {
    state.core.folder = ProgramFolder(folder.Path());
    state.ports.dialogs = &dialogs;
    state.core.specs.files[kKindVehicle] = {"/lib/Late Model.QVK", "Late Model.QVK"};
    history.entries[0] = Entry("late model: Mon Jun 2 25  3:05 pm", "A");
    history.entries[1] = Entry("late model: Mon Jun 2 25  2:40 pm", "B");
    history.entries[2] = Entry("late model: Mon Jun 2 25  2:10 pm", "C");
  }
  // The lambda captures `this`, so the fixture must stay where it is for as long as a returned
  // window is used.
  HistoryWindow Window(bool fromGraph = false) {
    return HistoryWindow(
        state, history, view,
        [this](int index) {
          retrieved.push_back(index);
          return outcome;
        },
        fromGraph);
  }
};

// A title click on the top row goes straight to the input dialog, with the current title offered
// and no retrieve question.
TEST(HistoryWindow, TopRowTitleIsEditedDirectly) {
  Fixture f;
  auto w = f.Window();
  f.dialogs.Typing(std::string("soft right rear spring test"));
  w.CellClicked(1, kHistTitle);
  ASSERT_EQ(f.dialogs.Shown().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown()[0].kind, test::RecordedDialog::kInput);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Edit Test Title");
  EXPECT_EQ(f.dialogs.Shown()[0].text, "Enter a Test Title.");
  EXPECT_EQ(f.dialogs.Shown()[0].offered, "late model: Mon Jun 2 25  3:05 pm");
  EXPECT_EQ(f.history.entries[0].testTitle, "soft right rear spring test");
  // The graph title still carried the time: it takes the first 16 characters of the new title.
  EXPECT_EQ(f.history.entries[0].graphTitle, "soft right rear ");
  EXPECT_EQ(f.view.last.Cell(1, kHistTitle), "soft right rear spring test");

  // A graph title of the racer's own stays; an empty answer changes nothing.
  f.history.entries[0].graphTitle = "soft RR";
  f.dialogs.Typing(std::string("another title"));
  w.CellClicked(1, kHistTitle);
  // "soft RR" carries no time, so the new title leaves it alone. The empty answer at the next
  // click keeps "another title" from the click before.
  EXPECT_EQ(f.history.entries[0].graphTitle, "soft RR");
  f.dialogs.Typing(std::string(""));
  w.CellClicked(1, kHistTitle);
  EXPECT_EQ(f.history.entries[0].testTitle, "another title");
  // Fails if any scripted answer was left unused, which would mean a dialog the test expected was
  // never shown.
  EXPECT_TRUE(f.dialogs.AllAnswersUsed());
}

// On any row but the top one, a title click first asks whether to retrieve. Cancel ends the click
// with no edit and no retrieve.
TEST(HistoryWindow, OtherRowAsksToRetrieveNoEditsCancelDoesNothing) {
  Fixture f;
  auto w = f.Window();
  f.dialogs.Answering(Answer::Cancel);
  w.CellClicked(2, kHistTitle);
  ASSERT_EQ(f.dialogs.Shown().size(), 1u);
  const auto& q = f.dialogs.Shown()[0];
  EXPECT_EQ(q.title, "Retrieve Test Specs?");
  EXPECT_EQ(q.text, "Retrieve the specs which produced these results?\n\n(Click on No to edit Test Title.)");
  EXPECT_EQ(q.buttons, Buttons::YesNoCancel);
  EXPECT_EQ(q.defaultButton, Answer::No);

  // No leads on to the title input, which consumes the scripted Typing answer; the retrieve
  // callback is never called.
  f.dialogs.Answering(Answer::No).Typing(std::string("baseline"));
  w.CellClicked(2, kHistTitle);
  EXPECT_EQ(f.history.entries[1].testTitle, "baseline");
  EXPECT_TRUE(f.retrieved.empty());
}

// In graph mode the retrieve question is skipped and the input text gains a note. std::nullopt
// scripts a cancelled input.
TEST(HistoryWindow, FromGraphScreenOnlyEditsWithItsNote) {
  Fixture f;
  auto w = f.Window(true);
  f.dialogs.Typing(std::nullopt);
  w.CellClicked(3, kHistTitle);
  ASSERT_EQ(f.dialogs.Shown().size(), 1u);
  EXPECT_EQ(
      f.dialogs.Shown()[0].text,
      "Enter a Test Title.\n\n  (The 'Retrieve Specs' option is not available from the Graph History Log.  You "
      "must return to the tabular results, click on View then Show History, then pick a test to Retrieve it.)");
  // A double-click retrieves nothing in graph mode.
  w.RowDoubleClicked(3);
  EXPECT_TRUE(f.retrieved.empty());
}

// Row 3's "0" RPM and row 10's never-filled entry both count as no test, so neither column click
// opens any dialog.
TEST(HistoryWindow, RowWithoutTestIgnoresTitleClicks) {
  Fixture f;
  f.history.entries[2].highestRpm = "0";
  auto w = f.Window();
  w.CellClicked(3, kHistTitle);
  w.CellClicked(10, kHistTitle);
  w.CellClicked(10, kHistGraphTitle);
  EXPECT_TRUE(f.dialogs.Shown().empty());
}

// Yes hands the callback entry index 1 for row 2. The main title refreshes only when the callback
// returns kRetrieved, so a kCancelled result leaves the count at 1.
TEST(HistoryWindow, YesRetrievesAndTheMainTitleFollows) {
  Fixture f;
  auto w = f.Window();
  f.dialogs.Answering(Answer::Yes);
  w.CellClicked(2, kHistTitle);
  EXPECT_EQ(f.retrieved, std::vector<int>{1});
  EXPECT_EQ(f.view.titleRefreshes, 1);

  f.outcome = RetrieveResult::kCancelled;
  f.dialogs.Answering(Answer::Yes);
  w.CellClicked(3, kHistTitle);
  EXPECT_EQ(f.retrieved, (std::vector<int>{1, 2}));
  EXPECT_EQ(f.view.titleRefreshes, 1);
}

// The real RetrieveHistoryTest runs here. The fixture never writes a test file for letter "B", so
// retrieving entry 1 reports the lost-file message.
TEST(HistoryWindow, LostTestFileIsReportedAndNothingChanges) {
  Fixture f;
  // RetrieveHistoryTest reads the log held in the state, so the window is pointed at that same
  // copy.
  f.state.history.log = f.history;
  HistoryWindow real(f.state, f.state.history.log, f.view,
                     [&](int index) { return RetrieveHistoryTest(f.state, index); });
  EXPECT_FALSE(real.Retrieve(1));
  EXPECT_EQ(
      f.dialogs.Messages(),
      std::vector<std::string>{"These specs can not be restored because the file containing them has been "
                               "lost or corrupted."});
  EXPECT_FALSE(f.state.history.log.specsRetrieved);
  EXPECT_EQ(f.view.titleRefreshes, 0);
}

// A double-click calls the callback directly; the Questions list stays empty.
TEST(HistoryWindow, DoubleClickRetrievesWithoutTheQuestion) {
  Fixture f;
  auto w = f.Window();
  w.RowDoubleClicked(3);
  EXPECT_EQ(f.retrieved, std::vector<int>{2});
  EXPECT_TRUE(f.dialogs.Questions().empty());
  w.RowDoubleClicked(10);  // no test there
  EXPECT_EQ(f.retrieved.size(), 1u);
}

// The 21-character answer is cut to its first 16 characters, "right rear sprin", and the shortened
// form is offered for approval. No reopens the input with the long text, and the 13-character
// answer then fits.
TEST(HistoryWindow, LongGraphTitleIsShortenedWithConsent) {
  Fixture f;
  auto w = f.Window();
  f.dialogs.Typing(std::string("right rear spring 250"))
      .Answering(Answer::No)
      .Typing(std::string("RR spring 250"));
  w.CellClicked(2, kHistGraphTitle);
  const auto& shown = f.dialogs.Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, "Edit Test Title");
  EXPECT_EQ(shown[0].text, "Edit this Graph Title (16 characters max).");
  EXPECT_EQ(shown[0].offered, "late model 3:05 pm");
  EXPECT_EQ(shown[1].title, "16 Characters Max");
  EXPECT_EQ(shown[1].text,
            "The Graph Title had to be shortened to:\n\n   right rear sprin\n\nIs this name OK?");
  EXPECT_EQ(shown[2].offered, "right rear spring 250");
  EXPECT_EQ(f.history.entries[1].graphTitle, "RR spring 250");

  // Yes this time accepts the 16-character cut form as the graph title.
  f.dialogs.Typing(std::string("right rear spring 275")).Answering(Answer::Yes);
  w.CellClicked(2, kHistGraphTitle);
  EXPECT_EQ(f.history.entries[1].graphTitle, "right rear sprin");
  // The test title is untouched.
  EXPECT_EQ(f.history.entries[1].testTitle, "late model: Mon Jun 2 25  2:40 pm");
}

// Two graph clicks on the top row mark and then unmark it, and the remark about the current test
// appears only the first time.
TEST(HistoryWindow, CurrentTestGraphRemarkOncePerRunAndLimitMessage) {
  Fixture f;
  auto w = f.Window();
  w.CellClicked(1, kHistGraph);
  w.CellClicked(1, kHistGraph);
  const auto messages = f.dialogs.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "The current test (top row of History) is always graphed, even if it is not marked 'Yes'.");
  EXPECT_EQ(f.history.entries[0].graphFlag, 0);  // marked, then cleared again

  // Fills entries 3 to 12, so rows 4 to 13 hold tests. Rows 3 to 12 then mark ten tests, entries 2
  // to 11.
  for (int k = 3; k < 13; ++k) f.history.entries[k] = Entry("t", "D");
  for (int row = 3; row <= 12; ++row) w.CellClicked(row, kHistSave);
  EXPECT_EQ(f.view.last.Cell(12, kHistSave), "Yes");
  // Row 13, entry 12, would be an eleventh save mark. It is refused with a message and its flag
  // stays 0.
  w.CellClicked(13, kHistSave);
  EXPECT_EQ(f.dialogs.Messages().size(), 2u);
  // Only the first sentence of the refusal, its first 48 characters, is compared.
  EXPECT_EQ(f.dialogs.Messages()[1].substr(0, 48), "Only up to 10 tests can be selected to be saved.");
  EXPECT_EQ(f.history.entries[12].saveFlag, 0);
}

TEST(HistoryWindow, ClearKeepsSavedTestsAndSaysHowMany) {
  const std::string question =
      "Clear out the History Log of the last 25 tests?\n\nIf you think you might want to review the results or recall "
      "any of the specs which produced these last 25 runs, answer No.  (Tests marked 'Save' are not erased.)";
  Fixture f;
  auto w = f.Window();
  f.dialogs.Answering(Answer::No);
  // No keeps the log as it was.
  w.ClearHistory();
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Clear Out the History Log");
  EXPECT_EQ(f.dialogs.Shown()[0].text, question);
  EXPECT_EQ(f.dialogs.Shown()[0].defaultButton, Answer::No);
  EXPECT_EQ(f.history.entries[2].testTitle, "late model: Mon Jun 2 25  2:10 pm");

  // With entry 2 marked Save, clearing moves it up to index 1 and leaves index 2 empty. The three
  // dialogs shown so far are the two questions and the update message.
  f.history.entries[2].saveFlag = 1;
  f.dialogs.Answering(Answer::Yes);
  w.ClearHistory();
  EXPECT_EQ(f.history.entries[1].testTitle, "late model: Mon Jun 2 25  2:10 pm");
  EXPECT_TRUE(f.history.entries[2].Empty());
  ASSERT_EQ(f.dialogs.Shown().size(), 3u);
  EXPECT_EQ(f.dialogs.Shown()[2].title, "History Update");
  EXPECT_EQ(f.dialogs.Shown()[2].text,
            " 1 Tests were marked 'Save' and were moved to the top of the History Log list.");

  // With the mark removed, the next clear keeps nothing and shows only its question. The top entry
  // survives it.
  f.history.entries[1].saveFlag = 0;
  f.dialogs.Answering(Answer::Yes);
  w.ClearHistory();
  EXPECT_EQ(f.dialogs.Shown().size(), 4u);  // nothing kept, nothing to say
  EXPECT_TRUE(f.history.entries[1].Empty());
  EXPECT_FALSE(f.history.entries[0].Empty());
}

// In show-now mode a close is allowed, and both the close and a deactivation hide the window,
// giving two hides.
TEST(HistoryWindow, ClosingRulesByDisplayMode) {
  Fixture f;
  auto w = f.Window();
  f.state.core.config.historyDisplayMode = kHistoryShowNow;
  EXPECT_TRUE(w.CloseRequested());
  w.Deactivated();
  EXPECT_EQ(f.view.hides, 2);
  // In always-show mode the close is refused and a deactivation does not hide. DontShowHistory
  // hides once more and switches the mode to hide.
  f.state.core.config.historyDisplayMode = kHistoryAlwaysShow;
  EXPECT_FALSE(w.CloseRequested());
  w.Deactivated();
  EXPECT_EQ(f.view.hides, 2);
  w.DontShowHistory();
  EXPECT_EQ(f.view.hides, 3);
  EXPECT_EQ(f.state.core.config.historyDisplayMode, kHistoryHide);
}

// An explanatory column click shows a message. Column 4 shows nothing.
TEST(HistoryWindow, OtherColumnsExplainThemselves) {
  Fixture f;
  auto w = f.Window();
  w.CellClicked(1, kHistCarLengths);
  ASSERT_EQ(f.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.dialogs.Messages()[0].substr(0, 6), "CarLen");
  w.CellClicked(1, 4);  // a separator
  EXPECT_EQ(f.dialogs.Messages().size(), 1u);
}

}  // namespace
// GraphTests does nothing unless the window came from the graph screen. From there each choice
// turns on history mode, stores the choice and hides the window once.
TEST(HistoryWindow, GraphMenusChooseTheOverlayAndClose) {
  Fixture f;
  auto plain = f.Window();
  plain.GraphTests(1);  // only from the graph screen
  EXPECT_FALSE(f.state.results.graph.historyMode);
  EXPECT_EQ(f.view.hides, 0);

  auto fromGraph = f.Window(true);
  for (int choice : {2, 1, 0}) {
    fromGraph.GraphTests(choice);
    EXPECT_TRUE(f.state.results.graph.historyMode);
    EXPECT_EQ(f.state.results.graph.historyChoice, choice);
  }
  EXPECT_EQ(f.view.hides, 3);
}

}  // namespace ovw
