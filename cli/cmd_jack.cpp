// ovalwright-cli jack and flld: the corner-jacking calculator (jacking screws, a tire size
// change, or ballast added, removed or moved) and the FLLD finder, on the specs of a vehicle
// file without a lap, as JSON.
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "analysis/corner_jacking.h"
#include "analysis/suspension_report.h"
#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "core/text_number.h"
#include "platform/unattended_dialogs.h"

namespace ovw::cli {
namespace {

using Json = nlohmann::ordered_json;

// Infinite and NaN results come out as JSON null instead of numbers JSON cannot hold.
Json Num(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(Trim(part));
  if (!text.empty() && text.back() == ',') parts.push_back("");
  return parts;
}

// Four numbers LF,LR,RF,RR.
bool ParseFour(const std::string& text, std::array<std::string, 4>& out, const std::string& option) {
  const auto parts = SplitCommas(text);
  double v = 0;
  bool ok = parts.size() == 4;
  for (std::size_t i = 0; ok && i < 4; ++i) ok = ParseNumberArgument(parts[i], v);
  if (!ok) {
    std::cerr << option << " needs four numbers LF,LR,RF,RR, not \"" << text << "\"\n";
    return false;
  }
  for (int i = 0; i < 4; ++i) out[i] = parts[i];
  return true;
}

// Example: "BEHIND,12,RIGHT,3" sets behind and right, with distance "12" and lateral "3". The
// direction words must be in capitals, and both distances stay as text.
bool ParseLocation(const std::string& text, WeightLocation& at, const std::string& option) {
  const auto parts = SplitCommas(text);
  double v = 0;
  bool ok = parts.size() == 4 && (parts[0] == "AHEAD" || parts[0] == "BEHIND") &&
            (parts[2] == "LEFT" || parts[2] == "RIGHT") && ParseNumberArgument(parts[1], v) &&
            ParseNumberArgument(parts[3], v);
  if (!ok) {
    std::cerr << option << " needs AHEAD|BEHIND,IN,LEFT|RIGHT,IN, not \"" << text << "\"\n";
    return false;
  }
  at.behind = parts[0] == "BEHIND";
  at.distance = parts[1];
  at.right = parts[2] == "RIGHT";
  at.lateral = parts[3];
  return true;
}

// A missing set of percents gives null for the whole object.
Json PercentJson(const std::optional<WeightPercents>& p) {
  if (!p) return nullptr;
  return Json{{"rear", Num(p->rear)}, {"left", Num(p->left)}, {"cross", Num(p->cross)}};
}

Json FailedJson(const SuspensionAnalysisState& st) {
  return Json{
      {"status", "failed"},
      {"message", st.start == AnalysisStart::kIncomplete ? kIncompleteSpecsText : GeometryErrorText(false)}};
}

// The analysis works on the command's own specs and front geometry; its messages go nowhere
// (the command reports in its JSON).
AnalysisContext QuietContext(const CommandContext& ctx, SpecStore& specs, FrontGeometryState& front,
                             UnattendedDialogs& quiet) {
  AnalysisContext actx;
  actx.specs = &specs;
  actx.front = &front;
  actx.folder = ctx.folder;
  actx.dialogs = &quiet;
  return actx;
}

// Returns -1 when the text matches no item.
int IndexOf(const std::string& text, const auto& items) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (text == items[i]) return static_cast<int>(i);
  return -1;
}

class Jack : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "the vehicle file")->required();
    command.add_option("--threads", threads_, "threads per inch of the four screws")
        ->type_name("LF,LR,RF,RR");
    command.add_option("--turns", turns_, "turns of the four screws")->type_name("LF,LR,RF,RR");
    command.add_option("--weights", weights_, "static corner weights, lb")->type_name("LF,LR,RF,RR");
    auto* tire = command.add_option("--tire", tire_, "the tire whose size changes")
                     ->check(CLI::IsMember({"Right Front", "Left Front", "Right Rear", "Left Rear"}));
    auto* dimension = command.add_option("--dimension", dimension_, "Circumference or Diameter")
                          ->check(CLI::IsMember({"Circumference", "Diameter"}));
    // The tire and its dimension must come together, --current and --new need a tire, and a weight
    // change needs an amount and an amount a change.
    tire->needs(dimension);
    dimension->needs(tire);
    command.add_option("--current", current_, "the tire's size now, in")
        ->needs(tire)
        ->check(NumberArgument());
    command.add_option("--new", new_, "the tire's new size, in")->needs(tire)->check(NumberArgument());
    auto* move = command.add_option("--move", move_, "the weight change")
                     ->check(CLI::IsMember({"Move Weight", "Add Weight", "Remove Weight"}));
    auto* amount = command.add_option("--amount", amount_, "weight, lb")->check(NumberArgument());
    move->needs(amount);
    amount->needs(move);
    command.add_option("--from", from_, "where the weight is now")
        ->type_name("AHEAD|BEHIND,IN,LEFT|RIGHT,IN");
    command.add_option("--to", to_, "where the weight goes")->type_name("AHEAD|BEHIND,IN,LEFT|RIGHT,IN");
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_, threads_, turns_, weights_, tire_, dimension_, current_, new_, move_, amount_;
  // Both locations default to no offset and are always parsed, even when no weight is moved.
  std::string from_ = "AHEAD,0,LEFT,0", to_ = "AHEAD,0,LEFT,0";
};

