// Top speed in the turn, apex speed and braking envelope (see cornering_envelope.h).
#include "sim/cornering_envelope.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/text_number.h"

namespace ovw {

double TurnTopSpeed(const VehicleConstants& vc, const TorqueCurve& curve, double referenceRadiusFt) {
  const double ratio = vc.rpmPerMph;
  double low = curve.LowestEnteredRpm();
  double high = curve.HighestEnteredRpm();
  double step = 300;
  double best = 0;
  TorqueCurveSampler sampler(curve);
  for (;;) {
    best = 0;
    // The RPM runs up to the window's end, which it includes when it lands on it; the count only
    // bounds the loop for a window no engine has.
    const double span = high - low;
    const int guard =
        span >= 0 && std::isfinite(span) ? static_cast<int>(std::min(span / step, 1e5)) + 2 : -1;
    double rpm = low;
    for (int i = 0; i < guard && rpm <= high; ++i, rpm += step) {
      const double speed = rpm / ratio;
      double at = rpm;
      const double torque = sampler.Torque(at, 1);
      if (ResistanceTorque(vc, speed, referenceRadiusFt) < torque) best = rpm;
    }
    if (!(step > 10)) break;
    low = best - 3 * step;
    high = std::min(best + 3 * step, curve.upperRpm);
    step = 0.3 * step;
  }
  return best / ratio;
}

double TopSpeedCache::Get(const VehicleConstants& vc, const TorqueCurve& next, double referenceRadiusFt) {
  // Everything TurnTopSpeed and the resistance it weighs read, compared bit for bit.
  const std::array<double, 9> now = {vc.rpmPerMph,    vc.weight,          vc.corneringDrag,
                                     vc.rollingForce, vc.aeroDrag,        vc.tireRadius,
                                     vc.overallRatio, vc.driveEfficiency, referenceRadiusFt};
  const bool same = built && std::memcmp(now.data(), key.data(), sizeof now) == 0 && next.n == curve.n &&
                    std::memcmp(&next.upperRpm, &curve.upperRpm, sizeof next.upperRpm) == 0 &&
                    std::memcmp(next.points.data(), curve.points.data(), sizeof next.points) == 0;
  if (same) return topSpeed;
  topSpeed = TurnTopSpeed(vc, next, referenceRadiusFt);
  key = now;
  curve = next;
  built = true;
  return topSpeed;
}

EnvelopeInputs EnvelopeInputsOf(const VehicleConstants& vc, double topSpeedMph, double halfLapFt,
                                double transitionFt) {
  EnvelopeInputs in;
  in.brakingGrip = vc.brakingGrip;
  in.bankDegrees = vc.bankDegrees;
  in.weight = vc.weight;
  in.liftFactor = vc.liftFactor;
  in.dragFactor = vc.dragFactor;
  in.rearFraction = vc.rearFraction;
  in.rearTrack = vc.rearTrack;
  in.averageTrack = vc.averageTrack;
  in.wheelbase = vc.wheelbase;
  in.leftFraction = vc.leftFraction;
  in.cgHeight = vc.cgHeight;
  in.circumferenceRatio = vc.circumferenceRatio;
  in.tireSizeFactor = vc.tireSizeFactor;
  in.topSpeed = topSpeedMph;
  in.halfLap = halfLapFt;
  in.transition = transitionFt;
  in.brakeFactor = vc.brakeFactor;
  in.idealRatio = vc.idealCircumferenceRatio;
  return in;
}

double BrakingFactor(double apexMph) {
  return apexMph > 60 ? std::max(0.05, 1 - 0.008 * (apexMph - 60)) : 1.0;
}

namespace {

// Grip-limited speed at the apex: the first speed, to 0.04 MPH, that exceeds its own limit,
// searched upward in steps of 10, 2, 0.2 and 0.04 MPH.
double GripLimitedApexSpeed(const VehicleConstants& vc, double apexRadius, double apexBank, double gripScale,
                            double balanceG, double start) {
  const double W = vc.weight;
  // The apex's banking is the same at every speed tried.
  const BankTrig bank = BankTrigOf(EffectiveBank(vc, apexBank, apexRadius));
  double v = start;
  double step = 10;
  // A speed that no grip limits would climb forever; 2000 steps of 10 MPH is beyond any car.
  for (int guard = 0; guard < 100000; ++guard) {
    const LoadFactorSet f = LoadFactors(bank, vc.liftFactor, apexRadius, v, W);
    const double grip = gripScale * GripLoadFactor(vc, f.normal, f.lateral, vc.cgHeight, vc.averageTrack, W,
                                                   0, vc.rearFraction, balanceG, vc.wheelbase);
    const double limit = CornerSpeedLimit(grip, bank, vc.liftFactor, apexRadius, W);
    if (v > limit || !(v < 10000)) {
      if (step == 10) {
        v -= 20;
        step = 2;
      } else if (step == 2) {
        v -= 4;
        step = 0.2;
      } else if (step == 0.2) {
        v -= 0.4;
        step = 0.04;
      } else {
        break;
      }
      continue;
    }
    v += step;
  }
  return v;
}

}  // namespace

namespace {

// The envelope from the apex back to the turn entry. banks, when given, is the finished table of
// the turn's bankings; filling, when given, one being filled.
CorneringEnvelope BuildEnvelope(const VehicleConstants& vc, const TurnModel& turn,
                                const EnvelopeInputs& inputs, BalanceGMemo* balanceG, const TurnBanks* banks,
                                TurnBanks* filling) {
  CorneringEnvelope env;
  const int mid = turn.Mid();
  if (turn.n < 1) return env;
  const double W = vc.weight;
  const double theta = vc.bank;
  const double top = inputs.topSpeed;
  const double gb = balanceG ? balanceG->Get(vc.averageTrack, vc.cgHeight, vc.leftFraction)
                             : BalanceG(vc.averageTrack, vc.cgHeight, vc.leftFraction);
  env.balanceG = gb;

  const double c1 = 1.25 / (0.25 + vc.brakeFactor);
  const double kb = std::min(1.0, 0.75 + 0.25 * inputs.halfLap / 2000);
  const double wheelbaseTerm = 1.8e-6 * vc.wheelbase * vc.wheelbase * W;
  double sigma = vc.circumferenceRatio / (vc.idealCircumferenceRatio - 0.01);
  if (sigma > 1) sigma = 2 - sigma;
  const double apexRadius = turn.r[mid] - wheelbaseTerm;
  const double apexBank = theta * kb;

  double estimate = CornerSpeedLimit(vc, vc.brakingGrip * c1, apexBank, vc.liftFactor, apexRadius, W);
  if (estimate > top) estimate = top;
  const double start = 10 * IntFloor(0.5 * estimate / 10 + 0.5);
  double v = GripLimitedApexSpeed(vc, apexRadius, apexBank, sigma * vc.brakingGrip * c1, gb, start);
  if (v > top) v = top;

  double apex = RolloverSpeed(vc, W, theta, vc.averageTrack, vc.cgHeight, turn.r[mid], vc.liftFactor);
  if (v < apex) apex = v;
  if (top < apex) apex = top;
  env.speed[mid] = static_cast<float>(apex);
  env.mark[mid] = ' ';
  env.apexSpeed = env.speed[mid];

  const double q = BrakingFactor(v);
  env.brakingFactor = q;
  // A car that cannot hold 1 MPH at the apex is not driven; its envelope stays empty.
  if (!(env.apexSpeed >= 1)) return env;

  const double kd = (vc.dragFactor / W) / 32.17;
  const double m = inputs.transition;
  // The effective banking at point h, from the turn's table when there is one.
  const auto bankAt = [&](int h) {
    if (filling) return filling->Point(vc, turn, h);
    return banks ? banks->at[h] : BankTrigOf(EffectiveBank(vc, theta, turn.r[h]));
  };
  char mark = ' ';
  for (int h = mid - 1; h >= 1; --h) {
    const int k = h + 1;
    // The next point's banking does not wait for this point's speed.
    if (filling && h > 1) filling->Point(vc, turn, h - 1);
    const double vk = env.speed[k];
    const double ad = kd * (1.47 * vk) * (1.47 * vk);
    const BankTrig bank = bankAt(h);
    const LoadFactorSet f = LoadFactors(bank, vc.liftFactor, turn.r[h], vk, W);
    const double vr = RolloverSpeed(W, bank, vc.averageTrack, vc.cgHeight, turn.r[h], vc.liftFactor);
    const double dt = (turn.s[k] - turn.s[h]) / (1.47 * vk);
    double b;
    if (vk > 400) {
      b = 0;
    } else if (vr < vk + 1) {
      // Point 0 does not exist; the eased entry never rolls over, so the first point keeps its
      // own rollover speed.
      const double vrBefore =
          h > 1 ? RolloverSpeed(W, bankAt(h - 1), vc.averageTrack, vc.cgHeight, turn.r[h - 1], vc.liftFactor)
                : vr;
      b = (1.46667 * (vrBefore - vr) / dt) / 32.17;
      mark = 'R';
    } else {
      const double mu =
          vc.brakingGrip * GripLoadFactor(vc, f.normal, f.lateral, vc.cgHeight, vc.averageTrack, W,
                                          env.brakingG[k], vc.rearFraction, gb, vc.wheelbase);
      double z = (f.normal * mu) * (f.normal * mu) - f.lateral * f.lateral;
      if (z < 0) z = 0;
      b = f.normal * mu * std::sqrt(z) + ad;
      mark = ' ';
    }
    // The braking fades out over the transition distance before the apex.
    const double e = turn.s[mid - 1] - turn.s[h];
    if (e < m) b = b * std::clamp(e / m, 0.0, 1.0);
    if (b > 0.8) b = 0.8 + 0.5 * (b - 0.8);
    if (b > 1) b = 1 + 0.4 * (b - 1);
    if (b > 1.2) b = 1.2;
    b = b * q;
    env.speed[h] = static_cast<float>(vk + b * 32.17 * dt * 0.6818181818);
    env.brakingG[h] = static_cast<float>(-b);
    env.lateralG[h] = static_cast<float>(f.lateral);
    env.loadFactor[h] = static_cast<float>(f.normal);
    env.mark[h] = mark;
  }
  return env;
}

}  // namespace

CorneringEnvelope BuildCorneringEnvelope(const VehicleConstants& vc, const TurnModel& turn,
                                         const EnvelopeInputs& inputs, BalanceGMemo* balanceG,
                                         const TurnBanks* banks) {
  return BuildEnvelope(vc, turn, inputs, balanceG, banks, nullptr);
}

CorneringEnvelope BuildCorneringEnvelopeFilling(const VehicleConstants& vc, const TurnModel& turn,
                                                const EnvelopeInputs& inputs, BalanceGMemo* balanceG,
                                                TurnBanks& filling) {
  return BuildEnvelope(vc, turn, inputs, balanceG, nullptr, &filling);
}

bool EnvelopeCache::Update(const VehicleConstants& vc, const TurnModel& turn, bool turnRebuilt,
                           const EnvelopeInputs& next) {
  const bool banksStale = banks.Stale(vc, turn, turnRebuilt);
  if (banksStale) banks.Begin(vc, turn);
  const bool rebuild = !built || turnRebuilt || !(inputs == next);
  if (rebuild) {
    envelope = banksStale ? BuildCorneringEnvelopeFilling(vc, turn, next, &balanceG, banks)
                          : BuildCorneringEnvelope(vc, turn, next, &balanceG, &banks);
    inputs = next;
    built = true;
  }
  if (banksStale) banks.Finish(vc, turn);
  return rebuild;
}

}  // namespace ovw
