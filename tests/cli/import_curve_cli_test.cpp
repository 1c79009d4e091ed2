// ovalwright-cli import-curve: the JSON contract, the exit statuses and what is written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace ovw::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder. SetUp puts a copy of a shipped engine file at
// in/engine. Cli then runs the program against tmp/prog and leaves the exit status, stdout and
// stderr in the three fields below for the checks to read.
class ImportCurveCliTest : public ::testing::Test {
 protected:
  TempFolder tmp;
  // Stays -1 when std::system cannot start a shell or the program does not exit normally, for
  // example when a signal ends it. This keeps a crash apart from any real exit status.
  int status = -1;
  std::string out, err;

  void SetUp() override {
    // The tests read from and write beside this copy, so the file under OVW_DATA_DIR is left as it
    // was.
    tmp.Write("in/engine", ReadAll(fs::path(OVW_DATA_DIR) / "XENGINE" / "Built-358-Super-Late-Model"));
  }
  static std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Binary mode keeps the \r\n line endings byte for byte. If the file cannot be opened, the
    // stream fails at once and the result is an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Cli(const std::string& args) {
    // Each path is wrapped in single quotes so the shell keeps it as one argument. Output goes to
    // out.txt and err.txt in the temporary folder, which are read back once the command ends.
    std::string cmd = std::string("'") + OVW_CLI + "' --folder '" + (tmp / "prog").string() + "' " + args +
                      " >'" + (tmp / "out.txt").string() + "' 2>'" + (tmp / "err.txt").string() + "'";
    // This is made before every run, so --folder names an existing folder marked by an empty
    // COMBO. ProgramFolderUntouched then reports any file the command adds.
    fs::create_directories(tmp / "prog" / "COMBO");
    int raw = std::system(cmd.c_str());
    // std::system returns a wait status, and WIFEXITED/WEXITSTATUS turn it into the exit code. A
    // return of -1 means no shell could be started.
    status = (raw != -1 && WIFEXITED(raw)) ? WEXITSTATUS(raw) : -1;
    out = tmp.Read("out.txt");
    err = tmp.Read("err.txt");
  }
  std::string Q(const std::string& rel) { return "'" + (tmp / rel).string() + "'"; }
  // The program folder holds nothing but the empty COMBO folder that marks it as one.
  bool ProgramFolderUntouched() {
    // Returns false as soon as any entry other than COMBO appears, or if COMBO has gained any
    // content.
    for (const auto& entry : fs::directory_iterator(tmp / "prog"))
      if (entry.path().filename() != "COMBO" || !fs::is_empty(entry.path())) return false;
    return true;
  }
};

// A 16-point curve run on a warm day.
std::string WarmDayCurve() {
  // Two header lines (title and displacement) come first, then four numbers. The last of these,
  // 800, comes back as conditions.elevation.
  std::string s = "Torqwell - 406 Dirt\r\n406\r\n29.50\r\n85\r\n50\r\n800\r\n";
  for (int i = 0; i < 16; ++i) {
    int rpm = 3000 + 250 * i;
    // Torque climbs 5 per step to 460 at i = 8, which is 5000 rpm, and then falls 12 per step,
    // down to 376 at i = 15. That puts the peak at point 8, as the test expects.
    int tq = i <= 8 ? 420 + 5 * i : 460 - 12 * (i - 8);
    s +=
        std::to_string(rpm) + "\r\n" + std::to_string(tq) + "\r\n" + std::to_string(tq * rpm / 5252) + "\r\n";
  }
  return s;
}

TEST_F(ImportCurveCliTest, ImportsIntoAnEngineFileAndWritesTheNewFile) {
  tmp.Write("in/ENGCURVE.QVK", WarmDayCurve());
  Cli("import-curve " + Q("in/engine") + " " + Q("in/ENGCURVE.QVK") + " --out " + Q("new-engine"));
  ASSERT_EQ(status, 0) << err;
  // ordered_json keeps keys in the order they were parsed, so the key list below checks the order
  // the program printed them in.
  auto j = nlohmann::ordered_json::parse(out);  // keeps the order the program wrote
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"status", "message", "title", "points_found", "displacement",
                                            "conditions", "corrected", "correction_factor", "peak_torque",
                                            "peak_hp", "chosen_points", "power_curve"}));
  EXPECT_EQ(j["status"], "imported");
  EXPECT_TRUE(j["message"].is_null());
  EXPECT_EQ(j["title"], "Torqwell - 406 Dirt");
  EXPECT_EQ(j["points_found"], 16);
  EXPECT_EQ(j["displacement"], "406");
  EXPECT_EQ(j["conditions"]["elevation"], 800);
  EXPECT_EQ(j["corrected"], false);
  // The curve is not corrected, yet a factor is still reported; for this warm-day header it is
  // below 1.
  EXPECT_LT(j["correction_factor"].get<double>(), 1.0);
  EXPECT_EQ(j["peak_torque"]["value"], "460");
  EXPECT_EQ(j["peak_torque"]["rpm"], "5000");
  EXPECT_EQ(j["peak_torque"]["point"], 8);
  // Sixteen points are read, but the table takes 14 chosen points, the same row count the power
  // curve has.
  EXPECT_EQ(j["chosen_points"].size(), 14u);
  ASSERT_EQ(j["power_curve"].size(), 14u);
  EXPECT_EQ(j["power_curve"][0][0], "3000");
  ASSERT_TRUE(fs::exists(tmp / "new-engine"));
  // The new engine file holds a line with only 406 on it, the displacement taken from the curve
  // header.
  EXPECT_NE(tmp.Read("new-engine").find("\r\n406\r\n"), std::string::npos);
  // Nothing is written into the program folder.
  EXPECT_TRUE(ProgramFolderUntouched());
}

TEST_F(ImportCurveCliTest, RefusedCurveLeavesTheTableAndWritesNothing) {
  // The curve header is followed by a single point of 5000, 400 and 381, and the program refuses
  // it.
  tmp.Write("in/ENGCURVE.QVK", "Torqwell\r\n0\r\n29.92\r\n60\r\n0\r\n0\r\n5000\r\n400\r\n381\r\n");
  Cli("import-curve " + Q("in/engine") + " " + Q("in/ENGCURVE.QVK") + " --out " + Q("new-engine"));
  EXPECT_EQ(status, 4) << err;
  auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["status"], "refused");
  EXPECT_EQ(j["message"], "Power Curve not in correct format or too unusual to be used by program.");
  EXPECT_TRUE(j["chosen_points"].empty());
  // When the curve is refused, the reported power curve is the engine file's table, unchanged.
  EXPECT_EQ(j["power_curve"][0][0], "5000");  // the engine file's own first row
  EXPECT_FALSE(fs::exists(tmp / "new-engine"));
}

TEST_F(ImportCurveCliTest, BadArgumentsAndUnreadableFilesExitOne) {
  tmp.Write("in/ENGCURVE.QVK", WarmDayCurve());
  // The cases are: no files, no curve file, an unknown option, a missing curve file and a missing
  // engine file. All of them must exit with status 1.
  for (const std::string& args : {std::string("import-curve"), "import-curve " + Q("in/engine"),
                                  "import-curve " + Q("in/engine") + " " + Q("in/ENGCURVE.QVK") + " --bogus",
                                  "import-curve " + Q("in/engine") + " " + Q("in/missing.QVK"),
                                  "import-curve " + Q("in/missing") + " " + Q("in/ENGCURVE.QVK")}) {
    SCOPED_TRACE(args);
    Cli(args);
    EXPECT_EQ(status, 1);
  }
}

}  // namespace
}  // namespace ovw::test
