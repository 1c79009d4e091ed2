// The Analyze Suspension screen's model: stepping, the baseline question on closing, Back while
// running, the failed state, the ASCII file of baseline loads and the report file.
#include "screens/analyze_suspension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "analysis/analysis_fixture.h"
#include "core/text_file.h"
#include "core/text_number.h"

namespace ovw::test {
namespace {

// Each test gets its own temp folder with the shipped data, the Street-Stock specs read in, and a
// short lap filled in.
struct ScreenHarness {
  TempFolder temp;
  ScriptedDialogs dialogs;
  AppState app;
  ScreenHarness() {
    temp.WithShippedData();
    app.core.folder = ProgramFolder(temp.Path());
    app.ports.dialogs = &dialogs;
    ReadFileWithoutQuestions(app.core.folder, std::string(OVW_DATA_DIR) + "/XOVWDATA/Street-Stock",
                             app.core.specs);
    FillShortLap(app.lap.results);
    app.core.config.tips.Set(kTipAnalyzeBack, 2);  // no tip window in these tests
  }
  // A baseline counts as saved only when its file exists in the program folder.
  bool BaselineSaved() const { return std::filesystem::exists(app.core.folder.Path(kBaselineFile)); }
};

TEST(AnalyzeSuspensionScreen, OpensRunningAndAStepChangesTheLoads) {
  ScreenHarness h;
  AnalyzeSuspensionScreen screen(h.app);
  screen.Open();
  // Opening starts the replay running continuously.
  EXPECT_TRUE(screen.Continuous());
  const std::string first = screen.Texts().loads[kRF];
  // Stepping ahead holds the replay and moves from step 0 to step 1.
  screen.StepAhead();
  EXPECT_FALSE(screen.Continuous());
  EXPECT_EQ(screen.Step(), 1);
  EXPECT_NE(screen.Texts().loads[kRF], first);
  EXPECT_EQ(screen.Texts().roll.rfind("Roll: ", 0), 0u);
  EXPECT_FALSE(screen.FrontView().Empty());
  EXPECT_FALSE(screen.Gauges().Empty());
  screen.StepBack();
  screen.StepBack();
  // Two steps back from step 1 go to 0 and then wrap to the lap's last step.
  EXPECT_EQ(screen.Step(), h.app.analysis.lap.Last());
}

TEST(AnalyzeSuspensionScreen, ClosingAsksAboutTheBaseline) {
  struct Case {
    Answer answer;
    bool closes, saved;
  } cases[] = {{Answer::Cancel, false, false}, {Answer::No, true, false}, {Answer::Yes, true, true}};
  for (const Case& c : cases) {
    ScreenHarness h;
    h.dialogs.Answering(c.answer);
    if (c.answer == Answer::Yes) h.dialogs.Typing(std::string("Soft RF spring"));
    AnalyzeSuspensionScreen screen(h.app);
    screen.Open();
    EXPECT_EQ(screen.Close(), c.closes);
    EXPECT_EQ(h.BaselineSaved(), c.saved);
    ASSERT_FALSE(h.dialogs.Shown().empty());
    EXPECT_EQ(h.dialogs.Shown()[0].title, "Save as Baseline?");
    if (c.saved) {
      // The typed title is kept in the config, where a later screen reads it for its caption.
      EXPECT_EQ(h.app.core.config.analyzeBaselineName, "Soft RF spring");
      // Opening again shows the saved run beside the current one.
      AnalyzeSuspensionScreen again(h.app);
      again.Open();
      EXPECT_TRUE(again.ShowingBaseline());
      EXPECT_EQ(again.Texts().baselineCaption, "Baseline Title: Soft RF spring (results shown in pink)");
    }
    // Each scripted answer and typed text must have been used.
    EXPECT_TRUE(h.dialogs.AllAnswersUsed());
  }
}

TEST(AnalyzeSuspensionScreen, BackHoldsARunningReplayAndClosesAHeldOne) {
  ScreenHarness h;
  AnalyzeSuspensionScreen screen(h.app);
  screen.Open();
  // The first Back while running only holds the replay and shows one message; the second Back, on
  // a held replay, closes.
  EXPECT_FALSE(screen.Back());
  EXPECT_FALSE(screen.Continuous());
  EXPECT_EQ(h.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(screen.Back());
}

TEST(AnalyzeSuspensionScreen, AFailedAnalysisOnlyExplains) {
  ScreenHarness h;
  // A blank right rear spring rate leaves the specs incomplete, so the analysis fails on Open.
  h.app.core.specs.SetText(kRightRearSpringRate, "");
  AnalyzeSuspensionScreen screen(h.app);
  screen.Open();
  EXPECT_TRUE(screen.Failed());
  EXPECT_FALSE(screen.Continuous());
  screen.StepAhead();
  screen.RunContinuous();
  EXPECT_FALSE(screen.Continuous());
  const auto messages = h.dialogs.Messages();
  // Three messages in all, the first about incomplete specs, the second that the analysis failed;
  // stepping never starts the replay.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], kIncompleteSpecsText);
  EXPECT_EQ(messages[1], kAnalyzeFailedText);
  EXPECT_TRUE(screen.Close());  // no baseline question
}

TEST(AnalyzeSuspensionScreen, PacingRunsFromNoPauseToOneStepASecond) {
  ScreenHarness h;
  AnalyzeSuspensionScreen screen(h.app);
  // With the default delay of 0 the timer has no pause and Faster is already at its limit.
  EXPECT_EQ(screen.TimerIntervalMs(), 0);
  EXPECT_FALSE(screen.FasterEnabled());
  // Seven Slower presses from 0 run 0 to 10 and then tenfold up to 100000; the last presses find
  // it at the top.
  for (int i = 0; i < 7; ++i) screen.Slower();
  EXPECT_EQ(h.app.analysis.continuousDelay, 100000);
  EXPECT_EQ(screen.TimerIntervalMs(), 1000);
  EXPECT_FALSE(screen.SlowerEnabled());
  screen.Faster();
  // One Faster from 100000 gives 10000, an 800 ms interval.
  EXPECT_EQ(screen.TimerIntervalMs(), 800);
}

TEST(AnalyzeSuspensionScreen, ThePaceStopsAtItsLimitsWithABeep) {
  struct Case {
    double delay;
    bool faster;  // else Slower
    double after;
    bool within;  // false: at the limit, the window beeps
  } cases[] = {{1000, true, 100, true},
               {10, true, 1, true},
               {1, true, 1, false},
               {0, true, 1, false},
               {0, false, 10, true},
               {10000, false, 100000, true},
               {100000, false, 100000, false},
               {0.5, false, 10, true}};
  for (const Case& c : cases) {
    ScreenHarness h;
    AnalyzeSuspensionScreen screen(h.app);
    h.app.analysis.continuousDelay = c.delay;
    // The return value is the within flag: true while the pace could still change.
    EXPECT_EQ(c.faster ? screen.Faster() : screen.Slower(), c.within) << c.delay << " " << c.faster;
    EXPECT_DOUBLE_EQ(h.app.analysis.continuousDelay, c.after) << c.delay << " " << c.faster;
  }
}

TEST(AnalyzeSuspensionScreen, TheTipHoldsTheReplayOnceItPassesStepThree) {
  ScreenHarness h;
  // kNotShown makes the Back tip due again, so the replay may stop for it.
  h.app.core.config.tips.Set(kTipAnalyzeBack, TipFlags::kNotShown);
  AnalyzeSuspensionScreen screen(h.app);
  screen.Open();
  ASSERT_TRUE(screen.Continuous());
  // Three ticks reach step 3 with no tip yet; the tip waits until the replay passes step 3.
  for (int i = 0; i < 3; ++i) screen.Tick();
  EXPECT_EQ(screen.Step(), 3);
  EXPECT_FALSE(screen.TakePendingTip().has_value());
  screen.Tick();
  EXPECT_EQ(screen.Step(), 4);
  EXPECT_FALSE(screen.Continuous());
  // The fourth tick holds the replay and queues the tip once; taking it clears it, so a second
  // take is empty.
  EXPECT_EQ(screen.TakePendingTip(), kTipAnalyzeBack);
  EXPECT_FALSE(screen.TakePendingTip().has_value());
  screen.Tick();  // held: the timer's late tick does nothing
  EXPECT_EQ(screen.Step(), 4);
}

// The highest point of the body outline (dashed) in the front view, in picture units.
double BodyTop(const Picture& view) {
  // Starts far below any drawn point, so the first dashed line sets it; a view with no dashed line
  // returns -1e9.
  double top = -1e9;
  for (const PictureLine& l : view.Lines())
    if (l.style == PenStyle::kDashed) top = std::max({top, l.y1, l.y2});
  return top;
}

TEST(AnalyzeSuspensionScreen, DrawAsTruckRedrawsATallerBodyAndIsRemembered) {
  ScreenHarness h;
  AnalyzeSuspensionScreen screen(h.app);
  screen.Open();
  // Holding keeps the step at 0, so the redraw below can be told apart from a step.
  screen.Hold();
  EXPECT_FALSE(screen.DrawAsTruck());
  const double car = BodyTop(screen.FrontView());
  ASSERT_GT(car, 0);
  screen.SetDrawAsTruck(true);
  EXPECT_GT(BodyTop(screen.FrontView()), car);
  // The truck style is remembered in the config as -99, the car style as 0.
  EXPECT_EQ(h.app.core.config.analyzeDrawingStyle, -99);
  EXPECT_EQ(screen.Step(), 0);  // a redraw, not a step

  AnalyzeSuspensionScreen again(h.app);
  again.Open();
  // A new screen reads the remembered style on Open.
  EXPECT_TRUE(again.DrawAsTruck());
  again.SetDrawAsTruck(false);
  EXPECT_EQ(h.app.core.config.analyzeDrawingStyle, 0);
  // Switching back redraws the same body height as the first car drawing.
  EXPECT_DOUBLE_EQ(BodyTop(again.FrontView()), car);
}

TEST(AnalyzeSuspensionScreen, OptionsOnlyExplainWhileFailed) {
  ScreenHarness h;
  h.app.core.specs.SetText(kRightRearSpringRate, "");
  AnalyzeSuspensionScreen screen(h.app);
  screen.Open();
  // Counted after Open so only the option calls' messages are measured.
  const std::size_t before = h.dialogs.Messages().size();
  screen.SetDrawAsTruck(true);
  screen.SetExtensionLines(true);
  screen.Slower();
  // Each of the three option calls adds one message and changes nothing.
  EXPECT_EQ(h.dialogs.Messages().size(), before + 3);
  EXPECT_EQ(h.dialogs.Messages().back(), kAnalyzeFailedText);
  EXPECT_EQ(h.app.core.config.analyzeDrawingStyle, 0);
  EXPECT_EQ(h.app.analysis.continuousDelay, 0);
}

TEST(AnalyzeSuspensionScreen, AsciiFileNeedsABaselineAndAPlainName) {
  ScreenHarness h;
  AnalyzeSuspensionScreen screen(h.app);
  screen.Open();
  screen.WriteAsciiFile();
  // Without a saved baseline, writing the file is refused with one message.
  EXPECT_EQ(h.dialogs.Messages().size(), 1u);  // refused: nothing saved yet

  h.dialogs.Answering(Answer::Yes).Typing(std::string("Base"));
  ASSERT_TRUE(screen.Close());
  AnalyzeSuspensionScreen again(h.app);
  again.Open();
  ASSERT_TRUE(again.ShowingBaseline());
  // The first name, with a folder part, is refused and asked for again; the second, plain name is
  // written.
  h.dialogs.Typing(std::string("sub/loads.csv")).Typing(std::string("loads.csv"));
  again.WriteAsciiFile();
  const auto lines = ReadTextLines(h.app.core.folder.Path("loads.csv"));
  ASSERT_TRUE(lines.has_value());
  // The file has as many lines as the lap's last step number.
  EXPECT_EQ(static_cast<int>(lines->size()), h.app.analysis.lap.Last());
  // Writing again asks before overwriting; No asks for another name, Cancel ends.
  h.dialogs.Typing(std::string("loads.csv")).Answering(Answer::No).Typing(std::nullopt);
  again.WriteAsciiFile();
  EXPECT_TRUE(h.dialogs.AllAnswersUsed());
  EXPECT_EQ(h.dialogs.Questions().back(), "File already exists.  Do you want to overwrite it ?");
}

TEST(MainScreenFlldAnalysis, FindsOnTheSpecsAsTheyAreAndLeavesThemAlone) {
  ScreenHarness h;
  // Built from the specs as loaded, without opening the screen.
  const std::optional<FlldAnalysis> flld = MainScreenFlldAnalysis(h.app);
  ASSERT_TRUE(flld.has_value());
  // The same FLLD as the main window's line 5.
  const HandlingRating rating = MainHandlingRating(h.app);
  // The FLLD must appear in the main window's rating line formatted as "###.0" and followed by " %
  // Front".
  EXPECT_NE(rating.line.find(FormatNumber(flld->currentFlld, "###.0") + " % Front"), std::string::npos);
  EXPECT_GT(flld->frontFrequency, 0);
  EXPECT_GT(flld->rearFrequency, 0);
  const std::string before = h.app.core.specs.Text(kRightFrontSpringRate);
  // Asks which value of item 3 would raise the FLLD by two points.
  const std::optional<FlldFinding> found = flld->find(3, flld->currentFlld + 2);  // front roll centre
  ASSERT_TRUE(found.has_value());
  EXPECT_NEAR(found->flldReached, flld->currentFlld + 2, 0.01);
  ASSERT_TRUE(found->old.has_value());
  EXPECT_GT(found->found, *found->old);  // a higher front roll centre carries more of the transfer
  // Finding works on a copy: the specs and the dialogs are untouched.
  EXPECT_EQ(h.app.core.specs.Text(kRightFrontSpringRate), before);
  EXPECT_TRUE(h.dialogs.Shown().empty());

  // A blank left rear spring rate makes the analysis give nothing and show only the
  // incomplete-specs message.
  h.app.core.specs.SetText(kLeftRearSpringRate, "");
  EXPECT_FALSE(MainScreenFlldAnalysis(h.app).has_value());
  EXPECT_EQ(h.dialogs.Messages(), std::vector<std::string>{kIncompleteSpecsText});
}

TEST(AnalyzeSuspensionScreen, ReportIsWrittenToTheProgramFolder) {
  ScreenHarness h;
  AnalyzeSuspensionScreen screen(h.app);
  screen.Open();
  // Making a report holds the replay and writes the report file to the program folder.
  auto report = screen.Report(SuspensionReportKind::kCalculations, false);
  ASSERT_TRUE(report.has_value());
  EXPECT_FALSE(screen.Continuous());
  const auto written = ReadTextLines(h.app.core.folder.Path(kSuspensionReportFile));
  ASSERT_TRUE(written.has_value());
  ASSERT_GT(written->size(), 20u);
  EXPECT_EQ((*written)[20], SplitLines(report->text)[20]);
  // The copy name joins vehicle, report title and date with spaces and ends in ".txt".
  EXPECT_EQ(ReportCopyName("Street-Stock", report->title, "2026-12-13"),
            "Street-Stock Suspension Calculations 2026-12-13.txt");
}

}  // namespace
}  // namespace ovw::test
