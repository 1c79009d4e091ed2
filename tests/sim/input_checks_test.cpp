// Input checks before a lap: each check's exact message, their order, what is remembered between
// calculations, the engine-program automatic mode and its results file; corner weights and the
// track layout comparison.
#include "sim/input_checks.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

// Fatal messages end with this text and warnings with the question below; both break lines with
// bare carriage returns, unlike the CRLF lines of the layout note.
const std::string kCannotContinue = "\r\rCalculations can not continue.";
const std::string kContinueQuestion = "\r\rDo you want to continue with the calculations?";
// Common ending of every track-layout note, after its per-track lines.
const std::string kLayoutTail =
    "\r\nThe Ovalwright cannot accurately simulate vehicle's with very unusual Front vs Rear track layouts.  "
    "Unusual track layouts may produce very unstable and UNSAFE handling.";

// A car that passes every check: standard weather, square track widths (30 in half-tracks), a
// quarter-mile track.
SpecStore GoodCar() {
  // Specs are set by menu and index: vehicle 1 to 3 hold the weight percentages 48, 55 and 50;
  // front 39 and 48 and rear 2 and 10 the half-tracks; conditions 0 the weather method, 1 the
  // barometer, 2 and 3 air temperature and dew point, and 8 the track length.
  SpecStore s;
  s.SetText(kMenuEngine, 1, "350");
  // Entries 7, 8, 12 and 14 are pick-list specs, where "-1" means nothing picked; the rest are
  // text.
  const char* vehicle[20] = {"3200", "48", "55", "50", "17", "105", "4.11", "0",  "1",  ".45",
                             ".3",   "22", "0",  "1",  "3",  "50",  "87",   "86", "10", "100"};
  for (int i = 0; i < 20; ++i) s.SetText(kMenuVehicle, i, vehicle[i]);
  for (int spec : {34, 43}) s.SetText(kMenuFront, spec, "450");
  for (int spec : {39, 48}) s.SetText(kMenuFront, spec, "30");
  s.SetText(kMenuRear, 0, "0");
  for (int spec : {1, 9}) s.SetText(kMenuRear, spec, "175");
  for (int spec : {2, 10}) s.SetText(kMenuRear, spec, "30");
  for (int spec : {3, 11}) s.SetText(kMenuRear, spec, "12");
  s.SetText(kMenuConditions, 0, "0");
  s.SetText(kMenuConditions, 1, "29.92");
  s.SetText(kMenuConditions, 2, "60");
  s.SetText(kMenuConditions, 3, "0");
  s.SetText(kMenuConditions, 4, "0");
  s.SetText(kMenuConditions, 8, "1320");
  return s;
}

class InputChecks : public ::testing::Test {
 protected:
  // Every call shares the fixture's memory, so earlier calls decide what a later call asks; the
  // environment is the interactive form.
  InputCheckOutcome Check(const SpecStore& s, double peakHp = 400, double rpm = 6000) {
    InputCheckEnvironment env{dialogs, folder, false, "Test Car"};
    return CheckCalculationInputs(s, peakHp, rpm, memory, env);
  }
  // The single fatal message the last check showed.
  void ExpectFatal(const InputCheckOutcome& o, const std::string& problem) {
    EXPECT_TRUE(o.abort);
    EXPECT_EQ(o.problem, problem);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const auto& d = dialogs.Shown()[0];
    EXPECT_EQ(d.kind, test::RecordedDialog::kMessage);
    EXPECT_EQ(d.title, "Problem with Inputs");
    EXPECT_EQ(d.text, problem + kCannotContinue);
    EXPECT_TRUE(memory.problemFatal);
    EXPECT_EQ(memory.problemText, problem);
  }

  test::ScriptedDialogs dialogs;
  // The folder does not exist, so the interactive checks must not depend on any file.
  ProgramFolder folder{"/nonexistent-ovw-folder"};
  InputCheckMemory memory;
};

