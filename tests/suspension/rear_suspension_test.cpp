// Rear layout: every rear type with a case worked by hand, labels, views and failures.
#include "suspension/rear_suspension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/spec_store.h"
#include "core/text_number.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "suspension/geometry.h"

namespace ovw {
namespace {

// Writes a number as trimmed text into a rear spec. The tests below pair specs 1 to 8 for the left
// side with 9 to 16 for the right.
void SetRear(SpecStore& s, int spec, double v) { s.SetText(kMenuRear, spec, TrimmedNumber(v)); }

// Coil-over trailing arms: 200 lb/in springs 20 in from the centreline, arms 20 in long, half
// tracks 30, panhard bar 10 in left and 14 in right at 8 and 10 in.
SpecStore RearCar(int type) {
  SpecStore s;
  SetRear(s, 0, type);
  SetRear(s, 1, 200);
  SetRear(s, 9, 200);
  SetRear(s, 2, 30);
  SetRear(s, 10, 30);
  SetRear(s, 3, 20);
  SetRear(s, 11, 20);
  SetRear(s, 6, 20);
  SetRear(s, 14, 20);
  SetRear(s, 7, 10);
  SetRear(s, 15, 14);
  SetRear(s, 8, 8);
  SetRear(s, 16, 10);
  return s;
}

// Runs the layout in its default mode and returns the outputs. When complete is given, it receives
// whether the layout finished.
RearLayoutOutputs Store(const SpecStore& s, Dialogs* dialogs = nullptr, bool* complete = nullptr) {
  RearLayoutCall call;
  call.specs = &s;
  call.dialogs = dialogs;
  RearLayoutOutputs out;
  bool ok = LayOutRearSuspension(call, out);
  if (complete) *complete = ok;
  return out;
}

TEST(RearLayout, TrailingArmSpringAheadOfTheAxle) {
  SpecStore s = RearCar(kRearTrailingArmCoil);
  SetRear(s, 5, 5);
  SetRear(s, 13, 5);
  RearLayoutOutputs out = Store(s);
  // With the spring 5 in ahead on a 20 in arm, the ratio is (20 − 5) / 20 = 0.75, and the wheel
  // rate is 0.75 × 0.75 × 200 = 112.5.
  EXPECT_DOUBLE_EQ(out.leftRatio, 0.75);
  EXPECT_DOUBLE_EQ(out.rightRatio, 0.75);
  EXPECT_DOUBLE_EQ(out.leftRate, 0.5625 * 200);
  EXPECT_DOUBLE_EQ(out.track, 60);
  EXPECT_DOUBLE_EQ(out.springBase, 40);
  // The roll centre height is the mean panhard height, (8 + 10) / 2 = 9. The offset is half the
  // length difference, (10 − 14) / 2 = −2, where negative means toward the car's right.
  EXPECT_DOUBLE_EQ(out.rcHeight, 9);
  EXPECT_DOUBLE_EQ(out.rcOffset, -2);
}

TEST(RearLayout, SpringAngleCountsOnceInTheRate) {
  SpecStore s = RearCar(kRearTruckArmCoil);
  SetRear(s, 4, 60);
  RearLayoutOutputs out = Store(s);
  EXPECT_NEAR(out.leftRate, 200 * std::cos(60 * kDegToRad), 1e-9);
  // Spec 4 tilts only the left spring, so the right keeps its full 200.
  EXPECT_NEAR(out.leftRate, 100, 0.01);  // cos 60 = 0.5, not 0.25
  EXPECT_DOUBLE_EQ(out.rightRate, 200);
}

TEST(RearLayout, TorsionBarsIgnoreTheSpringOffsetAndNarrowTheBase) {
  for (int type :
       {kRearTrailingArmTorsion, kRearTruckArmTorsion, kRearTrailingArmLadder, kRearTruckArmLadder}) {
    SpecStore s = RearCar(type);
    SetRear(s, 5, 5);
    SetRear(s, 13, 5);
    SetRear(s, 11, -2);  // a distance across the centreline is not reduced
    RearLayoutOutputs out = Store(s);
    EXPECT_DOUBLE_EQ(out.leftRatio, 1) << type;
    EXPECT_DOUBLE_EQ(out.rightRate, 200);
    // The base is 15 in, narrower than the 20 and −2 distances would give, and the same for all
    // four torsion types. Ratio and rate ignore the 5 in offset.
    EXPECT_DOUBLE_EQ(out.springBase, 17 - 2);
  }
}

TEST(RearLayout, ArmWithoutLengthGivesTheSpringRate) {
  SpecStore s = RearCar(kRearTrailingArmCoil);
  SetRear(s, 5, 5);
  SetRear(s, 6, 0);
  // A zero left arm and a negative right arm give no ratio: both stay 1, so the rate is the plain
  // 200.
  SetRear(s, 14, -3);
  RearLayoutOutputs out = Store(s);
  EXPECT_EQ(out.leftRatio, 1);
  EXPECT_EQ(out.rightRatio, 1);
  EXPECT_EQ(out.leftRate, 200);
}

SpecStore Leaf(double front, double rear) {
  SpecStore s = RearCar(kRearLeafSprings);
  SetRear(s, 12, 21);
  SetRear(s, 13, front);
  SetRear(s, 14, 18);
  SetRear(s, 15, rear);
  SetRear(s, 16, 16);
  return s;
}

TEST(RearLayout, LeafSprings) {
  RearLayoutOutputs centred = Store(Leaf(25, 25));
  EXPECT_DOUBLE_EQ(centred.leftRatio, 1);
  EXPECT_DOUBLE_EQ(centred.rightRate, 200);
  RearLayoutOutputs out = Store(Leaf(20, 30));
  // With front 20 and rear 30, (30 − 20) / (20 + 30) = 0.2, and both ratios come to 1 + 0.2^1.5 ≈
  // 1.0894. Equal values give a ratio of 1.
  EXPECT_NEAR(out.leftRatio, 1 + std::pow(0.2, 1.5), 1e-12);
  EXPECT_NEAR(out.rightRatio, 1.0894, 1e-4);
  EXPECT_DOUBLE_EQ(out.springBase, 42);
  // The height runs from spec 14 (18) toward spec 16 (16) by 20 / 50, giving 18 − 0.8 = 17.2.
  EXPECT_DOUBLE_EQ(out.rcHeight, 18 + 20 * (16 - 18) / 50.0);
  EXPECT_EQ(out.rcOffset, 0);

  // A missing leaf dimension ends the layout: the rates keep what they were.
  SpecStore missing = Leaf(20, 0);
  RearLayoutCall call;
  call.mode = RearLayoutMode::kScreen;
  call.specs = &missing;
  RearScreenFields fields;
  for (int i = 1; i <= 26; ++i) fields.field[i] = missing.Text(kMenuRear, i);
  fields.type = kRearLeafSprings;
  call.screen = &fields;
  RearPicture pic;
  pic.top.Line(0, 0, 1, 1, PenColour::kBlack);
  call.picture = &pic;
  RearLabels labels;
  labels.rcHeight = "Roll Center Ht: 4.5";
  call.labels = &labels;
  RearLayoutOutputs kept;
  kept.leftRate = 123;
  EXPECT_FALSE(LayOutRearSuspension(call, kept));
  EXPECT_EQ(kept.leftRate, 123);
  // The track is worked out before the stop, so it is 60, while the rates keep the value passed
  // in.
  EXPECT_EQ(kept.track, 60);
  // The leaf ratio of 1 is set before the layout ends; the labels show nothing uncomputed.
  EXPECT_EQ(kept.leftRatio, 1);
  EXPECT_EQ(kept.rightRatio, 1);
  EXPECT_TRUE(labels.rcHeight.empty());
  EXPECT_TRUE(labels.leftWheel.empty());
  // The picture is given a line beforehand, and the failed layout leaves it empty.
  EXPECT_TRUE(pic.top.Empty());
}

TEST(RearLayout, JacobsLadderRollCentre) {
  SpecStore s = RearCar(kRearTrailingArmLadder);
  // Upper bar from 10 in left at 12 in to 10 in right at 8; lower from 10 left at 6 to 10 right at 10.
  SetRear(s, 17, -10);
  SetRear(s, 19, 12);
  SetRear(s, 18, 10);
  SetRear(s, 20, 8);
  SetRear(s, 22, -10);
  SetRear(s, 25, 6);
  SetRear(s, 23, 10);
  SetRear(s, 26, 10);
  RearLayoutOutputs out = Store(s);
  // The upper bar h = 10 − 0.2x and the lower bar h = 8 + 0.2x meet at x = 5, h = 9. An X of +5 in
  // the specs is reported as −5, the right side.
  EXPECT_NEAR(out.rcHeight, 9, 1e-5);
  EXPECT_NEAR(out.rcOffset, -5, 1e-5);  // 5 in toward the car's right
}

TEST(RearLayout, SimpleFourLink) {
  SpecStore s = RearCar(kRearSimpleFourLink);
  SetRear(s, 8, 5.5);
  RearLayoutOutputs out = Store(s);
  EXPECT_DOUBLE_EQ(out.rcHeight, 6.5);
  // This type reports no sideways offset.
  EXPECT_EQ(out.rcOffset, 0);
}

TEST(RearLayout, SymmetricFourLinkRollCentre) {
  SpecStore s = RearCar(kRearSymmetricFourLink);
  SetRear(s, 6, 20);
  SetRear(s, 7, 5);
  SetRear(s, 14, 24);
  SetRear(s, 15, 6);
  SetRear(s, 17, 10);
  SetRear(s, 19, 14);
  SetRear(s, 18, 20);
  SetRear(s, 20, 12);
  SetRear(s, 22, 20);
  SetRear(s, 25, 8);
  SetRear(s, 23, 12);
  SetRear(s, 26, 10);
  RearLayoutOutputs out = Store(s);
  // hU = 16, hL = 13, xU = 25, xL = 45, w = 69 / 99.
  EXPECT_NEAR(out.rcHeight, 13 + 69.0 / 99.0 * 3, 1e-12);
  EXPECT_EQ(out.rcOffset, 0);
  // Both arms use the lower link's length.
  EXPECT_DOUBLE_EQ(out.leftRatio, 1);

  // Parallel upper link: the height keeps what it had and nothing is said.
  SetRear(s, 18, 10);
  test::ScriptedDialogs dialogs;
  RearLayoutCall call;
  call.specs = &s;
  call.dialogs = &dialogs;
  RearLayoutOutputs kept;
  kept.rcHeight = 4.25;
  LayOutRearSuspension(call, kept);
  EXPECT_EQ(kept.rcHeight, 4.25);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST(RearLayout, ImpossibleAngleReportsOncePerCall) {
  SpecStore s = RearCar(kRearTrailingArmCoil);
  SetRear(s, 4, 100);
  SetRear(s, 12, 120);
  test::ScriptedDialogs dialogs;
  RearLayoutOutputs out = Store(s, &dialogs);
  // Both spring angles are impossible, yet the failure shows only one message.
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Error laying out rear suspension"});
  EXPECT_EQ(out.leftRatio, 0);  // kept
  EXPECT_EQ(out.rcHeight, 9);   // the rest of the layout still ran
  test::ScriptedDialogs again;
  Store(s, &again);
  // A new call reports again, so the single message applies per call.
  EXPECT_EQ(again.Messages().size(), 1u);
}

TEST(RearLayout, ScreenCallLabelsAndViews) {
  test::TempFolder dir;
  // Screen mode takes its type names from this list, and item 0 titles the top view.
  dir.Write("COMBO/CMB4-0", "Trailing Arms w Coil Springs\r\nTruck Arms w Coil Springs\r\nLeaf Springs\r\n");
  auto items = ReadRearTypeItems(ProgramFolder(dir.Path()));
  ASSERT_TRUE(items);
  SpecStore s = RearCar(kRearTrailingArmCoil);
  SetRear(s, 5, 5);
  SetRear(s, 13, 5);
  s.SetText(kMenuVehicle, 16, "84");
  s.SetText(kMenuVehicle, 17, "86");
  s.SetText(kMenuVehicle, 18, "10");
  RearScreenFields fields;
  for (int i = 1; i <= 26; ++i) fields.field[i] = s.Text(kMenuRear, i);
  fields.type = kRearTrailingArmCoil;
  fields.panhardAxleEnd = 0;
  RearLayoutCall call;
  call.mode = RearLayoutMode::kScreen;
  call.specs = &s;
  call.screen = &fields;
  RearPicture pic;
  RearLabels labels;
  call.picture = &pic;
  call.labels = &labels;
  call.typeText = (*items)[0];
  RearLayoutOutputs out;
  ASSERT_TRUE(LayOutRearSuspension(call, out));
  EXPECT_EQ(labels.rcHeight, "Roll Center Ht: 9.0");
  EXPECT_EQ(labels.rcSide, "Roll Center Right: 2.0");
  // The roll rate is the bump rate scaled by √(spring base / track) = √(40 / 60). The bump rate of
  // 112.5 prints as 113 with ####0.
  const std::string roll = FormatNumber(112.5 * std::sqrt(40.0 / 60.0), "####0");
  EXPECT_EQ(labels.leftWheel, "Wheel Rates\nBump = 113\nRoll = " + roll);
  EXPECT_EQ(pic.rearTitle, "Rear View");
  EXPECT_NE(pic.top.FindText("Trailing Arms w Coil Springs"), nullptr);
  EXPECT_NE(pic.top.FindText("Top View"), nullptr);
  EXPECT_NE(pic.rear.FindText("Left Side"), nullptr);
  bool rc = false;
  // The drawing puts the −2 offset at X = +2, so picture X grows toward the car's right.
  for (const auto& c : pic.rear.Circles()) rc |= c.x == 2 && c.y == 9 && c.filled;
  EXPECT_TRUE(rc);  // 2 in right of the centreline, 9 in up

  // Offset to the left reads "Left".
  fields.field[7] = "18";
  LayOutRearSuspension(call, out);
  EXPECT_EQ(labels.rcSide, "Roll Center Left: 2.0");

  // Leaf springs draw a side view.
  SpecStore leaf = Leaf(20, 30);
  for (int i = 1; i <= 26; ++i) fields.field[i] = leaf.Text(kMenuRear, i);
  fields.type = kRearLeafSprings;
  LayOutRearSuspension(call, out);
  EXPECT_EQ(pic.rearTitle, "Side View");
  EXPECT_NE(pic.rear.FindText("Side View"), nullptr);
  EXPECT_FALSE(pic.rear.Lines().empty());
}

TEST(RearLayout, StrangeInputsEndWithFiniteResults) {
  // The seed is fixed, so the 500 rounds are the same on each run. Types cycle from −1 to 9, and
  // each round overwrites 1 to 8 random specs with empty, non-numeric, huge, tiny or angle-like
  // text.
  std::mt19937 rng(7);
  const char* strange[] = {"", "0", "-5", "1e308", "-1e308", "x", "90", "180", "3", "25", "1e-300"};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(strange)) - 1);
  for (int round = 0; round < 500; ++round) {
    SpecStore s = RearCar(round % 11 - 1);  // -1 (no type) to 9 (unknown)
    for (int k = 0; k < 1 + round % 8; ++k) {
      int spec = std::uniform_int_distribution<int>(1, 26)(rng);
      s.SetText(kMenuRear, spec, strange[pick(rng)]);
    }
    test::ScriptedDialogs dialogs;
    RearScreenFields fields;
    for (int i = 1; i <= 26; ++i) fields.field[i] = s.Text(kMenuRear, i);
    fields.type = round % 11 - 1;
    RearLayoutCall call;
    call.mode = RearLayoutMode::kScreen;
    call.specs = &s;
    call.screen = &fields;
    call.dialogs = &dialogs;
    RearPicture pic;
    RearLabels labels;
    call.picture = &pic;
    call.labels = &labels;
    RearLayoutOutputs out;
    LayOutRearSuspension(call, out);
    // Whatever fails, at most one dialog may appear, and no output or label may be NaN or
    // infinite.
    EXPECT_LE(dialogs.Shown().size(), 1u);
    for (double v : {out.rightRate, out.leftRate, out.springBase, out.track, out.rcHeight, out.leftRatio,
                     out.rightRatio, out.rcOffset})
      EXPECT_TRUE(std::isfinite(v)) << round;
    for (const std::string& t : {labels.rcHeight, labels.rcSide, labels.leftWheel, labels.rightWheel}) {
      EXPECT_EQ(t.find("nan"), std::string::npos);
      EXPECT_EQ(t.find("inf"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ovw

namespace ovw {
namespace {

// The shipped type list names torsion bars exactly for the types laid out with torsion bars.
TEST(RearLayout, ShippedTypeListAgreesWithTheTorsionTypes) {
  auto items = ReadRearTypeItems(ProgramFolder(OVW_DATA_DIR));
  ASSERT_TRUE(items);
  // There is one list item per rear type, in type order, so the names and the torsion test can be
  // compared index by index.
  ASSERT_EQ(items->size(), static_cast<size_t>(kRearTypeCount));
  for (int type = 0; type < kRearTypeCount; ++type) {
    EXPECT_EQ((*items)[type].find("Torsion") != std::string::npos, IsRearTorsionType(type)) << (*items)[type];
  }
}

}  // namespace
}  // namespace ovw
