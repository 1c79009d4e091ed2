// Dialogs for runs with nobody at the screen (the automatic start modes, the command-line
// program): messages and questions are written to a stream (the error output) as "title: text"
// or the text alone, questions take their default button, input boxes are cancelled.
#pragma once

#include <ostream>

#include "platform/ports.h"

namespace ovw {

class UnattendedDialogs : public Dialogs {
 public:
  explicit UnattendedDialogs(std::ostream& out) : out_(out) {}

  void Message(const std::string& title, const std::string& text, Icon) override { Write(title, text); }
  Answer Ask(const std::string& title, const std::string& text, Buttons, Answer defaultButton,
             Icon) override {
    Write(title, text);
    return defaultButton;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }

 private:
  void Write(const std::string& title, const std::string& text) {
    out_ << (title.empty() ? "" : title + ": ") << text << "\n";
  }
  std::ostream& out_;
};

}  // namespace ovw
