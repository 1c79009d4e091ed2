// The Corner Jacking screen's model: the three tabs' entries with their limits, the up/down turn
// buttons, the new weights after every change, and keeping them in the vehicle specs.
#pragma once

#include <string>

#include "analysis/corner_jacking.h"
#include "core/text_number.h"
#include "screens/app_state.h"

namespace ovw {

inline constexpr const char* kJackingBasisNote =
    "Important:  The estimates made in this screen are based on several assumptions, two of the most important "
    "being the chassis is perfectly stiff and the tires are perfectly stiff.";

// Rows of the corner-jacking tab (the spring rates, row 3, are shown only).
enum JackingRow : int { kRowThreads = 0, kRowTurns = 1, kRowWeight = 2, kRowSpringRate = 3 };

// The typed entries of the tire-change and move-weight tabs.
enum class JackingEntry {
  kCurrentSize,
  kNewSize,
  kAmount,
  kFromDistance,
  kFromLateral,
  kToDistance,
  kToLateral
};

// What the help line explains: an entry or pick-list of tabs 1 and 2.
enum class JackingHelpItem {
  kTire,
  kDimension,
  kSize,
  kKind,
  kAmount,
  kAheadPick,
  kAheadDistance,
  kSidePick,
  kSideDistance
};

// The help line of a tab-0 row, and of the other tabs' entries (dimension: the chosen
// dimension's name, for the size entries).
std::string JackingRowHelp(JackingRow row);
std::string JackingHelp(JackingHelpItem item, const std::string& dimension);

class CornerJackingScreen {
 public:
  explicit CornerJackingScreen(AppState& app);

  // Opening from the main window: the analysis in its jacking mode and the tab-0 entries. False
  // (after the messages) when the analysis cannot run; the screen then calculates nothing.
  bool Open();
  std::string Caption() const;

  // An entry of tab 0 left with this text: checked against its limits (a "Warning" restores the
  // old text), then the tab recalculated. False when refused.
  bool SetEntry(JackingRow row, int corner, const std::string& text);
  void TurnUp(int corner);
  void TurnDown(int corner);
  bool UpEnabled(int corner) const { return NumericValue(inputs_.turns[corner]) < 60; }
  bool DownEnabled(int corner) const { return NumericValue(inputs_.turns[corner]) > -60; }

  // An entry of tabs 1 and 2 left with this text: checked against its limits like tab 0's
  // (empty is taken unchecked), then the tab recalculated. False when refused.
  bool SetEntry(JackingEntry entry, const std::string& text);
  const std::string& EntryText(JackingEntry entry) const;
  // "Weight to Move " and the like, from the chosen kind of change.
  std::string AmountCaption() const;
  bool FromLocationEnabled() const { return inputs_.moveKind != 1; }
  bool ToLocationEnabled() const { return inputs_.moveKind != 2; }

  // The car from above: each corner's weight bars, and on the move-weight tab the CG before and
  // after and where the weight was and goes.
  const Picture& TopView() const { return topView_; }

  JackingInputs& Inputs() { return inputs_; }
  // After a change of the tire, move-weight entries or the tab: recalculates.
  void SelectTab(JackingTab tab);
  void ChooseTire(int tire);
  void Recalculate();

  JackingTab Tab() const { return tab_; }
  const JackingOutcome& Outcome() const { return outcome_; }
  const JackingRates& Rates() const { return app_.analysis.jackingRates; }
  double SpringRate(int corner) const;
  bool Failed() const { return failed_; }

  // "Back (keep changes)": true when the screen may close.
  bool KeepAndClose();
  // Closing: rows 0 to 2 go back into the specs for next time.
  void Close();

 private:
  AppState& app_;
  JackingInputs inputs_;
  JackingOutcome outcome_;
  JackingTab tab_ = JackingTab::kJacking;
  bool failed_ = false;
  Picture topView_;

  std::string& EntryRef(JackingEntry entry);
  void DrawTopView();
};

}  // namespace ovw
