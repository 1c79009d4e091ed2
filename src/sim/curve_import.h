// Taking a Torqwell power curve into the engine: the peaks and the check of the curve, the
// summary the racer answers, the correction of the curve's test weather to standard dyno
// conditions, the choice of at most 14 of its points and the filled power-curve table.
#pragma once

#include <string>
#include <vector>

#include "core/spec_store.h"
#include "files/engine_curve_file.h"
#include "platform/ports.h"

namespace ovw {

inline constexpr char kCurveSummaryTitle[] =
    "                                 Summary of Power Curve                              ";
inline constexpr char kCurveRefusedText[] =
    "Power Curve not in correct format or too unusual to be used by program.";
inline constexpr char kCurveCorrectedNote[] = "Power is corrected to 'Std Dyno: 29.92 & 60 deg F'.";
inline constexpr char kCurveNotCorrectedNote[] =
    "Power is not corrected to standard Dyno conditions, but will be corrected to 'Std Dyno: 29.92 & 60 deg F'.";

enum class CurveImportStatus {
  kImported,  // the table and displacement hold the curve
  kRefused,   // the curve failed the check; nothing changed
  kDeclined,  // the racer answered No to the summary; nothing changed
};

// A peak of the curve: the value and its RPM as written in the file, and the point's number
// among the points above 0 RPM (-1 when no point has a value above 0).
struct CurvePeak {
  std::string valueText;
  std::string rpmText;
  double value = 0;
  double rpm = 0;
  int point = -1;
};

struct CurveImportResult {
  CurveImportStatus status = CurveImportStatus::kRefused;
  std::string message;     // the refusal, empty otherwise
  int pointsFound = 0;     // points above 0 RPM
  bool corrected = false;  // the test weather is already standard dyno weather
  std::string correctionNote;
  double correctionFactor = 1;  // torque and HP of the file are divided by it
  CurvePeak peakTorque;
  CurvePeak peakHp;
  std::vector<int> chosenPoints;  // numbers of the points put in the table, ascending (file order)
  std::string summary;            // the summary box's text (empty for the automatic form)
};

// The summary box's text for a checked curve.
std::string CurveSummaryText(const EngineCurveFile& file, const CurveImportResult& result);

// Imports the curve into specs: the power-curve table (emptied, then filled with the chosen
// points, torque and HP corrected to standard dyno conditions), the displacement (1, 1) as
// written, and the example-engine match forgotten. The checked form refuses an unusable curve
// with a message and asks the summary question; the automatic form of the engine program's
// unattended start checks nothing but still refuses a curve without a single point above
// 0 RPM. With dialogs null nobody is asked: the refusal is only returned and the summary counts
// as answered Yes. specs.fileKind is the imported-curve kind while the correction is computed
// and the vehicle kind afterwards, whatever the outcome. Changed flags are left to the caller.
CurveImportResult ImportEngineCurve(const EngineCurveFile& file, SpecStore& specs, Dialogs* dialogs,
                                    bool automatic);

}  // namespace ovw
