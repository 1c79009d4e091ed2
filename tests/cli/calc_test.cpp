// ovalwright-cli calc: the JSON contract, exit statuses, stable output, and what it writes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "cli/cli_fixture.h"
#include "core/config_file.h"
#include "core/text_number.h"
#include "files/saving.h"
#include "support/lap_fixture.h"

namespace ovw {

namespace {

using test::Cli;
using test::CliRun;
using test::Quote;

// Adds calc shortcuts and a file listing to CliFolder. The listing lets a test check that a
// command wrote nothing.
struct Folder : test::CliFolder {
  CliRun Calc(const std::filesystem::path& file, const std::string& extra = "") {
    return Run("calc", file, extra);
  }
  // The same, keeping what the command said on its error output.
  CliRun CalcTelling(const std::filesystem::path& file, const std::string& extra = "") {
    // Giving Run a file for the error output is what fills run.err, which the tests below read.
    return Run("calc", file, extra, temp / "stderr.txt");
  }
  // Collects every path under the temporary folder, recursively and relative to it. Two listings
  // are equal only if nothing was added or removed.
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
  // ordered_json keeps the keys in the order printed, so the exact key order can be compared.
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"vehicle", "status", "problem", "message", "warnings", "limit_warnings",
                                      "last_row", "lap_time", "average_mph", "notes_summary", "rows"}));
  EXPECT_EQ(doc["vehicle"], "Late Model.QVK");
  EXPECT_EQ(doc["status"], "ok");
  EXPECT_TRUE(doc["problem"].is_null());
  EXPECT_TRUE(doc["message"].is_null());
  EXPECT_TRUE(doc["warnings"].is_array());
  EXPECT_TRUE(doc["limit_warnings"].is_array());
  const int last = doc["last_row"];
  ASSERT_GT(last, 5);
  // last_row is the index of the last row, so there are last_row+1 rows. It is -1 when there are
  // none.
  ASSERT_EQ(doc["rows"].size(), static_cast<size_t>(last + 1));
  for (const auto& row : doc["rows"]) {
    ASSERT_EQ(row.size(), 12u);
    for (const auto& cell : row) ASSERT_TRUE(cell.is_string());
  }
  // Cells keep the screen's formatting: the row number padded to " 1" and the time as ".00" with
  // no leading zero.
  EXPECT_EQ(doc["rows"][0][0], " 1");
  EXPECT_EQ(doc["rows"][0][1], ".00");
  const double lapTime = doc["lap_time"];
  // The lap time is twice the time in the last row. For example, a last row reading 8.90 gives a
  // lap time of 17.8.
  EXPECT_DOUBLE_EQ(lapTime, 2 * NumericValue(doc["rows"][last][1].get<std::string>()));
  const double mph = doc["average_mph"];
  // Worked through for a lap of 17.8: 1320/17.8 = 74.157, times 0.6818 = 50.56, which the
  // one-decimal format prints as 50.6.
  EXPECT_DOUBLE_EQ(mph, NumericValue(FormatNumber(1320 / lapTime * 0.6818, "####0.0")));
}

// Two runs on the same file must print identical bytes. A calc without --history must leave the
// folder's files unchanged.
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
  // Blanking spec 1 of menu 1 refuses the calc. The problem text names the blank spec and its
  // screen.
  const auto file = f.Vehicle("No Engine.QVK", [](SpecStore& s) { s.SetText(1, 1, ""); });
  const CliRun run = f.Calc(file);
  EXPECT_EQ(run.status, 2);
  const auto doc = nlohmann::json::parse(run.out);
  EXPECT_EQ(doc["status"], "refused");
  EXPECT_EQ(doc["problem"], "Cubic Inches in the Engine Specs is blank and must be entered.");
  // On refusal no row is produced: last_row is -1, rows is empty, and lap time and speed are null.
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

// A zero in spec 19 of menu 2 passes the input checks but stops the calculation. That is status 3,
// abandoned, with problem left null.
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
    // Status 3 also covers this pair of values, not just a zero in spec 19.
    s.SetText(2, 19, "1");
    s.SetText(5, 10, "0");
  });
  EXPECT_EQ(f.Calc(file).status, 3);
}

