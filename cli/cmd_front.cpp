// ovalwright-cli front: the front suspension solved as the front screen solves it, as JSON.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli_read_specs.h"
#include "cli/cli_suspension.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "platform/unattended_dialogs.h"
#include "suspension/front_geometry.h"

namespace ovw::cli {
namespace {

using Json = nlohmann::ordered_json;

Json Point(GeoPoint p) { return Json{{"x", p.x}, {"height", p.h}}; }

Json SideJson(const FrontGeometryState& st, int pass, int side, double springRate) {
  const FrontSideResults& s = st.passes[pass].side[side];
  const bool axle = st.solvedType == kFrontStraightAxle;
  Json j;
  j["wheel_rate"] = static_cast<double>(s.wheelRate);
  j["installation_ratio"] = springRate > 0 ? Json(s.installationRatio) : Json(nullptr);
  j["camber"] = s.camber;
  j["scrub_radius"] = axle ? Json(nullptr) : Json(s.scrubRadius);
  j["king_pin_angle"] = axle ? Json(nullptr) : Json(s.kingPinAngle);
  j["upper_arm_angle"] = axle ? Json(nullptr) : Json(s.upperArmAngle);
  j["lower_arm_angle"] = axle ? Json(nullptr) : Json(s.lowerArmAngle);
  j["instant_centre"] = axle ? Json(nullptr) : Point(s.instantCentre);
  j["swing_arm"] = axle ? Json(nullptr) : Json(s.swingArm);
  j["spring_length"] = s.springLength;
  j["spring_angle"] = s.springAngle;
  if (pass == kStaticPass) j["camber_gain"] = st.passes[kGainPass].side[side].camberGain;
  if (pass == kMovedPass) j["lateral_scrub"] = s.lateralScrub;
  return j;
}

Json PassJson(const FrontGeometryState& st, int pass, double rightRate, double leftRate) {
  const FrontPassResults& r = st.passes[pass];
  Json j;
  j["roll_centre"] = Point(r.rollCentre);
  j["roll_bar_ratio"] = st.solvedType == kFrontStraightAxle ? Json(nullptr) : Json(r.rollBarRatio);
  j["right"] = SideJson(st, pass, kRightSide, rightRate);
  j["left"] = SideJson(st, pass, kLeftSide, leftRate);
  return j;
}

class Front : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("FILE", file_, "a vehicle or front suspension file")->required();
    command.add_option("--roll", roll_, "roll of the moved position, degrees")
        ->type_name("DEG")
        ->check(NumberArgument());
    command.add_option("--dive", dive_, "dive of the moved position, inches")
        ->type_name("IN")
        ->check(NumberArgument());
  }
  int Run(const CommandContext& ctx) override;

 private:
  std::string file_;
  std::string roll_ = "0";
  std::string dive_ = "0";
};

int Front::Run(const CommandContext& ctx) {
  double roll = 0, dive = 0;
  ParseNumberArgument(roll_, roll);
  ParseNumberArgument(dive_, dive);
  SpecStore specs;
  if (!ReadCommandFile(ctx, file_, specs, {kKindVehicle, kKindFront})) return kExitUnreadableOrUsage;
  FrontGeometryState st;
  FrontScreenFields fields;
  PrepareFrontScreen(specs, st, fields);
  fields.field[52] = TrimmedNumber(dive);
  fields.field[53] = TrimmedNumber(roll);
  UnattendedDialogs dialogs(std::cerr);
  DrawScreenCall call;
  call.mode = DrawScreenMode::kScreen;
  call.specs = &specs;
  call.screen = &fields;
  call.fromFrontScreen = true;
  call.dialogs = &dialogs;
  DrawScreenOutputs out;
  DrawScreen(st, call, out);
  const double rightRate = NumericValue(fields.field[34]);
  const double leftRate = NumericValue(fields.field[43]);
  Json j;
  j["type"] = st.entryType;
  j["static"] = PassJson(st, kStaticPass, rightRate, leftRate);
  j["moved"] = PassJson(st, kMovedPass, rightRate, leftRate);
  j["geometry_failed"] = st.geometryFailed;
  PrintJson(std::cout, j);
  return kExitDone;
}

const CommandRegistration<Front> registration("front", "FILE [--roll DEG] [--dive IN]",
                                              "solve the front suspension (JSON)");

}  // namespace
}  // namespace ovw::cli
