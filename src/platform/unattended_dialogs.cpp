// Person-free dialogs (see unattended_dialogs.h).
#include "platform/unattended_dialogs.h"

namespace ovw {

void UnattendedDialogs::Message(const std::string& title, const std::string& text, Icon) {
  // Only the text is recorded, without the title; the stream gets both.
  messages_.push_back(text);
  Write(title, text);
}

Answer UnattendedDialogs::Ask(const std::string& title, const std::string& text, Buttons,
                              Answer defaultButton, Icon) {
  Write(title, text);
  // An answer set for this title wins over the one for all other questions, which in turn wins
  // over the default button. Questions are written but never recorded among Messages.
  if (auto it = answersByTitle_.find(title); it != answersByTitle_.end()) return it->second;
  return otherAnswer_.value_or(defaultButton);
}

std::optional<std::string> UnattendedDialogs::Input(const std::string&, const std::string&,
                                                    const std::string&) {
  return std::nullopt;
}

void UnattendedDialogs::Write(const std::string& title, const std::string& text) {
  // Without a stream nothing is written.
  if (out_) *out_ << (title.empty() ? "" : title + ": ") << text << "\n";
}

}  // namespace ovw
