// State of the 40 help tips between and within runs: 0 not shown yet, 1 shown in this run,
// 2 the racer ticked "Don't show this again".
#pragma once

#include <array>

namespace ovw {

class TipFlags {
 public:
  static constexpr int kCount = 40;
  static constexpr int kNotShown = 0;
  static constexpr int kShownThisRun = 1;
  static constexpr int kNeverAgain = 2;

  // Value of a tip's flag; a tip number outside 0..39 reads as "never again" so nothing shows.
  int Get(int tip) const;
  void Set(int tip, int value);

  // A tip is shown only while its flag is 0.
  bool ShouldShow(int tip) const { return Get(tip) == kNotShown; }

  // The tip window was closed with OK or No: ticked "Don't show this again" makes it 2;
  // otherwise 1, except the two calculation warnings (tips 6 and 7), which stay 0 so they come
  // back every time the problem is met.
  void Closed(int tip, bool dontShowAgain);

  // Preferences, "Restart Displaying Help Tips": every tip shows again.
  void RestartAll() { flags_.fill(kNotShown); }

  // Read from the configuration file: only "never again" of tips 0..19 survives a restart;
  // tips 20..39 are taken as read.
  void ApplyRestartRule();

  // The value the configuration file keeps for a tip: "shown in this run" of tips 0..19 means
  // nothing to the next run, so it is kept as 0.
  int StoredValue(int tip) const;

  bool operator==(const TipFlags&) const = default;

 private:
  std::array<int, kCount> flags_{};
};

}  // namespace ovw
