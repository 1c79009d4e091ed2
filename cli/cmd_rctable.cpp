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

constexpr const char* kUsage =
    "Usage: rctable FILE --kind camber|rc [--orientation 1|0] [--roll START,END,CODE] [--dive START,END,CODE]\n";

// "START,END,CODE": the two texts as given and the increment code.
bool ParseRange(const std::string& text, std::string& start, std::string& end, int& code) {
  size_t c1 = text.find(',');
  size_t c2 = c1 == std::string::npos ? std::string::npos : text.find(',', c1 + 1);
  if (c2 == std::string::npos) return false;
  std::string s = Trim(text.substr(0, c1)), e = Trim(text.substr(c1 + 1, c2 - c1 - 1));
  std::optional<double> codeValue = ParseNumberArg(text.substr(c2 + 1));
  if (!codeValue || *codeValue != std::floor(*codeValue) || std::fabs(*codeValue) > 1000) return false;
  if ((!s.empty() && !ParseNumberArg(s)) || (!e.empty() && !ParseNumberArg(e))) return false;
  start = s;
  end = e;
  code = static_cast<int>(*codeValue);
  return true;
}

int RunRcTable(CommandContext& ctx) {
  std::string file, kind;
  RcTableSettings settings;
  const auto& a = ctx.args;
  for (size_t i = 0; i < a.size(); ++i) {
    const bool hasValue = i + 1 < a.size();
    if (a[i] == "--kind" && hasValue) {
      kind = a[++i];
    } else if (a[i] == "--orientation" && hasValue) {
      const std::string& v = a[++i];
      if (v != "0" && v != "1") {
        std::cerr << kUsage;
        return 2;
      }
      settings.orientation = v == "1" ? 1 : 0;
    } else if ((a[i] == "--roll" || a[i] == "--dive") && hasValue) {
      const bool roll = a[i] == "--roll";
      bool ok = roll ? ParseRange(a[i + 1], settings.rollStart, settings.rollEnd, settings.rollCode)
                     : ParseRange(a[i + 1], settings.diveStart, settings.diveEnd, settings.diveCode);
      ++i;
      if (!ok) {
        std::cerr << kUsage;
        return 2;
      }
    } else if (file.empty() && a[i].rfind("--", 0) != 0) {
      file = a[i];
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (file.empty() || (kind != "camber" && kind != "rc")) {
    std::cerr << kUsage;
    return 2;
  }
  SpecStore specs;
  std::string error;
  if (!ReadSpecsForCli(ctx.folder, file, specs, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  FrontGeometryState front;
  FrontScreenFields fields;
  PrepareFrontScreen(specs, front, fields);
  RollCentreTableState table;
  table.settings = settings;
  UnattendedDialogs dialogs(std::cerr);
  RcTable t = BuildRcTable(kind == "rc" ? kRollCentreTable : kCamberTable, table, front, fields, specs,
                           &dialogs, nullptr);
  nlohmann::ordered_json j;
  j["kind"] = kind;
  j["rows"] = {{"quantity", t.rowsAreRoll ? "roll" : "dive"}, {"values", t.rowValues}};
  j["columns"] = {{"quantity", t.rowsAreRoll ? "dive" : "roll"}, {"values", t.columnValues}};
  j["upper"] = t.newUpper;
  j["lower"] = t.newLower;
  PrintJson(std::cout, j);
  return 0;
}

CommandRegistration registration(
    "rctable",
    "rctable FILE --kind camber|rc [--orientation 1|0] [--roll START,END,CODE] [--dive START,END,CODE]",
    RunRcTable);

}  // namespace
}  // namespace ovw::cli
