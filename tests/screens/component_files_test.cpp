// The component screens' File commands (engine as the example), the printed comment and
// footer, and Load from Torqwell.
#include "screens/component_files.h"

#include "screens/engine_import.h"
#include "screens/main_commands.h"
#include "screens/main_screen_texts.h"
#include "screens/print_comment.h"
#include "screens_fixture.h"
#include "sim/curve_import.h"

namespace ovw::test {
namespace {

// Uses the fixture's state, dialogs and file choosers; engine is the File command set for the
// engine kind.
class ComponentFilesTest : public ScreensTest {
 protected:
  SpecStore& specs = state.core.specs;
  ComponentFileCommands engine{state, kKindEngine};

  // Fills nonblank engine values and a comment, so an erase can be seen in each of them.
  void SomeEngine() {
    specs.SetText(kCubicInches, "358");
    specs.SetText(kClutchFlywheel, "1");
    specs.powerCurve[0] = {"5000", "400", "381"};
    specs.comments[kKindEngine] = "fresh heads";
  }
};

TEST_F(ComponentFilesTest, NewEngineErasesOnlyOnceTheSpecsAreSafe) {
  struct Case {
    const char* what;
    bool changed;
    std::vector<Answer> answers;
    bool saved;  // what the save window does
    bool erased;
  };
  // Each case lists the answers in the order the questions come: erase first, then save-first when
  // the engine changed.
  const Case cases[] = {
      {"No to erasing", false, {Answer::No}, false, false},
      {"unchanged engine", false, {Answer::Yes}, false, true},
      {"changed, not saved first", true, {Answer::Yes, Answer::No}, false, true},
      {"changed, Cancel", true, {Answer::Yes, Answer::Cancel}, false, false},
      {"changed, save window cancelled", true, {Answer::Yes, Answer::Yes}, false, false},
      {"changed, saved first", true, {Answer::Yes, Answer::Yes}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh dialog script per case keeps Shown() counting from 0.
    ScriptedDialogs fresh;
    state.ports.dialogs = &fresh;
    for (Answer a : c.answers) fresh.Answering(a);
    // Stands in for the save window: returns a library path when the case saves, nothing when the
    // window is cancelled.
    fileDialogs.saveToLibrary = [&](int) -> std::optional<std::string> {
      if (!c.saved) return std::nullopt;
      return P("ENGINE/mine").string();
    };
    SomeEngine();
    specs.SetText(kMatchedExampleEngine, "Built-358-Super-Late-Model");
    // Only the second flag depends on the case; the others start cleared.
    specs.changed = {0, c.changed ? 1 : 0, 0, 0};
    // New returns whether it erased; the file kind stays the engine either way.
    EXPECT_EQ(engine.New(), c.erased);
    EXPECT_EQ(specs.fileKind, kKindEngine);
    EXPECT_EQ(fresh.Shown()[0].title, kEraseAllSpecsTitle);
    EXPECT_EQ(fresh.Shown()[0].text, "Do you want to erase all these Engine specs?");
    // The erase question defaults to No.
    EXPECT_EQ(fresh.Shown()[0].defaultButton, Answer::No);
    if (c.answers.size() > 1) {
      EXPECT_EQ(fresh.Shown()[1].text, kSaveInputsText);
    }
    EXPECT_EQ(specs.powerCurve[0].rpm.empty(), c.erased);
    EXPECT_EQ(specs.Text(kMatchedExampleEngine).empty(), c.erased);  // an erased engine is no example
    if (c.erased) {
      // An erased engine leaves the clutch flywheel spec at "-1".
      EXPECT_EQ(specs.Text(kClutchFlywheel), "-1");
      // After an erase the engine flag is cleared and the vehicle flag is set.
      EXPECT_EQ(specs.changed.engine, 0);
      EXPECT_EQ(specs.changed.vehicle, 1);
    }
  }
}

TEST_F(ComponentFilesTest, SaveAsksOnlyWhenNothingChanged) {
  SomeEngine();
  // Untitled: the save window.
  fileDialogs.saveToLibrary = [](int) { return std::optional<std::string>(); };
  EXPECT_FALSE(engine.Save());
  EXPECT_EQ(fileDialogs.calls.back().what, "library save");

  // A named file with changes is written at once and its engine flag cleared, with no question.
  specs.files[kKindEngine] = {P("ENGINE/My 358").string(), "My 358"};
  specs.changed = {1, 1, 0, 0};
  EXPECT_TRUE(engine.Save());
  EXPECT_TRUE(std::filesystem::exists(P("ENGINE/My 358")));
  EXPECT_EQ(specs.changed.engine, 0);
  EXPECT_TRUE(dialogs.Shown().empty());

  // Nothing has changed since that save, so Save asks about the same file name; Cancel writes
  // nothing.
  dialogs.Answering(Answer::Cancel);
  EXPECT_FALSE(engine.Save());
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Save Specs to Same File Name?");
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "Save these Engine Specs to the Same File Name?\n\nNo changes have been made to the current Engine:\n\n"
      "      My 358\n\nTo save these Engine specs to a new name, you should have selected 'Save Engine As' or "
      "click on No now.");
  const size_t calls = fileDialogs.calls.size();
  // No to that question opens the save window, adding one chooser call.
  dialogs.Answering(Answer::No);
  engine.Save();
  EXPECT_EQ(fileDialogs.calls.size(), calls + 1);  // No goes to the save window

  // The rear suspension's Save writes an unchanged file at once.
  const size_t shown = dialogs.Shown().size();
  EXPECT_TRUE(engine.Save(/*askWhenUnchanged=*/false));
  EXPECT_EQ(dialogs.Shown().size(), shown);
  EXPECT_EQ(fileDialogs.calls.size(), calls + 1);
}

TEST_F(ComponentFilesTest, BeginnerLevelHasNoSavingButKeepsTheExamples) {
  // Beginner level 1 hides saved files, and SaveAs only explains with a help message and opens no
  // chooser.
  state.core.config.beginnerLevel = 1;
  EXPECT_FALSE(engine.SavedFilesOffered());
  EXPECT_FALSE(engine.SaveAs());
  EXPECT_EQ(dialogs.Shown().back().title, "Beginner Level Help");
  EXPECT_EQ(dialogs.Shown().back().text,
            "Saving Specs is not available when program is set to Beginner Level mode.");
  EXPECT_TRUE(fileDialogs.calls.empty());
  // Examples can still be opened; the chooser call records the examples folder and title "1".
  engine.OpenExample();
  EXPECT_EQ(fileDialogs.calls.back().folder, "examples");
  EXPECT_EQ(fileDialogs.calls.back().title, "1");
}

TEST(PrintedComment, OnlyCancelCancels) {
  ScriptedDialogs dialogs;
  // Empty input gives an empty comment, surrounding spaces are trimmed, and only a cancelled input
  // returns nullopt.
  dialogs.Typing("").Typing("  Heat race setup ").Typing(std::nullopt);
  EXPECT_EQ(AskPrintedComment(dialogs), std::optional<std::string>(""));
  EXPECT_EQ(AskPrintedComment(dialogs), std::optional<std::string>("Heat race setup"));
  EXPECT_EQ(AskPrintedComment(dialogs), std::nullopt);
  EXPECT_EQ(dialogs.Shown()[0].title, "Printed Comment");
  // The input box is offered a single space.
  EXPECT_EQ(dialogs.Shown()[0].offered, " ");
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "Enter a comment which will be printed at the bottom of this menu.\n\nClick on Cancel to abort printing.\n\n"
      "Click on OK or just press <Enter> to print no comment.");
}

TEST(PrintedComment, FooterDateAndTime) {
  struct Case {
    int year, month, day, hour, minute;
    std::string text;
  };
  const Case cases[] = {
      {2026, 12, 3, 21, 5, "12/3/26 9:05 pm"},
      {2007, 1, 31, 0, 0, "1/31/07 12:00 am"},
      {2030, 6, 9, 12, 30, "6/9/30 12:30 pm"},
      {2026, 7, 4, 11, 59, "7/4/26 11:59 am"},
  };
  for (const Case& c : cases) {
    std::tm t{};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.month - 1;
    t.tm_mday = c.day;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    EXPECT_EQ(FooterDateTime(t), c.text);
  }
  std::tm t{};
  // tm_year counts from 1900, so 126 is 2026; month 0 is January and the time is midnight.
  t.tm_year = 126;
  t.tm_mday = 1;
  // The footer is "Vehicle: ", the name, eight spaces and the date, then each comment on its own
  // line; one empty comment leaves a trailing newline.
  EXPECT_EQ(PrintFooter("Street-Stock", t, "Heat race", "Fresh heads"),
            "Vehicle: Street-Stock        1/1/26 12:00 am\nHeat race\nFresh heads");
  EXPECT_EQ(PrintFooter("Street-Stock", t, ""), "Vehicle: Street-Stock        1/1/26 12:00 am\n");
}

class LoadFromTorqwellTest : public ComponentFilesTest {
 protected:
  std::optional<EngineScreen> screen;
  void SetUp() override {
    SomeEngine();
    // The screen edits the same specs and is loaded from them, so the imports below can be read
    // through both.
    screen.emplace(specs, state.core.folder, dialogs);
    screen->Load();
  }
  void WriteCurve() {
    // Lines are CRLF: a title, the displacement, three more values, then rpm, torque and HP per
    // point.
    std::string s = "Torqwell - 406 Dirt\r\n406\r\n29.92\r\n60\r\n0\r\n0\r\n";
    for (int i = 0; i < 6; ++i) {
      // Six points from 4000 to 6500 rpm; HP is integer division, so the first point is 450 x 4000
      // / 5252 = 342.
      const int rpm = 4000 + 500 * i, tq = 450 - 10 * i;
      s += std::to_string(rpm) + "\r\n" + std::to_string(tq) + "\r\n" + std::to_string(tq * rpm / 5252) +
           "\r\n";
    }
    tmp.Write("ENGCURVE.QVK", s);
  }
};

TEST_F(LoadFromTorqwellTest, MissingCurveOffersTorqwell) {
  int switchOpened = 0;
  const auto openSwitch = [&switchOpened] { ++switchOpened; };
  // No to the first offer does nothing; Yes to the second opens the switch window; the curve stays
  // as it was.
  dialogs.Answering(Answer::No).Answering(Answer::Yes);
  EXPECT_FALSE(LoadFromTorqwell(state, *screen, openSwitch));
  EXPECT_EQ(switchOpened, 0);
  EXPECT_FALSE(LoadFromTorqwell(state, *screen, openSwitch));
  EXPECT_EQ(switchOpened, 1);
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Power Curve Not Found");
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "Power Curve from Torqwell was not found.\n\nDo you want to start up the Torqwell to create a power curve?");
  EXPECT_EQ(dialogs.Shown()[0].defaultButton, Answer::No);
  EXPECT_EQ(specs.powerCurve[0].rpm, "5000");
}

