// Small guards that keep the car model's numbers finite when a spec is strange (zero, negative or
// astronomically large): a divisor is held at a floor, a result that is not a number falls back.
#pragma once

#include <algorithm>
#include <cmath>

namespace ovw {

// The value, or the fallback when it is infinite or not a number.
inline double FiniteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// The value, but never below the floor (a value that is not a number becomes the floor).
inline double AtLeast(double value, double floor) { return value >= floor ? value : floor; }

// Largest size of a spec the car model works with. No car, track or engine comes near it, and
// keeping every input below it keeps squares and cubes of the model far from overflowing.
constexpr double kLargestModelValue = 1e9;

// A spec value limited to +/- kLargestModelValue (NaN reads as 0).
inline double ModelRange(double value) {
  if (std::isnan(value)) return 0;
  return std::clamp(value, -kLargestModelValue, kLargestModelValue);
}

}  // namespace ovw
