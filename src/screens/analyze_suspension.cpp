// The Analyze Suspension screen's model (see analyze_suspension.h).
#include "screens/analyze_suspension.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/help_tips.h"
#include "core/spec_slots.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "files/library.h"
#include "platform/ports.h"

namespace ovw {

namespace {

// The configuration file's drawing style of this screen.
constexpr int kDrawingStyleCar = 0;
// Open treats only this value as the truck style; any other stored value, not just 0, draws the
// car.
constexpr int kDrawingStyleTruck = -99;

constexpr const char* kBaselineQuestionTitle = "Save as Baseline?";
constexpr const char* kBaselineQuestion =
    "Do you want to save these conditions as the new baseline?  (Click on Cancel to return to this screen.)";

}  // namespace

// Returns true without a message unless specs were retrieved from the history log; the message is
// shown only in the refused case.
bool MayAnalyzeSuspension(AppState& app) {
  if (!app.history.log.specsRetrieved) return true;
  app.ports.dialogs->Message(
      "",
      "The 'See Car' feature is not available after retrieving a file from History until "
      "you recalculate performance.");
  return false;
}

AnalyzeSuspensionScreen::AnalyzeSuspensionScreen(AppState& app) : app_(app) {}

// Built fresh on every call, with the picture pointed at this screen's frontView_, so the shared
// analysis routines draw the front view into it.
AnalysisContext AnalyzeSuspensionScreen::Context() {
  AnalysisContext ctx = AnalysisContextOf(app_, AnalysisCaller::kScreen);
  ctx.picture = &frontView_;
  return ctx;
}

void AnalyzeSuspensionScreen::Open() {
  SuspensionAnalysisState& st = app_.analysis;
  st.failed = false;
  st.jacking = false;
  st.assumeSolidRearAxle = app_.core.config.solidRearForWheelLoads == 1;
  st.baselineTitle = app_.core.config.analyzeBaselineName;
  st.drawAsTruck = app_.core.config.analyzeDrawingStyle == kDrawingStyleTruck;
  // Opened from the results window: closing that window may keep its results as the graph
  // baseline again.
  app_.results.suspensionScreenFromMain = false;
  // Continuous mode stays off through initialisation, so a failure leaves the screen held; it is
  // switched on only after step 0 was shown without failing.
  continuous_ = false;
  // The trail and the previous lead are cleared so a new opening draws nothing from the last one.
  frictionTrail_.clear();
  previousLead_ = {0, 0};
  // On a failed start only the baseline caption and bank texts are filled; no step is computed and
  // the gauges are not drawn. st.start is then not kReady, so Close skips the baseline question.
  if (InitialiseSuspensionAnalysis(st, Context()) != AnalysisStart::kReady) {
    FillTexts();
    return;
  }
  // The baseline is prepared with the replay when the racer asked for it or saved one during this
  // program run.
  PrepareReplay(st, Context(), st.baselineWanted || st.baselineSavedThisRun);
  Show(0);
  continuous_ = !st.failed;
}

// Returns true after stopping the replay and showing the failure message; each command that calls
// it then returns at once.
bool AnalyzeSuspensionScreen::RefuseWhenFailed() {
  if (!app_.analysis.failed) return false;
  continuous_ = false;
  app_.ports.dialogs->Message(kAnalyzeFailedTitle, kAnalyzeFailedText, Icon::Warning);
  return true;
}

void AnalyzeSuspensionScreen::Show(int index) {
  SuspensionAnalysisState& st = app_.analysis;
  // Going backwards clears the friction trail, so the trail only ever holds points drawn while
  // stepping forward. For example, going from step 5 to step 4 clears it, and DrawGauges then adds
  // the single point for step 4.
  if (index < st.step) frictionTrail_.clear();
  const bool ok = ComputeReplayStep(st, Context(), index);
  // A step that fails to compute halts the continuous replay, but the texts and gauges are still
  // redrawn.
  if (!ok) continuous_ = false;
  FillTexts();
  DrawGauges();
  // Once past step 3, if the tips setting still shows the back tip, the replay holds and leaves
  // the tip for TakePendingTip.
  if (ok && st.step > 3 && app_.core.config.tips.ShouldShow(kTipAnalyzeBack)) {
    continuous_ = false;
    pendingTip_ = kTipAnalyzeBack;
  }
}

void AnalyzeSuspensionScreen::StepAhead() {
  if (RefuseWhenFailed()) return;
  continuous_ = false;
  // Any single step ends continuous mode first.
  Show(app_.analysis.step + 1);
}

void AnalyzeSuspensionScreen::StepBack() {
  if (RefuseWhenFailed()) return;
  continuous_ = false;
  Show(app_.analysis.step - 1);
}

void AnalyzeSuspensionScreen::RunContinuous() {
  if (RefuseWhenFailed()) return;
  continuous_ = true;
}

void AnalyzeSuspensionScreen::Hold() { continuous_ = false; }

// The window's timer calls this; it does nothing while held or failed.
void AnalyzeSuspensionScreen::Tick() {
  if (!continuous_ || app_.analysis.failed) return;
  Show(app_.analysis.step + 1);
}

// Worked values: a delay of 1 or less gives 0 ms, 10 gives 200 ms, 1000 gives 600 ms, and 100000
// (the cap) gives 1000 ms.
int AnalyzeSuspensionScreen::TimerIntervalMs() const {
  // Each tenfold slowing adds a fifth of a second: the slowest pace is one step a second.
  const double delay = app_.analysis.continuousDelay;
  if (delay <= 1) return 0;
  return static_cast<int>(std::lround(200 * std::log10(std::min(delay, 100000.0))));
}

// Returns true when the analysis has failed, so the window does not beep on top of the failure
// message.
bool AnalyzeSuspensionScreen::Faster() {
  if (RefuseWhenFailed()) return true;
  double& d = app_.analysis.continuousDelay;
  // Example: 10 becomes 1 and returns true; 1 becomes 0.1, is raised back to 1, and returns false.
  d *= 0.1;
  if (d >= 1) return true;
  d = 1;
  return false;
}

bool AnalyzeSuspensionScreen::Slower() {
  if (RefuseWhenFailed()) return true;
  double& d = app_.analysis.continuousDelay;
  // A delay below 1 is raised to 1 before the tenfold step, so the result is never under 10. For
  // example, 100000 would become 1000000, is capped back, and returns false.
  if (d < 1) d = 1;
  d *= 10;
  if (d <= 100000) return true;
  d = 100000;
  return false;
}

void AnalyzeSuspensionScreen::SetShowBaseline(bool show) {
  SuspensionAnalysisState& st = app_.analysis;
  // Turning the baseline off clears both the wish and the display.
  if (!show) {
    st.baselineWanted = false;
    st.showBaseline = false;
  } else if (st.baselineMismatch) {
    app_.ports.dialogs->Message(
        "", "Can't show Baseline because Baseline track specs do not match current track specs.",
        Icon::Warning);
    return;
  } else {
    st.baselineWanted = true;
    // st.step is saved and put back around PrepareReplay, so the replay stays at the step being
    // shown.
    const int step = st.step;
    PrepareReplay(st, Context(), true);
    st.step = step;
  }
  // Redraws only when there are rows to show and the analysis has not failed.
  if (!st.failed && !st.lap.rows.empty()) Show(st.step);
}

void AnalyzeSuspensionScreen::EditBaselineName() {
  auto answer = app_.ports.dialogs->Input("Baseline Title", "Edit this current Baseline title",
                                          app_.analysis.baselineTitle);
  // A cancelled or empty answer keeps the old title.
  if (!answer || answer->empty()) return;
  app_.analysis.baselineTitle = *answer;
  // The title is also stored in the configuration, so the next opening starts with it (see Open).
  app_.core.config.analyzeBaselineName = *answer;
  FillTexts();
}

void AnalyzeSuspensionScreen::SetExtensionLines(bool on) {
  if (RefuseWhenFailed()) return;
  // This is an option of the front suspension drawing; the current step is redrawn only when the
  // lap has rows.
  app_.suspension.front.options.extensionLines = on;
  if (!app_.analysis.lap.rows.empty()) Show(app_.analysis.step);
}

void AnalyzeSuspensionScreen::SetDrawAsTruck(bool on) {
  if (RefuseWhenFailed()) return;
  app_.analysis.drawAsTruck = on;
  // Stored in the configuration, so Open restores the style the next time.
  app_.core.config.analyzeDrawingStyle = on ? kDrawingStyleTruck : kDrawingStyleCar;
  if (!app_.analysis.lap.rows.empty()) Show(app_.analysis.step);
}

std::optional<ShownReport> AnalyzeSuspensionScreen::Report(SuspensionReportKind kind, bool withComments) {
  // The reminder appears only when the replay was running; the report is made either way.
  const bool wasRunning = continuous_;
  continuous_ = false;
  if (wasRunning)
    app_.ports.dialogs->Message(
        "", "Click on 'Continuous' to resume continuous running after you are finished viewing the report.",
        Icon::Information);
  return MakeSuspensionReport(app_, ReportRequest{kind, withComments}, AnalysisCaller::kScreen);
}

void AnalyzeSuspensionScreen::WriteAsciiFile() {
  Dialogs* dialogs = app_.ports.dialogs;
  if (!dialogs) return;
  continuous_ = false;
  const SuspensionAnalysisState& st = app_.analysis;
  // Writing needs the baseline shown and exactly one baseline row per lap row. For example, 300
  // baseline rows against 298 lap rows is refused.
  if (!st.showBaseline || st.baseline.size() != st.lap.rows.size()) {
    dialogs->Message(
        "ASCII File Name",
        "There is no Baseline shown to write.  Save these conditions as the Baseline (close this "
        "screen and click on Yes), or click on 'Show Baseline', then try again.",
        Icon::Information);
    return;
  }
  // The loop asks again after a rejected name or a declined overwrite. It ends on a cancel, a
  // written file, or a write failure; the last name typed is offered again each time.
  for (;;) {
    auto name =
        dialogs->Input("ASCII File Name",
                       "Note that this file is written to this program's folder (usually 'OVW20') and the "
                       "data is for the Baseline Condition ONLY.\n\nEnter a file name for the ASCII File of "
                       "BASELINE Wheel Loads.",
                       asciiName_);
    if (!name || name->empty()) return;
    asciiName_ = *name;
    const std::string checked = CheckName(*name, "ASCII File", *dialogs);
    if (checked.empty() || checked == kInvalidNameMarker) continue;
    const std::filesystem::path path = app_.core.folder.UserRoot() / checked;
    std::error_code ec;
    // The overwrite question defaults to No, and any answer but Yes asks for another name. If the
    // existence check itself errors, the file is treated as absent.
    if (std::filesystem::exists(path, ec) &&
        dialogs->Ask("Over Write File ?", "File already exists.  Do you want to overwrite it ?",
                     Buttons::YesNo, Answer::No, Icon::Question) != Answer::Yes)
      continue;
    const auto lines = BaselineWheelLoadLines(st);
    // A write failure is reported and ends the command without asking for another name.
    if (WriteResult w = WriteTextLines(path, lines); !w.ok) {
      dialogs->Message("", "The file could not be written: " + w.error, Icon::Warning);
      return;
    }
    dialogs->Message(
        "",
        "File Written to: " + path.string() + "\n\nFormat is " + std::to_string(lines.size()) +
            " rows of 5 columns, comma separated.  Columns are of Feet, LF, RF, LR and RR (in lbs).",
        Icon::Information);
    return;
  }
}

bool AnalyzeSuspensionScreen::Back() {
  // In single-step mode the window may close. In continuous mode the first Back only holds the
  // replay and explains how to close.
  if (!continuous_) return true;
  continuous_ = false;
  app_.ports.dialogs->Message(
      "",
      "Click on OK to clear this message.  Then click on the [X] box in the upper right "
      "corner to return to the Test Results screen.",
      Icon::Information);
  return false;
}

bool AnalyzeSuspensionScreen::Close() {
  SuspensionAnalysisState& st = app_.analysis;
  continuous_ = false;
  Dialogs* dialogs = app_.ports.dialogs;
  // No question is asked after a failure, while jacking, without dialogs, or when the start was
  // not ready; the window simply closes.
  if (st.failed || st.jacking || !dialogs || st.start != AnalysisStart::kReady) return true;
  const Answer a = dialogs->Ask(kBaselineQuestionTitle, kBaselineQuestion, Buttons::YesNoCancel, Answer::Yes,
                                Icon::Question);
  // Cancel keeps the screen open; No closes it without saving.
  if (a == Answer::Cancel) return false;
  if (a == Answer::No) return true;
  if (auto error = SaveBaseline(st, Context())) {
    dialogs->Message("", "The Baseline could not be saved: " + *error, Icon::Warning);
    // A failed save is reported but the window still closes, and no title is asked for.
    return true;
  }
  // A single space is offered when there is no title yet; an empty answer keeps the old title.
  const std::string offered = st.baselineTitle.empty() ? " " : st.baselineTitle;
  auto title = dialogs->Input(
      "Baseline Title",
      "Current Conditions were saved as the Baseline.\n\nEnter some title for this Baseline", offered);
  if (title && !title->empty()) {
    st.baselineTitle = *title;
    app_.core.config.analyzeBaselineName = *title;
  }
  return true;
}

std::optional<int> AnalyzeSuspensionScreen::TakePendingTip() {
  // The tip is handed out once; later calls return nothing until Show sets another.
  auto tip = pendingTip_;
  pendingTip_.reset();
  return tip;
}

void AnalyzeSuspensionScreen::FillTexts() {
  const SuspensionAnalysisState& st = app_.analysis;
  AnalyzeTexts& t = texts_;
  // Every text is reset first, so values from an earlier step never linger when the function
  // returns early.
  t = AnalyzeTexts{};
  t.baselineCaption = "Baseline Title: " + st.baselineTitle + " (results shown in pink)";
  t.bank = app_.core.specs.Text(kTrackBanking) + " deg Bank Angle";
  if (st.start != AnalysisStart::kReady || st.lap.rows.empty()) return;
  const StepValues& v = st.current;
  // A NaN or infinite value formats as empty, so its field shows only its label or unit.
  auto f = [](double value, const char* pattern) {
    return std::isfinite(value) ? FormatNumber(value, pattern) : "";
  };
  t.roll = "Roll: " + f(v.rollDeg, "##0.00") + " deg";
  // The dive value is shown with its sign reversed; the baseline dive at 468 is reversed the same
  // way.
  t.dive = "Dive: " + f(-v.diveValue, "##0.00") + " inches";
  t.rightCamber = "Rt Camber: " + f(v.rightCamber, "###.00") + " deg";
  t.leftCamber = "Lt Camber: " + f(v.leftCamber, "###.00") + " deg";
  t.mph = f(v.lap.mph, "####.0");
  t.distance = f(v.lap.distance, "####0");
  t.time = f(v.lap.time, "###.00");
  t.rpm = f(v.lap.rpm, "####0");
  for (int c = 0; c < 4; ++c) {
    t.deflections[c] = f(v.deflections[c], "##.00") + "\"";
    t.loads[c] = f(v.loads[c], "####0");
  }
  const double total = v.loads[kLF] + v.loads[kRF] + v.loads[kLR] + v.loads[kRR];
  // The percentages need a nonzero total. Example: LF 800, RF 700, LR 750, RR 750 give a total of
  // 3000, so rear is 50, left 51.7 and cross 48.3 before formatting.
  if (total != 0) {
    t.rearPercent = f(100 * (v.loads[kLR] + v.loads[kRR]) / total, "##0");
    t.leftPercent = f(100 * (v.loads[kLF] + v.loads[kLR]) / total, "##0");
    t.crossPercent = f(100 * (v.loads[kRF] + v.loads[kLR]) / total, "##0");
  }
  t.throttle = f(v.lap.throttle, "##0") + "%";
  t.brake = f(v.brakePercent, "##0") + "%";
  // The baseline columns are filled only when it is shown and has a row for this step.
  t.baselineShown = st.showBaseline && st.step < static_cast<int>(st.baseline.size());
  if (!t.baselineShown) return;
  const BaselineRow& b = st.baseline[st.step];
  t.baselineRoll = f(b[baseline_col::kRollDeg], "##0.00");
  t.baselineDive = f(-b[baseline_col::kDive], "##0.00");
  t.baselineRightCamber = f(b[baseline_col::kRightCamber], "##0.00");
  t.baselineLeftCamber = f(b[baseline_col::kLeftCamber], "##0.00");
  t.baselineMph = f(b[baseline_col::kMph], "####0.0");
  t.baselineDistance = f(b[baseline_col::kDistance], "#####0");
  t.baselineTime = f(b[baseline_col::kTime], "##0.00");
  t.baselineRpm = f(b[baseline_col::kRpm], "#####0");
  for (int c = 0; c < 4; ++c) t.baselineDeflections[c] = f(b[baseline_col::kDeflections + c], "##.00") + "\"";
  // Example: a current time of 10.50 against a baseline of 10.40 at 120 mph gives (0.10 × 120) /
  // 20 = 0.6.
  const double lead = (v.lap.time - b[baseline_col::kTime]) * v.lap.mph / 20;
  // With Last() at 200, steps above 140 count as late.
  const bool late = st.step > 0.7 * st.lap.Last();
  t.carLengths = CarLengthsText(lead, previousLead_, late);
}

void AnalyzeSuspensionScreen::DrawGauges() {
  const SuspensionAnalysisState& st = app_.analysis;
  const StepValues& v = st.current;
  Picture& p = gauges_;
  // The picture is reset to a 0 to 100 range on both axes each time; nothing more is drawn before
  // a ready start.
  p.Reset(0, 100, 0, 100);
  if (st.start != AnalysisStart::kReady) return;
  const auto& stat = st.constants.staticLoads;
  const double average = (stat[0] + stat[1] + stat[2] + stat[3]) / 4;
  const double scale = average > 0 ? 14 / average : 0;  // the average static load fills 14 units
  // Wheel-load bars: static (grey), current (blue), baseline (pink); LF top right as the car is
  // seen from above with its nose up, so the right side is on the right.
  const double x0[4] = {4, 28, 4, 28};
  const double y0[4] = {92, 92, 62, 62};
  const char* names[4] = {"LF", "RF", "LR", "RR"};
  for (int c = 0; c < 4; ++c) {
    const double x = x0[c], y = y0[c];
    p.Text(x, y + 5, PenColour::kBlack, names[c]);
    // A bar never runs past its corner's column, however the load swings.
    auto bar = [&](double load, double height, PenColour colour) {
      // With an average static load of 800, the scale is 14/800, so loads above about 1314 stop at
      // 23 units and negative loads draw no width. A zero average gives a scale of 0 and empty
      // bars.
      p.Box(x, height - 1.2, x + std::clamp(load * scale, 0.0, 23.0), height + 1.2, colour);
    };
    bar(stat[c], y, PenColour::kLightGray);
    bar(v.loads[c], y - 4, PenColour::kBlue);
    if (st.showBaseline && st.step < static_cast<int>(st.baseline.size()))
      bar(st.baseline[st.step][baseline_col::kLoads + c], y - 8, PenColour::kMagenta);
    p.Text(x, y - 11, PenColour::kBlue, texts_.loads[c]);
  }
  // Friction circle: rings at 0.5, 1.0 and 1.5 G, the path of the car's (lateral, longitudinal) G.
  const double cx = 25, cy = 22, perG = 12;
  for (double g : {0.5, 1.0, 1.5}) p.Circle(cx, cy, g * perG, PenColour::kLightGray);
  p.Line(cx - 1.5 * perG, cy, cx + 1.5 * perG, cy, PenColour::kLightGray);
  p.Line(cx, cy - 1.5 * perG, cx, cy + 1.5 * perG, PenColour::kLightGray);
  // Each call adds a point, including a redraw at the same step after an option change.
  frictionTrail_.emplace_back(-v.lap.gy, v.lap.ax);
  for (std::size_t i = 1; i < frictionTrail_.size(); ++i)
    p.Line(cx + frictionTrail_[i - 1].first * perG, cy + frictionTrail_[i - 1].second * perG,
           cx + frictionTrail_[i].first * perG, cy + frictionTrail_[i].second * perG, PenColour::kBlue);
  p.Circle(cx - v.lap.gy * perG, cy + v.lap.ax * perG, 1.2, PenColour::kBlue, true);
  if (st.showBaseline && st.step < static_cast<int>(st.baseline.size())) {
    const BaselineRow& b = st.baseline[st.step];
    p.Circle(cx + b[baseline_col::kGy] * perG, cy + b[baseline_col::kAx] * perG, 1.2, PenColour::kMagenta,
             true);
  }
  p.Text(cx - 10, cy - 19, PenColour::kBlack, "Friction Circle (G)");
  // Track map: two straights of fixed length joined by half circles, the car as a dot.
  const double mx = 77, my = 80, half = 9, radius = 9;
  // Keeping the lap length at least 1 keeps fmod from dividing by zero.
  const double lapLength = std::max(1.0, st.constants.trackLength);
  const double infield = st.constants.infieldWidth;
  // Example: a 2640 ft track with a 300 ft infield gives straights of (2640 − 942.5) / 2 ≈ 848.7
  // ft. turnFt at 539 is then ≈ 471.2 ft.
  const double straightFt = std::max(0.0, (st.constants.trackLength - 3.14159 * infield) / 2);
  for (int i = 0; i < 36; ++i) {
    const double a0 = 3.14159 * i / 36, a1 = 3.14159 * (i + 1) / 36;
    p.Line(mx + half + radius * std::sin(a0), my - radius * std::cos(a0), mx + half + radius * std::sin(a1),
           my - radius * std::cos(a1), PenColour::kDarkGray);
    p.Line(mx - half - radius * std::sin(a0), my + radius * std::cos(a0), mx - half - radius * std::sin(a1),
           my + radius * std::cos(a1), PenColour::kDarkGray);
  }
  p.Line(mx - half, my + radius, mx + half, my + radius, PenColour::kDarkGray);
  p.Line(mx - half, my - radius, mx + half, my - radius, PenColour::kDarkGray);
  // The lap starts at the apex of a turn (the left end, counter-clockwise as the car turns left).
  const double turnFt = std::max(1.0, (lapLength - 2 * straightFt) / 2);
  // Continuing that example, a distance of 1000 gives d ≈ 1235.6; subtracting the first straight
  // leaves ≈ 386.9 in segment 1, a turn, at frac ≈ 0.82.
  double d = std::fmod(std::max(0.0, static_cast<double>(v.lap.distance)) + turnFt / 2, lapLength);
  double carX = mx, carY = my;
  const double segments[4] = {straightFt, turnFt, straightFt, turnFt};
  int seg = 0;
  while (seg < 3 && d > segments[seg]) d -= segments[seg++];
  // frac is held to 0 to 1, and a zero-length segment puts the car at its start.
  const double frac = segments[seg] > 0 ? std::clamp(d / segments[seg], 0.0, 1.0) : 0;
  switch (seg) {
    case 0:  // bottom straight, left to right
      carX = mx - half + 2 * half * frac;
      carY = my - radius;
      break;
    case 1:  // right turn end
      carX = mx + half + radius * std::sin(3.14159 * frac);
      carY = my - radius * std::cos(3.14159 * frac);
      break;
    case 2:  // top straight, right to left
      carX = mx + half - 2 * half * frac;
      carY = my + radius;
      break;
    default:
      carX = mx - half - radius * std::sin(3.14159 * frac);
      carY = my + radius * std::cos(3.14159 * frac);
      break;
  }
  p.Circle(carX, carY, 1.5, PenColour::kRed, true);
  p.Text(mx - 10, my - radius - 3, PenColour::kBlack, "Track Map");
  // Tachometer: the needle turns with engine RPM.
  const double tx = 75, ty = 35, tr = 12;
  p.Circle(tx, ty, tr, PenColour::kDarkGray);
  // The needle starts at −90° and turns 0.03° per RPM. For example, 3000 RPM gives −180°, 6000 RPM
  // gives −270°, and a full turn takes 12000 RPM.
  const double needle = (-90 - 0.03 * v.lap.rpm) * 3.14159 / 180;
  p.Line(tx, ty, tx + tr * std::cos(needle), ty - tr * std::sin(needle), PenColour::kRed, PenStyle::kSolid,
         2);
  p.Text(tx - 6, ty - tr - 3, PenColour::kBlack, texts_.rpm + " RPM");
  // Throttle and brake bars.
  p.Box(55, 6.8, 85, 9.2, PenColour::kLightGray, false);
  // The clamped percentage takes 0.3 units per percent, so 100% ends at x = 85, the outline's
  // right edge. The brake bar below uses the same scale.
  p.Box(55, 6.8, 55 + 0.3 * std::clamp(static_cast<double>(v.lap.throttle), 0.0, 100.0), 9.2,
        PenColour::kGreen);
  p.Text(55, 14, PenColour::kBlack, "Throttle " + texts_.throttle);
  p.Box(55, 0.8, 85, 3.2, PenColour::kLightGray, false);
  p.Box(55, 0.8, 55 + 0.3 * std::clamp(v.brakePercent, 0.0, 100.0), 3.2, PenColour::kRed);
  p.Text(80, 14, PenColour::kBlack, "Brake " + texts_.brake);
}

}  // namespace ovw
