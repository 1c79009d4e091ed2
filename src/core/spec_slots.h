// The spec slots by name. Every value the racer enters lives in one slot of the spec store,
// addressed by its menu (engine, vehicle, front, rear, running conditions ...) and its number
// inside that menu; this table gives the slots the program reads by meaning a name as the racer
// reads them on the screens, with the unit the store's text is in. Code that walks a whole menu
// by spec number (the screens, the file formats, the suspension solvers' point tables) builds a
// SpecSlot from the numbers; a spec number outside its menu stops the program (OVW_ASSERT), and
// a named slot outside its menu does not compile.
#pragma once

#include <array>

#include "core/check.h"

namespace ovw {

constexpr int kMenuCount = 9;         // menus 1..9
constexpr int kSpecSlotCount = 201;   // slots 0..200
constexpr int kSavedSlotCount = 191;  // slots 0..190 go into a complete vehicle file

// Menu numbers.
enum Menu : int {
  kMenuEngine = 1,
  kMenuVehicle = 2,
  kMenuFront = 3,
  kMenuRear = 4,
  kMenuConditions = 5,
  kMenuDriving = 6,
  kMenuMatch = 7,
  kMenuJacking = 8,
  kMenuCalc = 9,
};

namespace detail {
// First slot of each menu 1..9, with the slot count as the end of menu 9.
inline constexpr std::array<int, kMenuCount + 2> kMenuFirstSlot = {0,   0,   8,   35,  111,           142,
                                                                   160, 170, 175, 190, kSpecSlotCount};
}  // namespace detail

// First slot of a menu; menus outside 1..9 start at slot 0.
constexpr int MenuBase(int menu) {
  return (menu < 1 || menu > kMenuCount) ? 0 : detail::kMenuFirstSlot[menu];
}
// Number of slots of a menu (difference to the next menu's first slot); 0 outside 1..9.
constexpr int MenuSlotCount(int menu) {
  return (menu < 1 || menu > kMenuCount) ? 0
                                         : detail::kMenuFirstSlot[menu + 1] - detail::kMenuFirstSlot[menu];
}
constexpr bool IsSpecOfMenu(int menu, int spec) { return spec >= 0 && spec < MenuSlotCount(menu); }

// One spec: its menu and its number inside the menu.
class SpecSlot {
 public:
  constexpr SpecSlot(int menu, int spec) : menu_(menu), spec_(spec) {
    OVW_ASSERT(IsSpecOfMenu(menu, spec), "spec number outside its menu");
  }
  constexpr int MenuNumber() const { return menu_; }
  constexpr int Spec() const { return spec_; }
  // Index into the whole store.
  constexpr int Index() const { return MenuBase(menu_) + spec_; }
  constexpr bool operator==(const SpecSlot&) const = default;

