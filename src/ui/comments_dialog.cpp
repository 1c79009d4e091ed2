// The "All Vehicle Comments" window (see comments_dialog.h).
#include "ui/comments_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/comment_box.h"
#include "ui/qt_text.h"

namespace ovw {

// The model holds the comment texts and each box's editable flag; the window only mirrors them,
// and every change made here goes through model_.
CommentsDialog::CommentsDialog(SpecStore& specs, CommentsOpener opener, QWidget* parent)
    : QDialog(parent), model_(specs, opener) {
  setObjectName(QStringLiteral("AllComments"));
  setWindowTitle(Q(CommentsWindow::kTitle));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Boxes go two to a row with each label above its box: box i sits in column i % 2, its label on
  // grid row (i / 2) * 2 and the box on the row below, so box 3 gets column 1, label row 2 and box
  // row 3.
  for (int i = 0; i < CommentsWindow::kBoxes; ++i) {
    const CommentsWindow::Box& box = model_.BoxAt(i);
    auto* label = new QLabel(Q(box.label + " " + box.fileName), this);
    auto* edit = new CommentBox(Q(box.text), this);
    edit->setAccessibleName(Q(box.label));
    edit->setMinimumSize(300, 110);
    connect(edit, &QPlainTextEdit::textChanged, this,
            [this, i, edit] { model_.Edit(i, S(edit->toPlainText())); });
    grid->addWidget(label, (i / 2) * 2, i % 2);
    grid->addWidget(edit, (i / 2) * 2 + 1, i % 2);
    boxes_[i] = edit;
  }
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  auto* allow = new QPushButton(Q(CommentsWindow::kAllowEditingCaption), this);
  auto* ok = new QPushButton(Q(CommentsWindow::kOkCaption), this);
  auto* cancel = new QPushButton(Q(CommentsWindow::kCancelCaption), this);
  buttons->addWidget(allow);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(allow, &QPushButton::clicked, this, [this] {
    // Allow Editing changes only the model's editable flags, so Refresh must follow to bring the
    // boxes' read-only state and colours into line.
    model_.AllowEditingAny();
    Refresh();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    model_.Ok();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Refresh();
}

void CommentsDialog::Refresh() {
  for (int i = 0; i < CommentsWindow::kBoxes; ++i) {
    const bool editable = model_.BoxAt(i).editable;
    // A read-only box is greyed with a style sheet instead of being disabled, so its text stays
    // selectable.
    boxes_[i]->setReadOnly(!editable);
    // Greyed like a disabled box, yet still selectable so a comment can be copied.
    boxes_[i]->setStyleSheet(
        editable ? QString() : QStringLiteral("QPlainTextEdit { background: #e8e8e8; color: #606060; }"));
  }
}

// Builds the window on the stack and runs it modally; it returns true only when OK accepted it.
bool CommentsDialog::Edit(SpecStore& specs, CommentsOpener opener, QWidget* parent) {
  CommentsDialog dialog(specs, opener, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace ovw
