// The results file for Pitledger: its lines in their fixed places (also when results are
// missing), the spec store left as it was, a failed write, the automatic job with no vehicle
// sent, and the Pitledger exit with each answer to "Keep Your Changes?".
#include "screens/pitledger_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/config_file.h"
#include "core/start_mode.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "files/file_kinds.h"
#include "files/vehicle_file.h"
#include "files/working_copy.h"
#include "screens/files_working_copy.h"
#include "screens/lap_calculation.h"
#include "screens/main_screen.h"
#include "screens_fixture.h"

namespace ovw {
namespace {

namespace fs = std::filesystem;

// Line positions: the front block, then the rear block, then the report.
constexpr int kFrontTypeLine = 0;
constexpr int kFrontFieldLine = 1;    // + spec number
constexpr int kFrontResultLine = 55;  // ten lines
constexpr int kRearTypeLine = 65;     // kPitledgerFrontLines
constexpr int kRearFieldLine = 65;    // + spec number (1..26)
constexpr int kRearResultLine = 92;   // six lines
constexpr int kReportLine = 98;       // the report's first line

const fs::path kExample = fs::path(OVW_DATA_DIR) / "XOVWDATA" / "Street-Stock";

class PitledgerExportTest : public test::ScreensTest {
 protected:
  void LoadExample() {
    FileContext ctx{state.core.folder, state.core.specs, state.files, dialogs};
    ASSERT_TRUE(ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, kExample).Ok());
  }
  std::vector<std::string> ExportOnDisk() {
    auto lines = ReadTextLines(P(kPitledgerResultsName));
    return lines ? *lines : std::vector<std::string>{};
  }
};

TEST_F(PitledgerExportTest, LinesKeepTheirPlacesForAVehicle) {
  LoadExample();
  const SpecStore& s = state.core.specs;
  ASSERT_TRUE(WritePitledgerResults(state));
  const std::vector<std::string> lines = ExportOnDisk();
  ASSERT_GT(lines.size(), static_cast<size_t>(kReportLine + 5));
  static_assert(kRearTypeLine == kPitledgerFrontLines);
  static_assert(kReportLine == kPitledgerFrontLines + kPitledgerRearLines);

  EXPECT_EQ(lines[kFrontTypeLine], "Front Susp Type = " + PlainNumber(s.Value(kMenuFront, 55)));
  // Entry fields as the racer typed them: springs, cambers, tracks, roll bar.
  for (int spec : {34, 43, 37, 46, 39, 48, 50, 51})
    EXPECT_EQ(lines[kFrontFieldLine + spec], s.Text(kMenuFront, spec)) << "front spec " << spec;
  // The computed displays carry results, never an empty line.
  for (int spec : {32, 33, 35, 38, 41, 42, 44, 47})
    EXPECT_NE(lines[kFrontFieldLine + spec], "") << "front result " << spec;
  EXPECT_EQ(lines[kFrontResultLine].rfind("Roll Center height = ", 0), 0u) << lines[kFrontResultLine];

  EXPECT_EQ(lines[kRearTypeLine], "Rear Susp Type = " + PlainNumber(s.PickIndex(kMenuRear, 0)));
  for (int spec : {1, 2, 9, 10})
    EXPECT_EQ(lines[kRearFieldLine + spec], s.Text(kMenuRear, spec)) << "rear spec " << spec;
  // Specs 21 and 24 have no field on the rear screen.
  EXPECT_EQ(lines[kRearFieldLine + 21], kBlankData);
  EXPECT_EQ(lines[kRearFieldLine + 24], kBlankData);
  EXPECT_EQ(lines[kRearResultLine].rfind("Roll Center Ht: ", 0), 0u) << lines[kRearResultLine];
  EXPECT_EQ(lines[kRearResultLine + 2].rfind("Left Bump = ", 0), 0u) << lines[kRearResultLine + 2];
  EXPECT_EQ(lines[kRearResultLine + 5].rfind("Right Roll = ", 0), 0u) << lines[kRearResultLine + 5];

  // The whole Vehicle Calculations report follows, as the report command builds it.
  EXPECT_NE(lines[kReportLine], kBlankData);

  // One value per line, every line ended by CR LF.
  const std::string raw = tmp.Read(kPitledgerResultsName);
  size_t lf = 0, crlf = 0;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\n') continue;
    ++lf;
    if (i > 0 && raw[i - 1] == '\r') ++crlf;
  }
  EXPECT_EQ(lf, crlf);
  EXPECT_EQ(lf, lines.size());
}

