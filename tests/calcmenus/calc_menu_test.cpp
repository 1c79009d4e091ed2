// The calculation menus against the shipped definition files: worked examples of every formula,
// the entry check, the questions of "Use Calc Value" and what they write.
#include "calcmenus/calc_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/text_number.h"
#include "support/lap_fixture.h"

namespace ovw::test {
namespace {

// Shipped data sits in a temporary folder with Late Model specs. The memory, T-bar reference,
// screen options and table state live here because Context() hands the menus pointers to them, so
// a menu must not outlive its harness.
struct MenuHarness {
  TempFolder temp;
  ProgramFolder folder;
  SpecStore specs;
  ScriptedDialogs dialogs;
  CalcMenuMemory memory;
  TBarReferenceLength tbar;
  FrontScreenOptions options;
  RollCentreTableState table;
  // Members are built in declaration order, so temp exists before folder takes its path.
  MenuHarness() : folder(temp.Path()) {
    temp.WithShippedData();
    FillLateModel(specs);
  }
  CalcMenuContext Context() {
    CalcMenuContext c{folder, specs, dialogs};
    c.memory = &memory;
    c.tBarReference = &tbar;
    c.frontOptions = &options;
    c.rcTable = &table;
    return c;
  }
  // Each call builds a fresh menu from its definition file and the current specs.
  CalcMenu Open(int number) { return CalcMenu(number, Context()); }
};

// Types a value into an input and leaves it, as the window does.
bool Enter(CalcMenu& m, int position, const std::string& text) {
  // The text before typing is handed to Leave, which puts it back when the entry is refused, as
  // the 400 ring-gear case shows; Leave returns whether the entry was taken.
  const std::string before = m.Input(position) ? m.Input(position)->text : "";
  m.Type(position, text);
  return m.Leave(position, before);
}

// One worked example: pick-list choices and entries in order ("p3=1" picks item 1 of position 3,
// "4=275" types into position 4), then the expected texts of outputs 0 and 1.
struct Example {
  int menu;
  std::vector<std::string> steps;
  std::string out0, out1;
};

void Apply(CalcMenu& m, const std::vector<std::string>& steps) {
  for (const std::string& s : steps) {
    // "p3=1" picks item 1 at position 3, "4=275" types 275 at position 4, and "2=" types an empty
    // text.
    const bool pick = s[0] == 'p';
    const size_t eq = s.find('=');
    // The length given to substr runs past the '=', but stoi stops at it, so "p3=1" still reads 3.
    const int position = std::stoi(s.substr(pick ? 1 : 0, eq));
    if (pick)
      m.Choose(position, std::stoi(s.substr(eq + 1)));
    else
      Enter(m, position, s.substr(eq + 1));
  }
}

// Each example opens a fresh menu. Worked cases: 41 / 10 = 4.10; quick change 4.56 × 20 / 22 =
// 4.145, shown as 4.15; 60 / 20 × 45 / 15 = 9.00; weights 1500 of 2800 = 53.57 %, shown as 53.6;
// 48 × 72 / 144 = 24.00. Menu 12 with the sixth entry equal to the first, 108, gives no result.
TEST(CalcMenuTest, WorkedExamplesOfEveryFormula) {
  const std::vector<Example> examples = {
      {1, {"p1=0", "2=10", "3=41"}, "4.10", ""},
      {1, {"p1=1", "4=20", "5=22"}, "4.15", ""},  // 4.56 filled in by the quick-change choice
      {1, {"p1=5", "2=20", "3=60", "4=15", "5=45"}, "9.00", ""},
      {2, {"1=700", "2=600", "3=800", "4=700"}, "53.6", "53.6"},
      {3, {"1=48", "2=72"}, "24.00", ""},
      {4, {"p1=0", "2=275", "4=40", "5=17"}, "78.2", "10.3"},
      {4, {"p1=2", "6=13"}, "81.7", ""},
      {9, {"p1=0", "2=4", "3=3.48", "4=8"}, "349.8", "5734.0"},
      {10, {"p1=1", "2=1", "4=40", "5=12"}, "187", ""},
      {10, {"p1=0"}, "0", ""},
      {11, {"p2=0", "3=.5", "4=4.5", "5=8"}, "86", ""},
      {11, {"p2=1", "3=1", "4=1", "5=50", "6=.25", "7=2.5"}, "19", ""},
      {12, {"1=108", "2=3000", "3=1500", "p4=1", "5=13", "6=20", "7=1600"}, "32.1", ""},
      {12, {"1=108", "2=3000", "3=1500", "p4=1", "5=13", "6=108", "7=1600"}, "", ""},
      {8, {"p1=3"}, "105", ""},
  };
  for (const Example& e : examples) {
    MenuHarness h;
    CalcMenu m = h.Open(e.menu);
    Apply(m, e.steps);
    // The trace names the menu and the first step so that a failing example can be found.
    SCOPED_TRACE("menu " + std::to_string(e.menu) + " " + e.steps.front());
    EXPECT_EQ(m.Outputs()[0].text, e.out0);
    EXPECT_EQ(m.Outputs()[1].text, e.out1);
    // Output 0 is enabled exactly when it has text.
    EXPECT_EQ(m.Outputs()[0].enabled, !e.out0.empty());
  }
}

TEST(CalcMenuTest, HollowBarInsideDiameterIsKeptBelowTheOutside) {
  MenuHarness h;
  CalcMenu m = h.Open(10);
  Apply(m, {"p1=2", "2=1", "3=1", "4=40", "5=12"});
  // An inside diameter entered equal to the outside is held at 0.98 of it, so the rate uses 1 -
  // 0.98^4 of the solid section.
  const double rate = 0.098 * 11e6 * (1 - std::pow(0.98, 4)) / (40 * 144);
  EXPECT_EQ(m.Outputs()[0].text, FormatNumber(rate, "####0"));
}

// Position 3 takes whole numbers, so 41.7 becomes " 41" with a leading space; position 2 keeps
// 10.5, giving 41 / 10.5 = 3.904, shown as 3.90.
TEST(CalcMenuTest, EntryCheckTruncatesRewritesAndRefuses) {
  MenuHarness h;
  CalcMenu m = h.Open(1);
  m.Choose(1, 0);
  EXPECT_TRUE(Enter(m, 3, "41.7"));  // a whole-number input
  EXPECT_EQ(m.Input(3)->text, " 41");
  EXPECT_TRUE(Enter(m, 2, "10.5"));  // limits set by the calculation are plain numbers
  EXPECT_EQ(m.Input(2)->text, " 10.5");
  EXPECT_EQ(m.Outputs()[0].text, "3.90");
  // 400 is above the 300 limit: the entry is refused, the earlier " 41" comes back, and one
  // Warning names the range.
  EXPECT_FALSE(Enter(m, 3, "400"));
  EXPECT_EQ(m.Input(3)->text, " 41");
  ASSERT_EQ(h.dialogs.Shown().size(), 1u);
  EXPECT_EQ(h.dialogs.Shown()[0].title, "Warning");
  EXPECT_EQ(h.dialogs.Shown()[0].text, "# Teeth, Ring Gear =  400.  Value must be between  5 and  300 .");
  // An emptied input is taken without a check and empties the result.
  EXPECT_TRUE(Enter(m, 3, ""));
  EXPECT_EQ(m.Outputs()[0].text, "");
  EXPECT_FALSE(m.Outputs()[0].enabled);
}

// Every listed menu gets its last pick-list item and the same extreme, negative, zero, non-numeric
// or control-byte text in each typed input; no output may show nan or inf.
TEST(CalcMenuTest, StrangeEntriesNeverShowANumberThatIsNot) {
  MenuHarness h;
  for (int menu : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 33, 40, 41, 44, 50, 51}) {
    for (const char* text : {"1e308", "-1e308", "-5", "abc", "0", "\x01\xff"}) {
      CalcMenu m = h.Open(menu);
      for (const CalcInput& in : m.Inputs())
        if (in.pick) m.Choose(in.position, static_cast<int>(in.items.size()) - 1);
      for (const CalcInput& in : m.Inputs())
        if (!in.pick) Enter(m, in.position, text);
      for (const CalcOutput& o : m.Outputs()) {
        EXPECT_EQ(o.text.find("nan"), std::string::npos) << menu << " " << text;
        EXPECT_EQ(o.text.find("inf"), std::string::npos) << menu << " " << text;
      }
    }
  }
}

// Every spec slot and power-curve cell is filled with the same odd text before each menu is opened
// on its first items, so pre-filled inputs and outputs must stay free of nan and inf.
TEST(CalcMenuTest, StrangeSpecsNeverPreFillANumberThatIsNot) {
  MenuHarness h;
  for (const char* text : {"1e308", "-1e308", "abc", "-3"}) {
    for (int slot = 0; slot < kSpecSlotCount; ++slot) h.specs.SetSlot(slot, text);
    for (auto& row : h.specs.powerCurve) row = {text, text, text};
    for (int menu : {1, 2, 3, 4, 6, 8, 11, 12, 13, 15, 16, 33, 40, 45, 50, 51}) {
      CalcMenu m = h.Open(menu);
      for (const CalcInput& in : m.Inputs())
        if (in.pick) m.Choose(in.position, 0);
      for (const CalcInput& in : m.Inputs()) {
        EXPECT_EQ(in.text.find("nan"), std::string::npos) << menu << " " << text;
        EXPECT_EQ(in.text.find("inf"), std::string::npos) << menu << " " << text;
      }
      for (const CalcOutput& o : m.Outputs()) {
        EXPECT_EQ(o.text.find("nan"), std::string::npos) << menu << " " << text;
        EXPECT_EQ(o.text.find("inf"), std::string::npos) << menu << " " << text;
      }
    }
  }
}

TEST(CalcMenuTest, BlankAndOutsideLimitResultsWriteNothing) {
  MenuHarness h;
  CalcMenu m = h.Open(3);
  // An empty entry leaves no area to use, so Use refuses with a message.
  Apply(m, {"2="});
  EXPECT_FALSE(m.Use());
  EXPECT_EQ(h.dialogs.Messages().back(),
            "No Frontal Area has been calculated.  No Frontal Area can be used.");
  // 100 × 110 / 144 = 76.39 sq ft, above the limit of 40.
  Apply(m, {"1=100", "2=110"});  // 76.39 sq ft, beyond the upper limit of 40
  // No and Cancel keep the menu open and Yes closes it, but none of the three writes the value.
  for (Answer a : {Answer::No, Answer::Cancel, Answer::Yes}) {
    h.dialogs.Answering(a);
    EXPECT_EQ(m.Use(), a == Answer::Yes);
  }
  EXPECT_EQ(
      h.dialogs.Questions().back(),
      "Calculated Frontal Area is outside normal limit of  5 to  40.  Check your inputs as this combination "
      "seems quite unusual.\r\nDo you still want to close this menu?  (If you answer Yes, you will have to "
      "re-enter these numbers again.)");
  EXPECT_FALSE(m.Written().Any());
  // A result equal to a limit is used.
  Apply(m, {"1=60", "2=96"});
  EXPECT_TRUE(m.Use());
  EXPECT_EQ(h.specs.Text(kFrontalArea), "40.00");
  EXPECT_EQ(h.specs.changed.vehicle, 1);
}

// A 41-tooth pinion on a 10-tooth ring asks about the unusual pair: No keeps the menu open, and a
// second Yes answers the limits question, closing with 4.86 unchanged. A kept quick change writes
// 4.15 and axle type 3; type 2 answered No still writes 4.44 with axle type 0; type 5 answered Yes
// then No stays open.
TEST(CalcMenuTest, UnusualGearsAndQuickChangeQuestions) {
  struct Case {
    int type;
    std::vector<std::string> steps;
    std::vector<Answer> answers;
    bool closes;
    std::string ratio, axleType;
  };
  const std::vector<Case> cases = {
      {0, {"2=41", "3=10"}, {Answer::No}, false, "4.86", "0"},
      {0, {"2=41", "3=10"}, {Answer::Yes, Answer::Yes}, true, "4.86", "0"},  // then beyond the limits
      {1, {"4=20", "5=22"}, {Answer::Yes}, true, "4.15", "3"},
      {2, {"4=20", "5=22"}, {Answer::No}, true, "4.44", "0"},
      {5, {"2=60", "3=20", "4=45", "5=15"}, {Answer::Yes, Answer::No}, false, "4.86", "0"},
  };
  for (const Case& c : cases) {
    MenuHarness h;
    CalcMenu m = h.Open(1);
    m.Choose(1, c.type);
    Apply(m, c.steps);
    for (Answer a : c.answers) h.dialogs.Answering(a);
    EXPECT_EQ(m.Use(), c.closes) << c.type;
    EXPECT_EQ(h.specs.Text(kAxleRatio), c.ratio);
    EXPECT_EQ(h.specs.Text(kRearAxleType), c.axleType);
    // Every queued answer must be used, so each case asks exactly as many questions as it lists.
    EXPECT_TRUE(h.dialogs.AllAnswersUsed());
  }
  MenuHarness h;
  CalcMenu m = h.Open(1);
  m.Choose(1, 0);
  Apply(m, {"2=41", "3=10"});
  h.dialogs.Answering(Answer::No);
  m.Use();
  // The pinion-larger-than-ring dialog is checked once, by title and full text.
  EXPECT_EQ(h.dialogs.Shown().back().title, "Unusual Gear Combination");
  EXPECT_EQ(
      h.dialogs.Questions().back(),
      "For most situations, # Teeth, Pinion Gear will be less than # Teeth, Ring Gear.  (Check page 65 in "
      "the manual.)\r\n\r\nUse calculated value anyway?");
}

// The entered weights total 2800 against the 3000 spec, so a question offers the new total; Yes
// writes 2800, No keeps 3000. Rear 53.6 and cross 1400 / 2800 = 50.0 are written either way.
TEST(CalcMenuTest, WeightsAskForTheTotalOnlyWhenItDiffers) {
  for (Answer a : {Answer::Yes, Answer::No}) {
    MenuHarness h;
    CalcMenu m = h.Open(2);
    Apply(m, {"1=700", "2=600", "3=800", "4=700"});
    h.dialogs.Answering(a);
    EXPECT_TRUE(m.Use());
    EXPECT_EQ(h.specs.Text(kRearWeightPercent), "53.6");
    EXPECT_EQ(h.specs.Text(kCrossWeightPercent), "50.0");
    EXPECT_EQ(h.specs.Text(kVehicleWeight), a == Answer::Yes ? "2800" : "3000");
    EXPECT_EQ(
        h.dialogs.Questions().back(),
        "Do you want the Vehicle Weight for the weights you entered here of 2800 pounds to be used as the "
        "Vehicle Weight in the Vehicle Specs menu?\r\n\r\nVehicle Weight is currently set to 3000 pounds.");
  }
  MenuHarness h;
  // 2803 is within 3 lb of 2800, so no question is asked.
  h.specs.SetText(kVehicleWeight, "2803");
  CalcMenu m = h.Open(2);
  Apply(m, {"1=700", "2=600", "3=800", "4=700"});
  EXPECT_TRUE(m.Use());  // within 3 lb: no question
  EXPECT_TRUE(h.dialogs.Questions().empty());
}

TEST(CalcMenuTest, TireMenusOfferTheSecondResult) {
  // Menus 4 and 5 write their own side's rear circumference and ask about the tread width; menu 7
  // always writes the width and asks about both rear circumferences.
  for (int menu : {4, 5, 7}) {
    for (Answer a : {Answer::Yes, Answer::No}) {
      MenuHarness h;
      CalcMenu m = h.Open(menu);
      Apply(m, {"p1=0", "2=275", "4=40", "5=17"});
      h.dialogs.Answering(a);
      EXPECT_TRUE(m.Use());
      const bool yes = a == Answer::Yes;
      if (menu == 7) {
        EXPECT_EQ(h.specs.Text(kRearTreadWidth), "10.3");
        EXPECT_EQ(h.specs.Text(kLeftRearCircumference), yes ? "78.2" : "88");
        EXPECT_EQ(h.specs.Text(kRightRearCircumference), yes ? "78.2" : "89");
      } else {
        EXPECT_EQ(h.specs.Text(menu == 4 ? kLeftRearCircumference : kRightRearCircumference), "78.2");
        EXPECT_EQ(h.specs.Text(kRearTreadWidth), yes ? "10.3" : "10");
      }
    }
  }
  MenuHarness h;
  CalcMenu m = h.Open(7);
  // Menu 7's first pick list has two items.
  EXPECT_EQ(m.Input(1)->items.size(), 2u);
}

// The specs name a matched engine, so changing them asks first; answer a goes to that question and
// Yes to the next. The power input shows 350 and the RPM input the curve's peak-power 6000.
TEST(CalcMenuTest, PowerEstimateReplacesTheCurve) {
  for (Answer a : {Answer::Yes, Answer::No}) {
    MenuHarness h;
    h.specs.SetText(kMatchedExampleEngine, "Crate 602");
    h.specs.SetText(kMatchedExampleMethod, "2");
    h.specs.powerCurve[13] = {"9000", "100", "171"};
    CalcMenu m = h.Open(6);
    EXPECT_EQ(m.Input(2)->text, "350");
    EXPECT_EQ(m.Input(5)->text, "6000");  // the curve's peak-power RPM
    Apply(m, {"p1=0", "p3=2", "2=360"});
    ASSERT_FALSE(m.Outputs()[0].text.empty());
    // Answering returns the dialogs, so the second answer chains onto the first.
    h.dialogs.Answering(a).Answering(Answer::Yes);
    EXPECT_EQ(m.Use(), a == Answer::Yes);
    EXPECT_EQ(
        h.dialogs.Questions().front(),
        "Changing this value means these specs no longer match:\r\n\r\n    Crate 602\r\n\r\nChange this "
        "spec anyway?");
    // No leaves the curve as it was, first row at 3000 rpm, and records no writes.
    if (a == Answer::No) {
      EXPECT_EQ(h.specs.powerCurve[0].rpm, "3000");
      EXPECT_FALSE(m.Written().Any());
      continue;
    }
    // Yes replaces the curve: the matched engine is cleared, method 0 is set, 360 cubic inches are
    // written, row 13 of the old curve is emptied and the engine-changed count is raised.
    EXPECT_TRUE(m.Written().curve);
    EXPECT_EQ(h.specs.Text(kMatchedExampleEngine), "");
    EXPECT_EQ(h.specs.Text(kPowerCurveMethod), "0");
    EXPECT_EQ(h.specs.Text(kCubicInches), "360");
    EXPECT_EQ(h.specs.powerCurve[13], PowerCurveRow{});  // nothing of the old engine stays
    EXPECT_FALSE(h.specs.powerCurve[7].rpm.empty());
    EXPECT_EQ(h.specs.changed.engine, 1);
  }
}

// Location 1 writes the right front only, 2 writes both, 0 the left; with no location chosen
// nothing is written and the menu stays open. A coil rate on front type 3 asks about the spring
// type; rear type 7 with a coil needs no question, rear type 2 does.
TEST(CalcMenuTest, SpringMenusAskAboutTheKindAndTheLocation) {
  struct Case {
    int menu, suspensionType, springType, location;
    std::vector<Answer> answers;
    bool closes;
    std::vector<std::pair<SpecSlot, std::string>> expected;
  };
  const std::vector<Case> cases = {
      {11, 0, 0, 1, {}, true, {{kRightFrontSpringRate, "86"}, {kLeftFrontSpringRate, "300"}}},
      {11, 0, 0, 2, {}, true, {{kRightFrontSpringRate, "86"}, {kLeftFrontSpringRate, "86"}}},
      {11, 3, 0, 0, {Answer::No}, false, {{kLeftFrontSpringRate, "300"}}},
      {11, 3, 0, 0, {Answer::Yes}, true, {{kLeftFrontSpringRate, "86"}}},
      {11, 0, 0, -1, {}, false, {{kRightFrontSpringRate, "400"}}},
      {15, 7, 0, 0, {}, true, {{kLeftRearSpringRate, "86"}, {kRightRearSpringRate, "200"}}},  // four-link
                                                                                              // coil
      {15, 2, 0, 1, {Answer::No}, false, {{kRightRearSpringRate, "200"}}},
  };
  for (const Case& c : cases) {
    MenuHarness h;
    h.specs.SetText(c.menu == 11 ? kFrontSuspensionType : kRearSuspensionType,
                    std::to_string(c.suspensionType));
    CalcMenu m = h.Open(c.menu);
    // The location is chosen before the spring type, then the same .5, 4.5 and 8 entries give 86
    // in every case.
    m.Choose(1, c.location);
    m.Choose(2, c.springType);
    Apply(m, {"3=.5", "4=4.5", "5=8"});
    for (Answer a : c.answers) h.dialogs.Answering(a);
    EXPECT_EQ(m.Use(), c.closes) << c.menu << " " << c.suspensionType;
    for (const auto& [slot, text] : c.expected) EXPECT_EQ(h.specs.Text(slot), text) << c.menu;
    EXPECT_TRUE(h.dialogs.AllAnswersUsed());
  }
  MenuHarness h;
  h.specs.SetText(kFrontSuspensionType, "3");
  CalcMenu m = h.Open(11);
  m.Choose(1, 1);
  m.Choose(2, 0);
  Apply(m, {"3=.5", "4=4.5", "5=8"});
  h.dialogs.Answering(Answer::No);
  m.Use();
  EXPECT_EQ(h.dialogs.Shown().back().title, "Spring Type Does Not Match Suspension Spring Type");
  EXPECT_EQ(h.dialogs.Questions().back(),
            "You have calculated a Spring Rate for a Coil Spring.  However, the current Front Suspension is "
            "specified as using Torsion Bars.\r\n\r\nDo you still want to use this calculated Spring Rate?");
}

TEST(CalcMenuTest, SpringTypeFollowsTheSuspension) {
  // Pairs of rear suspension type and the spring-type choice the menu opens on.
  const std::vector<std::pair<int, int>> rear = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {6, 2}, {7, 0}, {8, 0}};
  for (const auto& [type, expected] : rear) {
    MenuHarness h;
    h.specs.SetText(kRearSuspensionType, std::to_string(type));
    CalcMenu m = h.Open(15);
    EXPECT_EQ(m.Input(2)->choice, expected) << type;
  }
}

