// Fuzz target: help pages, spec help files with their limits, pick-lists and message windows,
// as the program reads them from its shipped folders.
#include "core/help_pages.h"
#include "core/shipped_data.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ovw;
  const std::vector<std::string> lines = fuzz::Lines(data, size);
  for (const char* name : {"HELPISPC", "HLPIMAIN", "HELPSC3", "HELPRC1", "OTHER"}) {
    HelpPageBody(ParseHelpPage(lines, name, "Vehicle"));
  }

  const auto root = fuzz::ScratchFolder();
  const std::string text = fuzz::Text(data, size);
  fuzz::WriteFile(root / "COMBO" / "CMB2-7", text);
  fuzz::WriteFile(root / "OVWHELP" / "help2.txt", text);
  fuzz::WriteFile(root / "OVWHELP" / "HLPIMAIN.TXT", text);
  fuzz::WriteFile(root / "TEXT" / "WARNING.TXT", text);
  const ProgramFolder folder(root);
  ReadComboFile(folder, 2, 7);
  ReadSpecHelp(folder, 2);
  ReadHelpPage(folder, "HLPIMAIN");
  ReadMessageWindow(folder, "WARNING");
  return 0;
}
