// Widget tests, offscreen: the Analyze Suspension window steps the replay from its buttons and
// keys, asks the baseline question on Back, and the report window saves a copy.
#include "ui/analyze_suspension_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "analysis/analysis_fixture.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "support/recording_printer.h"
#include "tip_closer.h"
#include "ui/corner_jacking_window.h"
#include "ui/picture_view.h"
#include "ui/qt_text.h"
#include "ui/suspension_report_window.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

// File-dialog stub whose save chooser returns the fixed path and records the name it was offered.
// Every other chooser returns std::nullopt, as if the racer had cancelled.
class SaveChooser : public FileDialogs {
 public:
  explicit SaveChooser(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string& folder,
                                            const std::string&) override {
    // The second argument is kept so the save test can check the suggested name, "Street-Stock
    // Suspension Calculations …".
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

// Each test starts from its own temporary program folder with the shipped data, scripted dialogs,
// the Street-Stock specs and a short lap's results to replay. kTipAnalyzeBack is set to 2 here,
// and the tip test replaces that with TipFlags::kNotShown to make tip 13 appear.
struct WindowFixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  AppState app;
  WindowFixture() {
    tmp.WithShippedData();
    app.core.folder = ProgramFolder(tmp.Path());
    app.ports.dialogs = &dialogs;
    // Reads the vehicle from the data folder named by OVW_DATA_DIR, not from the temporary copy,
    // so every test sees the same Street-Stock specs.
    ReadFileWithoutQuestions(app.core.folder, std::string(OVW_DATA_DIR) + "/XOVWDATA/Street-Stock",
                             app.core.specs);
    // Gives the replay a lap to step through. Without results the suspension window would have no
    // loads to show.
    test::FillShortLap(app.lap.results);
    app.core.config.tips.Set(kTipAnalyzeBack, 2);
  }
};

// Returns the first push button whose caption matches exactly, or nullptr. Tests that click the
// result directly rely on the caption being present. The running tests also use it to check that
// the caption changes between "Continuous (running)" and "Continuous".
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
  // The RF load text is kept so that one step ahead followed by Left, one step back, can be shown
  // to return to the same text.
  const QString before = rf->text();
  Button(window, "Single Step Ahead")->click();
  EXPECT_NE(rf->text(), before);
  EXPECT_TRUE(rf->accessibleName().startsWith(QStringLiteral("RF load ")));
  QTest::keyClick(&window, Qt::Key_Left);
  EXPECT_EQ(rf->text(), before);

  // Answers are used in order: Cancel goes to the question that Back raises, and No to the one
  // that Esc raises next. That is why two questions are expected below.
  f.dialogs.Answering(Answer::Cancel).Answering(Answer::No);
  Button(window, "Back")->click();
  EXPECT_TRUE(window.isVisible());  // Cancel returns to the screen
  // Esc raises the baseline question again. The queued No closes the window, and no baseline file
  // is written.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(f.dialogs.Questions().size(), 2u);
  EXPECT_EQ(f.dialogs.Shown().back().title, "Save as Baseline?");
  EXPECT_FALSE(std::filesystem::exists(f.app.core.folder.Path(kBaselineFile)));
}

// Running is the window's timer asking for one step at a time: the event loop alone moves it.
TEST(AnalyzeSuspensionWindow, TheTimerRunsTheReplayUntilSpaceHoldsIt) {
  WindowFixture f;
  AnalyzeSuspensionWindow window(f.app, nullptr);
  window.Start();
  window.show();
  // The replay starts running from step 0 without any key or button.
  ASSERT_TRUE(window.Model().Continuous());
  EXPECT_EQ(window.Model().Step(), 0);
  // QTRY polls while running the event loop, for up to 5 s. Nothing else advances the step, so
  // reaching 3 shows that the window's timer drives the replay.
  QTRY_VERIFY_WITH_TIMEOUT(window.Model().Step() >= 3, 5000);
  EXPECT_NE(Button(window, "Continuous (running)"), nullptr);
  QTest::keyClick(&window, Qt::Key_Space);
  // After Space, 50 ms of event processing must leave the step where it was, which shows the timer
  // no longer steps.
  const int held = window.Model().Step();
  QTest::qWait(50);
  EXPECT_EQ(window.Model().Step(), held);
  EXPECT_NE(Button(window, "Continuous"), nullptr);
  // Queues an answer in case closing raises the baseline question, as Esc does in the first test.
  // Without it the scripted dialogs would have nothing to reply with.
  f.dialogs.Answering(Answer::No);
  window.close();
}

