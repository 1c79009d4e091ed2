// The spec-screen protocol: loading, storing, entry checks with the "Warning" box, keyboard.
#include "core/spec_screen.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

TEST(FractionEntries, WholeNumbersAndFractionsBecomeDecimals) {
  struct Case {
    const char* typed;
    bool ok;
    double value;
    const char* text;
  };
  // A backslash is taken as a fraction bar, blanks around the entry are dropped, values are
  // rounded to three decimals (2/3 gives .667), and the text drops trailing zeros and a leading
  // zero. A zero denominator or a non-digit part makes the entry fail.
  const Case cases[] = {
      {"1 3/4", true, 1.75, "1.75"},  {"3/4", true, 0.75, ".75"},     {"7\\8", true, 0.875, ".875"},
      {"-1 1/2", true, -1.5, "-1.5"}, {" 2/3 ", true, 0.667, ".667"}, {"6/3", true, 2, "2"},
      {"12.50", true, 12.5, "12.5"},  {"3/0", false, 0, ""},          {"1/x", false, 0, ""},
      {"0/4", true, 0, "0"},
  };
  for (const auto& c : cases) {
    const FractionEntry e = ReadFractionEntry(c.typed);
    EXPECT_EQ(e.ok, c.ok) << c.typed;
    if (!c.ok) continue;
    EXPECT_DOUBLE_EQ(e.value, c.value) << c.typed;
    EXPECT_EQ(e.text, c.text) << c.typed;
  }
}

TEST(WarningNumberForms, LimitsCarryTheirLeadingBlank) {
  struct Case {
    float value;
    const char* upperText;  // nullptr: a lower limit
    const char* shown;
  };
  // A lower limit gets a leading blank unless it is negative. An upper limit whose text is a
  // whole-number limit is shown by its whole part (4.001 gives " 4"); otherwise its value is shown
  // with the same blank rule. The upper text is trimmed first, as " 1.001 " shows.
  const Case cases[] = {
      {0, nullptr, " 0"},        {-10, nullptr, "-10"},
      {0.5f, nullptr, " .5"},    {-0.25f, nullptr, "-.25"},
      {100, nullptr, " 100"},    {10000, "10000", " 10000"},
      {4.001f, "4.001", " 4"},   {10000.001f, "10000.001", " 10000"},
      {0.1f, ".1", " .1"},       {-5, "-5", "-5"},
      {1.001f, " 1.001 ", " 1"}, {250.5f, "250.5", " 250.5"},
  };
  for (const auto& c : cases) {
    std::string shown = c.upperText ? WarningUpperLimit(c.value, c.upperText) : WarningLowerLimit(c.value);
    EXPECT_EQ(shown, c.shown) << c.value;
  }
}

TEST(WarningNumberForms, WholeText) {
  // The same limit forms are used inside the sentence, which gives two blanks after "between" and
  // one before the final point.
  EXPECT_EQ(RangeWarningText("Vehicle Weight, lbs", "12000", 100, 10000, "10000"),
            "Vehicle Weight, lbs = 12000.  Value must be between  100 and  10000 .");
  EXPECT_EQ(RangeWarningText("Lift Coefficient", "-3", -2, 1, "1"),
            "Lift Coefficient = -3.  Value must be between -2 and  1 .");
  // The .001 upper limit of a whole-number spec is shown without its fraction.
  EXPECT_EQ(RangeWarningText("Driver", "9", 0, 7.001f, "7.001"),
            "Driver = 9.  Value must be between  0 and  7 .");
}

TEST(WholeNumberRule, RoundsHalfUp) {
  // A limit text ending in .001 marks a whole-number spec; .01 does not, and neither does an empty
  // text.
  EXPECT_TRUE(IsWholeNumberLimit("4.001"));
  EXPECT_TRUE(IsWholeNumberLimit("10000.001"));
  EXPECT_FALSE(IsWholeNumberLimit("4.01"));
  EXPECT_FALSE(IsWholeNumberLimit(""));
  EXPECT_EQ(RoundHalfUp(2.6), 3);
  EXPECT_EQ(RoundHalfUp(2.4), 2);
  EXPECT_EQ(RoundHalfUp(2.5), 3);
  // Halves round toward plus infinity, so -2.5 gives -2 and not -3.
  EXPECT_EQ(RoundHalfUp(-2.5), -2);
  EXPECT_EQ(RoundHalfUp(-2.6), -3);
  // A value just below 2.5 must still give 2.
  EXPECT_EQ(RoundHalfUp(2.4999999999999996), 2);
}

