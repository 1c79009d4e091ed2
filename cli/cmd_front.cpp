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

// The second coordinate of a GeoPoint is output as "height".
Json Point(GeoPoint p) { return Json{{"x", p.x}, {"height", p.h}}; }

Json SideJson(const FrontGeometryState& st, int pass, int side, double springRate) {
  const FrontSideResults& s = st.passes[pass].side[side];
  // A straight front axle has no arms or king pins, so every value that depends on them is null
  // for it.
  const bool axle = st.solvedType == kFrontStraightAxle;
  Json j;
  j["wheel_rate"] = static_cast<double>(s.wheelRate);
  // The installation ratio is reported only when that side's spring rate is above zero; with a
  // zero rate it is null.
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
  // The static pass reports the camber gain taken from the gain pass, and only the moved pass
  // reports lateral scrub.
  if (pass == kStaticPass) j["camber_gain"] = st.passes[kGainPass].side[side].camberGain;
  if (pass == kMovedPass) j["lateral_scrub"] = s.lateralScrub;
  return j;
}

Json PassJson(const FrontGeometryState& st, int pass, double rightRate, double leftRate) {
  const FrontPassResults& r = st.passes[pass];
  Json j;
  j["roll_centre"] = Point(r.rollCentre);
  // The roll bar ratio is also null for a straight axle.
  j["roll_bar_ratio"] = st.solvedType == kFrontStraightAxle ? Json(nullptr) : Json(r.rollBarRatio);
  j["right"] = SideJson(st, pass, kRightSide, rightRate);
  j["left"] = SideJson(st, pass, kLeftSide, leftRate);
  return j;
}

int RunFront(CommandContext& ctx) {
  std::string file;
  double roll = 0, dive = 0;
  const auto& a = ctx.args;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--roll" || a[i] == "--dive") {
      // The word after --roll or --dive is always taken as its value, so "--roll -2" gives a roll
      // of -2; an option with nothing after it, or a word that is not a number, gives exit 2.
      std::optional<double> v = i + 1 < a.size() ? ParseNumberArg(a[i + 1]) : std::nullopt;
      if (!v) {
        std::cerr << a[i] << " needs a number\n";
        return 2;
      }
      (a[i] == "--roll" ? roll : dive) = *v;
      ++i;
    } else if (file.empty() && a[i].rfind("--", 0) != 0) {
      file = a[i];
    } else {
      std::cerr << "Usage: front FILE [--roll DEG] [--dive IN]\n";
      return 2;
    }
  }
  if (file.empty()) {
    std::cerr << "Usage: front FILE [--roll DEG] [--dive IN]\n";
    return 2;
  }
  SpecStore specs;
  std::string error;
  if (!ReadSpecsForCli(ctx.folder, file, specs, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  FrontGeometryState st;
  FrontScreenFields fields;
  PrepareFrontScreen(specs, st, fields);
  // Written after PrepareFrontScreen, so the command-line dive and roll, 0 by default, replace
  // whatever that call put in these fields.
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
  // The two rates are read back from the screen fields after the solve and decide, side by side,
  // whether the installation ratio is shown.
  const double rightRate = NumericValue(fields.field[34]);
  const double leftRate = NumericValue(fields.field[43]);
  Json j;
  j["type"] = st.entryType;
  j["static"] = PassJson(st, kStaticPass, rightRate, leftRate);
  j["moved"] = PassJson(st, kMovedPass, rightRate, leftRate);
  j["geometry_failed"] = st.geometryFailed;
  PrintJson(std::cout, j);
  // The exit is 0 even when the geometry could not be solved; that case shows only as
  // geometry_failed in the JSON.
  return 0;
}

CommandRegistration registration("front",
                                 "front FILE [--roll DEG] [--dive IN]   solve the front suspension (JSON)",
                                 RunFront);

}  // namespace
}  // namespace ovw::cli
