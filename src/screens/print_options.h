// The "Print Options" window as a model, and the printouts built from the program's state: the
// results table with the track, lap time, MPH and notes summary; the notes; the five spec
// screens; the vehicle comments; the history log; blank worksheets; the racer's comment. The
// same builders serve the history window's "Print History" and the desktop's --print mode.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/config_file.h"
#include "platform/ports.h"
#include "screens/app_state.h"

namespace ovw {

// The spec screens a printout can show, in the order they print.
enum PrintScreenIndex : int {
  kPrintEngine = 0,
  kPrintVehicle = 1,
  kPrintConditions = 2,
  kPrintFront = 3,
  kPrintRear = 4,
};
inline constexpr int kPrintScreenCount = 5;
// "Engine", "Vehicle", "Running Conditions", "Front Suspension", "Rear Suspension".
const char* PrintScreenName(int screen);

// Draws a spec screen for paper: the desktop renders its windows, a test returns pictures of its
// own. The page's first line is the screen's title and its picture the screen's image (filled
// with the specs and the screen's own comment, or blank as a worksheet).
class ScreenPrinter {
 public:
  virtual ~ScreenPrinter() = default;
  virtual std::optional<PrintPage> RenderScreen(int screen, bool worksheet) = 0;
};

// What a printout holds. The first five are the kept print options, in their order in the
// configuration file: results, notes, specs, comments, history.
struct PrintChoices {
  bool results = true;
  bool notes = true;
  bool specs = true;
  bool comments = true;
  bool history = false;
  std::array<bool, kPrintScreenCount> worksheets{};
  bool landscape = false;

  // Any of the five kept choices.
  bool AnyKept() const { return results || notes || specs || comments || history; }
  // Anything at all, blank worksheets included.
  bool AnyChosen() const;
};

// The kept choices: each of the five flags is 1 when chosen; five zeros (a new configuration)
// mean the first four. Landscape when the kept orientation is 2.
PrintChoices ChoicesFromConfig(const ConfigFile& config);
// Keeps the five flags and the orientation (1 portrait, 2 landscape).
void KeepChoices(const PrintChoices& choices, ConfigFile& config);

// The head every page of the program's printouts carries: program and version, the vehicle's
// name, the clock's date and time.
PrintHeader PrintHeaderOf(AppState& state);

// The blocks of each part of a printout.
std::vector<PrintBlock> ResultsPrintBlocks(const AppState& state);
std::vector<PrintBlock> NotesPrintBlocks(const AppState& state);
std::vector<PrintBlock> CommentsPrintBlocks(const SpecStore& specs);
// The 25 entries of the history log as a table, empty slots included, sized for the sheet.
std::vector<PrintBlock> HistoryPrintBlocks(const HistoryLog& log, bool landscape);
// A screen's page as blocks: its title as a heading (with " - Blank Worksheet"), the image,
// and any further lines.
std::vector<PrintBlock> ScreenPrintBlocks(const PrintPage& page, bool worksheet);

// The whole printout for the choices, with the racer's comment (none when empty) at its head.
PrintDocument BuildPrintout(AppState& state, const PrintChoices& choices, const std::string& comment,
                            ScreenPrinter& screens);
// The history window's "Print History".
PrintDocument HistoryPrintout(AppState& state);

inline constexpr char kPrintOptionsTitle[] = "Print Options";
inline constexpr char kSpecsAfterRetrieval[] =
    "Printing the Vehicle Specs is not possible after retrieving a past test from the History Log.";
inline constexpr char kSpecsAfterRetrievalHint[] =
    "You must recalculate results for these 'Retrieved' specs before printing Vehicle Specs.";
inline constexpr char kNothingChosen[] = "Choose at least one item to print.";

// Which command opened the window: "Print Results" and the Print button start from the kept
// choices, "Print Blank Worksheet" from the five worksheets alone, "Program Printer Setup" from
// the kept choices as well.
enum class PrintOptionsStart { kResults, kWorksheet, kSetup };

class PrintOptions {
 public:
  PrintOptions(AppState& state, ScreenPrinter& screens,
               PrintOptionsStart start = PrintOptionsStart::kResults);

  PrintChoices& Choices() { return choices_; }
  const PrintChoices& Choices() const { return choices_; }

  // Print (and Save as PDF): refuses an empty choice and the specs after a retrieval from the
  // history log, asks for the printed comment (Cancel stops), keeps the choices and builds the
  // printout. Nothing when it stopped.
  std::optional<PrintDocument> Prepare();
  // Prepare, then the printer; nothing when it stopped before printing.
  std::optional<PrintResult> Print();

 private:
  AppState& state_;
  ScreenPrinter& screens_;
  PrintChoices choices_;
};

}  // namespace ovw
