// "Analyze Perf" without a window: the report of the last lap from the program state, the notice
// once per report, the refusal after a history retrieval, the copy on disk, and the lap runs
// that close the report window.
#include "screens/analysis_report_window.h"

#include <gtest/gtest.h>

#include "core/text_number.h"
#include "results/results_display.h"
#include "screens/lap_calculation.h"
#include "screens_fixture.h"
#include "support/lap_fixture.h"

namespace ovw {
namespace {

// Keeps the notice captions and report texts in call order instead of showing them, so a test can
// count both.
struct RecordingView : AnalysisReportView {
  void ShowNotice(const MessageText& notice) override { notices.push_back(notice.caption); }
  void ShowReport(const std::string& text) override { reports.push_back(text); }
  std::vector<std::string> notices;
  std::vector<std::string> reports;
};

using App = test::LateModelApp;

TEST(AnalyzePerformance, ReportOfTheLastLapWithTheNoticeFirst) {
  App a;
  RecordingView view;
  AnalyzePerformance(a.app, view);
  // With no lap run yet, AnalyzePerformance shows no report.
  EXPECT_TRUE(view.reports.empty()) << "nothing to analyse before a run was shown";

  ASSERT_EQ(AppLapCalculation(a.app).CalculateLapTimes().status, CalculationStatus::kOk);
  // Marks the results as shown, which the report needs besides a finished lap.
  a.app.results.gridFilled = true;
  AnalyzePerformance(a.app, view);
  ASSERT_EQ(view.reports.size(), 1u);
  // The notice comes before the first report and, as the next calls show, is not repeated.
  EXPECT_EQ(view.notices, std::vector<std::string>{"Before You Use the Analysis Report"});
  // The shown text must equal what AnalysisReportForLap builds from the same state, and that text
  // is also kept in results.analysisReport.
  const AnalysisReportText fromState = AnalysisReportForLap(a.app);
  EXPECT_EQ(view.reports[0], fromState.text);
  EXPECT_EQ(a.app.results.analysisReport.text, fromState.text);
  const LapSummary lap = SummarizeLap(a.app.lap.results);
  EXPECT_NE(fromState.text.find("The program predicts " + Trim(lap.lapTimeText)), std::string::npos)
      << fromState.text;
  EXPECT_NE(fromState.text.find("on a 1/4 mile track, with 12 deg banks and"), std::string::npos);

  // After specs were retrieved from history, the call shows the refusal message and adds neither
  // report nor notice.
  a.app.history.log.specsRetrieved = true;
  AnalyzePerformance(a.app, view);
  EXPECT_EQ(view.reports.size(), 1u);
  EXPECT_EQ(view.notices.size(), 1u);
  EXPECT_EQ(a.dialogs.Messages().back(), kAnalysisAfterRetrieval);
}

TEST(AnalyzePerformance, EveryLapRunClosesTheReportWindow) {
  App a;
  int closed = 0;
  // Counts each time a lap run asks for the report window to be closed.
  a.app.results.closeAnalysisReport = [&] { ++closed; };
  ASSERT_EQ(AppLapCalculation(a.app).CalculateLapTimes().status, CalculationStatus::kOk);
  EXPECT_EQ(closed, 1);
  // A calculation that keeps no history (a sweep's) closes it as well.
  ASSERT_EQ(AppLapCalculation(a.app, nullptr, false).CalculateLapTimes().status, CalculationStatus::kOk);
  EXPECT_EQ(closed, 2);
  // Entry 1 is the second run's history entry; an empty lap time shows no test was kept.
  EXPECT_EQ(a.app.history.log.entries[1].lapTime, "") << "the second run kept no test";
}

TEST(AnalyzePerformance, SaveACopyWritesTheTextOrSaysWhyNot) {
  App a;
  // The copy is written with ".txt" added to the chosen name and "\r\n" after the last line.
  a.app.results.analysisReport.text = " \r\nAnalysis Report\r\nEnd of Analysis Report";
  a.fileDialogs.chosen.push_back((a.temp / "copy").string());
  EXPECT_TRUE(SaveAnalysisReportCopy(a.app));
  EXPECT_EQ(a.temp.Read("copy.txt"), " \r\nAnalysis Report\r\nEnd of Analysis Report\r\n");

  // A cancelled chooser returns false and shows no message.
  a.fileDialogs.chosen.push_back(std::nullopt);
  EXPECT_FALSE(SaveAnalysisReportCopy(a.app));
  EXPECT_TRUE(a.dialogs.Messages().empty());

  // A path in a folder that does not exist fails to write and shows one message naming the file.
  a.fileDialogs.chosen.push_back((a.temp / "no such folder/copy.txt").string());
  EXPECT_FALSE(SaveAnalysisReportCopy(a.app));
  ASSERT_EQ(a.dialogs.Messages().size(), 1u);
  EXPECT_EQ(a.dialogs.Messages()[0].rfind("The report could not be saved as ", 0), 0u);
}

}  // namespace
}  // namespace ovw
