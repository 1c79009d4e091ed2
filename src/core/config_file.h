// The configuration kept between runs (OVWCNFG35.QVK in the program folder): preferences,
// help-tip state, window and graph options, the history-log summary and the roll-centre table
// baselines. Read completely at start-up and written completely at every normal exit, one
// value per line, in the fixed order of its 49 fields.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "core/tip_flags.h"

namespace ovw {

constexpr const char* kConfigFileName = "OVWCNFG35.QVK";
constexpr const char* kConfigReadProblemMessage = "Possible Error reading Configuration File.";

// Every field starts at 0 or empty; a value missing from a short file keeps that start value.
// The history entries and the roll-centre table data are kept as the texts of their lines:
// the history log and the roll-centre table give them their meaning.
struct ConfigFile {
  static constexpr int kHistoryLines = 250;  // 25 entries x 10 lines
  static constexpr int kRollCentreSettings = 14;
  static constexpr int kRollCentreBaselineLines = 1100;  // 5 sets x 2 tables x 10 rows x 11 columns
  static constexpr int kRollCentreComments = 5;

  std::string reservedText;                       // 1  (whole line)
  double reservedValue = 0;                       // 2
  int reservedInteger = 0;                        // 3
  int resultsDisplayState = 0;                    // 4
  int graphPrintInColour = 0;                     // 5  1 colour, 0 black and white
  int vehicleChanged = 0;                         // 6  vehicle changed flag at the last exit
  int spare7 = 0;                                 // 7  written back as read
  int rollCentreGraphSide = 0;                    // 8
  std::array<std::string, 3> graphOptionTexts{};  // 9
  int graphBackground = 0;                        // 10 0 black, 7 grey, 15 white
  int analyzeDrawingStyle = 0;                    // 11 0 car, -99 truck
  int spare12 = 0;                                // 12
  std::array<int, 5> printOptions{};              // 13
  std::array<int, 5> spare14{};                   // 14
  std::array<int, 3> spare15{};                   // 15
  std::vector<std::string> historyLines = std::vector<std::string>(kHistoryLines);  // 16
  int fineTimeIncrement = 0;                                                        // 17
  int companionProgram = 0;                                                         // 18 0..4
  std::array<std::string, 5> companionFolders{};                                    // 19
  std::string customCompanionExe;                                                   // 20
  std::string customCompanionTitle;                                                 // 21
  int historyDisplayMode = 0;                                                       // 22
  int tireWeightReminder = 0;                                                       // 23 1 remind
  int beginnerLevel = 0;                         // 24 1 Beginner, 0 Experienced
  int engineGraphThickLines = 0;                 // 25
  int frontArmEntryMode = 0;                     // 26 0 follow X/height, 1 keep length/angle
  int extensionLinesShown = 0;                   // 27
  int frontDrawingOption = 0;                    // 28
  int camberGainDisplay = 0;                     // 29 (an integer ...
  std::array<std::string, 2> camberGainTexts{};  //     ... and two texts)
  TipFlags tips;                                 // 30 (tips 0..19) and 39 (tips 20..39)
  std::string analyzeBaselineName;               // 31
  std::array<double, 8> graphScales{};           // 32 four pairs, written as text
  int frontDarkGrey = 0;                         // 33
  int frontShowsSpindleAngle = 0;                // 34
  std::string browserPath;                       // 35 (whole line)
  std::string manualViewerPath;                  // 36 (whole line)
  std::string floppyDrive;                       // 37 (whole line) default floppy/CD drive letter
  int solidRearForWheelLoads = 0;                // 38 1 solid, 0 independent
  int graphLineThickness = 0;                    // 40
  int graphType = 0;                             // 41
  std::vector<std::string> rollCentreSettings = std::vector<std::string>(kRollCentreSettings);  // 42
  std::string rollCentreShowsBaseline;                                                          // 43
  std::string rollCentreBaselineState;                                                          // 44
  std::vector<std::string> rollCentreBaselines =
      std::vector<std::string>(kRollCentreBaselineLines);  // 45 (whole lines)
  std::vector<std::string> rollCentreComments =
      std::vector<std::string>(kRollCentreComments);  // 46 (whole lines)
  int graphOption = 0;                                // 47
  int graphPrintColourOption = 0;                     // 48
  int printerOrientation = 0;                         // 49

  bool operator==(const ConfigFile&) const = default;
};

struct ConfigReadResult {
  ConfigFile config;
  // The file could not be opened, or a number field held something that is not a number.
  // The end of the file coming early is not a problem.
  bool problem = false;
  // The file is there but could not be read (no permission, a folder in its place, a read
  // error): writing a new configuration over it would lose what it holds.
  bool unreadable = false;
};

// Reads a configuration file and applies the start-up rules: the drive letter upper-cased,
// tip flags 0..19 back to 0 unless "never again".
ConfigReadResult ReadConfigFile(const std::filesystem::path& path);
ConfigReadResult ParseConfigLines(std::vector<std::string> lines);

// The lines of the file, in field order. A file written this way reads back to the same
// values and writes out byte for byte the same.
std::vector<std::string> ConfigFileLines(const ConfigFile& config);
WriteResult WriteConfigFile(const std::filesystem::path& path, const ConfigFile& config);

// Keeps a configuration that could not be read under the first free name of
// "OVWCNFG35.QVK.bak", "OVWCNFG35.QVK.1.bak", ... beside it, so that a new one can be written.
// The name it was kept under, or nothing (with the reason in *error) when it could not be moved.
std::optional<std::filesystem::path> KeepUnreadableConfig(const std::filesystem::path& path,
                                                          std::string* error = nullptr);

}  // namespace ovw
