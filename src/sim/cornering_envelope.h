// How fast the car can go through the turn: the engine-limited top speed in the turn, the apex
// speed from grip and rollover, and the braking envelope from the apex back to the turn entry
// (the highest speed at each point from which the car still slows to the apex speed). Kept
// between runs and rebuilt only when something it reads has changed.
#pragma once

#include <array>

#include "sim/bank_trig.h"
#include "sim/torque_curve.h"
#include "sim/turn_model.h"
#include "sim/vehicle_model.h"

namespace ovw {

// Engine-limited speed (MPH) on the reference radius (ft): the highest RPM of the power curve at
// which the engine's full-throttle torque still beats the cornering resistance, found on ever
// finer RPM steps (300, 90, 27, 8.1), divided by the RPM per MPH. 0 when no RPM does.
double TurnTopSpeed(const VehicleConstants& vc, const TorqueCurve& curve, double referenceRadiusFt);

// Braking factor q for the grip-limited apex speed (MPH): 1 up to 60 MPH, then 0.008 less per
// MPH, never below 0.05. Braking into a fast corner is eased off.
double BrakingFactor(double apexMph);

// Envelope over the turn model's points 1..mid (entry to apex). Single precision, as kept.
struct CorneringEnvelope {
  std::array<float, kTurnPointCount + 2> speed{};       // MPH
  std::array<float, kTurnPointCount + 2> brakingG{};    // G, stored negative
  std::array<float, kTurnPointCount + 2> lateralG{};    // Fy
  std::array<float, kTurnPointCount + 2> loadFactor{};  // N
  std::array<char, kTurnPointCount + 2> mark{};         // 'R' where rollover sets the speed, else ' '
  double apexSpeed = 0;                                 // MPH
  double brakingFactor = 1;                             // q: braking eases off for fast corners
  double balanceG = 0;                                  // Gb
};

// Everything the envelope reads; a change in any of them rebuilds it, so a run never depends on
// what ran before it.
struct EnvelopeInputs {
  double brakingGrip = 0, bankDegrees = 0, weight = 0, liftFactor = 0, dragFactor = 0;
  double rearFraction = 0, rearTrack = 0, averageTrack = 0, wheelbase = 0, leftFraction = 0;
  double cgHeight = 0, circumferenceRatio = 0, tireSizeFactor = 0;
  double topSpeed = 0;     // MPH, from TurnTopSpeed
  double halfLap = 0;      // ft (bank effect)
  double transition = 0;   // ft (braking fade before the apex)
  double brakeFactor = 0;  // fb
  double idealRatio = 0;   // ideal circumference ratio (stagger factor)
  bool operator==(const EnvelopeInputs&) const = default;
};
EnvelopeInputs EnvelopeInputsOf(const VehicleConstants& vc, double topSpeedMph, double halfLapFt,
                                double transitionFt);

// Builds the envelope for a turn. When the apex speed comes out below 1 MPH the points before
// the apex are left at 0: the car cannot hold speed through such a turn and the run stops. A
// memo, when given, keeps BalanceG between builds; banks, when given, are the turn's bankings
// for this vehicle and turn (TurnBanks::Update with both).
CorneringEnvelope BuildCorneringEnvelope(const VehicleConstants& vc, const TurnModel& turn,
                                         const EnvelopeInputs& inputs, BalanceGMemo* balanceG = nullptr,
                                         const TurnBanks* banks = nullptr);
// As above with a bankings table that is being filled (TurnBanks::Begin done): each point's
// banking is worked out one point ahead of where the envelope is, so the sine and cosine are
// computed while the envelope waits on its divisions. The caller finishes the table.
CorneringEnvelope BuildCorneringEnvelopeFilling(const VehicleConstants& vc, const TurnModel& turn,
                                                const EnvelopeInputs& inputs, BalanceGMemo* balanceG,
                                                TurnBanks& filling);

// The engine-limited top speed in the turn, kept with the envelope and worked out again only
// when the curve, the reference radius or a vehicle constant it reads has changed.
struct TopSpeedCache {
  bool built = false;
  std::array<double, 9> key{};
  TorqueCurve curve;
  double topSpeed = 0;  // MPH
  double Get(const VehicleConstants& vc, const TorqueCurve& curve, double referenceRadiusFt);
};

struct EnvelopeCache {
  bool built = false;
  TopSpeedCache topSpeed;
  BalanceGMemo balanceG;  // shared with the run's vehicle constants
  TurnBanks banks;        // the turn's bankings, shared with the run's steps
  EnvelopeInputs inputs;
  CorneringEnvelope envelope;
  // Rebuilds when the turn model was rebuilt or any input differs; true when it rebuilt. The
  // turn's bankings are brought up to date first.
  bool Update(const VehicleConstants& vc, const TurnModel& turn, bool turnRebuilt,
              const EnvelopeInputs& next);
};

}  // namespace ovw
