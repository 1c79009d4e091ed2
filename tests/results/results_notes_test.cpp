// The notes on a run: every note's summary label, degree word and full text, in check order.
#include "results/results_notes.h"

#include <gtest/gtest.h>

namespace ovw {
namespace {

// Specs and statistics of an unremarkable run: no note applies.
struct Quiet {
  SpecStore specs;
  RunStatistics stats;
  // 4200 is above 0.7 x rpmAtPeakTorque (3500), so the corner-RPM note stays off.
  double lowestRpm = 4200;
  TrackLayoutNote track;
  Quiet() {
    // Spec 10 of the Vehicle menu holds the lift coefficient; ".3" is above .14, the highest value
    // the lift test below still flags.
    specs.SetText(kMenuVehicle, 10, ".3");
    // Specs 12 and 13 of Running Conditions are the driving-style values; 3 and 4 stay below the 5
    // that makes a run aggressive.
    specs.SetText(kMenuConditions, 12, "3");
    specs.SetText(kMenuConditions, 13, "4");
    // Far above 75, the highest throttle that still gets a traction note.
    stats.tractionThrottle = 10000;
    stats.rpmAtPeakTorque = 5000;
    stats.rpmAtPeakHp = 6500;
    // A ratio of 1 is above 0.4, which already gets no high-RPM note.
    stats.highRpmRatio = 1;
  }
  // Notes are rebuilt from the current fields on every call, so a test can change one field and
  // call again.
  ResultsNotes Notes() const { return NotesFor(specs, stats, lowestRpm, track); }
};

TEST(ResultsNotes, NoNoteLeavesBareCaption) {
  Quiet q;
  ResultsNotes n = q.Notes();
  // With no labels, the caption keeps its fixed frame around an empty list, which leaves the lone
  // "  ." between the two parts.
  EXPECT_EQ(n.summary, "Notes Summary:  .  Click on Notes for more Details.");
  EXPECT_EQ(n.notesText, "");
}

TEST(ResultsNotes, LiftCoefficientDegrees) {
  const std::string rest =
      " low Lift Coefficient in the Aerodynamic Specs in the Vehicle Specs menu.  Low Lift Coefficients tell the "
      "program your car developes a great deal of downforce, difficult to achieve unless the car is professionally "
      "designed.  Lift Coefficients are difficult to measure and if you are overestimating this effect, the program "
      "will predict faster cornering speeds and lap times than the vehicle can actually do.\n\n";
  struct Case {
    const char* lift;
    std::string degree;
  };
  // Degree bands as traced here: -.5 gives "Extremely", -.3 and -.1 give "Very", and 0 and .14 get
  // a note with no degree word.
  for (const Case& c : {Case{"-.5", "Extremely "}, Case{"-.3", "Very "}, Case{"-.1", "Very "}, Case{"0", ""},
                        Case{".14", ""}}) {
    Quiet q;
    q.specs.SetText(kMenuVehicle, 10, c.lift);
    ResultsNotes n = q.Notes();
    EXPECT_EQ(n.summary, "Notes Summary:  " + c.degree + "Low Lift Coef.  Click on Notes for more Details.")
        << c.lift;
    // The full note is the fixed opening, the degree word and a fixed remainder that ends in a
    // blank line.
    EXPECT_EQ(n.notesText, "You have specified a " + c.degree + rest) << c.lift;
  }
  // .15 is the first value tried that gets no lift note at all.
  Quiet q;
  q.specs.SetText(kMenuVehicle, 10, ".15");
  EXPECT_EQ(q.Notes().notesText, "");
}

TEST(ResultsNotes, AggressiveDrivingFromAccelOrBrakeStyle) {
  // Either spec reaching 5 is enough for the same note.
  for (int spec : {12, 13}) {
    Quiet q;
    q.specs.SetText(kMenuConditions, spec, "5");
    ResultsNotes n = q.Notes();
    EXPECT_EQ(n.summary, "Notes Summary:  Agressive Driving.  Click on Notes for more Details.");
    // rfind with position 0 only matches at the start, so this checks that the note begins with
    // the sentence.
    EXPECT_EQ(n.notesText.rfind(
                  "You have specified a Very Agressive Driving Style in the Running Conditions menu.", 0),
              0u);
  }
}

TEST(ResultsNotes, TractionDegrees) {
  struct Case {
    int throttle;
    const char* summary;  // empty: no traction note
  };
  // Bands from these cases: 25 or less is Extremely Low, 26 to 50 is Very Low, 51 to 75 is Low,
  // and 76 or more gets no note.
  for (const Case& c :
       {Case{20, "Traction Extremely Low"}, Case{25, "Traction Extremely Low"}, Case{26, "Traction Very Low"},
        Case{40, "Traction Very Low"}, Case{50, "Traction Very Low"}, Case{51, "Traction Low"},
        Case{75, "Traction Low"}, Case{76, ""}, Case{80, ""}, Case{10000, ""}}) {
    Quiet q;
    q.stats.tractionThrottle = c.throttle;
    ResultsNotes n = q.Notes();
    if (*c.summary == '\0') {
      EXPECT_EQ(n.notesText, "") << c.throttle;
    } else {
      EXPECT_EQ(n.summary,
                std::string("Notes Summary:  ") + c.summary + ".  Click on Notes for more Details.")
          << c.throttle;
      // The full text is the same in every band; only the summary label carries the degree.
      EXPECT_EQ(
          n.notesText,
          "Tire traction is extremely low for this engine's amount of torque and HP, and how this vehicle is "
          "geared.  This is probably hurting performance significantly.\n\n");
    }
  }
}

TEST(ResultsNotes, CornerRpmBelowTorquePeak) {
  Quiet q;
  q.lowestRpm = 3400;  // below 0.7 x 5000, not below 0.55 x 5000
  EXPECT_EQ(q.Notes().summary, "Notes Summary:  Engine RPM Low.  Click on Notes for more Details.");
  EXPECT_EQ(
      q.Notes().notesText,
      "Lowest engine RPM in the corner is 3400 RPM, well below this engine's peak torque occuring at 5000 RPM, "
      "which is low and potentially hurting performance.\n\n");
  // 2700 is below 0.55 x 5000 = 2750, so the note's degree word becomes "Very".
  q.lowestRpm = 2700;
  EXPECT_EQ(
      q.Notes().notesText,
      "Lowest engine RPM in the corner is 2700 RPM, well below this engine's peak torque occuring at 5000 RPM, "
      "which is Very low and potentially hurting performance.\n\n");
  // 3500 equals 0.7 x 5000 and is not below it, so no note.
  q.lowestRpm = 3500;
  EXPECT_EQ(q.Notes().notesText, "");
}

TEST(ResultsNotes, OverRevAtEndOfStraight) {
  Quiet q;
  // 0.3 gets the plain "High" label; the RPM in the text is highRpmText as given, not a formatted
  // number.
  q.stats.highRpmRatio = 0.3;
  q.stats.highRpmText = "7400";
  EXPECT_EQ(q.Notes().summary, "Notes Summary:  Engine RPM High.  Click on Notes for more Details.");
  EXPECT_EQ(
      q.Notes().notesText,
      "Highest engine RPM at the end of the straightaway is 7400 RPM, well above this engine's HP peak, which is "
      "high and potentially hurting performance.\n\n");
  // 0.1 moves the label up to "Very High".
  q.stats.highRpmRatio = 0.1;
  EXPECT_EQ(q.Notes().summary, "Notes Summary:  Engine RPM Very High.  Click on Notes for more Details.");
  // 0.4 is high enough that no note is made.
  q.stats.highRpmRatio = 0.4;
  EXPECT_EQ(q.Notes().notesText, "");
}

TEST(ResultsNotes, SpecsOutsideTheirLimitsJoinTheNotesOnlyWhenThereAreAny) {
  const LimitWarning traction{2,
                              19,
                              "Traction Factor, %",
                              "-1",
                              20,
                              150,
                              "Traction Factor, % = -1.  Value must be between  20 and  150 ."};
  // An empty summary gets the limits label alone; an existing label gets it after a ",  "
  // separator.
  const struct {
    ResultsNotes before;
    std::string summary;
  } cases[] = {
      {{"Notes Summary:  .  Click on Notes for more Details.", ""},
       "Notes Summary:  Specs Outside Limits.  Click on Notes for more Details."},
      {{"Notes Summary:  Low Lift Coef.  Click on Notes for more Details.", "Lift.\n\n"},
       "Notes Summary:  Low Lift Coef,  Specs Outside Limits.  Click on Notes for more Details."},
  };
  for (const auto& c : cases) {
    ResultsNotes unchanged = c.before;
    // An empty warning list must leave the notes exactly as they were.
    AddLimitWarnings(unchanged, {});
    EXPECT_EQ(unchanged.summary, c.before.summary);
    EXPECT_EQ(unchanged.notesText, c.before.notesText);

    ResultsNotes n = c.before;
    AddLimitWarnings(n, {traction});
    EXPECT_EQ(n.summary, c.summary);
    // The limit text is appended, so the earlier notes stay first.
    EXPECT_EQ(n.notesText.rfind(c.before.notesText, 0), 0u);
    // Each warning message sits on its own line and is followed by a blank line.
    EXPECT_NE(n.notesText.find("\n" + traction.message + "\n\n"), std::string::npos) << n.notesText;
  }
}

TEST(ResultsNotes, AllNotesInCheckOrderWithSeparators) {
  Quiet q;
  q.specs.SetText(kMenuVehicle, 10, "-.5");
  // 6 is at least 5, so the driving note applies as well.
  q.specs.SetText(kMenuConditions, 12, "6");
  q.track.note = "Track note.";
  q.track.label = "Unusual F/R Track Layout";
  q.stats.rollover = true;
  // 40 falls in the 26 to 50 band: "Traction Very Low".
  q.stats.tractionThrottle = 40;
  // 2000 is below 2750, the "Very low" band.
  q.lowestRpm = 2000;
  q.stats.highRpmRatio = 0.1;
  q.stats.highRpmText = "7900";
  ResultsNotes n = q.Notes();
  // Labels come in check order: lift, driving, track, rollover, traction, low RPM, high RPM, each
  // joined by ",  ".
  EXPECT_EQ(
      n.summary,
      "Notes Summary:  Extremely Low Lift Coef,  Agressive Driving,  Unusual F/R Track Layout,  Vehicle Rollover "
      "Possible,  Traction Very Low,  Engine RPM Very Low,  Engine RPM Very High.  Click on Notes for more "
      "Details.");
  // The track note, the rollover note and the traction note must follow each other directly, each
  // ending in a blank line.
  const size_t track = n.notesText.find(
      "Track note.\n\nVehicle speed in the corner is limited by vehicle rollover "
      "potential.  This is potentially a dangerous condition.\n\nTire traction");
  EXPECT_NE(track, std::string::npos);
  EXPECT_LT(n.notesText.find("Agressive"), track);
  // The last note also ends with a blank line.
  EXPECT_EQ(n.notesText.substr(n.notesText.size() - 2), "\n\n");
}

}  // namespace
}  // namespace ovw
