// FLLD and natural-frequency grading, the FLLD finder and the three suspension reports.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/suspension_report.h"
#include "analysis_fixture.h"
#include "core/text_file.h"

namespace ovw::test {
namespace {

// FLLD of front / (front + rear) placed exactly: rear 100 - flld, front flld.
FlldGrade GradeAt(double flld, double rearWeightPercent) {
  // Front and rear transfer that add to 100 make the front share equal to flld itself.
  return FlldComments(flld, 100 - flld, rearWeightPercent);
}

TEST(FlldComments, GradesAgainstFrontWeightPlusFive) {
  struct Case {
    double flld;
    const char* comment;
    const char* verdict;
  } cases[] = {
      {55, "  Your FLLD of 55.0% is close to what is typically recommended.", "Neutral"},
      {60.1, "  Your FLLD of 60.1% is somewhat Higher than typically used.", "some Understeer"},
      {65.5, "  Your FLLD of 65.5% is Much Higher than typically used.", "Moderate Understeer"},
      {70.1, "  Your FLLD of 70.1% is VERY MUCH Higher than typically used.", "HEAVY Understeer"},
      {44.5, "  Your FLLD of 44.5% is Much Lower than typically used.", "Moderate Oversteer"},
      {49.5, "  Your FLLD of 49.5% is somewhat Lower than typically used.", "some Oversteer"},
  };
  for (const Case& c : cases) {
    const FlldGrade g = GradeAt(c.flld, 50);  // 50 % front: starting point 55
    EXPECT_EQ(g.comment, c.comment);
    EXPECT_EQ(g.verdict, c.verdict);
  }
  EXPECT_EQ(GradeAt(55, 50).note,
            "  A suggested 'starting point' for FLLD (Front Lateral Load Distribution) is 55%.\r\n"
            "    This is based on adding 5% to this vehicle's 50% Front Weight Distribution.");
  // Zero front transfer against 300 rear gives an empty comment, note and verdict.
  const FlldGrade none = FlldComments(0, 300, 50);
  EXPECT_TRUE(none.comment.empty() && none.note.empty() && none.verdict.empty());
}

TEST(FrequencyComments, FrontAgainstRearAndEachAgainstNormal) {
  // 2.0 front against 1.7 rear draws no comment at all.
  EXPECT_EQ(FrequencyComments(2.0, 1.7), "");
  EXPECT_EQ(FrequencyComments(1.7, 2.3),
            "  The average Front spring's Natural Frequency (1.7) is Very Much Lower than the\r\n"
            "    Rear spring's Natural Frequency (2.3).\r\n"
            "  The average Rear spring's Natural Frequency (2.3) is somewhat higher than normal.\r\n");
  // Values print without trailing zeros, and 1.75 keeps its second decimal.
  EXPECT_EQ(FrequencyComments(1.5, 1.75),
            "  The average Front spring's Natural Frequency (1.5) is not significantly higher than the\r\n"
            "    Rear spring's Natural Frequency (1.75).\r\n");
  // Low grades override high ones; the front has its own bands.
  EXPECT_EQ(FrequencyComments(3.0, 0.6),
            "  The average Rear spring's Natural Frequency (.6) is Very Much Lower than normal.\r\n"
            "  The average Front spring's Natural Frequency (3) is Very Much Higher than normal.\r\n");
}

// The fixture initialises the analysis from the street stock before each finder test; Start()
// computes the FLLD that the current constants give.
class Finder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitialiseSuspensionAnalysis(h.state, h.Context()), AnalysisStart::kReady);
  }
  double Start() { return LateralLoadTransfer(h.state.constants, RollParametersOf(h.state.constants)).flld; }
  AnalysisHarness h;
};

