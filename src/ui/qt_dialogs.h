// Message boxes, questions and input boxes of the desktop program (the Dialogs port).
#pragma once

#include "platform/ports.h"

namespace ovw {

class QtDialogs : public Dialogs {
 public:
  void Message(const std::string& title, const std::string& text, Icon icon) override;
  Answer Ask(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
             Icon icon) override;
  std::optional<std::string> Input(const std::string& title, const std::string& prompt,
                                   const std::string& offered) override;
};

}  // namespace ovw
