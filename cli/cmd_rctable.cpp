// ovalwright-cli rctable: the camber or roll-centre table over a grid of roll and dive, as JSON.
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_read_specs.h"
#include "cli/cli_suspension.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "platform/unattended_dialogs.h"
#include "suspension/rc_table.h"

namespace ovw::cli {
namespace {

// "START,END,CODE": the two texts as given and the increment code.
bool ParseRange(const std::string& text, std::string& start, std::string& end, int& code) {
  // Finds the first two commas; if the first is missing, c2 stays npos and the text is refused.
  // For "0, 5 ,2" this gives start "0", end "5" and code 2, and everything after the second comma
  // is read as the code.
  size_t c1 = text.find(',');
  size_t c2 = c1 == std::string::npos ? std::string::npos : text.find(',', c1 + 1);
  if (c2 == std::string::npos) return false;
  std::string s = Trim(text.substr(0, c1)), e = Trim(text.substr(c1 + 1, c2 - c1 - 1));
  double codeValue = 0, number = 0;
  // The code must be a whole number no larger than 1000 either way, so "2.5" and "1001" are
  // refused while "-3" is kept. This bound also makes the later cast to int exact.
  if (!ParseNumberArgument(text.substr(c2 + 1), codeValue) || codeValue != std::floor(codeValue) ||
      std::fabs(codeValue) > 1000)
    return false;
  // An empty START or END is allowed and comes back as empty text. A non-empty one only has to
  // read as a number, and the trimmed text is kept rather than the parsed value, which only serves
  // as scratch.
  if ((!s.empty() && !ParseNumberArgument(s, number)) || (!e.empty() && !ParseNumberArgument(e, number)))
    return false;
  // The outputs are written only on success, so a refused text leaves the caller's settings as
  // they were.
  start = s;
  end = e;
  code = static_cast<int>(codeValue);
  return true;
}

// Runs the same ParseRange at parse time, so a bad --roll or --dive is a usage error before Run.
// The empty string is the validator's "accepted" answer.
CLI::Validator RangeArgument() {
  return CLI::Validator(
      [](std::string& text) {
        std::string start, end;
        int code = 0;
        return ParseRange(text, start, end, code) ? std::string()
                                                  : "needs START,END,CODE (numbers), not \"" + text + "\"";
      },
      "START,END,CODE");
}

class RcTableCommand : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "a vehicle or front suspension file")->required();
    command.add_option("--kind", kind_, "camber table or roll-centre table")
        ->required()
        ->check(CLI::IsMember({"camber", "rc"}));
    command.add_option("--orientation", orientation_, "1: roll down the rows, 0: dive down the rows")
        ->check(CLI::IsMember({"0", "1"}));
    command.add_option("--roll", roll_, "roll range, degrees, and its increment code")
        ->check(RangeArgument());
    command.add_option("--dive", dive_, "dive range, inches, and its increment code")->check(RangeArgument());
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_, kind_, orientation_, roll_, dive_;
};

int RcTableCommand::Run(const CommandContext& ctx) {
  RcTableSettings settings;
  // The orientation is overridden only when given; otherwise the default in RcTableSettings
  // stands.
  if (!orientation_.empty()) settings.orientation = orientation_ == "1" ? 1 : 0;
  // The result is not checked here because RangeArgument has already accepted this text. An absent
  // option leaves the range and code at their defaults.
  if (!roll_.empty()) ParseRange(roll_, settings.rollStart, settings.rollEnd, settings.rollCode);
  if (!dive_.empty()) ParseRange(dive_, settings.diveStart, settings.diveEnd, settings.diveCode);
  const std::string& kind = kind_;
  SpecStore specs;
  // Only vehicle and front suspension files are accepted; any other kind returns the
  // unreadable-or-usage exit.
  if (!ReadCommandFile(ctx, file_, specs, {kKindVehicle, kKindFront})) return kExitUnreadableOrUsage;
  FrontGeometryState front;
  FrontScreenFields fields;
  // Fills the front geometry and screen fields from the specs; BuildRcTable reads both.
  PrepareFrontScreen(specs, front, fields);
  RollCentreTableState table;
  table.settings = settings;
  UnattendedDialogs dialogs(std::cerr);
  // --kind is limited to "camber" or "rc" by IsMember, so any value other than "rc" means the
  // camber table.
  RcTable t = BuildRcTable(kind == "rc" ? kRollCentreTable : kCamberTable, table, front, fields, specs,
                           &dialogs, nullptr);
  nlohmann::ordered_json j;
  j["kind"] = kind;
  // The rows take whichever quantity t.rowsAreRoll names, and the columns always take the other
  // one.
  j["rows"] = {{"quantity", t.rowsAreRoll ? "roll" : "dive"}, {"values", t.rowValues}};
  j["columns"] = {{"quantity", t.rowsAreRoll ? "dive" : "roll"}, {"values", t.columnValues}};
  j["upper"] = t.newUpper;
  j["lower"] = t.newLower;
  // True where that cell's solve failed: its "upper" and "lower" values are not to be trusted.
  j["failed"] = t.failed;
  PrintJson(std::cout, j);
  return kExitDone;
}

const CommandRegistration<RcTableCommand> registration(
    "rctable", "FILE --kind camber|rc [--orientation 1|0] [--roll START,END,CODE] [--dive START,END,CODE]",
    "the camber or roll-centre table over a grid of roll and dive (JSON)");

}  // namespace
}  // namespace ovw::cli