TEST_F(Finder, EveryKindReachesAReachableTarget) {
  const double start = Start();
  for (int kind = 1; kind <= 5; ++kind) {
    // Kinds 1 and 4 aim 1 point above the start, the others 3 points.
    const double target = start + (kind == 1 || kind == 4 ? 1.0 : 3.0);
    const FlldFinderResult r = FindFlld(h.state.constants, kind, target);
    EXPECT_DOUBLE_EQ(r.flldStart, start);
    // A target counts as reached when it is within 0.01 % of it.
    EXPECT_NEAR(r.flldReached / target, 1, 0.0001) << "kind " << kind;
    // Only kinds 3 and 5 report an old value.
    EXPECT_EQ(r.old.has_value(), kind == 3 || kind == 5);
  }
  // More front transfer takes stiffer front springs, a stiffer bar, a higher front or lower rear
  // roll centre, softer rear springs.
  const auto& k = h.state.constants;
  // Kinds 1 and 4 return a factor compared with 1, kind 2 a bar rate, and kinds 3 and 5 a
  // roll-centre height; the rear height is compared with 12 times rearRcHeight.
  EXPECT_GT(FindFlld(k, 1, start + 1).found, 1);
  EXPECT_GT(FindFlld(k, 2, start + 3).found, k.barRate);
  EXPECT_GT(FindFlld(k, 3, start + 3).found, k.front.rollCentre.h);
  EXPECT_LT(FindFlld(k, 4, start + 1).found, 1);
  EXPECT_LT(FindFlld(k, 5, start + 3).found, 12 * k.rearRcHeight);
}

TEST_F(Finder, ATargetAlreadyMetChangesNothing) {
  const double start = Start();
  // A target 0.005 % above the start counts as met: the start comes back unchanged and found
  // equals old.
  const FlldFinderResult r = FindFlld(h.state.constants, 3, start * 1.00005);
  EXPECT_EQ(r.flldReached, start);
  EXPECT_EQ(r.found, *r.old);
}

TEST_F(Finder, StoppingAtABoundReportsNothingReached) {
  // Front springs may not take the front natural frequency above 4 Hz.
  FlldFinderResult r = FindFlld(h.state.constants, 1, 95);
  EXPECT_EQ(r.flldReached, 0);
  // Wherever the finder stopped, the front frequency stays at or below 6.
  EXPECT_LE(r.frontFrequency, 4.0 * 1.5);
  // A rear roll centre on the ground cannot be scaled anywhere: the pass limit ends the search.
  AnalysisConstants k = h.state.constants;
  k.rearRcHeight = 0;
  r = FindFlld(k, 5, Start() + 20);
  EXPECT_EQ(r.flldReached, 0);
  EXPECT_EQ(r.found, 0);
}

// A blank right front spring makes the finder return no value and put the incomplete-specs text in
// message.
TEST_F(Finder, CalculationMenuEntryRefusesIncompleteSpecs) {
  h.specs.SetText(kRightFrontSpringRate, "");
  std::string message;
  EXPECT_FALSE(RunFlldFinder(h.state, h.Context(), 2, 60, &message).has_value());
  EXPECT_EQ(message, kIncompleteSpecsText);
}

// Builds a report and splits it into lines; an absent report gives an empty list after a failed
// expectation, so callers check the size before indexing.
std::vector<std::string> ReportLines(AnalysisHarness& h, SuspensionReportKind kind, bool comments = false) {
  auto report = SuspensionReport(h.state, h.Context(), ReportRequest{kind, comments});
  EXPECT_TRUE(report.has_value());
  if (!report) return {};
  EXPECT_EQ(report->error, "");
  return SplitLines(report->text);
}