// Front type 3 opens on spring type 2 and relabels input 5 as the lower arm. Right takes 14 and
// left 15; with both, the arms differ by 1, so the length stays at 15 and input 6 is disabled.
TEST(CalcMenuTest, TorsionBarTakesTheLowerArmAndRemembersIt) {
  MenuHarness h;
  h.specs.SetText(kFrontSuspensionType, "3");
  h.specs.SetText(kRightLowerArmLength, "14");
  h.specs.SetText(kLeftLowerArmLength, "15");
  CalcMenu m = h.Open(11);
  EXPECT_EQ(m.Input(2)->choice, 2);
  EXPECT_EQ(m.Input(5)->caption, "Lower Control Arm, in");
  m.Choose(1, 1);
  EXPECT_EQ(m.Input(5)->text, "14");
  m.Choose(1, 0);
  EXPECT_EQ(m.Input(5)->text, "15");
  m.Choose(1, 2);  // the arms differ by 0.2 or more: the length stays
  EXPECT_EQ(m.Input(5)->text, "15");
  EXPECT_FALSE(m.Input(6)->enabled);
  Apply(m, {"3=1", "4=40"});
  // Left is chosen again before Use, so the kept reference goes to the left side: 15 there and 0
  // on the right.
  m.Choose(1, 0);
  EXPECT_TRUE(m.Use());
  EXPECT_EQ(h.tbar.left, 15);
  EXPECT_EQ(h.tbar.right, 0);
  EXPECT_EQ(h.specs.changed.front, 1);
}

