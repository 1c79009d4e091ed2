// The rear suspension layout: wheel rates and motion ratios of both rear wheels, the spring base,
// the rear track and the rear roll centre for the nine rear types, with the top and rear (or
// leaf side) views as drawing data and the labels of the rear screen. Nothing moves here: every
// result is for the static position.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/picture.h"
#include "core/program_folder.h"

namespace ovw {

class SpecStore;
class Dialogs;

// Rear suspension types (rear spec 0, a pick-list index).
enum RearType : int {
  kRearTrailingArmCoil = 0,
  kRearTruckArmCoil = 1,
  kRearLeafSprings = 2,
  kRearTrailingArmTorsion = 3,
  kRearTruckArmTorsion = 4,
  kRearTrailingArmLadder = 5,
  kRearTruckArmLadder = 6,
  kRearSimpleFourLink = 7,
  kRearSymmetricFourLink = 8,
};
inline constexpr int kRearTypeCount = 9;

// Trailing or truck arms with torsion bars (types 3 to 6): no spring-to-axle offset, and the
// spring base is measured 3 inches inboard of the torsion-bar arms.
bool IsRearTorsionType(int type);

// Item texts of the rear type pick-list (COMBO/CMB4-0), or nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadRearTypeItems(const ProgramFolder& folder);

// Outputs, lb/in and inches. A value the layout cannot compute keeps what the caller put in.
struct RearLayoutOutputs {
  double rightRate = 0;  // right rear wheel rate in bump
  double leftRate = 0;
  double springBase = 0;  // lateral distance between the two springs
  double track = 0;       // spec 2 + spec 10
  double rcHeight = 0;    // rear roll-centre height
  double leftRatio = 0;   // motion ratios
  double rightRatio = 0;
  double rcOffset = 0;  // roll-centre offset, positive = left of the centreline
};

// The rear screen's fields: specs 0..26 and the panhard option (spec 27: 0 "Left", else "Right").
struct RearScreenFields {
  std::array<std::string, 27> field{};
  int type = -1;           // pick-list index of the type
  int panhardAxleEnd = 1;  // which end of the panhard bar is on the axle: 0 left, 1 right
};

// The labels the rear screen shows under its views.
struct RearLabels {
  std::string rcHeight;   // "Roll Center Ht: 4.5"
  std::string rcSide;     // "Roll Center Right: 2.0"
  std::string leftWheel;  // "Wheel Rates", "Bump = ..", "Roll = .." on three lines
  std::string rightWheel;
};

// The rear screen's drawing: a top view and a rear view, or for leaf springs a side view.
// Lateral X is positive toward the car's right (the views look from above with the front up,
// and from behind); heights up from the ground; inches.
struct RearPicture {
  Picture top;
  Picture rear;  // rear view, or side view for leaf springs (X positive forward)
  bool sideView = false;
  std::string rearTitle;  // "Rear View" or "Side View"
};

enum class RearLayoutMode { kScreen = 0, kStore = 1 };

struct RearLayoutCall {
  RearLayoutMode mode = RearLayoutMode::kStore;
  // Store call: rear specs 0..27; every call: tire sizes (vehicle specs 16..18). May be null.
  const SpecStore* specs = nullptr;
  const RearScreenFields* screen = nullptr;  // screen call
  RearPicture* picture = nullptr;            // screen call: the views; null draws nothing
  RearLabels* labels = nullptr;              // screen call
  Dialogs* dialogs = nullptr;                // "Error laying out rear suspension"
  std::string typeText;                      // the chosen pick-list item, shown over the top view
};

inline constexpr const char* kRearLayoutError = "Error laying out rear suspension";

// Lays out the rear suspension. Returns false when the leaf-spring layout ended early for a
// missing leaf dimension: only the track and the leaf ratios of 1 are computed, the rates,
// spring base and roll centre are not (the outputs keep what they held), and the picture and
// labels are cleared.
bool LayOutRearSuspension(const RearLayoutCall& call, RearLayoutOutputs& out);

}  // namespace ovw
