// Test fake of the Dialogs port: records every message and question with its title and exact
// text, answers questions and input boxes from queues, and fails the running test on a
// question nobody scripted.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace ovw::test {

struct RecordedDialog {
  enum Kind { kMessage, kQuestion, kInput } kind;
  std::string title;
  std::string text;
  Buttons buttons = Buttons::Ok;
  Answer defaultButton = Answer::Ok;
  Icon icon = Icon::None;
  std::string offered;  // input boxes
};

class ScriptedDialogs : public Dialogs {
 public:
  void Message(const std::string& title, const std::string& text, Icon icon) override;
  Answer Ask(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
             Icon icon) override;
  std::optional<std::string> Input(const std::string& title, const std::string& prompt,
                                   const std::string& offered) override;

  // Queue the answer to the next question.
  ScriptedDialogs& Answering(Answer answer) {
    answers_.push_back(answer);
    return *this;
  }
  // Queue the answer to the next input box (nothing = Cancel).
  ScriptedDialogs& Typing(std::optional<std::string> text) {
    inputs_.push_back(std::move(text));
    return *this;
  }

  const std::vector<RecordedDialog>& Shown() const { return shown_; }
  std::vector<std::string> Messages() const;   // texts of message boxes, in order
  std::vector<std::string> Questions() const;  // texts of questions, in order
  bool AllAnswersUsed() const { return answers_.empty() && inputs_.empty(); }

 private:
  std::vector<RecordedDialog> shown_;
  std::deque<Answer> answers_;
  std::deque<std::optional<std::string>> inputs_;
};

}  // namespace ovw::test
