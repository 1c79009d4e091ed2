// The front screen set up as the suspension commands solve it.
#pragma once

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

}  // namespace ovw::cli
