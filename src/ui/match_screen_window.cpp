// The match screen dialog (see match_screen_window.h).
#include "ui/match_screen_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "screens/search_commands.h"
#include "ui/help_box.h"
#include "ui/help_window.h"
#include "ui/match_end_window.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

inline constexpr char kMatchHelpPage[] = "HLPIMTCH";

}  // namespace

// A given end view is borrowed. Otherwise the dialog makes and owns a QtMatchEndView parented to
// itself, so the Modifications window opens over this dialog.
MatchScreenWindow::MatchScreenWindow(AppState& state, QWidget* parent, MatchEndView* endView)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      model_(std::make_unique<MatchScreen>(state.core.specs, state.core.folder, *state.ports.dialogs)),
      endView_(endView) {
  if (!endView_) {
    ownEndView_ = std::make_unique<QtMatchEndView>(*state.ports.dialogs, this);
    endView_ = ownEndView_.get();
  }
  setObjectName(QStringLiteral("frmMatch"));
  setWindowTitle(QString::fromUtf8(kMatchScreenTitle));
  // Load runs before the fields are built, so the loop below reads Fields() from the loaded model.
  model_->Load();

  auto* outer = new QVBoxLayout(this);
  auto* entries = new QFrame(this);
  entries->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(entries);
  int row = 0;
  // Each field gets a caption and an editor on their own row, both keyed by f.spec. Both widgets
  // are filtered by this dialog, so clicks and focus changes reach the model.
  for (const SpecField& f : model_->Fields()) {
    auto* caption = new QLabel(entries);
    caption->setObjectName(QStringLiteral("SpecName%1").arg(f.spec));
    caption->installEventFilter(this);
    QWidget* editor = nullptr;
    const int spec = f.spec;
    if (f.kind == SpecFieldKind::kPickList) {
      auto* combo = new QComboBox(entries);
      combo->setObjectName(QStringLiteral("cmbSpecData%1").arg(spec));
      combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      // Refresh sets refilling_ while it refills the combos, and this handler ignores any
      // activation during that time.
      connect(combo, &QComboBox::activated, this, [this, spec](int index) {
        if (refilling_) return;
        model_->ItemChosen(spec, index);
        Refresh();
      });
      editor = combo;
    } else {
      auto* edit = new QLineEdit(entries);
      edit->setObjectName(QStringLiteral("SpecData%1").arg(spec));
      // textEdited, unlike textChanged, is not emitted by setText. So when Refresh writes the
      // model's text back, it does not echo into the model.
      connect(edit, &QLineEdit::textEdited, this,
              [this, spec](const QString& text) { model_->TextEdited(spec, S(text)); });
      editor = edit;
    }
    editor->installEventFilter(this);
    grid->addWidget(caption, row, 0);
    grid->addWidget(editor, row, 1, Qt::AlignLeft);
    editors_[spec] = editor;
    captions_[spec] = caption;
    ++row;
  }
  auto* note = new QLabel(QString::fromUtf8(kMatchEngineNote), entries);
  note->setWordWrap(true);
  grid->addWidget(note, row, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  outer->addWidget(entries);

  critical_ = new QLabel(Q(model_->CriticalSpecsText()), this);
  critical_->setObjectName(QStringLiteral("CriticalSpecs"));
  critical_->setFrameShape(QFrame::StyledPanel);
  critical_->setMargin(6);
  outer->addWidget(critical_);

  helpBox_ = MakeHelpBox(this, 48);
  helpBox_->setAccessibleName(QStringLiteral("Help"));
  outer->addWidget(helpBox_);

  auto* buttons = new QHBoxLayout;
  // Makes a button that is not auto-default, connects it and adds it to the row. Buttons appear in
  // the order they are made: Help, Cancel, Clear Entries, OK.
  auto button = [&](const char* caption, std::function<void()> run) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(run));
    buttons->addWidget(b);
    return b;
  };
  button("Help", [this] {
    // The entry in the focused field is checked first. If it is refused, focus returns to the
    // field and no help page opens.
    if (CommitEntry()) ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kMatchHelpPage, this);
  });
  button("Cancel", [this] { reject(); });
  button(kClearEntriesCaption, [this] { ClearEntries(); });
  button(kMatchOkCaption, [this] { RunMatch(); });
  outer->addLayout(buttons);
  Refresh();
}

// The members, including model_, are destroyed before the QDialog base deletes the children. The
// filters and connections are removed first, so focus events or signals raised while the children
// die never reach eventFilter with model_ gone.
MatchScreenWindow::~MatchScreenWindow() {
  for (QObject* child : findChildren<QObject*>()) {
    child->removeEventFilter(this);
    QObject::disconnect(child, nullptr, this, nullptr);
  }
}

QWidget* MatchScreenWindow::FieldWidget(int spec) const {
  auto it = editors_.find(spec);
  return it == editors_.end() ? nullptr : it->second;
}

QLabel* MatchScreenWindow::CaptionLabel(int spec) const {
  auto it = captions_.find(spec);
  return it == captions_.end() ? nullptr : it->second;
}

// Finds a button by its exact caption. Returns null when none matches, and the first one found
// when several do.
QPushButton* MatchScreenWindow::Button(const QString& caption) const {
  for (QPushButton* b : findChildren<QPushButton*>()) {
    if (b->text() == caption) return b;
  }
  return nullptr;
}

