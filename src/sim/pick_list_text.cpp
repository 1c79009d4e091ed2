// Chosen pick-list item texts (see pick_list_text.h).
#include "sim/pick_list_text.h"

#include "core/shipped_data.h"

namespace ovw {

// Reads the pick-list's COMBO file on every call and returns the item at the spec's stored index;
// a negative or too-large index, or an unreadable file, gives nullopt.
std::optional<std::string> ChosenItemText(const ProgramFolder& folder, const SpecStore& specs,
                                          SpecSlot slot) {
  int index = specs.PickIndex(slot);
  if (index < 0) return std::nullopt;
  auto items = ReadComboFile(folder, slot);
  if (!items || index >= static_cast<int>(items->size())) return std::nullopt;
  return (*items)[index];
}

}  // namespace ovw
