// The load-factor, corner-speed and rollover formulas with the banking's sine and cosine worked
// out by the caller, for the lap's step loop, where one banking serves several formulas and
// many steps in a row.
#pragma once

#include <array>

#include "sim/turn_model.h"
#include "sim/vehicle_model.h"

namespace ovw {

// The sine and cosine of a banking angle (rad).
struct BankTrig {
  double theta = 0;
  double sin = 0;
  double cos = 1;
};
BankTrig BankTrigOf(double theta);

// As LoadFactors, CornerSpeedLimit and RolloverSpeed, with the effective banking at R given.
LoadFactorSet LoadFactors(const BankTrig& bank, double liftFactor, double radiusFt, double mph,
                          double weightLb);
double CornerSpeedLimit(double grip, const BankTrig& bank, double liftFactor, double radiusFt,
                        double weightLb);
double RolloverSpeed(double weightLb, const BankTrig& bank, double averageTrackFt, double cgHeightIn,
                     double radiusFt, double liftFactor);

// The effective banking with its sine and cosine at every point of a turn model (points 1..n),
// for the vehicle's banking: the braking envelope and the lap's steps through the turn read them
// instead of working out a sine and cosine at every point on every run. Kept with the model and
// worked out again only when the model is rebuilt or the banking changes.
struct TurnBanks {
  bool built = false;
  double bank = 0;  // the three values EffectiveBank reads, as the table was built for them
  double straightBank = 0;
  double blendRadius = 0;
  int n = 0;
  std::array<BankTrig, kTurnPointCount + 2> at{};
  // Rebuilds when the model was rebuilt or the banking differs; true when it rebuilt.
  bool Update(const VehicleConstants& vc, const TurnModel& turn, bool turnRebuilt);

  // The same table filled point by point, for a builder that wants each point's sine and cosine
  // worked out while it waits on its own arithmetic (the braking envelope): Stale tells whether
  // the table must be filled again, Begin starts it with no point worked out, Point works one
  // out (once), Finish works out the rest.
  bool Stale(const VehicleConstants& vc, const TurnModel& turn, bool turnRebuilt) const;
  void Begin(const VehicleConstants& vc, const TurnModel& turn);
  const BankTrig& Point(const VehicleConstants& vc, const TurnModel& turn, int i);
  void Finish(const VehicleConstants& vc, const TurnModel& turn);

 private:
  std::array<bool, kTurnPointCount + 2> done_{};
};

}  // namespace ovw
