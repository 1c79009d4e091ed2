// A Dialogs port for work without a person (the command-line program): messages are collected
// for the caller to print, questions take their default button and input boxes are cancelled.
#pragma once

#include <string>
#include <vector>

#include "platform/ports.h"

namespace ovw {

class BatchDialogs : public Dialogs {
 public:
  void Message(const std::string& title, const std::string& text, Icon icon) override;
  Answer Ask(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
             Icon icon) override;
  std::optional<std::string> Input(const std::string& title, const std::string& prompt,
                                   const std::string& offered) override;

  // Texts of the messages shown, in order.
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

}  // namespace ovw