int Jack::Run(const CommandContext& ctx) {
  SpecStore specs;
  if (!ReadCommandFile(ctx, file_, specs, {kKindVehicle})) return kExitUnreadableOrUsage;
  JackingInputs in = LoadInitialJackingSpecs(specs);
  // Every screw is set to 16 threads per inch before --threads is read, so the default replaces
  // whatever the vehicle's specs gave.
  in.threads = {"16", "16", "16", "16"};
  if (!threads_.empty() && !ParseFour(threads_, in.threads, "--threads")) return kExitUnreadableOrUsage;
  if (!turns_.empty() && !ParseFour(turns_, in.turns, "--turns")) return kExitUnreadableOrUsage;
  if (!weights_.empty() && !ParseFour(weights_, in.weights, "--weights")) return kExitUnreadableOrUsage;
  if (!ParseLocation(from_, in.from, "--from") || !ParseLocation(to_, in.to, "--to"))
    return kExitUnreadableOrUsage;
  JackingTab tab = JackingTab::kJacking;
  // A weight change takes priority over a tire change, and with neither the jacking screws are
  // used.
  if (!move_.empty()) {
    tab = JackingTab::kMoveWeight;
    in.moveKind = IndexOf(move_, kMoveKindItems);
    in.amount = amount_;
  } else if (!tire_.empty()) {
    tab = JackingTab::kTireChange;
    in.tire = IndexOf(tire_, kJackingTireItems);
    in.dimension = IndexOf(dimension_, kJackingDimensionItems);
    // Dimension 0 stands for Circumference here, so the sizes go into the circumference pair;
    // otherwise into the diameter pair.
    std::string& current = in.dimension == 0 ? in.currentCircumference : in.currentDiameter;
    std::string& next = in.dimension == 0 ? in.newCircumference : in.newDiameter;
    current = current_;
    next = new_;
    // Called after the command-line sizes are set.
    FillCurrentTireSize(in, specs);
  }

  SuspensionAnalysisState st;
  // Marked as a jacking run before the analysis starts, and started as from the main menu.
  st.jacking = true;
  FrontGeometryState front;
  UnattendedDialogs quiet;
  AnalysisContext actx = QuietContext(ctx, specs, front, quiet);
  actx.caller = AnalysisCaller::kMainMenu;
  if (InitialiseSuspensionAnalysis(st, actx) != AnalysisStart::kReady) {
    PrintJson(std::cout, FailedJson(st));
    return kExitFailed;
  }
  // The rates are filled by the analysis start above and reported as they stand after the
  // calculation.
  const JackingOutcome out = DoJackingCalc(tab, in, st.jackingRates, specs);
  const JackingRates& r = st.jackingRates;
  Json doc;
  doc["static_percent"] = PercentJson(out.staticPercent);
  doc["new_percent"] = PercentJson(out.newPercent);
  doc["new_weights"] = Json::array();
  for (double w : out.newWeights) doc["new_weights"].push_back(Num(w));
  // A weight change reports the new total and no ride height changes; the other tabs report a ride
  // height change for each corner and no total.
  if (tab == JackingTab::kMoveWeight) {
    doc["ride_height_change"] = nullptr;
    // A missing total is output as 0.
    doc["new_total"] = Num(out.newTotal.value_or(0));
  } else {
    doc["ride_height_change"] = Json::array();
    for (double h : out.rideHeightChange) doc["ride_height_change"].push_back(Num(h));
  }
  doc["rates"] = {
      {"LF", Num(r.leftFront)}, {"RF", Num(r.rightFront)},          {"LR", Num(r.leftRear)},
      {"RR", Num(r.rightRear)}, {"front_track", Num(r.frontTrack)}, {"rear_track", Num(r.rearTrack)}};
  PrintJson(std::cout, doc);
  return kExitDone;
}

