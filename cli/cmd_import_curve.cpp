// ovalwright-cli import-curve FILE CURVE [--out NEW]: takes a Torqwell power curve (ENGCURVE.QVK
// form) into the engine of a vehicle or engine file, checked as on the engine screen with the
// summary answered Yes, and prints what was found and chosen as JSON. NEW gets the file with
// the new curve, only when the curve was imported.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "files/batch_dialogs.h"
#include "files/batch_read.h"
#include "files/engine_curve_file.h"
#include "files/vehicle_file.h"
#include "sim/curve_import.h"

namespace ovw::cli {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage = "Usage: ovalwright-cli import-curve FILE CURVE [--out NEW]\n";

Json Peak(const CurvePeak& p) { return {{"value", p.valueText}, {"rpm", p.rpmText}, {"point", p.point}}; }

int ImportCurve(CommandContext& ctx) {
  std::vector<std::string> files;
  std::string out;
  for (size_t i = 0; i < ctx.args.size(); ++i) {
    if (ctx.args[i] == "--out") {
      if (i + 1 >= ctx.args.size() || !out.empty()) {
        std::cerr << kUsage;
        return 1;
      }
      out = ctx.args[++i];
      continue;
    }
    if (ctx.args[i].rfind("--", 0) == 0) {
      std::cerr << kUsage;
      return 1;
    }
    files.push_back(ctx.args[i]);
  }
  if (files.size() != 2) {
    std::cerr << kUsage;
    return 1;
  }

  SpecStore specs;
  BatchReadResult read = ReadFileWithoutQuestions(ctx.folder, files[0], specs);
  for (const auto& m : read.messages) std::cerr << m << "\n";
  if (!read.ok) return 1;
  if (read.kind != kKindVehicle && read.kind != kKindEngine) {
    std::cerr << files[0] << " holds a " << KindWord(read.kind) << " file, not a vehicle or an engine\n";
    return 1;
  }
  std::optional<EngineCurveFile> curve = ReadEngineCurveFile(files[1]);
  if (!curve) {
    std::cerr << "Can not read the power curve " << files[1] << "\n";
    return 1;
  }

  const CurveImportResult r = ImportEngineCurve(*curve, specs, nullptr, false);
  const bool imported = r.status == CurveImportStatus::kImported;
  Json j;
  j["status"] = imported ? "imported" : "refused";
  j["message"] = r.message.empty() ? Json(nullptr) : Json(r.message);
  j["title"] = curve->title;
  j["points_found"] = r.pointsFound;
  j["displacement"] = curve->displacementText;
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
  // Texts are shown as read; bytes that are not UTF-8 become U+FFFD instead of stopping the output.
  std::cout << j.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";

  if (!imported) return 4;
  if (!out.empty()) {
    FilesState state;
    BatchDialogs writeDialogs;
    FileContext fc{ctx.folder, specs, state, writeDialogs};
    const WriteStatus status = WriteSpecFile(fc, read.kind, SaveMode::SaveAs, out);
    for (const auto& m : writeDialogs.Messages()) std::cerr << m << "\n";
    if (status != WriteStatus::Ok) return 1;
  }
  return 0;
}

CommandRegistration registration("import-curve",
                                 "import-curve FILE CURVE [--out NEW]   take a Torqwell power curve into a "
                                 "vehicle or engine file (JSON)",
                                 ImportCurve);

}  // namespace
}  // namespace ovw::cli
