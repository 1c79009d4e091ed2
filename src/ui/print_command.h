// `ovalwright --print FILE --what KIND --pdf OUT.pdf`: a printout of a vehicle file straight to a
// PDF file, with no window and no display (the offscreen platform). The documents are the ones
// the desktop's print commands make, built by the same routines.
#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/ports.h"
#include "platform/unattended_dialogs.h"
#include "screens/app_state.h"

namespace ovw {

struct PrintCommandOptions {
  std::string file;
  std::string what;
  std::string pdf;
  bool Requested() const { return !file.empty() || !what.empty() || !pdf.empty(); }
};

// --print, --what and --pdf on the desktop program's command line.
void AddPrintCommandOptions(CLI::App& app, PrintCommandOptions& options);

enum class PrintWhat { kResults, kWorksheet, kSpecs, kGraph, kAnalysis, kSuspension };
// "results", "worksheet", "specs", "graph", "analysis", "suspension"; nothing for another word.
std::optional<PrintWhat> ParsePrintWhat(const std::string& word);

// Exit statuses: 0 written, 2 refused by the input checks, 3 calculation abandoned, 4 the
// suspension analysis cannot run, 1 an unreadable file, an unknown --what or an unwritable PDF.
inline constexpr int kPrintWritten = 0;
inline constexpr int kPrintUnreadable = 1;
inline constexpr int kPrintRefused = 2;
inline constexpr int kPrintAbandoned = 3;
inline constexpr int kPrintAnalysisFailed = 4;

// The document for `what` of the vehicle already read into state (a QApplication must exist):
// the lap is calculated first where the printout needs it. status is kPrintWritten when the
// document is ready, otherwise the exit status, with the reason in problem.
struct PrintCommandDocument {
  int status = kPrintWritten;
  std::string problem;
  PrintDocument document;
};
PrintCommandDocument BuildPrintCommandDocument(AppState& state, PrintWhat what);

// Answers the questions of an unattended lap as the command-line calc does (input warnings and
// a full table Yes, a run-time error No; messages to err) and reads FILE, which must be a
// vehicle. False, after saying why on err, when it cannot be read.
bool ReadPrintVehicle(AppState& state, UnattendedDialogs& dialogs, const std::string& file,
                      std::ostream& err);

// Runs the command: reads FILE with the state's program folder, builds the document and writes
// the PDF (under a temporary name, renamed over OUT.pdf when complete). Nothing is written into
// the program folder. Returns the exit status; problems go to err.
int RunPrintCommand(AppState& state, const PrintCommandOptions& options, int& argc, char** argv,
                    std::ostream& err);

}  // namespace ovw
