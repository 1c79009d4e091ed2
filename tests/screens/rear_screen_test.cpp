// The rear suspension screen's model: the layout of every type (rows, captions, helps, limits),
// entries with fractions and range checks, the panhard end, the pivot table, caption clicks and
// every example rear suspension opening without a message or a change.
#include "screens/rear_screen.h"

#include <filesystem>

#include "files/vehicle_file.h"
#include "screens/library_windows.h"
#include "screens_fixture.h"

namespace ovw::test {
namespace {

// Tests the rear screen over the shared spec store. Each Open builds a new screen and loads it
// from the store, so anything set in the store beforehand shows on opening.
class RearScreenTest : public ScreensTest {
 protected:
  SpecStore& specs = state.core.specs;
  std::optional<RearScreen> screen;

  RearScreen& Open() {
    screen.emplace(specs, state.core.folder, dialogs);
    screen->Load();
    return *screen;
  }
  // Plays one user entry in order (focus in, edit, focus out) and returns the focus-out result,
  // which says whether the entry was accepted.
  FieldLeaveResult Type(int spec, const std::string& text) {
    screen->FocusEntered(spec);
    screen->TextEdited(spec, text);
    return screen->FocusLeft(spec);
  }
  // A truck-arm car with coil springs: 30 inches each side, springs 20 out, panhard bar.
  void Layout(int type) {
    // Both columns of each row get the same value. values[0] is unused because rows are numbered
    // from 1, so for example row 6 gets "30" and row 8 gets "12".
    specs.SetText(kRearSuspensionType, std::to_string(type));
    const char* values[] = {"", "200", "30", "20", "0", "2", "30", "8", "12"};
    for (int row = 1; row <= kRearRows; ++row) {
      specs.SetText(kMenuRear, RearRowField(row, 0), values[row]);
      specs.SetText(kMenuRear, RearRowField(row, 1), values[row]);
    }
    specs.SetText(kMenuRear, 15, "-10");
  }
  // Reports whether the field is visible on the screen as laid out for the current type.
  bool Shown(int spec) const { return screen->Field(spec)->visible; }
};

TEST_F(RearScreenTest, EachTypeLaysOutItsRows) {
  struct Case {
    int type;
    std::vector<std::string> captions;  // rows 1..8, "" for a hidden row
    std::string leftShown;              // rows 1..8: 1 = the left field shows
    std::string rightShown;
    bool panhard, pivotTable, jacobs, fourLink;
  };
  // Captions for rows 1 to 8 in order; the lists below are derived from these two.
  const std::vector<std::string> coil = {"Spring Rates, lb/in",        "Tire to Centerline, in",
                                         "Spring to Centerline, in",   "Spring Angle, deg",
                                         "Spring to Axle, in",         "Axle to Front Pivot, in",
                                         "Pnhd Bar to Centerline, in", "Panhard Bar Heights, in"};
  const std::vector<std::string> torsion = {
      "T.Bar Rates, lb/in",      "Tire to Centerline, in",     "T.Bar Arm to Centerline, in", "", "",
      "Axle to Front Pivot, in", "Pnhd Bar to Centerline, in", "Panhard Bar Heights, in"};
  std::vector<std::string> ladder = torsion;
  // Ladder types drop the two panhard rows. The simple four link hides row 7 and reuses row 8 for
  // the upper link height. The symmetric four link swaps row 7's caption and hides row 8.
  ladder[6] = ladder[7] = "";
  std::vector<std::string> simple = coil;
  simple[6] = "";
  simple[7] = "Upper Link Ht at Axle, in";
  std::vector<std::string> symmetric = coil;
  symmetric[6] = "Axle to Rear Pivot, in";
  symmetric[7] = "";
  // The shown strings are read per row from 1 to 8. Leaf springs show only rows 1 and 2 in the
  // left column and hide row 3 in both. The simple four link shows row 8 on the left only.
  const Case cases[] = {
      {kRearTrailingArmCoil, coil, "11111111", "11111111", true, false, false, false},
      {kRearTruckArmCoil, coil, "11111111", "11111111", true, false, false, false},
      {kRearLeafSprings,
       {"Spring Rates, lb/in", "Tire to Centerline, in", "", "Spring to Centerline, in",
        "Spring Front to Axle, in", "Spring Front Height, in", "Spring Rear to Axle, in",
        "Spring Rear Height, in"},
       "11000000",
       "11011111",
       false,
       false,
       false,
       false},
      {kRearTrailingArmTorsion, torsion, "11100111", "11100111", true, false, false, false},
      {kRearTruckArmTorsion, torsion, "11100111", "11100111", true, false, false, false},
      {kRearTrailingArmLadder, ladder, "11100100", "11100100", false, true, true, false},
      {kRearTruckArmLadder, ladder, "11100100", "11100100", false, true, true, false},
      {kRearSimpleFourLink, simple, "11111101", "11111100", false, false, false, false},
      {kRearSymmetricFourLink, symmetric, "11111110", "11111110", false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    specs.SetText(kRearSuspensionType, std::to_string(c.type));
    Open();
    const RearLayoutView& v = screen->View();
    for (int row = 1; row <= kRearRows; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(Shown(RearRowField(row, 0)), c.leftShown[row - 1] == '1');
      EXPECT_EQ(Shown(RearRowField(row, 1)), c.rightShown[row - 1] == '1');
      EXPECT_EQ(v.rowVisible[row], !c.captions[row - 1].empty());
      if (v.rowVisible[row]) {
        EXPECT_EQ(v.rowCaption[row], c.captions[row - 1]);
      }
    }
    // The panhard field and the panhard option in the view must agree. Fields 17 and 26 appear
    // exactly when the pivot table does.
    EXPECT_EQ(Shown(kRearPanhardSpec), c.panhard);
    EXPECT_EQ(v.panhardOption, c.panhard);
    EXPECT_EQ(v.pivotTable, c.pivotTable);
    EXPECT_EQ(Shown(17), c.pivotTable);
    EXPECT_EQ(Shown(26), c.pivotTable);
    EXPECT_EQ(v.jacobsSketch, c.jacobs);
    EXPECT_EQ(v.fourLinkSketch, c.fourLink);
    EXPECT_EQ(v.pivotTitle, c.fourLink ? "4 Link Side View" : "Jacobs Ladder Layout");
  }
}

TEST_F(RearScreenTest, HelpTextsAndLimitsFollowTheType) {
  struct Case {
    int type;
    int spec;
    const char* help;
    const char* upper;
    const char* lower;
  };
  // The same spec number can mean different things by type: spec 12 is the spring angle for coil
  // springs but the leaf centerline for leaf springs. A null upper limit means the case checks
  // only the help text.
  const Case cases[] = {
      {kRearTruckArmCoil, 3,
       "Distance from car centerline to the Left spring mount pad, in inches.  For ease of consistent measurements "
       "for front and rear, use the center of the drivetrain (engine, trans, rear axle) as the car's centerline..  "
       "p 50",
       "45", "0"},
      {kRearTruckArmTorsion, 11,
       "Distance from car centerline to the Right torsion bar arm, in inches.  For ease of consistent measurements "
       "for front and rear, use the center of the drivetrain (engine, trans, rear axle) as the car's centerline..  "
       "p 50",
       "45", "0"},
      {kRearTrailingArmCoil, 12,
       "Installed angle of Right spring measured between spring centerline and vertical, in degrees.  Positive "
       "angles tip in toward car centerline at top.  p 51",
       "45", "-45"},
      {kRearTrailingArmCoil, 5,
       "Distance from axle centerline forward to center of the Left spring mount pad, in inches.  If the spring is "
       "behind the the axle, enter a negative (-) number.  p 51",
       "30", "-30"},
      {kRearTrailingArmCoil, 6,
       "Distance from axle centerline forward to attachment point of the Left Trailing Arm on the body, in inches.  "
       "p 51",
       "60", "6"},
      {kRearTruckArmCoil, 14,
       "Distance from axle centerline forward to attachment point of the Right Truck Arm on the body, in inches.  "
       "p 51",
       "60", "10"},
      // The panhard bar's axle end is on the right unless spec 27 says "0".
      {kRearTruckArmCoil, 7,
       "Distance from car centerline to the Pan Hard bar (or J bar) pivot attached to the Frame  on the Left side, "
       "in inches.  For ease of consistent measurements for front and rear, use the center of the drivetrain "
       "(engine, trans, rear axle) as the car's centerline.  p 52",
       "50", "-20"},
      {kRearTruckArmCoil, 16,
       "Distance from ground up to the Pan Hard bar (or J bar) pivot attached to the Axle  on the Right side, in "
       "inches.  p 52",
       "30", "0"},
      {kRearLeafSprings, 12,
       "Distance from car centerline to the center of the leaf springs.  The program assumes the measurements "
       "(not the spring rates) of the Left and Right springs are the same.  For ease of consistent measurements for "
       "front and rear, use the center of the drivetrain (engine, trans, rear axle) as the car's centerline. p 52)",
       "60", "5"},
      {kRearLeafSprings, 13,
       "Distance from axle centerline forward to the leaf spring Front mount on the frame, in inches.  p 52",
       "50", "10"},
      {kRearLeafSprings, 14,
       "Distance from ground up to the leaf spring Front mount on the frame, in inches.  p 52", "30", "2"},
      {kRearLeafSprings, 15,
       "Distance from axle centerline back to the leaf spring Rear mount (usually in shackles attached to the "
       "frame), in inches.  p 53",
       "50", "10"},
      {kRearLeafSprings, 16,
       "Distance from ground up to the leaf spring Rear mount (usually in shackles attached to the frame), in "
       "inches.  p 54",
       "30", "2"},
      {kRearSimpleFourLink, 8,
       "Distance from ground up to the where the upper link attaches to the axle housing.  For a Chevelle 4 Link, "
       "this is usually about 5.5 inches above the heights of the axle shafts.",
       "30", "4"},
      {kRearSymmetricFourLink, 6,
       "Distance from axle centerline forward to attachment point of Upper Link AB on the body, in inches.  p xx",
       "60", "6"},
      {kRearSymmetricFourLink, 15,
       "Distance from axle centerline forward to attachment point of Lower Link DE on the axle, in inches.  p xx",
       "50", "-20"},
      {kRearSymmetricFourLink, 18,
       "Distance out from the car's Centerline of the attachment point of Upper Link AB on the Axle, in inches.  "
       "p xx",
       nullptr, nullptr},
      {kRearSymmetricFourLink, 25,
       "Height of the attachment point of Lower Link DE on the Body, in inches.  p xx", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.spec));
    specs.SetText(kRearSuspensionType, std::to_string(c.type));
    Open();
    EXPECT_EQ(screen->Field(c.spec)->help, c.help);
    if (c.upper) {
      EXPECT_EQ(specs.limits.upperText[c.spec], c.upper);
      EXPECT_EQ(specs.limits.lowerText[c.spec], c.lower);
    }
  }
  // After the symmetric four link, another type puts the pivot helps back as shipped.
  specs.SetText(kRearSuspensionType, "8");
  Open();
  const std::string fourLinkHelp = screen->Field(25)->help;
  // Choosing a type in the list changes the helps at once, without reopening the screen.
  screen->ItemChosen(kRearTypeSpec, kRearTruckArmLadder);
  EXPECT_NE(screen->Field(25)->help, fourLinkHelp);
  EXPECT_EQ(screen->Field(25)->help, "Distance from ground up to the point D (on the body), in inches.");
}

TEST_F(RearScreenTest, EntriesTakeFractionsAndCheckTheRowsRange) {
  struct Case {
    int type;
    int spec;
    const char* typed;
    const char* shown;
    bool warned;
  };
  // A fraction such as "30 1/2" is stored as "30.5". A rejected entry falls back to what Layout
  // stored: "30" for spec 14 (row 6) and "12" for spec 8 (row 8). The same entry "6" passes in
  // spec 6 but fails in spec 14.
  const Case cases[] = {
      {kRearTruckArmCoil, 2, "30 1/2", "30.5", false},
      {kRearTruckArmCoil, 4, "1 1/2", "1.5", false},
      {kRearTruckArmCoil, 6, "6", "6", false},   // the left arm may pivot 6 inches ahead
      {kRearTruckArmCoil, 14, "6", "30", true},  // the right one needs 10
      {kRearTruckArmCoil, 14, "10", "10", false},
      {kRearSymmetricFourLink, 17, "500", "500", false},  // the pivot table is not checked
      {kRearSimpleFourLink, 8, "3", "12", true},
      {kRearSimpleFourLink, 8, "4", "4", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.spec));
    Layout(c.type);
    Open();
    // The flags are cleared after opening, so only the typed entry can set the rear flag to 1.
    specs.changed.Clear();
    const size_t before = dialogs.Shown().size();
    const FieldLeaveResult r = Type(c.spec, c.typed);
    EXPECT_EQ(screen->Text(c.spec), c.shown);
    EXPECT_EQ(r.accepted, !c.warned);
    EXPECT_EQ(dialogs.Shown().size() > before, c.warned);
    // The rear changed flag is set only when the entry was accepted.
    EXPECT_EQ(specs.changed.rear == 1, !c.warned);
  }
  // The warning names the row caption both columns share.
  EXPECT_NE(dialogs.Shown().back().text.find("Upper Link Ht at Axle, in"), std::string::npos);
  Layout(kRearTruckArmCoil);
  Open();
  Type(14, "6");
  EXPECT_NE(dialogs.Shown().back().text.find("Axle to Front Pivot, in"), std::string::npos);
}

TEST_F(RearScreenTest, EveryFieldLeftAndEveryChoiceLaysTheRearOutAgain) {
  Layout(kRearTruckArmCoil);
  Open();
  // The drawing version goes up by one on each field left or choice made, whether or not the value
  // changed.
  const int version = screen->DrawingVersion();
  const std::string rc = screen->Labels().rcHeight;
  EXPECT_FALSE(rc.empty());
  Type(8, "14");  // raise the panhard bar on the left
  Type(16, "14");
  // Two fields were left, so the version is up by two, and the roll centre height label changes
  // with the new panhard heights.
  EXPECT_EQ(screen->DrawingVersion(), version + 2);
  EXPECT_NE(screen->Labels().rcHeight, rc);
  Type(5, "");  // an emptied field redraws too
  EXPECT_EQ(screen->DrawingVersion(), version + 3);
  screen->ItemChosen(kRearPanhardSpec, 0);
  EXPECT_EQ(screen->DrawingVersion(), version + 4);
  specs.changed.Clear();
  // Changing the type marks both the rear and vehicle flags and relays the rows, so row 5 takes
  // the leaf spring caption.
  screen->ItemChosen(kRearTypeSpec, kRearLeafSprings);
  EXPECT_EQ(screen->DrawingVersion(), version + 5);
  EXPECT_EQ(specs.changed.rear, 1);
  EXPECT_EQ(specs.changed.vehicle, 1);
  EXPECT_EQ(screen->View().rowCaption[5], "Spring Front to Axle, in");
}

TEST_F(RearScreenTest, PanhardEndOpensAsRightUnlessStoredAsZero) {
  struct Case {
    const char* stored;
    int shown;
  };
  // Only a stored "0" opens as choice 0; empty, "1" and unreadable text all open as 1.
  for (const Case& c : {Case{"", 1}, Case{"0", 0}, Case{"1", 1}, Case{"x", 1}}) {
    SCOPED_TRACE(c.stored);
    specs.SetText(kRearPanhardAxleEnd, c.stored);
    Open();
    EXPECT_EQ(screen->Selected(kRearPanhardSpec), c.shown);
  }
  specs.SetText(kRearPanhardAxleEnd, "");
  Open();
  // Storing writes the shown choice back, so an empty value becomes "1" after a save.
  screen->Store();
  EXPECT_EQ(specs.Text(kRearPanhardAxleEnd), "1");
  screen->ItemChosen(kRearPanhardSpec, 0);
  screen->Store();
  EXPECT_EQ(specs.Text(kRearPanhardAxleEnd), "0");
  // An empty type is stored as no choice.
  specs.SetText(kRearSuspensionType, "");
  Open();
  // An empty type opens with no item selected (-1), and storing writes that -1 as text.
  EXPECT_EQ(screen->Selected(kRearTypeSpec), -1);
  screen->Store();
  EXPECT_EQ(specs.Text(kRearSuspensionType), "-1");
}

TEST_F(RearScreenTest, CaptionClicksFocusTheLeftFieldElseTheRight) {
  specs.SetText(kRearSuspensionType, std::to_string(kRearLeafSprings));
  Open();
  // A caption click returns the spec it focused. For leaf springs row 5's left field is hidden, so
  // focus goes to 13, while the help box still shows field 5's help.
  EXPECT_EQ(screen->RowCaptionClicked(1), 1);
  EXPECT_EQ(screen->HelpBox(), screen->Field(1)->help);
  EXPECT_EQ(screen->RowCaptionClicked(5), 13);  // the left column is hidden for leaf springs
  EXPECT_EQ(screen->HelpBox(), screen->Field(5)->help);
}

TEST_F(RearScreenTest, ActivationPutsTheFlagsBackAndShowsTheTypeHelp) {
  Layout(kRearTruckArmCoil);
  specs.changed.Clear();
  Open();
  // Opening and loading must not set any changed flag, even with every row filled.
  EXPECT_EQ(specs.changed, ChangedFlags{});
  EXPECT_EQ(screen->HelpBox(), screen->Field(kRearTypeSpec)->help);
  EXPECT_EQ(screen->Title(), "Rear Suspension Specs   [ Untitled ]");
  EXPECT_EQ(RearScreenTips(), std::vector<int>{kTipRearLayoutSpecs});
}

TEST_F(RearScreenTest, PrintCommentsCarryTheVehicleAndTheRearComment) {
  specs.comments[kKindRear] = "Softer right rear\r\nfor the short track";
  Open();
  const std::string report = screen->PrintComments(false, nullptr);
  EXPECT_EQ(report.substr(0, 9), "Vehicle: ");
  // The comment's CR-LF break is replaced by spaces, so it prints as one line after the vehicle
  // line.
  EXPECT_NE(report.find("\nSofter right rear      for the short track"), std::string::npos);
  // The worksheet form of the comments is empty.
  EXPECT_EQ(screen->PrintComments(true, nullptr), "");
  dialogs.Typing(std::nullopt).Typing(std::string("   "));
  EXPECT_FALSE(screen->AskPrintComment(false).has_value());  // Cancel
  // Only blanks typed with OK is treated as no comment, giving an empty string rather than Cancel.
  EXPECT_EQ(screen->AskPrintComment(true), "");              // OK with no text prints no comment
  // The comment box title depends on the worksheet flag: false asks for a report comment, true for
  // a worksheet comment.
  EXPECT_EQ(dialogs.Shown()[0].title, "Report Comment");
  EXPECT_EQ(dialogs.Shown()[1].title, "Worksheet Comment");
}

TEST_F(RearScreenTest, EveryExampleOpensAndDrawsWithNoMessageAndNoChange) {
  int examples = 0;
  // Every file in the example folder is read, opened, drawn and stored back. A file whose store
  // changes any flag, or that raises any dialog, fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(P("XREAR"))) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    FileContext ctx = FileContextOf(state);
    ASSERT_TRUE(ReadSpecFile(ctx, kKindRear, OpenMode::Open, P("XREAR/" + name)).Ok());
    specs.changed.Clear();
    Open();
    EXPECT_FALSE(screen->Drawing().top.Empty());
    EXPECT_FALSE(screen->Labels().rcHeight.empty());
    screen->Store();
    EXPECT_EQ(specs.changed, ChangedFlags{});
    ++examples;
  }
  // The count guards against an empty or misplaced example folder passing with nothing checked.
  EXPECT_GT(examples, 5);
  EXPECT_TRUE(dialogs.Shown().empty());
}

}  // namespace
}  // namespace ovw::test
