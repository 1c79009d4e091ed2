// ovalwright-cli calcmenu: entries in the order given, the result button with scripted answers,
// and the refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"

namespace ovw::test {
namespace {

// A pick fills menu 1 and three --set entries follow; --use presses the result button, and the
// JSON then shows each entry's text, bound and enabled flag, the seven outputs and the single
// question asked.
TEST(CalcMenuCliTest, FillsTheMenuInOrderAndUsesIt) {
  CliFolder f;
  const auto car = f.Vehicle("car.QVK");
  // The quick-change choice fills 4.56 in; the later --set replaces it.
  CliRun run = f.Run("calcmenu 1", car, " --pick 1=1 --set 2=4.86 --set 4=20 --set 5=22 --use --answers N");
  ASSERT_EQ(run.status, 0) << run.out;
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["menu"], 1);
  EXPECT_EQ(j["inputs"][1]["text"], " 4.86");
  EXPECT_EQ(j["inputs"][1]["upper"], 10);
  EXPECT_EQ(j["inputs"][3]["upper"], 100.001);
  EXPECT_TRUE(j["inputs"][0]["upper"].is_null());
  EXPECT_EQ(j["inputs"][2]["enabled"], false);
  EXPECT_EQ(j["outputs"].size(), 7u);
  EXPECT_EQ(j["outputs"][0]["text"], "4.42");
  ASSERT_EQ(j["questions"].size(), 1u);
  EXPECT_EQ(j["questions"][0]["title"], "Set Rear Axle Type to Quick Change Also?");
  EXPECT_EQ(j["questions"][0]["answer"], "No");
  // Only one value is written back: the first output's 4.42, under the key "2,6".
  EXPECT_EQ(j["written"], nlohmann::json({{"2,6", "4.42"}}));
  EXPECT_FALSE(j.contains("curve"));
}

// Cli is called directly, not f.Run, so the folder option can come after everything else.
TEST(CalcMenuCliTest, RefusedEntryAndTheCurveOfThePowerEstimate) {
  CliFolder f;
  const auto car = f.Vehicle("car.QVK");
  // --folder may come last.
  CliRun run = Cli("calcmenu 6 " + Quote(car) + " --set 5=99999 --pick 1=1 --pick 4=9 --use --folder " +
                   Quote(f.temp.Path()));
  ASSERT_EQ(run.status, 0) << run.out;
  const auto j = nlohmann::json::parse(run.out);
  // The 99999 for entry 5 is refused with a single Warning message.
  ASSERT_EQ(j["messages"].size(), 1u);
  EXPECT_EQ(j["messages"][0]["title"], "Warning");
  EXPECT_EQ(j["inputs"][4]["text"], "6000");  // restored
  // The power-estimate curve has 14 rows of three strings, and its last row is empty.
  ASSERT_EQ(j["curve"].size(), 14u);
  EXPECT_EQ(j["curve"][13], nlohmann::json({"", "", ""}));
  EXPECT_EQ(j["curve"][0].size(), 3u);
}

TEST(CalcMenuCliTest, RefusalsExitWithOne) {
  CliFolder f;
  const auto car = f.Vehicle("car.QVK");
  CliRun none = f.Run("calcmenu 17", car);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(
      nlohmann::json::parse(none.out),
      nlohmann::json::parse(R"({"menu": 17, "messages": [{"title": null, "text": "Not yet available."}]})"));
  // Each extra alone must end with 1: a non-numeric entry, a non-numeric or out-of-range choice, a
  // --set on entry 1 (which the first test fills by --pick), and an unknown answer.
  for (const char* bad : {" --set x=1", " --pick 1=z", " --pick 1=40", " --set 1=4", " --answers Q"})
    EXPECT_EQ(f.Run("calcmenu 1", car, bad).status, 1) << bad;
  EXPECT_EQ(f.Run("calcmenu one", car).status, 1);
  EXPECT_EQ(f.Run("calcmenu 1", f.temp / "missing.QVK").status, 1);
}

}  // namespace
}  // namespace ovw::test