TEST_F(PitledgerExportTest, MissingResultsReadBlankDataInTheirPlaces) {
  // No vehicle at all: nothing can be solved, yet every line stands where Pitledger reads it.
  const std::vector<std::string> lines = PitledgerExportLines(state);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kReportLine + 1));
  EXPECT_EQ(lines[kFrontTypeLine], "Front Susp Type =  0");
  for (int spec : {0, 16, 34, 53}) EXPECT_EQ(lines[kFrontFieldLine + spec], "") << spec;
  EXPECT_EQ(lines[kRearTypeLine], "Rear Susp Type = -1");
  for (int line = kRearFieldLine + 1; line < kRearResultLine; ++line) {
    const int spec = line - kRearFieldLine;
    EXPECT_EQ(lines[line], spec == 21 || spec == 24 ? kBlankData : "") << "rear spec " << spec;
  }
  // A result line is never empty: the label as the screen shows it, or "blank data".
  for (int line = kFrontResultLine; line < kRearTypeLine; ++line) EXPECT_NE(lines[line], "") << line;
  for (int line = kRearResultLine; line < kReportLine; ++line) EXPECT_NE(lines[line], "") << line;
  EXPECT_EQ(lines[kRearResultLine + 2].rfind("Left Bump", 0), 0u) << lines[kRearResultLine + 2];
  EXPECT_EQ(lines[kReportLine], kBlankData) << "the report cannot run without suspension specs";
  for (const std::string& line : lines) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

TEST_F(PitledgerExportTest, SpecStoreAndScreenSettingsAreLeftAsTheyWere) {
  LoadExample();
  SpecStore& s = state.core.specs;
  s.SetText(kFrontArmEntryMode, "0");
  s.changed.front = 1;
  s.currentMenu = 2;
  state.suspension.front.options.motionDisplay = 0;
  state.suspension.front.options.armEntryMode = 0;
  const SpecStore before = s;
  const TBarReferenceLength tBar = state.files.tBarReferenceLength;

  ASSERT_TRUE(WritePitledgerResults(state));

  EXPECT_EQ(s.Slots(), before.Slots());
  EXPECT_EQ(s.Text(kFrontArmEntryMode), "0");
  EXPECT_EQ(s.changed, before.changed);
  EXPECT_EQ(s.currentMenu, before.currentMenu);
  EXPECT_EQ(s.fileKind, before.fileKind);
  EXPECT_EQ(s.comments, before.comments);
  EXPECT_EQ(s.files, before.files);
  EXPECT_EQ(s.powerCurve, before.powerCurve);
  EXPECT_EQ(s.limits.upperText, before.limits.upperText);
  EXPECT_EQ(state.suspension.front.options.motionDisplay, 0);
  EXPECT_EQ(state.suspension.front.options.armEntryMode, 0);
  EXPECT_EQ(state.files.tBarReferenceLength.right, tBar.right);
  EXPECT_EQ(state.files.tBarReferenceLength.left, tBar.left);
  // Only the export was written.
  EXPECT_FALSE(fs::exists(P(kWorkingCopyName)));
  EXPECT_FALSE(fs::exists(P(kConfigFileName)));
  EXPECT_FALSE(fs::exists(P("Suspension Report.txt")));
}

TEST_F(PitledgerExportTest, AFailedWriteRemovesNothingElseAndSaysSo) {
  LoadExample();
  // A folder stands where the file belongs, so the new file cannot take its place.
  fs::create_directories(P(kPitledgerResultsName) / "held");
  EXPECT_FALSE(WritePitledgerResults(state));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find("could not be written"), std::string::npos);
  EXPECT_NE(dialogs.Messages()[0].find(kPitledgerResultsName), std::string::npos);
}

TEST_F(PitledgerExportTest, AutomaticJobWithNoVehicleSentWritesNothing) {
  LoadExample();  // the racer's own last car, read as the fallback
  state.core.startMode = StartMode::kPitledgerAutomatic;
  state.files.pitledgerSentNoVehicle = true;
  tmp.Write(kPitledgerResultsName, "old answer\r\n");
  EXPECT_FALSE(PitledgerResultsJob(state));
  EXPECT_FALSE(fs::exists(P(kPitledgerResultsName))) << "an old answer must not pass for a new one";
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find("Pitledger sent no vehicle"), std::string::npos);

  // With a vehicle sent the job writes the export.
  dialogs = test::ScriptedDialogs{};
  state.files.pitledgerSentNoVehicle = false;
  EXPECT_TRUE(PitledgerResultsJob(state));
  EXPECT_EQ(ExportOnDisk().at(kFrontFieldLine + 34), state.core.specs.Text(kMenuFront, 34));
}

