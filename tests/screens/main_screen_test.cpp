// Start-up and exit of the main window with scripted answers, a fake window and a fake
// working copy: which messages and questions come, in which order, and which files are written.
#include "screens/main_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "screens/main_screen_texts.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

// Stands in for the window and keeps a record of every call the main screen makes.
// ShowCriticalProblem also checks that its title and text are the decimal comma problem before it
// returns the scripted answer.
class FakeView : public MainScreenView {
 public:
  std::string title, helpLine, comment;
  bool torqwellVisible = false;
  // True by default, because tip 15 is only offered while the summary is visible.
  bool summaryVisible = true;
  int summaryRefreshes = 0;
  std::vector<int> tips;
  std::vector<std::string> messageWindows;
  int criticalShown = 0;
  // Cancel by default, so a comma separator lets start-up go on unless a test asks to stop.
  CriticalProblemAnswer criticalAnswer = CriticalProblemAnswer::kCancel;
  bool minimised = false;

  void SetTitle(const std::string& t) override { title = t; }
  void SetHelpLine(const std::string& t) override { helpLine = t; }
  void SetComment(const std::string& t) override { comment = t; }
  std::string Comment() const override { return comment; }
  void SetTorqwellCommandsVisible(bool v) override { torqwellVisible = v; }
  void RefreshSummary() override { ++summaryRefreshes; }
  bool SummaryVisible() const override { return summaryVisible; }
  void ShowTip(int tip) override { tips.push_back(tip); }
  // Only the caption is kept; the start-up test compares it with the first line of WARNING.TXT.
  void ShowMessageWindow(const MessageText& m) override { messageWindows.push_back(m.caption); }
  CriticalProblemAnswer ShowCriticalProblem(const std::string& title, const std::string& text) override {
    EXPECT_EQ(title, "Critical Problem Encountered");
    EXPECT_EQ(text, DecimalCommaProblemText());
    ++criticalShown;
    return criticalAnswer;
  }
  void Minimise() override { minimised = true; }
};

// Counts reads, writes and saves and appends each one to a shared log. The exit tests compare the
// order of these calls against the hooks that log into the same string.
class FakeWorkingCopy : public WorkingCopyPort {
 public:
  int reads = 0, writes = 0, saves = 0;
  // Set it to kCancelled to make the Pitledger exit stay open.
  WorkingCopyWrite writeOutcome = WorkingCopyWrite::kWritten;
  WorkingCopyReadInfo readInfo;
  // Null means nothing is logged; the Fixture points it at its own log.
  std::string* log = nullptr;
  WorkingCopyReadInfo ReadWorkingCopy() override {
    ++reads;
    if (log) *log += "read;";
    return readInfo;
  }
  WorkingCopyWrite WriteWorkingCopy() override {
    ++writes;
    if (log) *log += "write;";
    return writeOutcome;
  }
  void SaveVehicleToLibrary() override {
    ++saves;
    if (log) *log += "save;";
  }
};

// Each Fixture gets a fresh temporary folder as the program folder, so configuration, baseline
// plot and lock files never leak between tests. tmp is declared first, so the folder exists before
// the constructor hands its path to state.
struct Fixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  FakeView view;
  FakeWorkingCopy workingCopy;
  AppState state;
  std::string log;
  MainScreenHooks hooks;

  // Every hook appends a fixed word to log and the automatic ones report success, so one string
  // records the order of working-copy calls and hooks together.
  explicit Fixture(StartMode mode = StartMode::kNormal) {
    state.core.folder = ProgramFolder(tmp.Path());
    state.core.startMode = mode;
    state.ports.dialogs = &dialogs;
    workingCopy.log = &log;
    hooks.workingCopy = &workingCopy;
    hooks.automaticEngineJob = [this] {
      log += "engine-job;";
      return true;
    };
    hooks.pitledgerResultsExport = [this] {
      log += "pitledger-export;";
      return true;
    };
    hooks.returnToTorqwell = [this] { log += "torqwell;"; };
    hooks.storeAnalysisSettings = [this] { log += "analysis-settings;"; };
  }
  // A configuration file as the program writes it.
  void WriteConfig(const ConfigFile& c) { ASSERT_TRUE(WriteConfigFile(tmp / kConfigFileName, c).ok); }
};