// With the table's other settings, dive choice 3 and entry 3 would need more than 11 columns, so
// the increment moves back to choice 2 after a message; the note then shows 5 rows by 7 columns.
TEST(CalcMenuTest, TableSettingsMoveTheIncrementToFit) {
  MenuHarness h;
  CalcMenu m = h.Open(33);
  Apply(m, {"p1=1", "2=0", "5=-2", "6=2", "p7=2"});
  h.dialogs.Answering(Answer::Yes);
  Apply(m, {"p4=3", "3=3"});
  EXPECT_EQ(m.Input(4)->choice, 2);  // 0.25 in -> 0.5 in: 7 columns
  EXPECT_NE(std::find(h.dialogs.Messages().begin(), h.dialogs.Messages().end(),
                      "Dive Increment must be increased to stay within 11 as Max Number of Columns."),
            h.dialogs.Messages().end());
  EXPECT_NE(m.Note().find("5 rows x 7 columns."), std::string::npos);
  EXPECT_TRUE(m.Use());
  EXPECT_EQ(h.table.settings.diveCode, 2);
  EXPECT_EQ(h.table.settings.orientation, 1);
  // After Use the result button reads OK/Exit.
  EXPECT_EQ(m.ResultButton(), "OK/Exit");
}

// The cases reach the table's corners and edges: temperatures below 0 C or above 40 C fall to the
// end rows, and depressions past 20 C fall to the driest column.
TEST(CalcMenuTest, WetBulbTableCornersAndEdges) {
  MenuHarness h;
  struct Case {
    double dry, wet;
    int rh;
  };
  const std::vector<Case> cases = {
      {32, 32, 100},                     // row 0, column 0 alone
      {68, 60.8, 66},                    // 20 C with a 4 C depression
      {104, 104, 100}, {120, 120, 100},  // above 40 C: the 40 C row
      {68, 32, 0},                       // 20 C depression: the table's driest column
      {68, 20, 0},                       // a larger depression counts as 20 C
      {20, 20, 100},                     // below freezing counts as 0 C
  };
  for (const Case& c : cases)
    EXPECT_EQ(WetBulbHumidity(h.folder, c.dry, c.wet), c.rh) << c.dry << " " << c.wet;
  // With the table file removed the result is 0.
  std::filesystem::remove(h.temp / "CALC" / "RHDATA.CLC");
  EXPECT_EQ(WetBulbHumidity(h.folder, 68, 60.8), 0);
}

