// Notes on a lap run (see results_notes.h).
#include "results/results_notes.h"

#include "core/text_number.h"

namespace ovw {

const char* const kNotesTitle =
    "                              Notes on Calculations                                                             ";
const char* const kNotesAfterRetrieval =
    "Notes not available after retrieving a file from History until you recalculate performance.";
const char* const kNoNotes = "No Notes of interest for this Vehicle Combo.";
const char* const kNotesClosingLine = "Click on Analyze for more details.";

namespace {

constexpr const char* kSummaryStart = "Notes Summary:  ";
constexpr const char* kSummaryEnd = ".  Click on Notes for more Details.";
constexpr const char* kSeparator = ",  ";
constexpr const char* kNoteEnd = "\n\n";

// Each Add appends the label and ",  " to the summary, and the note and a blank line to the notes.
// Finish strips the trailing separator and appends the summary end. For example, labels A and B
// give "Notes Summary:  A,  B,  ", which Finish turns into "Notes Summary:  A,  B.  Click on Notes
// for more Details.".
class NoteCollector {
 public:
  void Add(const std::string& label, const std::string& note) {
    summary_ += label + kSeparator;
    notes_ += note + kNoteEnd;
  }
  ResultsNotes Finish() {
    const std::string sep = kSeparator;
    // With no notes, the summary still ends in ":  ", which does not match ",  ". Nothing is
    // stripped, and the result is the start text followed directly by the end.
    if (summary_.size() >= sep.size() &&
        summary_.compare(summary_.size() - sep.size(), sep.size(), sep) == 0) {
      summary_.erase(summary_.size() - sep.size());
    }
    return {summary_ + kSummaryEnd, notes_};
  }

 private:
  std::string summary_ = kSummaryStart;
  std::string notes_;
};

}  // namespace

ResultsNotes NotesFor(const SpecStore& specs, const RunStatistics& stats, double lowestCornerRpm,
                      const TrackLayoutNote& trackLayout) {
  NoteCollector notes;

  // A lift coefficient this low means a lot of downforce; an optimistic guess flatters the corner.
  const double lift = specs.Value(kLiftCoefficient);
  // A lift of -0.5 reads "Extremely ", -0.1 reads "Very ", and 0.1 gets no degree. Anything from
  // 0.15 up adds no note.
  if (lift < 0.15) {
    const std::string degree = lift < -0.3 ? "Extremely " : lift < 0 ? "Very " : "";
    notes.Add(
        degree + "Low Lift Coef",
        "You have specified a " + degree +
            " low Lift Coefficient in the Aerodynamic Specs in the Vehicle Specs menu.  Low Lift Coefficients "
            "tell the program your car developes a great deal of downforce, difficult to achieve unless the car "
            "is professionally designed.  Lift Coefficients are difficult to measure and if you are "
            "overestimating this effect, the program will predict faster cornering speeds and lap times than "
            "the vehicle can actually do.");
  }

  // A note is added when either the acceleration style or the braking style is above 4.
  if (specs.Value(kAccelerationStyle) > 4 || specs.Value(kBrakingStyle) > 4) {
    notes.Add(
        "Agressive Driving",
        "You have specified a Very Agressive Driving Style in the Running Conditions menu.  Agressive Driving "
        "can reduce lap times, but can also overheat tires and/or brakes, causing brake or tire failure, "
        "ENDANGERING the driver!  No checks are made within the program to ensure your vehicle can maintain "
        "this level of performance for a certain amount of laps without failure.");
  }

  // The track-layout note brings its own label and is added only when its text is non-empty.
  if (!trackLayout.note.empty()) notes.Add(trackLayout.label, trackLayout.note);

  if (stats.rollover) {
    notes.Add("Vehicle Rollover Possible",
              "Vehicle speed in the corner is limited by vehicle rollover potential.  This is potentially a "
              "dangerous condition.");
  }

  // The value 10000 means no row was traction-limited, so no note is added. Since the value is an
  // integer, below 26 reads Extremely, 26 to 50 reads Very, and 51 to 75 has no degree.
  if (stats.tractionThrottle < 76) {
    const std::string degree = stats.tractionThrottle < 26   ? " Extremely"
                               : stats.tractionThrottle < 51 ? " Very"
                                                             : "";
    notes.Add(
        "Traction" + degree + " Low",
        "Tire traction is extremely low for this engine's amount of torque and HP, and how this vehicle is "
        "geared.  This is probably hurting performance significantly.");
  }

  // With peak torque at 5000 RPM, the note appears below 3500 RPM and adds "Very" below 2750 RPM.
  if (lowestCornerRpm < 0.7 * stats.rpmAtPeakTorque) {
    const std::string degree = lowestCornerRpm < 0.55 * stats.rpmAtPeakTorque ? " Very" : "";
    notes.Add("Engine RPM" + degree + " Low", "Lowest engine RPM in the corner is" +
                                                  PlainNumber(lowestCornerRpm) +
                                                  " RPM, well below this engine's peak torque occuring at" +
                                                  PlainNumber(stats.rpmAtPeakTorque) + " RPM, which is" +
                                                  degree + " low and potentially hurting performance.");
  }

  // The ratio stays 1 when no full-throttle row above the HP peak falls clearly short of the best
  // pull, so no note is added. A ratio of 0.3 gives the plain note, and 0.15 gives "Very".
  if (stats.highRpmRatio < 0.4) {
    const std::string degree = stats.highRpmRatio < 0.2 ? " Very" : "";
    notes.Add("Engine RPM" + degree + " High", "Highest engine RPM at the end of the straightaway is " +
                                                   stats.highRpmText +
                                                   " RPM, well above this engine's HP peak, which is" +
                                                   degree + " high and potentially hurting performance.");
  }

  return notes.Finish();
}

RunReview ReviewRun(const SpecStore& specs, const ResultsGrid& grid, int lastResultRow,
                    const PowerCurvePeaks& peaks) {
  RunReview review;
  // The statistics come first because the notes read the torque peak, the traction, rollover and
  // RPM ratio values from them.
  review.statistics = ResultsStatistics(grid, lastResultRow, peaks);
  // Grid row 1 is the apex, where the corner RPM is lowest.
  const double lowestCornerRpm = NumericValue(grid.Cell(1, kGridRpm));
  review.notes = NotesFor(specs, review.statistics, lowestCornerRpm, TrackLayoutCheck(specs));
  return review;
}

// The summary end is cut off, the label goes in, and the end is put back. The separator is added
// only when the head holds more than the start text. The empty summary therefore becomes "Notes
// Summary:  Specs Outside Limits.  Click on Notes for more Details.", while "Notes Summary:  A"
// gets "A,  Specs Outside Limits".
void AddLimitWarnings(ResultsNotes& notes, const std::vector<LimitWarning>& warnings) {
  if (warnings.empty()) return;
  const std::string start = kSummaryStart;
  const std::string end = kSummaryEnd;
  std::string head = notes.summary;
  if (head.size() >= end.size() && head.compare(head.size() - end.size(), end.size(), end) == 0)
    head.erase(head.size() - end.size());
  if (head.size() > start.size()) head += kSeparator;
  notes.summary = head + "Specs Outside Limits" + end;
  std::string text =
      "Some specs read from the file lie outside the limits their screens allow, so these results may not be "
      "accurate:";
  // Each warning message goes on its own line under the lead sentence, and the whole note ends
  // with a blank line like the others.
  for (const LimitWarning& w : warnings) text += "\n" + w.message;
  notes.notesText += text + kNoteEnd;
}

}  // namespace ovw
