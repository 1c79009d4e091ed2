// Read access to the shipped read-only data: pick-list items (COMBO), spec captions, help
// texts and limits (OVWHELP\help<menu>.txt) and message windows (TEXT\<name>.TXT).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/program_folder.h"
#include "core/spec_slots.h"

namespace ovw {

constexpr int kMaxPickListItems = 51;

// Items of COMBO\CMB<menu>-<spec>: at most 51 lines, up to a "-9999" line. Nothing when the
// file cannot be read.
std::optional<std::vector<std::string>> ReadComboFile(const ProgramFolder& folder, int menu, int spec);
inline std::optional<std::vector<std::string>> ReadComboFile(const ProgramFolder& folder, SpecSlot slot) {
  return ReadComboFile(folder, slot.MenuNumber(), slot.Spec());
}

// "Combo Data for Menu #1, Spec #2 is not readable.  You may need to reinstall this program."
std::string ComboUnreadableMessage(int menu, int spec);
inline std::string ComboUnreadableMessage(SpecSlot slot) {
  return ComboUnreadableMessage(slot.MenuNumber(), slot.Spec());
}

// One spec of a spec help file: the label caption, the help sentence, and the limits as
// written and as numbers.
struct SpecHelpEntry {
  std::string caption;
  std::string help;
  std::string upperText;
  std::string lowerText;
  float upper = 0;
  float lower = 0;
};

// Entries of OVWHELP\help<menu>.txt in spec order. A short file gives the complete entries it
// holds (a partial last entry keeps what it has, with the missing limits empty); a missing file
// gives none.
std::vector<SpecHelpEntry> ReadSpecHelp(const ProgramFolder& folder, int menu);

// A message window: caption from line 1, body from line 3 on.
struct MessageText {
  std::string caption;
  std::vector<std::string> body;
};
std::optional<MessageText> ReadMessageWindow(const ProgramFolder& folder, const std::string& name);

}  // namespace ovw
