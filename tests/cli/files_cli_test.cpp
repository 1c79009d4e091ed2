// ovalwright-cli show and convert: the JSON contract, old versions, refused and damaged files
// (a status and a message, never a signal).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "support/temp_folder.h"

namespace ovw::test {
namespace {

namespace fs = std::filesystem;

// One run's result; out and err hold the whole stdout and stderr files that Cli reads back.
struct CliRun {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Each test gets a fresh temporary folder with the shipped data, passed to every run through
// --folder.
class FilesCliTest : public ::testing::Test {
 protected:
  void SetUp() override { tmp.WithShippedData(); }
  TempFolder tmp;

  // Quotes every path for the shell, sends stdout and stderr to out.txt and err.txt in the
  // temporary folder and reads both back, so each call replaces the previous run's output. The
  // status stays -1 when the shell cannot start or the program ends by a signal.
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
  std::string Quoted(const std::string& rel) { return "'" + (tmp / rel).string() + "'"; }
};

std::string OldVersion12() {
  std::string text = "\r\n";
  for (int k = 1; k <= 184; ++k) {
    std::string v;
    if (k == 2) v = "3100";
    if (k == 3) v = "0.5";
    if (k == 92) v = "2";
    if (k >= 109 && k <= 150) v = std::to_string(k % 3 == 1 ? 3000 + 100 * k : (k % 3 == 2 ? 400 : 300));
    if (k == 151) v = "Old car";
    text += v + "\r\n";
  }
  return text;
}

// The example is read from OVW_DATA_DIR; specs are keyed by menu and then by slot, both as
// strings.
TEST_F(FilesCliTest, ShowsAnExampleVehicleAsJson) {
  CliRun r = Cli(std::string("show '") + OVW_DATA_DIR + "/XOVWDATA/Super-Late-Model'");
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["kind"], "vehicle");
  EXPECT_EQ(j["version"], "2.00");
  EXPECT_EQ(j["specs"]["1"]["1"], "358");
  EXPECT_EQ(j["specs"]["2"]["0"], "2750");
  EXPECT_EQ(j["specs"]["3"].size(), 76u);
  EXPECT_EQ(j["specs"]["9"].size(), 1u);  // slot 190 is the last one a vehicle file holds
  // Counting every menu's entries gives 191 slots in all.
  size_t slots = 0;
  for (auto& [menu, specs] : j["specs"].items()) slots += specs.size();
  EXPECT_EQ(slots, 191u);
  ASSERT_EQ(j["power_curve"].size(), 14u);
  EXPECT_EQ(j["power_curve"][0].size(), 3u);
  EXPECT_EQ(j["power_curve"][0][0], "5000");
  EXPECT_EQ(j["power_curve"][13][0], "8250");
  EXPECT_EQ(j["comments"].size(), 4u);
  EXPECT_NE(j["comments"]["vehicle"].get<std::string>().find("Super late model"), std::string::npos);
  EXPECT_NE(j["comments"]["rear"].get<std::string>().find("\r\n"), std::string::npos);
  ASSERT_EQ(j["paths"].size(), 4u);
  EXPECT_EQ(j["paths"][1], "XENGINE/Built-358-Super-Late-Model");
}

// A rear file holds only menu 4 and no power curve, yet still has all four comment keys and four
// empty path entries.
TEST_F(FilesCliTest, ShowsComponentsWithAllFourCommentKeys) {
  CliRun r = Cli(std::string("show '") + OVW_DATA_DIR + "/XREAR/Leaf-Spring-Vintage'");
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["kind"], "rear");
  EXPECT_EQ(j["specs"].size(), 1u);
  EXPECT_EQ(j["specs"]["4"].size(), 28u);
  EXPECT_EQ(j["specs"]["4"]["0"], "2");
  EXPECT_FALSE(j.contains("power_curve"));
  EXPECT_EQ(j["comments"]["vehicle"], "");
  EXPECT_EQ(j["comments"]["engine"], "");
  EXPECT_NE(j["comments"]["rear"], "");
  EXPECT_EQ(j["paths"], nlohmann::json::array({"", "", "", ""}));

  CliRun e = Cli(std::string("show '") + OVW_DATA_DIR + "/XENGINE/GM-602-Crate'");
  ASSERT_EQ(e.status, 0);
  auto je = nlohmann::json::parse(e.out);
  EXPECT_EQ(je["kind"], "engine");
  EXPECT_EQ(je["specs"]["1"].size(), 3u);
  EXPECT_EQ(je["power_curve"].size(), 14u);
  CliRun f = Cli(std::string("show '") + OVW_DATA_DIR + "/XFRONT/Mini-Stock-Strut'");
  ASSERT_EQ(f.status, 0);
  EXPECT_EQ(nlohmann::json::parse(f.out)["specs"]["3"].size(), 61u);
}

// The old file is shown as version 1.2, then converted; showing the new file must give the same
// specs and curve.
TEST_F(FilesCliTest, ShowsAndConvertsOldVersions) {
  tmp.Write("old12", OldVersion12());
  CliRun r = Cli("show " + Quoted("old12"));
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["kind"], "vehicle");
  EXPECT_EQ(j["version"], "1.2");
  EXPECT_EQ(j["specs"]["2"]["0"], "3100");
  EXPECT_EQ(j["specs"]["1"]["1"], "360");  // 0.9 x the highest torque
  EXPECT_EQ(j["comments"]["vehicle"], "Old car\r\n\r\n\r\n\r\n\r\n\r\n");

