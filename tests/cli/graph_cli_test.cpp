// ovalwright-cli graph and axis: the JSON contracts, the same lap as calc, zooming and exit statuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "core/text_number.h"

namespace ovw {

namespace {

using test::Cli;
using test::CliRun;

// Takes ordered_json so the keys come back in document order, which lets the tests check the order
// and not just the set of keys.
std::vector<std::string> Keys(const nlohmann::ordered_json& doc) {
  std::vector<std::string> keys;
  for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
  return keys;
}

}  // namespace

// graph with --data mph --x distance must plot exactly the rows that calc gives for the same file.
TEST(CliGraph, DrawsTheSameLapAsCalc) {
  test::CliFolder f;
  const auto file = f.Vehicle("Late Model.QVK");
  const CliRun calc = f.Run("calc", file);
  const CliRun graph = f.Run("graph", file, " --data mph --x distance");
  ASSERT_EQ(calc.status, 0);
  ASSERT_EQ(graph.status, 0) << graph.out;
  const auto rows = nlohmann::json::parse(calc.out)["rows"];
  const auto doc = nlohmann::ordered_json::parse(graph.out);
  EXPECT_EQ(Keys(doc), (std::vector<std::string>{"status", "title", "series", "x_axis", "y_axis"}));
  EXPECT_EQ(doc["status"], "ok");
  EXPECT_EQ(doc["title"], " Ovalwright v3.5    MPH vs Feet");
  ASSERT_EQ(doc["series"].size(), 1u);
  EXPECT_EQ(doc["series"][0]["name"], "Current");
  const auto& points = doc["series"][0]["points"];
  // The 208 points hold the lap twice: the results rows, then the same rows again.
  ASSERT_EQ(points.size(), 208u);
  // Point j of the first half is results row j: feet (column 2) against MPH (column 3).
  const std::size_t n = rows.size();
  for (std::size_t j = 0; j < n; ++j) {
    // Results cells are text, so NumericValue turns them into numbers before the exact comparison.
    EXPECT_DOUBLE_EQ(points[j][0].get<double>(), NumericValue(rows[j][2].get<std::string>()));
    EXPECT_DOUBLE_EQ(points[j][1].get<double>(), NumericValue(rows[j][3].get<std::string>()));
  }
  // The second half repeats the first shifted by the last distance.
  const double halfLap = points[n - 1][0];
  EXPECT_DOUBLE_EQ(points[n][0].get<double>(), halfLap + NumericValue(rows[0][2].get<std::string>()));
  EXPECT_DOUBLE_EQ(points[2 * n - 1][1].get<double>(), points[n - 1][1].get<double>());
  EXPECT_EQ(Keys(doc["y_axis"]), (std::vector<std::string>{"min", "max", "step", "format", "labels"}));
  EXPECT_EQ(doc["y_axis"]["min"], 0.0);  // a full view reaches down to zero
  EXPECT_EQ(doc["x_axis"]["format"], "####0");
}

// Without --data or --x the graph is RPM against time; --zoom 2,4,5000,5500 gives x 2 to 4 and y
// 5000 to 5500.
TEST(CliGraph, ZoomKeepsTheBoxAndRefusedRunHasNoSeries) {
  test::CliFolder f;
  const auto file = f.Vehicle("Late Model.QVK");
  const CliRun zoomed = f.Run("graph", file, " --zoom 2,4,5000,5500");
  ASSERT_EQ(zoomed.status, 0) << zoomed.out;
  const auto doc = nlohmann::json::parse(zoomed.out);
  EXPECT_EQ(doc["title"], " Ovalwright v3.5    Eng RPM vs Time");
  // A zoom keeps its range: 5000 to 5500 RPM is not shown from 0.
  EXPECT_EQ(doc["y_axis"]["min"], 5000.0);
  EXPECT_EQ(doc["y_axis"]["max"], 5500.0);
  EXPECT_EQ(doc["x_axis"]["min"], 2.0);
  EXPECT_EQ(doc["x_axis"]["max"], 4.0);

  // Clearing menu 1 slot 1 gets the run refused: exit 2, not the usage error's 1, with an empty
  // series and null axes.
  const auto broken = f.Vehicle("No Engine.QVK", [](SpecStore& s) { s.SetText(1, 1, ""); });
  const CliRun refused = f.Run("graph", broken);
  EXPECT_EQ(refused.status, 2);
  const auto r = nlohmann::json::parse(refused.out);
  EXPECT_EQ(r["status"], "refused");
  EXPECT_TRUE(r["series"].empty());
  EXPECT_TRUE(r["x_axis"].is_null());
  EXPECT_TRUE(r["y_axis"].is_null());
}

TEST(CliGraph, BadArgumentsExitOne) {
  test::CliFolder f;
  const auto file = f.Vehicle("Late Model.QVK");
  // Each extra is bad alone: an unknown data or x name, three zoom numbers, non-numeric ones, and
  // a trailing comma that leaves an empty fifth field.
  for (const char* extra :
       {" --data speed", " --x laps", " --zoom 1,2,3", " --zoom a,b,c,d", " --zoom 1,2,3,4,"}) {
    const CliRun run = f.Run("graph", file, extra);
    EXPECT_EQ(run.status, 1) << extra;
    EXPECT_TRUE(run.out.empty()) << extra;
  }
  EXPECT_EQ(f.Run("graph", f.temp / "missing.QVK").status, 1);
}

// axis takes two ends and prints min, max, step, step count and format, with count plus one
// labels.
TEST(CliAxis, TicksAndFormats) {
  struct Case {
    std::string args;
    double min, max, step;
    int count;
    std::string format;
    std::vector<std::string> firstLabels;
  };
  // The reversed 6 0 gives the same axis as 0 6; --zoomed keeps 4000 as the start; 0 to .11 grows
  // to .12 in six steps of .02.
  const std::vector<Case> cases = {
      {"0 6", 0, 6, 1, 6, "#####.0", {".0", "1.0"}},
      {"6 0", 0, 6, 1, 6, "#####.0", {".0", "1.0"}},
      {"4000 6000 --zoomed", 4000, 6000, 250, 8, "####0", {"4000", "4250"}},
      {"0 .11", 0, .12, .02, 6, ".000", {".000", ".020"}},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli("axis " + c.args);
    ASSERT_EQ(run.status, 0) << c.args;
    const auto doc = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(Keys(doc), (std::vector<std::string>{"min", "max", "step", "count", "format", "labels"}));
    EXPECT_NEAR(doc["min"].get<double>(), c.min, 1e-9) << c.args;
    EXPECT_NEAR(doc["max"].get<double>(), c.max, 1e-9) << c.args;
    EXPECT_NEAR(doc["step"].get<double>(), c.step, 1e-12) << c.args;
    EXPECT_EQ(doc["count"], c.count) << c.args;
    EXPECT_EQ(doc["format"], c.format) << c.args;
    EXPECT_EQ(doc["labels"].size(), static_cast<std::size_t>(c.count) + 1) << c.args;
    for (std::size_t i = 0; i < c.firstLabels.size(); ++i)
      EXPECT_EQ(doc["labels"][i], c.firstLabels[i]) << c.args;
  }
  // A single end or a non-numeric end is refused; after --, the negative ends are read as numbers,
  // not options.
  EXPECT_EQ(Cli("axis 1").status, 1);
  EXPECT_EQ(Cli("axis 1 x").status, 1);
  EXPECT_EQ(Cli("axis -- -5 -1").status, 0);
}

}  // namespace ovw
