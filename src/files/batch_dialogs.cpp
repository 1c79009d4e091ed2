// Dialogs without a person (see batch_dialogs.h).
#include "files/batch_dialogs.h"

namespace ovw {

// Title and icon are dropped; only the text is kept, in the order the messages came.
void BatchDialogs::Message(const std::string&, const std::string& text, Icon) { messages_.push_back(text); }

// No question waits for an answer: each one gets its default button, whatever buttons it offers.
Answer BatchDialogs::Ask(const std::string&, const std::string&, Buttons, Answer defaultButton, Icon) {
  return defaultButton;
}

std::optional<std::string> BatchDialogs::Input(const std::string&, const std::string&, const std::string&) {
  return std::nullopt;
}

}  // namespace ovw
