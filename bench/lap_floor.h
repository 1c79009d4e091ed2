// The floor a lap calculation is measured against: a bare point mass driven over the same number
// of 0.05 s steps as the real half lap, doing the arithmetic no lap step can do without (engine
// torque from a curve, drag, the banking's load factors, the grip and corner-speed limits, the
// brake point), with no tables, texts or checks. Benchmarks report their time beside this floor,
// measured in the same run, so the ratio holds whatever the machine's load.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

namespace ovw::bench {

// CPU time of this thread, in microseconds.
inline double ThreadCpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// One half lap of `steps` steps on a 2640 ft half lap with a 400 ft turn radius at the apex.
inline double PointMassHalfLap(int steps) {
  static constexpr std::array<double, 8> kRpm{3000, 3500, 4000, 4500, 5000, 5500, 6000, 6500};
  static constexpr std::array<double, 8> kTorque{380, 395, 410, 415, 410, 395, 370, 335};
  constexpr double dt = 0.05, g = 32.2, halfLap = 2640, turn = 700, bank = 0.24;
  constexpr double weight = 3000, grip = 1.1, gearing = 60;  // RPM per ft/s
  double v = 100, s = 0, a = 0;                              // ft/s, ft, ft/s^2
  for (int i = 0; i < steps; ++i) {
    s += v * dt + 0.5 * a * dt * dt;
    v += a * dt;
    const double rpm = std::clamp(v * gearing, kRpm.front(), kRpm.back() - 1);
    int k = 0;
    while (kRpm[k + 1] < rpm) ++k;
    const double torque =
        kTorque[k] + (kTorque[k + 1] - kTorque[k]) * (rpm - kRpm[k]) / (kRpm[k + 1] - kRpm[k]);
    const double pull = torque * 4.5 * 12 / 13 * g / weight - 0.0004 * v * v;
    // The turn at both ends of the half lap; the radius opens toward the straight.
    const double fromTurn = std::min(s, halfLap - s);
    const double radius = fromTurn < turn ? 400 + fromTurn * 2 : -1;
    const double theta = radius > 0 ? bank : 0.02;
    const double sinT = std::sin(theta), cosT = std::cos(theta);
    const double lateral = radius > 0 ? v * v / (g * radius) * cosT - sinT : -sinT;
    const double normal = cosT + (radius > 0 ? v * v / (g * radius) * sinT : 0);
    const double tractionLeft = std::sqrt(std::max(0.0, grip * grip * normal * normal - lateral * lateral));
    a = std::min(pull, tractionLeft * g);
    if (radius > 0) {
      const double vCorner = std::sqrt(g * radius * (grip * cosT + sinT) / (cosT - grip * sinT));
      if (v > vCorner) a = std::min(a, 0.0);
    }
    // Brake when the distance left just covers braking to the entry speed.
    const double entry = 90, left = halfLap - turn / 2 - s;
    if (left > 0 && (v * v - entry * entry) / (2 * grip * g) >= left) a = -grip * g;
  }
  return s + v;
}

// Microseconds of one PointMassHalfLap(steps), the least of a few batches.
inline double FloorMicroseconds(int steps) {
  double best = 1e30;
  for (int batch = 0; batch < 5; ++batch) {
    constexpr int kReps = 2000;
    const double start = ThreadCpuMicroseconds();
    for (int r = 0; r < kReps; ++r) benchmark::DoNotOptimize(PointMassHalfLap(steps));
    best = std::min(best, (ThreadCpuMicroseconds() - start) / kReps);
  }
  return best;
}

// The counters every lap benchmark shows: its own CPU time per iteration, the floor, the ratio.
inline void ReportAgainstFloor(benchmark::State& state, double cpuMicroseconds, double floorMicroseconds) {
  const double perIteration =
      cpuMicroseconds / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["floor_us"] = floorMicroseconds;
  state.counters["x_floor"] = perIteration / floorMicroseconds;
}

}  // namespace ovw::bench
