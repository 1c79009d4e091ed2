// The Vehicle Specs screen without its widgets: the corner weights shown from the weight and the
// three weight percentages, the stagger shown from the two rear circumferences and set through
// "Enter Desired Stagger", the aerodynamics presets, and the tire-size tip on the first accepted
// change of a rear circumference.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/help_tips.h"
#include "core/spec_screen.h"

namespace ovw {

inline constexpr char kVehicleTitleBase[] = "Vehicle Specs";
inline constexpr int kStaggerDisplay = 20;  // the stagger's label and value: no stored spec
inline constexpr char kStaggerCaption[] = "Stagger, in";
inline constexpr char kStaggerHelp[] =
    "Stagger how much greater the Right rear tire's circumference is than the Left rear tire's from your "
    "entries above.  (Stagger can't be entered directly.)  Stagger can have a significant effect on handling, "
    "but not all these effects are completely simulated in the program.";
inline constexpr char kCornerWeightClickText[] =
    "To change these Weights, click on one of the Clc buttons by the Weight % inputs and use that calculation "
    "menu.";
inline constexpr char kStaggerTitle[] = "Enter Desired Stagger";
inline constexpr char kStaggerPrompt[] =
    "Enter the Letter for the side you want to adjust Tire Circumference, then enter the desired Stagger.  For "
    "example, to adjust the Right Circumference (keeping the current Left Circumference) to get 2.5 inches "
    "stagger, you would enter 'R 2.5'.";
inline constexpr char kStaggerSideText[] =
    "You entered neither a 'R' or 'L' to designate the Right or Left side you are adjusting.  Try again.";
inline constexpr char kStaggerRangeText[] = "Stagger should be between 8 and -8 inches.  Try again.";

// The corner-weight display names, left front, right front, left rear, right rear.
inline constexpr std::array<const char*, 4> kCornerNames = {"LF", "RF", "LR", "RR"};

// The calculation menu each Clc button of the screen opens (nothing for a spec without one).
std::optional<int> VehicleCalcMenu(int spec);

class VehicleScreen : public SpecScreenModel {
 public:
  // tips: the run's tip flags (the tire-size tip is shown once); the tip window comes later
  // through SetTipDisplay (none: the tip is not shown).
  VehicleScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs, TipFlags& tips);

  void Load() override;
  void SetTipDisplay(TipDisplay* display) { tipDisplay_ = display; }

  // Left front, right front, left rear, right rear in lb ("####0") from the entries as they stand.
  std::array<std::string, 4> CornerWeightTexts() const;
  void CornerWeightClicked();
  // Right minus left rear circumference ("###.0"; "###.##" right after a stagger entry), empty
  // while either circumference is 0.
  const std::string& StaggerText() const { return stagger_; }
  // "Enter Desired Stagger": true when a circumference changed.
  bool StaggerClicked();

 protected:
  bool OnAccepted(int spec, const std::string& previousText) override;
  void OnItemChosen(int spec, int previousIndex) override;

 private:
  void ApplyAero(bool fill);
  void UpdateStagger();
  void RearCircumferenceChanged();

  TipFlags& tips_;
  TipDisplay* tipDisplay_ = nullptr;
  std::string stagger_;
};

}  // namespace ovw
