// Every example vehicle calculates to a lap a racer of its class would believe on its track, and
// to exactly the lap the README's example table lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "files/vehicle_file.h"
#include "screens/lap_calculation.h"
#include "support/scripted_dialogs.h"

namespace ovw {

TEST(ExampleVehicles, EveryOneCalculatesABelievableLap) {
  // Average lap speed (MPH) a car of the class runs on the example's own track.
  const std::map<std::string, std::pair<double, double>> believable = {
      {"Cup-Car-Short-Track", {85, 100}},     // Martinsville-like 0.526 mile
      {"Cup-Car-Superspeedway", {180, 200}},  // Talladega, restrictor plate
      {"Dirt-Late-Model", {75, 95}},          // 3/8 mile dirt
      {"Kart-LO206", {38, 52}},               // 1/8 mile paved
      {"Limited-Late-Model", {78, 92}},       // 3/8 mile
      {"Mini-Stock-4-Cylinder", {65, 80}},    // 3/8 mile
      {"Pro-Truck", {115, 135}},              // flat mile
      {"Street-Stock", {55, 68}},             // 1/4 mile
      {"Super-Late-Model", {95, 112}},        // 1/2 mile
      {"Tour-Modified", {100, 120}},          // 5/8 mile
  };
  const std::filesystem::path folder = std::filesystem::path(OVW_DATA_DIR) / "XOVWDATA";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    AppState app;
    test::ScriptedDialogs dialogs;
    app.core.folder = ProgramFolder(OVW_DATA_DIR);
    app.ports.dialogs = &dialogs;
    FileContext files{app.core.folder, app.core.specs, app.files, dialogs};
    ASSERT_TRUE(ReadSpecFile(files, kKindVehicle, OpenMode::Open, entry.path()).Ok()) << name;
    const CalculationOutcome out = AppLapCalculation(app, nullptr, false).CalculateLapTimes();
    ASSERT_EQ(out.status, CalculationStatus::kOk) << name << ": " << out.problem;
    EXPECT_TRUE(out.acceptedWarnings.empty()) << name;
    EXPECT_TRUE(dialogs.Shown().empty()) << name;
    const LapSummary lap = SummarizeLap(app.lap.results);
    auto range = believable.find(name);
    ASSERT_NE(range, believable.end()) << "no expectation for " << name;
    EXPECT_GE(lap.averageMph, range->second.first) << name << " " << lap.lapTimeText;
    EXPECT_LE(lap.averageMph, range->second.second) << name << " " << lap.lapTimeText;
    ++count;
  }
  EXPECT_GE(count, 8);
}

// The lap model's end results, pinned: the lap time and average MPH as the results window shows
// them and the number of result rows, for every example in XOVWDATA. These are the figures of
// the README's example table; a change to the model changes both together.
TEST(ExampleVehicles, LapsMatchTheReadmeTable) {
  struct Golden {
    const char* name;
    const char* lapTime;     // s
    const char* averageMph;  // MPH
    int rows;
  };
  const Golden golden[] = {
      {"Kart-LO206", "10.24", "43.9", 28},
      {"Street-Stock", "14.66", "61.4", 33},
      {"Mini-Stock-4-Cylinder", "18.38", "73.4", 40},
      {"Limited-Late-Model", "15.98", "84.5", 35},
      {"Dirt-Late-Model", "16.24", "83.1", 35},
      {"Super-Late-Model", "17.50", "102.9", 39},
      {"Cup-Car-Short-Track", "20.50", "92.4", 45},
      {"Tour-Modified", "20.12", "111.8", 44},
      {"Pro-Truck", "28.90", "124.6", 61},
      {"Cup-Car-Superspeedway", "50.34", "190.2", 54},
  };
  const std::filesystem::path folder = std::filesystem::path(OVW_DATA_DIR) / "XOVWDATA";
  size_t examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) examples += entry.is_regular_file();
  EXPECT_EQ(examples, std::size(golden)) << "every example needs its line here and in the README";
  for (const Golden& g : golden) {
    AppState app;
    test::ScriptedDialogs dialogs;
    app.core.folder = ProgramFolder(OVW_DATA_DIR);
    app.ports.dialogs = &dialogs;
    FileContext files{app.core.folder, app.core.specs, app.files, dialogs};
    ASSERT_TRUE(ReadSpecFile(files, kKindVehicle, OpenMode::Open, folder / g.name).Ok()) << g.name;
    const CalculationOutcome out = AppLapCalculation(app, nullptr, false).CalculateLapTimes();
    ASSERT_EQ(out.status, CalculationStatus::kOk) << g.name << ": " << out.problem;
    const LapSummary lap = SummarizeLap(app.lap.results);
    EXPECT_EQ(lap.lapTimeText, g.lapTime) << g.name;
    EXPECT_EQ(lap.averageMphText, g.averageMph) << g.name;
    EXPECT_EQ(app.lap.results.lastResultRow + 1, g.rows) << g.name;
  }
}

}  // namespace ovw
