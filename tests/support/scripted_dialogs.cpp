// ScriptedDialogs: the recording, queue-answering Dialogs fake used by the tests.
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace ovw::test {

// A message has no answer to script, so it is recorded with Ok as its button and answer.
void ScriptedDialogs::Message(const std::string& title, const std::string& text, Icon icon) {
  shown_.push_back({RecordedDialog::kMessage, title, text, Buttons::Ok, Answer::Ok, icon, {}});
}

// Each question is recorded before it is answered, so Shown() lists it even when no answer was
// queued; answers come off the front in the order Answering queued them.
Answer ScriptedDialogs::Ask(const std::string& title, const std::string& text, Buttons buttons,
                            Answer defaultButton, Icon icon) {
  shown_.push_back({RecordedDialog::kQuestion, title, text, buttons, defaultButton, icon, {}});
  if (answers_.empty()) {
    ADD_FAILURE() << "Unscripted question, title \"" << title << "\": " << text;
    // ADD_FAILURE does not stop the test, so the code goes on: it gets Cancel where the buttons
    // offer it and No otherwise.
    return buttons == Buttons::YesNoCancel || buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
  }
  Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

std::optional<std::string> ScriptedDialogs::Input(const std::string& title, const std::string& prompt,
                                                  const std::string& offered) {
  shown_.push_back(
      {RecordedDialog::kInput, title, prompt, Buttons::OkCancel, Answer::Ok, Icon::None, offered});
  if (inputs_.empty()) {
    ADD_FAILURE() << "Unscripted input box, title \"" << title << "\": " << prompt;
    // An unscripted input box returns the same nullopt as a scripted Cancel, after marking the
    // test failed.
    return std::nullopt;
  }
  auto t = inputs_.front();
  inputs_.pop_front();
  return t;
}

// Only kMessage entries are kept, in the order shown; Questions does the same for kQuestion.
std::vector<std::string> ScriptedDialogs::Messages() const {
  std::vector<std::string> out;
  for (const auto& d : shown_)
    if (d.kind == RecordedDialog::kMessage) out.push_back(d.text);
  return out;
}

std::vector<std::string> ScriptedDialogs::Questions() const {
  std::vector<std::string> out;
  for (const auto& d : shown_)
    if (d.kind == RecordedDialog::kQuestion) out.push_back(d.text);
  return out;
}

}  // namespace ovw::test
