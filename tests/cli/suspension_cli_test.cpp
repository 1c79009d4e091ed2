// The suspension commands of ovalwright-cli, run as a racer runs them, on files written here.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using nlohmann::json;

// This version holds only the status and stdout; RunCli sends stderr to /dev/null.
struct CliRun {
  int status = -1;
  std::string out;
};

// Runs the program through popen and reads its stdout in 4096-byte blocks until end of file.
// pclose gives the wait status. If popen fails, the status stays -1 and the output stays empty. No
// --folder is passed here.
CliRun RunCli(const std::string& args) {
  CliRun r;
  std::string cmd = std::string(OVW_CLI) + " " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// A front suspension file: both sides alike (the solver tests' symmetric car).
std::string FrontFile(int type, std::map<int, std::string> extra = {}) {
  std::vector<std::string> lines(62);
  lines[0] = "OVW-QVK-FRONT*2.00";
  const int x[6] = {26, 16, 28, 12, 19, 20};
  const int h[6] = {17, 18, 6, 8, 18, 7};
  std::map<int, std::string> v;
  for (int i = 0; i < 6; ++i) {
    v[i] = v[16 + i] = std::to_string(x[i]);
    v[8 + i] = v[24 + i] = std::to_string(h[i]);
  }
  v[34] = v[43] = "450";
  v[37] = v[46] = ".5";
  v[39] = v[48] = "31";
  v[50] = "300";
  v[51] = "36";
  v[55] = std::to_string(type);
  // The extra entries are applied after the defaults, so they replace them.
  for (auto& [k, s] : extra) v[k] = s;
  // Any slot left unset stays an empty line.
  for (auto& [k, s] : v) lines[1 + k] = s;
  std::string text;
  for (auto& l : lines) text += l + "\r\n";
  return text + "Symmetric test front end\r\n-9999\r\n";
}

std::string RearFile(std::map<int, std::string> v) {
  std::vector<std::string> lines(29);
  lines[0] = "OVW-QVK-REAR*2.00";
  for (auto& [k, s] : v) lines[1 + k] = s;
  std::string text;
  for (auto& l : lines) text += l + "\r\n";
  return text + "-9999\r\n";
}

// Walks every value in objects and arrays. Nulls, strings and booleans pass; any NaN or infinity
// fails, tagged with where.
void ExpectAllNumbersFinite(const json& j, const std::string& where) {
  if (j.is_number()) {
    EXPECT_TRUE(std::isfinite(j.get<double>())) << where;
  } else if (j.is_structured()) {
    for (auto it = j.begin(); it != j.end(); ++it) ExpectAllNumbersFinite(*it, where);
  }
}

TEST(FrontCommand, SymmetricCarStaticAndMoved) {
  ovw::test::TempFolder dir;
  dir.Write("f.frt", FrontFile(0));
  CliRun r = RunCli("front " + Quote(dir / "f.frt"));
  ASSERT_EQ(r.status, 0);
  json j = json::parse(r.out);
  EXPECT_EQ(j["type"], 0);
  EXPECT_EQ(j["geometry_failed"], false);
  // With both sides alike, the roll centre sits on the centreline.
  EXPECT_NEAR(j["static"]["roll_centre"]["x"].get<double>(), 0, 1e-9);
  // No motion asked: the moved layout is the static one.
  EXPECT_NEAR(j["moved"]["roll_centre"]["height"].get<double>(),
              j["static"]["roll_centre"]["height"].get<double>(), 1e-3);
  EXPECT_NEAR(j["moved"]["left"]["lateral_scrub"].get<double>(), 0, 1e-3);
  // The static layout reports camber_gain but not lateral_scrub. The moved layout reports the
  // reverse.
  EXPECT_TRUE(j["static"]["left"].contains("camber_gain"));
  EXPECT_FALSE(j["static"]["left"].contains("lateral_scrub"));
  EXPECT_FALSE(j["moved"]["left"].contains("camber_gain"));
  // Single-precision wheel rate printed as the float's exact value.
  double rate = j["static"]["right"]["wheel_rate"].get<double>();
  // The wheel rate is worked in single precision. Converting it to float and back must not change
  // it; a double such as 0.1 would fail this.
  EXPECT_EQ(rate, static_cast<double>(static_cast<float>(rate)));
  EXPECT_EQ(j["static"]["right"]["camber"], 0.5);
  EXPECT_TRUE(j["static"]["roll_bar_ratio"].is_number());
}

TEST(FrontCommand, RollAndDiveMoveTheLayout) {
  ovw::test::TempFolder dir;
  dir.Write("f.frt", FrontFile(0));
  json j = json::parse(RunCli("front " + Quote(dir / "f.frt") + " --roll 2 --dive 1").out);
  // Rolled toward the car's right: the roll centre moves off the centreline; cambers part.
  EXPECT_GT(std::fabs(j["moved"]["roll_centre"]["x"].get<double>()), 0.5);
  EXPECT_GT(j["moved"]["right"]["camber"].get<double>(), j["moved"]["left"]["camber"].get<double>());
  ExpectAllNumbersFinite(j, "rolled");
}

TEST(FrontCommand, StraightAxleHasNoArmResults) {
  ovw::test::TempFolder dir;
  // Type 2 with its own slot values. Slot 60 is set to 1.
  dir.Write("a.frt", FrontFile(2, {{0, "20"}, {8, "12"}, {16, "14"}, {24, "14"}, {60, "1"}}));
  json j = json::parse(RunCli("front " + Quote(dir / "a.frt") + " --roll 3").out);
  EXPECT_EQ(j["type"], 2);
  EXPECT_TRUE(j["static"]["roll_bar_ratio"].is_null());
  for (const char* key : {"scrub_radius", "king_pin_angle", "upper_arm_angle", "lower_arm_angle",
                          "instant_centre", "swing_arm"})
    EXPECT_TRUE(j["moved"]["left"][key].is_null()) << key;
  EXPECT_NEAR(j["static"]["roll_centre"]["height"].get<double>(), 13, 1e-9);
  // The scrub on the two sides must be equal and opposite.
  EXPECT_NEAR(j["moved"]["left"]["lateral_scrub"].get<double>(),
              -j["moved"]["right"]["lateral_scrub"].get<double>(), 1e-12);
}

TEST(FrontCommand, VehicleFileAndFailures) {
  ovw::test::TempFolder dir;
  // A complete vehicle: 191 spec lines; the front specs start at slot 35.
  std::vector<std::string> slots(191);
  std::string front = FrontFile(3);
  std::vector<std::string> frontLines;
  size_t pos = 0;
  while (pos < front.size()) {
    size_t e = front.find("\r\n", pos);
    frontLines.push_back(front.substr(pos, e - pos));
    pos = e + 2;
  }
  for (int i = 0; i < 61; ++i) slots[35 + i] = frontLines[1 + i];
  slots[8 + 16] = slots[8 + 17] = "84";
  std::string vehicle = "OVW-QVK*2.00\r\n";
  for (auto& s : slots) vehicle += s + "\r\n";
  dir.Write("car.ovw", vehicle);
  json j = json::parse(RunCli("front " + Quote(dir / "car.ovw")).out);
  EXPECT_EQ(j["type"], 3);
  // With type 3, the right wheel rate equals the 450 in the front file's slots 34 and 43.
  EXPECT_EQ(j["static"]["right"]["wheel_rate"], 450.0);  // torsion bar rate acts at the ball joint

  dir.Write("junk.txt", "not a suspension\r\n");
  EXPECT_EQ(RunCli("front " + Quote(dir / "junk.txt")).status, 1);
  EXPECT_EQ(RunCli("front " + Quote(dir / "missing.frt")).status, 1);
  // A --roll value that is not a number exits 1.
  EXPECT_EQ(RunCli("front " + Quote(dir / "car.ovw") + " --roll abc").status, 1);
  EXPECT_EQ(RunCli("front").status, 1);
}

TEST(FrontCommand, UnusualGeometryIsReported) {
  ovw::test::TempFolder dir;
  // Changes slots 1, 9, 17 and 25 on both sides. With --dive 6 the geometry fails, yet the command
  // exits 0 and every number it prints is finite.
  dir.Write("short.frt", FrontFile(0, {{1, "24"}, {9, "17"}, {17, "24"}, {25, "17"}}));
  CliRun r = RunCli("front " + Quote(dir / "short.frt") + " --dive 6");
  ASSERT_EQ(r.status, 0);
  json j = json::parse(r.out);
  EXPECT_EQ(j["geometry_failed"], true);
  ExpectAllNumbersFinite(j, "failed");
}

TEST(RearCommand, HandWorkedCases) {
  ovw::test::TempFolder dir;
  // Type 0 case with expected values. The track of 60 equals 30 + 30 from slots 2 and 10. The leaf
  // files below give 61, which equals their 30 + 31.
  dir.Write("trl.rr", RearFile({{0, "0"},
                                {1, "200"},
                                {9, "200"},
                                {2, "30"},
                                {10, "30"},
                                {3, "20"},
                                {11, "20"},
                                {5, "5"},
                                {13, "5"},
                                {6, "20"},
                                {14, "20"},
                                {7, "10"},
                                {15, "14"},
                                {8, "8"},
                                {16, "10"}}));
  json j = json::parse(RunCli("rear " + Quote(dir / "trl.rr")).out);
  EXPECT_EQ(j["type"], 0);
  EXPECT_EQ(j["left_ratio"], 0.75);
  EXPECT_EQ(j["right_rate"], 112.5);
  EXPECT_EQ(j["spring_base"], 40.0);
  EXPECT_EQ(j["track"], 60.0);
  EXPECT_EQ(j["rc_height"], 9.0);
  EXPECT_EQ(j["rc_offset"], -2.0);

  dir.Write("leaf.rr", RearFile({{0, "2"},
                                 {1, "150"},
                                 {9, "160"},
                                 {2, "30"},
                                 {10, "31"},
                                 {12, "21"},
                                 {13, "20"},
                                 {14, "18"},
                                 {15, "30"},
                                 {16, "16"}}));
  json leaf = json::parse(RunCli("rear " + Quote(dir / "leaf.rr")).out);
  EXPECT_NEAR(leaf["right_ratio"].get<double>(), 1.0894, 1e-4);
  EXPECT_EQ(leaf["spring_base"], 42.0);
  EXPECT_EQ(RunCli("rear").status, 1);

  // Without its rear leaf height the layout ends early: the leaf ratios of 1 and the track are
  // all it has, and nothing else reads as a real value.
  dir.Write("leaf-blank.rr", RearFile({{0, "2"},
                                       {1, "150"},
                                       {9, "160"},
                                       {2, "30"},
                                       {10, "31"},
                                       {12, "21"},
                                       {13, "20"},
                                       {14, "18"},
                                       {15, "30"}}));
  CliRun blank = RunCli("rear " + Quote(dir / "leaf-blank.rr"));
  ASSERT_EQ(blank.status, 0);
  json partial = json::parse(blank.out);
  EXPECT_EQ(partial["left_ratio"], 1.0);
  EXPECT_EQ(partial["right_ratio"], 1.0);
  EXPECT_EQ(partial["track"], 61.0);
  for (const char* key : {"right_rate", "left_rate", "spring_base", "rc_height", "rc_offset"})
    EXPECT_TRUE(partial[key].is_null()) << key;
}

TEST(RcTableCommand, DefaultAndChosenSettings) {
  ovw::test::TempFolder dir;
  dir.Write("f.frt", FrontFile(0));
  // With --kind camber and no other settings, the table is 3 × 3: dive 0, 1 and 2 down the rows
  // and roll across the columns. Cells are text.
  CliRun r = RunCli("rctable " + Quote(dir / "f.frt") + " --kind camber");
  ASSERT_EQ(r.status, 0);
  json j = json::parse(r.out);
  EXPECT_EQ(j["kind"], "camber");
  EXPECT_EQ(j["rows"]["quantity"], "dive");
  EXPECT_EQ(j["rows"]["values"], json({0.0, 1.0, 2.0}));
  EXPECT_EQ(j["columns"]["quantity"], "roll");
  ASSERT_EQ(j["upper"].size(), 3u);
  ASSERT_EQ(j["upper"][0].size(), 3u);
  EXPECT_EQ(j["upper"][0][0], ".50");  // no dive, no roll: the static camber

  json rc = json::parse(
      RunCli("rctable " + Quote(dir / "f.frt") + " --kind rc --orientation 1 --roll 0,4,2 --dive 0,2,2").out);
  EXPECT_EQ(rc["rows"]["quantity"], "roll");
  EXPECT_EQ(rc["rows"]["values"].size(), 5u);
  EXPECT_EQ(rc["columns"]["values"], json({0.0, 0.5, 1.0, 1.5, 2.0}));
  EXPECT_EQ(rc["lower"][0][0], ".0");
  EXPECT_EQ(RunCli("rctable " + Quote(dir / "f.frt")).status, 1);
  // A range of only two numbers exits 1, and so does a call without --kind.
  EXPECT_EQ(RunCli("rctable " + Quote(dir / "f.frt") + " --kind rc --roll 0,4").status, 1);
}

// "failed" marks, in the shape of "upper" and "lower", the cells whose solve failed: a front
// that cannot dive 18 inches.
TEST(RcTableCommand, FailedCellsAreMarked) {
  // Uses a shipped front. The dive range gives 11 columns. In every row only the last two columns
  // fail, and even failed cells still hold strings.
  const std::filesystem::path front = std::filesystem::path(OVW_DATA_DIR) / "XFRONT" / "Cup-Car-Short-Track";
  CliRun r = RunCli("rctable " + Quote(front) + " --kind rc --orientation 1 --roll 0,1,2 --dive 0,20,0");
  ASSERT_EQ(r.status, 0);
  json j = json::parse(r.out);
  ASSERT_EQ(j["failed"].size(), j["upper"].size());
  ASSERT_EQ(j["failed"][0].size(), 11u);
  for (size_t row = 0; row < j["failed"].size(); ++row) {
    for (size_t column = 0; column < 11; ++column) {
      EXPECT_EQ(j["failed"][row][column].get<bool>(), column >= 9) << row << " " << column;
      EXPECT_TRUE(j["upper"][row][column].is_string());
    }
  }
}

// Every example front and rear suspension shipped with the program solves at static position.
TEST(SuspensionCommands, ShippedExamplesSolve) {
  // A missing folder is skipped. Every regular file is run through front or rear according to its
  // folder, and every number it prints must be finite.
  const std::filesystem::path data(OVW_DATA_DIR);
  for (const char* folder : {"XFRONT", "XREAR"}) {
    if (!std::filesystem::is_directory(data / folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(data / folder)) {
      if (!entry.is_regular_file()) continue;
      const bool front = std::string(folder) == "XFRONT";
      CliRun r = RunCli(std::string(front ? "front " : "rear ") + Quote(entry.path()));
      ASSERT_EQ(r.status, 0) << entry.path();
      json j = json::parse(r.out);
      ExpectAllNumbersFinite(j, entry.path().string());
      if (front) {
        EXPECT_EQ(j["geometry_failed"], false) << entry.path();
        EXPECT_GT(j["static"]["right"]["wheel_rate"].get<double>(), 0) << entry.path();
      } else {
        EXPECT_GT(j["right_rate"].get<double>(), 0) << entry.path();
      }
    }
  }
}

}  // namespace
