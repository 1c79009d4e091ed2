// Running ovalwright-cli from a test: the command line, its output and exit status, and a program
// folder with the shipped data and vehicle files written by the program itself.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "files/saving.h"
#include "support/lap_fixture.h"

namespace ovw::test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;  // when the run was asked to keep it
};

// Runs the CLI; its error output goes to errFile when one is given.
inline CliRun Cli(const std::string& arguments, const std::filesystem::path& errFile = {}) {
  CliRun run;
  const std::string command = std::string(OVW_CLI) + " " + arguments + " 2>" +
                              (errFile.empty() ? std::string("/dev/null") : "'" + errFile.string() + "'");
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (!errFile.empty()) {
    std::ifstream in(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return run;
}

inline std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// A program folder with the shipped data and vehicle files written by the program itself.
struct CliFolder {
  TempFolder temp;
  CliFolder() { temp.WithShippedData(); }
  std::filesystem::path Vehicle(const std::string& name, const std::function<void(SpecStore&)>& change = {}) {
    SpecStore specs;
    FillLateModel(specs);
    if (change) change(specs);
    FilesState files;
    ScriptedDialogs dialogs;
    ProgramFolder folder(temp.Path());
    FileContext ctx{folder, specs, files, dialogs};
    const std::filesystem::path path = temp / "cars" / name;
    std::filesystem::create_directories(path.parent_path());
    EXPECT_EQ(WriteSpecFile(ctx, kKindVehicle, SaveMode::SaveAs, path), WriteStatus::Ok);
    return path;
  }
  CliRun Run(const std::string& command, const std::filesystem::path& file, const std::string& extra = "",
             const std::filesystem::path& errFile = {}) {
    return Cli("--folder " + Quote(temp.Path()) + " " + command + " " + Quote(file) + extra, errFile);
  }
};

}  // namespace ovw::test
