// Automatic start without a display (see automatic_start.h).
#include "screens/automatic_start.h"

#include "platform/system_ports.h"
#include "platform/unattended_dialogs.h"

namespace ovw {

int RunAutomaticStart(AppState& state, MainScreenHooks hooks, std::ostream& messages) {
  UnattendedDialogs dialogs(messages);
  SilentProgress progress;
  SystemClock clock;
  SystemRandom random;
  Ports saved = state.ports;
  state.ports.dialogs = &dialogs;
  state.ports.progress = &progress;
  state.ports.clock = &clock;
  state.ports.random = &random;
  {
    MainScreen screen(state, std::move(hooks), nullptr, ".");
    screen.Load();
    screen.Activate();
  }
  state.ports = saved;
  return 0;
}

}  // namespace ovw