TEST(SuspensionReport, CalculationsFollowTheTemplateLineForLine) {
  AnalysisHarness h;
  h.specs.comments[kKindFront] = "New upper A arms.";
  const auto lines = ReportLines(h, SuspensionReportKind::kCalculations, true);
  // At least 19 lines ahead of the 36 the template gives.
  ASSERT_GE(lines.size(), 19u + 36u);
  EXPECT_EQ(lines[1].rfind("Suspension Calculations for vehicle file:  ", 0), 0u);
  const auto has = [&](const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  };
  EXPECT_TRUE(has("Front Lateral Load Distribution (FLLD), %"));
  EXPECT_TRUE(has("'Transition' Handling Rating:"));
  EXPECT_TRUE(has("Front Suspension Comments ----"));
  EXPECT_TRUE(has("New upper A arms."));
  // The verdict starts at column 47.
  for (const std::string& l : lines)
    if (l.rfind("'Transition' Handling Rating:", 0) == 0) {
      // The verdict text follows from column 47 on the rating line.
      EXPECT_NE(l.substr(47), "");
    }
  // No number on any line may print as nan.
  for (const std::string& l : lines) EXPECT_EQ(l.find("nan"), std::string::npos) << l;
}

TEST(SuspensionReport, SuggestionsAndAdjustmentsHaveTheirHeadings) {
  AnalysisHarness h;
  auto lines = ReportLines(h, SuspensionReportKind::kSuggestions);
  // 30 lines: the heading, 13 template header lines and 16 item lines.
  ASSERT_EQ(lines.size(), 1u + 13u + 16u);  // heading, template header, one line per item
  EXPECT_EQ(lines[0], "Suspension Recommendations");
  EXPECT_NE(lines[4].find(" lbs,"), std::string::npos);
  lines = ReportLines(h, SuspensionReportKind::kAdjustments);
  EXPECT_EQ(lines[0], "Suspension Tuning");
  EXPECT_GT(lines.size(), 20u);
}

TEST(SuspensionReport, MissingTemplateIsReportedAndTheNumbersStillCome) {
  AnalysisHarness h;
  // With the template removed the report still comes back, carrying kReportDataError instead of
  // being absent.
  std::filesystem::remove(h.folder.Path(kAdjustmentsTemplate));
  auto report =
      SuspensionReport(h.state, h.Context(), ReportRequest{SuspensionReportKind::kAdjustments, false});
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->error, kReportDataError);
}

// The tooltip target comes from 53 % front plus 5, printed as "53.+5=58."; a blank right rear
// spring then gives an empty line with no message.
TEST(HandlingRating, LineAndToolTipForTheMainWindow) {
  AnalysisHarness h;
  const HandlingRating r = HandlingRatingLine(h.state, h.Context());
  EXPECT_EQ(r.line.rfind("Lateral Load Transfer: ", 0), 0u);
  EXPECT_NE(r.line.find(" % Front  ("), std::string::npos);
  EXPECT_NE(r.line.find("\n[Note:  Understeer (a number above 58.%) is Safer than Oversteer]"),
            std::string::npos)
      << r.line;
  EXPECT_EQ(
      r.toolTip,
      "Front Lateral Load Distribution 5% higher than % Wt on Front (53.+5=58.% for this vehicle) typically "
      "gives neutral handling.");
  h.specs.SetText(kRightRearSpringRate, "");
  EXPECT_EQ(HandlingRatingLine(h.state, h.Context()).line, "");
  EXPECT_TRUE(h.dialogs.Messages().empty());  // silent
}

TEST(HandlingRating, VerdictWordsTakeLooseOrPushIgnoringCase) {
  // Neutral gets no suffix; understeer pushes; oversteer is loose.
  AnalysisHarness h;
  const double rear = h.specs.Value(kRearWeightPercent);
  // 47 % rear means 53 % front for this vehicle.
  EXPECT_EQ(rear, 47);
  const HandlingRating r = HandlingRatingLine(h.state, h.Context());
  const bool loose = r.line.find("Oversteer/loose)") != std::string::npos;
  const bool push = r.line.find("Understeer/push)") != std::string::npos;
  const bool neutral = r.line.find("(Neutral)") != std::string::npos;
  // Exactly one verdict ending appears; the three bools are added as integers.
  EXPECT_EQ(loose + push + neutral, 1) << r.line;
}

}  // namespace
}  // namespace ovw::test