// With no configuration file the start-up stays silent, keeps the level at 0 and reads the working
// copy once, even over two activations.
TEST(MainScreenStartup, FirstRunWithoutFilesStartsExperiencedWithEveryTipToShow) {
  Fixture f;
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  screen.Load();
  EXPECT_EQ(f.view.helpLine, "Click on Spec Value for explanation of spec to be given here.");
  EXPECT_EQ(screen.Activate(), ActivationOutcome::kRunning);
  EXPECT_EQ(screen.Activate(), ActivationOutcome::kRunning);
  EXPECT_TRUE(f.dialogs.Messages().empty()) << "no configuration file yet is nothing to warn about";
  EXPECT_EQ(f.state.core.config.beginnerLevel, 0);
  EXPECT_EQ(f.workingCopy.reads, 1);
  // Two activations but one tip 15: the fake never sets the tip's flag, so the once-per-start rule
  // lives in the screen itself.
  EXPECT_EQ(f.view.tips,
            std::vector<int>{15});  // the tip window sets the flag; the model asks once per start
  EXPECT_EQ(f.view.title, " Ovalwright v3.5   Orrinvale   [  ]");
  EXPECT_EQ(
      f.view.helpLine,
      "Click on 'Vehicle Specs' buttons to see Vehicle specs.  Click on 'Calculate Performance' or 'Calc "
      "ET' button to see performance.  Click on 'Help' in menu line for more detailed info on options.");
  EXPECT_FALSE(f.view.torqwellVisible);
  // One summary refresh per activation.
  EXPECT_EQ(f.view.summaryRefreshes, 2);
}

// Sixty lines of "x" give a file that opens but whose number fields do not parse. That brings a
// warning, and the Beginner level falls back to 0.
TEST(MainScreenStartup, AConfigurationFileWithDamagedFieldsIsReported) {
  Fixture f;
  // The file is there and opens, but its number fields hold no numbers.
  {
    std::ofstream out(f.tmp / kConfigFileName, std::ios::binary);
    for (int i = 0; i < 60; ++i) out << "x\r\n";
  }
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  screen.Load();
  EXPECT_EQ(screen.Activate(), ActivationOutcome::kRunning);
  ASSERT_FALSE(f.dialogs.Shown().empty());
  EXPECT_EQ(f.dialogs.Shown()[0].text, "Possible Error reading Configuration File.");
  EXPECT_EQ(f.dialogs.Shown()[0].icon, Icon::Warning);
  EXPECT_EQ(f.state.core.config.beginnerLevel, 0);
}

// A written configuration and baseline plot file are read back: the changed flag and the plot cell
// (3, 4) come through, and the vehicle comment already held in state reaches the view.
TEST(MainScreenStartup, ReadsConfigurationBaselineAndChangedFlag) {
  Fixture f;
  ConfigFile c;
  c.vehicleChanged = 1;
  c.tips.Set(15, TipFlags::kNeverAgain);
  f.WriteConfig(c);
  BaselinePlotFile b;
  b.Set(3, 4, "77.5");
  ASSERT_TRUE(WriteBaselinePlotFile(f.tmp / kBaselinePlotFileName, b).ok);
  f.state.core.specs.comments[kKindVehicle] = "Street stock, 2 bbl";
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  screen.Activate();
  EXPECT_TRUE(f.dialogs.Shown().empty());
  EXPECT_EQ(f.state.core.specs.changed.vehicle, 1);
  EXPECT_EQ(f.state.core.baselinePlot.At(3, 4), "77.5");
  EXPECT_TRUE(f.view.tips.empty());  // tip 15 ticked "never again"
  EXPECT_EQ(f.view.comment, "Street stock, 2 bbl");
}

