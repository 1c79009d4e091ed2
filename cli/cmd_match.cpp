// ovalwright-cli match FILE --low RPM --high RPM --lap SECONDS [--keep-curve ITEM] [--engine ITEM]
// [--out NEW]: Match Lap Times on a vehicle with the racer's measured lowest and highest RPM and
// lap time, keeping the new specs; the match-end window's content and the specs left, as JSON.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/json_output.h"
#include "cli/search_session.h"
#include "core/text_number.h"

namespace ovw::cli {
namespace {

constexpr const char* kUsage =
    "Usage: ovalwright-cli match FILE --low RPM --high RPM --lap SECONDS [--keep-curve ITEM] [--engine ITEM] "
    "[--out NEW]\n";

// Takes every match-end window with "Keep These New Specs".
class KeepNewSpecs : public MatchEndView {
 public:
  MatchEndChoice Show(const MatchEndReport&) override { return MatchEndChoice::kKeep; }
};

// A pick-list item number: a whole number, -1 for no choice.
bool ParseItem(const std::string& text, int& item) {
  try {
    size_t used = 0;
    item = std::stoi(text, &used);
    return used == text.size() && item >= -1;
  } catch (const std::exception&) {
    return false;
  }
}

nlohmann::ordered_json Texts(const std::array<std::string, 3>& texts) {
  return nlohmann::ordered_json(texts);
}

int Match(CommandContext& ctx) {
  std::string file, out, keepText = "0", engineText = "0";
  MatchEntries entries;
  for (size_t i = 0; i < ctx.args.size(); ++i) {
    if (ReadOption(ctx.args, i, "--low", entries.lowRpm) ||
        ReadOption(ctx.args, i, "--high", entries.highRpm) ||
        ReadOption(ctx.args, i, "--lap", entries.lapTime) ||
        ReadOption(ctx.args, i, "--keep-curve", keepText) ||
        ReadOption(ctx.args, i, "--engine", engineText) || ReadOption(ctx.args, i, "--out", out))
      continue;
    if (!file.empty() || ctx.args[i].rfind("--", 0) == 0) {
      std::cerr << kUsage;
      return 1;
    }
    file = ctx.args[i];
  }
  if (file.empty() || !ParseItem(keepText, entries.keepCurve) || !ParseItem(engineText, entries.engine)) {
    std::cerr << kUsage;
    return 1;
  }

  SearchSession session(ctx.folder);
  if (!session.Load(file)) return 1;
  KeepNewSpecs keep;
  SearchEnv env = session.Env(&keep);
  PerformanceCalculator runner(session.Lap());
  // The copy the match comes back to stays in memory: the program folder's working copy is the
  // desktop program's.
  MemoryRestorePoint copy(session.specs);
  const MatchCommandResult result = MatchLapTimes(env, session.records, runner, copy, entries);
  session.TellMessages();

  const SpecStore& specs = session.specs;
  const MatchRecord& m = session.records.match;
  const bool started = result.outcome != MatchOutcome::kNotStarted;
  nlohmann::ordered_json j;
  j["status"] = result.outcome == MatchOutcome::kKept ? "kept" : (started ? "stopped" : "not started");
  if (!result.message.empty()) {
    j["message"] = result.message;
  } else if (result.outcome != MatchOutcome::kKept && !session.lap.stopReason.empty()) {
    // The last lap of the match could not be calculated: why, as the desktop would say it.
    j["message"] = session.lap.stopReason;
  }
  j["passes"] = started ? session.lap.search.pass : 0;
  const MatchErrors errors = started ? m.errors : MatchErrors{};
  j["errors"] = {{"eL", errors.eL}, {"eH", errors.eH}, {"eT", errors.eT}};
  j["match_log"] = started ? m.matchLog : "";

  nlohmann::ordered_json performance = {{"specified", nlohmann::ordered_json::array()},
                                        {"obtained", nlohmann::ordered_json::array()},
                                        {"colours", nlohmann::ordered_json::array()}};
  nlohmann::ordered_json specRows = nlohmann::ordered_json::array();
  std::string note, warning;
  const auto& report = session.records.matchEnd;
  if (started && report) {
    performance["specified"] = Texts(report->performance.specified);
    performance["obtained"] = Texts(report->performance.obtained);
    for (MatchColour c : report->performance.colours) performance["colours"].push_back(MatchColourName(c));
    for (const MatchSpecRow& row : report->specs) specRows.push_back({row.name, row.oldText, row.newText});
    note = report->note;
    warning = report->warning;
  }
  j["performance"] = performance;
  j["note"] = note;
  j["warning"] = warning;
  j["specs"] = specRows;
  nlohmann::ordered_json final;
  for (SpecSlot slot :
       {kRearTireType, kTireTractionFactor, kTrackType, kTrackInfieldWidth, kTrackBanking, kDriverStyle})
    final[std::to_string(slot.MenuNumber()) + "," + std::to_string(slot.Spec())] = specs.Text(slot);
  j["final"] = final;
  j["power_curve"] = nlohmann::ordered_json::array();
  for (const PowerCurveRow& row : specs.powerCurve) j["power_curve"].push_back({row.rpm, row.torque, row.hp});
  PrintJson(std::cout, j);

  const bool kept = result.outcome == MatchOutcome::kKept;
  if (kept && !out.empty() && !session.Save(out)) return 1;
  return kept ? 0 : 4;
}

CommandRegistration registration(
    "match",
    "match FILE --low RPM --high RPM --lap SECONDS [--keep-curve ITEM] [--engine ITEM] [--out NEW]   "
    "adjust specs to match measured lap times (JSON)",
    Match);

}  // namespace
}  // namespace ovw::cli
