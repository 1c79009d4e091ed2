// ovalwright-cli calc: the JSON contract, exit statuses, stable output, and what it writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/config_file.h"
#include "core/text_number.h"
#include "files/saving.h"
#include "support/lap_fixture.h"

namespace ovw {

namespace {

struct CliRun {
  int status = -1;
  std::string out;
};

CliRun Cli(const std::string& arguments) {
  CliRun run;
  const std::string command = std::string(OVW_CLI) + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// A program folder with the shipped data and a vehicle file written by the program itself.
struct Folder {
  test::TempFolder temp;
  Folder() { temp.WithShippedData(); }
  std::filesystem::path Vehicle(const std::string& name, const std::function<void(SpecStore&)>& change = {}) {
    SpecStore specs;
    test::FillLateModel(specs);
    if (change) change(specs);
    FilesState files;
    test::ScriptedDialogs dialogs;
    ProgramFolder folder(temp.Path());
    FileContext ctx{folder, specs, files, dialogs};
    const std::filesystem::path path = temp / "cars" / name;
    std::filesystem::create_directories(path.parent_path());
    EXPECT_EQ(WriteSpecFile(ctx, kKindVehicle, SaveMode::SaveAs, path), WriteStatus::Ok);
    return path;
  }
  CliRun Calc(const std::filesystem::path& file, const std::string& extra = "") {
    return Cli("--folder " + Quote(temp.Path()) + " calc " + Quote(file) + extra);
  }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (auto& e : std::filesystem::recursive_directory_iterator(temp.Path()))
      names.insert(std::filesystem::relative(e.path(), temp.Path()).string());
    return names;
  }
};

}  // namespace

TEST(CliCalc, OkDocument) {
  Folder f;
  const auto file = f.Vehicle("Late Model.QVK");
  const CliRun run = f.Calc(file);
  ASSERT_EQ(run.status, 0) << run.out;
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"vehicle", "status", "problem", "warnings", "last_row",
                                            "lap_time", "average_mph", "notes_summary", "rows"}));
  EXPECT_EQ(doc["vehicle"], "Late Model.QVK");
  EXPECT_EQ(doc["status"], "ok");
  EXPECT_TRUE(doc["problem"].is_null());
  EXPECT_TRUE(doc["warnings"].is_array());
  const int last = doc["last_row"];
  ASSERT_GT(last, 5);
  ASSERT_EQ(doc["rows"].size(), static_cast<size_t>(last + 1));
  for (const auto& row : doc["rows"]) {
    ASSERT_EQ(row.size(), 12u);
    for (const auto& cell : row) ASSERT_TRUE(cell.is_string());
  }
  EXPECT_EQ(doc["rows"][0][0], " 1");
  EXPECT_EQ(doc["rows"][0][1], ".00");
  const double lapTime = doc["lap_time"];
  EXPECT_DOUBLE_EQ(lapTime, 2 * NumericValue(doc["rows"][last][1].get<std::string>()));
  const double mph = doc["average_mph"];
  EXPECT_DOUBLE_EQ(mph, NumericValue(FormatNumber(1320 / lapTime * 0.6818, "####0.0")));
}

TEST(CliCalc, SameFileSameBytesAndNoFilesWritten) {
  Folder f;
  const auto file = f.Vehicle("Late Model.QVK");
  const std::set<std::string> before = f.Files();
  const CliRun a = f.Calc(file);
  const CliRun b = f.Calc(file);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(f.Files(), before);
}

TEST(CliCalc, RefusedByTheInputChecks) {
  Folder f;
  const auto file = f.Vehicle("No Engine.QVK", [](SpecStore& s) { s.SetText(1, 1, ""); });
  const CliRun run = f.Calc(file);
  EXPECT_EQ(run.status, 2);
  const auto doc = nlohmann::json::parse(run.out);
  EXPECT_EQ(doc["status"], "refused");
  EXPECT_EQ(doc["problem"], "Cubic Inches in the Engine Specs is blank and must be entered.");
  EXPECT_EQ(doc["last_row"], -1);
  EXPECT_TRUE(doc["rows"].empty());
  EXPECT_TRUE(doc["lap_time"].is_null());
  EXPECT_TRUE(doc["average_mph"].is_null());
}

TEST(CliCalc, WarningsAnsweredYesAreListed) {
  Folder f;
  // Rear track 7 in wider than the front: a warning, not a stop.
  const auto file = f.Vehicle("Wide Rear.QVK", [](SpecStore& s) {
    s.SetText(4, 2, "34.5");
    s.SetText(4, 10, "35");
  });
  const CliRun run = f.Calc(file);
  EXPECT_EQ(run.status, 0);
  const auto doc = nlohmann::json::parse(run.out);
  ASSERT_EQ(doc["warnings"].size(), 1u);
  EXPECT_NE(doc["warnings"][0].get<std::string>().find("larger than the Front Track"), std::string::npos);
}

TEST(CliCalc, RunTimeErrorIsAbandoned) {
  Folder f;
  const auto file = f.Vehicle("No Grip.QVK", [](SpecStore& s) { s.SetText(2, 19, "0"); });
  const CliRun run = f.Calc(file);
  EXPECT_EQ(run.status, 3);
  const auto doc = nlohmann::json::parse(run.out);
  EXPECT_EQ(doc["status"], "abandoned");
  EXPECT_EQ(doc["last_row"], -1);
  EXPECT_TRUE(doc["rows"].empty());
  EXPECT_TRUE(doc["problem"].is_null());
}

TEST(CliCalc, CarThatCannotHoldSpeedIsAbandoned) {
  Folder f;
  const auto file = f.Vehicle("Ice.QVK", [](SpecStore& s) {
    s.SetText(2, 19, "1");
    s.SetText(5, 10, "0");
  });
  EXPECT_EQ(f.Calc(file).status, 3);
}

TEST(CliCalc, UnreadableFile) {
  Folder f;
  EXPECT_EQ(f.Calc(f.temp / "missing.QVK").status, 1);
  f.temp.Write("junk.QVK", "hello\r\nworld\r\n");
  const CliRun run = f.Calc(f.temp / "junk.QVK");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.empty());
}

TEST(CliCalc, HistoryKeepsTheLogsOwnFiles) {
  Folder f;
  const auto file = f.Vehicle("Late Model.QVK");
  ASSERT_EQ(f.Calc(file, " --history").status, 0);
  ASSERT_EQ(f.Calc(file, " --history").status, 0);
  EXPECT_TRUE(std::filesystem::exists(f.temp / "OVHISTRY/A"));
  EXPECT_TRUE(std::filesystem::exists(f.temp / "OVHISTRY/B"));
  auto config = ReadConfigFile(f.temp / "OVWCNFG35.QVK");
  EXPECT_EQ(config.config.historyLines[8], "B");
  EXPECT_EQ(config.config.historyLines[18], "A");
  EXPECT_EQ(config.config.historyLines[0].rfind("late model.qvk: ", 0), 0u);
}

}  // namespace ovw
