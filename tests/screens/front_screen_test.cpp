// The front suspension screen's model: entries (fractions, arm lengths of 0, changed flags),
// the layout of each type, the spinners, the whole-layout edits, the torsion-bar question, the
// shim checks, the settings kept between runs and visits to every example that change nothing.
#include "screens/front_screen.h"

#include <filesystem>

#include "core/text_number.h"
#include "files/vehicle_file.h"
#include "screens/library_windows.h"
#include "screens_fixture.h"

namespace ovw::test {
namespace {

// Each Open builds a new FrontScreen over the shared state, so cases in a loop start from what is
// in specs, not from the previous screen.
class FrontScreenTest : public ScreensTest {
 protected:
  SpecStore& specs = state.core.specs;
  std::optional<FrontScreen> screen;

  FrontScreen& Open() {
    screen.emplace(specs, state.core.folder, dialogs, state.suspension, state.files, state.core.config);
    screen->Load();
    return *screen;
  }
  // Mimics typing into a field: focus in, edit, then focus out. The leave step is where the entry
  // is checked and stored.
  FieldLeaveResult Type(int spec, const std::string& text) {
    screen->FocusEntered(spec);
    screen->TextEdited(spec, text);
    return screen->FocusLeft(spec);
  }
  // Changed flags are cleared after reading, so loading a file does not count as an edit.
  void ReadExample(const std::string& name) {
    FileContext ctx = FileContextOf(state);
    ASSERT_TRUE(ReadSpecFile(ctx, kKindFront, OpenMode::Open, P("XFRONT/" + name)).Ok());
    specs.changed.Clear();
  }
  // A plain double A arm layout with both tracks 30.
  void Layout() {
    // Six rows of X and height values. Both sides get the same numbers, so the layout is symmetric
    // and copy or centre edits start from equal sides.
    const char* right[] = {"27", "18", "29", "13", "29", "29"};
    const char* heights[] = {"18", "16", "7", "8.5", "17", "7"};
    for (int row = 0; row < kFrontRows; ++row) {
      specs.SetText(kMenuFront, RowXField(row, kRightSide), right[row]);
      specs.SetText(kMenuFront, RowXField(row, kLeftSide), right[row]);
      specs.SetText(kMenuFront, RowHeightField(row, kRightSide), heights[row]);
      specs.SetText(kMenuFront, RowHeightField(row, kLeftSide), heights[row]);
    }
    specs.SetText(kRightFrontTrack, "30");
    specs.SetText(kLeftFrontTrack, "30");
    specs.SetText(kRightFrontSpringRate, "300");
    specs.SetText(kLeftFrontSpringRate, "300");
    specs.SetText(kFrontRollBarRate, "200");
    specs.SetText(kFrontRollBarLength, "30");
  }
};

TEST_F(FrontScreenTest, EntriesRewriteFractionsAndSetFlagsOnlyForANewNumber) {
  Layout();
  // Stored with decimals so that typing "16" is the same number and must not set a changed flag.
  specs.SetText(kMenuFront, 8, "16.00");
  struct Case {
    int spec;
    const char* typed;
    const char* shown;
    bool changed;
    bool warned;
  };
  const Case cases[] = {
      {8, "16", "16", false, false},        // the same number as "16.00"
      {8, "16 1/4", "16.25", true, false},  // a new number
      {9, "17 3/4", "17.75", true, false},  // whole and fraction
      {9, "3/0", "16", false, true},        // a fraction over 0 is refused
      {9, "99", "16", false, true},         // out of range
      {6, "0", "0", false, false},          // arm length 0 left alone
      {34, "275", "275", true, false},      // a spring rate
      {0, "27.0", "27", false, false},      // field 0 is a text entry, not a list
  };
  // Every case reopens the screen and clears the flags, so a case's flags and dialogs come only
  // from its own entry.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Open();
    specs.changed.Clear();
    const size_t before = dialogs.Shown().size();
    const FieldLeaveResult r = Type(c.spec, c.typed);
    EXPECT_EQ(screen->Text(c.spec), c.shown);
    // A new number sets the front and vehicle flags together. An unchanged, refused or zero arm
    // length sets neither.
    EXPECT_EQ(specs.changed.front == 1, c.changed);
    EXPECT_EQ(specs.changed.vehicle == 1, c.changed);
    EXPECT_EQ(dialogs.Shown().size() > before, c.warned);
    EXPECT_EQ(r.accepted, !c.warned);
  }
  // The last case, refused as out of range, leaves the most recent dialog as the Warning.
  EXPECT_EQ(dialogs.Shown().back().title, "Warning");
}

TEST_F(FrontScreenTest, AnEntryRedrawsAndMovesTheRollCentre) {
  Layout();
  Open();
  const std::string before = screen->Shown().rcHeightStatic.text;
  // Compared after the entry to show the drawing was rebuilt, not just the text.
  const int version = screen->DrawingVersion();
  ASSERT_FALSE(before.empty());
  Type(1, "16");  // a longer upper arm on the right
  EXPECT_GT(screen->DrawingVersion(), version);
  EXPECT_NE(screen->Shown().rcHeightStatic.text, before);
  EXPECT_FALSE(screen->Text(35).empty());  // the wheel rate display
}

TEST_F(FrontScreenTest, EachTypeLaysOutItsRowsCaptionsAndLimits) {
  struct Case {
    int type;
    const char* rowA;
    const char* rowB;
    bool rowBVisible;
    bool padsVisible;
    const char* rateCaption;
    const char* upperAXLower;  // lower limit of the right A X
    const char* upperAHeightLower;
    bool panhard;
  };
  const Case cases[] = {
      {0, "Upper Ball Joint", "Upper Frame Pivot", true, true, "Spring Rate", "5", "5", false},
      {1, "Upper Strut Loc.", "Lower Strut Loc.", true, true, "Spring Rate", "10", "5", false},
      {2, "Panhard Bar", "Upper Frame Pivot", false, true, "Spring Rate", "-10", "2", true},
      {3, "Upper Ball Joint", "Upper Frame Pivot", true, false, "T. Bar Rate", "5", "5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The type is stored before Open, so Load lays out rows, captions and limits for it.
    specs.SetText(kFrontSuspensionType, std::to_string(c.type));
    Open();
    const FrontLayoutView& v = screen->View();
    EXPECT_EQ(v.rowCaption[kRowUpperBall], c.rowA);
    EXPECT_EQ(v.rowCaption[kRowUpperPivot], c.rowB);
    EXPECT_EQ(v.rowVisible[kRowUpperPivot], c.rowBVisible);
    EXPECT_EQ(screen->Field(1)->visible, c.rowBVisible);
    EXPECT_EQ(screen->Field(4)->visible, c.padsVisible);
    EXPECT_EQ(v.springRows, c.padsVisible);
    EXPECT_EQ(v.springRateCaption, c.rateCaption);
    EXPECT_EQ(v.torsionNote, c.type == 3);
    // The screen's layout writes its lower limits into the shared spec store, so the limits change
    // with the type and not only the captions.
    EXPECT_EQ(specs.limits.lowerText[0], c.upperAXLower);
    EXPECT_EQ(specs.limits.lowerText[8], c.upperAHeightLower);
    // Only type 2 shows the Panhard side field, and for that type fields 6 and 40 are hidden.
    EXPECT_EQ(screen->Field(kPanhardSideSpec)->visible, c.panhard);
    EXPECT_EQ(screen->Field(6)->visible, !c.panhard);
    EXPECT_EQ(screen->Field(40)->visible, !c.panhard);
  }
  // The straight axle's mount sits on the axle on the side the list names.
  specs.SetText(kFrontSuspensionType, "2");
  // With side "1", field 0's help names the axle mount on the right and field 16's names the body
  // frame on the left.
  specs.SetText(kFrontPanhardSide, "1");
  Open();
  EXPECT_NE(screen->Field(0)->help.find("mount on Straight Axle on Right side"), std::string::npos);
  EXPECT_NE(screen->Field(16)->help.find("mount on Body Frame on Left side"), std::string::npos);
  Type(0, "-9.5");  // a mount across the centreline is accepted
  EXPECT_EQ(screen->Text(0), "-9.5");
}

TEST_F(FrontScreenTest, ArmEntryModeSwapsTheEnabledFields) {
  Open();
  EXPECT_TRUE(screen->Field(1)->enabled);
  EXPECT_FALSE(screen->Field(6)->enabled);
  // Mode 1 disables fields 1 and 26 and enables field 6, so the arm is given by length and angle
  // instead of by its point.
  screen->SetArmEntryMode(1);
  EXPECT_FALSE(screen->Field(1)->enabled);
  EXPECT_FALSE(screen->Field(26)->enabled);
  EXPECT_TRUE(screen->Field(6)->enabled);
  EXPECT_TRUE(screen->LengthAngleChecked());
  screen->ChooseType(kFrontStrut);  // a strut has no arm lengths to hold
  EXPECT_FALSE(screen->LengthAngleChecked());
  EXPECT_FALSE(screen->LengthAngleEnabled());
  EXPECT_TRUE(screen->Field(1)->enabled);
  // Leaving length-and-angle mode because of the strut shows one message.
  EXPECT_EQ(dialogs.Messages().size(), 1u);
}

// Dive (spec 52) moves in steps of .10 between -6 and 6, and its up arrow lowers the value: 1
// becomes .90. Roll (spec 53) moves in steps of .20 between -10 and 10: 1 up becomes 1.20. A move
// shows two decimals. At a limit the step returns false and the text is left as it was.
TEST_F(FrontScreenTest, SpinnersSnapToTheirGridAndStopAtTheirLimits) {
  struct Case {
    Spinner spinner;
    const char* value;
    bool up;
    const char* shown;
    bool moved;
  };
  const Case cases[] = {
      {Spinner::kDive, "5.95", false, "6.00", true},  // the down arrow lowers the body
      {Spinner::kDive, "6", false, "6", false},       // beep at the limit
      {Spinner::kDive, ".04", false, ".10", true},    // snapped to the grid
      {Spinner::kDive, "-6", true, "-6", false},       {Spinner::kDive, "1", true, ".90", true},
      {Spinner::kRoll, "1", true, "1.20", true},       {Spinner::kRoll, "10", true, "10", false},
      {Spinner::kRoll, "-9.9", false, "-10.00", true}, {Spinner::kRoll, "-10", false, "-10", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const int spec = c.spinner == Spinner::kDive ? 52 : 53;
    specs.SetText(kMenuFront, spec, c.value);
    Open();
    EXPECT_EQ(screen->StepSpinner(c.spinner, c.up), c.moved);
    EXPECT_EQ(screen->Text(spec), c.shown);
  }
}

// Each case starts from Layout with the upper spring pad heights blank. Out and In move both
// sides' X fields and both tracks. Right and Left shift every X the same way, so one track grows
// by 1 and the other shrinks by 1. Raise and Lower change only heights.
TEST_F(FrontScreenTest, WholeLayoutEditsMoveThePointsAndMarkTheChange) {
  struct Case {
    int edit;
    std::optional<std::string> amount;
    std::vector<std::pair<int, std::string>> after;  // spec, text
    bool changed;
  };
  const Case cases[] = {
      {kEditMoveOut, "1", {{0, "28"}, {5, "30"}, {16, "28"}, {39, "31"}, {48, "31"}}, true},
      {kEditMoveRight, "1", {{0, "28"}, {16, "26"}, {39, "31"}, {48, "29"}}, true},
      {kEditMoveLeft, "1", {{0, "26"}, {16, "28"}, {39, "29"}}, true},
      {kEditMoveIn, "2", {{0, "25"}, {48, "28"}}, true},
      {kEditRaise, ".5", {{8, "18.5"}, {12, ""}, {24, "18.5"}, {0, "27"}}, true},
      {kEditLower, "1", {{13, "6"}}, true},
      {kEditRaise, std::nullopt, {{8, "18"}}, false},  // Cancel
      {kEditCopyRightToLeft, {}, {{16, "20"}, {46, "-1"}, {48, "30"}, {50, "200"}, {51, "30"}}, true},
      {kEditCopyLeftToRight, {}, {{0, "27"}, {34, "300"}}, false},  // nothing differs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FrontEditMenuItem(c.edit));
    Layout();
    // Blanked after Layout, so Raise must leave these blanks alone rather than turn them into
    // numbers.
    specs.SetText(kMenuFront, 12, "");  // a blank upper spring pad height stays blank
    specs.SetText(kMenuFront, 28, "");
    Open();
    // Makes the right side differ from the left, so the copy has something to carry across.
    if (c.edit == kEditCopyRightToLeft) {
      screen->WriteText(0, "20");
      screen->WriteText(37, "-1");
    }
    // Only edits before kEditCenter ask for an amount. A nullopt amount acts as Cancel and changes
    // nothing.
    if (c.edit < kEditCenter) dialogs.Typing(c.amount);
    // Cleared after Open and the writes above, so the flag reflects only the edit.
    specs.changed.Clear();
    screen->DoEdit(c.edit);
    for (const auto& [spec, text] : c.after) EXPECT_EQ(screen->Text(spec), text) << spec;
    EXPECT_EQ(specs.changed.front == 1, c.changed);
  }
}

TEST_F(FrontScreenTest, EditAmountsOutOfRangeAreAskedAgainAndZeroTracksCannotCentre) {
  Layout();
  Open();
  // "6" is outside 0 to 5, so the range message follows and the amount is asked again. That makes
  // three dialogs, and the second answer, 1, moves the track from 30 to 31.
  dialogs.Typing("6").Typing("1");
  screen->DoEdit(kEditMoveOut);
  ASSERT_EQ(dialogs.Shown().size(), 3u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Move Out All Measurements");
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "Enter the amount to Move Out all measurements (a number from 0 to 5).\n\nThis will change several "
      "measurements.  If you are not sure of this, click on 'Cancel'.");
  EXPECT_EQ(dialogs.Shown()[1].text, kAmountRangeText);
  EXPECT_EQ(screen->Text(39), "31");

  // Centring: right track 31, left 29.
  screen->WriteText(39, "31");
  screen->WriteText(48, "29");
  screen->WriteText(0, "27");
  screen->WriteText(16, "27");
  screen->DoEdit(kEditCenter);
  EXPECT_EQ(screen->Text(39), "30");
  EXPECT_EQ(screen->Text(48), "30");
  EXPECT_EQ(screen->Text(0), "26");
  EXPECT_EQ(screen->Text(16), "28");

  // With a zero left track, centring is refused with kZeroTrackText and the right track keeps 30.
  screen->WriteText(48, "0");
  screen->DoEdit(kEditCenter);
  EXPECT_EQ(dialogs.Messages().back(), kZeroTrackText);
  EXPECT_EQ(screen->Text(39), "30");
}

TEST_F(FrontScreenTest, TorsionBarQuestionOnLeaving) {
  // The worked case: the right lower arm goes from 14 to 15 under a T. Bar rate of 300, and the
  // program proposes 280.
  const std::string question =
      "The Right Lower Arm Length has changed from 14 to 15 since you last entered a T. Bar Rate.  Changing this "
      "length DOES change the Torsion Bar rate and therefore the Wheel Rate.\n\nAssuming the same Torsion Bar, "
      "this would change the current T.Bar Rate of 300 to 280.  Do you want the program to change this rate from "
      "300 to 280 before you leave the Front Suspension menu ?\n\n(Click on Cancel to stay at this menu.)";
  struct Case {
    const char* rightLength;
    const char* leftLength;
    std::vector<Answer> answers;
    bool leaves;
    const char* rightRate;
    const char* leftRate;
  };
  // Each side that moved more than 0.2 inch is asked on its own, right first. Cancel keeps the
  // screen open and leaves that side's rate; Yes replaces the rate and No keeps it.
  const Case cases[] = {
      {"15", "14", {Answer::Yes}, true, "280", "300"},
      {"15", "14", {Answer::No}, true, "300", "300"},
      {"14.1", "14", {}, true, "300", "300"},  // within 0.2 inch: nothing asked
      {"15", "15", {Answer::Cancel, Answer::Yes}, false, "300", "280"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rightLength);
    Layout();
    specs.SetText(kFrontSuspensionType, "3");
    specs.SetText(kFrontArmEntryMode, "1");  // lengths as typed, not measured from the joints
    specs.SetText(kRightLowerArmLength, "14");
    specs.SetText(kLeftLowerArmLength, "14");
    Open();
    // Counted before the entries, because questions pile up across cases in the same dialogs.
    const size_t asked = dialogs.Questions().size();
    for (Answer a : c.answers) dialogs.Answering(a);
    // Specs 7 and 23 are the right and left lower arm lengths, which mode 1 makes editable.
    Type(7, c.rightLength);
    Type(23, c.leftLength);
    EXPECT_EQ(screen->Leave(), c.leaves);
    EXPECT_EQ(dialogs.Questions().size() - asked, c.answers.size());
    if (!c.answers.empty()) {
      EXPECT_EQ(dialogs.Shown()[asked].title, kTBarQuestionTitle);
      EXPECT_EQ(dialogs.Questions()[asked], question);
    }
    EXPECT_EQ(specs.Text(kRightFrontSpringRate), c.rightRate);
    EXPECT_EQ(specs.Text(kLeftFrontSpringRate), c.leftRate);
  }
  // The right side was cancelled: its reference is still 14, the left one follows its answer.
  EXPECT_EQ(state.files.tBarReferenceLength.right, 14);
  EXPECT_EQ(state.files.tBarReferenceLength.left, 15);
}

TEST_F(FrontScreenTest, ShimChecksRefuseUnusualGeometry) {
  struct Case {
    int type;
    const char* pivotX;
    const char* lowerBallHeight;
    const char* text;  // empty: the calculation may run
  };
  // A pivot X of 27 against a ball joint X of 27, or a lower ball height equal to the upper one,
  // is refused with the unusual-geometry title. Types 1 and 2 cannot be shimmed at all, and that
  // message has an empty title.
  const Case cases[] = {
      {0, "18", "7", ""},
      {0, "27", "7", "The X dimension for Upper Ball Joint is smaller"},
      {3, "18", "18", "The Height dimension for Upper Ball Joint is smaller"},
      {1, "18", "7", kShimTypeText},
      {2, "18", "7", kShimTypeText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Layout();
    specs.SetText(kFrontSuspensionType, std::to_string(c.type));
    specs.SetText(kMenuFront, 1, c.pivotX);
    specs.SetText(kMenuFront, 10, c.lowerBallHeight);
    Open();
    const size_t shown = dialogs.Shown().size();
    // The side is checked only if the shim menu opened, so only one refusal message can appear.
    const bool ok = screen->ShimMenuOpened() && screen->ShimSideChecked(kRightSide);
    EXPECT_EQ(ok, std::string(c.text).empty());
    if (ok) {
      EXPECT_EQ(dialogs.Shown().size(), shown);
      continue;
    }
    EXPECT_NE(dialogs.Shown().back().text.find(c.text), std::string::npos);
    EXPECT_EQ(dialogs.Shown().back().title, c.type == 1 || c.type == 2 ? "" : kUnusualGeometryTitle);
  }
}

TEST_F(FrontScreenTest, OpeningWithCamberFollowingKeepsTheStoredCambers) {
  Layout();
  // With camber change mode 1, Open shows these stored cambers instead of working new ones out
  // from the layout, and Store writes them back unchanged.
  specs.SetText(kRightFrontCamber, "-1.5");
  specs.SetText(kLeftFrontCamber, "2.25");
  specs.SetText(kFrontCamberChangeMode, "1");
  Open();
  EXPECT_EQ(screen->CamberChangeMode(), 1);
  EXPECT_EQ(screen->Text(37), "-1.5");
  EXPECT_EQ(screen->Text(46), "2.25");
  screen->Store();
  EXPECT_EQ(specs.Text(kRightFrontCamber), "-1.5");
  EXPECT_EQ(specs.Text(kFrontCamberChangeMode), "1");
}

TEST_F(FrontScreenTest, SettingsAreReadOnceAndWrittenBack) {
  state.core.config.frontShowsSpindleAngle = 1;
  state.core.config.frontDarkGrey = 1;
  Open();
  EXPECT_TRUE(state.suspension.settingsRead);
  EXPECT_TRUE(screen->View().spindleRow);
  EXPECT_TRUE(screen->Options().darkBackground);
  screen->SetShowSpindleAngle(false);
  EXPECT_FALSE(screen->View().spindleRow);
  Open();  // a later opening keeps this run's choice
  EXPECT_FALSE(screen->View().spindleRow);
}

TEST_F(FrontScreenTest, PrintCommentsTakeTheHelpBoxPlace) {
  specs.comments[kKindFront] = "soft left front\nnew shocks";
  specs.files[kKindVehicle].displayName = "Late-Model";
  Open();
  // The three answers are Cancel, blanks only and a comment. Blanks count as OK with an empty
  // comment.
  dialogs.Typing(std::nullopt).Typing("  ").Typing("run 3");
  EXPECT_FALSE(screen->AskPrintComment(false).has_value());  // Cancel
  // The flag picks the title: false for the report comment, true for the worksheet one.
  EXPECT_EQ(screen->AskPrintComment(true), "");              // OK with no text
  EXPECT_EQ(screen->AskPrintComment(true), "run 3");
  EXPECT_EQ(dialogs.Shown()[0].title, kReportCommentTitle);
  EXPECT_EQ(dialogs.Shown()[1].title, kWorksheetCommentTitle);
  // The typed comment is the first line, and the stored front comment's lines are joined with six
  // spaces. With no typed comment and false, the first line is "Vehicle: " and the display name in
  // lower case.
  EXPECT_EQ(screen->PrintComments("run 3", true, nullptr), "run 3\nsoft left front      new shocks");
  EXPECT_EQ(screen->PrintComments("", false, nullptr),
            "Vehicle: late-model      \nsoft left front      new shocks");
}

TEST(FrontScreenTips, OnePerVisitInTheirOrder) {
  struct Case {
    bool beginner;
    int tipZeroMenu;          // the screen that already showed tip 0 this run (0 none)
    std::vector<int> visits;  // the tip of each visit, -1 none
  };
  const Case cases[] = {
      // Tip 3 never follows on the screen that showed tip 0.
      {true, 0, {kTipInputHelp, kTipFrontLayoutSpecs, kTipExampleFronts, -1}},
      {true, kMenuEngine, {kTipFrontLayoutSpecs, kTipExampleFronts, kTipIntroToChangingSpecs, -1}},
      {false, 0, {kTipFrontLayoutSpecs, -1}},
  };
  for (const Case& c : cases) {
    TipFlags flags;
    SpecScreenTipMemory memory{c.tipZeroMenu};
    // Tip 0 already shown elsewhere this run is marked here as well as remembered in memory.
    if (c.tipZeroMenu != 0) flags.Set(kTipInputHelp, TipFlags::kShownThisRun);
    const std::vector<int> own = FrontScreenTips(c.beginner);
    for (int expected : c.visits) {
      // The chance function always returns 0.95, so the choice depends only on flags, memory and
      // the screen's own tips.
      const int tip = ChooseSpecScreenTip(flags, memory, c.beginner, kMenuFront, own, [] { return 0.95; });
      EXPECT_EQ(tip, expected) << c.beginner << " " << c.tipZeroMenu;
      // Marking the tip as shown makes the next visit move on to the next tip in order, until none
      // is left.
      if (tip >= 0) flags.Set(tip, TipFlags::kShownThisRun);
    }
  }
}

// Opening and leaving each example file must show no dialog, draw something and set no changed
// flag.
TEST_F(FrontScreenTest, EveryExampleOpensWithNoMessageAndNoChange) {
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(P("XFRONT"))) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ReadExample(name);
    Open();
    EXPECT_FALSE(screen->Shown().rcHeightStatic.text.empty());
    EXPECT_FALSE(screen->Drawing().Empty());
    EXPECT_TRUE(screen->Leave());
    EXPECT_EQ(specs.changed, ChangedFlags{});
    ++examples;
  }
  EXPECT_GT(examples, 5);
  EXPECT_TRUE(dialogs.Shown().empty());
}

}  // namespace
}  // namespace ovw::test
