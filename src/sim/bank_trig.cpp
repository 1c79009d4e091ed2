// The banking's sine and cosine at every point of a turn (see bank_trig.h).
#include "sim/bank_trig.h"

#include <algorithm>
#include <cstring>

namespace ovw {

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

bool TurnBanks::Stale(const VehicleConstants& vc, const TurnModel& turn, bool turnRebuilt) const {
  return !built || turnRebuilt || n != turn.n || !SameBits(bank, vc.bank) ||
         !SameBits(straightBank, vc.straightBank) || !SameBits(blendRadius, vc.bankBlendRadius);
}

void TurnBanks::Begin(const VehicleConstants& vc, const TurnModel& turn) {
  bank = vc.bank;
  straightBank = vc.straightBank;
  blendRadius = vc.bankBlendRadius;
  n = std::clamp(turn.n, 0, kTurnPointCount);
  built = true;
  done_.fill(false);
}

const BankTrig& TurnBanks::Point(const VehicleConstants& vc, const TurnModel& turn, int i) {
  if (done_[i]) return at[i];
  // Most points of a turn lie inside the blend radius and share the full banking, and the exit
  // half mirrors the entry: a point whose banking is, bit for bit, one already worked out takes
  // its sine and cosine.
  const double theta = EffectiveBank(vc, vc.bank, turn.r[i]);
  const BankTrig* same = nullptr;
  for (const int j : {i - 1, i + 1, n + 1 - i}) {
    if (j >= 1 && j <= n && done_[j] && SameBits(at[j].theta, theta)) {
      same = &at[j];
      break;
    }
  }
  at[i] = same ? *same : BankTrigOf(theta);
  done_[i] = true;
  return at[i];
}

void TurnBanks::Finish(const VehicleConstants& vc, const TurnModel& turn) {
  for (int i = 1; i <= n; ++i) Point(vc, turn, i);
}

bool TurnBanks::Update(const VehicleConstants& vc, const TurnModel& turn, bool turnRebuilt) {
  if (!Stale(vc, turn, turnRebuilt)) return false;
  Begin(vc, turn);
  Finish(vc, turn);
  return true;
}

}  // namespace ovw
