// ovalwright-cli gear and match: their JSON contracts and exit statuses on an example vehicle,
// refused entries and runs, unreadable files, --out, and the program folder's working copy left
// alone.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/text_number.h"
#include "files/batch_read.h"
#include "files/vehicle_file.h"
#include "platform/unattended_dialogs.h"
#include "support/temp_folder.h"

namespace ovw::test {
namespace {

namespace fs = std::filesystem;

// Holds the exit status (-1 if the program did not exit normally), stdout and stderr. Json throws
// if stdout is not valid JSON.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
  nlohmann::json Json() const { return nlohmann::json::parse(out); }
};

class SearchCliTest : public ::testing::Test {
 protected:
  // The temporary folder is both the program folder passed as --folder and the home of the shipped
  // examples under XOVWDATA.
  void SetUp() override { tmp.WithShippedData(); }

  // Each call returns a new CliRun, so a test can keep and compare several runs, such as calc
  // against gear.
  CliRun Cli(const std::string& args) {
    std::string cmd = std::string("'") + OVW_CLI + "' --folder '" + tmp.Path().string() + "' " + args +
                      " >'" + (tmp / "out.txt").string() + "' 2>'" + (tmp / "err.txt").string() + "'";
    int raw = std::system(cmd.c_str());
    CliRun r;
    if (raw != -1 && WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
    r.out = tmp.Read("out.txt");
    r.err = tmp.Read("err.txt");
    return r;
  }
  std::string Example() const { return "'" + (tmp / "XOVWDATA/Super-Late-Model").string() + "'"; }
  std::string Quoted(const std::string& rel) const { return "'" + (tmp / rel).string() + "'"; }

  // A failed read counts as a test failure tagged with the path, but the test goes on with
  // whatever the store holds.
  SpecStore Read(const std::string& rel) const {
    SpecStore specs;
    EXPECT_TRUE(ReadFileWithoutQuestions(ProgramFolder(tmp.Path()), tmp / rel, specs).ok) << rel;
    return specs;
  }
  // The example with one spec changed, written to rel.
  void WriteChanged(const std::string& rel, int menu, int spec, const std::string& text) {
    SpecStore specs = Read("XOVWDATA/Super-Late-Model");
    specs.SetText(menu, spec, text);
    FilesState state;
    UnattendedDialogs dialogs;
    ProgramFolder folder(tmp.Path());
    FileContext fc{folder, specs, state, dialogs};
    ASSERT_EQ(WriteSpecFile(fc, kKindVehicle, SaveMode::SaveAs, tmp / rel), WriteStatus::Ok);
  }
  // OVCURVEH35.QVK in the program folder is the working copy. Every command here must leave it
  // unwritten.
  bool WorkingCopyWritten() const { return fs::exists(tmp / "OVCURVEH35.QVK"); }

  TempFolder tmp;
};

TEST_F(SearchCliTest, GearFindsTheFastestRatioAndTakesIt) {
  CliRun r = Cli("gear " + Example() + " --out " + Quoted("geared"));
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = r.Json();
  EXPECT_EQ(j["status"], "ok");
  const SpecStore start = Read("XOVWDATA/Super-Late-Model");
  // start_ratio is the example's own value at spec 2,6.
  EXPECT_DOUBLE_EQ(j["start_ratio"].get<double>(), start.Value(2, 6));
  const auto& runs = j["runs"];
  ASSERT_GE(runs.size(), 3u);
  double best = 1e9;
  for (size_t i = 0; i < runs.size(); ++i) {
    // Runs step by 0.1 from 2.0, so run i uses 2.0 + 0.1 × i; run 5, for example, is 2.5.
    EXPECT_NEAR(runs[i]["ratio"].get<double>(), 2.0 + 0.1 * i, 1e-9);
    // The best is taken over every run except the last.
    if (i + 1 < runs.size()) best = std::min(best, runs[i]["lap_time"].get<double>());
  }
  const double last = runs.back()["lap_time"].get<double>();
  // The last run must be clearly worse, by more than 5% or by more than 5 seconds, to show it
  // ended the search. For example, a best of 18.0 against a last of 19.0 passes, because 18.0 <
  // 18.05.
  EXPECT_TRUE(best < 0.95 * last || best < last - 5) << "the last run ended the search";
  EXPECT_DOUBLE_EQ(j["best_lap_time"].get<double>(), best);
  // The reported best ratio, the text in final_axle_ratio and spec 2,6 of the --out file must all
  // agree.
  EXPECT_DOUBLE_EQ(j["best_ratio"].get<double>(), NumericValue(j["final_axle_ratio"].get<std::string>()));
  EXPECT_EQ(Read("geared").Text(2, 6), j["final_axle_ratio"].get<std::string>());
  EXPECT_FALSE(WorkingCopyWritten());
}

// Cars whose engines sit under their curves at low ratios: the lap gets worse from 2.0 upward
// before it gets much better, and the search must not stop in that first stretch.
TEST_F(SearchCliTest, GearNeverOffersALapSlowerThanTheCarsOwnRatio) {
  // For each car, calc first gives the lap time at the car's own ratio, and gear must match or
  // beat it.
  for (const char* car : {"Kart-LO206", "Cup-Car-Short-Track", "Dirt-Late-Model"}) {
    SCOPED_TRACE(car);
    const std::string file = Quoted(std::string("XOVWDATA/") + car);
    CliRun own = Cli("calc " + file);
    ASSERT_EQ(own.status, 0) << own.err;
    const double ownLap = own.Json()["lap_time"].get<double>();
    CliRun r = Cli("gear " + file);
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = r.Json();
    EXPECT_LE(j["best_lap_time"].get<double>(), ownLap);
    EXPECT_GT(j["best_ratio"].get<double>(), 2.0);
    // The 0.05 allowance lets the last ratio on the 0.1 grid fall just short of the car's own
    // ratio.
    EXPECT_GE(j["runs"].back()["ratio"].get<double>(), j["start_ratio"].get<double>() - 0.05)
        << "the search ran at least up to the car's own ratio";
    EXPECT_EQ(r.err, "") << "nothing meant for the desktop reaches stderr";
  }
}

TEST_F(SearchCliTest, GearStoppedByTheInputChecksKeepsTheRatio) {
  // Empties spec 2,0. The input checks stop gear before any run, the command exits 4 and nothing
  // is written to --out.
  WriteChanged("no-weight", 2, 0, "");
  CliRun r = Cli("gear " + Quoted("no-weight") + " --out " + Quoted("never"));
  EXPECT_EQ(r.status, 4);
  auto j = r.Json();
  EXPECT_EQ(j["status"], "stopped");
  EXPECT_TRUE(j["runs"].empty());
  EXPECT_TRUE(j["best_ratio"].is_null());
  EXPECT_EQ(j["final_axle_ratio"], Read("no-weight").Text(2, 6));
  EXPECT_FALSE(fs::exists(tmp / "never"));
}

TEST_F(SearchCliTest, UnreadableFilesAndBadArguments) {
  tmp.Write("junk", "not a vehicle\r\n");
  EXPECT_EQ(Cli("gear " + Quoted("missing")).status, 1);
  EXPECT_EQ(Cli("gear " + Quoted("junk")).status, 1);
  EXPECT_EQ(Cli("match " + Quoted("missing") + " --low 4500 --high 7000 --lap 17").status, 1);
  EXPECT_EQ(Cli("match " + Example() + " --low 4500 --high 7000 --lap 17 --engine six").status, 1);
  EXPECT_EQ(Cli("gear").status, 1);
}

TEST_F(SearchCliTest, MatchEntryOfZeroIsNotStarted) {
  // An upper entry of 0 means matching never starts: exit 4, no passes, and spec 2,19 and curve
  // row 13 reported as in the example.
  CliRun r = Cli("match " + Example() + " --low 5000 --high 0 --lap 17.8");
  EXPECT_EQ(r.status, 4);
  auto j = r.Json();
  EXPECT_EQ(j["status"], "not started");
  EXPECT_EQ(j["message"], "Highest RPM on Straight must be specified before performance can be matched.");
  EXPECT_EQ(j["passes"], 0);
  const SpecStore start = Read("XOVWDATA/Super-Late-Model");
  EXPECT_EQ(j["final"]["2,19"], start.Text(2, 19));
  EXPECT_EQ(j["power_curve"][13][0], start.powerCurve[13].rpm);
  EXPECT_FALSE(WorkingCopyWritten());
}

TEST_F(SearchCliTest, MatchEntriesACarCannotShowAreRefusedBeforeAnythingIsSaved) {
  // Each set of entries is refused with its own message, before any pass runs and before anything
  // is written.
  const struct {
    const char* entries;
    const char* message;
  } cases[] = {
      {"--low 5000 --high 7400 --lap -5",
       "Lap Time, seconds must be more than 0 before performance can be matched."},
      {"--low -5000 --high 7400 --lap 17.8",
       "Lowest RPM in Turns must be more than 0 before performance can be matched."},
      {"--low 6000 --high 4000 --lap 17.8",
       "Lowest RPM in Turns must not be above Highest RPM on Straight before performance can be matched."},
  };
  for (const auto& c : cases) {
    CliRun r = Cli("match " + Example() + " " + c.entries + " --out " + Quoted("never"));
    EXPECT_EQ(r.status, 4) << c.entries;
    auto j = r.Json();
    EXPECT_EQ(j["status"], "not started") << c.entries;
    EXPECT_EQ(j["message"], c.message);
    EXPECT_EQ(j["passes"], 0) << c.entries;
    EXPECT_FALSE(WorkingCopyWritten()) << c.entries;
    EXPECT_FALSE(fs::exists(tmp / "never")) << c.entries;
  }
}

TEST_F(SearchCliTest, GearStoppedByARunTimeErrorSaysWhy) {
  // With spec 2,19 set to 0, a run fails while it is going. The message is also expected on
  // stderr, and its first ten characters are used to find it there.
  WriteChanged("no-grip", 2, 19, "0");
  CliRun r = Cli("gear " + Quoted("no-grip"));
  EXPECT_EQ(r.status, 4);
  auto j = r.Json();
  EXPECT_EQ(j["status"], "stopped");
  ASSERT_TRUE(j["message"].is_string()) << r.out;
  EXPECT_FALSE(j["message"].get<std::string>().empty());
  EXPECT_NE(r.err.find(j["message"].get<std::string>().substr(0, 10)), std::string::npos) << r.err;
}

TEST_F(SearchCliTest, MatchWithAnEstimatedEngineKeepsTheNewSpecs) {
  CliRun r =
      Cli("match " + Example() + " --low 5000 --high 7400 --lap 17.8 --engine 9 --out " + Quoted("matched"));
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = r.Json();
  EXPECT_EQ(j["status"], "kept");
  EXPECT_FALSE(j.contains("message"));
  // Passes must number at least 3 and at most 101.
  EXPECT_GT(j["passes"].get<int>(), 2);
  EXPECT_LE(j["passes"].get<int>(), 101);
  for (const char* e : {"eL", "eH", "eT"}) EXPECT_TRUE(j["errors"][e].is_number()) << e;
  // The specified values are listed as lap, high, low, which is not the order the options were
  // given in.
  EXPECT_EQ(j["performance"]["specified"], nlohmann::json({"17.8", "7400", "5000"}));
  ASSERT_EQ(j["performance"]["obtained"].size(), 3u);
  for (const auto& colour : j["performance"]["colours"])
    EXPECT_TRUE(colour == "black" || colour == "blue" || colour == "red") << colour;
  ASSERT_EQ(j["specs"].size(), 8u);
  EXPECT_EQ(j["specs"][0][0], "Engine Pk Tq (full curve)");
  EXPECT_EQ(j["specs"][7][0], "Driving Style");
  EXPECT_TRUE(j["note"].is_string());
  EXPECT_TRUE(j["warning"].is_string());
  // The estimated engine: eight rows, the rest empty.
  ASSERT_EQ(j["power_curve"].size(), 14u);
  // Rows 0 to 7 hold the estimated engine. Rows 8 to 13 are three empty strings each.
  for (int row = 0; row < 8; ++row) EXPECT_NE(j["power_curve"][row][0], "") << row;
  for (int row = 8; row < 14; ++row) EXPECT_EQ(j["power_curve"][row], nlohmann::json({"", "", ""})) << row;

  const SpecStore matched = Read("matched");
  for (const char* key : {"2,14", "2,19", "5,6", "5,9", "5,10", "5,11"}) {
    // Each key is read as "menu,spec", with one digit for the menu; for example "5,11" gives menu
    // 5, spec 11.
    const int menu = key[0] - '0';
    const int spec = std::stoi(std::string(key + 2));
    EXPECT_EQ(j["final"][key], matched.Text(menu, spec)) << key;
  }
  // The saved file keeps 5000 from --low at 7,0 and 9 from --engine at 7,4.
  EXPECT_EQ(matched.Text(7, 0), "5000");
  EXPECT_EQ(matched.Text(7, 3), "0");
  EXPECT_EQ(matched.Text(7, 4), "9");
  EXPECT_FALSE(WorkingCopyWritten());
}

TEST_F(SearchCliTest, MatchKeepingTheCurveLeavesItAlone) {
  // With --keep-curve 1, every row of the power curve must come back equal to the example's rpm,
  // torque and hp text.
  CliRun r = Cli("match " + Example() + " --low 5000 --high 7400 --lap 17.8 --keep-curve 1");
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = r.Json();
  const SpecStore start = Read("XOVWDATA/Super-Late-Model");
  for (int row = 0; row < 14; ++row) {
    const auto& want = start.powerCurve[row];
    EXPECT_EQ(j["power_curve"][row], nlohmann::json({want.rpm, want.torque, want.hp})) << row;
  }
  EXPECT_EQ(j["specs"][1][1], j["specs"][1][2]) << "peak HP unchanged";
}

TEST_F(SearchCliTest, MatchStoppedByTheInputChecksRestoresEverySpec) {
  // Stopped by the input checks after one pass. The final specs and the curve are those read from
  // the file, and nothing is written to --out.
  WriteChanged("no-weight", 2, 0, "");
  CliRun r =
      Cli("match " + Quoted("no-weight") + " --low 5000 --high 7400 --lap 17.8 --out " + Quoted("never"));
  EXPECT_EQ(r.status, 4);
  auto j = r.Json();
  EXPECT_EQ(j["status"], "stopped");
  EXPECT_EQ(j["passes"], 1);
  const SpecStore start = Read("no-weight");
  EXPECT_EQ(j["final"]["2,19"], start.Text(2, 19));
  EXPECT_EQ(j["power_curve"][13][0], start.powerCurve[13].rpm);
  EXPECT_FALSE(fs::exists(tmp / "never"));
}

}  // namespace
}  // namespace ovw::test
