// The notes on a lap run: a one-line summary for the results window's notes panel and the full
// text behind its Notes button, from checks on the specs (lift coefficient, driving style, track
// layout) and on the run's statistics (rollover, traction, engine RPM too low in the corner or
// too high at the end of the straight).
#pragma once

#include <string>
#include <vector>

#include "core/spec_store.h"
#include "results/results_grid.h"
#include "sim/input_checks.h"
#include "sim/torque_curve.h"

namespace ovw {

struct ResultsNotes {
  // The notes panel caption: "Notes Summary:  " with a label per note, then
  // ".  Click on Notes for more Details."
  std::string summary;
  // Every note that applies, each followed by a blank line; empty when none applies.
  std::string notesText;
};

// lowestCornerRpm: the engine RPM of table row 0 (the apex). trackLayout: the front/rear track
// comparison of the input checks.
ResultsNotes NotesFor(const SpecStore& specs, const RunStatistics& stats, double lowestCornerRpm,
                      const TrackLayoutNote& trackLayout);

// The statistics and notes of a finished run as the results window shows them: from its grid,
// the engine RPM at the apex and the track-layout check of the current specs.
struct RunReview {
  RunStatistics statistics;
  ResultsNotes notes;
};
// The peaks of the curve the run was calculated with (as entered, before the power correction).
inline PowerCurvePeaks CurvePeaks(const TorqueCurve& c) {
  return {c.peakHp, c.rpmAtPeakHp, c.peakTorque, c.rpmAtPeakTorque};
}
RunReview ReviewRun(const SpecStore& specs, const ResultsGrid& grid, int lastResultRow,
                    const PowerCurvePeaks& peaks);

// Adds the specs that lie outside their screens' limits to the notes: one label in the summary
// and one note that lists each spec as the screen's "Warning" box would word it. Notes without
// such specs stay as they are.
void AddLimitWarnings(ResultsNotes& notes, const std::vector<LimitWarning>& warnings);

// The Notes button: what it says after a retrieval from the history log, with notes, without.
extern const char* const kNotesTitle;
extern const char* const kNotesAfterRetrieval;
extern const char* const kNoNotes;
extern const char* const kNotesClosingLine;

}  // namespace ovw
