// Starting outside programs and documents, and bringing a window to the front (the Launcher
// port).
#pragma once

#include "platform/ports.h"

namespace ovw {

class QtLauncher : public Launcher {
 public:
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  // A path is opened in the desktop's viewer for its type, a web address in the browser.
  bool OpenDocument(const std::string& pathOrUrl) override;
  // Uses `wmctrl -a TITLE` when wmctrl is installed; without it no window counts as found.
  bool ActivateWindow(const std::string& title) override;
};

}  // namespace ovw