// A match-screen-like fixture: three entries and two pick-lists of menu 7.
class SpecScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each entry has four lines: caption, help, upper limit, lower limit. The .001 upper limits
    // make the RPM specs and both pick lists whole-number specs, while the lap time upper limit of
    // 600 allows decimals.
    dir.Write("OVWHELP/help7.txt",
              "Lowest RPM\r\nRPM in the middle of the turns.\r\n20000.001\r\n500\r\n"
              "Highest RPM\r\nRPM at the end of the straight.\r\n20000.001\r\n500\r\n"
              "Lap Time, seconds\r\nYour lap time.\r\n600\r\n.1\r\n"
              "Power Curve\r\nKeep or estimate.\r\n1.001\r\n0\r\n"
              "Engine Description\r\nEngine type.\r\n24.001\r\n0\r\n");
    // Two items for spec 3 and three for spec 4, so a stored 7 is outside the list.
    dir.Write("COMBO/CMB7-3", "Estimate & Adjust Power Curve\r\nKeep Current Power Curve\r\n");
    dir.Write("COMBO/CMB7-4",
              "350 CFM 2BBL, Stock Heads\r\n500 CFM 2BBL, Stock Heads\r\nCart, 2 Stroke, Stock\r\n");
    // Pick-list specs store their item index as text, and "-1" means nothing is chosen.
    store.SetText(7, 0, "4200");
    store.SetText(7, 1, "6800");
    store.SetText(7, 2, "15.85");
    store.SetText(7, 3, "1");
    store.SetText(7, 4, "-1");
  }
  // emplace destroys any earlier model, so each call gives a new, loaded screen over the same
  // store, folder and dialogs, and references from an earlier call must not be used afterwards.
  SpecScreenModel& Screen(int componentKind = kKindVehicle) {
    auto layout = SpecScreenLayout::ForMenu(7, "Match Vehicle Lap Times", 0, 4, componentKind);
    model.emplace(store, folder, dialogs, layout);
    model->Load();
    return *model;
  }
  // Types a text into a field and leaves it, as a person does.
  FieldLeaveResult Enter(SpecScreenModel& s, int spec, const std::string& text) {
    // FocusEntered must come first: it records the text that a refused entry is restored to.
    s.FocusEntered(spec);
    s.TextEdited(spec, text);
    return s.FocusLeft(spec);
  }

  test::TempFolder dir;
  ProgramFolder folder{dir.Path()};
  SpecStore store;
  test::ScriptedDialogs dialogs;
  std::optional<SpecScreenModel> model;
};

TEST_F(SpecScreenTest, LoadFillsCaptionsLimitsTextsAndSelections) {
  auto& s = Screen();
  // Load records the screen's menu in the store.
  EXPECT_EQ(store.currentMenu, 7);
  EXPECT_EQ(s.Field(2)->caption, "Lap Time, seconds");
  EXPECT_EQ(s.Field(2)->help, "Your lap time.");
  // Load copies the help limits into store.limits, indexed by spec, both as text and as a number.
  EXPECT_EQ(store.limits.upperText[0], "20000.001");
  EXPECT_FLOAT_EQ(store.limits.lower[2], 0.1f);
  EXPECT_EQ(s.Text(2), "15.85");
  EXPECT_EQ(s.Field(3)->items.size(), 2u);
  EXPECT_EQ(s.Selected(3), 1);
  EXPECT_EQ(s.Selected(4), -1);  // "-1" opens with nothing chosen
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(SpecScreenTest, EmptyOrOutOfListIndexOpensWithNoSelection) {
  store.SetText(7, 3, "");
  store.SetText(7, 4, "7");
  auto& s = Screen();
  EXPECT_EQ(s.Selected(3), -1);
  EXPECT_EQ(s.Selected(4), -1);
}

TEST_F(SpecScreenTest, LoadingNeverSetsAChangedFlag) {
  // Load leaves whatever flags are already set, and a reload after Clear leaves them all clear.
  store.changed = ChangedFlags{0, 1, 0, 1};
  Screen(kKindEngine);
  EXPECT_EQ(store.changed, (ChangedFlags{0, 1, 0, 1}));
  store.changed.Clear();
  model->Load();
  EXPECT_EQ(store.changed, ChangedFlags{});
}

TEST_F(SpecScreenTest, UnreadablePickListIsReportedAndKeepsTheStoredChoice) {
  std::filesystem::remove(dir / "COMBO/CMB7-4");
  store.SetText(7, 4, "2");
  auto& s = Screen();
  // A missing pick-list file gives exactly one message, and Load still finishes.
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0],
            "Combo Data for Menu #7, Spec #4 is not readable.  You may need to reinstall this program.");
  EXPECT_TRUE(s.Field(4)->items.empty());
  EXPECT_EQ(s.Selected(4), -1);
  s.Store();
  // Store writes back the index that was stored, even though the field shows no selection, so a
  // missing file does not erase the user's choice.
  EXPECT_EQ(store.Text(7, 4), "2");
}

