// Dialogs for runs with nobody at the screen (the automatic start modes): messages are written
// to a stream (the error output), questions take their default button, input boxes are
// cancelled.
#pragma once

#include <ostream>

#include "platform/ports.h"

namespace ovw {

class UnattendedDialogs : public Dialogs {
 public:
  explicit UnattendedDialogs(std::ostream& out) : out_(out) {}

  void Message(const std::string& title, const std::string& text, Icon) override {
    out_ << (title.empty() ? std::string("Ovalwright") : title) << ": " << text << "\n";
  }
  Answer Ask(const std::string& title, const std::string& text, Buttons, Answer defaultButton, Icon) override {
    out_ << (title.empty() ? std::string("Ovalwright") : title) << ": " << text << "\n";
    return defaultButton;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }

 private:
  std::ostream& out_;
};

}  // namespace ovw
