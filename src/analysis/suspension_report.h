// The suspension reports (calculations, 'Rule of Thumb' suggestions and adjustments), the
// grading of front lateral load distribution (FLLD) and natural frequencies, and the FLLD
// finder that looks for the spring, bar or roll-centre change giving a wanted FLLD. Every
// report text is built in memory here; the screens show, save or print it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/suspension_analysis.h"

namespace ovw {

enum class SuspensionReportKind : int { kCalculations = 3, kSuggestions = 5, kAdjustments = 6 };

// Work file and report file in the program folder.
inline constexpr const char* kSuspensionReportFile = "Suspension Report.txt";
inline constexpr const char* kSuggestionsTemplate = "TEXT/SSPRECMD35.TXT";
inline constexpr const char* kAdjustmentsTemplate = "TEXT/SSPADJ.TXT";
inline constexpr const char* kReportDataError = "Error reading report data files.";

// Lateral load transfer per G on the banked track, lb, and the front share in percent.
struct LoadTransfer {
  double front = 0;
  double rear = 0;
  double flld = 0;  // 100 front / (front + rear)
};

// The roll parameters the transfer reads; the finder changes them.
struct RollParameters {
  float frontStiffness = 0, rearStiffness = 0, totalStiffness = 0;  // lb-ft per radian
  double frontRcHeightIn = 0;                                       // inches
  double rearRcHeight = 0;                                          // feet
};
RollParameters RollParametersOf(const AnalysisConstants& k);
LoadTransfer LateralLoadTransfer(const AnalysisConstants& k, const RollParameters& p);

// The FLLD graded against a starting point 5 % above the front weight: the comment sentence, the
// starting-point note and a short verdict ("some Understeer", "Neutral"). All empty when either
// transfer is 0. Lines end in CR LF.
struct FlldGrade {
  std::string comment;
  std::string note;
  std::string verdict;
};
FlldGrade FlldComments(double frontLlt, double rearLlt, double rearWeightPercent);

// The average front and rear natural frequencies (Hz) graded against each other and against
// what oval cars usually run; empty when all is ordinary. Sentences end in CR LF.
std::string FrequencyComments(double front, double rear);

// FLLD finder. kind: 1 front springs (found: the factor on both front spring rates), 2 front roll
// bar (found: the bar rate, lb/in), 3 front roll-centre height (found and old: inches), 4 rear
// springs (found: K_r / K_r0), 5 rear roll-centre height (found and old: inches). The search
// stops at its bounds, on a calculation that gives no number, or after 10000 passes; then
// flldReached is 0 and found is the value last held. Nothing in the specs changes.
struct FlldFinderResult {
  double flldStart = 0;
  double flldReached = 0;
  double found = 0;
  std::optional<double> old;
  double frontFrequency = 0, rearFrequency = 0;  // averages after the search, Hz
};
FlldFinderResult FindFlld(const AnalysisConstants& k, int kind, double targetPercent);

// Entry point for the calculation menus: runs the analysis on the specs as they are (no lap) and
// the finder. Nothing when the analysis fails (the reason in *message when given).
std::optional<FlldFinderResult> RunFlldFinder(SuspensionAnalysisState& state, const AnalysisContext& ctx,
                                              int kind, double targetPercent, std::string* message = nullptr);

// What a report needs besides the analysis constants.
struct ReportRequest {
  SuspensionReportKind kind = SuspensionReportKind::kCalculations;
  bool withComments = false;
};

// The report text (lines joined by CR LF), built from the shipped templates and the analysis
// constants (which must be ready). error is set when a template could not be read; the report
// is still built, without the missing labels.
struct ReportText {
  std::string text;
  std::string error;
};
ReportText BuildSuspensionReport(const SuspensionAnalysisState& state, const AnalysisContext& ctx,
                                 const ReportRequest& request);

// Initialises the analysis on the specs as they are and builds the report: the one call behind
// the screen's Reports menu, Vehicle Calculations, printing and the companion exchange. Nothing
// when the analysis fails.
std::optional<ReportText> SuspensionReport(SuspensionAnalysisState& state, const AnalysisContext& ctx,
                                           const ReportRequest& request);

// The main window's 'Transition' Handling Rating line and its tool tip, from a silent analysis of
// the specs (no lap). Both empty when the analysis fails or a transfer is 0.
struct HandlingRating {
  std::string line;
  std::string toolTip;
};
HandlingRating HandlingRatingLine(SuspensionAnalysisState& state, const AnalysisContext& ctx);

}  // namespace ovw
