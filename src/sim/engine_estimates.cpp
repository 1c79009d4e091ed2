// Engine power estimates (see engine_estimates.h).
#include "sim/engine_estimates.h"

#include <algorithm>
#include <cmath>

#include "core/text_number.h"
#include "sim/finite.h"

namespace ovw {
namespace {

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// RPM to the nearest 100.
double Hundreds(double rpm) { return 100 * std::floor(rpm / 100 + 0.5); }

// Torque (lb-ft) that gives an HP at an RPM; 0 at an RPM of 0.
double TorqueForHp(double hp, double rpm) { return rpm != 0 ? hp * 5252 / rpm : 0; }
double HpOf(const CurvePoint& p) { return p.torque * p.rpm / 5252; }

// Tenths below 100, whole numbers from 100 on.
double RoundEstimate(double x) {
  double r = std::floor(10 * x + 0.5) * 0.1;
  if (r >= 100) r = std::floor(r + 0.5);
  return r;
}

}  // namespace

double PeakPowerEstimate(double rpmAtPeakHp, const std::string& text, double cubicInches) {
  double base = cubicInches * rpmAtPeakHp * 100 * 19000 * 35 * 85 / 2.8e13;
  double p = 0;
  if (Contains(text, "Cart")) {
    p = 0.7 * base;
    if (Contains(text, "Restr")) p = 0.8 * p;
    if (Contains(text, "2 Stroke")) {
      if (Contains(text, "Modified")) p = 1.2 * p;
      p = 2.2 * p;
      p = 0.85 * p;
    } else if (Contains(text, "Modified")) {
      p = 1.4 * p;
    }
  } else if (Contains(text, "Motorcy") || Contains(text, "Snow")) {
    p = 0.9 * base;
    if (Contains(text, "Restr")) p = 0.8 * p;
    if (Contains(text, "2 Stroke")) {
      if (Contains(text, "Modified")) p = 1.2 * p;
      p = 1.7 * p;
      p = 0.85 * p;
    } else if (Contains(text, "Modified")) {
      p = 1.5 * p;
    }
  } else {
    // Car engines: the carburettor size at the start of the item limits the airflow.
    double carb = NumericValue(text.substr(0, 4));
    if (Contains(text, "2BBL")) carb = 0.7 * carb;
    if (Contains(text, "Restr")) carb = 100 + 0.4 * carb;
    double head = Contains(text, "Unlimited") ? 2 : Contains(text, "Ported") ? 1 : 0;
    base = base * (0.9 + 0.3 * head);
    carb = carb * (1.1 + 0.08 * head);
    p = carb;
    if (base > 0.8 * carb) p = 0.8 * carb + 0.2 * (base - carb);
    p = std::min(p, base);
    p = std::min(p, carb);
  }
  return FiniteOr(p, 0);
}

bool PowerCurveEstimate(double n, double power, double ci, int mode, PowerEstimate& estimate,
                        EstimatedCurve& curve) {
  // Nothing to estimate from (a negative or non-numeric value is no engine either).
  if (!(ci > 0) || !(n > 0) || !(power > 0)) return false;
  if (!std::isfinite(ci) || !std::isfinite(n) || !std::isfinite(power)) return false;

  const double hpPerCi = power / ci;
  double tpk = estimate.peakTorque;
  double ntq = estimate.rpmAtPeakTorque;
  if (mode == 0) {
    const double torquePerCi = power * 5252 / n / ci;
    double q = 1.1 * torquePerCi;
    if (q < 1.1) q = 1.1 - 0.5 * (1.1 - q);
    if (q < 1) q = 1 - 0.5 * (1 - q);
    if (q < 0.9) q = 0.9 - 0.5 * (0.9 - q);
    if (q < 0.5) q = 0.5;
    double s = std::min(0.7 + 0.08 * hpPerCi, 0.95);
    tpk = std::floor(10 * q * ci + 0.5) * 0.1;
    if (tpk >= 100) tpk = std::floor(tpk + 0.5);
    // A displacement too small to give a tenth of a lb-ft has its torque peak as high as allowed.
    ntq = tpk > 0 ? std::floor(s * power * 5252 / tpk + 0.5) : n;
  }
  if (n < ntq + 300) ntq = n - 300;
  const double nLo = Hundreds(0.2 * n);

  double overRev = 0.8 * 0.15 / hpPerCi;
  if (overRev > 0.15) overRev = 0.15 + 0.7 * (overRev - 0.15);
  if (overRev > 0.2) overRev = 0.2 + 0.7 * (overRev - 0.2);
  const double nEnd = std::floor(n * (1 + overRev) + 500);
  const double roundedPower = RoundEstimate(power);

  auto& pt = curve.points;
  pt[0] = {nLo / 2 - 100, 0};
  pt[1].rpm = Hundreds(nLo + 0.333 * (ntq - nLo));
  pt[1].torque = 0.8 * tpk;
  pt[3] = {Hundreds(ntq), tpk};
  pt[2].rpm = Hundreds(pt[1].rpm + 0.5 * (pt[3].rpm - pt[1].rpm));
  pt[2].torque = 0.93 * tpk;
  // The rounded peak HP, over the RPM as given.
  pt[5] = {Hundreds(n), roundedPower * 5252 / n};
  pt[4].rpm = Hundreds(pt[3].rpm + 0.5 * (pt[5].rpm - pt[3].rpm));
  pt[4].torque = TorqueForHp(HpOf(pt[3]) + 0.75 * (HpOf(pt[5]) - HpOf(pt[3])), pt[4].rpm);
  const double g = std::max(overRev, 0.05);
  pt[7].rpm = Hundreds(pt[5].rpm * (1 + g));
  pt[7].torque = pt[7].rpm != 0 ? 0.9 * pt[5].torque * pt[5].rpm / pt[7].rpm : 0;
  pt[6].rpm = Hundreds(pt[5].rpm + 0.5 * (pt[7].rpm - pt[5].rpm));
  pt[6].torque = TorqueForHp(HpOf(pt[7]) + 0.75 * (HpOf(pt[5]) - HpOf(pt[7])), pt[6].rpm);
  pt[9] = {Hundreds(nEnd), 0};
  pt[8].rpm = Hundreds(pt[7].rpm + 0.5 * (pt[9].rpm - pt[7].rpm));
  pt[8].torque = TorqueForHp(0.75 * HpOf(pt[7]), pt[8].rpm);

  // Keep the low end rising, one 100-RPM step at a time.
  if (pt[3].rpm <= pt[2].rpm) pt[2].rpm -= 100;
  if (pt[2].rpm <= pt[1].rpm) pt[1].rpm -= 100;
  if (pt[1].rpm <= pt[0].rpm) pt[0].rpm -= 100;

  for (auto& p : pt) {
    p.rpm = FiniteOr(p.rpm, 0);
    p.torque = FiniteOr(p.torque, 0);
  }
  estimate.peakHp = roundedPower;
  estimate.rpmAtPeakHp = n;
  estimate.peakTorque = tpk;
  estimate.rpmAtPeakTorque = ntq;
  estimate.count = 9;
  return true;
}

PowerCurveRow EstimatedRow(const CurvePoint& point) {
  return {TrimmedNumber(point.rpm), FormatNumber(point.torque, "####.0"),
          FormatNumber(point.torque * point.rpm / 5252, "#####.0")};
}

void WriteEstimatedCurve(const EstimatedCurve& curve, PowerCurveTable& table) {
  constexpr int kEstimatedRows = 8;  // points 0 and 9 are the curve's zero-torque ends
  for (int row = 0; row < kPowerCurveRows; ++row)
    table[row] = row < kEstimatedRows ? EstimatedRow(curve.points[row + 1]) : PowerCurveRow{};
}

}  // namespace ovw