// The first run past step 3 holds the replay and shows tip 13; it does not come back.
TEST(AnalyzeSuspensionWindow, TheTipHoldsTheRunningReplay) {
  WindowFixture f;
  // Makes tip 13 eligible to appear. The fixture's value keeps it away from the other tests.
  f.app.core.config.tips.Set(kTipAnalyzeBack, TipFlags::kNotShown);
  test::TipCloser closer;
  AnalyzeSuspensionWindow window(f.app, nullptr);
  window.Start();
  window.show();
  // Waits, with the event loop running, until the tip has been closed once.
  QTRY_COMPARE_WITH_TIMEOUT(closer.Closed(), 1, 5000);
  EXPECT_FALSE(window.Model().Continuous());
  // The tip holds the replay at the first step past 3, which is step 4.
  EXPECT_EQ(window.Model().Step(), 4);
  // Once the tip has been shown it is marked, so ShouldShow turns false and the tip does not come
  // back.
  EXPECT_FALSE(f.app.core.config.tips.ShouldShow(kTipAnalyzeBack));
  // Restarting runs the replay past step 6, and the close count stays at 1.
  Button(window, "Continuous")->click();
  QTRY_VERIFY_WITH_TIMEOUT(window.Model().Step() >= 6, 5000);
  EXPECT_EQ(closer.Closed(), 1);
  f.dialogs.Answering(Answer::No);
  window.close();
}

TEST(AnalyzeSuspensionWindow, OptionsTickWhatTheFrontViewDraws) {
  WindowFixture f;
  AnalyzeSuspensionWindow window(f.app, nullptr);
  window.Start();
  QAction* truck = nullptr;
  QAction* car = nullptr;
  for (QAction* a : window.findChildren<QAction*>()) {
    if (a->text() == QStringLiteral("Draw As Truck")) truck = a;
    if (a->text() == QStringLiteral("Draw as Car")) car = a;
  }
  ASSERT_NE(truck, nullptr);
  ASSERT_NE(car, nullptr);
  // Car drawing is ticked when the window starts. Triggering truck unticks car, so the two options
  // act as an exclusive pair, and the model follows the choice.
  EXPECT_TRUE(car->isChecked());
  truck->trigger();
  EXPECT_TRUE(truck->isChecked());
  EXPECT_FALSE(car->isChecked());
  EXPECT_TRUE(window.Model().DrawAsTruck());
}

TEST(SuspensionReportWindow, PrintsTheReportLineForLine) {
  WindowFixture f;
  test::RecordingPrinter printer;
  f.app.ports.printer = &printer;
  auto report = MakeSuspensionReport(f.app, ReportRequest{SuspensionReportKind::kCalculations, true},
                                     AnalysisCaller::kMainMenu);
  ASSERT_TRUE(report.has_value());
  SuspensionReportWindow window(f.app, *report, nullptr);
  QPushButton* print = Button(window, "Print");
  ASSERT_NE(print, nullptr);
  ASSERT_TRUE(print->isEnabled());
  print->click();
  ASSERT_EQ(printer.documents.size(), 1u);
  const PrintDocument& doc = printer.documents[0];
  EXPECT_EQ(doc.title, report->title);
  // Joins the printed pages' lines in order. This must equal the report text split into lines, so
  // paging drops, adds and reorders nothing, and no page is empty.
  std::vector<std::string> printed;
  for (const PrintPage& page : doc.pages) {
    EXPECT_FALSE(page.lines.empty());
    printed.insert(printed.end(), page.lines.begin(), page.lines.end());
  }
  EXPECT_EQ(printed, SplitLines(report->text));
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
  // The window shows the report text before anything is saved.
  EXPECT_TRUE(window.Text().contains(QStringLiteral("Front Lateral Load Distribution (FLLD), %")));
  Button(window, "Save a Copy...")->click();
  // The copy lands at the path the stub's save chooser returned.
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_NE(chooser.offered.find("Street-Stock Suspension Calculations "), std::string::npos);
}

