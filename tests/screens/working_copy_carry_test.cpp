// The vehicle on the screen at exit comes back at the next start: exit writes the working copy
// through the vehicle files, the next first activation reads it.
#include <gtest/gtest.h>

#include "files/file_kinds.h"
#include "screens/files_working_copy.h"
#include "screens/main_screen.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

class QuietView : public MainScreenView {
 public:
  std::string comment;
  void SetTitle(const std::string&) override {}
  void SetHelpLine(const std::string&) override {}
  void SetComment(const std::string& t) override { comment = t; }
  std::string Comment() const override { return comment; }
  void SetTorqwellCommandsVisible(bool) override {}
  void RefreshSummary() override {}
  bool SummaryVisible() const override { return false; }
  void ShowTip(int) override {}
  void ShowMessageWindow(const MessageText&) override {}
  CriticalProblemAnswer ShowCriticalProblem(const std::string&, const std::string&) override {
    return CriticalProblemAnswer::kCancel;
  }
  void Minimise() override {}
};

TEST(WorkingCopyCarry, ExitThenStartGivesBackTheSameVehicle) {
  test::TempFolder tmp;
  {
    test::ScriptedDialogs dialogs;
    AppState state;
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
    state.core.specs.SetText(2, 0, "3100");
    state.core.specs.SetText(5, 10, "12");
    state.core.specs.powerCurve[0] = {"5000", "400", "381"};
    state.core.specs.changed.vehicle = 1;
    FilesWorkingCopy workingCopy(state);
    MainScreenHooks hooks;
    hooks.workingCopy = &workingCopy;
    QuietView view;
    view.comment = "Tested at the half-mile";
    MainScreen screen(state, hooks, &view, ".");
    dialogs.Answering(Answer::Yes).Answering(Answer::No);  // Quit? Yes; Save Your Changes? No
    EXPECT_EQ(screen.Exit(), ExitOutcome::kEnd);
    EXPECT_TRUE(std::filesystem::exists(tmp / kWorkingCopyName));
  }
  test::ScriptedDialogs dialogs;
  AppState state;
  state.core.folder = ProgramFolder(tmp.Path());
  state.ports.dialogs = &dialogs;
  FilesWorkingCopy workingCopy(state);
  MainScreenHooks hooks;
  hooks.workingCopy = &workingCopy;
  QuietView view;
  MainScreen screen(state, hooks, &view, ".");
  screen.Load();
  EXPECT_EQ(screen.Activate(), ActivationOutcome::kRunning);
  EXPECT_EQ(state.core.specs.Text(2, 0), "3100");
  EXPECT_EQ(state.core.specs.Text(5, 10), "12");
  EXPECT_EQ(state.core.specs.powerCurve[0].hp, "381");
  // Each comment line read back carries its line end.
  EXPECT_EQ(state.core.specs.comments[kKindVehicle], "Tested at the half-mile\r\n");
  EXPECT_EQ(view.comment, "Tested at the half-mile\r\n");
  EXPECT_EQ(state.core.specs.changed.vehicle, 1);  // the change made before exit is still known
}

}  // namespace
}  // namespace ovw
