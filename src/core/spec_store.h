// The spec store: every value the racer enters (engine, vehicle, suspensions, running
// conditions, match inputs, jacking and calculation-menu values) held as text, addressed by
// (menu, spec), together with the engine power curve, the four comments, the files the
// components came from and their changed flags.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/spec_slots.h"

namespace ovw {

constexpr int kPowerCurveRows = 14;

// Kinds of file the shared file routines work on; also the index of the comments, the
// component files and the changed flags. -1 while an imported engine curve is being corrected.
enum FileKindValue : int {
  kKindImportedCurve = -1,
  kKindVehicle = 0,
  kKindEngine = 1,
  kKindFront = 2,
  kKindRear = 3,
};

// Slot of (menu, spec), or -1 when the spec lies outside the menu's slots.
int SlotOf(int menu, int spec);
// True for exactly the specs chosen from a pick-list.
bool PickListFlag(int slot);
bool IsPickList(int menu, int spec);
inline bool IsPickList(SpecSlot slot) { return PickListFlag(slot.Index()); }

struct PowerCurveRow {
  std::string rpm;
  std::string torque;  // lb-ft
  std::string hp;
  bool operator==(const PowerCurveRow&) const = default;
};
using PowerCurveTable = std::array<PowerCurveRow, kPowerCurveRows>;

struct ComponentFile {
  std::string path;         // full path, empty when untitled
  std::string displayName;  // file name without folder
  bool operator==(const ComponentFile&) const = default;
};

// 1 means changed since the last open or save.
struct ChangedFlags {
  int vehicle = 0;
  int engine = 0;
  int front = 0;
  int rear = 0;
  void Clear() { vehicle = engine = front = rear = 0; }
  int& ForKind(int kind);
  bool operator==(const ChangedFlags&) const = default;
};

// Upper and lower limits of the specs of the screen that is open, by spec number.
struct SpecLimits {
  static constexpr int kSize = 80;
  std::array<float, kSize> upper{};
  std::array<float, kSize> lower{};
  std::array<std::string, kSize> upperText{};  // as written, for the whole-number rule
  std::array<std::string, kSize> lowerText{};
};

class SpecStore {
 public:
  SpecStore();

  const std::string& Text(SpecSlot slot) const { return slots_[slot.Index()]; }
  void SetText(SpecSlot slot, std::string text) { Store(slot.Index(), std::move(text)); }
  // Numeric value by the one conversion every calculation uses. Worked out when the text is
  // set, so a calculation reads the specs without turning text into numbers again.
  double Value(SpecSlot slot) const { return values_[slot.Index()]; }
  // Pick-list index: nearest integer to the numeric value; -1 when empty.
  int PickIndex(SpecSlot slot) const { return picks_[slot.Index()]; }
  bool IsBlank(SpecSlot slot) const { return Text(slot).empty(); }

  // By numbers, for code that walks a menu spec by spec. Reading a spec outside its menu gives
  // an empty text; writing one stops the program.
  const std::string& Text(int menu, int spec) const;
  void SetText(int menu, int spec, std::string text) { SetText(SpecSlot(menu, spec), std::move(text)); }
  double Value(int menu, int spec) const;
  int PickIndex(int menu, int spec) const;
  bool IsBlank(int menu, int spec) const { return Text(menu, spec).empty(); }

  // By index into the whole store (0..200), for the file formats.
  const std::string& Slot(int slot) const;
  void SetSlot(int slot, std::string text);

  const std::array<std::string, kSpecSlotCount>& Slots() const { return slots_; }

  PowerCurveTable powerCurve{};
  std::array<std::string, 4> comments{};  // vehicle, engine, front, rear
  std::array<ComponentFile, 4> files{};   // by kind
  ChangedFlags changed{};
  int fileKind = kKindVehicle;
  int currentMenu = 0;
  SpecLimits limits{};

  // File, New for each component (what stays and what goes is part of the racer's contract:
  // clearing the vehicle keeps the weather and track).
  void ClearVehicle();
  void ClearEngine();
  void ClearFront();
  void ClearRear();
  void Clear(int kind);

  // Display name of a component: its file name, or "Untitled".
  std::string DisplayName(int kind) const;

 private:
  // Every text goes in here, with its value and pick-list index beside it.
  void Store(int slot, std::string text);

  std::array<std::string, kSpecSlotCount> slots_{};
  std::array<double, kSpecSlotCount> values_{};
  std::array<int, kSpecSlotCount> picks_{};
};

// The result fields of the front screen that File, New leaves in the store (their displays are
// blanked instead).
bool IsFrontResultField(int spec);

}  // namespace ovw
