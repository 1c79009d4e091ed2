#include "sim/turn_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/scripted_dialogs.h"

namespace ovw {

TEST(TrackValues, InfieldTwoHundredBankingTwelve) {
  TrackValues t = ComputeTrackValues(1320, 200, 12);
  EXPECT_DOUBLE_EQ(t.halfLap, 660);
  EXPECT_DOUBLE_EQ(t.turnRadius, 115);
  EXPECT_DOUBLE_EQ(t.rref, 138);
  EXPECT_EQ(t.k, 138);
  EXPECT_EQ(t.q, 181);
  EXPECT_NEAR(t.x0, -1.0507, 0.00005);
  EXPECT_DOUBLE_EQ(t.yc, 1.4);
  EXPECT_DOUBLE_EQ(t.straightEstimate, 660 - 1.57 * 230);
}

TEST(TrackValues, HalvesRoundToEven) {
  // Rref 138.5 rounds down to the even 138, 139.5 up to 140.
  EXPECT_EQ(ComputeTrackValues(1320, 200, 11.5).k, 138);
  EXPECT_EQ(ComputeTrackValues(1320, 200, 10.5).k, 140);
}

TEST(TrackValues, ReferenceRadiusOfZeroIsNotFinite) {
  // Banking of 150 degrees on a 200 ft infield leaves Rref 0: the simulation reports it.
  TrackValues t = ComputeTrackValues(1320, 200, 150);
  EXPECT_EQ(t.k, 0);
  EXPECT_FALSE(std::isfinite(t.x0));
}

TEST(TurnModel, SymmetricAndScaled) {
  TrackValues t = ComputeTrackValues(1320, 200, 12);
  TurnModel m = BuildTurnModel(t.x0, t.yc, t.k, t.q);
  ASSERT_EQ(m.n % 2, 1);
  ASSERT_GT(m.n, 2 * kTurnEaseCount);
  const int mid = m.Mid();
  EXPECT_EQ(m.s[1], 0.0f);
  for (int i = 1; i <= m.n; ++i) {
    EXPECT_EQ(m.r[i], m.r[m.n + 1 - i]) << i;
    if (i > 1) {
      EXPECT_GT(m.s[i], m.s[i - 1]) << i;
    }
  }
  EXPECT_NEAR(m.s[mid], m.s[m.n] / 2, 1e-3 * m.s[m.n]);
  // Whole scale factors land the apex radius and the quarter turn near K and Q.
  EXPECT_NEAR(m.r[mid], 138, 0.5);
  EXPECT_NEAR(m.EntryToApex(), 181, 2);
  // The ends are eased: 9500 ft more at the first point, nothing added from point 20 on.
  EXPECT_GT(m.r[1], 9500);
  EXPECT_LT(m.r[kTurnEaseCount], 1500);
  // The radius tightens from the eased end toward the apex.
  EXPECT_GT(m.r[kTurnEaseCount], m.r[mid - 60]);
  EXPECT_GT(m.r[mid - 60], m.r[mid - 20]);
}

TEST(TurnModel, DistancesAndRadiiRoundAtEveryStore) {
  // A two-mile track: the distances are running sums, each stored in single precision. The
  // expected values come from an independent reading that rounds at every store; summing in
  // double and rounding once at the end lands about 0.001 ft further along.
  TrackValues t = ComputeTrackValues(10560, 900, 18);
  TurnModel m = BuildTurnModel(t.x0, t.yc, t.k, t.q);
  ASSERT_EQ(m.n, 301);
  EXPECT_NEAR(m.s[m.Mid()], 729.444091796875, 5e-5);
  EXPECT_NEAR(m.s[100], 549.0440063476562, 5e-5);
  EXPECT_NEAR(m.s[m.n], 1458.7916259765625, 5e-5);
  EXPECT_NEAR(m.r[m.Mid()], 482.2568359375, 5e-5);
  EXPECT_NEAR(m.r[30], 2820.892822265625, 5e-5);
}

TEST(TurnModel, CutKeepsOnlyTheMiddleOfALongCurve) {
  // A steep banking leaves a small reference radius: the start abscissa lies far out and the
  // cut keeps only the points near the apex; the model stays within its arrays.
  TrackValues t = ComputeTrackValues(1320, 200, 140);
  TurnModel m = BuildTurnModel(t.x0, t.yc, t.k, t.q);
  EXPECT_GT(m.n, 0);
  EXPECT_LT(m.n, kTurnPointCount);
  EXPECT_EQ(m.n % 2, 1);
  for (int i = 1; i <= m.n; ++i) EXPECT_EQ(m.r[i], m.r[m.n + 1 - i]);
}

TEST(TurnModelCache, RebuildsOnlyWhenInputsChange) {
  TurnModelCache cache;
  EXPECT_TRUE(cache.Update(ComputeTrackValues(1320, 200, 12)));
  EXPECT_FALSE(cache.Update(ComputeTrackValues(1320, 200, 12)));
  // Track length alone does not change the turn.
  EXPECT_FALSE(cache.Update(ComputeTrackValues(2640, 200, 12)));
  EXPECT_TRUE(cache.Update(ComputeTrackValues(1320, 250, 12)));
  EXPECT_TRUE(cache.Update(ComputeTrackValues(1320, 250, 14)));
}

TEST(TransitionDistance, Rules) {
  // fb 0.9: 50 + 12 = 62, then 0.8 x 62.
  EXPECT_NEAR(TransitionDistance(0.9, 500, 1000), 0.8 * 62, 1e-9);
  // A short straight scales it down, but never below 10 before the final 0.8.
  EXPECT_NEAR(TransitionDistance(0.9, 50, 1000), 0.8 * 31, 1e-9);
  EXPECT_NEAR(TransitionDistance(0.9, 5, 1000), 0.8 * 10, 1e-9);
  // At most 0.15 of the half lap.
  EXPECT_NEAR(TransitionDistance(0.8, 500, 200), 0.8 * 30, 1e-9);
}

TEST(NamedTrack, KnownAndTypicalTracks) {
  struct Case {
    const char* text;
    double bank, length, infield;
    bool unknown;
  } cases[] = {
      {"Bristol Motor Speedway", 36, 2814, 482, false},
      {"lee usa speedway", 20, 1980, 315, false},
      {"Star Speedway", 8, 1320, 210, false},
      {"Michigan (MIS)", 18, 10560, 1915, false},
      {"Typ 1/4 mile, low bank", 7, 1320, 280, false},
      {"Typ 5/8 mile, medium bank", 15, 3300, 575, false},
      {"Typ 1.5 mile, high bank", 30, 7920, 1500, false},
      {"Typ 2.5 mile", 30, 13200, 2000, false},
      {"Typ 3 mile", 30, 13200, 2000, true},
      {"Nowhere Raceway", 0, 13200, 2000, true},
  };
  for (const Case& c : cases) {
    NamedTrackValues v = NamedTrack(c.text);
    EXPECT_EQ(v.bankingDeg, c.bank) << c.text;
    EXPECT_EQ(v.lengthFt, c.length) << c.text;
    EXPECT_EQ(v.infieldFt, c.infield) << c.text;
    EXPECT_EQ(v.unknown, c.unknown) << c.text;
  }
}

TEST(NamedTrack, UnknownTrackSaysSo) {
  test::ScriptedDialogs dialogs;
  NamedTrack("Nowhere Raceway", &dialogs);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], "should not happen");
}

}  // namespace ovw