TEST(CalcMenuTest, DewPointWritesAndOffersTheAirTemperature) {
  for (Answer a : {Answer::Yes, Answer::No}) {
    MenuHarness h;
    CalcMenu m = h.Open(50);
    // The air temperature is pre-filled from the specs as 70.
    EXPECT_EQ(m.Input(2)->text, "70");
    m.Choose(1, 1);
    Apply(m, {"4=68", "5=60.8"});
    ASSERT_FALSE(m.Outputs()[0].text.empty());
    h.dialogs.Answering(a);
    EXPECT_TRUE(m.Use());
    EXPECT_EQ(h.specs.Text(kDewPointOrHumidity), m.Outputs()[0].text);
    // Yes also writes the 68 dry bulb as the air temperature; No keeps 70.
    EXPECT_EQ(h.specs.Text(kAirTemperature), a == Answer::Yes ? "68" : "70");
    EXPECT_EQ(h.dialogs.Shown().back().title, "Use This Dry Bulb Temp Also?");
  }
  MenuHarness h;
  CalcMenu m = h.Open(51);
  m.Choose(1, 0);
  Apply(m, {"3=70"});
  EXPECT_EQ(m.Outputs()[0].text, "100.0");
  // Clearing the input clears the result rather than leaving 100.0.
  Apply(m, {"3="});
  EXPECT_EQ(m.Outputs()[0].text, "");  // never the old value
}

