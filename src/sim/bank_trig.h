// The load-factor, corner-speed and rollover formulas with the banking's sine and cosine worked
// out by the caller, for the lap's step loop, where one banking serves several formulas and
// many steps in a row.
#pragma once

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

}  // namespace ovw
