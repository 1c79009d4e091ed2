// The Vehicle Specs screen's model: the stagger entry, the aerodynamics presets, the corner
// weights and the tire-size tip.
#include "screens/vehicle_screen.h"

#include "core/text_number.h"
#include "screens_fixture.h"

namespace ovw::test {
namespace {

// specs refers into the state, and Open builds a new screen in the optional each time, so the
// screen loads whatever specs held just before the call. Type plays a user entering a field,
// editing it and leaving it, and returns what leaving reports.
class VehicleScreenTest : public ScreensTest {
 protected:
  SpecStore& specs = state.core.specs;
  FakeTipDisplay tips;
  std::optional<VehicleScreen> screen;

  VehicleScreen& Open() {
    screen.emplace(specs, state.core.folder, dialogs, state.core.config.tips);
    screen->SetTipDisplay(&tips);
    screen->Load();
    return *screen;
  }
  FieldLeaveResult Type(int spec, const std::string& text) {
    screen->FocusEntered(spec);
    screen->TextEdited(spec, text);
    return screen->FocusLeft(spec);
  }
};

// The letter, in either case, names the rear tire to recompute while the other is kept, with
// stagger as right minus left. For example, "l -3" keeps the right at 87 and makes the left 87 -
// (-3) = 90. A result outside the field's limits is refused: 199 + 4 = 203 is over 200.
TEST_F(VehicleScreenTest, StaggerEntry) {
  const std::string side = kStaggerSideText;
  const std::string range = kStaggerRangeText;
  struct Case {
    const char* what;
    std::string left, right;
    std::vector<std::optional<std::string>> answers;
    std::string leftAfter, rightAfter, stagger;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"lower-case l keeps the right", "80", "87", {"l -3"}, "90.", "87", "-3.", {}},
      {"R keeps the left", "86", "87", {"R 2.5"}, "86", "88.5", "2.5", {}},
      {"no side letter asks again", "86", "87", {"2.5", "r 1"}, "86", "87.", "1.", {side}},
      {"out of range asks again", "86", "87", {"R 9", std::nullopt}, "86", "87", "1.0", {range}},
      {"empty answer cancels", "86", "87", {""}, "86", "87", "1.0", {}},
      {"kept side empty",
       "",
       "87",
       {"R 2"},
       "",
       "87",
       "",
       {"Enter the Left rear tire circumference first; the stagger is figured from it."}},
      {"kept side 0",
       "80",
       "0",
       {"L 2"},
       "80",
       "0",
       "",
       {"Enter the Right rear tire circumference first; the stagger is figured from it."}},
      {"result beyond the field's limits",
       "199",
       "199",
       {"R 4"},
       "199",
       "199",
       ".0",
       {"Right Rear Tire Circumference, in = 203.  Value must be between  10 and  200 ."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Dialogs and specs are replaced each round so scripted answers and values do not leak between
    // cases.
    dialogs = ScriptedDialogs();
    specs = SpecStore();
    specs.SetText(kLeftRearCircumference, c.left);
    specs.SetText(kRightRearCircumference, c.right);
    for (const auto& a : c.answers) dialogs.Typing(a);
    Open();
    const bool changed = screen->StaggerClicked();
    EXPECT_EQ(screen->Text(16), c.leftAfter);
    EXPECT_EQ(screen->Text(17), c.rightAfter);
    EXPECT_EQ(screen->StaggerText(), c.stagger);
    EXPECT_EQ(dialogs.Messages(), c.messages);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown()[0].title, kStaggerTitle);
    EXPECT_EQ(dialogs.Shown()[0].text, kStaggerPrompt);
    // A change counts once as a vehicle change and shows the tire-size tip once.
    EXPECT_EQ(specs.changed.vehicle, changed ? 1 : 0);
    EXPECT_EQ(tips.shown.size(), changed ? 1u : 0u);
    // The tip flags and the record of shown tips are reset, so the next case's change can show the
    // tip again.
    state.core.config.tips = TipFlags();
    tips.shown.clear();
  }
}

// Choosing a preset item fills drag, lift and frontal area, which are fields 9 to 11, and locks
// them. Item 0 leaves the last values in place and unlocks them. The cases run in order on one
// screen.
TEST_F(VehicleScreenTest, AerodynamicsPresetsFillAndLockTheirFields) {
  struct Case {
    int item;
    std::array<std::string, 3> after;  // drag, lift, frontal area
    bool enabled;
  };
  const Case cases[] = {
      {1, {".72", ".30", "23"}, false},  // Poor Bomber: drag x 1.3
      {6, {".32", ".00", "20"}, false},  // V Good Late Model, good downforce
      {11, {".90", "-.50", "17"}, false},
      {0, {".90", "-.50", "17"}, true},  // the racer's own values again: kept as they are, editable
  };
  specs.SetText(kAeroType, "0");
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    screen->ItemChosen(kAeroType.Spec(), c.item);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(screen->Text(9 + i), c.after[i]);
      EXPECT_EQ(screen->Field(9 + i)->enabled, c.enabled);
    }
  }
}