  CliRun c = Cli("convert " + Quoted("old12") + " " + Quoted("new12"));
  ASSERT_EQ(c.status, 0) << c.err;
  std::string written = tmp.Read("new12");
  EXPECT_EQ(written.rfind("OVW-QVK*2.00\r\n", 0), 0u);
  CliRun again = Cli("show " + Quoted("new12"));
  ASSERT_EQ(again.status, 0);
  auto k = nlohmann::json::parse(again.out);
  EXPECT_EQ(k["version"], "2.00");
  EXPECT_EQ(k["specs"], j["specs"]);
  EXPECT_EQ(k["power_curve"], j["power_curve"]);
  EXPECT_EQ(k["paths"], nlohmann::json::array({"", "", "", ""}));  // a save as has no path lines

  // A roll-centre file: its header, 46 lines whose value is their own line number, a name and
  // -9999. Because each value names its line, the converted file's first values, 3 and 4, show
  // they come from the third and fourth lines.
  std::string rc = "QVK-RC*\r\n1\r\n";
  for (int i = 2; i <= 46; ++i) rc += std::to_string(i) + "\r\n";
  rc += "Shop front\r\n-9999\r\n";
  tmp.Write("rc", rc);
  CliRun showRc = Cli("show " + Quoted("rc"));
  ASSERT_EQ(showRc.status, 0) << showRc.err;
  auto jr = nlohmann::json::parse(showRc.out);
  EXPECT_EQ(jr["kind"], "front");
  EXPECT_EQ(jr["version"], "roll-centre");
  CliRun convRc = Cli("convert " + Quoted("rc") + " " + Quoted("front"));
  ASSERT_EQ(convRc.status, 0);
  EXPECT_EQ(tmp.Read("front").rfind("OVW-QVK-FRONT*2.00\r\n3\r\n4\r\n", 0), 0u)
      << tmp.Read("front").substr(0, 40);
}

// An unknown header gives exit 1, one fixed message on stderr and nothing on stdout, and convert
// leaves no output file.
TEST_F(FilesCliTest, RefusedFilesExitWithTheMessageAndWriteNothing) {
  tmp.Write("letter", "Dear racer\r\n");
  CliRun s = Cli("show " + Quoted("letter"));
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.err, "This is not a Ovalwright file, and can not be used by the program\n");
  EXPECT_EQ(s.out, "");
  CliRun c = Cli("convert " + Quoted("letter") + " " + Quoted("out"));
  EXPECT_EQ(c.status, 1);
  EXPECT_EQ(c.err, "This is not a Ovalwright file, and can not be used by the program\n");
  EXPECT_FALSE(fs::exists(tmp / "out"));
  EXPECT_EQ(Cli("show " + Quoted("missing")).status, 1);
  EXPECT_EQ(Cli("show").status, 1);
  EXPECT_EQ(Cli("convert " + Quoted("letter")).status, 1);
  // A readable file converted into a folder that does not exist fails at the write with the folder
  // message.
  CliRun w = Cli(std::string("convert '") + OVW_DATA_DIR + "/XREAR/Kart-Rear-Axle' " + Quoted("no/folder/x"));
  EXPECT_EQ(w.status, 1);
  EXPECT_NE(w.err.find("Can't find this folder (directory):"), std::string::npos);
}

TEST_F(FilesCliTest, DamagedFilesGiveAStatusNeverASignal) {
  // The fixed seed makes the 5000 noise bytes the same on every run; the mask keeps one byte per
  // draw.
  std::mt19937 rng(11);
  std::string noise;
  for (int i = 0; i < 5000; ++i) noise += static_cast<char>(rng() & 0xFF);
  // Each file is damaged another way: no header, a valid header then noise, a line of a million
  // digits, a cut-short body, nothing at all, LF-only lines holding 1e400 and text, and CR-only
  // lines.
  const std::pair<const char*, std::string> files[] = {
      {"noise", noise},
      {"header-noise", "OVW-QVK*2.00\r\n" + noise},
      {"long-line", "OVW-QVK-ENGINE*2.00\r\n" + std::string(1000000, '9') + "\r\n"},
      {"truncated", "OVW-QVK-REAR*2.00\r\n2\r\n"},
      {"empty", ""},
      {"lf-only", "OVW-QVK-FRONT*2.00\n1e400\n-5\nabc\n"},
      {"cr-only", "OVW-QVK-FRONT*2.00\r1\r2\r"},
  };
  for (const auto& [name, text] : files) {
    tmp.Write(name, text);
    CliRun s = Cli("show " + Quoted(name));
    // A crash shows here as -1, since Cli records a status only on a normal exit.
    EXPECT_TRUE(s.status == 0 || s.status == 1) << name << " " << s.status;
    if (s.status == 0) {
      EXPECT_NO_THROW(nlohmann::json::parse(s.out)) << name;
    } else {
      EXPECT_FALSE(s.err.empty()) << name;
    }
    // Convert is checked for its status only.
    CliRun c = Cli("convert " + Quoted(name) + " " + Quoted(std::string(name) + ".new"));
    EXPECT_TRUE(c.status == 0 || c.status == 1) << name << " " << c.status;
  }
}

}  // namespace
}  // namespace ovw::test
