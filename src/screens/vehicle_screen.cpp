// The Vehicle Specs screen's model (see vehicle_screen.h).
#include "screens/vehicle_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/shipped_data.h"
#include "core/text_number.h"
#include "sim/input_checks.h"
#include "sim/vehicle_model.h"

namespace ovw {

namespace {

// Spec indices used here. 0 to 3 feed CornerWeights, and the rest come from their field
// descriptors.
constexpr int kWeightSpec = 0;
constexpr int kCrossSpec = 3;
constexpr int kAeroSpec = kAeroType.Spec();
constexpr int kLeftRearSpec = kLeftRearCircumference.Spec();
constexpr int kRightRearSpec = kRightRearCircumference.Spec();

}  // namespace

// Which calculation menu a vehicle spec field opens; fields with no menu give nothing.
std::optional<int> VehicleCalcMenu(int spec) {
  switch (spec) {
    case 0:
    case 1:
    case 2:
    case 3:
      return 2;
    case 4:
      return 12;
    case 6:
      return 1;
    case 11:
      return 3;
    case 16:
      return 4;
    case 17:
      return 5;
    case 18:
      return 7;
    case 19:
      return 8;
    default:
      return std::nullopt;
  }
}

namespace {

SpecScreenLayout VehicleLayout() {
  SpecScreenLayout layout = SpecScreenLayout::ForMenu(kMenuVehicle, kVehicleTitleBase, 0, kStaggerDisplay,
                                                      kKindVehicle, kKindVehicle);
  // The stagger readout is the only extra display on this screen.
  layout.displays = {kStaggerDisplay};
  return layout;
}

}  // namespace

VehicleScreen::VehicleScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs, TipFlags& tips)
    : SpecScreenModel(store, folder, dialogs, VehicleLayout()), tips_(tips) {}

void VehicleScreen::Load() {
  // Loads first, so the aero and stagger steps below see the saved texts. ApplyAero(false) only
  // enables or disables fields and does not overwrite loaded aero values.
  SpecScreenModel::Load();
  SetCaption(kStaggerDisplay, kStaggerCaption);
  SetHelp(kStaggerDisplay, kStaggerHelp);
  ApplyAero(false);
  UpdateStagger();
}

std::array<std::string, 4> VehicleScreen::CornerWeightTexts() const {
  const CornerWeightSet w = CornerWeights(NumericValue(Text(kWeightSpec)), NumericValue(Text(1)),
                                          NumericValue(Text(2)), NumericValue(Text(kCrossSpec)));
  std::array<std::string, 4> texts;
  const double values[4] = {w.leftFront, w.rightFront, w.leftRear, w.rightRear};
  // Results are shown as whole numbers. A non-finite result, such as one from a missing spec, is
  // shown blank.
  for (int i = 0; i < 4; ++i) texts[i] = std::isfinite(values[i]) ? FormatNumber(values[i], "####0") : "";
  return texts;
}

void VehicleScreen::CornerWeightClicked() { dialogs_.Message("", kCornerWeightClickText, Icon::Information); }

void VehicleScreen::UpdateStagger() {
  const double left = NumericValue(Text(kLeftRearSpec));
  const double right = NumericValue(Text(kRightRearSpec));
  // Stagger is right minus left: left 86.0 and right 87.5 give "1.5". A zero on either side leaves
  // the readout blank.
  stagger_ = (left == 0 || right == 0) ? "" : FormatNumber(right - left, "###.0");
}

