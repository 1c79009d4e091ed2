#include "sim/cornering_envelope.h"

#include <gtest/gtest.h>

#include "sim/atmosphere.h"
#include "support/lap_fixture.h"

namespace ovw {

namespace {

struct Car {
  SpecStore specs;
  VehicleConstants vc;
  TorqueCurve curve;
  TrackValues track;
  TurnModel turn;
  Car() {
    test::FillLateModel(specs);
    AirConditions air = ComputeAirConditions(specs);
    vc = ComputeVehicleConstants(specs, air);
    curve = BuildTorqueCurve(specs.powerCurve, air.powerCorrectionFactor);
    track = ComputeTrackValues(1320, 200, 12);
    turn = BuildTurnModel(track.x0, track.yc, track.k, track.q);
  }
  EnvelopeInputs Inputs(double top) const {
    return EnvelopeInputsOf(vc, top, track.halfLap,
                            TransitionDistance(vc.brakeFactor, track.straightEstimate, 660));
  }
};

}  // namespace

TEST(BrakingFactor, EasesOffAboveSixtyMph) {
  EXPECT_DOUBLE_EQ(BrakingFactor(50), 1);
  EXPECT_DOUBLE_EQ(BrakingFactor(60), 1);
  EXPECT_NEAR(BrakingFactor(100), 0.68, 1e-12);
  EXPECT_NEAR(BrakingFactor(178), 0.056, 1e-12);
  EXPECT_DOUBLE_EQ(BrakingFactor(250), 0.05);
}

TEST(TurnTopSpeed, HighestRpmWhereTheEngineBeatsTheCorneringDrag) {
  Car car;
  const double top = TurnTopSpeed(car.vc, car.curve, car.track.rref);
  const double rpm = top * car.vc.rpmPerMph;
  double at = rpm;
  EXPECT_GT(EngineTorqueAt(car.curve, at, 1).torque, ResistanceTorque(car.vc, top, car.track.rref));
  // 10 RPM higher the drag wins (the finest step is 8.1 RPM).
  const double faster = (rpm + 10) / car.vc.rpmPerMph;
  at = rpm + 10;
  EXPECT_LT(EngineTorqueAt(car.curve, at, 1).torque, ResistanceTorque(car.vc, faster, car.track.rref));
  EXPECT_GT(rpm, car.curve.HighestEnteredRpm());
  EXPECT_LE(rpm, car.curve.upperRpm);
}

TEST(TurnTopSpeed, ZeroWhenNoRpmOvercomesTheDrag) {
  Car car;
  for (auto& p : car.curve.points) p.torque = 0.001;
  EXPECT_EQ(TurnTopSpeed(car.vc, car.curve, car.track.rref), 0);
}

TEST(CorneringEnvelope, SpeedsRiseFromTheApexAndBrakingFadesNearIt) {
  Car car;
  CorneringEnvelope env = BuildCorneringEnvelope(car.vc, car.turn, car.Inputs(112));
  const int mid = car.turn.Mid();
  EXPECT_EQ(env.apexSpeed, env.speed[mid]);
  EXPECT_GT(env.apexSpeed, 30);
  EXPECT_LT(env.apexSpeed, 60);
  EXPECT_DOUBLE_EQ(env.brakingFactor, 1);
  // No braking at the point next to the apex; growing over the transition distance.
  EXPECT_EQ(env.brakingG[mid - 1], 0.0f);
  EXPECT_LT(env.brakingG[mid - 10], 0.0f);
  for (int h = 1; h < mid; ++h) {
    EXPECT_GE(env.speed[h], env.speed[h + 1]) << h;
    EXPECT_GE(env.brakingG[h], -1.2f) << h;
    EXPECT_EQ(env.mark[h], ' ') << h;
  }
}

TEST(CorneringEnvelope, TopSpeedCapsTheApex) {
  Car car;
  CorneringEnvelope env = BuildCorneringEnvelope(car.vc, car.turn, car.Inputs(30));
  EXPECT_FLOAT_EQ(env.apexSpeed, 30);
  // A top speed of 0 leaves nothing to drive.
  env = BuildCorneringEnvelope(car.vc, car.turn, car.Inputs(0));
  EXPECT_EQ(env.apexSpeed, 0);
  EXPECT_EQ(env.speed[1], 0.0f);
}

TEST(EnvelopeCache, RebuildsWhenAnythingItReadsChanges) {
  Car car;
  EnvelopeCache cache;
  EXPECT_TRUE(cache.Update(car.vc, car.turn, false, car.Inputs(112)));
  EXPECT_FALSE(cache.Update(car.vc, car.turn, false, car.Inputs(112)));
  EXPECT_TRUE(cache.Update(car.vc, car.turn, true, car.Inputs(112)));  // the turn was rebuilt
  // The top speed in the turn is an input: an axle-ratio change alone rebuilds.
  EXPECT_TRUE(cache.Update(car.vc, car.turn, false, car.Inputs(90)));
  VehicleConstants heavier = car.vc;
  heavier.weight += 100;
  EXPECT_TRUE(cache.Update(heavier, car.turn, false,
                           EnvelopeInputsOf(heavier, 90, car.track.halfLap, cache.inputs.transition)));
}

}  // namespace ovw
