// The one exit-status table of ovalwright-cli, command by command: usage errors, unreadable,
// damaged and empty files, files of the wrong kind and a missing or empty program folder all end
// with 1 and say why on stderr; --version and --help of both executables.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace ovw::test {
namespace {

namespace fs = std::filesystem;

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

class ExitStatusTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tmp_ = new TempFolder();
    tmp_->WithShippedData();
    tmp_->Write("junk", "not a vehicle\r\n");
    tmp_->Write("empty", "");
    tmp_->Write("no-data/readme.txt", "a folder without the shipped data\r\n");
  }
  static void TearDownTestSuite() {
    delete tmp_;
    tmp_ = nullptr;
  }

  static std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }
  static std::string File(const std::string& rel) { return Q(*tmp_ / rel); }

  // Runs a program with raw arguments (no --folder added).
  static CliResult Exec(const std::string& program, const std::string& args) {
    const std::string cmd =
        Q(program) + " " + args + " >" + Q(*tmp_ / "out.txt") + " 2>" + Q(*tmp_ / "err.txt");
    const int raw = std::system(cmd.c_str());
    CliResult r;
    if (raw != -1 && WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
    r.out = tmp_->Read("out.txt");
    r.err = tmp_->Read("err.txt");
    return r;
  }
  static CliResult Cli(const std::string& args) {
    return Exec(OVW_CLI, "--folder " + Q(tmp_->Path()) + " " + args);
  }

  static TempFolder* tmp_;
};

TempFolder* ExitStatusTest::tmp_ = nullptr;

struct CommandCase {
  const char* name;
  const char* rest;   // what follows FILE in a valid call
  const char* needs;  // "" when any kind of file is read
};

const CommandCase kCommands[] = {
    {"calc", "", "calc needs a vehicle file"},
    {"show", "", ""},
    {"convert", " OUT", ""},
    {"front", "", "front needs a vehicle or front suspension file"},
    {"rear", "", "rear needs a vehicle or rear suspension file"},
    {"rctable", " --kind rc", "rctable needs a vehicle or front suspension file"},
    {"gear", "", "gear needs a vehicle file"},
    {"match", " --low 5000 --high 7400 --lap 17.8", "match needs a vehicle file"},
};

std::string Rest(const CommandCase& c, const std::string& outFile) {
  std::string rest = c.rest;
  if (rest == " OUT") rest = " " + outFile;
  return rest;
}

TEST_F(ExitStatusTest, EveryCommandAnswersOneForUsageFileKindAndFolderFaults) {
  const std::string engine = std::string("'") + OVW_DATA_DIR + "/XENGINE/GM-602-Crate'";
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    const std::string rest = Rest(c, File("converted"));
    const std::string usage = "Usage: ovalwright-cli [--folder DIR] " + name + " ";

    // Usage errors: an unknown option, a missing FILE.
    CliResult r = Cli(name + " " + File("junk") + rest + " --bogus");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("ovalwright-cli: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(usage), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    r = Cli(name);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(usage), std::string::npos) << r.err;

    // Missing, damaged and empty files: 1 and the reader's reason, in every command.
    r = Cli(name + " " + File("missing") + rest);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Can not read"), std::string::npos) << r.err;
    for (const char* bad : {"junk", "empty"}) {
      r = Cli(name + " " + File(bad) + rest);
      EXPECT_EQ(r.status, 1) << bad;
      EXPECT_EQ(r.err, "This is not a Ovalwright file, and can not be used by the program\n") << bad;
      EXPECT_EQ(r.out, "") << bad;
    }

    // A component file where a vehicle is needed says what it is.
    r = Cli(name + " " + engine + rest);
    if (*c.needs) {
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find("GM-602-Crate is an engine file; " + std::string(c.needs)), std::string::npos)
          << r.err;
      EXPECT_EQ(r.out, "");
    } else {
      EXPECT_EQ(r.status, 0) << r.err;
    }

    // A program folder that does not exist, or holds no shipped data.
    r = Exec(OVW_CLI, "--folder " + File("nowhere") + " " + name + " " + engine + rest);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("does not exist"), std::string::npos) << r.err;
    r = Exec(OVW_CLI, "--folder " + File("no-data") + " " + name + " " + engine + rest);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("holds no shipped data (no COMBO folder)"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(ExitStatusTest, MalformedArgumentsAreUsageErrors) {
  const std::string front = std::string("'") + OVW_DATA_DIR + "/XFRONT/Mini-Stock-Strut'";
  const std::string car = File("XOVWDATA/Super-Late-Model");
  struct Case {
    std::string args;
    std::string says;
  };
  const Case cases[] = {
      {"front " + front + " --roll abc", "--roll"},
      {"front " + front + " --dive", "--dive"},
      {"rctable " + front + " --kind bogus", "--kind"},
      {"rctable " + front, "--kind"},
      {"rctable " + front + " --kind rc --roll 0,4", "--roll"},
      {"rctable " + front + " --kind rc --orientation 2", "--orientation"},
      {"match " + car + " --low 5000 --high 7400", "--lap"},
      {"match " + car + " --low 5000 --high 7400 --lap fast", "--lap"},
      {"match " + car + " --low 5000 --high 7400 --lap 17 --engine six", "--engine"},
      {"gear " + car + " " + car, car.substr(1, car.size() - 2)},
      {"calc " + car + " --history yes", "yes"},
      {"frobnicate " + car, "unknown command: frobnicate"},
  };
  for (const Case& c : cases) {
    CliResult r = Cli(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.err.rfind("ovalwright-cli: ", 0), 0u) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find("Usage: ovalwright-cli"), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
  // Nothing at all is a usage error too.
  EXPECT_EQ(Cli("").status, 1);
}

TEST_F(ExitStatusTest, VersionOfBothExecutables) {
  const std::regex line(R"(Ovalwright 3\.5 \(commit ([0-9a-f]+|unknown)\)\n)");
  std::vector<std::string> programs = {OVW_CLI};
  if (fs::exists(OVW_DESKTOP)) programs.push_back(OVW_DESKTOP);
  for (const std::string& program : programs) {
    CliResult r = Exec(program, "--version");
    EXPECT_EQ(r.status, 0) << program;
    EXPECT_TRUE(std::regex_match(r.out, line)) << program << ": " << r.out;
    EXPECT_EQ(r.err, "") << program;
  }
}

TEST_F(ExitStatusTest, HelpListsTheCommandsAndTheExitTable) {
  CliResult r = Exec(OVW_CLI, "--help");
  EXPECT_EQ(r.status, 0);
  for (const char* name : {"calc", "show", "convert", "front", "rear", "rctable", "gear", "match"})
    EXPECT_NE(r.out.find(std::string("  ") + name + " "), std::string::npos) << name;
  EXPECT_NE(r.out.find("2  refused by the input checks"), std::string::npos) << r.out;
  // Each command has its own help, led by its usage line.
  r = Cli("match --help");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("Usage: ovalwright-cli [--folder DIR] match FILE --low RPM", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("--keep-curve"), std::string::npos);
  // The desktop program refuses a folder without the shipped data before it opens a window.
  if (fs::exists(OVW_DESKTOP)) {
    r = Exec(OVW_DESKTOP, "--folder " + File("no-data"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("holds no shipped data"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace ovw::test
