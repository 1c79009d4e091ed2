// ovalwright-cli import-curve FILE CURVE [--out NEW]: takes a Torqwell power curve (ENGCURVE.QVK
// form) into the engine of a vehicle or engine file, checked as on the engine screen with the
// summary answered Yes, and prints what was found and chosen as JSON. NEW gets the file with
// the new curve, only when the curve was imported.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "files/batch_read.h"
#include "files/engine_curve_file.h"
#include "files/vehicle_file.h"
#include "platform/unattended_dialogs.h"
#include "sim/curve_import.h"

namespace ovw::cli {
namespace {

using Json = nlohmann::ordered_json;

// The peak's value and rpm are given as their text.
Json Peak(const CurvePeak& p) { return {{"value", p.valueText}, {"rpm", p.rpmText}, {"point", p.point}}; }

class ImportCurve : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "a vehicle or engine file")->required();
    command.add_option("CURVE", curveFile_, "the Torqwell power curve (ENGCURVE.QVK form)")->required();
    command.add_option("--out", out_, "write the file with the new curve here, when it was imported");
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_;
  std::string curveFile_;
  std::string out_;
};

int ImportCurve::Run(const CommandContext& ctx) {
  SpecStore specs;
  // Only vehicle and engine files are accepted; the kind that was read is kept for writing --out.
  const std::optional<BatchReadResult> read = ReadCommandFile(ctx, file_, specs, {kKindVehicle, kKindEngine});
  if (!read) return kExitUnreadableOrUsage;
  // The curve file is read only after the spec file, so an unreadable spec file is reported first.
  std::optional<EngineCurveFile> curve = ReadEngineCurveFile(curveFile_);
  if (!curve) {
    std::cerr << "Can not read the power curve " << curveFile_ << "\n";
    return kExitUnreadableOrUsage;
  }

  // The import works on specs itself, so power_curve below is read back from specs as the import
  // left it.
  const CurveImportResult r = ImportEngineCurve(*curve, specs, nullptr, false);
  const bool imported = r.status == CurveImportStatus::kImported;
  Json j;
  j["status"] = imported ? "imported" : "refused";
  // A message, when the import gave one, appears whether the curve was imported or refused.
  j["message"] = r.message.empty() ? Json(nullptr) : Json(r.message);
  j["title"] = curve->title;
  j["points_found"] = r.pointsFound;
  j["displacement"] = curve->displacementText;
  // The four conditions are copied from the curve file as it was read.
  j["conditions"] = {{"barometer", curve->barometer},
                     {"temperature", curve->temperature},
                     {"dew_point", curve->dewPoint},
                     {"elevation", curve->elevation}};
  j["corrected"] = r.corrected;
  j["correction_factor"] = r.correctionFactor;
  j["peak_torque"] = Peak(r.peakTorque);
  j["peak_hp"] = Peak(r.peakHp);
  j["chosen_points"] = r.chosenPoints;
  Json table = Json::array();
  for (const PowerCurveRow& row : specs.powerCurve) table.push_back({row.rpm, row.torque, row.hp});
  j["power_curve"] = table;
  PrintJson(std::cout, j);

  // A refused curve still prints its JSON first and then exits with kExitFailed, and --out is
  // never written in that case.
  if (!imported) return kExitFailed;
  if (!out_.empty()) {
    FilesState state;
    UnattendedDialogs writeDialogs;
    FileContext fc{ctx.folder, specs, state, writeDialogs};
    // Written as a save-as of the same kind that was read, so an engine file stays an engine file;
    // the write's messages go to standard error and a failed write gives the usage exit.
    const WriteStatus status = WriteSpecFile(fc, read->kind, SaveMode::SaveAs, out_);
    for (const auto& m : writeDialogs.Messages()) std::cerr << m << "\n";
    if (status != WriteStatus::Ok) return kExitUnreadableOrUsage;
  }
  return kExitDone;
}

const CommandRegistration<ImportCurve> registration(
    "import-curve", "FILE CURVE [--out NEW]",
    "take a Torqwell power curve into a vehicle or engine file (JSON)");

}  // namespace
}  // namespace ovw::cli
