// Shared pieces of the suspension commands: the front screen set up as the commands solve it,
// and strict parsing of numeric options.
#pragma once

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/spec_store.h"
#include "core/text_number.h"
#include "suspension/front_geometry.h"

namespace ovw::cli {

// The front screen as it opens on these specs, then: motion shown (so the moved pass runs),
// arms by X and height, camber gain for 1 inch of dive, cambers not following the inputs.
inline void PrepareFrontScreen(const SpecStore& specs, FrontGeometryState& state, FrontScreenFields& fields) {
  LoadFrontScreenFields(specs, fields, state.options);
  state.options.motionDisplay = 1;
  state.options.armEntryMode = 0;
  state.options.gainDefinition = CamberGainDefinition{};
  state.options.camberFollowsInputs = false;
}

// A number given on the command line: the whole text must be a finite number.
inline std::optional<double> ParseNumberArg(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace ovw::cli