TEST(CalcMenuTest, ShimsGiveTheThicknessAndTheNewCamber) {
  MenuHarness h;
  // Twelve right-side values are written at indices 0-11 and again at 16-27 of group 3, with four
  // left blank.
  const char* right[] = {"24", "10", "26", "8", "", "", "", "", "17", "16", "7", "8"};
  for (int i = 0; i < 12; ++i)
    if (*right[i]) {
      h.specs.SetText(3, i, right[i]);
      h.specs.SetText(3, i + 16, right[i]);
    }
  h.specs.SetText(kRightFrontCamber, "-2");
  CalcMenu m = h.Open(13);
  // The title ends with the side the menu works on.
  EXPECT_EQ(m.Title().substr(m.Title().size() - 13), " - Right Side");
  m.Choose(1, 0);
  m.Choose(2, 1);
  m.Choose(3, 2);
  m.Choose(4, 1);
  // Output 0 is the shim thickness, output 2 the current camber -2 and output 1 the new camber.
  EXPECT_EQ(m.Outputs()[0].text, ".2500");
  EXPECT_EQ(m.Outputs()[2].text, "-2");
  ASSERT_FALSE(m.Outputs()[1].text.empty());
  h.dialogs.Answering(Answer::Yes);
  EXPECT_TRUE(m.Use());
  EXPECT_EQ(h.specs.Text(kRightFrontCamber), m.Outputs()[1].text);
  // Use writes the new camber and changes the group 3 geometry, and the chosen shim stays in
  // memory for the side.
  EXPECT_NE(h.specs.Text(3, 0), "24");
  EXPECT_EQ(h.memory.shims[0].sixteenths, 2);
  CalcMenu again = h.Open(13);  // the side's choices come back
  EXPECT_EQ(again.Input(3)->choice, 2);
  // Choice 0 at position 2 is No Shim Change, which leaves no thickness to use.
  again.Choose(2, 0);
  EXPECT_FALSE(again.Use());
  EXPECT_EQ(h.dialogs.Messages().back(),
            "You have select 'No Shim Change' as the Shim Type, so there is no Shim Thickness to be used.");
}