bool VehicleScreen::StaggerClicked() {
  // Asks again after a bad side letter or range. Cancel, an empty answer, a missing kept
  // circumference or an out-of-limit result ends the loop.
  for (;;) {
    std::optional<std::string> answer = dialogs_.Input(kStaggerTitle, kStaggerPrompt, "");
    if (!answer) return false;
    std::string upper = Trim(*answer);
    if (upper.empty()) return false;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const char side = upper[0];
    if (side != 'R' && side != 'L') {
      dialogs_.Message("", kStaggerSideText, Icon::Warning);
      continue;
    }
    const double stagger = NumericValue(std::string_view(upper).substr(1));
    // The negated test also rejects NaN, as from an answer with no number after the letter.
    if (!(stagger >= -8 && stagger <= 8)) {
      dialogs_.Message("", kStaggerRangeText, Icon::Warning);
      continue;
    }
    // The side that is kept must hold a circumference, or the stagger would become one.
    const int kept = side == 'R' ? kLeftRearSpec : kRightRearSpec;
    const int target = side == 'R' ? kRightRearSpec : kLeftRearSpec;
    const double keptValue = NumericValue(Text(kept));
    if (keptValue == 0) {
      dialogs_.Message("",
                       std::string("Enter the ") + (side == 'R' ? "Left" : "Right") +
                           " rear tire circumference first; the stagger is figured from it.",
                       Icon::Warning);
      return false;
    }
    // "R1.5" with left 86 sets right to 87.5; "L1.5" with right 87.5 sets left to 86.
    const double value = side == 'R' ? keptValue + stagger : keptValue - stagger;
    const std::string text = FormatNumber(value, "###.##");
    const SpecLimits& lim = store_.limits;
    // The limit check runs only when the target has a limit text. It compares in float, as the
    // limits are held.
    const bool known = !lim.upperText[target].empty() || !lim.lowerText[target].empty();
    const float single = static_cast<float>(value);
    if (known && (single > lim.upper[target] || single < lim.lower[target])) {
      const SpecField* f = Field(target);
      dialogs_.Message("Warning",
                       RangeWarningText(f ? f->caption : "", TrimmedNumber(NumericValue(text)),
                                        lim.lower[target], lim.upper[target], lim.upperText[target]),
                       Icon::Warning);
      return false;
    }
    const std::string before = Text(target);
    // Changed when the target was blank or its numeric value differs. The text and the readout are
    // rewritten either way, but only a change marks the screen.
    const bool changed = Trim(before).empty() || NumericValue(before) != NumericValue(text);
    WriteText(target, text);
    stagger_ = FormatNumber(stagger, "###.##");
    if (changed) {
      MarkChanged();
      RearCircumferenceChanged();
    }
    return changed;
  }
}

bool VehicleScreen::OnAccepted(int spec, const std::string& previousText) {
  // Only the rear circumferences matter. The tip fires when a value appears, disappears or changes
  // number, not when only its formatting differs.
  if (spec == kLeftRearSpec || spec == kRightRearSpec) {
    UpdateStagger();
    const std::string& now = Text(spec);
    if (now.empty() != previousText.empty() || NumericValue(now) != NumericValue(previousText))
      RearCircumferenceChanged();
  }
  return true;
}

void VehicleScreen::RearCircumferenceChanged() {
  // New tire sizes ask for other changes on the car: said once a run, while the tip is wanted.
  if (tipDisplay_) ShowHelpTip(tips_, *tipDisplay_, kTipTireSizes);
}

void VehicleScreen::OnItemChosen(int spec, int) {
  // Only a new aero choice fills the preset values; loading never does.
  if (spec == kAeroSpec) ApplyAero(true);
}

void VehicleScreen::ApplyAero(bool fill) {
  const SpecField* f = Field(kAeroSpec);
  const int index = f ? f->selected : -1;
  // Item 0, a missing field or an index past the list counts as no preset, which leaves the three
  // fields free for manual entry.
  const bool preset = index > 0 && f && index < static_cast<int>(f->items.size());
  for (int spec : {kDragCoefficient.Spec(), kLiftCoefficient.Spec(), kFrontalArea.Spec()})
    SetEnabled(spec, !preset);
  if (!preset || !fill) return;
  const AeroValues aero = AeroPreset(f->items[index]);
  WriteText(kDragCoefficient.Spec(), FormatNumber(aero.dragCoefficient, "##.00"));
  WriteText(kLiftCoefficient.Spec(), FormatNumber(aero.liftCoefficient, "##.00"));
  WriteText(kFrontalArea.Spec(), FormatNumber(aero.frontalArea, "#####0"));
}

}  // namespace ovw
