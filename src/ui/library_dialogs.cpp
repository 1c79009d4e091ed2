// The library open and save windows (see library_dialogs.h).
#include "ui/library_dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/help_pages.h"
#include "ui/comment_box.h"
#include "ui/help_window.h"
#include "ui/qt_text.h"
#include "ui/tip_window.h"

namespace ovw {

namespace {

QString Shown(const std::string& text) { return QMessageText(text); }

// Asks for a named monospace family and sets the Monospace style hint, so Qt falls back to some
// fixed-width font when that family is not installed. It keeps the base font's point size so the
// preview blocks match the size of the text around them.
QFont FixedFont(const QFont& base) {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::Monospace);
  f.setPointSizeF(base.pointSizeF());
  return f;
}

}  // namespace

// ---- Open window ------------------------------------------------------------------------------

OpenLibraryDialog::OpenLibraryDialog(AppState& state, int kind, bool examples, QWidget* parent)
    : QDialog(parent), state_(state), model_(state, kind, examples) {
  setObjectName(QStringLiteral("OpenLibrary"));
  setWindowTitle(Q(model_.Caption()));
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  byName_ = new QRadioButton(Q(kListByNameCaption), this);
  byDate_ = new QRadioButton(Q(kListByDateCaption), this);
  // The default order is checked before the toggled handler is connected. This way it triggers no
  // fill, and the FillList at the end of the constructor does the first fill.
  byName_->setChecked(true);
  auto* orders = new QButtonGroup(this);
  orders->addButton(byName_);
  orders->addButton(byDate_);
  left->addWidget(byName_);
  left->addWidget(byDate_);
  list_ = new QListWidget(this);
  list_->setAccessibleName(QStringLiteral("Files in Library"));
  list_->setMinimumWidth(280);
  left->addWidget(list_, 1);
  count_ = new QLabel(this);
  left->addWidget(count_);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  chosenTitle_ = new QLabel(this);
  QFont bold = chosenTitle_->font();
  bold.setBold(true);
  chosenTitle_->setFont(bold);
  right->addWidget(chosenTitle_);
  auto* previewBox = new QGroupBox(this);
  auto* preview = new QGridLayout(previewBox);
  tip_ = new QLabel(Q(model_.PreviewTip()), previewBox);
  tip_->setWordWrap(true);
  first_ = new QLabel(previewBox);
  second_ = new QLabel(previewBox);
  for (QLabel* block : {first_, second_}) {
    block->setTextFormat(Qt::PlainText);
    block->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    block->setFont(FixedFont(block->font()));
    block->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  first_->setAccessibleName(QStringLiteral("Preview"));
  second_->setAccessibleName(QStringLiteral("Preview, second block"));
  comment_ = new CommentBox(previewBox);
  comment_->setReadOnly(true);
  comment_->setAccessibleName(QStringLiteral("Comments"));
  comment_->setMaximumHeight(110);
  preview->addWidget(tip_, 0, 0, 1, 2);
  preview->addWidget(first_, 1, 0);
  preview->addWidget(second_, 1, 1);
  preview->addWidget(comment_, 2, 0, 1, 2);
  preview->setRowStretch(1, 1);
  right->addWidget(previewBox, 1);

  auto* buttons = new QHBoxLayout;
  open_ = new QPushButton(QStringLiteral("Open"), this);
  delete_ = new QPushButton(QStringLiteral("Delete"), this);
  advanced_ = new QPushButton(QStringLiteral("Advanced"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  delete_->setVisible(model_.DeleteVisible());
  advanced_->setVisible(model_.AdvancedVisible());
  for (QPushButton* b : {open_, delete_, advanced_, cancel, help}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  right->addLayout(buttons);
  layout->addLayout(right, 1);

  // Only byName_ is connected because toggled fires on it both when it is checked and when it is
  // unchecked. Choosing "by date" therefore arrives here as on == false and sets ByDate.
  connect(byName_, &QRadioButton::toggled, this, [this](bool on) {
    model_.SetOrder(on ? LibraryOrder::ByName : LibraryOrder::ByDate);
    FillList();
  });
  // A click or the arrow keys choose a file; its preview follows.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The filling_ guard drops the row changes that clear, addItem and setCurrentRow emit during a
    // refill. Without it, the model would be told to choose rows that no user picked.
    if (!filling_) ChooseRow(row);
  });
  // Enter on a file opens it, as a double click does.
  list_->installEventFilter(this);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row is chosen first only when it differs from the model's choice, so a row already
    // chosen is not chosen again before it opens.
    if (model_.Chosen() != list_->row(item)) ChooseRow(list_->row(item));
    OpenChosen();
  });
  connect(open_, &QPushButton::clicked, this, &OpenLibraryDialog::OpenChosen);
  // After a delete the list is rebuilt from the model's entries, which also refreshes the count
  // and the preview.
  connect(delete_, &QPushButton::clicked, this, [this] {
    model_.Delete();
    FillList();
  });
  connect(advanced_, &QPushButton::clicked, this, [this] {
    // The dialog closes only when the model's Advanced reports true; otherwise it stays open.
    if (model_.Advanced()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [this] { ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kHelpPageOpenLibrary, this); });
  FillList();
  resize(820, 480);
}

// Rebuilds the rows in the order of the model's entries and leaves no row current. It then shows
// the model's count text and preview, so the labels always follow the model rather than the
// widget.
void OpenLibraryDialog::FillList() {
  filling_ = true;
  list_->clear();
  for (const LibraryEntry& e : model_.Entries()) list_->addItem(Q(e.listText));
  list_->setCurrentRow(-1);
  filling_ = false;
  count_->setText(Q(model_.CountText()));
  ShowPreview();
}

// The model decides whether the row is taken. When Chosen() comes back negative, the highlight is
// cleared under the filling_ guard so that clearing it does not re-enter ChooseRow with -1.
void OpenLibraryDialog::ChooseRow(int row) {
  model_.Choose(row);
  if (model_.Chosen() < 0) {
    // An unreadable file is not chosen: nothing stays highlighted.
    filling_ = true;
    list_->setCurrentRow(-1);
    filling_ = false;
  }
  ShowPreview();
}

// Everything follows whether the model has a preview. With none, the tip shows, the blocks and
// comment are emptied, the comment is hidden and Open is disabled. With one, the reverse holds, so
// Open can only be pressed for a file that has a preview.
void OpenLibraryDialog::ShowPreview() {
  chosenTitle_->setText(Q(model_.ChosenTitle()));
  const auto& preview = model_.Preview();
  tip_->setVisible(!preview.has_value());
  first_->setText(preview ? Shown(preview->first) : QString());
  second_->setText(preview ? Shown(preview->second) : QString());
  comment_->setPlainText(preview ? Shown(preview->comment) : QString());
  comment_->setVisible(preview.has_value());
  open_->setEnabled(preview.has_value());
}

void OpenLibraryDialog::OpenChosen() {
  // A failed open leaves the dialog up so another file can be picked.
  if (model_.Open()) accept();
}

// Return or Enter on the list opens the current row, as a double click does, and returns true so
// the key goes no further. With no current row, the key passes on to QDialog's handling.
bool OpenLibraryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentRow() >= 0) {
      if (model_.Chosen() != list_->currentRow()) ChooseRow(list_->currentRow());
      OpenChosen();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void OpenLibraryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The tip is offered on the first show only. The zero-delay timer runs after the show has been
  // processed, once the window has its place on screen.
  if (tipOffered_) return;
  tipOffered_ = true;
  // Once the window is on the screen, so the tip can stand beside it.
  QTimer::singleShot(0, this, [this] {
    // The tip display is built inside the deferred call and lives only while model_.Shown runs.
    QtTipDisplay tips(*state_.ports.dialogs, this, {list_});
    model_.Shown(&tips);
  });
}