// Both finder callbacks are stubs: find returns each case's finding, and the comment appears only
// for a front frequency above 3. Choice 0 writes two values; a 3.5 front frequency raises a
// question and No keeps nothing; choice 2 writes on front type 2 but is refused on A-arms; choices
// 4 and 3 write the group 4 values listed.
TEST(CalcMenuTest, FlldFinderSentenceFindingAndKeeping) {
  struct Case {
    int choice, frontType, rearType;
    FlldFinding finding;
    std::vector<Answer> answers;
    bool keeps;
    std::vector<std::pair<std::pair<int, int>, std::string>> written;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, {55, 1.1, {}, 1.5, 1.6}, {}, true, {{{3, 34}, "440"}, {{3, 43}, "330"}}},
      {0, 0, 0, {55, 1.1, {}, 3.5, 1.6}, {Answer::No}, false, {}},  // unusual frequencies kept back
      {2, 2, 0, {55, 6, 5, 1.5, 1.6}, {}, true, {{{3, 8}, "8"}, {{3, 24}, "9"}}},
      {2, 0, 0, {55, 6, 5, 1.5, 1.6}, {}, false, {}},  // not for A-arms
      {4, 0, 7, {55, 12, 10, 1.5, 1.6}, {}, true, {{{4, 8}, "11"}}},
      {3, 0, 0, {55, 0.5, {}, 1.5, 1.6}, {}, true, {{{4, 9}, "100"}, {{4, 1}, "87.5"}}},
  };
  for (const Case& c : cases) {
    MenuHarness h;
    h.specs.SetText(kFrontSuspensionType, std::to_string(c.frontType));
    h.specs.SetText(kRearSuspensionType, std::to_string(c.rearType));
    h.specs.SetText(3, 8, "7");
    h.specs.SetText(3, 24, "8");
    CalcMenuContext context = h.Context();
    FlldAnalysis a;
    a.currentFlld = 50;
    a.frontFrequency = 1.4;
    a.rearFrequency = 1.5;
    a.find = [&](int, double) { return std::optional<FlldFinding>(c.finding); };
    a.frequencyComments = [](double front, double) {
      return front > 3 ? std::string("Front too stiff.") : "";
    };
    context.flld = a;
    CalcMenu m(16, context);
    EXPECT_EQ(m.Input(2)->text, "53.0");  // front weight 48 % + 5
    // Output 0 shows the current FLLD of 50, and the sentence grades the pre-filled 53 target as
    // tighter.
    EXPECT_EQ(m.Outputs()[0].text, "50.0");
    EXPECT_EQ(m.Sentence(), "This change tends to make the car somewhat tighter than its current setup.");
    EXPECT_FALSE(m.FindNowEnabled());
    // Nothing has been found yet, so Use refuses.
    EXPECT_FALSE(m.Use());  // nothing found yet
    m.Choose(1, c.choice);
    Enter(m, 2, "55");
    m.FindNow();
    EXPECT_EQ(m.Outputs()[3].text, "55.0");
    EXPECT_EQ(m.Outputs()[2].text, "1.40 / 1.50");
    for (Answer ans : c.answers) h.dialogs.Answering(ans);
    EXPECT_EQ(m.Use(), c.keeps) << c.choice;
    std::map<std::pair<int, int>, std::string> expected(c.written.begin(), c.written.end());
    // Written().specs maps each group and index to its text exactly as listed.
    EXPECT_EQ(m.Written().specs, expected) << c.choice;
  }
  MenuHarness h;
  CalcMenuContext context = h.Context();
  FlldAnalysis a;
  a.currentFlld = 50;
  // This finding reaches 48 for a target of 70, too far off to be accepted.
  a.find = [](int, double) {
    return std::optional<FlldFinding>(FlldFinding{48, 2, {}, 0, 0});
  };  // too far off
  context.flld = a;
  CalcMenu m(16, context);
  m.Choose(1, 1);  // the bar, with no bar length
  // With no bar length set on the front screen, a message says no bar can be found.
  EXPECT_EQ(
      h.dialogs.Messages().back(),
      "No Roll Bar Length has been entered in the Front Suspension screen, so a Roll Bar can not be found.");
  // 50.1 against the current 50 grades as no significant change.
  Enter(m, 2, "50.1");
  EXPECT_EQ(m.Sentence(), "This change tends to make the car show no significant change.");
  Enter(m, 2, "70");
  m.FindNow();
  EXPECT_EQ(m.Outputs()[3].text, "");
  EXPECT_NE(h.dialogs.Messages().back().find("could not be found close to 70%"), std::string::npos);
}

