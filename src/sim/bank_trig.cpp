// The banking's sine and cosine at every point of a turn (see bank_trig.h).
#include "sim/bank_trig.h"

#include <cstring>

namespace ovw {

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

bool TurnBanks::Update(const VehicleConstants& vc, const TurnModel& turn, bool turnRebuilt) {
  if (built && !turnRebuilt && n == turn.n && SameBits(bank, vc.bank) &&
      SameBits(straightBank, vc.straightBank) && SameBits(blendRadius, vc.bankBlendRadius))
    return false;
  bank = vc.bank;
  straightBank = vc.straightBank;
  blendRadius = vc.bankBlendRadius;
  n = turn.n;
  built = true;
  // Most points of a turn lie inside the blend radius and share the full banking, and the exit
  // half mirrors the entry: a point whose banking is, bit for bit, one already worked out takes
  // its sine and cosine.
  const BankTrig* last = nullptr;
  for (int i = 1; i <= n; ++i) {
    const double theta = EffectiveBank(vc, vc.bank, turn.r[i]);
    const int mirror = n + 1 - i;
    if (last && SameBits(last->theta, theta)) {
      at[i] = *last;
    } else if (mirror < i && SameBits(at[mirror].theta, theta)) {
      at[i] = at[mirror];
    } else {
      at[i] = BankTrigOf(theta);
    }
    last = &at[i];
  }
  return true;
}

}  // namespace ovw