TEST(CliCalc, UnreadableFile) {
  Folder f;
  // A missing file and a file of unreadable lines both exit 1. For the junk file nothing at all is
  // printed.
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

TEST(CliCalc, StoppedCalculationSaysWhy) {
  Folder f;
  const auto file = f.Vehicle("No Grip.QVK", [](SpecStore& s) { s.SetText(2, 19, "0"); });
  const CliRun run = f.CalcTelling(file);
  EXPECT_EQ(run.status, 3);
  const auto doc = nlohmann::json::parse(run.out);
  EXPECT_EQ(doc["status"], "abandoned");
  ASSERT_TRUE(doc["message"].is_string());
  const std::string message = doc["message"];
  // The reason starts with ERR= and appears both in the document and on the error output.
  EXPECT_EQ(message.rfind("ERR=", 0), 0u) << message;
  EXPECT_NE(run.err.find("ERR="), std::string::npos) << run.err;
}

TEST(CliCalc, ImpossibleTrackOrCarIsNeverAnOkLap) {
  const struct {
    const char* name;
    std::function<void(SpecStore&)> change;
    int status;
  } cases[] = {
      {"negative track length", [](SpecStore& s) { s.SetText(5, 8, "-1320"); }, 2},
      {"no track length", [](SpecStore& s) { s.SetText(5, 8, "0"); }, 2},
      {"tiny frontal area, hugely negative traction",
       [](SpecStore& s) {
         s.SetText(2, 11, "0.02");
         s.SetText(2, 19, "-1000000000");
       },
       3},
  };
  // Each case gets a fresh folder. Status 2 puts the reason in problem; status 3 puts it in
  // message.
  for (const auto& c : cases) {
    Folder f;
    const CliRun run = f.CalcTelling(f.Vehicle("Odd.QVK", c.change));
    EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.out;
    const auto doc = nlohmann::json::parse(run.out);
    EXPECT_NE(doc["status"], "ok") << c.name;
    EXPECT_TRUE(doc["lap_time"].is_null()) << c.name;
    // Whatever stopped it is said, in the document and on the error output.
    const std::string why =
        c.status == 2 ? doc["problem"].get<std::string>() : doc["message"].get<std::string>();
    EXPECT_FALSE(why.empty()) << c.name;
    EXPECT_FALSE(run.err.empty()) << c.name;
  }
}

TEST(CliCalc, SpecsOutsideTheirScreensLimitsAreListedApart) {
  Folder f;
  // A traction factor of -1 lies below the screen's lower limit. The test expects it listed with
  // six keys in this order, and lower must be above -1.
  const auto file = f.Vehicle("Slick.QVK", [](SpecStore& s) { s.SetText(2, 19, "-1"); });
  const CliRun run = f.Calc(file);
  const auto doc = nlohmann::ordered_json::parse(run.out);
  nlohmann::ordered_json traction;
  for (const auto& w : doc["limit_warnings"]) {
    if (w["menu"] == 2 && w["spec"] == 19) traction = w;
  }
  ASSERT_FALSE(traction.is_null()) << doc["limit_warnings"].dump();
  std::vector<std::string> keys;
  for (auto it = traction.begin(); it != traction.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"menu", "spec", "caption", "text", "lower", "upper"}));
  EXPECT_EQ(traction["caption"], "Traction Factor, %");
  EXPECT_EQ(traction["text"], "-1");
  EXPECT_LT(traction["lower"].get<double>(), traction["upper"].get<double>());
  EXPECT_GT(traction["lower"].get<double>(), -1);

  // The same car within its limits lists nothing for the traction.
  const auto fine = nlohmann::json::parse(f.Calc(f.Vehicle("Grip.QVK")).out);
  for (const auto& w : fine["limit_warnings"]) EXPECT_FALSE(w["menu"] == 2 && w["spec"] == 19);
}

TEST(CliCalc, TextsThatAreNotUtf8NeverStopACommand) {
  Folder f;
  auto latin1 = [](SpecStore& s) {
    // Bytes that are not UTF-8 go into the comment, a spec's text, and a power curve rpm.
    s.comments[kKindVehicle] = "Ran \xFF\xFE at Caf\xE9 Speedway\r\n";
    s.SetText(2, 6, "4.86\xFF");
    s.powerCurve[0].rpm = "3000\xFF";
  };
  const auto file = f.Vehicle("Caf\xE9.QVK", latin1);
  // A search that stops prints the ratio as the file holds it.
  const auto stops = f.Vehicle("Caf\xE9 no grip.QVK", [&](SpecStore& s) {
    latin1(s);
    s.SetText(2, 19, "0");
  });
  const std::string folder = "--folder " + Quote(f.temp.Path()) + " ";
  for (const std::string& command :
       {"calc " + Quote(file), "calc " + Quote(file) + " --history", "show " + Quote(file),
        "gear " + Quote(stops),
        "match " + Quote(file) + " --low 5000 --high 7400 --lap 17.8 --keep-curve 1"}) {
    // Each command must end with a status from 0 to 4 and print JSON.
    const CliRun run = Cli(folder + command, f.temp / "stderr.txt");
    EXPECT_TRUE(run.status >= 0 && run.status <= 4) << command << ": " << run.status << "\n" << run.err;
    ASSERT_FALSE(run.out.empty()) << command << "\n" << run.err;
    const auto doc = nlohmann::json::parse(run.out);                        // valid UTF-8 throughout
    EXPECT_NE(run.out.find("\xEF\xBF\xBD"), std::string::npos) << command;  // U+FFFD
  }
}

