// Spec store slot table and component clearing (see spec_store.h).
#include "core/spec_store.h"

#include <cmath>
#include <utility>

#include "core/power_curve.h"
#include "core/text_number.h"

namespace ovw {

namespace {

// One pick-list field as (menu, spec). kPickLists is turned into per-slot flags at compile time,
// so adding a pick-list here is enough for PickListFlag and IsPickList.
struct PickSpec {
  int menu;
  int spec;
};
// The front screen's first field (3, 0) is the right upper ball joint X, a measurement, so it is
// no list: the suspension type has its own slot (3, 55).
constexpr PickSpec kPickLists[] = {
    {1, 0}, {1, 2},  {1, 3},  {2, 7},  {2, 8}, {2, 12}, {2, 14}, {4, 0}, {5, 0}, {5, 5}, {5, 6},
    {5, 7}, {5, 11}, {5, 12}, {5, 13}, {6, 0}, {6, 6},  {6, 7},  {6, 8}, {7, 3}, {7, 4},
};

// Front screen specs that ClearFront leaves in the store. They all lie inside the 0..53 range it
// blanks.
constexpr int kFrontResultFields[] = {32, 33, 35, 36, 38, 40, 41, 42, 44, 45, 47, 49};

// Returned by reference for reads outside the store, so the reference stays valid after the call
// returns.
const std::string kEmpty;

}  // namespace

// Inside a menu the spec is offset by the menu's first slot: SlotOf(3, 2) = 35 + 2 = 37, while
// SlotOf(1, 8) = -1 because menu 1 has 8 slots. For a menu outside 1..9 the spec is taken as a
// whole-store index: SlotOf(0, 150) = 150, SlotOf(0, 201) = -1.
int SlotOf(int menu, int spec) {
  if (menu < 1 || menu > kMenuCount) {
    return (spec >= 0 && spec < kSpecSlotCount) ? spec : -1;
  }
  if (spec < 0 || spec >= MenuSlotCount(menu)) return -1;
  return MenuBase(menu) + spec;
}

namespace {

// Which slots are pick-lists, by slot: the input checks ask for every spec of every run.
constexpr std::array<bool, kSpecSlotCount> kPickListSlots = [] {
  std::array<bool, kSpecSlotCount> flags{};
  // Each pair becomes its store index, e.g. {2, 7} sets flag 8 + 7 = 15.
  for (const auto& p : kPickLists) flags[MenuBase(p.menu) + p.spec] = true;
  return flags;
}();

}  // namespace

bool PickListFlag(int slot) { return slot >= 0 && slot < kSpecSlotCount && kPickListSlots[slot]; }

bool IsPickList(int menu, int spec) {
  int slot = SlotOf(menu, spec);
  return slot >= 0 && PickListFlag(slot);
}

bool IsFrontResultField(int spec) {
  for (int f : kFrontResultFields) {
    if (f == spec) return true;
  }
  return false;
}

// Kinds other than engine, front and rear, including kKindImportedCurve (-1), all map to the
// vehicle flag, so a caller always gets a valid reference.
int& ChangedFlags::ForKind(int kind) {
  switch (kind) {
    case kKindEngine:
      return engine;
    case kKindFront:
      return front;
    case kKindRear:
      return rear;
    default:
      return vehicle;
  }
}

// Starting picks_ at -1 makes all three arrays agree with an empty text from the start: empty
// slots_, values_ of 0 and a pick index of -1, which is what Store("") would give.
SpecStore::SpecStore() { picks_.fill(-1); }

// Unlike Text(SpecSlot), which relies on the SpecSlot constructor's check, this overload checks
// the range and gives an empty text when the spec is outside its menu.
const std::string& SpecStore::Text(int menu, int spec) const {
  int slot = SlotOf(menu, spec);
  return slot < 0 ? kEmpty : slots_[slot];
}

const std::string& SpecStore::Slot(int slot) const {
  return (slot < 0 || slot >= kSpecSlotCount) ? kEmpty : slots_[slot];
}

void SpecStore::SetSlot(int slot, std::string text) {
  OVW_ASSERT(slot >= 0 && slot < kSpecSlotCount, "spec slot outside the store");
  Store(slot, std::move(text));
}

namespace {

// Blank text (spaces or tabs only) gives -1. Any other text is rounded half to even: "2.5" gives
// 2, "3.5" gives 4, " -1" gives -1, and non-numeric "abc" gives 0.
int PickIndexOf(const std::string& text) {
  if (Trim(text).empty()) return -1;
  return RoundHalfEven(NumericValue(text));
}

}  // namespace

// The text is moved in last because both conversions read it first. Every write goes through here,
// so values_ and picks_ never fall out of step with slots_.
void SpecStore::Store(int slot, std::string text) {
  values_[slot] = NumericValue(text);
  picks_[slot] = PickIndexOf(text);
  slots_[slot] = std::move(text);
}

double SpecStore::Value(int menu, int spec) const {
  const int slot = SlotOf(menu, spec);
  // A spec outside its menu reads as an empty text would: 0.0 here and -1 in PickIndex.
  return slot < 0 ? NumericValue(kEmpty) : values_[slot];
}
int SpecStore::PickIndex(int menu, int spec) const {
  const int slot = SlotOf(menu, spec);
  return slot < 0 ? PickIndexOf(kEmpty) : picks_[slot];
}

void SpecStore::ClearVehicle() {
  // MenuBase(kMenuConditions) is 142, so only menus 1..4 (slots 0..141) are blanked. Pick-lists
  // get "-1" so that their PickIndex is -1.
  for (int slot = 0; slot < MenuBase(kMenuConditions); ++slot) {
    Store(slot, PickListFlag(slot) ? "-1" : "");
  }
  powerCurve = PowerCurveTable{};
  comments = {};
  files = {};
  changed.Clear();
}

// Of the menu 1 specs, this sets only cubic inches and the clutch/flywheel pick-list directly.
// Afterwards the engine is marked unchanged and the vehicle changed.
void SpecStore::ClearEngine() {
  // An erased engine matches no example any more.
  ForgetExampleEngine(*this);
  powerCurve = PowerCurveTable{};
  comments[kKindEngine].clear();
  SetText(kCubicInches, "");
  SetText(kClutchFlywheel, "-1");
  files[kKindEngine] = ComponentFile{};
  changed.engine = 0;
  changed.vehicle = 1;
}

void SpecStore::ClearFront() {
  // Specs 54 and up (suspension type, entry mode, extension lines and so on) are kept.
  for (int spec = 0; spec <= 53; ++spec) {
    if (!IsFrontResultField(spec)) SetText(kMenuFront, spec, "");
  }
  comments[kKindFront].clear();
  files[kKindFront] = ComponentFile{};
  changed.front = 0;
  changed.vehicle = 1;
}

void SpecStore::ClearRear() {
  // Spec 0 (rear type) and spec 27 (Panhard axle end) are kept.
  for (int spec = 1; spec <= 26; ++spec) SetText(kMenuRear, spec, "");
  comments[kKindRear].clear();
  files[kKindRear] = ComponentFile{};
  changed.rear = 0;
  changed.vehicle = 1;
}

// Any other kind, such as kKindImportedCurve, leaves the store untouched.
void SpecStore::Clear(int kind) {
  switch (kind) {
    case kKindVehicle:
      ClearVehicle();
      break;
    case kKindEngine:
      ClearEngine();
      break;
    case kKindFront:
      ClearFront();
      break;
    case kKindRear:
      ClearRear();
      break;
    default:
      break;
  }
}

std::string SpecStore::DisplayName(int kind) const {
  // Kinds outside 0..3 are tested before files is indexed.
  if (kind < 0 || kind > 3 || files[kind].displayName.empty()) return "Untitled";
  return files[kind].displayName;
}

}  // namespace ovw
