// ovalwright-cli gear FILE [--out NEW]: the fastest rear-axle ratio of a vehicle, with every lap
// the search ran, as JSON. The result is taken, so NEW holds the vehicle with that ratio.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/json_output.h"
#include "cli/search_session.h"
#include "core/text_number.h"

namespace ovw::cli {
namespace {

constexpr const char* kUsage = "Usage: ovalwright-cli gear FILE [--out NEW]\n";

int Gear(CommandContext& ctx) {
  std::string file, out;
  for (size_t i = 0; i < ctx.args.size(); ++i) {
    if (ReadOption(ctx.args, i, "--out", out)) continue;
    if (!file.empty() || ctx.args[i].rfind("--", 0) == 0) {
      std::cerr << kUsage;
      return 1;
    }
    file = ctx.args[i];
  }
  if (file.empty()) {
    std::cerr << kUsage;
    return 1;
  }

  SearchSession session(ctx.folder);
  if (!session.Load(file)) return 1;
  SearchEnv env = session.Env(nullptr);
  PerformanceCalculator runner(session.Lap());
  RunFastestGearSearch(env, session.records, runner);
  session.TellMessages();

  const FastestGearRecord& g = session.records.gear;
  const bool ok = g.resultOffered;
  nlohmann::ordered_json j;
  j["status"] = ok ? "ok" : "stopped";
  // Why the search stopped when its last lap could not be calculated.
  j["message"] = !ok && !session.lap.stopReason.empty() ? nlohmann::ordered_json(session.lap.stopReason)
                                                        : nlohmann::ordered_json(nullptr);
  const bool anyBest = g.bestEvaluation > 0;
  j["best_ratio"] =
      anyBest ? nlohmann::ordered_json(NumericValue(g.BestRatioText())) : nlohmann::ordered_json(nullptr);
  j["best_lap_time"] = anyBest ? nlohmann::ordered_json(g.bestLapTime) : nlohmann::ordered_json(nullptr);
  j["start_ratio"] = g.startRatio;
  j["runs"] = nlohmann::ordered_json::array();
  for (const GearRun& run : g.runs) j["runs"].push_back({{"ratio", run.ratio}, {"lap_time", run.lapTime}});
  j["final_axle_ratio"] = session.specs.Text(kAxleRatio);
  PrintJson(std::cout, j);

  if (ok && !out.empty() && !session.Save(out)) return 1;
  return ok ? 0 : 4;
}

CommandRegistration registration("gear", "gear FILE [--out NEW]   find the fastest rear-axle ratio (JSON)",
                                 Gear);

}  // namespace
}  // namespace ovw::cli