TEST(CliCalc, HistoryTestFileThatCannotBeWrittenIsNotLogged) {
  Folder f;
  const auto file = f.Vehicle("Late Model.QVK");
  ASSERT_EQ(f.Calc(file, " --history").status, 0);
  // A plain file where the OVHISTRY folder belongs makes the second test file fail to write. The
  // run then exits 1 and the configuration keeps only the first entry.
  std::filesystem::remove_all(f.temp / "OVHISTRY");
  f.temp.Write("OVHISTRY", "a file where the folder belongs");
  const CliRun run = f.CalcTelling(file, " --history");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("not added to the History Log"), std::string::npos) << run.err;
  const auto config = ReadConfigFile(f.temp / "OVWCNFG35.QVK").config;
  EXPECT_EQ(config.historyLines[8], "A");  // the earlier test only
  EXPECT_TRUE(config.historyLines[18].empty());
}

TEST(CliCalc, HistoryNeverWritesOverAConfigurationItCouldNotRead) {
  Folder f;
  const auto file = f.Vehicle("Late Model.QVK");
  // A folder where the configuration belongs: it can be neither read nor written.
  std::filesystem::create_directory(f.temp / "OVWCNFG35.QVK");
  f.temp.Write("OVWCNFG35.QVK/kept", "25 tests");
  const CliRun run = f.CalcTelling(file, " --history");
  // When the configuration cannot be read, the history run stops with status 1. It leaves the
  // configuration untouched and creates no OVHISTRY folder.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("could not be read"), std::string::npos) << run.err;
  EXPECT_EQ(f.temp.Read("OVWCNFG35.QVK/kept"), "25 tests");
  EXPECT_FALSE(std::filesystem::exists(f.temp / "OVHISTRY"));
  if (geteuid() != 0) {
    // A file its user may not read (the superuser reads everything, so only others can try).
    std::filesystem::remove_all(f.temp / "OVWCNFG35.QVK");
    f.temp.Write("OVWCNFG35.QVK", "held 25 tests");
    // With all permissions removed the file cannot be read. They are restored afterward so its
    // content can be checked and the folder removed.
    std::filesystem::permissions(f.temp / "OVWCNFG35.QVK", std::filesystem::perms::none);
    EXPECT_EQ(f.Calc(file, " --history").status, 1);
    std::filesystem::permissions(f.temp / "OVWCNFG35.QVK", std::filesystem::perms::owner_all);
    EXPECT_EQ(f.temp.Read("OVWCNFG35.QVK"), "held 25 tests");
  }
}

TEST(CliCalc, ParallelHistoryRunsKeepEveryEntryWithItsOwnTestFile) {
  Folder f;
  constexpr int kRuns = 8;
  // Each run on its own track length, so every entry's test file tells whose it is.
  std::string script;
  for (int i = 0; i < kRuns; ++i) {
    const auto file = f.Vehicle("Car " + std::to_string(i) + ".QVK",
                                [i](SpecStore& s) { s.SetText(5, 8, std::to_string(1320 + 40 * i)); });
    // Each run goes to the background with &. 2>&1 >/dev/null sends its stderr into the pipe and
    // drops stdout, and a nonzero exit also prints "failed", so any text read back means a run
    // went wrong.
    script += std::string(OVW_CLI) + " --folder " + Quote(f.temp.Path()) + " calc " + Quote(file) +
              " --history 2>&1 >/dev/null || echo failed & ";
  }
  // wait keeps the shell, and so the pipe, open until every background run has ended.
  script += "wait";
  FILE* pipe = popen(script.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string said;
  std::array<char, 256> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) said.append(buf.data(), n);
  pclose(pipe);
  EXPECT_EQ(said, "");  // a failed run says why here

  const auto config = ReadConfigFile(f.temp / "OVWCNFG35.QVK").config;
  std::set<std::string> letters, lengths;
  for (int e = 0; e < kRuns; ++e) {
    const auto line = [&](int k) { return config.historyLines[e * 10 + k]; };
    const std::string letter = line(8);
    ASSERT_FALSE(letter.empty()) << "entry " << e;
    letters.insert(letter);
    lengths.insert(line(3));
    const auto id = ReadHistoryIdentity(ProgramFolder(f.temp.Path()), letter);
    ASSERT_TRUE(id) << "entry " << e;
    EXPECT_EQ(id->lapLength, line(3)) << "entry " << e;
    EXPECT_EQ(id->lapTime, line(1)) << "entry " << e;
    EXPECT_EQ(id->highestRpm, line(6)) << "entry " << e;
  }
  // Eight distinct letters and eight distinct lengths (1320 through 1600 in steps of 40) mean no
  // concurrent run lost or overwrote another's entry.
  EXPECT_EQ(letters.size(), static_cast<size_t>(kRuns));
  EXPECT_EQ(lengths.size(), static_cast<size_t>(kRuns));
  EXPECT_TRUE(config.historyLines[kRuns * 10].empty());
}

}  // namespace ovw
