// Tables of the vehicle file kinds (see file_kinds.h).
#include "files/file_kinds.h"

#include <array>

namespace ovw {

namespace {

// Each table is indexed by the kind number itself, in the order vehicle, engine, front, rear.
const std::array<std::string, 4> kHeaders = {"OVW-QVK*2.00", "OVW-QVK-ENGINE*2.00", "OVW-QVK-FRONT*2.00",
                                             "OVW-QVK-REAR*2.00"};
const std::array<std::string, 4> kUserFolders = {"OVWDATA", "ENGINE", "FRONT", "REAR"};
const std::array<std::string, 4> kExampleFolders = {"XOVWDATA", "XENGINE", "XFRONT", "XREAR"};
const std::array<std::string, 4> kOpenNames = {"Vehicle", "Engine", "Front Susp", "Rear Susp"};
const std::array<std::string, 4> kSaveNames = {"Vehicle", "Engine", "Front Suspension", "Rear Suspension"};
// Returned by reference for a number that is not a kind, so the caller gets an empty header that
// stays valid.
const std::string kNone;

// A number that is not a kind falls back to the first entry, the vehicle's folder or name.
int Index(int kind) { return IsFileKind(kind) ? kind : 0; }

}  // namespace

// Current ends the switch without a return and reaches the "2.00" below it.
const char* VersionText(FileVersion version) {
  switch (version) {
    case FileVersion::V12:
      return "1.2";
    case FileVersion::V11:
      return "1.1";
    case FileVersion::RollCentre:
      return "roll-centre";
    case FileVersion::Current:
      break;
  }
  return "2.00";
}

bool IsFileKind(int kind) { return kind >= kKindVehicle && kind <= kKindRear; }

const std::string& FileHeader(int kind) { return IsFileKind(kind) ? kHeaders[kind] : kNone; }

// A vehicle file holds slots from 0 up to kSavedSlotCount; a component file starts at its menu's
// first slot and holds 3 (engine), 61 (front) or 28 (rear); any other number gives an empty range.
SlotRange FileSlots(int kind) {
  switch (kind) {
    case kKindVehicle:
      return {0, kSavedSlotCount};
    case kKindEngine:
      return {MenuBase(kMenuEngine), 3};
    case kKindFront:
      return {MenuBase(kMenuFront), 61};
    case kKindRear:
      return {MenuBase(kMenuRear), 28};
    default:
      return {0, 0};
  }
}

bool HasPowerCurve(int kind) { return kind == kKindVehicle || kind == kKindEngine; }

const std::string& UserFolderName(int kind) { return kUserFolders[Index(kind)]; }
const std::string& ExampleFolderName(int kind) { return kExampleFolders[Index(kind)]; }

// The front kind in the example library gives "Ex Front Susp".
std::string OpenDialogName(int kind, bool examples) {
  return (examples ? "Ex " : "") + kOpenNames[Index(kind)];
}

// A number that is not a kind gives "Vehicle" through Index.
const std::string& SaveDialogName(int kind) { return kSaveNames[Index(kind)]; }

}  // namespace ovw
