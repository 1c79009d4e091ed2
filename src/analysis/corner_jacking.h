// Corner jacking, tire change and move weight: how the four corner weights and ride heights of a
// stiff chassis on stiff tires change when a jacking screw is turned, a tire size changes, or
// ballast is added, removed or moved; and keeping the new weights in the vehicle specs.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "analysis/suspension_analysis.h"
#include "core/picture.h"

namespace ovw {

class SpecStore;
class Dialogs;

// Corners in the screen's column order (also menu 8's): left front, left rear, right front,
// right rear.
enum JackingCorner : int { kJackLF = 0, kJackLR = 1, kJackRF = 2, kJackRR = 3 };

enum class JackingTab : int { kJacking = 0, kTireChange = 1, kMoveWeight = 2 };

inline constexpr std::array<const char*, 4> kJackingTireItems = {"Right Front", "Left Front", "Right Rear",
                                                                 "Left Rear"};
inline constexpr std::array<const char*, 2> kJackingDimensionItems = {"Circumference", "Diameter"};
inline constexpr std::array<const char*, 3> kMoveKindItems = {"Move Weight", "Add Weight", "Remove Weight"};

struct WeightLocation {
  bool behind = false;   // "Ahead" / "Behind" the rear axle
  std::string distance;  // in from the rear axle
  bool right = false;    // "Left" / "Right" of the centreline
  std::string lateral;   // in from the centreline
};

// The entries of the three tabs as texts; empty counts 0.
struct JackingInputs {
  std::array<std::string, 4> threads{}, turns{}, weights{};  // by JackingCorner
  int tire = -1;                                             // index into kJackingTireItems
  int dimension = -1;                                        // index into kJackingDimensionItems
  std::string currentCircumference, newCircumference, currentDiameter, newDiameter;
  int moveKind = -1;  // index into kMoveKindItems
  std::string amount;
  WeightLocation from, to;
};

// Rear %, Left %, Cross %.
struct WeightPercents {
  double rear = 0, left = 0, cross = 0;
};

struct JackingOutcome {
  std::optional<WeightPercents> staticPercent;  // none when the static weights add to 0
  std::optional<WeightPercents> newPercent;     // none when the new total is 0
  std::array<double, 4> newWeights{};           // by JackingCorner
  std::array<double, 4> rideHeightChange{};     // in, by JackingCorner (tabs 0 and 1)
  std::optional<double> newTotal;               // tab 2
  // Tab 2's top view: CG before and after as (Rear %, Left %).
  WeightPercents before, after;
};

// One corner's weight bars, growing to the right from (x, y): the reference weight (grey, on
// top) and the new weight (blue, below), scaled so that the average of the four reference
// weights fills referenceLength. A bar never runs past twice that length nor below zero.
void JackingWeightBar(Picture& picture, double x, double y, double referenceLength, double averageReference,
                      double reference, double newWeight);

// Tab 0's entries as the screen loads them: static weights from the vehicle specs written into
// menu 8 as "####0", threads (below 4 become "16") and weights from menu 8, every turn "0".
JackingInputs LoadInitialJackingSpecs(SpecStore& specs);

// Fills an empty current value of the tire tab from the rear tire size of that side, as choosing
// the tire does.
void FillCurrentTireSize(JackingInputs& inputs, const SpecStore& specs);

// Spreads an equivalent jacking force F (lb) at one corner over the four corners. corner: 1
// right front, 2 left front, 3 right rear, 4 left rear. weights and heights by JackingCorner,
// updated. A step that gives no number leaves its values as they were.
void JackingIndividualSpring(int corner, double force, const JackingRates& rates,
                             std::array<double, 4>& weights, std::array<double, 4>& heights);

// Recomputes one tab.
JackingOutcome DoJackingCalc(JackingTab tab, const JackingInputs& inputs, const JackingRates& rates,
                             const SpecStore& specs);

// "Back (keep changes)": writes what the tab computed into the vehicle specs, asking about the
// tire size and, when nothing was kept, whether to close anyway. Returns true when the screen
// may close.
bool KeepJackingResults(JackingTab tab, const JackingInputs& inputs, const JackingOutcome& outcome,
                        SpecStore& specs, Dialogs& dialogs);

}  // namespace ovw