class Flld : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "the vehicle file")->required();
    command
        .add_option(
            "--kind", kind_,
            "1 front springs, 2 front roll bar, 3 front roll centre, 4 rear springs, 5 rear roll centre")
        ->required()
        ->check(CLI::Range(1, 5));
    command.add_option("--target", target_, "the FLLD wanted, %")
        ->type_name("PCT")
        ->required()
        ->check(NumberArgument());
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_;
  int kind_ = 1;
  std::string target_;
};

int Flld::Run(const CommandContext& ctx) {
  SpecStore specs;
  if (!ReadCommandFile(ctx, file_, specs, {kKindVehicle})) return kExitUnreadableOrUsage;
  double target = 0;
  // --target has already passed NumberArgument, so the result of this parse is not checked.
  ParseNumberArgument(target_, target);
  SuspensionAnalysisState st;
  FrontGeometryState front;
  UnattendedDialogs quiet;
  const AnalysisContext actx = QuietContext(ctx, specs, front, quiet);
  // When the finder returns nothing the state says why, the message is chosen by FailedJson and
  // the exit is kExitFailed.
  const auto result = RunFlldFinder(st, actx, kind_, target);
  if (!result) {
    PrintJson(std::cout, FailedJson(st));
    return kExitFailed;
  }
  Json doc;
  doc["flld_start"] = Num(result->flldStart);
  doc["flld_reached"] = Num(result->flldReached);
  doc["found"] = Num(result->found);
  // The old value appears only for the two roll-centre kinds, 3 and 5, and a missing value is
  // output as 0.
  if (kind_ == 3 || kind_ == 5) doc["old"] = Num(result->old.value_or(0));
  doc["frequencies"] = {{"front", Num(result->frontFrequency)}, {"rear", Num(result->rearFrequency)}};
  PrintJson(std::cout, doc);
  return kExitDone;
}

// The usage text shows the tire options and the weight options as separate groups, matching what
// each needs.
const CommandRegistration<Jack> kJackRegistration(
    "jack",
    "FILE [--threads LF,LR,RF,RR] [--turns LF,LR,RF,RR] [--weights LF,LR,RF,RR] [--tire TIRE --dimension "
    "Circumference|Diameter [--current X] [--new Y]] [--move KIND --amount LB [--from AHEAD|BEHIND,IN,LEFT|RIGHT,IN] "
    "[--to ...]]",
    "predict corner weights from jacking screws, a tire change or moved weight (JSON)");
const CommandRegistration<Flld> kFlldRegistration(
    "flld", "FILE --kind 1..5 --target PCT", "find the spring, bar or roll-centre change for an FLLD (JSON)");

}  // namespace
}  // namespace ovw::cli
