// Torqwell's side of the companion exchange: the switch window's branches, the return to
// Torqwell's window, and the unattended job's stop forms.
#include "screens/torqwell_exchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>

#include "screens/automatic_start.h"
#include "screens/engine_import.h"
#include "screens_fixture.h"
#include "sim/curve_import.h"
#include "sim/input_checks.h"

namespace ovw::test {
namespace {

// Stands in for the Launcher port. It records each program start and window activation in call
// order, and it reports a window as raised only when that title is listed in windows, so a test
// decides which programs count as running.
class FakeLauncher : public Launcher {
 public:
  std::vector<std::string> windows;  // titles of the windows that are open
  // The value each StartProgram call returns.
  bool startWorks = true;
  // Every title passed to ActivateWindow, including titles that matched no open window.
  std::vector<std::string> activated;
  // Each StartProgram call, kept as the program path and its argument list.
  std::vector<std::pair<std::string, std::vector<std::string>>> started;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return startWorks;
  }
  // Always reports failure.
  bool OpenDocument(const std::string&) override { return false; }
  bool ActivateWindow(const std::string& title) override {
    activated.push_back(title);
    return std::find(windows.begin(), windows.end(), title) != windows.end();
  }
};

// Hands out scripted File Seek results, front first, and records the file name of every request. A
// request with nothing left to hand out fails the test and returns no path, so each test must
// script every search it causes. An empty optional stands for a search that found nothing.
class FakeSeek : public FileSeekPort {
 public:
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> asked;
  std::optional<std::string> Seek(const FileSeekTarget& target) override {
    asked.push_back(target.fileName);
    if (answers.empty()) {
      ADD_FAILURE() << "Unscripted File Seek";
      return std::nullopt;
    }
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

// The launcher is installed into the state's ports in the constructor, so code that reads
// state.ports.launcher uses the same fake as the switch windows built here. config refers into
// state, so the tests check a window's saved choice there directly.
class TorqwellExchangeTest : public ScreensTest {
 protected:
  FakeLauncher launcher;
  FakeSeek seek;
  ConfigFile& config = state.core.config;

  TorqwellExchangeTest() { state.ports.launcher = &launcher; }
  // Each call builds a new switch window over the same config, dialogs and fakes. Their records
  // therefore add up across every window one test builds.
  EngineProgramSwitch Switch() { return EngineProgramSwitch(config, dialogs, launcher, seek); }
  // A custom engine program in the temporary folder.
  void CustomProgramIn(const std::string& folder, EngineProgramSwitch& window) {
    // Only writes the executable and fills in the custom entry; the caller still has to set the
    // folder the program is started from.
    tmp.Write(folder + "/torq-sim", "#!/bin/sh\n");
    window.Choose(kCustomEngineProgram);
    window.SetCustomExecutable("torq-sim");
    window.SetCustomTitle("Torq Sim 2");
  }
};

// Entry 1's window is listed as open, so OK only raises it. Nothing is started, no dialog appears,
// and the choice is still saved.
TEST_F(TorqwellExchangeTest, SwitchRaisesARunningProgramWithoutStartingIt) {
  launcher.windows = {"Torqwell Pro"};
  EngineProgramSwitch window = Switch();
  window.Choose(1);
  EXPECT_EQ(window.OkSwitch(), SwitchOutcome::kRaised);
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(config.companionProgram, 1);
}

// The start path is the chosen folder joined with the executable name, and "/E" is the only
// argument. The new program's window is then activated by the custom title, not by the name.
TEST_F(TorqwellExchangeTest, SwitchStartsTheProgramWithEAsItsOwnArgument) {
  EngineProgramSwitch window = Switch();
  CustomProgramIn("Torq Sim", window);
  window.SetCustomFolder((tmp / "Torq Sim").string());
  EXPECT_EQ(window.OkSwitch(), SwitchOutcome::kStarted);
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].first, (tmp / "Torq Sim" / "torq-sim").string());
  EXPECT_EQ(launcher.started[0].second, std::vector<std::string>{"/E"});
  EXPECT_EQ(launcher.activated, std::vector<std::string>{"Torq Sim 2"});
  // Fields 18 to 21 keep the choice.
  EXPECT_EQ(config.companionProgram, kCustomEngineProgram);
  EXPECT_EQ(config.companionFolders[kCustomEngineProgram], (tmp / "Torq Sim").string());
  EXPECT_EQ(config.customCompanionExe, "torq-sim");
  EXPECT_EQ(config.customCompanionTitle, "Torq Sim 2");
}

// The three blocks share the seek and launcher records. The first search finds the program and
// starts it. The second search finds nothing. Answering No asks for no search at all. That is why
// two searches and one start are counted.
TEST_F(TorqwellExchangeTest, SwitchNotFoundThenFileSeekFindsItOrNot) {
  tmp.Write("found/torqwell", "#!/bin/sh\n");
  {
    // Not in its folder; File Seek finds it, the folder is remembered and it starts.
    EngineProgramSwitch window = Switch();
    window.Choose(0);
    dialogs.Answering(Answer::Yes);
    // The folder stored for entry 0 is the parent of this path, not the path itself.
    seek.answers = {(tmp / "found" / "torqwell").string()};
    EXPECT_EQ(window.OkSwitch(), SwitchOutcome::kStarted);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].title, kProgramNotFoundTitle);
    EXPECT_EQ(dialogs.Shown()[0].text,
              "The Program EXE File of   torqwell   was not found where it was expected.\n\n"
              "Do you want the program to look for it?");
    EXPECT_EQ(seek.asked, std::vector<std::string>{"torqwell"});
    EXPECT_EQ(config.companionFolders[0], (tmp / "found").string());
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].first, (tmp / "found" / "torqwell").string());
  }
  {
    // Not found anywhere.
    EngineProgramSwitch window = Switch();
    window.Choose(2);
    dialogs.Answering(Answer::Yes);
    seek.answers = {std::nullopt};
    EXPECT_EQ(window.OkSwitch(), SwitchOutcome::kNotFound);
    EXPECT_EQ(dialogs.Shown().back().text, kTorqwellNotLocatedText);
    EXPECT_TRUE(config.companionFolders[2].empty());
  }
  {
    // No: nothing is searched.
    EngineProgramSwitch window = Switch();
    window.Choose(3);
    dialogs.Answering(Answer::No);
    EXPECT_EQ(window.OkSwitch(), SwitchOutcome::kNotFound);
    // Both searches came from the earlier blocks; answering No added none.
    EXPECT_EQ(seek.asked.size(), 2u);
  }
  EXPECT_EQ(launcher.started.size(), 1u);
}

