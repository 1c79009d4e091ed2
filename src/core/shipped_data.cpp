// Readers of the shipped data folders (see shipped_data.h).
#include "core/shipped_data.h"

#include "core/text_file.h"
#include "core/text_number.h"

namespace ovw {

// Reads the file one line at a time and stops at the first "-9999" line, which is not kept, or
// once 51 items are held, whichever comes first. A file whose first line is the marker gives an
// empty list, which differs from the nullopt of an unreadable file.
std::optional<std::vector<std::string>> ReadComboFile(const ProgramFolder& folder, int menu, int spec) {
  auto lines = ReadTextLines(folder.Path("COMBO/CMB" + std::to_string(menu) + "-" + std::to_string(spec)));
  if (!lines) return std::nullopt;
  std::vector<std::string> items;
  for (const auto& line : *lines) {
    if (line == "-9999") break;
    if (static_cast<int>(items.size()) >= kMaxPickListItems) break;
    items.push_back(line);
  }
  return items;
}

std::string ComboUnreadableMessage(int menu, int spec) {
  return "Combo Data for Menu #" + std::to_string(menu) + ", Spec #" + std::to_string(spec) +
         " is not readable.  You may need to reinstall this program.";
}

std::vector<SpecHelpEntry> ReadSpecHelp(const ProgramFolder& folder, int menu) {
  std::vector<SpecHelpEntry> entries;
  auto lines = ReadTextLines(folder.Path("OVWHELP/help" + std::to_string(menu) + ".txt"));
  if (!lines) return entries;
  const auto& l = *lines;
  for (size_t i = 0; i + 1 < l.size(); i += 4) {
    SpecHelpEntry e;
    e.caption = l[i];
    e.help = l[i + 1];
    if (i + 2 < l.size()) {
      e.upperText = Trim(l[i + 2]);
      e.upper = static_cast<float>(NumericValue(e.upperText));
    }
    if (i + 3 < l.size()) {
      e.lowerText = Trim(l[i + 3]);
      e.lower = static_cast<float>(NumericValue(e.lowerText));
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

// The second line (index 1) is skipped. A file holding only a caption gives an empty body, and an
// empty file gives nullopt just as a missing one does.
std::optional<MessageText> ReadMessageWindow(const ProgramFolder& folder, const std::string& name) {
  auto lines = ReadTextLines(folder.Path("TEXT/" + name + ".TXT"));
  if (!lines || lines->empty()) return std::nullopt;
  MessageText m;
  m.caption = (*lines)[0];
  for (size_t i = 2; i < lines->size(); ++i) m.body.push_back((*lines)[i]);
  return m;
}

}  // namespace ovw