TEST_F(PitledgerExportTest, AutomaticJobAfterATransferErrorWritesNothing) {
  LoadExample();
  state.core.startMode = StartMode::kPitledgerAutomatic;
  state.files.pitledgerTransferError = kPitledgerFileRefused;
  tmp.Write(kPitledgerResultsName, "old answer\r\n");
  EXPECT_FALSE(PitledgerResultsJob(state));
  EXPECT_FALSE(fs::exists(P(kPitledgerResultsName)));
}

TEST_F(PitledgerExportTest, CalculationsInPitledgerModesKeepNoHistory) {
  LoadExample();
  for (StartMode mode : {StartMode::kPitledger, StartMode::kPitledgerAutomatic}) {
    state.core.startMode = mode;
    const CalculationOutcome out = AppLapCalculation(state).CalculateLapTimes();
    ASSERT_EQ(out.status, CalculationStatus::kOk) << out.problem;
    EXPECT_TRUE(state.history.log.entries[0].Empty());
    EXPECT_FALSE(fs::exists(P(kHistoryFolderName)) && !fs::is_empty(P(kHistoryFolderName)));
  }
}

// The exit of the Pitledger start mode on a program folder: what each answer to "Keep Your
// Changes?" leaves behind.
struct ExitCase {
  const char* name;
  Answer keep;
  bool vehicleSent;
  ExitOutcome outcome;
  bool exchangeCopy;     // PitledgerOVCURVEH35.QVK written
  const char* rateLine;  // front spring rate line of the export: "edited", "sent" or nullptr (none)
};

class PitledgerExitTest : public PitledgerExportTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(PitledgerExitTest, FilesEachAnswerLeaves) {
  const ExitCase& c = GetParam();
  state.core.startMode = StartMode::kPitledger;
  // The racer's own working copy and settings, which a Pitledger run never touches.
  fs::copy_file(kExample, P(kWorkingCopyName));
  ASSERT_TRUE(WriteConfigFile(P(kConfigFileName), ConfigFile{}).ok);
  const std::string workingCopy = tmp.Read(kWorkingCopyName);
  const std::string config = tmp.Read(kConfigFileName);
  if (c.vehicleSent) fs::copy_file(kExample, P(kPitledgerInName));

  FilesWorkingCopy files(state);
  MainScreenHooks hooks;
  hooks.workingCopy = &files;
  hooks.pitledgerResultsExport = [this] { return PitledgerResultsJob(state); };
  hooks.pitledgerChangesAbandoned = [this] { PitledgerChangesAbandoned(state); };
  MainScreen screen(state, hooks, nullptr, ".");
  ASSERT_EQ(screen.Activate(), ActivationOutcome::kRunning);
  const std::string sentRate = state.core.specs.Text(kMenuFront, 34);
  state.core.specs.SetText(kMenuFront, 34, "987");  // the racer changes the right spring
  state.core.specs.changed.vehicle = 1;

  dialogs.Answering(Answer::Yes).Answering(c.keep);
  EXPECT_EQ(screen.Exit(), c.outcome);
  EXPECT_TRUE(dialogs.AllAnswersUsed());

  EXPECT_EQ(fs::exists(P(kPitledgerOutName)), c.exchangeCopy);
  if (c.rateLine == nullptr) {
    EXPECT_FALSE(fs::exists(P(kPitledgerResultsName)));
  } else {
    const std::vector<std::string> lines = ExportOnDisk();
    ASSERT_GT(lines.size(), static_cast<size_t>(kReportLine));
    EXPECT_EQ(lines[kFrontFieldLine + 34], std::string(c.rateLine) == "edited" ? "987" : sentRate);
  }
  EXPECT_EQ(tmp.Read(kWorkingCopyName), workingCopy);
  EXPECT_EQ(tmp.Read(kConfigFileName), config);
}

INSTANTIATE_TEST_SUITE_P(
    KeepYourChanges, PitledgerExitTest,
    ::testing::Values(
        ExitCase{"YesSendsTheChanges", Answer::Yes, true, ExitOutcome::kEnd, true, "edited"},
        ExitCase{"NoSendsWhatPitledgerSent", Answer::No, true, ExitOutcome::kEnd, false, "sent"},
        ExitCase{"NoWithNothingSentLeavesNoExport", Answer::No, false, ExitOutcome::kEnd, false, nullptr},
        ExitCase{"CancelStaysOpen", Answer::Cancel, true, ExitOutcome::kStay, false, "edited"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ovw
