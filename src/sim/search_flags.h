// Whether one of the two searches (fastest gear ratio, Match Lap Times) is running, the pass
// number the progress window shows, and the Cancel flag the progress window raises. The lap
// calculation reads them to leave out the results window, the history entry and the table-full
// question while a search runs. Held in SimState for the life of the program.
#pragma once

namespace ovw {

// Values of SearchFlags::searchState.
enum SearchStateValue : int {
  kSearchNone = 0,            // no search; also the fastest-gear search once its result is offered
  kSearchGearRequested = -5,  // fastest gear asked for, not yet initialised
  kSearchGearRunning = 5,     // fastest gear: the loop calculates while the state is 5
  kSearchMatchRunning = 1,    // Match Lap Times: the loop calculates while the state is 1 or -1
  kSearchMatchKept = 3,       // the match ended and the racer kept the new specs
  kSearchStopped = 4,         // stopped early, or the racer returned to the old specs
};

struct SearchFlags {
  int searchState = kSearchNone;  // SearchState
  int searchPass = 0;             // SearchPass: 1 after initialisation, + 1 per evaluated run
  bool searchCancel = false;      // SearchCancel: the progress window's Cancel was pressed

  // Any value but 0 means a search is running.
  bool Running() const { return searchState != kSearchNone; }
};

}  // namespace ovw
