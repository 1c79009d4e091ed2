// The results file for Pitledger (see pitledger_export.h).
#include "screens/pitledger_export.h"

#include <algorithm>
#include <system_error>

#include "analysis/suspension_report.h"
#include "core/start_mode.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "files/file_kinds.h"
#include "files/vehicle_file.h"
#include "screens/front_screen.h"
#include "screens/rear_screen.h"
#include "screens/suspension_reports.h"

namespace ovw {

namespace fs = std::filesystem;

namespace {

constexpr int kFrontExportFields = 54;  // front specs 0 to 53
constexpr int kRearFirstField = 1;
constexpr int kRearLastField = 26;

// A computed value shown on a screen: its text, or "blank data" when the screen has none.
std::string ResultLine(const std::string& text) { return text.empty() ? kBlankData : text; }

// Everything the two screens, the report and a re-read of Pitledger's vehicle touch while they
// work, put back afterwards.
class ExportSnapshot {
 public:
  explicit ExportSnapshot(AppState& app)
      : app_(app),
        specs_(app.core.specs),
        suspension_(app.suspension),
        tBar_(app.files.tBarReferenceLength) {}
  ~ExportSnapshot() {
    app_.core.specs = specs_;
    app_.suspension = suspension_;
    app_.files.tBarReferenceLength = tBar_;
  }
  ExportSnapshot(const ExportSnapshot&) = delete;
  ExportSnapshot& operator=(const ExportSnapshot&) = delete;

