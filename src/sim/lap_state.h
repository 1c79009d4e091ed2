// What the lap calculation keeps for the life of the program: the results table of the last run,
// the table-overflow state, the turn model and braking envelope kept between runs, and the
// flags through which a running search talks to the calculation. Held by AppState.
#pragma once

#include <string>
#include <vector>

#include "sim/cornering_envelope.h"
#include "sim/lap_results.h"
#include "sim/turn_model.h"

namespace ovw {

// A search (fastest gear, Match Lap Times) running around the calculation.
struct SearchFlags {
  int state = 0;                    // 0 no search; any other value: a search is running
  int pass = 0;                     // pass number shown in the progress window
  bool cancel = false;              // Cancel pressed in the progress window during a search
  std::string progressExplanation;  // the search's line in the progress window
  bool Running() const { return state != 0; }
};

// Table overflow: what happens when a run outside a search fills all 100 rows.
enum TableOverflow : int {
  kOverflowAsk = 0,        // ask (set before every run)
  kOverflowKeepLast = 1,   // the person declined: later rows overwrite row 99
  kOverflowRestart = 2,    // start the run again with the next longer report interval
  kOverflowRestarted = 3,  // restarted once in this run: restart again without asking
};

struct LapState {
  LapResults results;
  int tableOverflowState = kOverflowAsk;
  TurnModelCache turn;
  EnvelopeCache envelope;
  SearchFlags search;
  // The last run's apex speed (MPH) after the restarts it took to hold it, and their number.
  double runApexSpeed = 0;
  int apexRestarts = 0;
  // Why the last run was abandoned, as the person was told (the run-time error or the reason the
  // car cannot drive the lap); empty when it finished or was cancelled.
  std::string stopReason;
  // Seconds of each "Show Data" item, read once from its pick-list file.
  bool reportIntervalsRead = false;
  std::vector<double> reportIntervals;
};

}  // namespace ovw