// Accept, reject and closing the window all end in done, so the model's Closing runs on every way
// out. Its tips are given the parent widget because this dialog is about to go.
void OpenLibraryDialog::done(int result) {
  QtTipDisplay tips(*state_.ports.dialogs, parentWidget());
  model_.Closing(&tips);
  QDialog::done(result);
}

// ---- Save window ------------------------------------------------------------------------------

SaveLibraryDialog::SaveLibraryDialog(AppState& state, int kind, QWidget* parent)
    : QDialog(parent), state_(state), model_(state, kind) {
  setObjectName(QStringLiteral("SaveLibrary"));
  setWindowTitle(Q(model_.Caption()));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(Q(model_.NameLabel()), this);
  // The model's offered name is filled in here, and showEvent selects it all so that typing
  // replaces it.
  name_ = new QLineEdit(Q(model_.OfferedName()), this);
  name_->setAccessibleName(Q(model_.NameLabel()));
  label->setBuddy(name_);
  layout->addWidget(label);
  layout->addWidget(name_);
  auto* explanation = new QLabel(Q(model_.Explanation()), this);
  explanation->setWordWrap(true);
  layout->addWidget(explanation);

  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  advanced_ = new QPushButton(QStringLiteral("Advanced"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  advanced_->setVisible(model_.AdvancedVisible());
  for (QPushButton* b : {ok_, advanced_, cancel, help}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);

  // Enter in the name box moves on to OK, as in every spec screen; Enter there saves.
  connect(name_, &QLineEdit::returnPressed, this, [this] { ok_->setFocus(); });
  connect(ok_, &QPushButton::clicked, this, &SaveLibraryDialog::Ok);
  connect(advanced_, &QPushButton::clicked, this, [this] {
    if (model_.Advanced()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [this] { ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kHelpPageSaveLibrary, this); });
  resize(520, 220);
}

void SaveLibraryDialog::Ok() {
  // The typed name is handed to the model, and its result picks the ending. Saved accepts, Closed
  // rejects, and KeepOpen returns focus to the name box so the name can be corrected.
  switch (model_.Ok(S(name_->text()))) {
    case SaveDialogResult::Saved:
      accept();
      break;
    case SaveDialogResult::Closed:
      reject();
      break;
    case SaveDialogResult::KeepOpen:
      name_->setFocus();
      break;
  }
}

// Focus and selection are reset on every show, while the tip below is offered only on the first
// show, guarded by tipOffered_.
void SaveLibraryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  name_->setFocus();
  name_->selectAll();
  if (tipOffered_) return;
  tipOffered_ = true;
  // This is deferred like the open window's tip, so the model sees the dialog already on screen;
  // the name box is passed to the tip display.
  QTimer::singleShot(0, this, [this] {
    QtTipDisplay tips(*state_.ports.dialogs, this, {name_});
    model_.Shown(&tips);
  });
}

}  // namespace ovw
