// Named spec slots by their names as text (see spec_slot_names.h).
#include "core/spec_slot_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ovw {

namespace {

// SpecSlotByName scans this table in order. A slot has a name only if it has an entry here. Names
// are matched ignoring case, so of two names differing only in case, only the earlier one could
// ever match.
constexpr std::pair<std::string_view, SpecSlot> kNamedSlots[] = {
    {"PowerCurveMethod", kPowerCurveMethod},
    {"CubicInches", kCubicInches},
    {"ClutchFlywheel", kClutchFlywheel},
    {"MatchedExampleEngine", kMatchedExampleEngine},
    {"MatchedExampleMethod", kMatchedExampleMethod},
    {"VehicleWeight", kVehicleWeight},
    {"RearWeightPercent", kRearWeightPercent},
    {"LeftWeightPercent", kLeftWeightPercent},
    {"CrossWeightPercent", kCrossWeightPercent},
    {"CgHeight", kCgHeight},
    {"Wheelbase", kWheelbase},
    {"AxleRatio", kAxleRatio},
    {"RearAxleType", kRearAxleType},
    {"AeroType", kAeroType},
    {"DragCoefficient", kDragCoefficient},
    {"LiftCoefficient", kLiftCoefficient},
    {"FrontalArea", kFrontalArea},
    {"Transmission", kTransmission},
    {"TransmissionRatio", kTransmissionRatio},
    {"RearTireType", kRearTireType},
    {"RearWheelWeight", kRearWheelWeight},
    {"LeftRearCircumference", kLeftRearCircumference},
    {"RightRearCircumference", kRightRearCircumference},
    {"RearTreadWidth", kRearTreadWidth},
    {"TireTractionFactor", kTireTractionFactor},
    {"RightUpperArmLength", kRightUpperArmLength},
    {"RightLowerArmLength", kRightLowerArmLength},
    {"RightUpperArmAngle", kRightUpperArmAngle},
    {"LeftUpperArmLength", kLeftUpperArmLength},
    {"LeftLowerArmLength", kLeftLowerArmLength},
    {"LeftUpperArmAngle", kLeftUpperArmAngle},
    {"RightFrontSpringRate", kRightFrontSpringRate},
    {"RightFrontCamber", kRightFrontCamber},
    {"RightFrontTrack", kRightFrontTrack},
    {"LeftFrontSpringRate", kLeftFrontSpringRate},
    {"LeftFrontCamber", kLeftFrontCamber},
    {"LeftFrontTrack", kLeftFrontTrack},
    {"FrontRollBarRate", kFrontRollBarRate},
    {"FrontRollBarLength", kFrontRollBarLength},
    {"FrontDive", kFrontDive},
    {"FrontRoll", kFrontRoll},
    {"FrontSuspensionType", kFrontSuspensionType},
    {"FrontArmEntryMode", kFrontArmEntryMode},
    {"FrontExtensionLines", kFrontExtensionLines},
    {"FrontCamberChangeMode", kFrontCamberChangeMode},
    {"FrontPanhardSide", kFrontPanhardSide},
    {"RearSuspensionType", kRearSuspensionType},
    {"LeftRearSpringRate", kLeftRearSpringRate},
    {"LeftRearTrack", kLeftRearTrack},
    {"LeftRearSpringToCenterline", kLeftRearSpringToCenterline},
    {"RightRearSpringRate", kRightRearSpringRate},
    {"RightRearTrack", kRightRearTrack},
    {"RightRearSpringToCenterline", kRightRearSpringToCenterline},
    {"RearPanhardAxleEnd", kRearPanhardAxleEnd},
    {"WeatherMethod", kWeatherMethod},
    {"Barometer", kBarometer},
    {"AirTemperature", kAirTemperature},
    {"DewPointOrHumidity", kDewPointOrHumidity},
    {"TrackElevation", kTrackElevation},
    {"DataOutput", kDataOutput},
    {"TrackType", kTrackType},
    {"TrackSurface", kTrackSurface},
    {"TrackLength", kTrackLength},
    {"TrackInfieldWidth", kTrackInfieldWidth},
    {"TrackBanking", kTrackBanking},
    {"DriverStyle", kDriverStyle},
    {"AccelerationStyle", kAccelerationStyle},
    {"BrakingStyle", kBrakingStyle},
    {"MatchLowRpm", kMatchLowRpm},
    {"MatchHighRpm", kMatchHighRpm},
    {"MatchLapTime", kMatchLapTime},
    {"MatchKeepCurve", kMatchKeepCurve},
    {"MatchEngine", kMatchEngine}};

// The sizes are compared first, so std::equal never reads past the end of b. Each char is cast to
// unsigned char before std::tolower, because passing a negative char value other than EOF is
// undefined. Letters are folded according to the current C locale.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Linear scan in table order: "cgheight" and "CGHEIGHT" both give kCgHeight. Blanks are not
// trimmed, so " CgHeight" matches nothing and gives nullopt, as any unlisted name does.
std::optional<SpecSlot> SpecSlotByName(std::string_view name) {
  for (const auto& [text, slot] : kNamedSlots) {
    if (SameIgnoringCase(text, name)) return slot;
  }
  return std::nullopt;
}

}  // namespace ovw