TEST_F(SpecScreenTest, WholeNumberSpecsRoundHalfUpAndFieldsAreRewritten) {
  auto& s = Screen();
  struct Case {
    int spec;
    const char* typed;
    const char* shown;
  };
  // Whole-number specs round half up; others keep their decimals but lose trailing zeros and the
  // leading zero. Text after the number is dropped (" 4500abc" gives "4500"), and exponent form is
  // read (1.5e1 gives 15).
  const Case cases[] = {
      {0, "2600.6", "2601"}, {0, "2600.4", "2600"}, {0, "2600.5", "2601"}, {0, " 4500abc", "4500"},
      {2, "15.50", "15.5"},  {2, " 16", "16"},      {2, "0.5", ".5"},      {2, "1.5e1", "15"},
  };
  for (const auto& c : cases) {
    auto r = Enter(s, c.spec, c.typed);
    EXPECT_TRUE(r.checked && r.accepted) << c.typed;
    EXPECT_EQ(s.Text(c.spec), c.shown) << c.typed;
  }
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(SpecScreenTest, WholeNumberRuleOnTheLimitItself) {
  auto& s = Screen();
  EXPECT_TRUE(Enter(s, 1, "20000.4").accepted);  // rounds to 20000, inside 20000.001
  EXPECT_EQ(s.Text(1), "20000");
  auto r = Enter(s, 1, "20000.6");  // rounds to 20001
  EXPECT_FALSE(r.accepted);
  // A refusal shows one box titled "Warning" with the range text.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Warning");
  EXPECT_EQ(dialogs.Shown()[0].text, "Highest RPM = 20001.  Value must be between  500 and  20000 .");
}

TEST_F(SpecScreenTest, OutOfRangeRestoresThePreviousTextAndFocus) {
  auto& s = Screen();
  EXPECT_TRUE(Enter(s, 2, "18.2").accepted);
  auto r = Enter(s, 2, "700");
  EXPECT_TRUE(r.checked);
  EXPECT_FALSE(r.accepted);
  EXPECT_EQ(r.focusBack, 2);
  EXPECT_EQ(s.Text(2), "18.2");  // the text it had on receiving focus, not the loaded one
  EXPECT_EQ(dialogs.Messages().back(), "Lap Time, seconds = 700.  Value must be between  .1 and  600 .");

  // A refused field that is disabled does not take focus back.
  s.SetEnabled(0, false);
  // The refused text is still undone: 100 is below 500, and the field returns to 4200.
  EXPECT_FALSE(Enter(s, 0, "100").focusBack);
  EXPECT_EQ(s.Text(0), "4200");
}

TEST_F(SpecScreenTest, NoFurtherCheckUntilAFieldGetsFocusAgain) {
  auto& s = Screen();
  Enter(s, 2, "700");
  // After a refusal, leaving any field is not checked until some field receives focus, so a second
  // warning cannot follow the first while focus is moving back.
  ASSERT_TRUE(s.AfterWarning());
  s.TextEdited(0, "1");  // another field left before focus came back
  EXPECT_FALSE(s.FocusLeft(0).checked);
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  s.FocusEntered(2);
  EXPECT_FALSE(s.AfterWarning());
}

TEST_F(SpecScreenTest, SingleLimitsJudgeEntriesInSinglePrecision) {
  auto& s = Screen();
  EXPECT_TRUE(Enter(s, 2, ".1").accepted);  // .1 in single precision is just above .1
  EXPECT_FALSE(Enter(s, 2, ".09").accepted);
  // 1e300 is beyond single precision and is refused as well, and the field keeps its last accepted
  // text .1.
  EXPECT_FALSE(Enter(s, 2, "1e300").accepted);
  EXPECT_EQ(s.Text(2), ".1");
}

TEST_F(SpecScreenTest, EmptyEntryIsAcceptedWithoutCheck) {
  auto& s = Screen();
  auto r = Enter(s, 2, "");
  EXPECT_FALSE(r.checked);
  EXPECT_TRUE(r.accepted);
  EXPECT_EQ(s.Text(2), "");
  // A non-numeric entry reads as 0 and is judged as 0.
  EXPECT_FALSE(Enter(s, 2, "fast").accepted);
  EXPECT_EQ(dialogs.Messages().back(), "Lap Time, seconds = 0.  Value must be between  .1 and  600 .");
}

TEST_F(SpecScreenTest, ChangedFlagsFollowTheScreensComponent) {
  auto& vehicle = Screen(kKindVehicle);
  Enter(vehicle, 2, "15.9");
  // Every accepted change sets the first flag; an engine screen also sets the second flag and a
  // rear screen the fourth.
  EXPECT_EQ(store.changed, (ChangedFlags{1, 0, 0, 0}));

  store.changed.Clear();
  auto& engine = Screen(kKindEngine);
  Enter(engine, 2, "16");
  EXPECT_EQ(store.changed, (ChangedFlags{1, 1, 0, 0}));

  store.changed.Clear();
  auto& rear = Screen(kKindRear);
  rear.FocusEntered(3);
  rear.ItemChosen(3, 0);
  EXPECT_EQ(store.changed, (ChangedFlags{1, 0, 0, 1}));

  // Passing through a field without typing changes nothing.
  store.changed.Clear();
  auto& front = Screen(kKindFront);
  front.FocusEntered(1);
  front.FocusLeft(1);
  front.ItemChosen(3, 1);  // the item already chosen
  EXPECT_EQ(store.changed, ChangedFlags{});
}

TEST_F(SpecScreenTest, OnlyAnAcceptedEntryThatDiffersIsAChange) {
  auto& s = Screen(kKindEngine);
  // Refused: the typing is undone and nothing counts as changed.
  s.FocusEntered(2);
  s.TextEdited(2, "9999");
  EXPECT_EQ(store.changed, ChangedFlags{});
  EXPECT_FALSE(s.FocusLeft(2).accepted);
  // Typing alone sets no flag, and a refused entry leaves the flags unchanged.
  EXPECT_EQ(store.changed, ChangedFlags{});
  // The same value typed another way is no change either.
  EXPECT_TRUE(Enter(s, 2, "15.850").accepted);
  EXPECT_EQ(store.changed, ChangedFlags{});
  // Blanking a field is a change.
  Enter(s, 2, "");
  // Going from 15.85 to an empty field counts as a change, although an empty entry is not
  // range-checked.
  EXPECT_EQ(store.changed, (ChangedFlags{1, 1, 0, 0}));
}

TEST_F(SpecScreenTest, StoreWritesTextsAndPickListIndexes) {
  auto& s = Screen();
  Enter(s, 0, "3900");
  s.ItemChosen(3, 0);
  s.ItemChosen(4, 2);
  s.Store();
  EXPECT_EQ(store.Text(7, 0), "3900");
  EXPECT_EQ(store.Text(7, 2), "15.85");
  // Store writes each chosen index as text, and a cleared choice (-1) is stored as "-1".
  EXPECT_EQ(store.Text(7, 3), "0");
  EXPECT_EQ(store.Text(7, 4), "2");
  s.ItemChosen(4, -1);
  s.Store();
  EXPECT_EQ(store.Text(7, 4), "-1");
}

TEST_F(SpecScreenTest, KeyboardMovesAndArrowsLeaveThePickListAsItWas) {
  auto& s = Screen();
  // Enter and Down move to the next field and Up to the previous one; both wrap around the five
  // fields and skip disabled ones.
  EXPECT_EQ(s.KeyPressed(0, NavKey::kEnter), 1);
  EXPECT_EQ(s.KeyPressed(1, NavKey::kDown), 2);
  EXPECT_EQ(s.KeyPressed(1, NavKey::kUp), 0);
  EXPECT_EQ(s.KeyPressed(4, NavKey::kEnter), 0);  // wraps round
  EXPECT_EQ(s.KeyPressed(0, NavKey::kUp), 4);
  s.SetEnabled(1, false);
  EXPECT_EQ(s.KeyPressed(0, NavKey::kDown), 2);  // skips a disabled field

  s.FocusEntered(3);
  // An arrow key in a list moves focus on, and the list's own change to its selection that follows
  // is ignored until focus enters the list again.
  EXPECT_EQ(s.KeyPressed(3, NavKey::kDown), 4);
  s.ItemChosen(3, 0);  // the list's own arrow handling; ignored
  s.FocusLeft(3);
  EXPECT_EQ(s.Selected(3), 1);
  EXPECT_EQ(store.changed, ChangedFlags{});
  s.FocusEntered(3);
  s.ItemChosen(3, 0);  // a real choice after focus came back
  EXPECT_EQ(s.Selected(3), 0);
}

TEST_F(SpecScreenTest, LabelClickShowsHelpAndFocusesTheField) {
  auto& s = Screen();
  // A click shows the field's help and returns the field to focus; for a disabled field nothing is
  // focused, but its help is still shown.
  EXPECT_EQ(s.LabelClicked(1), 1);
  EXPECT_EQ(s.HelpBox(), "RPM at the end of the straight.");
  s.SetEnabled(4, false);
  EXPECT_FALSE(s.LabelClicked(4));
  EXPECT_EQ(s.HelpBox(), "Engine type.");
  s.FocusEntered(2);
  EXPECT_EQ(s.HelpBox(), "Your lap time.");
}

TEST_F(SpecScreenTest, TitleNamesTheComponentOrUntitled) {
  SpecScreenModel engine(store, folder, dialogs,
                         SpecScreenLayout::ForMenu(1, "Engine Specs", 0, 2, kKindEngine, kKindEngine));
  // With the extra kKindEngine argument, the title carries the name from store.files[kKindEngine],
  // or "Untitled" when there is no file.
  EXPECT_EQ(engine.Title(), "Engine Specs   [ Untitled ]");
  store.files[kKindEngine] = {"/lib/ENGINE/sbc358.eng", "sbc358.eng"};
  EXPECT_EQ(engine.Title(), "Engine Specs   [ sbc358.eng ]");
  EXPECT_EQ(Screen().Title(), "Match Vehicle Lap Times");
}

TEST_F(SpecScreenTest, MissingHelpFileLeavesCaptionsAndChecksNothing) {
  auto& s = Screen();
  std::filesystem::remove(dir / "OVWHELP/help7.txt");
  // Limits that another screen left behind must not judge this screen's entries.
  store.limits.upper[2] = 1;
  store.limits.upperText[2] = "1";
  s.Load();
  // The caption from the earlier load remains, but no limits are applied to this screen's entries.
  EXPECT_EQ(s.Field(2)->caption, "Lap Time, seconds");
  EXPECT_TRUE(Enter(s, 2, "99999").accepted);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(SpecScreenTest, ShortHelpFileKeepsWhatItHas) {
  dir.Write("OVWHELP/help7.txt",
            "Lowest RPM\r\nRPM in the turns.\r\n20000.001\r\n500\r\nHighest RPM\r\nTop RPM.\r\n");
  auto& s = Screen();
  EXPECT_EQ(s.Field(1)->caption, "Highest RPM");
  EXPECT_TRUE(s.Field(2)->caption.empty());
  // Spec 1 has a caption but no limits, so any value is accepted, while spec 0 still has both
  // limits and is checked.
  EXPECT_TRUE(Enter(s, 1, "90000").accepted);  // its limits are missing
  EXPECT_FALSE(Enter(s, 0, "90000").accepted);
}

TEST_F(SpecScreenTest, ScreenGivenListsAndHelpEntryCount) {
  dir.Write("OVWHELP/help3.txt",
            "Right Upper Ball Joint X, in\r\nX of A.\r\n60\r\n5\r\n0\r\nlabel help 0\r\n");
  // A layout built by hand: field 60 takes its items from the layout rather than from a COMBO
  // file, and helpEntries stops the help reading after one entry, so the lines that follow are not
  // taken as a second entry.
  SpecScreenLayout layout;
  layout.menu = 3;
  layout.componentKind = kKindFront;
  layout.specs = {0, 1, 60};
  layout.fixedItems = {{60, {"Left", "Right"}}};
  layout.helpEntries = 1;
  store.SetText(3, 60, "1");
  SpecScreenModel s(store, folder, dialogs, layout);
  s.Load();
  // No message is shown for field 60, although no COMBO file for it exists.
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(s.Selected(60), 1);
  EXPECT_EQ(s.Field(0)->caption, "Right Upper Ball Joint X, in");
  EXPECT_TRUE(s.Field(1)->caption.empty());  // the label-help tail is not an entry
}

}  // namespace
}  // namespace ovw