// A reverse lookup over editors_. Captions, and any widget that is not a field editor, give -1.
int MatchScreenWindow::SpecOf(QObject* widget) const {
  for (const auto& [spec, editor] : editors_) {
    if (editor == widget) return spec;
  }
  return -1;
}

// Line edits are written only when their text differs, so an unchanged field keeps its cursor.
// Combo items are rebuilt only when their count changes; otherwise only the selection is set.
void MatchScreenWindow::Refresh() {
  refilling_ = true;
  for (const SpecField& f : model_->Fields()) {
    QLabel* caption = captions_[f.spec];
    QWidget* editor = editors_[f.spec];
    caption->setText(Q(f.caption));
    caption->setEnabled(f.enabled);
    editor->setEnabled(f.enabled);
    editor->setAccessibleName(Q(f.caption));
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
      if (edit->text() != Q(f.text)) edit->setText(Q(f.text));
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      if (combo->count() != static_cast<int>(f.items.size())) {
        combo->clear();
        for (const auto& item : f.items) combo->addItem(Q(item));
      }
      combo->setCurrentIndex(f.selected);
    }
  }
  refilling_ = false;
  critical_->setText(Q(model_->CriticalSpecsText()));
  helpBox_->setText(Q(model_->HelpBox()));
}

void MatchScreenWindow::FocusField(int spec) {
  // The zero timer moves focus after the current event has finished. The QPointer makes this do
  // nothing if the editor is deleted in the meantime, or if no field has that spec.
  QPointer<QWidget> editor = FieldWidget(spec);
  QTimer::singleShot(0, this, [editor] {
    if (editor) editor->setFocus(Qt::OtherFocusReason);
  });
}

// When focus is not in a field editor there is nothing to check, so the result is true. Otherwise
// the model checks the field as if focus had left it. If refused, focus is sent back where the
// model says. If accepted, the field is entered again, because focus really stays there.
bool MatchScreenWindow::CommitEntry() {
  QWidget* focused = QApplication::focusWidget();
  const int spec = focused ? SpecOf(focused) : -1;
  if (spec < 0) return true;
  const FieldLeaveResult result = model_->FocusLeft(spec);
  Refresh();
  if (!result.accepted) {
    if (result.focusBack) FocusField(*result.focusBack);
    return false;
  }
  model_->FocusEntered(spec);
  return true;
}

void MatchScreenWindow::ClearEntries() {
  if (!CommitEntry()) return;
  model_->ClearEntries();
  Refresh();
}

void MatchScreenWindow::RunMatch() {
  // running_ prevents a second match from starting while one runs; done() also ignores close
  // requests during that time.
  if (running_ || !CommitEntry()) return;
  running_ = true;
  // The entries are stored with the vehicle before the match command runs.
  model_->Store();
  const MatchCommandResult result = MatchLapTimes(state_, model_->Entries(), *endView_);
  running_ = false;
  lastOutcome_ = result.outcome;
  // Only kept specs accept and close the dialog; every other outcome leaves it open.
  if (result.outcome == MatchOutcome::kKept) {
    accept();
    return;
  }
  if (result.outcome == MatchOutcome::kReturned) {
    // Every spec is as it was before the match: the screen shows them again.
    model_->Load();
    Refresh();
  }
}

void MatchScreenWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  // Runs only once, deferred until after the first show so the window is on screen. The first
  // argument is true only when beginnerLevel equals 1.
  QTimer::singleShot(0, this, [this] {
    model_->Activated(state_.core.config.beginnerLevel == 1, state_.core.specScreenTips);
  });
}

void MatchScreenWindow::done(int result) {
  // While a match runs, every close request is ignored, including Cancel, Esc and the close box.
  if (running_) return;  // the match's own windows decide how it ends
  // The entries stay with the vehicle, as every screen keeps what was typed into it.
  if (result != Accepted) {
    // On any close other than accept, the field being edited is handed to the model and the
    // entries are stored. The FocusLeft result is ignored, so the dialog closes even when that
    // entry is refused.
    QWidget* focused = QApplication::focusWidget();
    const int spec = focused ? SpecOf(focused) : -1;
    if (spec >= 0) model_->FocusLeft(spec);
    model_->Store();
  }
  QDialog::done(result);
}

// Only a click on a caption is consumed and returns true; every other event continues on to
// QDialog.
bool MatchScreenWindow::eventFilter(QObject* watched, QEvent* event) {
  const int spec = SpecOf(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // Captions are not in editors_, so spec is -1 for them, and they are matched here by walking
      // captions_.
      for (const auto& [s, caption] : captions_) {
        if (caption == watched) {
          std::optional<int> focus = model_->LabelClicked(s);
          helpBox_->setText(Q(model_->HelpBox()));
          if (focus) FocusField(*focus);
          return true;
        }
      }
      break;
    case QEvent::FocusIn:
      if (spec >= 0) {
        model_->FocusEntered(spec);
        helpBox_->setText(Q(model_->HelpBox()));
      }
      break;
    case QEvent::FocusOut: {
      if (spec < 0) break;
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Losing focus to another window or to a popup, such as a combo's drop-down list, is not
      // treated as leaving the field, so the entry is not checked then.
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      const FieldLeaveResult result = model_->FocusLeft(spec);
      Refresh();
      // Unlike CommitEntry, a refused entry here only sends focus back; nothing else is stopped.
      if (result.focusBack) FocusField(*result.focusBack);
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ovw
