// The Analyze Suspension screen's model: the replay stepped one step at a time or run by the
// window's timer, the baseline shown beside the current run, saved on closing, renamed and
// written as an ASCII file, the reports, and everything the screen shows as texts and pictures.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/picture.h"
#include "screens/app_state.h"
#include "screens/suspension_reports.h"

namespace ovw {

inline constexpr const char* kAnalyzeFailedTitle = "Error - Geometry Layout Very Unusual";
inline constexpr const char* kAnalyzeFailedText =
    "Display of suspension results is not possible with the error which was encountered.\n\nWe recommend "
    "exiting this screen now by clicking on the X button in the upper right corner.  Then specify stiffer front "
    "springs, or fill in the missing (blank) suspension specs and try again.";
inline constexpr const char* kFrontViewCaption =
    "This is a Front View (left side of screen is actually right side of car.)";

// What the screen shows beside its pictures.
struct AnalyzeTexts {
  std::string roll, dive, rightCamber, leftCamber, bank;
  std::string mph, distance, time, rpm;
  std::array<std::string, 4> deflections{};  // LF, RF, LR, RR
  std::array<std::string, 4> loads{};
  std::string rearPercent, leftPercent, crossPercent, throttle, brake;
  bool baselineShown = false;
  std::string baselineRoll, baselineDive, baselineRightCamber, baselineLeftCamber;
  std::string baselineMph, baselineDistance, baselineTime, baselineRpm;
  std::array<std::string, 4> baselineDeflections{};
  std::string carLengths;
  std::string baselineCaption;  // "Baseline Title: ... (results shown in pink)"
};

// The results window's Analyze Suspension: false (with a message) after a history retrieval, whose
// lap is not in the results any more.
bool MayAnalyzeSuspension(AppState& app);

class AnalyzeSuspensionScreen {
 public:
  explicit AnalyzeSuspensionScreen(AppState& app);

  // Opening from the results window: initialises and shows step 0 (a failure leaves the screen
  // in its failed state). Starts continuous unless failed.
  void Open();

  // Commands. While the analysis has failed, they only show the failed message.
  void StepAhead();
  void StepBack();
  void RunContinuous();
  void Hold();  // single-step mode without a step (help, report, another window)
  // The pace of the continuous replay. False when the pace was already at its limit (the
  // window beeps).
  bool Faster();
  bool Slower();
  void SetShowBaseline(bool show);
  void EditBaselineName();
  void SetExtensionLines(bool on);
  void SetDrawAsTruck(bool on);
  std::optional<ShownReport> Report(SuspensionReportKind kind, bool withComments);
  void WriteAsciiFile();
  // "Back": true when the window should close (single-step); in continuous mode it holds.
  bool Back();
  // Closing the window: the baseline question. True when the window may close.
  bool Close();

  // The window's timer: one step in continuous mode. interval in ms for the timer.
  void Tick();
  bool Continuous() const { return continuous_; }
  int TimerIntervalMs() const;
  bool FasterEnabled() const { return app_.analysis.continuousDelay > 1; }
  bool SlowerEnabled() const { return app_.analysis.continuousDelay < 100000; }
  bool Failed() const { return app_.analysis.failed; }
  bool ShowingBaseline() const { return app_.analysis.showBaseline; }
  bool ExtensionLines() const { return app_.suspension.front.options.extensionLines; }
  bool DrawAsTruck() const { return app_.analysis.drawAsTruck; }

  // A help tip the window should show now (the replay is held until it closes).
  std::optional<int> TakePendingTip();

  const Picture& FrontView() const { return frontView_; }
  const Picture& Gauges() const { return gauges_; }
  const AnalyzeTexts& Texts() const { return texts_; }
  int Step() const { return app_.analysis.step; }

 private:
  bool RefuseWhenFailed();
  void Show(int index);
  void FillTexts();
  void DrawGauges();
  AnalysisContext Context();

  AppState& app_;
  bool continuous_ = false;
  Picture frontView_;
  Picture gauges_;
  AnalyzeTexts texts_;
  std::array<double, 2> previousLead_{};
  std::optional<int> pendingTip_;
  std::string asciiName_;
  std::vector<std::pair<double, double>> frictionTrail_;  // (-Gy, Ax) since the replay last went back
};

}  // namespace ovw
