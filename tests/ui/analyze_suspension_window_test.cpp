// Widget tests, offscreen: the Analyze Suspension window steps the replay from its buttons and
// keys, asks the baseline question on Back, and the report window saves a copy.
#include "ui/analyze_suspension_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "analysis/analysis_fixture.h"
#include "ui/corner_jacking_window.h"
#include "ui/suspension_report_window.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

class SaveChooser : public FileDialogs {
 public:
  explicit SaveChooser(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string& folder,
                                            const std::string&) override {
    offered = folder;
    return path_;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> OpenFromLibrary(int, bool) override { return std::nullopt; }
  std::optional<std::string> SaveToLibrary(int) override { return std::nullopt; }
  std::string offered;

 private:
  std::string path_;
};

struct WindowFixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  AppState app;
  WindowFixture() {
    tmp.WithShippedData();
    app.core.folder = ProgramFolder(tmp.Path());
    app.ports.dialogs = &dialogs;
    ReadFileWithoutQuestions(app.core.folder, std::string(OVW_DATA_DIR) + "/XOVWDATA/Street-Stock",
                             app.core.specs);
    test::FillShortLap(app.lap.results);
    app.core.config.tips.Set(kTipAnalyzeBack, 2);
  }
};

QPushButton* Button(QWidget& w, const char* caption) {
  for (auto* b : w.findChildren<QPushButton*>())
    if (b->text() == QString::fromUtf8(caption)) return b;
  return nullptr;
}

TEST(AnalyzeSuspensionWindow, StepsChangeTheLoadsAndBackAsksAboutTheBaseline) {
  WindowFixture f;
  AnalyzeSuspensionWindow window(f.app, nullptr);
  window.Start();
  window.show();
  QTest::keyClick(&window, Qt::Key_Space);  // hold the replay
  ASSERT_FALSE(window.Model().Continuous());
  QLabel* rf = window.Label("LoadRF");
  ASSERT_NE(rf, nullptr);
  const QString before = rf->text();
  Button(window, "Single Step Ahead")->click();
  EXPECT_NE(rf->text(), before);
  EXPECT_TRUE(rf->accessibleName().startsWith(QStringLiteral("RF load ")));
  QTest::keyClick(&window, Qt::Key_Left);
  EXPECT_EQ(rf->text(), before);

  f.dialogs.Answering(Answer::Cancel).Answering(Answer::No);
  Button(window, "Back")->click();
  EXPECT_TRUE(window.isVisible());  // Cancel returns to the screen
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(f.dialogs.Questions().size(), 2u);
  EXPECT_EQ(f.dialogs.Shown().back().title, "Save as Baseline?");
  EXPECT_FALSE(std::filesystem::exists(f.app.core.folder.Path(kBaselineFile)));
}

TEST(SuspensionReportWindow, SavesACopyWhereTheRacerChooses) {
  WindowFixture f;
  const std::filesystem::path copy = f.tmp / "copy.txt";
  SaveChooser chooser(copy.string());
  f.app.ports.fileDialogs = &chooser;
  auto report = MakeSuspensionReport(f.app, ReportRequest{SuspensionReportKind::kCalculations, false},
                                     AnalysisCaller::kMainMenu);
  ASSERT_TRUE(report.has_value());
  SuspensionReportWindow window(f.app, *report, nullptr);
  EXPECT_TRUE(window.Text().contains(QStringLiteral("Front Lateral Load Distribution (FLLD), %")));
  Button(window, "Save a Copy...")->click();
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_NE(chooser.offered.find("Street-Stock Suspension Calculations "), std::string::npos);
}

TEST(CornerJackingWindow, AnRfUpClickChangesCrossOnlyAndKeepWritesTheSpecs) {
  WindowFixture f;
  CornerJackingWindow window(f.app, nullptr);
  ASSERT_TRUE(window.Start());
  const QString rear = window.Label("NewRear")->text(), left = window.Label("NewLeft")->text();
  const QString cross = window.Label("NewCross")->text();
  window.UpButton(kJackRF)->click();
  EXPECT_EQ(window.Label("NewRear")->text(), rear);
  EXPECT_EQ(window.Label("NewLeft")->text(), left);
  EXPECT_NE(window.Label("NewCross")->text(), cross);
  EXPECT_NE(window.Label("RideHeightRF")->text(), QStringLiteral(".00"));
  window.UpButton(kJackRF)->click();
  Button(window, "Back (keep changes)")->click();
  EXPECT_EQ(f.app.core.specs.Text(kCrossWeightPercent),
            window.Label("NewCross")->text().trimmed().toStdString());
  EXPECT_EQ(f.app.core.specs.Text(JackingTurns(kJackRF)), "2.");  // as the turns entry shows it
  EXPECT_TRUE(f.dialogs.Shown().empty());
}

}  // namespace
}  // namespace ovw
