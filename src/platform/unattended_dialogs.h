// Dialogs for runs with nobody at the screen (the automatic start modes, the command-line
// program): messages are kept for the caller (and written to a stream when one is given, as
// "title: text" or the text alone), questions take their default button unless the run says
// otherwise for a title, input boxes are cancelled.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace ovw {

class UnattendedDialogs : public Dialogs {
 public:
  UnattendedDialogs() = default;
  explicit UnattendedDialogs(std::ostream& out) : out_(&out) {}

  // Questions with this title get this answer instead of their default button.
  UnattendedDialogs& Answering(const std::string& title, Answer answer) {
    answersByTitle_[title] = answer;
    return *this;
  }
  // Every other question gets this answer instead of its default button.
  UnattendedDialogs& AnsweringOthers(Answer answer) {
    otherAnswer_ = answer;
    return *this;
  }

  void Message(const std::string& title, const std::string& text, Icon icon = Icon::None) override;
  Answer Ask(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
             Icon icon = Icon::Question) override;
  std::optional<std::string> Input(const std::string& title, const std::string& prompt,
                                   const std::string& offered) override;

  // Texts of the messages shown, in order.
  const std::vector<std::string>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

 private:
  void Write(const std::string& title, const std::string& text);

  std::ostream* out_ = nullptr;
  std::map<std::string, Answer> answersByTitle_;
  std::optional<Answer> otherAnswer_;
  std::vector<std::string> messages_;
};

}  // namespace ovw
