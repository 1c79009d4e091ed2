// Shared fixture of the screen-model tests: a temporary program folder with the shipped data,
// the program state with scripted dialogs, and fakes of the file dialogs and the tip window.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/help_tips.h"
#include "screens/app_state.h"
#include "support/lap_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw::test {

// File dialogs whose answers the test queues; the library windows answer through functions the
// test sets (by default: nothing chosen, nothing saved).
class FakeFileDialogs : public FileDialogs {
 public:
  struct Call {
    std::string what;
    std::string title;
    std::string folder;
    std::string filter;
  };
  std::deque<std::optional<std::string>> chosen;  // answers of the system choosers
  std::function<std::optional<std::string>(int, bool)> openFromLibrary;
  std::function<std::optional<std::string>(int)> saveToLibrary;
  std::vector<Call> calls;

  std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override {
    calls.push_back({"open", title, folder, filter});
    return Next();
  }
  std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override {
    calls.push_back({"save", title, folder, filter});
    return Next();
  }
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override {
    calls.push_back({"folder", title, folder, ""});
    return Next();
  }
  std::optional<std::string> OpenFromLibrary(int kind, bool examples) override {
    calls.push_back({"library open", std::to_string(kind), examples ? "examples" : "mine", ""});
    return openFromLibrary ? openFromLibrary(kind, examples) : std::nullopt;
  }
  std::optional<std::string> SaveToLibrary(int kind) override {
    calls.push_back({"library save", std::to_string(kind), "", ""});
    return saveToLibrary ? saveToLibrary(kind) : std::nullopt;
  }

 private:
  std::optional<std::string> Next() {
    if (chosen.empty()) {
      ADD_FAILURE() << "Unscripted file chooser";
      return std::nullopt;
    }
    auto c = chosen.front();
    chosen.pop_front();
    return c;
  }
};

class FakeTipDisplay : public TipDisplay {
 public:
  std::vector<TipContent> shown;
  std::deque<TipAnswer> answers;
  TipAnswer Show(const TipContent& content) override {
    shown.push_back(content);
    if (answers.empty()) return {};
    TipAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
};

class ScreensTest : public ::testing::Test {
 protected:
  TempFolder tmp;
  ScriptedDialogs dialogs;
  FakeFileDialogs fileDialogs;
  AppState state;

  ScreensTest() {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
    state.ports.fileDialogs = &fileDialogs;
  }
  std::filesystem::path P(const std::string& rel) const { return tmp.Path() / rel; }
};

// The program state over a temporary folder with the shipped data and the example late model in
// the spec store, ready for a lap calculation: scripted dialogs, a progress that counts, a clock
// that stands still and file dialogs the test answers.
struct LateModelApp {
  TempFolder temp;
  AppState app;
  ScriptedDialogs dialogs;
  CountingProgress progress;
  FixedClock clock;
  FakeFileDialogs fileDialogs;
  LateModelApp() {
    temp.WithShippedData();
    app.core.folder = ProgramFolder(temp.Path());
    app.ports.dialogs = &dialogs;
    app.ports.progress = &progress;
    app.ports.clock = &clock;
    app.ports.fileDialogs = &fileDialogs;
    FillLateModel(app.core.specs);
  }
};

}  // namespace ovw::test
