#include "sim/cornering_envelope.h"

#include <gtest/gtest.h>

#include <cstring>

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

// The table of the turn's bankings holds at every point exactly what working the banking out
// there gives, and follows a change of banking.
TEST(TurnBanks, HoldTheBankingOfEveryPoint) {
  Car car;
  TurnBanks banks;
  ASSERT_TRUE(banks.Update(car.vc, car.turn, true));
  EXPECT_FALSE(banks.Update(car.vc, car.turn, false));
  const auto check = [&](const VehicleConstants& vc) {
    ASSERT_EQ(banks.n, car.turn.n);
    for (int i = 1; i <= car.turn.n; ++i) {
      const BankTrig direct = BankTrigOf(EffectiveBank(vc, vc.bank, car.turn.r[i]));
      EXPECT_EQ(std::memcmp(&banks.at[i], &direct, sizeof direct), 0) << i;
    }
  };
  check(car.vc);
  VehicleConstants steeper = car.vc;
  steeper.bank = car.vc.bank * 1.5;
  EXPECT_TRUE(banks.Update(steeper, car.turn, false));
  check(steeper);
  // The envelope cache fills its table while it builds the envelope: the same table, and the
  // same envelope as one built from a finished table.
  EnvelopeCache cache;
  ASSERT_TRUE(cache.Update(steeper, car.turn, true, car.Inputs(112)));
  banks = cache.banks;
  check(steeper);
  const CorneringEnvelope fromTable =
      BuildCorneringEnvelope(steeper, car.turn, car.Inputs(112), nullptr, &banks);
  EXPECT_EQ(std::memcmp(cache.envelope.speed.data(), fromTable.speed.data(), sizeof fromTable.speed), 0);
  EXPECT_EQ(std::memcmp(cache.envelope.brakingG.data(), fromTable.brakingG.data(), sizeof fromTable.brakingG),
            0);
}

// The envelope built with the kept bankings and BalanceG is the one built without them.
TEST(CorneringEnvelope, SameWithTheKeptBankingsAndBalance) {
  Car car;
  TurnBanks banks;
  banks.Update(car.vc, car.turn, true);
  BalanceGMemo memo;
  const CorneringEnvelope plain = BuildCorneringEnvelope(car.vc, car.turn, car.Inputs(112));
  for (int round = 0; round < 2; ++round) {
    const CorneringEnvelope kept = BuildCorneringEnvelope(car.vc, car.turn, car.Inputs(112), &memo, &banks);
    EXPECT_EQ(std::memcmp(kept.speed.data(), plain.speed.data(), sizeof plain.speed), 0);
    EXPECT_EQ(std::memcmp(kept.brakingG.data(), plain.brakingG.data(), sizeof plain.brakingG), 0);
    EXPECT_EQ(std::memcmp(kept.lateralG.data(), plain.lateralG.data(), sizeof plain.lateralG), 0);
    EXPECT_EQ(std::memcmp(kept.loadFactor.data(), plain.loadFactor.data(), sizeof plain.loadFactor), 0);
    EXPECT_EQ(kept.mark, plain.mark);
    EXPECT_EQ(kept.apexSpeed, plain.apexSpeed);
    EXPECT_EQ(kept.balanceG, plain.balanceG);
  }
}

}  // namespace ovw
