// The Dialogs port of the command-line program: messages go to the error stream, questions take
// their default answer and input boxes are cancelled.
#pragma once

#include <iostream>

#include "platform/ports.h"

namespace ovw::cli {

class StderrDialogs : public Dialogs {
 public:
  void Message(const std::string& title, const std::string& text, Icon) override {
    std::cerr << (title.empty() ? "" : title + ": ") << text << "\n";
    ++count_;
  }
  Answer Ask(const std::string& title, const std::string& text, Buttons, Answer defaultButton, Icon) override {
    std::cerr << (title.empty() ? "" : title + ": ") << text << "\n";
    return defaultButton;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace ovw::cli
