// Port implementations that need no person: the system clock, a seeded random source, and a
// progress port that shows nothing (used by the command-line program).
#pragma once

#include <random>

#include "platform/ports.h"

namespace ovw {

class SystemClock : public Clock {
 public:
  std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
};

class SystemRandom : public Random {
 public:
  explicit SystemRandom(unsigned seed = std::random_device{}()) : engine_(seed) {}
  double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937 engine_;
};

class SilentProgress : public Progress {
 public:
  void Begin(const std::string&) override {}
  void Update(double, double, int) override {}
  bool Cancelled() override { return false; }
  void End() override {}
};

}  // namespace ovw
