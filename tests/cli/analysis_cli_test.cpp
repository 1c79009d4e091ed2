// The replay, jack and flld commands: their JSON keys, exit statuses and argument checks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace ovw::test {
namespace {

using Json = nlohmann::json;

// Joins the data folder fixed at build time as OVW_DATA_DIR with its XOVWDATA subfolder and the
// example's name, so the tests read the shipped examples in place.
std::filesystem::path Example(const char* name) {
  return std::filesystem::path(OVW_DATA_DIR) / "XOVWDATA" / name;
}

TEST(ReplayCli, ReplaysAWholeLapOfAnExample) {
  CliFolder f;
  const CliRun run = f.Run("replay", Example("Street-Stock"));
  ASSERT_EQ(run.status, 0);
  const Json j = Json::parse(run.out);
  EXPECT_EQ(j["status"], "ok");
  EXPECT_TRUE(j["message"].is_null());
  const Json& c = j["constants"];
  // The test expects exactly four natural frequencies and a total among the roll stiffnesses.
  EXPECT_EQ(c["natural_frequency"].size(), 4u);
  EXPECT_TRUE(c["roll_stiffness"].contains("total"));
  EXPECT_GT(c["flld"].get<double>(), 0);
  const Json& steps = j["steps"];
  ASSERT_EQ(steps.size() % 2, 0u);  // the half lap and its copy
  const Json& s = steps[1];
  for (const char* key : {"time", "distance", "mph", "ax", "gy", "loads", "deflections", "roll", "dive",
                          "right_camber", "left_camber", "rc", "balance"})
    EXPECT_TRUE(s.contains(key)) << key;
  // Times and distances of the second half continue from the first.
  const std::size_t half = steps.size() / 2;
  // The copied half is offset by the first half's end. For example, if step 0 sits at 10 and step
  // half-1 at 1300, step half must sit at exactly 1310, so the comparison is exact rather than
  // near.
  EXPECT_EQ(steps[half]["distance"].get<double>(),
            steps[half - 1]["distance"].get<double>() + steps[0]["distance"].get<double>());
  // Time must rise strictly across the join. The test compares half+1 against half-1.
  EXPECT_GT(steps[half + 1]["time"].get<double>(), steps[half - 1]["time"].get<double>());
}

TEST(ReplayCli, IncompleteSuspensionFailsBeforeAnyStep) {
  CliFolder f;
  const auto car = f.Vehicle("Late Model");  // springs but no front geometry
  const CliRun run = f.Run("replay", car);
  // Status 4 marks a failed analysis. The document still carries every key: message as text,
  // constants null and steps empty.
  EXPECT_EQ(run.status, 4);
  const Json j = Json::parse(run.out);
  EXPECT_EQ(j["status"], "failed");
  EXPECT_TRUE(j["message"].is_string());
  EXPECT_TRUE(j["constants"].is_null());
  EXPECT_TRUE(j["steps"].empty());
}

TEST(JackCli, TabsFollowTheOptionsAndNumbersMayBeNegative) {
  CliFolder f;
  // The -2 must be taken as a value, not as an option. The four comma-separated numbers fill the
  // four tabs.
  CliRun run = f.Run("jack", Example("Street-Stock"), " --turns -2,0,0,0");
  ASSERT_EQ(run.status, 0);
  Json j = Json::parse(run.out);
  // Jack output has no status key, unlike replay and flld.
  EXPECT_FALSE(j.contains("status"));
  EXPECT_EQ(j["new_weights"].size(), 4u);
  EXPECT_EQ(j["ride_height_change"].size(), 4u);
  // new_total appears only when a move changes the car's weight, as the second run shows.
  EXPECT_FALSE(j.contains("new_total"));
  // The test expects the rear percentage after the turns to equal the static one exactly.
  EXPECT_DOUBLE_EQ(j["new_percent"]["rear"].get<double>(), j["static_percent"]["rear"].get<double>());
  EXPECT_LT(j["new_weights"][0].get<double>(), 957);  // LF screwed down

  run = f.Run("jack", Example("Street-Stock"), " --move 'Add Weight' --amount 50 --to BEHIND,10,RIGHT,5");
  ASSERT_EQ(run.status, 0);
  j = Json::parse(run.out);
  // Without --turns, ride_height_change is null rather than four zeros.
  EXPECT_TRUE(j["ride_height_change"].is_null());
  EXPECT_EQ(j["new_total"].get<double>(), 3300 + 50);  // the Vehicle Weight spec plus the ballast

  // Each of these exits with status 1, the status for rejected arguments: three turns instead of
  // four, a letter among the turns, --tire alone, --move without --amount, and an unknown
  // direction word in --from.
  for (const char* bad : {" --turns 1,2,3", " --turns a,0,0,0", " --tire 'Right Rear'",
                          " --move 'Add Weight'", " --from SIDEWAYS,0,LEFT,0"})
    EXPECT_EQ(f.Run("jack", Example("Street-Stock"), bad).status, 1) << bad;
}

TEST(FlldCli, FindsAndRefusesBadArguments) {
  CliFolder f;
  const CliRun run = f.Run("flld", Example("Street-Stock"), " --kind 5 --target 58");
  ASSERT_EQ(run.status, 0);
  const Json j = Json::parse(run.out);
  // The search must land within 0.01 of the requested target.
  EXPECT_NEAR(j["flld_reached"].get<double>(), 58, 0.01);
  EXPECT_TRUE(j.contains("old"));
  EXPECT_TRUE(j["frequencies"].contains("rear"));
  // A kind of 6, a missing --target and a non-numeric target each exit 1 before any search.
  for (const char* bad : {" --kind 6 --target 58", " --kind 2", " --kind 2 --target x"})
    EXPECT_EQ(f.Run("flld", Example("Street-Stock"), bad).status, 1) << bad;
  // The same incomplete car that fails replay also fails the search, with status 4 and a failed
  // document.
  const CliRun failed = f.Run("flld", f.Vehicle("Late Model"), " --kind 2 --target 58");
  EXPECT_EQ(failed.status, 4);
  EXPECT_EQ(Json::parse(failed.out)["status"], "failed");
}

}  // namespace
}  // namespace ovw::test
