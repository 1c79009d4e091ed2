// What the lap-time calculations keep for the life of the program: the input checks' memory, the
// last air conditions and prepared torque curve, and the estimated engine curve. Held by AppState.
#pragma once

#include "sim/atmosphere.h"
#include "sim/engine_estimates.h"
#include "sim/input_checks.h"
#include "sim/torque_curve.h"

namespace ovw {

struct SimState {
  InputCheckMemory inputChecks;
  // The air of the last calculation; its pressure altitude and dry-air altitude are what the
  // screens show.
  AirConditions air;
  TorqueCurve torqueCurve;
  TorqueCurveCache torqueCurveCache;
  EstimatedCurve estimatedCurve;
};

}  // namespace ovw