TEST_F(InputChecks, GoodCarPassesSilently) {
  InputCheckOutcome o = Check(GoodCar());
  EXPECT_FALSE(o.abort);
  EXPECT_TRUE(o.problem.empty());
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(InputChecks, NoPowerCurve) {
  ExpectFatal(
      Check(GoodCar(), 0, 6000),
      "There is no power curve in the Engine Specs menu.  The easiest remedy is to pick and Example Engine "
      "by clicking of File, then Pick Example Engine in the Engine Specs menu.");
}

// Zero RPM gives the same stop as zero peak HP.
TEST_F(InputChecks, NoPowerCurveRpm) { ExpectFatal(Check(GoodCar(), 400, 0), kNoPowerCurveProblem); }

// The barometer warning is remembered by weather method and reading together, and only once it has
// been accepted.
TEST_F(InputChecks, BarometerWarnsOncePerNewPair) {
  const std::string warning =
      "The Corr. Barometric Pressure you have set in the Calculation Conditions if outside the normal range of 29 "
      "to 31 ''Hg.  This IS possible, but would be VERY unlikely.\r\rNote that Correct Barometer (as reported by "
      "most weather reports) does NOT change with elevation changes.";
  EXPECT_EQ(BarometerWarningText(), warning);
  SpecStore s = GoodCar();
  s.SetText(kMenuConditions, 1, "28.5");
  dialogs.Answering(Answer::Yes);
  InputCheckOutcome o = Check(s);
  EXPECT_FALSE(o.abort);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  const auto& q = dialogs.Shown()[0];
  EXPECT_EQ(q.kind, test::RecordedDialog::kQuestion);
  EXPECT_EQ(q.title, "Possible Problem with Inputs");
  EXPECT_EQ(q.text, warning + kContinueQuestion);
  EXPECT_EQ(q.buttons, Buttons::YesNo);
  EXPECT_EQ(q.icon, Icon::Question);
  EXPECT_EQ(o.acceptedWarnings, std::vector<std::string>{warning});

  EXPECT_FALSE(Check(s).abort);  // same method and barometer: not again
  EXPECT_EQ(dialogs.Shown().size(), 1u);

  s.SetText(kMenuConditions, 1, "28.4");  // a new reading warns again; No stops
  dialogs.Answering(Answer::No);
  o = Check(s);
  EXPECT_TRUE(o.abort);
  EXPECT_EQ(o.problem, warning);
  EXPECT_EQ(dialogs.Shown().size(), 2u);
  dialogs.Answering(Answer::Yes);  // refused pairs are not remembered
  EXPECT_FALSE(Check(s).abort);
  EXPECT_EQ(dialogs.Shown().size(), 3u);

  s.SetText(kMenuConditions, 0, "1");  // another corrected method with the same reading: new pair
  dialogs.Answering(Answer::Yes);
  EXPECT_FALSE(Check(s).abort);
  EXPECT_EQ(dialogs.Shown().size(), 4u);
  // Every scripted answer was consumed, so no expected question went unasked.
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// Methods 2 and 3 never warn, even at 24.5; under method 0 the bounds 29 and 31 themselves count
// as normal.
TEST_F(InputChecks, ObservedBarometerAndNormalRangeNeverWarn) {
  SpecStore s = GoodCar();
  for (const char* method : {"2", "3"}) {
    s.SetText(kMenuConditions, 0, method);
    s.SetText(kMenuConditions, 1, "24.5");
    s.SetText(kMenuConditions, 3, "20");
    EXPECT_FALSE(Check(s).abort);
  }
  s.SetText(kMenuConditions, 0, "0");
  for (const char* b : {"29", "31", "30.2"}) {
    s.SetText(kMenuConditions, 1, b);
    EXPECT_FALSE(Check(s).abort);
  }
  EXPECT_TRUE(dialogs.Shown().empty());
}

// Air temperature equal to the dew point is refused; the check applies only under methods 1 and 3,
// and 74.9 against 75 passes.
TEST_F(InputChecks, DewPointMustBeBelowAirTemperature) {
  SpecStore s = GoodCar();
  s.SetText(kMenuConditions, 2, "75");
  s.SetText(kMenuConditions, 3, "75");
  for (const char* method : {"0", "2", "4"}) {  // humidity methods never run this check
    s.SetText(kMenuConditions, 0, method);
    EXPECT_FALSE(Check(s).abort) << method;
  }
  s.SetText(kMenuConditions, 0, "1");
  // The expected message starts with a space, as the checked text does.
  ExpectFatal(Check(s), " Engine Int Air Temp must be higher than Dew Point.");
  s.SetText(kMenuConditions, 0, "3");
  s.SetText(kMenuConditions, 3, "74.9");
  EXPECT_FALSE(Check(s).abort);
}

// Whitespace counts as blank for suspension specs; rear spec 0 is a pick-list, so its empty case
// uses "-1". Dialogs are reset each round because ExpectFatal wants exactly one.
TEST_F(InputChecks, RearSuspensionBlanks) {
  for (int spec : {0, 1, 2, 3, 9, 10, 11}) {
    for (const char* text : {"", "  "}) {
      SpecStore s = GoodCar();
      s.SetText(kMenuRear, spec, spec == 0 && text[0] == '\0' ? "-1" : text);
      dialogs = {};
      ExpectFatal(Check(s), "Some Rear Suspension specs have been left blank.");
    }
  }
}

TEST_F(InputChecks, FrontSuspensionBlanks) {
  for (int spec : {34, 39, 43, 48}) {
    SpecStore s = GoodCar();
    s.SetText(kMenuFront, spec, " ");
    dialogs = {};
    ExpectFatal(Check(s), "Some Front Suspension specs have been left blank.");
  }
}

// Empty, zero, negative and non-numeric displacement all get the same blank message.
TEST_F(InputChecks, CubicInches) {
  for (const char* ci : {"", "0", "-350", "abc"}) {
    SpecStore s = GoodCar();
    s.SetText(kMenuEngine, 1, ci);
    dialogs = {};
    ExpectFatal(Check(s), "Cubic Inches in the Engine Specs is blank and must be entered.");
  }
}

TEST_F(InputChecks, VehicleSpecsBlank) {
  for (int spec = 0; spec <= 19; ++spec) {
    SpecStore s = GoodCar();
    bool pick = spec == 7 || spec == 8 || spec == 12 || spec == 14;
    s.SetText(kMenuVehicle, spec, pick ? "-1" : "");
    dialogs = {};
    ExpectFatal(Check(s), "One or more Vehicle Specs have been left blank.");
  }
  // A pick-list holding "0" and a text spec holding a blank pass (only an empty text is missing).
  SpecStore s = GoodCar();
  s.SetText(kMenuVehicle, 7, "0");
  s.SetText(kMenuVehicle, 9, " ");
  dialogs = {};
  EXPECT_FALSE(Check(s).abort);
}

TEST_F(InputChecks, ImpossibleWeightPercentages) {
  SpecStore s = GoodCar();
  s.SetText(kMenuVehicle, 1, "50");
  s.SetText(kMenuVehicle, 2, "80");
  s.SetText(kMenuVehicle, 3, "20");
  ExpectFatal(
      Check(s),
      "The current combination of Weight %s in the Vehicle Specs is an impossible combination (producing a "
      "negative weight on one corner of the car).");
}

// Zero, negative, empty and non-numeric track lengths, down to -0.01, all stop.
TEST_F(InputChecks, TrackWithoutLengthStops) {
  for (const char* length : {"0", "-1320", "", "abc", "-0.01"}) {
    SpecStore s = GoodCar();
    s.SetText(kMenuConditions, 8, length);
    dialogs = {};
    ExpectFatal(Check(s), kTrackLengthProblem);
  }
}

// Rear 36 + 36 = 72 against a front of 60 is a twelve-inch gap, worded "Very Much larger"; each
// side's six-inch gap gets its own line.
TEST_F(InputChecks, TrackMuchWiderAtRearStops) {
  SpecStore s = GoodCar();
  s.SetText(kMenuRear, 2, "36");
  s.SetText(kMenuRear, 10, "36");
  const std::string note =
      "The car's Rear Track of 72 is Very Much larger than the Front Track of 60.\r\n"
      "The car's Right Rear Track of 36 is quite a bit larger than the Right Front Track of 30.\r\n"
      "The car's Left Rear Track of 36 is quite a bit larger than the Left Front Track of 30.\r\n" +
      kLayoutTail;
  ExpectFatal(Check(s), note);
  dialogs = {};
  ExpectFatal(Check(s), note);  // a refused layout is checked again next time
}

// At 33.5 a side the rear is 67 against 60, on one line only: the 3.5-inch side gaps are not
// reported, while gaps of 4.5 and 5.5 are in the layout test below.
TEST_F(InputChecks, TrackSomewhatWiderWarnsUntilAHalfTrackChanges) {
  SpecStore s = GoodCar();
  s.SetText(kMenuRear, 2, "33.5");
  s.SetText(kMenuRear, 10, "33.5");
  const std::string note =
      "The car's Rear Track of 67 is quite a bit larger than the Front Track of 60.\r\n" + kLayoutTail;
  dialogs.Answering(Answer::Yes);
  EXPECT_FALSE(Check(s).abort);
  ASSERT_EQ(dialogs.Questions(), std::vector<std::string>{note + kContinueQuestion});
  EXPECT_EQ(dialogs.Shown()[0].title, "Possible Problem with Inputs");
  EXPECT_FALSE(Check(s).abort);  // accepted: not again
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  s.SetText(kMenuFront, 39, "30.5");  // any half-track changed: compared again
  dialogs.Answering(Answer::No);
  InputCheckOutcome o = Check(s);
  EXPECT_TRUE(o.abort);
  EXPECT_EQ(dialogs.Shown().size(), 2u);
  // The note uses the new front total, 30.5 + 30 = 60.5.
  EXPECT_NE(o.problem.find("Front Track of 60.5."), std::string::npos);
}

// Remembered half-tracks equal to the current ones skip the comparison; fresh memory has none, so
// the first calculation always compares.
TEST_F(InputChecks, FirstCalculationAlwaysComparesTracks) {
  SpecStore s = GoodCar();
  s.SetText(kMenuRear, 2, "33.5");
  s.SetText(kMenuRear, 10, "33.5");
  memory.hasHalfTracks = true;
  memory.halfTracks = {30, 33.5, 30, 33.5};  // as if accepted before
  EXPECT_FALSE(Check(s).abort);
  EXPECT_TRUE(dialogs.Shown().empty());
  InputCheckMemory fresh;
  memory = fresh;
  dialogs.Answering(Answer::Yes);
  Check(s);
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(InputChecks, ChecksRunInOrder) {
  // Every problem at once; fixing each one in turn uncovers the next, in the order of the checks.
  SpecStore s;
  // Starts from an empty store with dew point 60 above air temperature 50, and 40-inch rear
  // half-tracks against 30 at the front.
  s.SetText(kMenuConditions, 0, "1");
  s.SetText(kMenuConditions, 1, "29.92");
  s.SetText(kMenuConditions, 2, "50");
  s.SetText(kMenuConditions, 3, "60");
  s.SetText(kMenuFront, 39, "30");
  s.SetText(kMenuFront, 48, "30");
  s.SetText(kMenuRear, 2, "40");
  s.SetText(kMenuRear, 10, "40");
  std::vector<std::string> seen;
  // Each step clears the dialogs, expects a stop and keeps its problem text.
  auto step = [&](double hp) {
    dialogs = {};
    InputCheckOutcome o = Check(s, hp, 6000);
    EXPECT_TRUE(o.abort);
    seen.push_back(o.problem);
  };
  step(0);
  step(400);
  s.SetText(kMenuConditions, 3, "40");
  step(400);
  SpecStore good = GoodCar();
  // Rear 2 and 10 stay at 40, so the layout problem lasts to the end.
  for (int spec : {0, 1, 3, 9, 11}) s.SetText(kMenuRear, spec, good.Text(kMenuRear, spec));
  step(400);
  for (int spec : {34, 43}) s.SetText(kMenuFront, spec, "450");
  step(400);
  s.SetText(kMenuEngine, 1, "350");
  step(400);
  for (int i = 0; i < 20; ++i) s.SetText(kMenuVehicle, i, good.Text(kMenuVehicle, i));
  s.SetText(kMenuVehicle, 3, "99");
  step(400);
  s.SetText(kMenuVehicle, 3, "50");
  step(400);
  // Track length (conditions 8) is never set, yet the last stop is the layout note, so the layout
  // comparison runs before the track-length check.
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[0], kNoPowerCurveProblem);
  EXPECT_EQ(seen[1], kDewPointProblem);
  EXPECT_EQ(seen[2], kRearBlankProblem);
  EXPECT_EQ(seen[3], kFrontBlankProblem);
  EXPECT_EQ(seen[4], kCubicInchesProblem);
  EXPECT_EQ(seen[5], kVehicleBlankProblem);
  EXPECT_EQ(seen[6], kImpossibleWeightsProblem);
  EXPECT_EQ(seen[7].rfind("The car's Rear Track of 80 is Very Much larger", 0), 0u) << seen[7];
}

// Automatic form: warnings are accepted without asking and collected in memory; a results file
// appears only when a check stops the run.
TEST(InputChecksAutomatic, WarningsCollectedFatalWritesResultsFile) {
  test::TempFolder tmp;
  ProgramFolder folder(tmp.Path());
  test::ScriptedDialogs dialogs;
  InputCheckMemory memory;
  InputCheckEnvironment env{dialogs, folder, true, "Late Model"};
  SpecStore s = GoodCar();
  s.SetText(kMenuConditions, 1, "28.5");
  s.SetText(kMenuRear, 2, "33.5");
  s.SetText(kMenuRear, 10, "33.5");
  InputCheckOutcome o = CheckCalculationInputs(s, 400, 6000, memory, env);
  EXPECT_FALSE(o.abort);
  EXPECT_TRUE(dialogs.Shown().empty());  // nothing is asked
  const std::string layout =
      "The car's Rear Track of 67 is quite a bit larger than the Front Track of 60.\r\n" + kLayoutTail;
  EXPECT_EQ(memory.collectedText, "\r\r" + BarometerWarningText() + "\r\r" + layout);
  EXPECT_EQ(o.acceptedWarnings.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(tmp / "LapDtOut.txt"));

  // Displacement 0 is fatal; the results file then gets seven 0 lines, the vehicle name, the
  // collected warnings and the reason.
  s.SetText(kMenuEngine, 1, "0");
  o = CheckCalculationInputs(s, 400, 6000, memory, env);
  EXPECT_TRUE(o.abort);
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(tmp.Read("LapDtOut.txt"),
            "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nLate Model\r\n\r\r" + memory.collectedText +
                "Ovalwright calculations can not be done due to:\r\r"
                "Cubic Inches in the Engine Specs is blank and must be entered.\r\n");
}

// Lap time is twice the last row's time (2 * 7.456 = 14.91) and lap distance twice its feet
// (2640.8, shown as 2641); speed is 2640.8 ft / 14.912 s = 177.09 ft/s, which is 120.7 mph.
TEST(AutomaticResultsFile, NormalEndLines) {
  AutomaticRunSummary run;
  run.highestCurveRpm = 6500;
  run.apexRpmCell = "4321";
  run.lastRowTime = 7.456;
  run.lastRowFeet = 1320.4;
  run.infieldWidthText = "280";
  run.bankingText = "8.5";
  run.vehicleName = "Street Stock";
  std::vector<std::string> expected = {"6500", "4321",  "14.91",        "2641", "280",
                                       "8.5",  "120.7", "Street Stock", ""};
  EXPECT_EQ(AutomaticResultsLines(run), expected);
  run.lastRowTime = 0;  // a run that never moved has no average speed
  EXPECT_EQ(AutomaticResultsLines(run)[6], "0.0");

  test::TempFolder tmp;
  // Each line is written with CRLF, so the empty ninth line leaves the file ending in two CRLFs.
  ASSERT_TRUE(WriteAutomaticResultsFile(ProgramFolder(tmp.Path()), expected).ok);
  EXPECT_EQ(tmp.Read("LapDtOut.txt"),
            "6500\r\n4321\r\n14.91\r\n2641\r\n280\r\n8.5\r\n120.7\r\nStreet Stock\r\n\r\n");
}

// Percentages go in as whole numbers and come back as fractions; the four corners add up to the
// total weight. The last line shows the 50/80/20 mix gives a negative right front.
TEST(CornerWeights, AddUpAndSplitAsThePercentagesSay) {
  CornerWeightSet c = CornerWeights(3000, 48, 55, 52);
  EXPECT_DOUBLE_EQ(c.leftFront + c.rightFront + c.leftRear + c.rightRear, 3000);
  EXPECT_NEAR(c.leftRear + c.rightRear, 0.48 * 3000, 1e-9);
  EXPECT_NEAR(c.leftFront + c.leftRear, 0.55 * 3000, 1e-9);
  EXPECT_NEAR(c.rightFront + c.leftRear, 0.52 * 3000, 1e-9);
  EXPECT_NEAR(c.leftFront, 3000 * (1 - 0.48 + 0.55 - 0.52) / 2, 1e-9);
  EXPECT_DOUBLE_EQ(c.rearFraction, 0.48);
  EXPECT_DOUBLE_EQ(c.crossFraction, 0.52);
  EXPECT_LT(CornerWeights(3000, 50, 80, 20).rightFront, 0);
}

// A note naming the totals and a side has weight 5, one naming only a side has weight 4, and a
// square car gets no note, label or weight.
TEST(TrackLayout, FrontWiderAndOneSide) {
  SpecStore s = GoodCar();
  s.SetText(kMenuFront, 39, "33");  // front right 33, rear right 27.5: front 63 vs rear 57.5
  s.SetText(kMenuRear, 10, "27.5");
  TrackLayoutNote t = TrackLayoutCheck(s);
  EXPECT_EQ(t.note,
            "The car's Front Track of 63 is quite a bit larger than the Rear Track of 57.5.\r\n"
            "The car's Right Front Track of 33 is quite a bit larger than the Right Rear Track of 27.5.\r\n" +
                kLayoutTail);
  EXPECT_EQ(t.label, "Unusual F/R Track Layout");
  EXPECT_EQ(t.weight, 5);
  s.SetText(kMenuFront, 39, "30");
  s.SetText(kMenuRear, 10, "30");
  // Then 25.5 + 30 = 55.5 against 60 is a total gap of 4.5, which gets no total line, while the
  // 4.5-inch left-side gap does.
  s.SetText(kMenuFront, 48, "25.5");  // left front narrower than left rear by 4.5
  t = TrackLayoutCheck(s);
  EXPECT_EQ(t.note,
            "The car's Left Rear Track of 30 is quite a bit larger than the Left Front Track of 25.5.\r\n" +
                kLayoutTail);
  EXPECT_EQ(t.weight, 4);
  TrackLayoutNote none = TrackLayoutCheck(GoodCar());
  EXPECT_TRUE(none.note.empty());
  EXPECT_TRUE(none.label.empty());
  EXPECT_EQ(none.weight, 0);
}

}  // namespace
}  // namespace ovw