 private:
  int menu_;
  int spec_;
};

// Engine (menu 1).
inline constexpr SpecSlot kPowerCurveMethod{kMenuEngine, 0};  // pick-list index
inline constexpr SpecSlot kCubicInches{kMenuEngine, 1};       // cubic inches
inline constexpr SpecSlot kClutchFlywheel{kMenuEngine, 2};    // pick-list index
inline constexpr SpecSlot kMatchedExampleEngine{kMenuEngine,
                                                6};  // name of the example engine the specs match
inline constexpr SpecSlot kMatchedExampleMethod{kMenuEngine, 7};  // that example's power-curve method

// Vehicle (menu 2).
inline constexpr SpecSlot kVehicleWeight{kMenuVehicle, 0};            // lb
inline constexpr SpecSlot kRearWeightPercent{kMenuVehicle, 1};        // %
inline constexpr SpecSlot kLeftWeightPercent{kMenuVehicle, 2};        // %
inline constexpr SpecSlot kCrossWeightPercent{kMenuVehicle, 3};       // %
inline constexpr SpecSlot kCgHeight{kMenuVehicle, 4};                 // in
inline constexpr SpecSlot kWheelbase{kMenuVehicle, 5};                // in
inline constexpr SpecSlot kAxleRatio{kMenuVehicle, 6};                // ratio
inline constexpr SpecSlot kRearAxleType{kMenuVehicle, 7};             // pick-list index (3 quick-change)
inline constexpr SpecSlot kAeroType{kMenuVehicle, 8};                 // pick-list index
inline constexpr SpecSlot kDragCoefficient{kMenuVehicle, 9};          // -
inline constexpr SpecSlot kLiftCoefficient{kMenuVehicle, 10};         // -
inline constexpr SpecSlot kFrontalArea{kMenuVehicle, 11};             // square feet
inline constexpr SpecSlot kTransmission{kMenuVehicle, 12};            // pick-list index
inline constexpr SpecSlot kTransmissionRatio{kMenuVehicle, 13};       // ratio, 1 for direct drive
inline constexpr SpecSlot kRearTireType{kMenuVehicle, 14};            // pick-list index
inline constexpr SpecSlot kRearWheelWeight{kMenuVehicle, 15};         // lb, one wheel and tire
inline constexpr SpecSlot kLeftRearCircumference{kMenuVehicle, 16};   // in
inline constexpr SpecSlot kRightRearCircumference{kMenuVehicle, 17};  // in
inline constexpr SpecSlot kRearTreadWidth{kMenuVehicle, 18};          // in
inline constexpr SpecSlot kTireTractionFactor{kMenuVehicle, 19};      // %, 100 = as the tire type gives

// Front suspension (menu 3). The point coordinates (0..31) are read as a table by the solver.
inline constexpr SpecSlot kRightUpperArmLength{kMenuFront, 6};    // in (strut length for a strut)
inline constexpr SpecSlot kRightLowerArmLength{kMenuFront, 7};    // in
inline constexpr SpecSlot kRightUpperArmAngle{kMenuFront, 14};    // deg
inline constexpr SpecSlot kLeftUpperArmLength{kMenuFront, 22};    // in
inline constexpr SpecSlot kLeftLowerArmLength{kMenuFront, 23};    // in
inline constexpr SpecSlot kLeftUpperArmAngle{kMenuFront, 30};     // deg
inline constexpr SpecSlot kRightFrontSpringRate{kMenuFront, 34};  // lb/in (torsion bar rate for type 3)
inline constexpr SpecSlot kRightFrontCamber{kMenuFront, 37};      // deg, positive = top of tire out
inline constexpr SpecSlot kRightFrontTrack{kMenuFront, 39};       // in, centreline to tire centre
inline constexpr SpecSlot kLeftFrontSpringRate{kMenuFront, 43};   // lb/in
inline constexpr SpecSlot kLeftFrontCamber{kMenuFront, 46};       // deg
inline constexpr SpecSlot kLeftFrontTrack{kMenuFront, 48};        // in
inline constexpr SpecSlot kFrontRollBarRate{kMenuFront, 50};      // lb/in
inline constexpr SpecSlot kFrontRollBarLength{kMenuFront, 51};    // in, between the bar's arm ends
inline constexpr SpecSlot kFrontDive{kMenuFront, 52};             // in, positive = body lower
inline constexpr SpecSlot kFrontRoll{kMenuFront, 53};             // deg
inline constexpr SpecSlot kFrontSuspensionType{
    kMenuFront, 55};  // 0 A arm coil, 1 strut, 2 straight axle, 3 A arm torsion bar
inline constexpr SpecSlot kFrontArmEntryMode{kMenuFront, 56};      // 0 X and height, 1 length and angle
inline constexpr SpecSlot kFrontExtensionLines{kMenuFront, 57};    // 0, 1
inline constexpr SpecSlot kFrontCamberChangeMode{kMenuFront, 58};  // 1 camber follows new inputs
inline constexpr SpecSlot kFrontPanhardSide{kMenuFront, 60};  // pick-list index, 1 = bar on the axle's right

// Rear suspension (menu 4). The meaning of specs 3..26 follows the rear type.
inline constexpr SpecSlot kRearSuspensionType{kMenuRear, 0};            // pick-list index
inline constexpr SpecSlot kLeftRearSpringRate{kMenuRear, 1};            // lb/in
inline constexpr SpecSlot kLeftRearTrack{kMenuRear, 2};                 // in
inline constexpr SpecSlot kLeftRearSpringToCenterline{kMenuRear, 3};    // in (torsion types: bar arm)
inline constexpr SpecSlot kRightRearSpringRate{kMenuRear, 9};           // lb/in
inline constexpr SpecSlot kRightRearTrack{kMenuRear, 10};               // in
inline constexpr SpecSlot kRightRearSpringToCenterline{kMenuRear, 11};  // in (torsion types: bar arm)
inline constexpr SpecSlot kRearPanhardAxleEnd{kMenuRear, 27};           // "0" left, otherwise right

// Running conditions (menu 5).
inline constexpr SpecSlot kWeatherMethod{kMenuConditions, 0};   // pick-list index
inline constexpr SpecSlot kBarometer{kMenuConditions, 1};       // in Hg, corrected or observed by the method
inline constexpr SpecSlot kAirTemperature{kMenuConditions, 2};  // deg F
inline constexpr SpecSlot kDewPointOrHumidity{kMenuConditions, 3};  // deg F or %, by the method
inline constexpr SpecSlot kTrackElevation{kMenuConditions, 4};      // ft
inline constexpr SpecSlot kDataOutput{kMenuConditions, 5};          // pick-list index
inline constexpr SpecSlot kTrackType{kMenuConditions, 6};           // pick-list index
inline constexpr SpecSlot kTrackSurface{kMenuConditions, 7};        // pick-list index
inline constexpr SpecSlot kTrackLength{kMenuConditions, 8};         // ft
inline constexpr SpecSlot kTrackInfieldWidth{kMenuConditions, 9};   // ft
inline constexpr SpecSlot kTrackBanking{kMenuConditions, 10};       // deg
inline constexpr SpecSlot kDriverStyle{kMenuConditions, 11};        // pick-list index
inline constexpr SpecSlot kAccelerationStyle{kMenuConditions, 12};  // pick-list index
inline constexpr SpecSlot kBrakingStyle{kMenuConditions, 13};       // pick-list index

// Match Vehicle Lap Times (menu 7).
inline constexpr SpecSlot kMatchLowRpm{kMenuMatch, 0};     // RPM
inline constexpr SpecSlot kMatchHighRpm{kMenuMatch, 1};    // RPM
inline constexpr SpecSlot kMatchLapTime{kMenuMatch, 2};    // s
inline constexpr SpecSlot kMatchKeepCurve{kMenuMatch, 3};  // pick-list index
inline constexpr SpecSlot kMatchEngine{kMenuMatch, 4};     // pick-list index

// Corner jacking (menu 8): three inputs per corner (0 left front, 1 left rear, 2 right front,
// 3 right rear).
constexpr SpecSlot JackingThreadsPerInch(int corner) { return {kMenuJacking, 3 * corner}; }
constexpr SpecSlot JackingTurns(int corner) { return {kMenuJacking, 3 * corner + 1}; }
constexpr SpecSlot JackingCornerWeight(int corner) { return {kMenuJacking, 3 * corner + 2}; }  // lb

}  // namespace ovw
