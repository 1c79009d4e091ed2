// The front solve: static placement, motion with fixed arm lengths, results, screen texts,
// failures and drawing data.
#include "suspension/front_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/text_number.h"
#include "support/scripted_dialogs.h"
#include "test_cars.h"

namespace ovw {
namespace {

using test::SetFront;

// A store call with the motion display as given.
DrawScreenOutputs StoreSolve(FrontGeometryState& st, const SpecStore& specs, int motion = 0) {
  // The option is written into the state before the call, so it stays set for later calls on the
  // same state.
  st.options.motionDisplay = motion;
  DrawScreenCall call;
  // Store mode is given only the specs: no screen fields, dialogs or picture.
  call.mode = DrawScreenMode::kStore;
  call.specs = &specs;
  DrawScreenOutputs out;
  DrawScreen(st, call, out);
  return out;
}

// A replay call: roll in degrees, body height change in inches (negative = lower).
DrawScreenOutputs ReplaySolve(FrontGeometryState& st, const SpecStore& specs, double roll, double dz,
                              Picture* pic = nullptr) {
  // Dialogs are not set here; tests that need the replay failure message build the call
  // themselves.
  DrawScreenCall call;
  call.mode = DrawScreenMode::kReplay;
  call.specs = &specs;
  call.roll = roll;
  call.dive = dz;
  call.picture = pic;
  DrawScreenOutputs out;
  DrawScreen(st, call, out);
  return out;
}

// Holds its own copy of the specs with the screen fields and options loaded from them, so a test
// can edit fields and options before solving.
struct Screen {
  FrontGeometryState st;
  FrontScreenFields fields;
  SpecStore specs;
  // specs is copied from s before the body runs, so LoadFrontScreenFields reads the copy, and the
  // fields and options it fills are the ones Solve uses.
  explicit Screen(const SpecStore& s) : specs(s) { LoadFrontScreenFields(specs, fields, st.options); }
  DrawScreenOutputs Solve(Dialogs* dialogs = nullptr, Picture* pic = nullptr) {
    DrawScreenCall call;
    // Screen mode works from the fields and writes texts back into them, as later tests check.
    call.mode = DrawScreenMode::kScreen;
    call.specs = &specs;
    call.screen = &fields;
    call.fromFrontScreen = true;
    call.dialogs = dialogs;
    call.picture = pic;
    DrawScreenOutputs out;
    DrawScreen(st, call, out);
    return out;
  }
};

TEST(FrontSolve, SymmetricDoubleArmCarStatic) {
  FrontGeometryState st;
  SpecStore car = test::SymmetricCar();
  DrawScreenOutputs out = StoreSolve(st, car);
  const auto& r = st.results;
  // A symmetric car must give a roll centre on the centreline and equal left and right values.
  EXPECT_NEAR(out.rollCentre.x, 0, 1e-6);
  EXPECT_GT(out.rollCentre.h, 0);
  EXPECT_NEAR(r.side[kLeftSide].swingArm, r.side[kRightSide].swingArm, 1e-6);
  EXPECT_NEAR(out.leftScrubRadius, out.rightScrubRadius, 1e-6);
  EXPECT_NEAR(r.side[kLeftSide].kingPinAngle, r.side[kRightSide].kingPinAngle, 1e-9);
  EXPECT_NEAR(r.side[kLeftSide].instantCentre.h, r.side[kRightSide].instantCentre.h, 1e-6);
  EXPECT_FLOAT_EQ(out.leftWheelRate, out.rightWheelRate);
  // Exact comparison: the static camber must come back as the entered 0.5, not a recomputed value
  // near it.
  EXPECT_EQ(out.rightCamber, 0.5);
  EXPECT_EQ(out.leftCamber, 0.5);
  // Upper ball joint 2 in outboard of the lower one at the top: axis top inboard.
  EXPECT_LT(r.side[kLeftSide].kingPinAngle, 0);
  // 57.296 turns radians into degrees; 2 in outboard over 11 in gives about -10.3 degrees.
  EXPECT_NEAR(r.side[kLeftSide].kingPinAngle, -std::atan(2.0 / 11.0) * 57.296, 1e-3);
  // The wheel rate: spring 8 in out on a 16 in arm, leaning (19 vs 20 over 11 in).
  double sa = std::atan(1.0 / 11.0);
  // 8 in over 16 in is a ratio of 0.5, squared 0.25; the lean cos squared of atan(1/11) is
  // 121/122, so a spring rate of 450 gives about 111.6.
  EXPECT_NEAR(out.leftWheelRate, 450 * 0.25 * std::cos(sa) * std::cos(sa), 1e-3);
  EXPECT_NEAR(out.leftRateRatio, 0.25 * std::cos(sa) * std::cos(sa), 1e-6);
  EXPECT_FALSE(st.geometryFailed);
}

TEST(FrontSolve, SymmetricCarUnderDiveMovesBothSidesAlike) {
  FrontGeometryState st;
  SpecStore car = test::SymmetricCar();
  StoreSolve(st, car);
  FrontGeometry staticPoints = st.points;
  // Body lowered 1 in with no roll.
  DrawScreenOutputs out = ReplaySolve(st, car, 0, -1);
  const FrontCorner& r = st.points.corner[kRightSide];
  const FrontCorner& l = st.points.corner[kLeftSide];
  // The tires stay on the ground: the lower ball joints keep their heights.
  EXPECT_EQ(l.lowerBall.h, staticPoints.corner[kLeftSide].lowerBall.h);
  EXPECT_EQ(r.lowerBall.h, staticPoints.corner[kRightSide].lowerBall.h);
  // Mirrored upper ball joints, equal cambers, roll centre on the centreline.
  EXPECT_NEAR(l.upperBall.x, -r.upperBall.x, 1e-3);
  EXPECT_NEAR(l.upperBall.h, r.upperBall.h, 1e-3);
  EXPECT_NEAR(out.leftCamber, out.rightCamber, 1e-3);
  EXPECT_NEAR(out.rollCentre.x, 0, 1e-3);
  EXPECT_NE(out.leftCamber, 0.5);
  // Every arm keeps its length.
  for (int side = 0; side < 2; ++side) {
    const FrontCorner& c = st.points.corner[side];
    const ArmLengths& a = st.staticValues.arms[side];
    // The upper arm only has to hold its length to 0.1 percent, while the lower arm and upright
    // are held to 1e-9 and 1e-6.
    EXPECT_NEAR(Distance(c.upperPivot, c.upperBall) / a.upperArm, 1, 0.001);
    EXPECT_NEAR(Distance(c.lowerPivot, c.lowerBall), a.lowerArm, 1e-9);
    EXPECT_NEAR(Distance(c.lowerBall, c.upperBall), a.upright, 1e-6);
  }
  // Status 0 on both sides marks a solve that did not fail; the failing test below expects 2.
  EXPECT_EQ(st.solveStatus[kLeftSide], 0);
  EXPECT_EQ(st.solveStatus[kRightSide], 0);
}

TEST(FrontSolve, NoMotionReproducesTheStaticPoints) {
  // Runs for the coil double arm, strut and torsion double arm layouts.
  for (int type : {kFrontDoubleArmCoil, kFrontStrut, kFrontDoubleArmTorsion}) {
    FrontGeometryState st;
    SpecStore car = test::SymmetricCar(type);
    StoreSolve(st, car, 1);  // the moved pass runs with roll 0 and dive 0
    // Motion display 1 is what makes the moved pass run; without it the points below would not
    // come from a moved solve.
    ASSERT_TRUE(st.passes[kMovedPass].ran);
    for (int side = 0; side < 2; ++side) {
      const FrontCorner& m = st.points.corner[side];
      const FrontCorner& s = st.staticPoints.corner[side];
      for (auto [a, b] : {std::pair{m.upperBall, s.upperBall},
                          {m.upperPivot, s.upperPivot},
                          {m.lowerBall, s.lowerBall},
                          {m.lowerPivot, s.lowerPivot},
                          {m.upperPad, s.upperPad},
                          {m.lowerPad, s.lowerPad}}) {
        EXPECT_NEAR(a.x, b.x, 1e-3) << "type " << type;
        EXPECT_NEAR(a.h, b.h, 1e-3) << "type " << type;
      }
      // With no motion the moved camber must stay at the entered 0.5 and the wheel must not slide
      // sideways.
      EXPECT_NEAR(st.passes[kMovedPass].side[side].camber, 0.5, 1e-3);
      EXPECT_NEAR(st.passes[kMovedPass].side[side].lateralScrub, 0, 1e-3);
    }
    EXPECT_FALSE(st.geometryFailed);
  }
}

// Both upper arms 2 in long and level: a big dive pulls the upright away from the arm.
SpecStore ShortUpperArmCar() {
  SpecStore car = test::SymmetricCar();
  // The values 24 and 17 put the left upper pivot (indices 17 and 25) 2 in inboard of its ball
  // joint at 26 out; 1 and 9 are set the same way.
  SetFront(car, 1, 24);
  SetFront(car, 9, 17);
  SetFront(car, 17, 24);
  SetFront(car, 25, 17);
  SetFront(car, 52, 6);  // dive 6 in
  return car;
}

TEST(FrontSolve, UpperArmTooShortFailsWithTheScreenMessage) {
  Screen scr(ShortUpperArmCar());
  scr.st.options.motionDisplay = 1;
  test::ScriptedDialogs dialogs;
  // The screen solve runs with motion display on, so the 6 in dive from the specs is applied.
  scr.Solve(&dialogs);
  EXPECT_TRUE(scr.st.geometryFailed);
  // Only the right side's status is checked; 2 is the failure status this layout gives there.
  EXPECT_EQ(scr.st.solveStatus[kRightSide], 2);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Error - Geometry Layout Very Unusual");
  // Title and text are compared verbatim, so any change in wording, spacing or line breaks fails
  // here.
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "\nThe geometry of this layout is very unusual and will likely require the arms to stretch (an "
      "impossible situation) to go through the motion you have specified.  Check for these possible "
      "problems:\n\nVery steep angles on the arms (more than 45 degrees).\n\nVery short arms (less than 4-6 "
      "inches).\n\nFrame Pivot X measurements must be significantly less (closer to the car's centerline) "
      "than the Ball Joint X measurements.\n\nAnswers produced with this warning are not reliable.");
  // Results of the failed solve are still finite and returned.
  for (const auto& s : scr.st.results.side)
    EXPECT_TRUE(std::isfinite(s.camber) && std::isfinite(s.kingPinAngle));
}

TEST(FrontSolve, NoFailureMessageWhileANeededFieldIsBlank) {
  Screen scr(ShortUpperArmCar());
  scr.st.options.motionDisplay = 1;
  // One needed field left blank still fails the geometry, but no dialog may appear while entry is
  // unfinished.
  scr.fields.field[17].clear();  // left upper frame pivot X not entered yet
  test::ScriptedDialogs dialogs;
  scr.Solve(&dialogs);
  EXPECT_TRUE(scr.st.geometryFailed);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST(FrontSolve, ReplayFailureUsesTheReplayWording) {
  FrontGeometryState st;
  SpecStore car = ShortUpperArmCar();
  test::ScriptedDialogs dialogs;
  DrawScreenCall call;
  call.mode = DrawScreenMode::kReplay;
  call.specs = &car;
  // The dive is given in the call itself, and the replay path shows its own message rather than
  // the screen's dialog.
  call.dive = -6;
  call.dialogs = &dialogs;
  DrawScreenOutputs out;
  DrawScreen(st, call, out);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // 74 is the length of the quoted opening sentence with its two trailing spaces.
  EXPECT_EQ(dialogs.Messages()[0].substr(0, 74),
            "The car's geometry is going through some very unusual or extreme motion.  ");
  EXPECT_NE(dialogs.Messages()[0].find("\n\nNo further display of results is possible with this problem."),
            std::string::npos);
}

TEST(FrontSolve, LowerArmShorterThanTheHeightChange) {
  FrontGeometryState st;
  SpecStore car = test::SymmetricCar();
  // A 2 in lower arm hanging steeply: 8 in of dive takes the pivot below the joint's reach.
  SetFront(car, 3, 27);
  SetFront(car, 11, 7);
  SetFront(car, 19, 27);
  SetFront(car, 27, 7);
  StoreSolve(st, car);
  // After the store solve, the replay lowers the body 8 in.
  ReplaySolve(st, car, 0, -8);
  for (int side = 0; side < 2; ++side) {
    // Where the arm cannot reach, the ball joint is expected in line with the pivot in x and at
    // height 6.
    EXPECT_EQ(st.points.corner[side].lowerBall.x, st.points.corner[side].lowerPivot.x);
    EXPECT_EQ(st.points.corner[side].lowerBall.h, 6);
  }
}

TEST(FrontSolve, StraightAxleBarKeepsItsLengthUnderRoll) {
  // The two panhard settings swap which end of the bar stays put.
  for (int panhard : {1, 0}) {
    FrontGeometryState st;
    SpecStore car = test::StraightAxleCar(panhard);
    DrawScreenOutputs stat = StoreSolve(st, car);
    const GeoPoint right0 = st.points.corner[kRightSide].upperBall;
    const GeoPoint left0 = st.points.corner[kLeftSide].upperBall;
    // The distance between the two upper ball joint points is the bar length that roll must not
    // change.
    const double bar = Distance(right0, left0);
    // Static: roll centre at the middle of the bar; no roll-bar ratio.
    EXPECT_NEAR(stat.rollCentre.x, (left0.x + right0.x) / 2, 1e-9);
    EXPECT_NEAR(stat.rollCentre.h, 13, 1e-9);
    DrawScreenOutputs caller;
    // A sentinel: the replay call must write no roll-bar ratio for a straight axle, so -42 has to
    // survive.
    caller.rollBarRatio = -42;
    DrawScreenCall call;
    call.mode = DrawScreenMode::kReplay;
    call.specs = &car;
    call.roll = 3;
    // 3 degrees of roll, no dive.
    DrawScreen(st, call, caller);
    EXPECT_EQ(caller.rollBarRatio, -42);
    const GeoPoint right = st.points.corner[kRightSide].upperBall;
    const GeoPoint left = st.points.corner[kLeftSide].upperBall;
    EXPECT_NEAR(Distance(left, right), bar, 1e-9);
    if (panhard == 1) {
      // Whole points compared: with panhard 1 the right end must not move at all.
      EXPECT_EQ(right, right0);    // on the axle
      EXPECT_GT(left.h, left0.h);  // body mount on the rising left side
    } else {
      EXPECT_EQ(left, left0);
      EXPECT_LT(right.h, right0.h);
    }
    double s = st.points.lateralShift;
    EXPECT_NE(s, 0);
    // The axle shifts sideways by lateralShift, reported as +s on the left and -s on the right.
    EXPECT_NEAR(st.results.side[kLeftSide].lateralScrub, s, 1e-12);
    EXPECT_NEAR(st.results.side[kRightSide].lateralScrub, -s, 1e-12);
    EXPECT_NEAR(caller.rollCentre.x, (left.x + right.x) / 2, 1e-9);
    // The axle keeps the wheels square: camber as entered.
    EXPECT_EQ(caller.leftCamber, 0);
  }
}

TEST(FrontSolve, ArmEntryModeOnePlacesArmsFromLengthAndAngle) {
  Screen scr(test::SymmetricCar());
  // Length-and-angle entry: each arm is placed from a length and an angle rather than from X and
  // height.
  scr.st.options.armEntryMode = 1;
  scr.fields.field[22] = "10";  // left upper arm 10 in, level
  scr.fields.field[30] = "0";
  scr.fields.field[6] = "10";  // right upper arm 10 in, 5 degrees
  scr.fields.field[14] = "5";
  scr.fields.field[23] = "16";  // left lower arm 16 in, ball joint 10 degrees up
  scr.fields.field[31] = "10";
  scr.fields.field[7] = "0";  // right lower arm not entered: keeps the previous solve
  scr.Solve();
  const FrontCorner& l = scr.st.staticPoints.corner[kLeftSide];
  // A 10 in level arm from the left upper ball joint at 26 out and 17 up puts the pivot at 16 out,
  // 17 up.
  EXPECT_NEAR(l.upperPivot.x, 16, 1e-12);
  EXPECT_NEAR(l.upperPivot.h, 17, 1e-12);
  // Placed points are written back into the X and height fields with two decimals.
  EXPECT_EQ(scr.fields.field[17], "16.00");
  EXPECT_EQ(scr.fields.field[25], "17.00");
  // The left lower ball joint is placed 16 in from its pivot at 12 out, 8 up, raised 10 degrees.
  EXPECT_NEAR(l.lowerBall.x, 12 + 16 * std::cos(10 * kDegToRad), 1e-12);
  EXPECT_NEAR(l.lowerBall.h, 8 + 16 * std::sin(10 * kDegToRad), 1e-12);
  const FrontCorner& r = scr.st.staticPoints.corner[kRightSide];
  // Right side x is negative, so the inboard pivot sits at -26 plus 10 cos 5, and the 5 degree
  // angle takes it down.
  EXPECT_NEAR(r.upperPivot.x, -26 + 10 * std::cos(5 * kDegToRad), 1e-12);
  EXPECT_NEAR(r.upperPivot.h, 17 - 10 * std::sin(5 * kDegToRad), 1e-12);
  // The field shows the distance from the centreline, 26 minus 10 cos 5, about 16.04.
  EXPECT_EQ(scr.fields.field[1], FormatNumber(26 - 10 * std::cos(5 * kDegToRad), "###.00"));
  // A zero length counts as not entered, so that ball joint keeps the state's previous position,
  // here the default origin.
  EXPECT_EQ(r.lowerBall, (GeoPoint{0, 0}));  // never placed in this fresh state
  EXPECT_EQ(scr.fields.field[2], "28");      // and its fields are left alone
}

TEST(FrontSolve, SwitchingToLengthAndAngleEntryKeepsTheLayout) {
  Screen scr(test::SymmetricCar());
  scr.Solve();
  const FrontGeometry before = scr.st.staticPoints;
  scr.st.options.armEntryMode = 1;
  // The second solve reads back the lengths and angles the first wrote as two-decimal text, so
  // points may move by rounding; 0.01 in allows that.
  scr.Solve();
  for (int side = 0; side < 2; ++side) {
    EXPECT_NEAR(scr.st.staticPoints.corner[side].upperPivot.x, before.corner[side].upperPivot.x, 0.01);
    EXPECT_NEAR(scr.st.staticPoints.corner[side].upperPivot.h, before.corner[side].upperPivot.h, 0.01);
    EXPECT_NEAR(scr.st.staticPoints.corner[side].lowerBall.x, before.corner[side].lowerBall.x, 0.01);
    EXPECT_NEAR(scr.st.staticPoints.corner[side].lowerBall.h, before.corner[side].lowerBall.h, 0.01);
  }
  const std::string typed = scr.fields.field[22];
  // A further solve in mode 1 must not overwrite the typed length with a recomputed one.
  scr.Solve();
  EXPECT_EQ(scr.fields.field[22], typed);  // lengths entered by the racer stay as typed
}

TEST(FrontSolve, TorsionBarWheelRateIsTheBarRate) {
  SpecStore car = test::SymmetricCar(kFrontDoubleArmTorsion);
  // Whatever the pads say, the bar acts at the ball joint.
  SetFront(car, 4, 5);
  SetFront(car, 5, 40);
  SetFront(car, 12, 3);
  // Indices 34 and 43 carry the right and left rates, 380 and 410, that the wheel rates must
  // equal.
  SetFront(car, 34, 380);
  SetFront(car, 43, 410);
  // Two lower ball joint heights, so the result cannot depend on the arm's angle.
  for (double lbHeight : {6.0, 9.5}) {
    SetFront(car, 10, lbHeight);
    SetFront(car, 26, lbHeight);
    FrontGeometryState st;
    DrawScreenOutputs out = StoreSolve(st, car);
    EXPECT_FLOAT_EQ(out.rightWheelRate, 380);
    EXPECT_FLOAT_EQ(out.leftWheelRate, 410);
    EXPECT_TRUE(st.torsion);
    EXPECT_NEAR(st.results.side[kRightSide].springLength, 10, 1e-12);
  }
}

TEST(FrontSolve, StrutBottomStaysAboveItsBallJointUnderRoll) {
  SpecStore car = test::SymmetricCar(kFrontStrut);
  // Top mount 24 out, 30 up; strut bottom straight above the ball joint, 14 up.
  for (int base : {0, 16}) {
    SetFront(car, base + 0, 24);
    SetFront(car, base + 8, 30);
    SetFront(car, base + 1, 28);
    SetFront(car, base + 9, 14);
  }
  FrontGeometryState st;
  StoreSolve(st, car);
  // 3 degrees of roll, no dive.
  ReplaySolve(st, car, 3, 0);
  for (int side = 0; side < 2; ++side) {
    const FrontCorner& c = st.points.corner[side];
    // The strut bottom must stay 8 in from the ball joint under roll.
    EXPECT_NEAR(Distance(c.upperPivot, c.lowerBall), 8, 1e-9);
    EXPECT_GT(c.upperPivot.h, c.lowerBall.h + 7.9);
    // The bottom turns with the spindle, so it moves a little sideways (not straight up).
    double turn =
        (st.results.side[side].steeringAxisAngle - st.staticValues.steeringAxisAngle[side]) * kDegToRad;
    // turn is the change in steering axis angle from static, in radians; the bottom's sideways
    // offset is -8 sin(turn), so with no turn it sits straight above.
    EXPECT_NEAR(c.upperPivot.x - c.lowerBall.x, -8 * std::sin(turn), 1e-9);
  }
  EXPECT_FALSE(st.geometryFailed);
}

TEST(FrontSolve, VerticalBallJointLineAndLevelSpringPads) {
  SpecStore car = test::SymmetricCar();
  // Ball joints at equal x make the steering axis vertical, the edge case for the angle and
  // intercept results.
  SetFront(car, 16, 28);  // left upper ball joint straight above the lower
  SetFront(car, 28, 7);   // left pads level
  FrontGeometryState st;
  StoreSolve(st, car);
  const FrontSideResults& l = st.results.side[kLeftSide];
  // Exact values: a vertical axis must give 90 and 0 degrees and meet the ground at the joints' x
  // of 28.
  EXPECT_EQ(l.steeringAxisAngle, 90);
  EXPECT_EQ(l.kingPinAngle, 0);
  EXPECT_EQ(l.groundIntercept, 28);
  EXPECT_EQ(l.scrubRadius, 3);
  // Level pads must give a spring angle of exactly 0.
  EXPECT_EQ(l.springAngle, 0);
}

TEST(FrontSolve, ZeroSpringRateLeavesTheRatioOutputAlone) {
  SpecStore car = test::SymmetricCar();
  // Index 43 is the left spring rate, as in the torsion test.
  SetFront(car, 43, 0);
  FrontGeometryState st;
  DrawScreenOutputs out;
  // Sentinel 7 shows the left ratio is not written when its rate is zero, while the right side,
  // which still has a rate, is.
  out.leftRateRatio = 7;
  DrawScreenCall call;
  // The mode is left at its default, which the drawing test below treats as a store call.
  call.specs = &car;
  DrawScreen(st, call, out);
  EXPECT_EQ(out.leftRateRatio, 7);
  EXPECT_EQ(out.leftWheelRate, 0);
  EXPECT_GT(out.rightRateRatio, 0);
}

TEST(FrontSolve, LateralScrubIsSmallForOneInchOfDive) {
  Screen scr(test::SymmetricCar());
  scr.Solve();
  // The screen call must have run the gain pass for the scrub values to mean anything.
  ASSERT_TRUE(scr.st.passes[kGainPass].ran);
  for (int side = 0; side < 2; ++side) {
    double scrub = scr.st.passes[kGainPass].side[side].lateralScrub;
    // Under half an inch per side for 1 in of dive, and the two sides within 0.05 of each other.
    EXPECT_LT(std::fabs(scrub), 0.5);
  }
  EXPECT_NEAR(scr.st.passes[kGainPass].side[kLeftSide].lateralScrub,
              scr.st.passes[kGainPass].side[kRightSide].lateralScrub, 0.05);
}

TEST(FrontSolve, ScreenTextsAndCamberGain) {
  Screen scr(test::SymmetricCar());
  scr.st.options.motionDisplay = 1;
  // The 2 entered here is the roll the moved pass uses.
  scr.fields.field[53] = "2";
  scr.Solve();
  const FrontScreenFields& f = scr.fields;
  const auto& st = scr.st;
  // Each field shows a pass value through a fixed format, so the expected texts are built with the
  // same FormatNumber patterns.
  EXPECT_EQ(f.field[35], FormatNumber(st.passes[kStaticPass].side[kRightSide].wheelRate, "###0"));
  EXPECT_EQ(f.field[32], FormatNumber(st.passes[kStaticPass].side[kRightSide].springLength, "##.00"));
  EXPECT_EQ(f.field[49], FormatNumber(st.passes[kStaticPass].side[kLeftSide].kingPinAngle, "####.00"));
  EXPECT_EQ(f.totalTrack, "62.0");
  // Entered by X and height: the arms' lengths and angles are shown for length-and-angle entry.
  EXPECT_EQ(f.field[22], FormatNumber(std::sqrt(101.0), "###.00"));
  EXPECT_EQ(f.field[30], FormatNumber(-std::atan(0.1) * 57.296, "###.00"));
  EXPECT_EQ(f.field[7], FormatNumber(std::sqrt(260.0), "###.00"));
  // With no gain definition the caption names only the 1 in dive.
  EXPECT_EQ(f.gainCaption, "Gain based on 1\" Dive.");
  EXPECT_EQ(f.camberGainRight.text,
            "Camber Gain: " + FormatNumber(st.passes[kGainPass].side[kRightSide].camberGain, "###.00"));
  EXPECT_EQ(f.camberGainRight.colour, PenColour::kLightGray);
  // rfind with start 0 returning 0 means the text begins with that label.
  EXPECT_EQ(f.rcHeightStatic.text.rfind("Roll Center height = ", 0), 0u);
  EXPECT_EQ(f.rcSideStatic.text,
            "Roll Center Right = " + FormatNumber(std::fabs(st.passes[kStaticPass].rollCentre.x), "####.0"));
  // Rolled 2 degrees: the roll centre moves, shown in the coloured labels.
  EXPECT_EQ(f.rcHeightMoved.text,
            "Roll Center height = " + FormatNumber(st.passes[kMovedPass].rollCentre.h, "##.0"));
  EXPECT_EQ(f.field[38], FormatNumber(st.passes[kMovedPass].side[kRightSide].camber, "##.00"));
  // Rolled, the right and left cambers must differ.
  EXPECT_NE(f.field[38], f.field[47]);
  EXPECT_EQ(f.swingArmLeft.text.rfind("Lt Swing Arm ", 0), 0u);
  EXPECT_EQ(f.scrubLeft.text.rfind("Lt Scrub: ", 0), 0u);
  // Same sign convention on both sides: diving the symmetric car gains the same camber.
  EXPECT_NEAR(st.passes[kGainPass].side[kLeftSide].camberGain,
              st.passes[kGainPass].side[kRightSide].camberGain, 1e-3);
  EXPECT_EQ(st.options.motionDisplay, 1);

  // With the flag set, a 1.5 in dive and 2 degrees of roll, the caption names both.
  scr.st.options.gainDefinition = {true, "1.5", "2"};
  scr.Solve();
  EXPECT_EQ(scr.fields.gainCaption, "Gain based on 1.5\" Dive and 2 deg Roll.");
}

TEST(FrontSolve, CamberFollowsInputsKeepsTheSpindleAngle) {
  Screen scr(test::SymmetricCar());
  scr.Solve();
  // The spindle angle before the edit, read back from its display text.
  const double spindleBefore = NumericValue(scr.fields.spindleAngle[kLeftSide]);
  // Move the left upper ball joint 1 in outboard with camber following the inputs.
  scr.fields.field[16] = "27";
  scr.st.options.camberFollowsInputs = true;
  scr.Solve();
  // With camber following the inputs, the left camber field 46 is recomputed away from its stored
  // spec.
  EXPECT_NE(scr.fields.field[46], scr.specs.Text(kMenuFront, 46));
  // 0.011 allows for the two-decimal rounding of the shown spindle angle.
  EXPECT_NEAR(NumericValue(scr.fields.spindleAngle[kLeftSide]), spindleBefore, 0.011);
  EXPECT_EQ(scr.fields.field[37], scr.specs.Text(kMenuFront, 37));  // the right side did not change
}

TEST(FrontSolve, StoreCallDrawsNothingAndScreenCallDraws) {
  FrontGeometryState st;
  SpecStore car = test::SymmetricCar();
  Picture pic;
  DrawScreenCall call;
  call.specs = &car;
  call.picture = &pic;
  DrawScreenOutputs out;
  // Default mode with a picture given: nothing may be drawn.
  DrawScreen(st, call, out);
  EXPECT_TRUE(pic.Empty());

  Picture replay;
  ReplaySolve(st, car, 1, -1, &replay);
  EXPECT_FALSE(replay.Empty());
  // Fixed picture bounds for a double-arm car; the strut layout below widens the right edge to
  // 170.
  EXPECT_EQ(replay.left, -150);
  EXPECT_EQ(replay.right, 150);
  EXPECT_NEAR(replay.bottom, 15 - 150 / 2.75, 1e-12);
  EXPECT_NEAR(replay.top, 135, 1e-12);
  // FindText returns null when no such label was drawn, so ASSERT stops the test before g is used
  // below.
  ASSERT_NE(replay.FindText("G"), nullptr);
  ASSERT_NE(replay.FindText("A"), nullptr);
  // The static layout in grey under the moved one in colour.
  bool grey = false, blue = false;
  for (const auto& l : replay.Lines()) {
    // Any light grey line marks the static layout and any blue line the moved one.
    grey |= l.colour == PenColour::kLightGray;
    blue |= l.colour == PenColour::kBlue;
  }
  EXPECT_TRUE(grey && blue);
  // The static upper ball joint's letter, drawn first, at 70/19 picture units per inch.
  const auto* g = replay.FindText("G");
  EXPECT_NEAR(g->x, st.staticPoints.corner[kLeftSide].upperBall.x * 70 / 19 + 3, 1e-9);

  Picture strut;
  SpecStore s = test::SymmetricCar(kFrontStrut);
  ReplaySolve(st, s, 0, 0, &strut);
  // Same state, now solved as a strut car.
  EXPECT_EQ(strut.right, 170);
}

TEST(FrontSolve, BaselineRollCentreIsMarked) {
  FrontGeometryState st;
  SpecStore car = test::SymmetricCar();
  Picture pic;
  // Baseline roll centre 2 in across and 3 in up.
  GeoPoint base{2, 3};
  DrawScreenCall call;
  call.mode = DrawScreenMode::kReplay;
  call.specs = &car;
  call.picture = &pic;
  call.baselineRollCentre = &base;
  DrawScreenOutputs out;
  DrawScreen(st, call, out);
  bool marked = false;
  // Exact equality: the circle centre must be the baseline scaled by 70/19 with no other offset.
  for (const auto& c : pic.Circles()) marked |= c.x == 2 * 70.0 / 19 && c.y == 3 * 70.0 / 19;
  EXPECT_TRUE(marked);
}

// Any numbers, however strange, end with finite results in bounded time.
TEST(FrontSolve, StrangeInputsGiveFiniteResults) {
  // Fixed seed, so a failing round number reproduces the same inputs.
  std::mt19937 rng(12345);
  const char* strange[] = {"",    "0", "-0", "1e308", "-1e308", "1e-300", "abc", "12.5xyz", "99999999",
                           "-45", "3", "7",  "1e20",  "0.0001", "-1e-12", "180", "-270",    "45"};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(strange)) - 1);
  std::uniform_real_distribution<double> plain(-40, 40);
  for (int round = 0; round < 400; ++round) {
    // round % 4 cycles through four front types.
    SpecStore car = test::SymmetricCar(round % 4);
    // From 1 to 12 random specs among indices 0 to 60 change per round.
    const int changes = 1 + round % 12;
    for (int k = 0; k < changes; ++k) {
      int spec = std::uniform_int_distribution<int>(0, 60)(rng);
      // Every third round uses plain numbers within 40 of zero written as text; the others draw
      // from the strange list.
      if (round % 3 == 0)
        car.SetText(kMenuFront, spec, TrimmedNumber(plain(rng)));
      else
        car.SetText(kMenuFront, spec, strange[pick(rng)]);
    }
    // Every seventh round also spoils vehicle spec 16.
    if (round % 7 == 0) car.SetText(kMenuVehicle, 16, strange[pick(rng)]);
    Screen scr(car);
    scr.st.options.motionDisplay = 1;
    scr.st.options.armEntryMode = round % 2;
    scr.st.options.camberFollowsInputs = round % 5 == 0;
    scr.fields.field[52] = strange[pick(rng)];
    scr.fields.field[53] = strange[pick(rng)];
    test::ScriptedDialogs dialogs;
    Picture pic;
    DrawScreenOutputs out = scr.Solve(&dialogs, &pic);
    // At most one dialog may appear, whatever the inputs.
    EXPECT_LE(dialogs.Shown().size(), 1u);
    auto finite = [](double v) { return std::isfinite(v); };
    EXPECT_TRUE(finite(out.rollCentre.x) && finite(out.rollCentre.h) && finite(out.rightWheelRate) &&
                finite(out.leftWheelRate) && finite(out.rollBarRatio) && finite(out.leftCamber) &&
                finite(out.rightCamber) && finite(out.leftScrubRadius) && finite(out.rightScrubRadius))
        << "round " << round;
    for (const auto& pass : scr.st.passes) {
      for (const auto& s : pass.side) {
        for (double v :
             {s.camber, s.kingPinAngle, s.swingArm, s.springAngle, s.springLength, s.lateralScrub,
              s.camberGain, s.installationRatio, s.instantCentre.x, s.instantCentre.h, s.scrubRadius})
          EXPECT_TRUE(finite(v)) << "round " << round;
      }
    }
    // No shown text may carry a formatted NaN or infinity.
    for (const auto& text : scr.fields.field) {
      EXPECT_EQ(text.find("nan"), std::string::npos);
      EXPECT_EQ(text.find("inf"), std::string::npos);
    }
    for (const auto& l : pic.Lines())
      EXPECT_TRUE(finite(l.x1) && finite(l.y1) && finite(l.x2) && finite(l.y2));

    // The store and replay calls of the same specs.
    FrontGeometryState st;
    DrawScreenOutputs o2 = StoreSolve(st, car, 1);
    EXPECT_TRUE(finite(o2.rollCentre.h) && finite(o2.leftCamber));
    // Replay with roll within 40 degrees and dive within 5 in either way, on the state the store
    // call just filled.
    DrawScreenOutputs o3 = ReplaySolve(st, car, plain(rng), plain(rng) / 8);
    EXPECT_TRUE(finite(o3.rollCentre.h) && finite(o3.rightCamber));
  }
}

TEST(FrontSolve, UnknownTypeIsLaidOutAsADoubleArm) {
  SpecStore car = test::SymmetricCar();
  // 9 is not a known front type.
  SetFront(car, 55, 9);
  FrontGeometryState st;
  DrawScreenOutputs out = StoreSolve(st, car);
  // The solve records the type it used, which must fall back to the coil double arm.
  EXPECT_EQ(st.solvedType, kFrontDoubleArmCoil);
  EXPECT_NEAR(out.rollCentre.x, 0, 1e-6);
}

}  // namespace
}  // namespace ovw
