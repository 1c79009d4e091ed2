// Preview store access (see files_state.h).
#include "files/files_state.h"

namespace ovw {

// Row r is read from slots 188 + 3r (RPM), 189 + 3r (torque) and 190 + 3r (HP), so row 2's torque
// comes from slot 195.
PowerCurveTable PreviewStore::Curve() const {
  PowerCurveTable t{};
  for (int r = 0; r < kPowerCurveRows; ++r) {
    t[r].rpm = slotTexts[kPreviewCurveSlot + 3 * r];
    t[r].torque = slotTexts[kPreviewCurveSlot + 3 * r + 1];
    t[r].hp = slotTexts[kPreviewCurveSlot + 3 * r + 2];
  }
  return t;
}

// Writes each row into the same three slots that Curve reads, so a table written here and then
// read back comes out unchanged.
void PreviewStore::SetCurve(const PowerCurveTable& curve) {
  for (int r = 0; r < kPowerCurveRows; ++r) {
    slotTexts[kPreviewCurveSlot + 3 * r] = curve[r].rpm;
    slotTexts[kPreviewCurveSlot + 3 * r + 1] = curve[r].torque;
    slotTexts[kPreviewCurveSlot + 3 * r + 2] = curve[r].hp;
  }
}

}  // namespace ovw
