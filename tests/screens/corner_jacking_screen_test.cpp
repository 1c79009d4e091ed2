// The Corner Jacking screen's model: the limits of the tire and move-weight entries, the help
// line of every entry, the top view with its weight bars, and the results window's graph
// baseline left alone after opening from the main screen.
#include "screens/corner_jacking_screen.h"

#include <gtest/gtest.h>

#include "analysis/analysis_fixture.h"
#include "screens/analyze_suspension.h"

namespace ovw::test {
namespace {

// Each test builds a JackingHarness. It copies the shipped data into a temporary program folder,
// wires the scripted dialogs into the app state, reads the Street-Stock example into the spec
// store and fills a short lap into the lap results. A CornerJackingScreen is then opened over that
// state. The tests set its inputs, push text through SetEntry, turn corners, and read back entry
// texts, outcomes, captions, the top-view picture and the dialogs' record. JackingWeightBar and
// the help-text functions are checked on their own. The last test follows the
// suspensionScreenFromMain flag from the jacking screen into an AnalyzeSuspensionScreen.
struct JackingHarness {
  TempFolder temp;
  ScriptedDialogs dialogs;
  AppState app;
  JackingHarness() {
    temp.WithShippedData();
    app.core.folder = ProgramFolder(temp.Path());
    app.ports.dialogs = &dialogs;
    ReadFileWithoutQuestions(app.core.folder, std::string(OVW_DATA_DIR) + "/XOVWDATA/Street-Stock",
                             app.core.specs);
    FillShortLap(app.lap.results);
    app.core.config.tips.Set(kTipAnalyzeBack, 2);
  }
};

TEST(CornerJackingScreen, TireAndMoveEntriesAreCheckedAgainstTheirLimits) {
  struct Case {
    int dimension;  // -1 leaves it unchosen
    int moveKind;
    JackingEntry entry;
    const char* text;
    bool accepted;
    const char* warning;  // when refused
  } cases[] = {
      {0, -1, JackingEntry::kNewSize, "200", true, ""},
      {0, -1, JackingEntry::kNewSize, "9.9", false,
       "New Circumference = 9.9.  Value must be between 10 and 200 ."},
      {1, -1, JackingEntry::kCurrentSize, "61", false,
       "Current Diameter = 61.  Value must be between 3 and 60 ."},
      {1, -1, JackingEntry::kCurrentSize, "3", true, ""},
      {-1, 1, JackingEntry::kAmount, "0", false, "Weight to Add = 0.  Value must be between 1 and 50000 ."},
      {-1, 0, JackingEntry::kAmount, "50000", true, ""},
      {-1, 0, JackingEntry::kFromDistance, "-1", false,
       "Current Location, Distance from Rear Axle = -1.  Value must be between 0 and 200 ."},
      {-1, 0, JackingEntry::kToLateral, "201", false,
       "New Location, Distance from Centerline = 201.  Value must be between 0 and 200 ."},
      {-1, 0, JackingEntry::kToLateral, "", true, ""},  // empty counts 0, unchecked
  };
  for (const Case& c : cases) {
    // A new harness per case, so the dialogs' record holds only this case's warning.
    JackingHarness h;
    CornerJackingScreen screen(h.app);
    ASSERT_TRUE(screen.Open());
    screen.Inputs().dimension = c.dimension;
    screen.Inputs().moveKind = c.moveKind;
    // Twenty is entered first to give a known old value, so a refusal can be seen keeping it.
    ASSERT_TRUE(screen.SetEntry(c.entry, "20"));
    EXPECT_EQ(screen.SetEntry(c.entry, c.text), c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_TRUE(h.dialogs.Messages().empty()) << c.text;
      // An accepted entry is shown as its number through TrimmedNumber. Empty text stays empty.
      const std::string shown = *c.text ? TrimmedNumber(NumericValue(c.text)) : "";
      EXPECT_EQ(screen.EntryText(c.entry), shown);
    } else {
      ASSERT_EQ(h.dialogs.Messages().size(), 1u) << c.text;
      EXPECT_EQ(h.dialogs.Messages()[0], c.warning);
      EXPECT_EQ(h.dialogs.Shown()[0].title, "Warning");
      EXPECT_EQ(screen.EntryText(c.entry), TrimmedNumber(20));  // the old value stays
    }
  }
}

TEST(CornerJackingScreen, AnEntryOutsideItsLimitsLeavesTheResultsAlone) {
  JackingHarness h;
  CornerJackingScreen screen(h.app);
  ASSERT_TRUE(screen.Open());
  screen.SelectTab(JackingTab::kMoveWeight);
  // Add Weight puts "Weight to Add " in the caption and enables only the destination location.
  screen.Inputs().moveKind = 1;  // Add Weight
  ASSERT_TRUE(screen.SetEntry(JackingEntry::kAmount, "50"));
  ASSERT_TRUE(screen.SetEntry(JackingEntry::kToDistance, "100"));
  const JackingOutcome before = screen.Outcome();
  ASSERT_TRUE(before.newTotal.has_value());
  // 60000 is above the 50000 limit. The refusal has to leave the computed new weights as they were
  // after the two accepted entries.
  EXPECT_FALSE(screen.SetEntry(JackingEntry::kAmount, "60000"));
  EXPECT_EQ(screen.Outcome().newWeights, before.newWeights);
  EXPECT_EQ(screen.AmountCaption(), "Weight to Add ");
  EXPECT_TRUE(screen.ToLocationEnabled());
  EXPECT_FALSE(screen.FromLocationEnabled());
}

TEST(CornerJackingScreen, EveryEntryHasItsHelpLine) {
  EXPECT_EQ(
      JackingRowHelp(kRowThreads),
      "Help Definition:  Enter the number of threads per inch for the jacking screw on this corner of the "
      "car.");
  // rfind with position 0 matches only at the start, so these lines check a prefix of the longer
  // help texts.
  EXPECT_EQ(JackingRowHelp(kRowSpringRate).rfind("Help Definition:  These are the spring rates", 0), 0u);
  EXPECT_EQ(JackingHelp(JackingHelpItem::kSize, "Diameter"),
            "Help Definition:  Enter the Diameter for the tire.");
  EXPECT_EQ(
      JackingHelp(JackingHelpItem::kAheadPick, ""),
      "Help Definition:  Pick whether the weight is ahead or behind the rear axle (or a line connecting the "
      "center of the left and right rear wheels).");
  EXPECT_EQ(
      JackingHelp(JackingHelpItem::kSideDistance, "")
          .rfind(
              "Help Definition:  Enter the distance the center of the weight is left or right of the car's "
              "centerline.",
              0),
      0u);
}

TEST(CornerJackingScreen, TheTopViewBarsFollowTheNewWeights) {
  JackingHarness h;
  CornerJackingScreen screen(h.app);
  ASSERT_TRUE(screen.Open());
  // Returns the width of the corner-th blue box, or −1 when there are fewer blue boxes than that.
  auto blueBar = [&](int corner) {
    // The new-weight bars are the blue boxes, in corner order.
    int seen = 0;
    for (const PictureBox& b : screen.TopView().Boxes())
      if (b.colour == PenColour::kBlue && seen++ == corner) return b.x2 - b.x1;
    return -1.0;
  };
  const double rf = blueBar(kJackRF), lf = blueBar(kJackLF);
  ASSERT_GT(rf, 0);
  // Two turns up on RF must lengthen its bar and shorten LF's.
  screen.TurnUp(kJackRF);
  screen.TurnUp(kJackRF);
  EXPECT_GT(blueBar(kJackRF), rf);  // jacking the RF up puts weight on it and its diagonal
  EXPECT_LT(blueBar(kJackLF), lf);
}

TEST(JackingWeightBar, TheAverageReferenceFillsTheReferenceLength) {
  struct Case {
    double average, reference, weight;
    double referenceLength, newLength;  // 0: no bars
  } cases[] = {
      {500, 500, 600, 10, 12}, {500, 250, -50, 5, 0}, {500, 2000, 5000, 20, 20}, {0, 100, 100, 0, 0}};
  for (const Case& c : cases) {
    Picture p;
    p.Reset(0, 100, 0, 100);
    JackingWeightBar(p, 5, 50, 10, c.average, c.reference, c.weight);
    if (c.referenceLength == 0) {
      EXPECT_TRUE(p.Boxes().empty());
      continue;
    }
    ASSERT_EQ(p.Boxes().size(), 2u);
    EXPECT_DOUBLE_EQ(p.Boxes()[0].x2 - p.Boxes()[0].x1, c.referenceLength);
    EXPECT_DOUBLE_EQ(p.Boxes()[1].x2 - p.Boxes()[1].x1, c.newLength);
  }
}

TEST(CornerJackingScreen, OpeningFromTheMainScreenKeepsTheGraphBaseline) {
  JackingHarness h;
  CornerJackingScreen jacking(h.app);
  ASSERT_TRUE(jacking.Open());
  // Opening from the main screen sets the flag. The AnalyzeSuspensionScreen opened next reads it
  // and clears it.
  jacking.Close();
  EXPECT_TRUE(h.app.results.suspensionScreenFromMain);
  AnalyzeSuspensionScreen replay(h.app);
  replay.Open();
  EXPECT_FALSE(h.app.results.suspensionScreenFromMain);
}

}  // namespace
}  // namespace ovw::test