// A directory at the configuration path cannot be read as a file. The first activation moves it
// aside to the .bak name with its contents, and one message covers both activations.
TEST(MainScreenStartup, UnreadableConfigurationIsKeptAsideOnceAndNeverWrittenOver) {
  Fixture f;
  // A folder where the file belongs cannot be read, whoever runs the program.
  std::filesystem::create_directory(f.tmp / kConfigFileName);
  f.tmp.Write(std::string(kConfigFileName) + "/history", "25 tests");
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Activate(), ActivationOutcome::kRunning);
  screen.Activate();
  ASSERT_EQ(f.dialogs.Messages().size(), 1u);
  EXPECT_NE(f.dialogs.Messages()[0].find("It is kept as OVWCNFG35.QVK.bak"), std::string::npos);
  EXPECT_EQ(f.tmp.Read(std::string(kConfigFileName) + ".bak/history"), "25 tests");

  // At exit a new regular configuration file is written in its place, and the set-aside copy keeps
  // its contents.
  f.dialogs.Answering(Answer::Yes);
  EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
  EXPECT_TRUE(std::filesystem::is_regular_file(f.tmp / kConfigFileName));
  EXPECT_EQ(f.tmp.Read(std::string(kConfigFileName) + ".bak/history"), "25 tests");
}

// Both fixtures share the first one's folder. While the first screen is alive, the second start-up
// shows only the folder-in-use text and stops before reading the working copy.
TEST(MainScreenStartup, SecondProgramOnTheSameFolderIsToldAndStops) {
  Fixture first, second;
  second.state.core.folder = first.state.core.folder;
  MainScreen running(first.state, first.hooks, &first.view, ".");
  EXPECT_EQ(running.Activate(), ActivationOutcome::kRunning);
  MainScreen another(second.state, second.hooks, &second.view, ".");
  EXPECT_EQ(another.Activate(), ActivationOutcome::kStopProgram);
  EXPECT_EQ(second.dialogs.Messages(), std::vector<std::string>{FolderInUseText(first.tmp.Path().string())});
  EXPECT_EQ(second.workingCopy.reads, 0);
}

// With the summary hidden, tip 15 is not shown, even though the configuration leaves it enabled.
TEST(MainScreenStartup, TipFifteenNeedsTheSummary) {
  Fixture f;
  f.WriteConfig(ConfigFile{});
  f.view.summaryVisible = false;
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  screen.Activate();
  EXPECT_TRUE(f.view.tips.empty());
}

