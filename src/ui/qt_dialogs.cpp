// Qt message and input boxes, parented to whichever window of the program is active.
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/qt_text.h"

namespace ovw {

namespace {

// Icon::None and any value outside the enum fall through to NoIcon.
QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Critical:
      return QMessageBox::Critical;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// An empty title takes the program's default title.
QString TitleOrDefault(const std::string& title) { return title.empty() ? DefaultTitle() : Q(title); }

// A value outside the four answers maps to Ok.
QMessageBox::StandardButton ButtonOf(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return QMessageBox::Ok;
    case Answer::Cancel:
      return QMessageBox::Cancel;
    case Answer::Yes:
      return QMessageBox::Yes;
    case Answer::No:
      return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

}  // namespace

void QtDialogs::Message(const std::string& title, const std::string& text, Icon icon) {
  // With no active window the parent is null and the box stands on its own.
  QMessageBox box(BoxIcon(icon), TitleOrDefault(title), QMessageText(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

Answer QtDialogs::Ask(const std::string& title, const std::string& text, Buttons buttons,
                      Answer defaultButton, Icon icon) {
  QMessageBox::StandardButtons set;
  QMessageBox::StandardButton escape;
  // Each button set is paired with the button that Esc stands for: the cancelling or negative one,
  // or Ok when it is the only button.
  switch (buttons) {
    case Buttons::Ok:
      set = QMessageBox::Ok;
      escape = QMessageBox::Ok;
      break;
    case Buttons::OkCancel:
      set = QMessageBox::Ok | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case Buttons::YesNo:
      set = QMessageBox::Yes | QMessageBox::No;
      escape = QMessageBox::No;
      break;
    case Buttons::YesNoCancel:
    default:
      set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
  }
  QMessageBox box(BoxIcon(icon), TitleOrDefault(title), QMessageText(text), set,
                  QApplication::activeWindow());
  // A default that is not in the set is ignored, so Answer::Cancel on a YesNo box leaves Qt's own
  // default.
  if (set.testFlag(ButtonOf(defaultButton))) box.setDefaultButton(ButtonOf(defaultButton));
  box.setEscapeButton(escape);
  // Any other result, Cancel included, becomes No for a YesNo box and Cancel for the rest.
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
  }
}

std::optional<std::string> QtDialogs::Input(const std::string& title, const std::string& prompt,
                                            const std::string& offered) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(TitleOrDefault(title));
  dialog.setLabelText(QMessageText(prompt));
  dialog.setTextValue(Q(offered));
  // Cancelling returns nullopt, while an accepted empty text returns an empty string, so callers
  // can tell the two apart.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return S(dialog.textValue());
}

}  // namespace ovw