TEST(CalcMenuTest, DefinitionFilesMissingOrDamaged) {
  MenuHarness h;
  // Without cght.CLC, menu 12 still opens but has no inputs, and Use refuses.
  std::filesystem::remove(h.temp / "CALC" / "cght.CLC");
  CalcMenu empty = h.Open(12);
  EXPECT_TRUE(empty.Available());
  EXPECT_TRUE(empty.Inputs().empty());
  EXPECT_FALSE(empty.Use());
  // Cut short in the middle of a pick-list, with a count that is no number.
  const CalcMenuDefinition cut =
      ParseCalcMenuFile({"T", "R", "10", "0", "0", "n", "x", "3", "1", "1", "2", "G", "cmbType", "9", "a"});
  // A count that is no number leaves the pick list with the one item read before the lines ran
  // out, and no outputs.
  EXPECT_TRUE(cut.outputNames.empty());
  ASSERT_EQ(cut.inputs.size(), 1u);
  EXPECT_EQ(cut.inputs[0].items, std::vector<std::string>{"a"});
  const CalcMenuDefinition huge = ParseCalcMenuFile({"T", "R", "10", "0", "0", "N", "99", "a",   "b", "c",
                                                     "d", "e", "f",  "g", "h", "3", "1",  "1e9", "0", "G"});
  // The output count of 99 is not followed; seven names are read.
  EXPECT_EQ(huge.outputNames.size(), 7u);
  // There is no definition for menu 99, so it is unavailable.
  EXPECT_EQ(CalcMenu(99, h.Context()).Available(), false);
  // The definition file's name differs only in letter case, and menu 1 still takes its title from
  // it.
  h.temp.Write("CALC/Finldrve.clc", "Lower case\r\n");
  std::filesystem::remove(h.temp / "CALC" / "finldrve.CLC");
  EXPECT_EQ(h.Open(1).Title(), "Lower case");
}

}  // namespace
}  // namespace ovw::test
