// Corner jacking, tire change and move weight, and keeping the results.
#include <gtest/gtest.h>

#include "analysis/corner_jacking.h"
#include "analysis_fixture.h"

namespace ovw::test {
namespace {

// Wheel rates for the four corners and the front and rear track, shared by every jacking test so
// that each result turns only on the inputs that test changes.
JackingRates Rates() {
  JackingRates r;
  r.leftFront = 400;
  r.rightFront = 450;
  r.leftRear = 150;
  r.rightRear = 175;
  r.frontTrack = 5.25;
  r.rearTrack = 5.2;
  return r;
}

// Sixteen threads and no turns at every corner; the four weights add to 2900, the total the
// redistribution tests expect to stay put.
JackingInputs Inputs() {
  JackingInputs in;
  in.threads = {"16", "16", "16", "16"};
  in.turns = {"0", "0", "0", "0"};
  in.weights = {"800", "750", "700", "650"};  // LF, LR, RF, RR
  return in;
}

// Sum of the four corner weights; for Inputs() it starts at 800 + 750 + 700 + 650 = 2900, and
// jacking or a tire change should only shift load between corners.
double Total(const std::array<double, 4>& w) { return w[0] + w[1] + w[2] + w[3]; }

// With every turn count at zero the calculation returns the entered weights, no ride-height change
// and the static cross percentage.
TEST(CornerJacking, NoTurnsChangeNothing) {
  SpecStore specs;
  const JackingOutcome out = DoJackingCalc(JackingTab::kJacking, Inputs(), Rates(), specs);
  EXPECT_EQ(out.newWeights, (std::array<double, 4>{800, 750, 700, 650}));
  EXPECT_EQ(out.rideHeightChange, (std::array<double, 4>{0, 0, 0, 0}));
  ASSERT_TRUE(out.staticPercent && out.newPercent);
  EXPECT_DOUBLE_EQ(out.newPercent->cross, out.staticPercent->cross);
}

// Eight cases, two and minus two turns at each corner: the total stays 2900 and rear and left
// percentages hold to 1e-9, so the turned corner's gain or loss is taken up diagonally and only
// cross weight moves.
TEST(CornerJacking, OneCornerMovesOnlyTheDiagonalsSoOnlyCrossChanges) {
  SpecStore specs;
  for (int corner = 0; corner < 4; ++corner) {
    for (const char* turns : {"2", "-2"}) {
      JackingInputs in = Inputs();
      in.turns[corner] = turns;
      const JackingOutcome out = DoJackingCalc(JackingTab::kJacking, in, Rates(), specs);
      // NumericValue reads the entered text, so the change is measured against the corner's
      // starting weight, e.g. 800 for index 0.
      const double d = out.newWeights[corner] - NumericValue(in.weights[corner]);
      EXPECT_NE(d, 0);
      EXPECT_NEAR(Total(out.newWeights), 2900, 1e-9);
      EXPECT_NEAR(out.newPercent->rear, out.staticPercent->rear, 1e-9);
      EXPECT_NEAR(out.newPercent->left, out.staticPercent->left, 1e-9);
      EXPECT_NE(out.newPercent->cross, out.staticPercent->cross);
      // Screwing a corner up loads it; the other way unloads it.
      EXPECT_EQ(d > 0, std::string(turns) == "2") << corner << " " << turns;
      // Multiplying by the sign of the weight change makes this positive only when the ride height
      // moves the same way as the corner load.
      EXPECT_GT(out.rideHeightChange[corner] * (d > 0 ? 1 : -1), 0);
    }
  }
}

// Two turns on a corner whose thread count is zero still leave all four weights exactly as
// entered.
TEST(CornerJacking, ACornerWithoutAScrewPitchGetsNoForce) {
  SpecStore specs;
  JackingInputs in = Inputs();
  in.turns = {"2", "0", "0", "0"};
  in.threads[kJackLF] = "0";
  const JackingOutcome out = DoJackingCalc(JackingTab::kJacking, in, Rates(), specs);
  EXPECT_EQ(out.newWeights, (std::array<double, 4>{800, 750, 700, 650}));
}

// With only the new circumference entered the weights are unchanged; once the current size 87 is
// given too, going to 88 raises the right rear above 650 while the total stays 2900.
TEST(TireChange, NeedsBothSizesOfTheChosenDimension) {
  SpecStore specs;
  JackingInputs in = Inputs();
  in.tire = 2;  // Right Rear
  in.dimension = 0;
  in.newCircumference = "88";
  JackingOutcome out = DoJackingCalc(JackingTab::kTireChange, in, Rates(), specs);
  EXPECT_EQ(out.newWeights, (std::array<double, 4>{800, 750, 700, 650}));
  in.currentCircumference = "87";
  out = DoJackingCalc(JackingTab::kTireChange, in, Rates(), specs);
  EXPECT_GT(out.newWeights[kJackRR], 650);  // a taller right rear jacks that corner up
  EXPECT_NEAR(Total(out.newWeights), 2900, 1e-9);
}

// Choosing the left front fills the current size from the left rear spec, 85, and a diameter of
// 27.1, which matches 85 divided by pi (27.06) to one decimal.
TEST(TireChange, ChoosingATireFillsItsSizeFromThatSidesRearTire) {
  SpecStore specs;
  specs.SetText(kLeftRearCircumference, "85");
  specs.SetText(kRightRearCircumference, "87.5");
  JackingInputs in;
  in.tire = 1;  // Left Front
  FillCurrentTireSize(in, specs);
  EXPECT_EQ(in.currentCircumference, "85");
  EXPECT_EQ(in.currentDiameter, "27.1");
}

// Move weight takes its total from the Vehicle Weight spec: 3000 plus the 100 added gives 3100,
// not the corner sum 2900 plus 100.
TEST(MoveWeight, AddingOnTheRearAxleCentrelineSplitsBetweenTheRearCorners) {
  SpecStore specs;
  specs.SetText(kVehicleWeight, "3000");  // the spec, not the corner sum, is the total
  specs.SetText(kWheelbase, "104");
  // Equal track halves put the centreline in the middle, so the 100 lb splits evenly, 50 to each
  // rear corner (750 to 800 and 650 to 700).
  for (SpecSlot s : {kLeftFrontTrack, kRightFrontTrack, kLeftRearTrack, kRightRearTrack})
    specs.SetText(s, "31");
  JackingInputs in = Inputs();
  in.moveKind = 1;
  in.amount = "100";
  in.to = {false, "0", false, "0"};
  JackingOutcome out = DoJackingCalc(JackingTab::kMoveWeight, in, Rates(), specs);
  EXPECT_EQ(out.newWeights, (std::array<double, 4>{800, 800, 700, 700}));
  ASSERT_TRUE(out.newTotal && out.newPercent);
  EXPECT_EQ(*out.newTotal, 3100);
  // The rear corners now hold 800 + 700 = 1500 of the 3100 total.
  EXPECT_DOUBLE_EQ(out.newPercent->rear, 100 * 1500.0 / 3100);
  // Moving weight out and back to the same place changes nothing but the percentages' total.
  in.moveKind = 0;
  // Kind 0 moves weight from one place to another; from and to are the same point here, so the
  // corners get back what they lost.
  in.from = {true, "20", true, "10"};
  in.to = in.from;
  out = DoJackingCalc(JackingTab::kMoveWeight, in, Rates(), specs);
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(out.newWeights[c], NumericValue(Inputs().weights[c]), 1e-9);
  EXPECT_EQ(*out.newTotal, 3000);
}

// Keeping the jacking tab writes the corner-sum total 2900 and the rear percentage (750 + 650) /
// 2900 = 48.275, shown to two places as 48.28, without any dialog.
TEST(KeepJacking, EachTabKeepsItsOwnSpecs) {
  SpecStore specs;
  ScriptedDialogs dialogs;
  JackingInputs in = Inputs();
  in.turns[kJackRF] = "1";
  JackingOutcome out = DoJackingCalc(JackingTab::kJacking, in, Rates(), specs);
  ASSERT_TRUE(KeepJackingResults(JackingTab::kJacking, in, out, specs, dialogs));
  EXPECT_EQ(specs.Text(kVehicleWeight), "2900");
  EXPECT_EQ(specs.Text(kRearWeightPercent), "48.28");
  EXPECT_EQ(specs.Text(kCrossWeightPercent), FormatNumber(out.newPercent->cross, "###0.00"));
  EXPECT_TRUE(dialogs.Shown().empty());
}

// Only a rear tire asks whether to copy the new size into the specs: Yes writes 88, No keeps 86
// but still closes, and Cancel keeps 86 and leaves the window open; the right front closes without
// a question.
TEST(KeepJacking, TireSizeQuestionOnlyForRearTires) {
  struct Case {
    int tire;
    Answer answer;
    bool asked, closes;
    const char* rightRear;
  } cases[] = {
      {2, Answer::Yes, true, true, "88"},  // Right Rear, kept
      {2, Answer::No, true, true, "86"},   // not kept
      {2, Answer::Cancel, true, false, "86"},
      {0, Answer::Yes, false, true, "86"},  // Right Front: the specs hold no front size
  };
  for (const Case& c : cases) {
    SpecStore specs;
    specs.SetText(kRightRearCircumference, "86");
    ScriptedDialogs dialogs;
    // An answer is queued only for the cases that expect the question.
    if (c.asked) dialogs.Answering(c.answer);
    JackingInputs in = Inputs();
    in.tire = c.tire;
    in.dimension = 0;
    in.currentCircumference = "86";
    in.newCircumference = "88";
    const JackingOutcome out = DoJackingCalc(JackingTab::kTireChange, in, Rates(), specs);
    EXPECT_EQ(KeepJackingResults(JackingTab::kTireChange, in, out, specs, dialogs), c.closes);
    EXPECT_EQ(dialogs.Questions().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(
          dialogs.Questions()[0],
          "Do you want to save the new Right Rear Circumference to the Right Tire size in the Vehicle Specs "
          "also?");
    }
    EXPECT_EQ(specs.Text(kRightRearCircumference), c.rightRear);
  }
}

// Default inputs have no weights, so there are no percentages and a "Nothing to Keep" dialog asks
// first; Yes closes, No does not.
TEST(KeepJacking, NothingToKeepAsksBeforeClosing) {
  for (Answer a : {Answer::Yes, Answer::No}) {
    SpecStore specs;
    ScriptedDialogs dialogs;
    dialogs.Answering(a);
    JackingInputs in;  // no weights: no percentages
    const JackingOutcome out = DoJackingCalc(JackingTab::kJacking, in, Rates(), specs);
    EXPECT_EQ(KeepJackingResults(JackingTab::kJacking, in, out, specs, dialogs), a == Answer::Yes);
    EXPECT_EQ(dialogs.Shown().at(0).title, "Nothing to Keep");
  }
}

// 3000 lb at 50 % rear, left and cross spreads to 750 per corner, which is also written back into
// the corner-weight spec; the stored thread count 12 for corner 1 is taken while the others get
// 16, and the stored five turns load as zero.
TEST(LoadInitialJackingSpecs, WeightsFromTheVehicleSpecsAndSafeThreads) {
  SpecStore specs;
  specs.SetText(kVehicleWeight, "3000");
  specs.SetText(kRearWeightPercent, "50");
  specs.SetText(kLeftWeightPercent, "50");
  specs.SetText(kCrossWeightPercent, "50");
  specs.SetText(JackingThreadsPerInch(1), "12");
  specs.SetText(JackingTurns(1), "5");
  const JackingInputs in = LoadInitialJackingSpecs(specs);
  EXPECT_EQ(in.weights, (std::array<std::string, 4>{"750", "750", "750", "750"}));
  EXPECT_EQ(specs.Text(JackingCornerWeight(3)), "750");
  EXPECT_EQ(in.threads, (std::array<std::string, 4>{"16", "12", "16", "16"}));
  EXPECT_EQ(in.turns, (std::array<std::string, 4>{"0", "0", "0", "0"}));
}

}  // namespace
}  // namespace ovw::test
