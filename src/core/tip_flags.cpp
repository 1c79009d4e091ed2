// Help-tip flags (see tip_flags.h).
#include "core/tip_flags.h"

namespace ovw {

namespace {
// Every method checks the tip number here first, so a number outside 0..39 never indexes flags_.
bool InRange(int tip) { return tip >= 0 && tip < TipFlags::kCount; }
}  // namespace

int TipFlags::Get(int tip) const { return InRange(tip) ? flags_[tip] : kNeverAgain; }

void TipFlags::Set(int tip, int value) {
  if (InRange(tip)) flags_[tip] = value;
}

// Out-of-range tips are ignored; for tips 6 and 7 without the tick the flag is left as it was.
void TipFlags::Closed(int tip, bool dontShowAgain) {
  if (!InRange(tip)) return;
  if (dontShowAgain) {
    flags_[tip] = kNeverAgain;
  } else if (tip != 6 && tip != 7) {
    flags_[tip] = kShownThisRun;
  }
}

void TipFlags::ApplyRestartRule() {
  // Tips 0..19 at 1 return to 0 and at 2 stay 2; tips 20..39 keep whatever value they were read
  // with.
  for (int tip = 0; tip < 20; ++tip) {
    if (flags_[tip] != kNeverAgain) flags_[tip] = kNotShown;
  }
}

int TipFlags::StoredValue(int tip) const {
  if (!InRange(tip)) return kNotShown;
  // Tip 5 at 1 is stored as 0, while tip 25 at 1 is stored as 1.
  if (tip < 20 && flags_[tip] != kNeverAgain) return kNotShown;
  return flags_[tip];
}

}  // namespace ovw