// Either an empty field or a name that is not a bare file name, one with a slash or "..", makes OK
// return invalid. In those cases nothing is activated or started, and the configuration keeps its
// defaults.
TEST_F(TorqwellExchangeTest, CustomEntryNeedsAPlainNameAndATitle) {
  struct Case {
    const char* executable;
    const char* title;
    const char* message;
  };
  const Case cases[] = {
      {"", "Torq Sim", kCustomFieldsMissingText},
      {"torq-sim", "", kCustomFieldsMissingText},
      {"bin/torq-sim", "Torq Sim", kExecutableNameText},
      {"..", "Torq Sim", kExecutableNameText},
  };
  for (const Case& c : cases) {
    EngineProgramSwitch window = Switch();
    window.Choose(kCustomEngineProgram);
    window.SetCustomExecutable(c.executable);
    window.SetCustomTitle(c.title);
    EXPECT_EQ(window.OkSwitch(), SwitchOutcome::kInvalid) << c.executable << "|" << c.title;
    // An rfind at position 0 that returns 0 is a prefix check, so the shown text may carry more
    // after the expected message.
    EXPECT_EQ(dialogs.Shown().back().text.rfind(c.message, 0), 0u) << dialogs.Shown().back().text;
  }
  EXPECT_TRUE(launcher.activated.empty());
  EXPECT_TRUE(launcher.started.empty());
  // Nothing was switched to: the configuration is as it was.
  EXPECT_EQ(config.companionProgram, 0);
  EXPECT_TRUE(config.customCompanionExe.empty());
}

// A stored choice of 9 is out of range, and the window falls back to entry 0. Look For It is
// enabled only for the chosen entry, and the custom fields only for the custom entry. Each
// built-in entry 0 to 3 has a bare executable name, a title and an absolute default folder.
TEST_F(TorqwellExchangeTest, ChoiceEnablesItsOwnFieldsAndLookForIt) {
  config.companionProgram = 9;  // a damaged configuration
  EngineProgramSwitch window = Switch();
  EXPECT_EQ(window.Choice(), 0);
  EXPECT_FALSE(window.CustomFieldsEnabled());
  EXPECT_TRUE(window.LookForItEnabled(0));
  EXPECT_FALSE(window.LookForItEnabled(kCustomEngineProgram));
  window.Choose(kCustomEngineProgram);
  EXPECT_TRUE(window.CustomFieldsEnabled());
  EXPECT_TRUE(window.LookForItEnabled(kCustomEngineProgram));
  EXPECT_FALSE(window.LookForItEnabled(0));
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(window.Executable(i).empty());
    EXPECT_EQ(window.Executable(i).find('/'), std::string::npos);
    EXPECT_FALSE(window.Title(i).empty());
    EXPECT_EQ(window.Folder(i)[0], '/');
  }
}

