// The engine screen's model: the cell edit, the example-engine question, Add/Reduce HP,
// Re-Sort and the clean-up question, the displacement, the peak-RPM check, and visits that
// change nothing.
#include "screens/engine_screen.h"

#include <filesystem>

#include "core/power_curve.h"
#include "core/text_number.h"
#include "files/vehicle_file.h"
#include "screens/library_windows.h"
#include "screens_fixture.h"

namespace ovw::test {
namespace {

// Each test seeds power-curve rows and specs through Row, MatchExample and SetText, then builds an
// EngineScreen over the fixture's spec store. It drives the screen as the keyboard would:
// CellEntered, CellEdited and CellLeft for the table, FocusEntered, TextEdited and FocusLeft for
// the displacement, and AddHp, ReduceHp, ReSort and Leave for the buttons and for leaving. The
// results are read back from the screen's cells, fields and texts, from the store's texts and
// changed flags, and from what the scripted dialogs recorded. Answers must be queued before the
// call that asks. Cases that need their own record use a fresh ScriptedDialogs and emplace a new
// screen over it.
class EngineScreenTest : public ScreensTest {
 protected:
  SpecStore& specs = state.core.specs;
  std::optional<EngineScreen> screen;

  EngineScreen& Open() {
    // Load follows construction so the cells show the rows seeded beforehand.
    screen.emplace(specs, state.core.folder, dialogs);
    screen->Load();
    return *screen;
  }
  // Types into a cell and leaves it, as a racer does.
  CellLeaveResult Type(int row, int column, const std::string& text) {
    screen->CellEntered(row, column);
    screen->CellEdited(row, column, text);
    // CellLeft returns whether the text was taken and whether focus goes back to the cell.
    return screen->CellLeft(row, column);
  }
  void Row(int row, std::string rpm, std::string tq, std::string hp) {
    // Writes straight into the store, so it must come before Open for the screen to show the row.
    specs.powerCurve[row] = {std::move(rpm), std::move(tq), std::move(hp)};
  }
  void MatchExample() {
    // Marking the store as matching a named example is what makes later edits ask before changing
    // it.
    specs.SetText(kPowerCurveMethod, "4");
    specs.SetText(kMatchedExampleEngine, "Built-358-Super-Late-Model");
    specs.SetText(kMatchedExampleMethod, "0");
  }
};

TEST_F(EngineScreenTest, CellEditFillsTheRowOrRefuses) {
  struct Case {
    const char* what;
    std::array<std::string, 3> row;  // before
    int column;
    std::string typed;
    std::array<std::string, 3> after;
    std::string warning;  // empty: accepted
  };
  const std::string erase = "\n\nTo erase a number, press the <Delete> key of the <Space Bar>.";
  // The numbers follow hp = torque × rpm / 5252: 400 × 6000 / 5252 ≈ 457, and 457 × 5252 / 400 ≈
  // 6000. A torque below 100 keeps one decimal, and 100.4 becomes 100. A computed value out of
  // range is refused like a typed one: 20 × 5252 / 400 ≈ 263 RPM, and 5000 × 7000 / 5252 ≈ 6664
  // HP. The erase hint is added only when the value read is 0.
  const Case cases[] = {
      {"RPM beside torque gives HP", {"", "400", ""}, kColumnRpm, "6000", {"6000", "400", "457"}, ""},
      {"RPM beside HP only gives torque", {"", "", "457"}, kColumnRpm, "6000", {"6000", "400", "457"}, ""},
      {"torque beside RPM gives HP", {"5252", "", ""}, kColumnTorque, "50.25", {"5252", "50.25", "50.3"}, ""},
      {"small torque keeps its decimals", {"", "", ""}, kColumnTorque, "99.6", {"", "99.6", ""}, ""},
      {"large torque is a whole number", {"", "", ""}, kColumnTorque, "100.4", {"", "100", ""}, ""},
      {"RPM is a whole number", {"", "", ""}, kColumnRpm, "5000.5", {"5001", "", ""}, ""},
      {"HP without RPM gives RPM", {"", "400", ""}, kColumnHp, "457", {"6000", "400", "457"}, ""},
      {"blank torque blanks HP too", {"5000", "400", "381"}, kColumnTorque, "", {"5000", "", ""}, ""},
      {"blank HP blanks torque too", {"5000", "400", "381"}, kColumnHp, " ", {"5000", "", ""}, ""},
      {"blank RPM blanks only RPM", {"5000", "400", "381"}, kColumnRpm, "", {"", "400", "381"}, ""},
      {"RPM above its limit",
       {"5000", "400", "381"},
       kColumnRpm,
       "40000",
       {"5000", "400", "381"},
       "RPM = 40000.  This value must be between  500 and  30000 ."},
      {"torque of 0",
       {"5000", "400", "381"},
       kColumnTorque,
       "0",
       {"5000", "400", "381"},
       "Torque = 0.  This value must be between  1 and  6000 ." + erase},
      {"letters read as 0",
       {"", "", ""},
       kColumnHp,
       "lots",
       {"", "", ""},
       "HP = 0.  This value must be between  1 and  6000 ." + erase},
      {"HP above its limit",
       {"5000", "400", "381"},
       kColumnHp,
       "6000.6",
       {"5000", "400", "381"},
       "HP = 6001.  This value must be between  1 and  6000 ."},
      {"a computed RPM below 500 is not written",
       {"", "400", ""},
       kColumnHp,
       "20",
       {"", "400", ""},
       "RPM = 263.  This value must be between  500 and  30000 ."},
      {"a computed HP above 6000 is not written",
       {"", "5000", ""},
       kColumnRpm,
       "7000",
       {"", "5000", ""},
       "HP = 6664.  This value must be between  1 and  6000 ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDialogs fresh;
    // The state's dialog port and the screen both get this case's record, so no earlier dialog
    // shows up here.
    state.ports.dialogs = &fresh;
    // The flags are cleared so they reflect only this edit. {1, 1, 0, 0} is the set an accepted
    // edit leaves.
    specs.changed.Clear();
    Row(3, c.row[0], c.row[1], c.row[2]);
    screen.emplace(specs, state.core.folder, fresh);
    screen->Load();
    CellLeaveResult r = Type(3, c.column, c.typed);
    EXPECT_EQ((std::array<std::string, 3>{screen->Cell(3, 0), screen->Cell(3, 1), screen->Cell(3, 2)}),
              c.after);
    if (c.warning.empty()) {
      EXPECT_TRUE(r.accepted);
      EXPECT_TRUE(fresh.Shown().empty());
      EXPECT_EQ(specs.changed, (ChangedFlags{1, 1, 0, 0}));
    } else {
      EXPECT_FALSE(r.accepted);
      EXPECT_TRUE(r.focusBack);
      ASSERT_EQ(fresh.Shown().size(), 1u);
      EXPECT_EQ(fresh.Shown()[0].title, "Warning");
      EXPECT_EQ(fresh.Shown()[0].text, c.warning);
      // A refused entry is no change.
      EXPECT_EQ(specs.changed, ChangedFlags{});
    }
  }
}

TEST_F(EngineScreenTest, PassingThroughACellChangesNothing) {
  Row(0, "5000", "400", "381");
  Open();
  // Retyping the same HP, and leaving an empty cell empty, must leave no changed flag.
  Type(0, kColumnHp, "381");
  Type(1, kColumnRpm, "");
  EXPECT_EQ(specs.changed, ChangedFlags{});
  EXPECT_EQ(screen->Cell(0, kColumnHp), "381");
}

TEST_F(EngineScreenTest, ChangingAnExampleAsksFirst) {
  Row(0, "5000", "400", "381");
  MatchExample();
  Open();
  // A matched example adds its name as the last method item and selects it.
  EXPECT_EQ(screen->Field(kEngineMethodSpec)->items.back(), "Built-358-Super-Late-Model");
  EXPECT_EQ(screen->Selected(kEngineMethodSpec), 4);

  dialogs.Answering(Answer::No);
  // Answering No refuses the edit: focus goes back, the torque stays 400 and the example stays
  // matched. The question defaults to No.
  CellLeaveResult r = Type(0, kColumnTorque, "410");
  EXPECT_FALSE(r.accepted);
  EXPECT_TRUE(r.focusBack);
  EXPECT_EQ(screen->Cell(0, kColumnTorque), "400");
  EXPECT_EQ(specs.Text(kMatchedExampleEngine), "Built-358-Super-Late-Model");
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, kExampleQuestionTitle);
  EXPECT_EQ(dialogs.Shown()[0].text,
            "Changing this value means these specs no longer match:\n\n    Built-358-Super-Late-Model\n\n"
            "Change this spec anyway?");
  EXPECT_EQ(dialogs.Shown()[0].defaultButton, Answer::No);

  dialogs.Answering(Answer::Yes);
  // Accepted, the HP follows from the new torque: 410 × 5000 / 5252 ≈ 390. The example is cleared,
  // the method menu drops back to four items and nothing is selected.
  EXPECT_TRUE(Type(0, kColumnTorque, "410").accepted);
  EXPECT_EQ(screen->Cell(0, kColumnHp), "390");
  EXPECT_EQ(specs.Text(kPowerCurveMethod), "");  // the example's method 0, written "#"
  EXPECT_EQ(specs.Text(kMatchedExampleEngine), "");
  EXPECT_EQ(specs.Text(kMatchedExampleMethod), "");
  EXPECT_EQ(screen->Field(kEngineMethodSpec)->items.size(), 4u);
  EXPECT_EQ(screen->Selected(kEngineMethodSpec), -1);

  // The displacement asks the same question; the example is gone now, so nothing is asked.
  screen->FocusEntered(kDisplacementSpec);
  screen->TextEdited(kDisplacementSpec, "362");
  EXPECT_TRUE(screen->FocusLeft(kDisplacementSpec).accepted);
  screen->Store();
  EXPECT_EQ(specs.Text(kPowerCurveMethod), "");
}

TEST_F(EngineScreenTest, DisplacementQuestionAndDisplays) {
  specs.SetText(kCubicInches, "358");
  MatchExample();
  Open();
  // The cc and liter displays are derived from the 358 cubic inches when the screen loads.
  EXPECT_EQ(screen->CcText(), "5867.6");
  EXPECT_EQ(screen->LiterText(), "5.87");
  dialogs.Answering(Answer::No);
  screen->FocusEntered(kDisplacementSpec);
  screen->TextEdited(kDisplacementSpec, "362");
  FieldLeaveResult r = screen->FocusLeft(kDisplacementSpec);
  EXPECT_FALSE(r.accepted);
  // The refused field's spec number comes back as focusBack, and the old 358 is restored.
  EXPECT_EQ(r.focusBack, kDisplacementSpec);
  EXPECT_EQ(screen->Text(kDisplacementSpec), "358");
  EXPECT_EQ(specs.changed, ChangedFlags{});
  // DisplayClicked only points to the Clc button and converts nothing.
  screen->DisplayClicked();
  EXPECT_EQ(dialogs.Messages().back(),
            "Click on the Clc button by Displacement to convert cubic inches from CCs or Liters.");
}

TEST_F(EngineScreenTest, AddAndReduceHp) {
  struct Case {
    bool add;
    std::vector<std::optional<std::string>> typed;
    bool changed;
    std::string hp, torque;
  };
  // The results fit torque scaled by the percent, with HP recomputed from it: 400 × 1.125 = 450
  // and 450 × 5000 / 5252 ≈ 428. For 5%, 420 gives 400, and for a 10% reduction, 360 gives 343. 41
  // is refused with the range message and the prompt comes back. Empty text or Cancel changes
  // nothing.
  const Case cases[] = {
      {true, {"12.5"}, true, "428", "450"},        {true, {"41", std::nullopt}, false, "381", "400"},
      {true, {"41", "5"}, true, "400", "420"},     {true, {""}, false, "381", "400"},
      {true, {std::nullopt}, false, "381", "400"}, {false, {"10"}, true, "343", "360"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.size() > 0 && c.typed[0] ? *c.typed[0] : "cancel");
    ScriptedDialogs fresh;
    for (const auto& t : c.typed) fresh.Typing(t);
    specs.changed.Clear();
    Row(0, "5000", "400", "381");
    // Row 1 has RPM only. Its torque has to stay empty, so scaling skips incomplete rows.
    Row(1, "6000", "", "");
    screen.emplace(specs, state.core.folder, fresh);
    screen->Load();
    const double peakBefore = 381;
    EXPECT_EQ(c.add ? screen->AddHp() : screen->ReduceHp(), c.changed);
    EXPECT_EQ(screen->Cell(0, kColumnHp), c.hp);
    EXPECT_EQ(screen->Cell(0, kColumnTorque), c.torque);
    EXPECT_EQ(screen->Cell(1, kColumnTorque), "");
    EXPECT_EQ(specs.changed, (c.changed ? ChangedFlags{1, 1, 0, 0} : ChangedFlags{}));
    if (c.add && c.changed) {
      EXPECT_GT(NumericValue(screen->Cell(0, kColumnHp)), peakBefore);
    }
    ASSERT_FALSE(fresh.Shown().empty());
    EXPECT_EQ(fresh.Shown()[0].title, c.add ? "% Increase in HP" : "% Reduction in HP");
    EXPECT_EQ(fresh.Shown()[0].offered, "0");
    // This compares the optional with the text, so it holds only when the first answer is "41".
    if (c.typed[0] == "41") {
      EXPECT_EQ(fresh.Messages(), std::vector<std::string>{kPercentRangeText});
    }
  }
}

TEST_F(EngineScreenTest, AddHpOnAnExampleAsksFirst) {
  Row(0, "5000", "400", "381");
  MatchExample();
  Open();
  dialogs.Answering(Answer::No);
  EXPECT_FALSE(screen->AddHp());
  EXPECT_EQ(screen->Cell(0, kColumnHp), "381");
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  // The question is answered first, then the percent is typed, in the order the screen asks.
  dialogs.Answering(Answer::Yes).Typing("5");
  EXPECT_TRUE(screen->AddHp());
  EXPECT_EQ(specs.Text(kMatchedExampleEngine), "");
}

TEST_F(EngineScreenTest, ReSortOrdersRowsAndDropsIncompleteOnes) {
  // ReSort orders the rows by RPM to 3000, 5000, 6000 and moves row 5 up. It drops the blank row
  // and the 4000 row that has no HP, and clears the need for clean-up.
  Row(0, "6000", "380", "434");
  Row(1, "4000", "390", "");  // no HP: dropped
  Row(2, "", "", "");
  Row(3, "5000", "400", "381");
  Row(5, "3000", "350", "200");
  Open();
  EXPECT_TRUE(screen->NeedsCleanUp());
  screen->ReSort();
  EXPECT_EQ(screen->Cell(0, kColumnRpm), "3000");
  EXPECT_EQ(screen->Cell(0, kColumnHp), "200");  // the first row went through the cell edit again
  EXPECT_EQ(screen->Cell(1, kColumnRpm), "5000");
  EXPECT_EQ(screen->Cell(2, kColumnRpm), "6000");
  EXPECT_EQ(screen->Cell(3, kColumnRpm), "");
  EXPECT_FALSE(screen->NeedsCleanUp());
  EXPECT_EQ(specs.changed, (ChangedFlags{1, 1, 0, 0}));
}

TEST_F(EngineScreenTest, CleanUpQuestionOnLeaving) {
  struct Case {
    const char* what;
    std::vector<std::array<std::string, 3>> rows;
    bool untidy;
  };
  const Case cases[] = {
      {"tidy", {{"3000", "350", "200"}, {"5000", "400", "381"}}, false},
      {"empty", {}, false},
      {"a zero", {{"3000", "350", "200"}, {"5000", "0", "381"}}, true},
      {"a gap above the last row", {{"3000", "350", ""}, {"5000", "400", "381"}}, true},
      {"out of order", {{"3000", "350", "200"}, {"6000", "380", "434"}, {"5000", "400", "381"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    specs.powerCurve = PowerCurveTable{};
    for (size_t r = 0; r < c.rows.size(); ++r)
      Row(static_cast<int>(r), c.rows[r][0], c.rows[r][1], c.rows[r][2]);
    ScriptedDialogs fresh;
    // Only untidy cases queue a Yes, so a question in a tidy case would find no answer.
    if (c.untidy) fresh.Answering(Answer::Yes);
    screen.emplace(specs, state.core.folder, fresh);
    screen->Load();
    screen->Leave();
    EXPECT_EQ(fresh.Questions().size(), c.untidy ? 1u : 0u);
    if (c.untidy) {
      EXPECT_EQ(fresh.Shown()[0].title, kCleanUpTitle);
      EXPECT_EQ(fresh.Shown()[0].text, kCleanUpText);
      EXPECT_EQ(fresh.Shown()[0].defaultButton, Answer::No);
    }
    // Left, the store holds the tidy table.
    screen.emplace(specs, state.core.folder, fresh);
    screen->Load();
    EXPECT_FALSE(screen->NeedsCleanUp());
  }
}

TEST_F(EngineScreenTest, ImpossiblePeakRpmsWarnAnExampleUsingThePeakMethod) {
  MatchExample();
  // Matched method 1 with peak-torque RPM 6000 above peak-HP RPM 5500 gives the warning on
  // leaving.
  specs.SetText(kMatchedExampleMethod, "1");
  specs.SetText(kMenuEngine, 3, "6000");
  specs.SetText(kMenuEngine, 5, "5500");
  Open();
  screen->Leave();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, kImpossibleRpmTitle);
  EXPECT_EQ(
      dialogs.Shown()[0].text,
      "You have entered an 'RPM at Peak Torque' of 6000 which is higher than the 'RPM at Peak HP' of 5500.  "
      "This is an impossible combination since Peak HP must occur at a higher RPM than Peak Torque.\n\n"
      "You must either lower the 'RPM at Peak Torque' to less than 5500 or raise the 'RPM at Peak HP' to an "
      "RPM higher than 6000.");
  // The axle ratio in slot 14 has nothing to do with it.
  specs.SetText(kMatchedExampleMethod, "0");
  specs.SetText(kMenuVehicle, 6, "2");
  ScriptedDialogs fresh;
  screen.emplace(specs, state.core.folder, fresh);
  screen->Load();
  screen->Leave();
  EXPECT_TRUE(fresh.Shown().empty());
}

TEST_F(EngineScreenTest, VisitingAnyExampleVehicleChangesNothing) {
  // Every example vehicle file shipped is read, visited and left. None may change a flag or the
  // table, or show a dialog, and the shared record has to stay empty across all of them.
  for (const auto& entry : std::filesystem::directory_iterator(P("XOVWDATA"))) {
    SCOPED_TRACE(entry.path().filename().string());
    FileContext ctx = FileContextOf(state);
    ASSERT_EQ(ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, entry.path()).status, ReadStatus::Ok);
    specs.changed.Clear();
    const PowerCurveTable before = specs.powerCurve;
    Open();
    screen->Leave();
    EXPECT_EQ(specs.changed, ChangedFlags{});
    EXPECT_EQ(specs.powerCurve, before);
    EXPECT_TRUE(dialogs.Shown().empty());
  }
}

TEST_F(EngineScreenTest, GraphHasAxesAndBothCurvesThickOrThin) {
  Row(0, "5000", "400", "381");
  Row(1, "3000", "350", "200");
  Row(2, "6000", "380", "434");
  Open();
  Picture graph;
  screen->DrawGraph(graph, true);
  // Three rows give two segments for each curve: blue for torque, red for HP.
  int torqueSegments = 0, hpSegments = 0;
  for (const PictureLine& l : graph.Lines()) {
    if (l.colour == PenColour::kBlue) {
      ++torqueSegments;
      EXPECT_EQ(l.width, 3);
      EXPECT_LT(l.x1, l.x2);  // in RPM order whatever the table's order
    }
    if (l.colour == PenColour::kRed) ++hpSegments;
  }
  EXPECT_EQ(torqueSegments, 2);
  EXPECT_EQ(hpSegments, 2);
  EXPECT_NE(graph.FindText("RPM"), nullptr);
  EXPECT_NE(graph.FindText("6000"), nullptr);
  EXPECT_NE(graph.FindText("500"), nullptr);
  // Each line reading width 1 shows the thin draw replaced the thick lines rather than adding to
  // them.
  screen->DrawGraph(graph, false);
  for (const PictureLine& l : graph.Lines()) EXPECT_EQ(l.width, 1);
}

}  // namespace
}  // namespace ovw::test
