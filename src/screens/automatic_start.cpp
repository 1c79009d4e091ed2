// Automatic start without a display (see automatic_start.h).
#include "screens/automatic_start.h"

#include "platform/unattended_dialogs.h"

namespace ovw {

int RunAutomaticStart(AppState& state, MainScreenHooks hooks, std::ostream& messages) {
  // The state's person-free ports, with the messages going where the caller wants them.
  UnattendedDialogs dialogs(messages);
  Ports saved = state.ports;
  state.ports.dialogs = &dialogs;
  bool answered = false;
  {
    MainScreen screen(state, std::move(hooks), nullptr, ".");
    screen.Load();
    screen.Activate();
    answered = screen.AutomaticJobAnswered();
  }
  state.ports = saved;
  return answered ? 0 : 1;
}

}  // namespace ovw
