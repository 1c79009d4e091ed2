// ovalwright-cli calc: the notes summary line of a run, as the results window shows it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "files/saving.h"
#include "support/lap_fixture.h"

namespace ovw {
namespace {

// status stays -1 when popen fails or the child does not exit normally. doc is a discarded value
// when the output is not JSON.
struct CalcRun {
  int status = -1;
  nlohmann::json doc;
};

class NotesFolder {
 public:
  NotesFolder() { temp_.WithShippedData(); }

  // Starts from the Late Model specs and lets the caller change them. It saves them with SaveAs as
  // a vehicle file in the temporary folder, then runs the CLI's calc on that file with stderr
  // dropped.
  CalcRun Calc(const std::function<void(SpecStore&)>& change) {
    SpecStore specs;
    test::FillLateModel(specs);
    change(specs);
    FilesState files;
    test::ScriptedDialogs dialogs;
    ProgramFolder folder(temp_.Path());
    FileContext ctx{folder, specs, files, dialogs};
    const std::filesystem::path path = temp_ / "Notes Car.QVK";
    EXPECT_EQ(WriteSpecFile(ctx, kKindVehicle, SaveMode::SaveAs, path), WriteStatus::Ok);

    const std::string command = std::string(OVW_CLI) + " --folder '" + temp_.Path().string() + "' calc '" +
                                path.string() + "' 2>/dev/null";
    CalcRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    // pclose returns a wait status, not the exit code. WIFEXITED and WEXITSTATUS unpack it, and a
    // killed child counts as -1.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // With allow_exceptions false, bad output yields a discarded value instead of throwing, so a
    // broken run fails on the assertions.
    run.doc = nlohmann::json::parse(out, nullptr, false);
    return run;
  }

 private:
  test::TempFolder temp_;
};

TEST(CliCalcNotes, SummaryOfTheRunsNotes) {
  NotesFolder f;
  const CalcRun plain = f.Calc([](SpecStore&) {});
  ASSERT_EQ(plain.status, 0);
  const std::string summary = plain.doc["notes_summary"];
  EXPECT_EQ(summary.rfind("Notes Summary:  ", 0), 0u) << summary;
  // The summary must end with this 35-character tail whatever notes come before it.
  EXPECT_EQ(summary.substr(summary.size() - 35), ".  Click on Notes for more Details.");

  const CalcRun lowLift = f.Calc([](SpecStore& s) {
    // These two values must make the summary open with the two notes below, in that order.
    s.SetText(kMenuVehicle, 10, "-.5");
    s.SetText(kMenuConditions, 12, "6");
  });
  ASSERT_EQ(lowLift.status, 0);
  EXPECT_EQ(lowLift.doc["notes_summary"].get<std::string>().rfind(
                "Notes Summary:  Extremely Low Lift Coef,  Agressive Driving", 0),
            0u)
      << lowLift.doc["notes_summary"];
}

TEST(CliCalcNotes, NoSummaryWhenTheCalculationIsRefused) {
  NotesFolder f;
  // Blanking this engine spec refuses the calc with status 2, and no notes summary is produced.
  const CalcRun run = f.Calc([](SpecStore& s) { s.SetText(kMenuEngine, 1, ""); });
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.doc["notes_summary"].is_null());
}

}  // namespace
}  // namespace ovw
