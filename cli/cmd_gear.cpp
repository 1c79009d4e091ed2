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

class Gear : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "the vehicle file")->required();
    command.add_option("--out", out_, "write the vehicle with the fastest ratio to NEW")->type_name("NEW");
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_, out_;
};

int Gear::Run(const CommandContext& ctx) {
  const std::string& out = out_;
  SearchSession session(ctx.folder);
  if (!session.Load(ctx, file_)) return kExitUnreadableOrUsage;
  SearchEnv env = session.Env(nullptr);
  PerformanceCalculator runner(session.Lap());
  RunFastestGearSearch(env, session.records, runner);
  const FastestGearRecord& g = session.records.gear;
  const bool ok = g.resultOffered;
  if (!ok) session.TellMessages();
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

  if (ok && !out.empty() && !session.Save(out)) return kExitUnreadableOrUsage;
  return ok ? kExitDone : kExitFailed;
}

const CommandRegistration<Gear> registration("gear", "FILE [--out NEW]",
                                             "find the fastest rear-axle ratio (JSON)");

}  // namespace
}  // namespace ovw::cli
