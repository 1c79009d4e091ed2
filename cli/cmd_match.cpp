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

CLI::Validator ItemArgument() {
  return CLI::Validator(
      [](std::string& text) {
        int item = 0;
        return ParseItem(text, item) ? std::string()
                                     : "needs a list item number (-1 for none), not \"" + text + "\"";
      },
      "ITEM");
}

nlohmann::ordered_json Texts(const std::array<std::string, 3>& texts) {
  return nlohmann::ordered_json(texts);
}

class Match : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "the vehicle file")->required();
    command.add_option("--low", entries_.lowRpm, "lowest RPM measured in the turns")
        ->type_name("RPM")
        ->required()
        ->check(NumberArgument());
    command.add_option("--high", entries_.highRpm, "highest RPM measured on the straight")
        ->type_name("RPM")
        ->required()
        ->check(NumberArgument());
    command.add_option("--lap", entries_.lapTime, "measured lap time, seconds")
        ->type_name("SECONDS")
        ->required()
        ->check(NumberArgument());
    command.add_option("--keep-curve", keepText_, "item of the keep-curve list (default 0)")
        ->check(ItemArgument());
    command.add_option("--engine", engineText_, "item of the engine-description list (default 0)")
        ->check(ItemArgument());
    command.add_option("--out", out_, "write the vehicle with the new specs to NEW")->type_name("NEW");
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_, out_, keepText_ = "0", engineText_ = "0";
  MatchEntries entries_;
};

int Match::Run(const CommandContext& ctx) {
  MatchEntries entries = entries_;
  ParseItem(keepText_, entries.keepCurve);
  ParseItem(engineText_, entries.engine);
  const std::string& out = out_;

  SearchSession session(ctx.folder);
  if (!session.Load(ctx, file_)) return kExitUnreadableOrUsage;
  KeepNewSpecs keep;
  SearchEnv env = session.Env(&keep);
  PerformanceCalculator runner(session.Lap());
  // The copy the match comes back to stays in memory: the program folder's working copy is the
  // desktop program's.
  MemoryRestorePoint copy(session.specs);
  const MatchCommandResult result = MatchLapTimes(env, session.records, runner, copy, entries);
  if (result.outcome != MatchOutcome::kKept) session.TellMessages();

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
  if (kept && !out.empty() && !session.Save(out)) return kExitUnreadableOrUsage;
  return kept ? kExitDone : kExitFailed;
}

const CommandRegistration<Match> registration(
    "match", "FILE --low RPM --high RPM --lap SECONDS [--keep-curve ITEM] [--engine ITEM] [--out NEW]",
    "adjust specs to match measured lap times (JSON)");

}  // namespace
}  // namespace ovw::cli
