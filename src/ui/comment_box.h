// Multi-line comment boxes: Tab and Shift+Tab move on to the next or previous field as they do
// everywhere else in the program, and Ctrl+Tab puts a tab character into the text for a racer
// who wants one.
#pragma once

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace ovw {

class CommentBox : public QPlainTextEdit {
 public:
  explicit CommentBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) { setTabChangesFocus(true); }
  CommentBox(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {
    setTabChangesFocus(true);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier && !isReadOnly()) {
      insertPlainText(QStringLiteral("\t"));
      event->accept();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }
};

}  // namespace ovw