TEST(CornerJackingWindow, AnRfUpClickChangesCrossOnlyAndKeepWritesTheSpecs) {
  WindowFixture f;
  CornerJackingWindow window(f.app, nullptr);
  ASSERT_TRUE(window.Start());
  // Rear, left and cross percentages are read before the click, so that each can be compared after
  // it.
  const QString rear = window.Label("NewRear")->text(), left = window.Label("NewLeft")->text();
  const QString cross = window.Label("NewCross")->text();
  // One RF up click changes only the cross weight. The rear and left percentages stay the same,
  // and the RF ride height moves off ".00".
  window.UpButton(kJackRF)->click();
  EXPECT_EQ(window.Label("NewRear")->text(), rear);
  EXPECT_EQ(window.Label("NewLeft")->text(), left);
  EXPECT_NE(window.Label("NewCross")->text(), cross);
  EXPECT_NE(window.Label("RideHeightRF")->text(), QStringLiteral(".00"));
  // A second click brings the RF jacking turns to 2, which the specs record below.
  window.UpButton(kJackRF)->click();
  // "Back (keep changes)" writes the new cross weight, as the label shows it trimmed, and the
  // turns into the specs without asking anything.
  Button(window, "Back (keep changes)")->click();
  EXPECT_EQ(f.app.core.specs.Text(kCrossWeightPercent),
            window.Label("NewCross")->text().trimmed().toStdString());
  EXPECT_EQ(f.app.core.specs.Text(JackingTurns(kJackRF)), "2.");  // as the turns entry shows it
  EXPECT_TRUE(f.dialogs.Shown().empty());
}

TEST(CornerJackingWindow, ARefusedSizeKeepsTheOldTextAndTheFocus) {
  WindowFixture f;
  CornerJackingWindow window(f.app, nullptr);
  ASSERT_TRUE(window.Start());
  window.show();
  // The window is made active so that focus changes reach it and update the help line.
  QApplication::setActiveWindow(&window);
  auto* tabs = window.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  // The second tab holds the tire-size entries. Its combo boxes and line edits are found by their
  // order and their accessible names.
  tabs->setCurrentIndex(1);
  auto* tire = tabs->widget(1)->findChildren<QComboBox*>()[0];
  auto* dimension = tabs->widget(1)->findChildren<QComboBox*>()[1];
  tire->setCurrentIndex(2);  // Right Rear: the current circumference from the vehicle specs
  // Dimension index 0 is the circumference, as the help line and the refusal message below show.
  dimension->setCurrentIndex(0);
  QLineEdit* current = nullptr;
  QLineEdit* fresh = nullptr;
  for (auto* e : tabs->widget(1)->findChildren<QLineEdit*>()) {
    if (e->accessibleName() == QStringLiteral("Current size")) current = e;
    if (e->accessibleName() == QStringLiteral("New size")) fresh = e;
  }
  ASSERT_NE(current, nullptr);
  ASSERT_NE(fresh, nullptr);
  // The current size shows the right rear circumference from the specs, compared as a parsed
  // number rather than as text.
  EXPECT_DOUBLE_EQ(NumericValue(S(current->text())), f.app.core.specs.Value(kRightRearCircumference));
  // Focusing the new-size field puts its help definition on the help line.
  fresh->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(window.Label("HelpLine")->text(),
            QStringLiteral("Help Definition:  Enter the Circumference for the tire."));
  // 5 is below the allowed 10 to 200. One message names the range, the field goes back to empty,
  // and the focus stays in it.
  fresh->setText(QStringLiteral("5"));
  QTest::keyClick(fresh, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(fresh->text(), QString());
  EXPECT_TRUE(fresh->hasFocus());
  ASSERT_EQ(f.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.dialogs.Messages()[0], "New Circumference = 5.  Value must be between 10 and 200 .");
  // The top view picture carries a non-empty accessible name.
  EXPECT_FALSE(window.findChild<PictureView*>(QStringLiteral("TopView"))->accessibleName().isEmpty());
}

}  // namespace
}  // namespace ovw