// Beginner level from the file shows the Beginner message on the first activation only. Switching
// back to Beginner through Preferences in the same run does not repeat it.
TEST(MainScreenStartup, BeginnerMessageOncePerRunAlsoFromPreferences) {
  Fixture f;
  ConfigFile c;
  c.beginnerLevel = 1;
  f.WriteConfig(c);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  screen.Activate();
  screen.Activate();
  screen.Preferences().ChooseExperiencedLevel();
  screen.Preferences().ChooseBeginnerLevel();
  ASSERT_EQ(f.dialogs.Shown().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Beginner Level Help");
  EXPECT_EQ(
      f.dialogs.Shown()[0].text,
      "The program is set to 'Beginner Level', which is very helpful if you are new to this program.  Some "
      "features will be visible but disabled to make the program less confusing, and more information "
      "messages will be given to familiarize you with the program.\n\nYou can select Experienced Level "
      "(turn off Beginner Level) at any time by clicking on Preferences shown at the top of the Main Menu.  "
      "However, until you are comfortable with the program, we recommend you DO NOT do this.");
}

// Starting at level 0, choosing Beginner in Preferences shows the message and sets the level to 1.
// The activation after that does not show it again.
TEST(MainScreenStartup, PreferencesBeginnerShowsTheMessageWhenNotYetShown) {
  Fixture f;
  f.WriteConfig(ConfigFile{});
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  screen.Activate();
  screen.Preferences().ChooseBeginnerLevel();
  screen.Activate();
  EXPECT_EQ(f.state.core.config.beginnerLevel, 1);
  ASSERT_EQ(f.dialogs.Shown().size(), 1u);
  EXPECT_EQ(f.dialogs.Shown()[0].title, "Beginner Level Help");
}

// Tip 15 is turned off so that only tip 20 can appear. It comes on the tenth activation, after
// which the count is held at 100. The forty more activations that follow never bring it back.
TEST(MainScreenStartup, TipTwentyOnTheTenthActivationOnly) {
  Fixture f;
  ConfigFile c;
  c.tips.Set(15, TipFlags::kNeverAgain);
  f.WriteConfig(c);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  for (int i = 1; i <= 9; ++i) screen.Activate();
  EXPECT_TRUE(f.view.tips.empty());
  screen.Activate();
  EXPECT_EQ(f.view.tips, std::vector<int>{20});
  EXPECT_EQ(screen.ActivationCount(), 100);
  for (int i = 0; i < 40; ++i) screen.Activate();  // flag still 0 (no tip window here), count stays 100
  EXPECT_EQ(f.view.tips, std::vector<int>{20});
}

// The first line of WARNING.TXT becomes the message window's caption, and a "." separator raises
// no comma problem.
TEST(MainScreenStartup, StartupMessageWindowAndDecimalComma) {
  Fixture f;
  f.WriteConfig(ConfigFile{});
  f.tmp.Write("TEXT/WARNING.TXT", "Before You Start\r\n\r\nCheck your tire sizes.\r\n");
  {
    MainScreen screen(f.state, f.hooks, &f.view, ".");
    screen.Activate();
    EXPECT_EQ(f.view.messageWindows, std::vector<std::string>{"Before You Start"});
    EXPECT_EQ(f.view.criticalShown, 0);
  }
  {
    // A "," separator shows the critical problem once; Cancel keeps the program running.
    Fixture g;
    g.WriteConfig(ConfigFile{});
    g.view.criticalAnswer = CriticalProblemAnswer::kCancel;
    MainScreen screen(g.state, g.hooks, &g.view, ",");
    EXPECT_EQ(screen.Activate(), ActivationOutcome::kRunning);
    EXPECT_EQ(g.view.criticalShown, 1);
    EXPECT_TRUE(g.view.messageWindows.empty());  // no WARNING.TXT: no window, the check still runs
  }
  {
    Fixture g;
    g.WriteConfig(ConfigFile{});
    // Stop ends start-up right after the working copy is read: the log holds nothing else.
    g.view.criticalAnswer = CriticalProblemAnswer::kStopProgram;
    MainScreen screen(g.state, g.hooks, &g.view, ",");
    EXPECT_EQ(screen.Activate(), ActivationOutcome::kStopProgram);
    EXPECT_EQ(g.log, "read;");  // nothing written: the program stops at once
  }
}

TEST(MainScreenStartup, DecimalCommaCheckUsesTheSystemSymbol) {
  EXPECT_FALSE(DecimalCommaProblem("."));
  EXPECT_TRUE(DecimalCommaProblem(","));
  EXPECT_FALSE(DecimalCommaProblem("\xD9\xAB"));  // Arabic decimal separator: not a comma
}

// In engine program mode the intro message explains the Torqwell loading steps, and the Torqwell
// commands are shown.
TEST(MainScreenStartup, EngineProgramIntro) {
  Fixture f(StartMode::kEngineProgram);
  f.WriteConfig(ConfigFile{});
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  screen.Activate();
  EXPECT_EQ(f.dialogs.Messages(), std::vector<std::string>{"You are now in the Ovalwright.\n"
                                                           "  -  Click on the Engine Specs button.\n"
                                                           "  -  Select 'Full Power Curve' as the Method\n"
                                                           "     of Describing Power Curve (if necessary).\n"
                                                           "  -  Click on the 'Load from Torqwell'\n"
                                                           "     button under the power graph."});
  EXPECT_TRUE(f.view.torqwellVisible);
}

TEST(MainScreenStartup, PitledgerIntroBothWays) {
  const std::string first =
      "When you quit the Ovalwright, results and settings for the file you have open at that time will be sent "
      "back to the Pitledger program.";
  // Both values of the no-vehicle flag share the opening sentence, which has no final period. The
  // period, or the rest of the sentence, comes from the branch.
  for (bool none : {true, false}) {
    Fixture f(StartMode::kPitledger);
    f.WriteConfig(ConfigFile{});
    f.workingCopy.readInfo.pitledgerSentNoVehicle = none;
    MainScreen screen(f.state, f.hooks, &f.view, ".");
    screen.Activate();
    ASSERT_EQ(f.dialogs.Messages().size(), 1u);
    const std::string text = f.dialogs.Messages()[0];
    EXPECT_EQ(text.rfind(first, 0), 0u);
    if (none) {
      EXPECT_EQ(text,
                first +
                    ".  You did not have a Ovalwright vehicle file in the Pitledger, so you can open or "
                    "create one now in the Ovalwright.");
    } else {
      EXPECT_EQ(text, first +
                          " with the Ovalwright vehicle file saved in the Pitledger program.\n\nIf you just "
                          "wanted to update the calculations, you can quit the Ovalwright as soon as these "
                          "intro messages are gone.");
    }
    EXPECT_FALSE(f.view.torqwellVisible);
  }
}

// Automatic modes run their job right after the read and end without any dialog.
TEST(MainScreenStartup, AutomaticModesDoTheirJobAndEndWithoutAWindow) {
  {
    Fixture f(StartMode::kEngineAutomatic);
    f.WriteConfig(ConfigFile{});
    // A null view is accepted in the engine mode.
    MainScreen screen(f.state, f.hooks, nullptr, ".");
    EXPECT_EQ(screen.Activate(), ActivationOutcome::kEndProgram);
    EXPECT_EQ(f.log, "read;engine-job;");
    EXPECT_TRUE(f.dialogs.Shown().empty());
  }
  {
    Fixture f(StartMode::kPitledgerAutomatic);
    ConfigFile c;
    c.beginnerLevel = 1;  // no Beginner message: the program ends before
    f.WriteConfig(c);
    // The Pitledger automatic mode minimises the view. Although the separator is ",", no critical
    // problem is shown and no Beginner message appears, because the program ends first.
    MainScreen screen(f.state, f.hooks, &f.view, ",");
    EXPECT_EQ(screen.Activate(), ActivationOutcome::kEndProgram);
    EXPECT_EQ(f.log, "read;pitledger-export;");
    EXPECT_TRUE(f.view.minimised);
    EXPECT_TRUE(f.dialogs.Shown().empty());
    EXPECT_EQ(f.view.criticalShown, 0);
  }
}

// Exit sequence.

TEST(MainScreenExit, NoOrCancelAtQuitKeepsTheProgramOpenAndWritesNothing) {
  // No and Cancel at the untitled quit question both keep the program open. Nothing is logged and
  // no configuration file is created.
  for (Answer a : {Answer::No, Answer::Cancel}) {
    Fixture f;
    f.dialogs.Answering(a);
    MainScreen screen(f.state, f.hooks, &f.view, ".");
    EXPECT_EQ(screen.Exit(), ExitOutcome::kStay);
    ASSERT_EQ(f.dialogs.Shown().size(), 1u);
    EXPECT_EQ(f.dialogs.Shown()[0].title, "");
    EXPECT_EQ(f.dialogs.Shown()[0].text, "Quit Ovalwright ?");
    EXPECT_EQ(f.dialogs.Shown()[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(f.log, "");
    EXPECT_FALSE(std::filesystem::exists(f.tmp / kConfigFileName));
  }
}

// With an unchanged vehicle one Yes is enough: the working copy is written, then the analysis
// settings. The view's comment is stored in the specs. The configuration and baseline plot files
// are written, and ENGCURVE.QVK is removed.
TEST(MainScreenExit, UnchangedVehicleWritesWorkingCopyAndSettingsAndEnds) {
  Fixture f;
  f.tmp.Write("ENGCURVE.QVK", "Torqwell\r\n");
  f.view.comment = "New shocks";
  f.dialogs.Answering(Answer::Yes);
  f.state.core.config.beginnerLevel = 1;
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
  EXPECT_EQ(f.log, "write;analysis-settings;");
  EXPECT_EQ(f.state.core.specs.comments[kKindVehicle], "New shocks");
  EXPECT_EQ(ReadConfigFile(f.tmp / kConfigFileName).config.beginnerLevel, 1);
  EXPECT_TRUE(std::filesystem::exists(f.tmp / kBaselinePlotFileName));
  EXPECT_FALSE(std::filesystem::exists(f.tmp / "ENGCURVE.QVK"));
  EXPECT_EQ(f.dialogs.Questions().size(), 1u);
}

// The working copy is written before the Save Your Changes question. Cancelling there keeps the
// program open with that write done, but writes no configuration.
TEST(MainScreenExit, CancelAtSaveChangesKeepsRunningWithTheWorkingCopyWritten) {
  Fixture f;
  f.state.core.specs.changed.vehicle = 1;
  f.state.core.specs.files[kKindVehicle] = {"/x/OVWDATA/LATEMOD", "LATEMOD"};
  f.dialogs.Answering(Answer::Yes).Answering(Answer::Cancel);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Exit(), ExitOutcome::kStay);
  EXPECT_EQ(f.log, "write;");
  EXPECT_FALSE(std::filesystem::exists(f.tmp / kConfigFileName));
  ASSERT_EQ(f.dialogs.Shown().size(), 2u);
  const auto& q = f.dialogs.Shown()[1];
  EXPECT_EQ(q.title, "Save Your Changes ?");
  EXPECT_EQ(q.buttons, Buttons::YesNoCancel);
  // The library display name appears three times in the question text.
  EXPECT_EQ(
      q.text,
      "Save your changes to the Library copy of:\n\nLATEMOD\n\n(Even if you do not save these changes to the "
      "Library copy of LATEMOD now, they are maintained in the temporary, working copy of LATEMOD which is "
      "brought up on the main screen the next time you start the program.)");
}

TEST(MainScreenExit, YesAtSaveChangesSavesToTheLibraryThenEnds) {
  Fixture f;
  f.state.core.specs.changed.vehicle = 1;
  f.dialogs.Answering(Answer::Yes).Answering(Answer::Yes);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
  // The library save comes between the working copy write and the analysis settings.
  EXPECT_EQ(f.log, "write;save;analysis-settings;");
}

// Declining the save stores the changed flag in the configuration, which the next start reads back
// into the specs.
TEST(MainScreenExit, NoAtSaveChangesRemembersTheChangeForTheNextStart) {
  Fixture f;
  f.state.core.specs.changed.vehicle = 1;
  f.dialogs.Answering(Answer::Yes).Answering(Answer::No);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
  EXPECT_EQ(f.log, "write;analysis-settings;");
  EXPECT_EQ(ReadConfigFile(f.tmp / kConfigFileName).config.vehicleChanged, 1);
}

// The suspension options are only written once the program has read them. On the first exit they
// are set but unread, so the file still holds 0.
TEST(MainScreenExit, SuspensionSettingsAreWrittenOnceTheyWereRead) {
  Fixture f;
  f.dialogs.Answering(Answer::Yes);
  f.state.suspension.front.options.showSpindleAngle = true;
  f.state.suspension.front.options.darkBackground = true;
  {
    MainScreen screen(f.state, f.hooks, &f.view, ".");
    EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
  }
  // Never read this run (the front screen was not opened): the file keeps what it had.
  EXPECT_EQ(ReadConfigFile(f.tmp / kConfigFileName).config.frontShowsSpindleAngle, 0);
  // The same state with the read flag set now writes both front options as 1.
  f.state.suspension.settingsRead = true;
  f.dialogs.Answering(Answer::Yes);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
  const ConfigFile written = ReadConfigFile(f.tmp / kConfigFileName).config;
  EXPECT_EQ(written.frontShowsSpindleAngle, 1);
  EXPECT_EQ(written.frontDarkGrey, 1);
}

// In engine program mode the hand-back to Torqwell comes last, after the analysis settings.
TEST(MainScreenExit, EngineProgramModeHandsBackToTorqwell) {
  Fixture f(StartMode::kEngineProgram);
  f.dialogs.Answering(Answer::Yes);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
  EXPECT_EQ(f.log, "write;analysis-settings;torqwell;");
}

// The first line of the curve file becomes the Torqwell window title. The hook checks that it is
// already set at hand-over, while the file itself is removed by the end of Exit.
TEST(MainScreenExit, TorqwellsTitleIsReadBeforeItsCurveFileGoes) {
  Fixture f(StartMode::kEngineProgram);
  f.tmp.Write("ENGCURVE.QVK", "Torqwell - 406 Dirt\r\n406\r\n29.92\r\n60\r\n0\r\n0\r\n");
  std::string titleAtHandOver;
  f.hooks.returnToTorqwell = [&f, &titleAtHandOver] { titleAtHandOver = f.state.core.torqwellWindowTitle; };
  f.dialogs.Answering(Answer::Yes);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
  EXPECT_EQ(titleAtHandOver, "Torqwell - 406 Dirt");
  EXPECT_FALSE(std::filesystem::exists(f.tmp / "ENGCURVE.QVK"));
}

// The Torqwell commands show for a normal start only after a Torqwell curve was loaded, always in
// engine program mode, and never for a Pitledger start.
TEST(MainScreenStartup, TorqwellCommandsFollowWhoStartedTheSession) {
  struct Case {
    StartMode mode;
    bool curveLoaded;  // a Torqwell curve was loaded on the engine screen in this session
    bool visible;
  };
  const Case cases[] = {
      {StartMode::kNormal, false, false},
      {StartMode::kNormal, true, true},
      {StartMode::kEngineProgram, false, true},
      {StartMode::kPitledger, false, false},
  };
  for (const Case& c : cases) {
    Fixture f(c.mode);
    f.state.core.startedByTorqwell = c.curveLoaded;
    MainScreen screen(f.state, f.hooks, &f.view, ".");
    screen.Load();
    screen.Activate();
    EXPECT_EQ(f.view.torqwellVisible, c.visible) << static_cast<int>(c.mode) << " " << c.curveLoaded;
  }
}

// In Pitledger mode a changed vehicle raises no save question, so one answer suffices. The export
// runs before the working copy write, and neither the configuration nor the baseline plot file is
// written.
TEST(MainScreenExit, PitledgerModeExportsWritesAndEndsWithoutSettings) {
  Fixture f(StartMode::kPitledger);
  f.state.core.specs.changed.vehicle = 1;  // no save question in the Pitledger modes
  f.dialogs.Answering(Answer::Yes);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
  EXPECT_EQ(f.log, "pitledger-export;write;");
  EXPECT_FALSE(std::filesystem::exists(f.tmp / kConfigFileName));
  EXPECT_FALSE(std::filesystem::exists(f.tmp / kBaselinePlotFileName));
}

// A cancelled working copy write in Pitledger mode keeps the program open.
TEST(MainScreenExit, PitledgerCancelStaysOpen) {
  Fixture f(StartMode::kPitledger);
  f.workingCopy.writeOutcome = WorkingCopyWrite::kCancelled;
  f.dialogs.Answering(Answer::Yes);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Exit(), ExitOutcome::kStay);
}

// A 450-character comment is cut to its first 400 when stored, even though the answer No keeps the
// program open.
TEST(MainScreenExit, CommentIsCutTo400Characters) {
  Fixture f;
  f.view.comment = std::string(450, 'x');
  f.dialogs.Answering(Answer::No);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  screen.Exit();
  EXPECT_EQ(f.state.core.specs.comments[kKindVehicle].size(), 400u);
}

// A directory at the configuration path makes the settings write fail. A single message names the
// Configuration File, and the program still ends.
TEST(MainScreenExit, SettingsWriteFailureIsReportedAndTheProgramStillEnds) {
  Fixture f;
  std::filesystem::create_directory(f.tmp / kConfigFileName);  // a folder where the file belongs
  f.dialogs.Answering(Answer::Yes);
  MainScreen screen(f.state, f.hooks, &f.view, ".");
  EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
  ASSERT_EQ(f.dialogs.Messages().size(), 1u);
  EXPECT_NE(f.dialogs.Messages()[0].find("Configuration File"), std::string::npos);
}

}  // namespace
}  // namespace ovw