// A successful search stores the parent folder of the found file in both the window and the
// config. A failed search shows the not-located text and keeps the folder that was found before.
TEST_F(TorqwellExchangeTest, LookForItRemembersTheFolderFound) {
  EngineProgramSwitch window = Switch();
  window.Choose(1);
  seek.answers = {"/home/ed/apps/torqwell-pro", std::nullopt};
  EXPECT_TRUE(window.LookForIt());
  EXPECT_EQ(window.Folder(1), "/home/ed/apps");
  EXPECT_EQ(config.companionFolders[1], "/home/ed/apps");
  EXPECT_FALSE(window.LookForIt());
  EXPECT_EQ(dialogs.Shown().back().text, kVehicleProgramNotLocatedText);
  EXPECT_EQ(window.Folder(1), "/home/ed/apps");

  // A custom name with a folder in it is refused before any search.
  window.Choose(kCustomEngineProgram);
  window.SetCustomExecutable("apps/torq");
  EXPECT_FALSE(window.LookForIt());
  // Still the two searches above: the custom name with a slash in it was refused without a search.
  EXPECT_EQ(seek.asked.size(), 2u);
}

// The first line of ENGCURVE.QVK is taken as Torqwell's window title and kept in the state. When
// that window is listed, raising it succeeds with no dialog and no switch window.
TEST_F(TorqwellExchangeTest, ReturnRaisesTorqwellByTheTitleInItsCurveFile) {
  tmp.Write("ENGCURVE.QVK", "Torqwell - 406 Dirt\r\n406\r\n29.92\r\n60\r\n0\r\n0\r\n5000\r\n450\r\n428\r\n");
  launcher.windows = {"Torqwell - 406 Dirt"};
  bool switchOpened = false;
  EXPECT_TRUE(ReturnToTorqwell(state, true, [&] { switchOpened = true; }));
  EXPECT_EQ(state.core.torqwellWindowTitle, "Torqwell - 406 Dirt");
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_FALSE(switchOpened);
}

// No window is listed, so the kept title counts as lost. The question defaults to No. Answering No
// does nothing. Answering Yes calls the given function, which opens the switch window. When asking
// is off, nothing is shown or opened.
TEST_F(TorqwellExchangeTest, LostTorqwellAsksThenOpensTheSwitchWindow) {
  state.core.torqwellWindowTitle = "Torqwell - 406 Dirt";
  int switchOpened = 0;
  dialogs.Answering(Answer::No).Answering(Answer::Yes);
  EXPECT_FALSE(ReturnToTorqwell(state, true, [&] { ++switchOpened; }));
  EXPECT_EQ(switchOpened, 0);
  EXPECT_FALSE(ReturnToTorqwell(state, true, [&] { ++switchOpened; }));
  EXPECT_EQ(switchOpened, 1);
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Torqwell Not Running");
  EXPECT_EQ(dialogs.Shown()[0].text,
            "Lost Torqwell 'Torqwell - 406 Dirt' Program, do you want to restart it?");
  EXPECT_EQ(dialogs.Shown()[0].defaultButton, Answer::No);
  // At exit nothing is asked.
  EXPECT_FALSE(ReturnToTorqwell(state, false, [&] { ++switchOpened; }));
  EXPECT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(switchOpened, 1);
}

// Each round first leaves an old answer in LapDtOut.txt. A failed job must overwrite it with a
// stop form: seven zero lines first, then the reason. The dialog must name the transfer error
// number.
TEST_F(TorqwellExchangeTest, AutomaticJobLeavesAStopFormInsteadOfAnOldAnswer) {
  struct Case {
    const char* curve;  // nullptr: no ENGCURVE.QVK
    int transferError;
    const char* reason;
  };
  const Case cases[] = {
      {nullptr, kTransferCurveMissing, kCurveMissingReason},
      {"Torqwell\r\n406\r\n29.92\r\n60\r\n0\r\n0\r\n", kTransferCurveRefused, kCurveRefusedText},
  };
  for (const Case& c : cases) {
    tmp.Write("LapDtOut.txt", "7200\r\n5100\r\n15.02\r\n");  // the last run's answer
    // Removing the file each round keeps a curve written in an earlier round out of the next one.
    std::filesystem::remove(tmp / "ENGCURVE.QVK");
    if (c.curve) tmp.Write("ENGCURVE.QVK", c.curve);
    state.core.startMode = StartMode::kEngineAutomatic;
    EXPECT_FALSE(RunAutomaticEngineJob(state));
    const std::string answer = tmp.Read("LapDtOut.txt");
    EXPECT_EQ(answer.rfind("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", 0), 0u) << answer;
    EXPECT_NE(answer.find(c.reason), std::string::npos) << answer;
    EXPECT_EQ(
        dialogs.Shown().back().text.rfind("Torqwell Transfer error # " + std::to_string(c.transferError), 0),
        0u);
  }
}

TEST_F(TorqwellExchangeTest, AutomaticStartExitsOneWithoutAnAnswer) {
  // The job's answer decides the exit status.
  for (const bool answered : {true, false}) {
    state.core.startMode = StartMode::kEngineAutomatic;
    MainScreenHooks hooks;
    hooks.automaticEngineJob = [answered] { return answered; };
    std::ostringstream messages;
    EXPECT_EQ(RunAutomaticStart(state, hooks, messages), answered ? 0 : 1);
  }
}

}  // namespace
}  // namespace ovw::test