// With a weight of 3000 and 50 % entries, each corner gets 750. Entering 55 for spec 3 puts 0.55 ×
// 3000 = 1650 on the cross pair and the remaining 1350 on the other pair.
TEST_F(VehicleScreenTest, CornerWeightsFollowTheEntriesAndExplainThemselves) {
  for (auto [spec, text] : {std::pair{0, "3000"}, {1, "50"}, {2, "50"}, {3, "50"}})
    specs.SetText(2, spec, text);
  Open();
  EXPECT_EQ(screen->CornerWeightTexts(), (std::array<std::string, 4>{"750", "750", "750", "750"}));
  Type(3, "55");
  const auto w = screen->CornerWeightTexts();
  EXPECT_EQ(NumericValue(w[1]) + NumericValue(w[2]), 1650);  // cross: right front + left rear
  EXPECT_EQ(NumericValue(w[0]) + NumericValue(w[3]), 1350);
  screen->CornerWeightClicked();
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{
                "To change these Weights, click on one of the Clc buttons by the Weight % inputs "
                "and use that calculation menu."});
}

// Only a change the field accepts counts. Retyping the same value or going past the limits shows
// no tip. The first accepted change shows the tip and refigures the stagger: 88 - 87 = 1.0. Later
// changes in the same run show nothing more.
TEST_F(VehicleScreenTest, TireSizeTipOnTheFirstAcceptedRearCircumferenceChange) {
  specs.SetText(kLeftRearCircumference, "86");
  specs.SetText(kRightRearCircumference, "88");
  Open();
  EXPECT_EQ(screen->StaggerText(), "2.0");
  Type(16, "86");   // the same value is no change
  Type(16, "400");  // refused by its limits
  EXPECT_TRUE(tips.shown.empty());
  Type(16, "87");
  ASSERT_EQ(tips.shown.size(), 1u);
  EXPECT_EQ(tips.shown[0].tip, kTipTireSizes);
  EXPECT_EQ(screen->StaggerText(), "1.0");
  Type(17, "90");
  dialogs.Typing("R 3");
  screen->StaggerClicked();
  EXPECT_EQ(tips.shown.size(), 1u);  // once a run
}

TEST_F(VehicleScreenTest, ClcButtonsOpenTheirCalculationMenus) {
  // Pairs of a spec and the calculation menu its Clc button opens. Spec 5 has no menu.
  const std::pair<int, int> menus[] = {{0, 2},  {3, 2},  {4, 12}, {6, 1}, {11, 3},
                                       {16, 4}, {17, 5}, {18, 7}, {19, 8}};
  for (auto [spec, menu] : menus) EXPECT_EQ(VehicleCalcMenu(spec), menu) << spec;
  EXPECT_EQ(VehicleCalcMenu(5), std::nullopt);
}

}  // namespace
}  // namespace ovw::test
