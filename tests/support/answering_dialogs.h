// Test fake of the Dialogs port for runs that answer on their own, as the command-line
// program does: every message and question is recorded as "title|text", questions are answered
// Yes except the ones whose title was given another answer, input boxes are cancelled. For
// runs whose questions are the subject of the test, use ScriptedDialogs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace ovw::test {

class AnsweringDialogs : public Dialogs {
 public:
  // Questions with this title get this answer instead of Yes.
  AnsweringDialogs& Answering(const std::string& title, Answer answer) {
    byTitle_[title] = answer;
    return *this;
  }

  void Message(const std::string& title, const std::string& text, Icon) override {
    messages.push_back(title + "|" + text);
  }
  Answer Ask(const std::string& title, const std::string& text, Buttons, Answer, Icon) override {
    questions.push_back(title + "|" + text);
    auto it = byTitle_.find(title);
    return it == byTitle_.end() ? Answer::Yes : it->second;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }

  std::vector<std::string> messages, questions;

 private:
  std::map<std::string, Answer> byTitle_;
};

}  // namespace ovw::test
