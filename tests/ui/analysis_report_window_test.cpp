// Widget tests, offscreen: "Analyze Perf" on the results window shows the notice once and then
// the analysis report window (fixed pitch, selectable, not modal); its Print hands over the
// report's pages, "Save a Copy..." writes the text, and the next lap run closes the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "lap_window_fixture.h"
#include "results/results_display.h"
#include "ui/main_window.h"
#include "ui/qt_progress.h"
#include "ui/results_controller.h"
#include "ui/results_window_widget.h"

namespace ovw {
namespace {

class SaveAs : public FileDialogs {
 public:
  explicit SaveAs(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return path_;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> OpenFromLibrary(int, bool) override { return std::nullopt; }
  std::optional<std::string> SaveToLibrary(int) override { return std::nullopt; }

 private:
  std::string path_;
};

// Presses OK on the notice whenever it is up, and counts how often it was.
class NoticeCloser {
 public:
  NoticeCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QStringLiteral("AnalysisNotice") || !top->isVisible()) continue;
        ++shown;
        caption = top->windowTitle();
        static_cast<QDialog*>(top)->accept();
      }
    });
    timer_.start(20);
  }
  int shown = 0;
  QString caption;

 private:
  QTimer timer_;
};

struct ReportFixture : test::LapWindowFixture {
  SaveAs files{(tmp / "copies/Late Model report").string()};
  ReportFixture() {
    std::filesystem::create_directories(tmp / "copies");
    state.ports.fileDialogs = &files;
  }
};

TEST(AnalysisReportWindow, AnalyzePerfShowsTheNoticeOnceThenTheReport) {
  ReportFixture f;
  MainWindow w(f.state);
  w.show();
  w.CommandButtonAt(kCmdCalculate)->click();
  ResultsWindowWidget* results = w.findChild<ResultsController*>()->Results();
  ASSERT_NE(results, nullptr);
  QPushButton* perf = test::ButtonCaptioned(*results, QStringLiteral("Analyze Perf"));
  ASSERT_NE(perf, nullptr);
  ASSERT_TRUE(perf->isEnabled());
  QAction* menu = nullptr;
  for (QAction* a : results->menuBar()->actions()) {
    if (a->text() == QStringLiteral("&Analyze Perf")) menu = a;
  }
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isEnabled());
  EXPECT_EQ(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));

  NoticeCloser notice;
  perf->click();
  EXPECT_EQ(notice.shown, 1);
  EXPECT_EQ(notice.caption, QStringLiteral("Before You Use the Analysis Report"));
  AnalysisReportWindow* report = results->AnalysisReport();
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->isVisible());
  EXPECT_FALSE(report->isModal());
  EXPECT_EQ(report->windowTitle(), QStringLiteral("Analysis Report"));
  auto* text = report->findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_TRUE(QFontInfo(text->font()).fixedPitch());
  EXPECT_TRUE(report->Text().startsWith(QStringLiteral(" \nAnalysis Report\n \nThe program predicts ")));
  EXPECT_TRUE(report->Text().endsWith(QStringLiteral("\nEnd of Analysis Report")));
  const std::string lapTime = f.state.history.log.entries[0].lapTime;
  EXPECT_NE(report->Text().toStdString().find("The program predicts " +
                                              lapTime.substr(lapTime.find_first_not_of(' '))),
            std::string::npos)
      << report->Text().toStdString();
  EXPECT_NE(report->Text().indexOf(QStringLiteral("on a 1/4 mile track, with 12 deg banks and")), -1);
  EXPECT_NE(report->Text().indexOf(QStringLiteral("ENGINE RPM IN THE TURN")), -1);

  // Going back and forth between the windows does not bring the notice back.
  results->activateWindow();
  report->activateWindow();
  QApplication::processEvents();
  QTest::qWait(60);
  EXPECT_EQ(notice.shown, 1);

  // Ctrl+A's command again: a fresh report, with its notice once more.
  menu->trigger();
  EXPECT_EQ(notice.shown, 2);

  // Print: the report's pages with their header lines.
  test::ButtonCaptioned(*report, QStringLiteral("Print"))->click();
  ASSERT_EQ(f.printer.documents.size(), 1u);
  const PrintDocument& doc = f.printer.documents[0];
  const ReportPages& pages = f.state.results.analysisReport.pages;
  ASSERT_EQ(static_cast<int>(doc.pages.size()), std::max(pages.pageCount, 1));
  EXPECT_EQ(doc.pages[0].lines[2].rfind("Veh: Late Model.QVK", 0), 0u);
  EXPECT_NE(doc.pages[0].lines[3].find("Page 1 of " + std::to_string(doc.pages.size())), std::string::npos);
  EXPECT_EQ(doc.pages[0].lines[4], " ");
  EXPECT_EQ(doc.pages[0].lines[5], "Analysis Report");
  EXPECT_EQ(doc.pages.back().lines.back(), "End of Analysis Report");

  // Save a Copy: the report as a text file, ".txt" added.
  test::ButtonCaptioned(*report, QStringLiteral("Save a Copy..."))->click();
  EXPECT_EQ(f.tmp.Read("copies/Late Model report.txt"), f.state.results.analysisReport.text + "\r\n");

  // The next lap run closes the report: it speaks of the run before.
  w.CommandButtonAt(kCmdCalculate)->click();
  EXPECT_FALSE(report->isVisible());

  // After a retrieval from the history log there is nothing to analyse until a new run.
  f.state.history.log.specsRetrieved = true;
  perf->click();
  EXPECT_EQ(notice.shown, 2);
  EXPECT_EQ(f.dialogs.Messages().back(), kAnalysisAfterRetrieval);
  EXPECT_FALSE(report->isVisible());
}

}  // namespace
}  // namespace ovw
