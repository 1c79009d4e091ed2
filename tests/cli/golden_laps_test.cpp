// Every example vehicle's whole `calc` document and fastest-gear search, byte for byte against
// the saved output under tests/cli/golden. A change to the lap model or to any results text
// shows here; when it is meant, the saved files are written again with the same commands.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace ovw {

namespace {

const std::filesystem::path kGolden = std::filesystem::path(OVW_SOURCE_DIR) / "tests" / "cli" / "golden";
const std::filesystem::path kExamples = std::filesystem::path(OVW_DATA_DIR) / "XOVWDATA";

std::string Output(const std::string& arguments) {
  std::string out;
  const std::string command = std::string(OVW_CLI) + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  pclose(pipe);
  return out;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

class GoldenLaps : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenLaps, CalcAndGearSearchAreUnchanged) {
  test::TempFolder folder;
  folder.WithShippedData();
  const std::string name = GetParam();
  const std::string prefix = "--folder " + Quote(folder.Path()) + " ";
  for (const char* command : {"calc", "gear"}) {
    const std::filesystem::path saved = kGolden / command / (name + ".json");
    ASSERT_TRUE(std::filesystem::exists(saved)) << saved;
    EXPECT_EQ(Output(prefix + command + " " + Quote(kExamples / name)), ReadAll(saved))
        << command << " " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(ExampleVehicles, GoldenLaps,
                         ::testing::Values("Kart-LO206", "Street-Stock", "Mini-Stock-4-Cylinder",
                                           "Limited-Late-Model", "Dirt-Late-Model", "Super-Late-Model",
                                           "Cup-Car-Short-Track", "Tour-Modified", "Pro-Truck",
                                           "Cup-Car-Superspeedway"),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

}  // namespace

}  // namespace ovw
