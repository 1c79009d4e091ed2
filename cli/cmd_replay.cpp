// ovalwright-cli replay: one lap calculated as calc does it, then replayed through the
// suspension step by step (loads, deflections, roll, dive, cambers, roll centre, balance), as JSON.
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "analysis/suspension_report.h"
#include "cli/cli_lap.h"
#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "platform/unattended_dialogs.h"
#include "screens/lap_calculation.h"
#include "screens/suspension_reports.h"

namespace ovw::cli {
namespace {

using Json = nlohmann::ordered_json;

// Non-finite values such as NaN or infinity are written as null, because JSON has no number for
// them.
Json Num(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

Json Four(const std::array<double, 4>& v) {
  return Json::array({Num(v[0]), Num(v[1]), Num(v[2]), Num(v[3])});
}

Json ConstantsJson(const SuspensionAnalysisState& st) {
  const AnalysisConstants& k = st.constants;
  // The load transfer figures are worked out here from the constants rather than read from them.
  const LoadTransfer t = LateralLoadTransfer(k, RollParametersOf(k));
  Json j;
  j["natural_frequency"] = Four(k.naturalFrequency);
  j["roll_stiffness"] = {{"front", Num(k.frontRollStiffness)},
                         {"rear", Num(k.rearRollStiffness)},
                         {"total", Num(k.totalRollStiffness)}};
  j["roll_arm"] = Num(k.rollArm);
  j["b"] = Num(k.b);
  j["a"] = Num(k.a);
  j["y"] = Num(k.y);
  j["front_rc_height"] = Num(k.front.rollCentre.h);
  j["rear_rc_height"] = Num(k.rearRcHeight);
  j["peak_braking_g"] = Num(k.peakBrakingG);
  j["static_loads"] = Four(k.staticLoads);
  j["total_weight"] = Num(k.totalWeight);
  j["sprung_fraction"] = Num(k.sprungFraction);
  j["front_llt"] = Num(t.front);
  j["rear_llt"] = Num(t.rear);
  j["flld"] = Num(t.flld);
  return j;
}

Json StepJson(const StepValues& v) {
  Json j;
  j["time"] = Num(v.lap.time);
  j["distance"] = Num(v.lap.distance);
  j["mph"] = Num(v.lap.mph);
  j["ax"] = Num(v.lap.ax);
  j["gy"] = Num(v.lap.gy);
  j["loads"] = Four(v.loads);
  j["deflections"] = Four(v.deflections);
  j["roll"] = Num(v.rollDeg);
  // The sign of the dive value is flipped for output, so a diveValue of 0.4 is written as -0.4.
  j["dive"] = Num(-v.diveValue);
  j["right_camber"] = Num(v.rightCamber);
  j["left_camber"] = Num(v.leftCamber);
  j["rc"] = {{"x", Num(v.rollCentre.x)}, {"height", Num(v.rollCentre.h)}};
  j["balance"] = Num(v.balance);
  return j;
}

class Replay : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "the vehicle file")->required();
    command.add_flag("--solid-rear", solidRear_, "the rear axle's driveshaft torque shifts wheel loads");
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_;
  bool solidRear_ = false;
};

int Replay::Run(const CommandContext& ctx) {
  AppState app;
  UnattendedDialogs dialogs;
  // A vehicle that cannot be loaded gets the unreadable-or-usage exit before anything is printed.
  if (!LoadLapVehicle(ctx, file_, app, dialogs)) return kExitUnreadableOrUsage;

  AppLapCalculation calculation(app, nullptr, false, false);
  const CalculationOutcome out = calculation.CalculateLapTimes();
  Json doc;
  doc["constants"] = nullptr;
  doc["steps"] = Json::array();
  // Each early exit writes the same four keys, with null constants and no steps, so readers of the
  // JSON see one shape. A refusal carries the calculation's own problem text.
  if (out.status == CalculationStatus::kRefused) {
    doc = Json{
        {"status", "refused"}, {"message", out.problem}, {"constants", nullptr}, {"steps", Json::array()}};
    PrintJson(std::cout, doc);
    return kExitRefused;
  }
  if (out.status == CalculationStatus::kAbandoned) {
    doc =
        Json{{"status", "abandoned"}, {"message", nullptr}, {"constants", nullptr}, {"steps", Json::array()}};
    PrintJson(std::cout, doc);
    return kExitAbandoned;
  }

  SuspensionAnalysisState& st = app.analysis;
  // This must be set before InitialiseSuspensionAnalysis, which works the constants out from the
  // state.
  st.assumeSolidRearAxle = solidRear_;
  UnattendedDialogs quiet;
  // The context's dialogs are swapped for a separate unattended set, so the analysis never waits
  // on a question.
  AnalysisContext actx = AnalysisContextOf(app, AnalysisCaller::kScreen);
  actx.dialogs = &quiet;
  const AnalysisStart start = InitialiseSuspensionAnalysis(st, actx);
  if (start != AnalysisStart::kReady) {
    // Incomplete specs and a geometry that cannot be solved each get their own message; both exit
    // as failed.
    const std::string message =
        start == AnalysisStart::kIncomplete ? kIncompleteSpecsText : GeometryErrorText(false);
    doc = Json{{"status", "failed"}, {"message", message}, {"constants", nullptr}, {"steps", Json::array()}};
    PrintJson(std::cout, doc);
    return kExitFailed;
  }
  // The replay is prepared once, before any row is computed.
  PrepareReplay(st, actx, false);
  Json steps = Json::array();
  bool failed = false;
  // Rows run from 0 to st.lap.Last() inclusive. A failed row is still pushed before the loop
  // stops, so the failing step is the last entry in steps.
  for (int row = 0; row <= st.lap.Last(); ++row) {
    const bool ok = ComputeLapRow(st, actx, row);
    steps.push_back(StepJson(st.current));
    if (!ok) {
      failed = true;
      break;
    }
  }
  // Constants are written both on success and after a failed row, since initialisation had
  // succeeded by then.
  doc = Json{{"status", failed ? "failed" : "ok"},
             {"message", failed ? Json(GeometryErrorText(false)) : Json(nullptr)},
             {"constants", ConstantsJson(st)},
             {"steps", std::move(steps)}};
  PrintJson(std::cout, doc);
  return failed ? kExitFailed : kExitDone;
}

const CommandRegistration<Replay> registration("replay", "FILE [--solid-rear]",
                                               "calculate a lap and replay it through the suspension (JSON)");

}  // namespace
}  // namespace ovw::cli
