// Suspension settings to and from the configuration file (see suspension_config.h).
#include "suspension/suspension_config.h"

namespace ovw {

// Copies the persisted front-screen options into the state, then packs the five roll-centre fields
// into an RcTableConfigFields and lets RcTableFromConfig apply them to the table.
void SuspensionFromConfig(const ConfigFile& config, SuspensionState& state) {
  FrontScreenOptions& o = state.front.options;
  // Only a stored 1 selects arm entry mode 1; any other value, out-of-range ones included, falls
  // back to 0.
  o.armEntryMode = config.frontArmEntryMode == 1 ? 1 : 0;
  // Extension lines count as on for any nonzero value, while the dark background and the spindle
  // angle below need exactly 1.
  o.extensionLines = config.extensionLinesShown != 0;
  o.darkBackground = config.frontDarkGrey == 1;
  o.showSpindleAngle = config.frontShowsSpindleAngle == 1;
  o.gainDefinition.on = config.camberGainDisplay != 0;
  o.gainDefinition.dive = config.camberGainTexts[0];
  o.gainDefinition.roll = config.camberGainTexts[1];
  RcTableConfigFields f;
  f.settings = config.rollCentreSettings;
  // The single stored flags become one-element lists, the shape RcTableConfigFields holds;
  // SuspensionToConfig reads element 0 back.
  f.showBaseline = {config.rollCentreShowsBaseline};
  f.baselineState = {config.rollCentreBaselineState};
  f.baselines = config.rollCentreBaselines;
  f.comments = config.rollCentreComments;
  RcTableFromConfig(state.rcTable, f);
}

// Mirrors SuspensionFromConfig, writing booleans as 1 or 0, so a value read and written back stays
// unchanged.
void SuspensionToConfig(const SuspensionState& state, ConfigFile& config) {
  const FrontScreenOptions& o = state.front.options;
  config.frontArmEntryMode = o.armEntryMode;
  config.extensionLinesShown = o.extensionLines ? 1 : 0;
  config.frontDarkGrey = o.darkBackground ? 1 : 0;
  config.frontShowsSpindleAngle = o.showSpindleAngle ? 1 : 0;
  config.camberGainDisplay = o.gainDefinition.on ? 1 : 0;
  config.camberGainTexts = {o.gainDefinition.dive, o.gainDefinition.roll};
  RcTableConfigFields f = RcTableToConfig(state.rcTable);
  config.rollCentreSettings = f.settings;
  // at(0) throws std::out_of_range if RcTableToConfig hands back an empty list.
  config.rollCentreShowsBaseline = f.showBaseline.at(0);
  config.rollCentreBaselineState = f.baselineState.at(0);
  config.rollCentreBaselines = f.baselines;
  config.rollCentreComments = f.comments;
}

}  // namespace ovw
