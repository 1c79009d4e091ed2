// The results file for the log-book program Pitledger (PitledgerFileCalcResults.txt): the front
// and rear suspension screens' fields and results as their models show them in export state,
// then the Vehicle Calculations report. Written at exit in the Pitledger start mode and as the
// whole job of the Pitledger automatic mode. One value per line, so every line keeps its place
// whatever is missing: a value that cannot be produced reads "blank data".
#pragma once

#include <string>
#include <vector>

#include "screens/app_state.h"

namespace ovw {

inline constexpr char kPitledgerResultsName[] = "PitledgerFileCalcResults.txt";
inline constexpr char kBlankData[] = "blank data";

// Lines of the file before the report: the front type line, front fields 0 to 53, the front
// screen's ten result labels, the rear type line, rear fields 1 to 26 and the rear screen's six
// result lines.
inline constexpr int kPitledgerFrontLines = 1 + 54 + 10;
inline constexpr int kPitledgerRearLines = 1 + 26 + 6;

// Every line of the export, the report's lines last. The screens work on the spec store as it
// is, the front one in its length-and-angle mode with dive and roll shown; afterwards the spec
// store, the front screen's settings and the suspension analysis are exactly as before, and
// neither screen stores itself.
std::vector<std::string> PitledgerExportLines(AppState& app);

// Writes the export for the vehicle in the spec store (CR LF, through a temporary file). True
// when it was written; otherwise the racer is told, and an old export is removed so that
// Pitledger cannot take it for these results.
bool WritePitledgerResults(AppState& app);

// The hook of both Pitledger modes. Automatic mode with no vehicle sent by Pitledger, or one that
// could not be read: no export (an old one is removed) and the reason is told; the racer's own
// last vehicle is never passed off as Pitledger's. Otherwise the export of the vehicle in the
// spec store.
bool PitledgerResultsJob(AppState& app);

// "Keep Your Changes?" answered No: the changes are abandoned, so the export written just before
// is written again from the vehicle Pitledger sent; with none sent (or none readable now) it is
// removed. The spec store is left as it was.
void PitledgerChangesAbandoned(AppState& app);

}  // namespace ovw
