// ovalwright-cli sweep: every combination equals its own `calc`, the grid order, the same
// document on any number of threads, refused combinations kept, and usage errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "core/text_number.h"
#include "files/saving.h"
#include "support/lap_fixture.h"

namespace ovw {

namespace {

using test::Cli;
using test::CliRun;
using test::Quote;
using Folder = test::CliFolder;

// Parsing is called without exceptions, so bad output gives a discarded value and the checks that
// follow fail, instead of the test aborting.
nlohmann::json Parse(const CliRun& run) { return nlohmann::json::parse(run.out, nullptr, false); }

// One text value for each varied spec, in the order of the --vary options.
std::vector<std::string> Values(const nlohmann::json& run) {
  return run["values"].get<std::vector<std::string>>();
}

}  // namespace

TEST(CliSweep, EachAxleRatioEqualsItsOwnCalculation) {
  Folder f;
  const auto file = f.Vehicle("Late Model.QVK");
  // Spec 2,6 is varied from 4.4 to 5.2 in steps of 0.4, giving 4.4, 4.8 and 5.2.
  const CliRun run = f.Run("sweep", file, " --vary 2,6=4.4:5.2:0.4");
  ASSERT_EQ(run.status, 0) << run.out;
  const nlohmann::json doc = Parse(run);
  EXPECT_EQ(doc["vehicle"], "Late Model.QVK");
  ASSERT_EQ(doc["varied"].size(), 1u);
  EXPECT_EQ(doc["varied"][0]["slot"], "2,6");
  EXPECT_EQ(doc["varied"][0]["caption"], "Axle Ratio");
  EXPECT_EQ(doc["varied"][0]["values"], (std::vector<std::string>{"4.4", "4.8", "5.2"}));
  ASSERT_EQ(doc["runs"].size(), 3u);
  double bestTime = 1e9;
  std::string bestRatio;
  for (const auto& r : doc["runs"]) {
    const std::string ratio = Values(r)[0];
    // Builds a separate vehicle with spec 2,6 set to this ratio and runs calc on it. The sweep's
    // run must give the same figures.
    const CliRun calc =
        f.Run("calc", f.Vehicle("Ratio " + ratio, [&](SpecStore& s) { s.SetText(2, 6, ratio); }));
    ASSERT_EQ(calc.status, 0) << ratio;
    const nlohmann::json lap = Parse(calc);
    EXPECT_EQ(r["status"], "ok") << ratio;
    EXPECT_EQ(r["lap_time"], lap["lap_time"]) << ratio;
    EXPECT_EQ(r["average_mph"], lap["average_mph"]) << ratio;
    double highest = 0;
    // highest_rpm is the largest value in column 6 of any row. lowest_rpm is column 6 of the first
    // row, not the smallest value.
    for (const auto& row : lap["rows"]) highest = std::max(highest, NumericValue(row[6].get<std::string>()));
    EXPECT_EQ(r["lowest_rpm"].get<double>(), NumericValue(lap["rows"][0][6].get<std::string>())) << ratio;
    EXPECT_EQ(r["highest_rpm"].get<double>(), highest) << ratio;
    // The strict < keeps the first ratio when two lap times tie.
    if (r["lap_time"].get<double>() < bestTime) {
      bestTime = r["lap_time"];
      bestRatio = ratio;
    }
  }
  EXPECT_EQ(doc["best"]["values"], std::vector<std::string>{bestRatio});
  EXPECT_EQ(doc["best"]["lap_time"].get<double>(), bestTime);
  // The spec by its name gives the same document.
  EXPECT_EQ(f.Run("sweep", file, " --vary axleratio=4.4:5.2:0.4").out, run.out);
}

TEST(CliSweep, TwoSpecsGiveTheGridInOrderOnAnyNumberOfThreads) {
  Folder f;
  const auto file = f.Vehicle("Late Model.QVK");
  // Three ratios × three spring rates make nine runs. The first --vary is the outer loop, so each
  // ratio goes through all of the 3,34 values before the next ratio.
  const std::string vary = " --vary 2,6=4.5:5.5:0.5 --vary 3,34=300:500:100";
  const CliRun one = f.Run("sweep", file, vary + " --jobs 1");
  const CliRun four = f.Run("sweep", file, vary + " --jobs 4");
  ASSERT_EQ(one.status, 0);
  // One thread and four threads must give the same bytes.
  EXPECT_EQ(one.out, four.out);
  const nlohmann::json doc = Parse(one);
  const std::vector<std::vector<std::string>> grid = {{"4.5", "300"}, {"4.5", "400"}, {"4.5", "500"},
                                                      {"5", "300"},   {"5", "400"},   {"5", "500"},
                                                      {"5.5", "300"}, {"5.5", "400"}, {"5.5", "500"}};
  ASSERT_EQ(doc["runs"].size(), grid.size());
  for (size_t i = 0; i < grid.size(); ++i) {
    EXPECT_EQ(Values(doc["runs"][i]), grid[i]) << i;
    EXPECT_EQ(doc["runs"][i]["status"], "ok") << i;
  }

  // The CSV has a header line and then one line per combination. A caption containing a comma is
  // quoted.
  const CliRun csv = f.Run("sweep", file, vary + " --csv --jobs 3");
  ASSERT_EQ(csv.status, 0);
  std::vector<std::string> lines;
  // Splits on \n. Any text after the last newline is not collected.
  for (size_t start = 0, end; (end = csv.out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(csv.out.substr(start, end - start));
  ASSERT_EQ(lines.size(), grid.size() + 1);
  EXPECT_EQ(lines[0],
            "Axle Ratio,\"Right Spring Rate, lb/in\",status,lap_time,average_mph,lowest_rpm,highest_rpm");
  const auto& r = doc["runs"][4];
  EXPECT_EQ(lines[5], "5,400,ok," + r["lap_time"].dump() + "," + r["average_mph"].dump() + "," +
                          r["lowest_rpm"].dump() + "," + r["highest_rpm"].dump());
}

TEST(CliSweep, RefusedCombinationsAreReported) {
  Folder f;
  // Dew point entered (weather method 1) with air at 70 deg F.
  const auto file = f.Vehicle("Late Model.QVK", [](SpecStore& s) { s.SetText(5, 0, "1"); });
  struct Case {
    const char* vary;
    std::vector<std::string> statuses;
  };
  // 60:80:10 gives 60, 70 and 80, so with air at 70 the last two are refused. 0.5:4.5:2 gives 0.5,
  // 2.5 and 4.5. 1:1:1 gives the single value 1.
  const Case cases[] = {
      {"5,3=60:80:10", {"ok", "refused", "refused"}},  // the input checks: dew point not below the air
      {"2,6=0.5:4.5:2", {"refused", "ok", "ok"}},      // below the axle ratio's lower limit of 1
      {"2,6=1:1:1", {"abandoned"}},                    // too tall a gear to pull out of the turn
  };
  for (const Case& c : cases) {
    const CliRun run = f.Run("sweep", file, std::string(" --vary ") + c.vary);
    ASSERT_EQ(run.status, 0) << c.vary;
    const nlohmann::json doc = Parse(run);
    ASSERT_EQ(doc["runs"].size(), c.statuses.size()) << c.vary;
    double fastest = 1e9;
    for (size_t i = 0; i < c.statuses.size(); ++i) {
      const auto& r = doc["runs"][i];
      EXPECT_EQ(r["status"], c.statuses[i]) << c.vary << " " << i;
      if (c.statuses[i] == "ok") {
        fastest = std::min(fastest, r["lap_time"].get<double>());
      } else {
        // A combination that is not ok carries null in place of every lap figure.
        for (const char* key : {"lap_time", "average_mph", "lowest_rpm", "highest_rpm"})
          EXPECT_TRUE(r[key].is_null()) << c.vary << " " << key;
      }
    }
    // The best is never a refused combination, and there is none without a lap.
    if (fastest < 1e9) {
      EXPECT_EQ(doc["best"]["lap_time"].get<double>(), fastest) << c.vary;
    } else {
      EXPECT_TRUE(doc["best"].is_null()) << c.vary;
    }
  }
}

TEST(CliSweep, UsageErrors) {
  Folder f;
  const auto file = f.Vehicle("Late Model.QVK");
  const char* bad[] = {
      "",                                                     // no --vary
      " --vary 2,6",                                          // no range
      " --vary 2,6=4:5",                                      // two numbers
      " --vary 2,6=4:5:0",                                    // zero step
      " --vary 2,6=5:4:0.1",                                  // step away from TO
      " --vary 2,6=4:5:x",                                    // not a number
      " --vary 12,6=4:5:1",                                   // no such menu
      " --vary 2,999=4:5:1",                                  // no such spec
      " --vary axle=4:5:1",                                   // no such name
      " --vary 2,6=4:5:1 --vary 2,6=4:5:1",                   // the same spec twice
      " --vary 2,6=4:5:1 --vary 2,7=1:2:1 --vary 2,8=1:2:1",  // three specs
      " --vary 2,6=1:2:0.1 --vary 3,34=1:10000:1",            // 110,011 combinations
      " --vary 2,6=1:2000:0.01",                              // 199,901 values
      " --vary 2,6=4:5:1 --jobs 0",                           // no threads
      " --vary 2,6=4:5:1 --frobnicate",                       // unknown option
  };
  // Each bad set of arguments must exit with status 1.
  for (const char* args : bad) EXPECT_EQ(f.Run("sweep", file, args).status, 1) << args;
  // A vehicle file that does not exist also exits 1. This run calls Cli directly, with --folder
  // given by hand.
  EXPECT_EQ(
      Cli("--folder " + Quote(f.temp.Path()) + " sweep " + Quote(f.temp / "missing") + " --vary 2,6=4:5:1")
          .status,
      1);
}

}  // namespace ovw
