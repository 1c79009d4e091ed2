// Spec lines of vehicle and suspension files for the suspension commands (see cli_read_specs.h).
#include "cli/cli_read_specs.h"

#include "core/text_file.h"

namespace ovw::cli {

namespace {

struct Layout {
  const char* header;
  int firstSlot;
  int slotCount;
};

constexpr Layout kLayouts[] = {
    {"OVW-QVK*2.00", 0, kSavedSlotCount},
    {"OVW-QVK-FRONT*2.00", 35, 61},
    {"OVW-QVK-REAR*2.00", 111, 28},
};

}  // namespace

bool ReadSpecsForCli(const std::string& path, SpecStore& specs, std::string& error) {
  auto lines = ReadTextLines(path);
  if (!lines) {
    error = "Can not read " + path;
    return false;
  }
  if (!lines->empty()) {
    const std::string& first = (*lines)[0];
    for (const Layout& layout : kLayouts) {
      std::string header = layout.header;
      if (first.compare(0, header.size(), header) != 0) continue;
      for (int i = 0; i < layout.slotCount; ++i) {
        size_t line = static_cast<size_t>(i) + 1;
        specs.SetSlot(layout.firstSlot + i, line < lines->size() ? (*lines)[line] : std::string());
      }
      return true;
    }
  }
  error = "This is not a Ovalwright file, and can not be used by the program";
  return false;
}

}  // namespace ovw::cli