 private:
  AppState& app_;
  SpecStore specs_;
  SuspensionState suspension_;
  TBarReferenceLength tBar_;
};

// The front screen in export state: the length-and-angle mode, dive and roll shown, its fields
// and results dumped, and closed without storing.
void AppendFront(AppState& app, std::vector<std::string>& lines) {
  app.core.specs.SetText(kFrontArmEntryMode, "1");
  FrontScreen screen(app.core.specs, app.core.folder, *app.ports.dialogs, app.suspension, app.files,
                     app.core.config);
  screen.Load();
  screen.SetMotionDisplay(true);

  lines.push_back("Front Susp Type = " + PlainNumber(screen.Options().frontType));
  const std::vector<int>& displays = screen.Layout().displays;
  for (int spec = 0; spec < kFrontExportFields; ++spec) {
    const SpecField* field = screen.Field(spec);
    if (!field) {
      lines.push_back(kBlankData);
    } else if (std::find(displays.begin(), displays.end(), spec) != displays.end()) {
      lines.push_back(ResultLine(field->text));
    } else {
      lines.push_back(field->text);
    }
  }
  const FrontScreenFields& shown = screen.Shown();
  for (const FrontResultLabel* label :
       {&shown.rcHeightStatic, &shown.rcSideStatic, &shown.rcHeightMoved, &shown.rcSideMoved,
        &shown.swingArmRight, &shown.swingArmLeft, &shown.camberGainRight, &shown.camberGainLeft,
        &shown.scrubRight, &shown.scrubLeft}) {
    lines.push_back(ResultLine(label->text));
  }
}

// One wheel's rate label ("Wheel Rates", "Bump = ..", "Roll = .."): its bump and roll lines,
// named by side.
void AppendWheelRates(const std::string& side, const std::string& label, std::vector<std::string>& lines) {
  std::string bump, roll;
  for (const std::string& part : SplitLines(label)) {
    if (part.rfind("Bump", 0) == 0) bump = part;
    if (part.rfind("Roll", 0) == 0) roll = part;
  }
  lines.push_back(bump.empty() ? kBlankData : side + " " + bump);
  lines.push_back(roll.empty() ? kBlankData : side + " " + roll);
}

// The rear screen in export state: its fields and results dumped, closed without storing.
void AppendRear(AppState& app, std::vector<std::string>& lines) {
  RearScreen screen(app.core.specs, app.core.folder, *app.ports.dialogs);
  screen.Load();
  lines.push_back("Rear Susp Type = " + PlainNumber(screen.Selected(kRearTypeSpec)));
  for (int spec = kRearFirstField; spec <= kRearLastField; ++spec) {
    // Fields 21 and 24 are not on the screen.
    const SpecField* field = screen.Field(spec);
    lines.push_back(field ? field->text : std::string(kBlankData));
  }
  const RearLabels& labels = screen.Labels();
  lines.push_back(ResultLine(labels.rcHeight));
  lines.push_back(ResultLine(labels.rcSide));
  AppendWheelRates("Left", labels.leftWheel, lines);
  AppendWheelRates("Right", labels.rightWheel, lines);
}

// The Vehicle Calculations report, computed on copies so the analysis screen's state and the
// front screen's last solve stay as they were.
void AppendReport(AppState& app, std::vector<std::string>& lines) {
  SuspensionAnalysisState scratch;
  scratch.assumeSolidRearAxle = app.core.config.solidRearForWheelLoads == 1;
  FrontGeometryState front = app.suspension.front;
  AnalysisContext ctx = AnalysisContextOf(app, AnalysisCaller::kMainMenu);
  ctx.front = &front;
  std::optional<ReportText> report =
      SuspensionReport(scratch, ctx, ReportRequest{SuspensionReportKind::kCalculations, false});
  if (!report || report->text.empty()) {
    lines.push_back(kBlankData);
    return;
  }
  for (std::string& line : SplitLines(report->text)) lines.push_back(std::move(line));
}

fs::path ExportPath(const AppState& app) { return app.core.folder.UserRoot() / kPitledgerResultsName; }

void RemoveExport(const AppState& app) {
  std::error_code ignored;
  fs::remove(ExportPath(app), ignored);
}

}  // namespace

std::vector<std::string> PitledgerExportLines(AppState& app) {
  std::vector<std::string> lines;
  {
    ExportSnapshot keep(app);
    AppendFront(app, lines);
  }
  {
    ExportSnapshot keep(app);
    AppendRear(app, lines);
  }
  {
    ExportSnapshot keep(app);
    AppendReport(app, lines);
  }
  return lines;
}

bool WritePitledgerResults(AppState& app) {
  const fs::path path = ExportPath(app);
  const WriteResult written = WriteTextLines(path, PitledgerExportLines(app));
  if (written.ok) return true;
  RemoveExport(app);
  app.ports.dialogs->Message("",
                             "The results for Pitledger could not be written to " + path.string() + "  (" +
                                 written.error + ").  Pitledger receives no results from this run.",
                             Icon::Warning);
  return false;
}

bool PitledgerResultsJob(AppState& app) {
  if (app.core.startMode == StartMode::kPitledgerAutomatic && app.files.pitledgerTransferError != 0) {
    // The transfer error was told at start-up; whatever the specs hold is not Pitledger's car.
    RemoveExport(app);
    return false;
  }
  if (app.core.startMode == StartMode::kPitledgerAutomatic && app.files.pitledgerSentNoVehicle) {
    RemoveExport(app);
    app.ports.dialogs->Message("",
                               std::string("Pitledger sent no vehicle in ") + kPitledgerInName +
                                   ", so no results were written to " + kPitledgerResultsName + ".",
                               Icon::Warning);
    return false;
  }
  return WritePitledgerResults(app);
}

void PitledgerChangesAbandoned(AppState& app) {
  const fs::path in = app.core.folder.UserRoot() / kPitledgerInName;
  std::optional<std::vector<std::string>> sent = ReadTextLines(in);
  if (!sent || sent->empty() || (*sent)[0].empty()) {
    // Pitledger sent no vehicle: there is nothing unchanged to describe.
    RemoveExport(app);
    return;
  }
  ExportSnapshot keep(app);
  FileContext ctx{app.core.folder, app.core.specs, app.files, *app.ports.dialogs};
  if (ReadSpecLines(ctx, kKindVehicle, OpenMode::WorkingCopy, *sent, in).Ok()) {
    WritePitledgerResults(app);
  } else {
    RemoveExport(app);
    app.ports.dialogs->Message("",
                               "The vehicle Pitledger sent (" + in.string() +
                                   ") could not be read again, so no results are sent back to Pitledger.",
                               Icon::Warning);
  }
}

}  // namespace ovw