TEST_F(LoadFromTorqwellTest, NotStartedByTorqwellAsksThenImports) {
  WriteCurve();
  // Cancel to the not-running question loads nothing.
  dialogs.Answering(Answer::Cancel);
  EXPECT_FALSE(LoadFromTorqwell(state, *screen));
  EXPECT_EQ(dialogs.Shown()[0].title, "Torqwell Not Running");
  EXPECT_EQ(dialogs.Shown()[0].defaultButton, Answer::No);

  specs.changed.Clear();
  // No to the not-running question goes on to import; Yes to the summary and Yes to blanking the
  // comments follow.
  dialogs.Answering(Answer::No).Answering(Answer::Yes).Answering(Answer::Yes);
  EXPECT_TRUE(LoadFromTorqwell(state, *screen));
  EXPECT_EQ(dialogs.Shown()[2].title, kCurveSummaryTitle);
  EXPECT_EQ(dialogs.Shown()[3].title, "Blank Out Engine Comments");
  EXPECT_EQ(dialogs.Shown()[3].defaultButton, Answer::No);
  EXPECT_EQ(screen->Cell(0, kColumnRpm), "4000");
  EXPECT_EQ(screen->Text(kDisplacementSpec), "406");
  EXPECT_EQ(screen->EngineComment(), "");
  // The import marks two flags changed, and the window title comes from the file's first line.
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 1, 0, 0}));
  EXPECT_TRUE(state.core.startedByTorqwell);
  EXPECT_EQ(state.core.torqwellWindowTitle, "Torqwell - 406 Dirt");

  // Now counted as started by Torqwell: the curve is imported without the question.
  dialogs.Answering(Answer::No);  // the summary
  EXPECT_FALSE(LoadFromTorqwell(state, *screen));
  EXPECT_EQ(dialogs.Shown().back().title, kCurveSummaryTitle);
}

TEST_F(LoadFromTorqwellTest, YesToANewCurveOpensTheSwitchWindowAndLoadsNothing) {
  WriteCurve();
  int switchOpened = 0;
  // Yes to the not-running question opens the switch window instead of importing.
  dialogs.Answering(Answer::Yes);
  EXPECT_FALSE(LoadFromTorqwell(state, *screen, [&switchOpened] { ++switchOpened; }));
  EXPECT_EQ(switchOpened, 1);
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(specs.powerCurve[0].rpm, "5000");
  EXPECT_FALSE(state.core.startedByTorqwell);
}

TEST_F(LoadFromTorqwellTest, EngineProgramStartImportsAtOnceAndKeepsTheComment) {
  WriteCurve();
  // Started from the engine program, the curve is imported without the not-running question; No to
  // blanking keeps the comment.
  state.core.startMode = StartMode::kEngineProgram;
  dialogs.Answering(Answer::Yes).Answering(Answer::No);
  EXPECT_TRUE(LoadFromTorqwell(state, *screen));
  EXPECT_EQ(dialogs.Shown()[0].title, kCurveSummaryTitle);
  EXPECT_EQ(specs.comments[kKindEngine], "fresh heads");
}

}  // namespace
}  // namespace ovw::test
