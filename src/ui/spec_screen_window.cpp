// The shared spec-screen window (see spec_screen_window.h).
#include "ui/spec_screen_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "core/help_tips.h"
#include "platform/print_layout.h"
#include "screens/print_comment.h"
#include "ui/calc_menu_window.h"
#include "ui/help_box.h"
#include "ui/qt_printer.h"
#include "ui/qt_text.h"
#include "ui/tip_window.h"
#include "ui/windows_commands_window.h"

namespace ovw {

// The constructor only creates the body layout, the help box and the hidden footer. None of them
// goes into the layout yet, so the fields a subclass builds and its own widgets end up above them
// once FinishLayout adds them last.
SpecScreenWindow::SpecScreenWindow(AppState& state, SpecScreenModel& model, QWidget* parent)
    : QMainWindow(parent, Qt::Window), state_(state), model_(model) {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  body_ = new QVBoxLayout(central);

  helpBox_ = MakeHelpBox(central, 64);
  helpBox_->setAccessibleName(QStringLiteral("Help"));

  // The footer stays hidden on screen; RenderForPrint shows it only for the moment of the grab.
  footer_ = new QLabel(central);
  footer_->setObjectName(QStringLiteral("PrintFooter"));
  footer_->setWordWrap(true);
  footer_->hide();
}

// The subclass calls this after adding its own widgets, so the help box and footer come last in
// the body; the closing RefreshFromModel fills every field made so far.
void SpecScreenWindow::FinishLayout() {
  body_->addWidget(helpBox_);
  body_->addWidget(footer_);
  RefreshFromModel();
}

SpecScreenWindow::~SpecScreenWindow() { DetachFromModel(); }

void SpecScreenWindow::DetachFromModel() {
  // findChildren searches recursively by default, so editors inside nested widgets (the field
  // grid, a screen's own table) are detached too.
  for (QObject* child : findChildren<QObject*>()) {
    child->removeEventFilter(this);
    // A null signal and a null method drop every connection from this child to this window, so
    // events from children destroyed later never reach the model.
    QObject::disconnect(child, nullptr, this, nullptr);
  }
}

// Rows follow model_.Fields() order, so row i holds the i-th field. Column 2 has no widgets;
// stretching it keeps the caption and editor columns at their natural width and gives spare width
// to the right.
void SpecScreenWindow::BuildFields() {
  auto* grid = new QWidget(centralWidget());
  fieldGrid_ = new QGridLayout(grid);
  fieldGrid_->setContentsMargins(0, 0, 0, 0);
  fieldGrid_->setColumnStretch(2, 1);
  int row = 0;
  for (const SpecField& f : model_.Fields()) {
    auto [caption, editor] = MakeField(f.spec, grid, true);
    fieldGrid_->addWidget(caption, row, 0);
    fieldGrid_->addWidget(editor, row, 1);
    ++row;
  }
  body_->addWidget(grid);
}

// An unknown spec gives a pair of nulls and records nothing in editors_ or captions_.
std::pair<QLabel*, QWidget*> SpecScreenWindow::MakeField(int spec, QWidget* parent, bool withCaption) {
  const SpecField* f = model_.Field(spec);
  if (!f) return {nullptr, nullptr};
  QLabel* caption = nullptr;
  if (withCaption) {
    caption = new QLabel(parent);
    // Object names carry the spec number, e.g. spec 7 gives "SpecName7". The caption is filtered
    // by this window so that a click on it reaches eventFilter.
    caption->setObjectName(QStringLiteral("SpecName%1").arg(spec));
    caption->installEventFilter(this);
  }
  QWidget* editor = nullptr;
  switch (f->kind) {
    case SpecFieldKind::kPickList: {
      auto* combo = new QComboBox(parent);
      combo->setObjectName(QStringLiteral("cmbSpecData%1").arg(spec));
      combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      // activated fires only on a user choice, not on setCurrentIndex. refilling_ also drops any
      // activation raised while RefreshFromModel refills the list. After a choice the whole screen
      // is refreshed, so every field shows what the model made of it.
      connect(combo, &QComboBox::activated, this, [this, spec](int index) {
        if (refilling_) return;
        model_.ItemChosen(spec, index);
        RefreshFromModel();
      });
      editor = combo;
      break;
    }
    case SpecFieldKind::kText: {
      auto* edit = new QLineEdit(parent);
      edit->setObjectName(QStringLiteral("SpecData%1").arg(spec));
      // textEdited, unlike textChanged, is not emitted by setText, so RefreshFromModel writing the
      // model's text back does not echo into TextEdited; the entry is only judged later, in
      // FieldLeft.
      connect(edit, &QLineEdit::textEdited, this,
              [this, spec](const QString& text) { model_.TextEdited(spec, S(text)); });
      editor = edit;
      break;
    }
    case SpecFieldKind::kDisplay:
      editor = new QLabel(parent);
      editor->setObjectName(QStringLiteral("SpecData%1").arg(spec));
      break;
  }
  // Every editor, of any kind, is filtered by this window: its focus and key events drive
  // FieldEntered, FieldLeft and KeyPressed. A second call for the same spec replaces the stored
  // widgets.
  editor->installEventFilter(this);
  editors_[spec] = editor;
  captions_[spec] = caption;
  return {caption, editor};
}

// Null for a spec with no editor; FocusField and key navigation rely on this to skip fields that
// were never made.
QWidget* SpecScreenWindow::FieldWidget(int spec) const {
  auto it = editors_.find(spec);
  return it == editors_.end() ? nullptr : it->second;
}

QLabel* SpecScreenWindow::CaptionLabel(int spec) const {
  auto it = captions_.find(spec);
  return it == captions_.end() ? nullptr : it->second;
}

// Linear search over the editors. -1 means the object is not a field editor (a caption or a
// screen's own widget); eventFilter and CommitEntry treat that as "not a field".
int SpecScreenWindow::SpecOf(QObject* widget) const {
  for (const auto& [spec, editor] : editors_) {
    if (editor == widget) return spec;
  }
  return -1;
}

void SpecScreenWindow::RefreshFromModel() {
  setWindowTitle(Q(model_.Title()));
  // refilling_ stays set for the whole loop, so a combo box's clear, addItems and setCurrentIndex
  // never feed back into ItemChosen.
  refilling_ = true;
  for (const SpecField& f : model_.Fields()) {
    // operator[] yields null for a spec with no widget made; such fields are skipped. A field with
    // an editor but no caption label still has its editor updated.
    QLabel* caption = captions_[f.spec];
    QWidget* editor = editors_[f.spec];
    if (!editor) continue;
    if (caption) {
      caption->setText(Q(f.caption));
      caption->setVisible(f.visible);
    }
    // The accessible name follows the caption text even when the screen shows no caption label.
    editor->setAccessibleName(Q(f.caption));
    editor->setVisible(f.visible);
    editor->setEnabled(f.enabled);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
      // Text is set only when it differs, so a focused entry box keeps its cursor and selection
      // while refreshes repeat the same text.
      if (edit->text() != Q(f.text)) edit->setText(Q(f.text));
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      QStringList items;
      for (const auto& item : f.items) items << Q(item);
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
      // The list is rebuilt only when the item texts differ: model items {"A","B"} against shown
      // {"A","B"} leave the box alone. The selection is always set; an index of -1 leaves no item
      // shown.
      if (shown != items) {
        combo->clear();
        combo->addItems(items);
      }
      combo->setCurrentIndex(f.selected);
    } else if (auto* label = qobject_cast<QLabel*>(editor)) {
      label->setText(Q(f.text));
    }
  }
  refilling_ = false;
  // The help box is set last, from whatever the model holds after the fields.
  helpBox_->setText(Q(model_.HelpBox()));
}

void SpecScreenWindow::FieldEntered(int spec) {
  // The help text is saved before FocusEntered may replace it. While a child window such as a tip
  // is open, the saved text is put back.
  const std::string shown = model_.HelpBox();
  model_.FocusEntered(spec);
  // Focus coming back to a field while a tip points at the help box leaves the tip's help there.
  if (ChildWindowOpen()) model_.SetHelpBox(shown);
  helpBox_->setText(Q(model_.HelpBox()));
}

void SpecScreenWindow::FieldLeft(int spec) {
  FieldLeaveResult result;
  {
    // The guard covers FocusLeft because a refused entry shows a "Warning" message; while that
    // message is up, losing activation only stores the screen and does not close it.
    ChildWindowGuard guard(*this);
    result = model_.FocusLeft(spec);
  }
  // Refreshing first replaces the refused text with the model's before the focus is asked back.
  RefreshFromModel();
  if (result.focusBack) FocusField(*result.focusBack);
}

void SpecScreenWindow::FocusField(int spec) {
  // QPointer makes the deferred lambda see null if the editor is deleted before the timer fires.
  QPointer<QWidget> editor = FieldWidget(spec);
  if (!editor) return;
  // After the focus change that is under way has finished.
  QTimer::singleShot(0, this, [editor] {
    if (editor) editor->setFocus(Qt::OtherFocusReason);
  });
}

bool SpecScreenWindow::CommitEntry() {
  // Only focus inside this window counts. With no focus, or with focus in another window, nothing
  // is in progress and the commit succeeds.
  QWidget* focused = QApplication::focusWidget();
  if (!focused || focused->window() != this) return true;
  const int spec = SpecOf(focused);
  // A focused widget that is not a field editor goes to the screen's CommitOwnEntry hook, which
  // accepts by default.
  if (spec < 0) return CommitOwnEntry(focused);
  FieldLeaveResult result;
  {
    ChildWindowGuard guard(*this);
    result = model_.FocusLeft(spec);
  }
  RefreshFromModel();
  // On a refused entry the focus goes back to the field the model names, if any, and the caller's
  // command, close or print stops.
  if (!result.accepted) {
    if (result.focusBack) FocusField(*result.focusBack);
    return false;
  }
  // The field counts as entered afresh, so leaving it later judges against the stored text.
  model_.FocusEntered(spec);
  return true;
}

bool SpecScreenWindow::CommitOwnEntry(QWidget*) { return true; }

void SpecScreenWindow::StoreScreen() { model_.Store(); }

// The order matters: the entry is committed and the screen stored first, so command() reads specs
// that include the text just typed. The guard then marks any window the command opens as the
// screen's own.
void SpecScreenWindow::RunCommand(const std::function<void()>& command) {
  if (!CommitEntry()) return;
  model_.Store();
  ChildWindowGuard guard(*this);
  command();
}

void SpecScreenWindow::RunCalcMenu(int number) {
  // opened records whether command() ran at all. RunCommand returns without calling it when the
  // entry is refused, and then nothing is refreshed.
  bool opened = false;
  RunCommand([&] {
    opened = true;
    // The model is reloaded only when the result's Any() is true, which pulls the menu's specs in
    // before anything stores the fields again.
    if (OpenCalcMenu(state_, number, this).Any()) model_.Load();
  });
  // The refresh runs after the guard is released, so the fields show the reloaded model.
  if (opened) RefreshFromModel();
}

void SpecScreenWindow::LeaveScreen() { model_.Store(); }

bool SpecScreenWindow::Back() {
  // left_ turns a second Back, or an Esc after leaving, into a no-op that reports success.
  if (left_) return true;
  // A window the screen opened is still waiting for an answer with the screen's code under it:
  // the screen stays until that window is closed.
  if (ChildWindowOpen()) return false;
  if (!CommitEntry()) return false;
  {
    ChildWindowGuard guard(*this);
    // The guard covers ReadyToLeave and LeaveScreen, so any dialog these hooks open counts as the
    // screen's own and its activation change does not start LostActivation.
    if (!ReadyToLeave()) return false;
    LeaveScreen();
  }
  // left_ is set before close() so that closeEvent accepts at once instead of checking and leaving
  // a second time.
  left_ = true;
  close();
  return true;
}

void SpecScreenWindow::closeEvent(QCloseEvent* event) {
  // A close request from any source is refused while a child window is open.
  if (!left_ && ChildWindowOpen()) {
    event->ignore();
    return;
  }
  if (!left_) {
    // Closed from its title bar or by the program: the entry in progress still counts.
    if (!CommitEntry()) {
      event->ignore();
      return;
    }
    ChildWindowGuard guard(*this);
    if (!ReadyToLeave()) {
      event->ignore();
      return;
    }
    LeaveScreen();
    left_ = true;
  }
  // Reached either after Back has set left_ or after the checks above have passed.
  event->accept();
}

void SpecScreenWindow::keyPressEvent(QKeyEvent* event) {
  // Esc goes through Back, so it follows the same refusal rules; other keys take the normal route.
  if (event->key() == Qt::Key_Escape) {
    Back();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void SpecScreenWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // tipOffered_ limits the tip to the first show; later shows offer none.
  if (tipOffered_) return;
  tipOffered_ = true;
  // The tip is deferred to a later turn of the event loop, after the show has been handled, so it
  // can point at laid-out widgets.
  QTimer::singleShot(0, this, [this] { OfferTip(); });
}

void SpecScreenWindow::OfferTip() {
  // The screen may have been left or hidden before the timer fired; then no tip is offered.
  if (left_ || !isVisible()) return;
  CoreState& core = state_.core;
  Random& random = *state_.ports.random;
  const std::vector<int> own = OwnTips();
  // The chooser gets the tip settings, the record of spec-screen tips, the beginner flag (level
  // 1), the screen's menu, its own tips and a random source. A negative result means no tip this
  // time.
  const int tip = ChooseSpecScreenTip(core.config.tips, core.specScreenTips, core.config.beginnerLevel == 1,
                                      model_.Menu(), own, [&random] { return random.Next(); });
  if (tip < 0) return;
  ChildWindowGuard guard(*this);
  Dialogs& dialogs = *state_.ports.dialogs;
  // The intro tip has its own offer and needs no targets.
  if (tip == kTipIntroToChangingSpecs) {
    OfferIntroToChangingSpecs(core.config.tips, dialogs, this);
    return;
  }
  std::vector<QWidget*> targets = TipTargets(tip);
  if (tip == kTipInputHelp) {
    // The help of one field stands in the help box while the tip points at it.
    if (const SpecField* f = model_.Field(TipZeroField())) {
      model_.SetHelpBox(f->help);
      helpBox_->setText(Q(f->help));
    }
    // For the input-help tip the target is always the help box, whatever TipTargets returned.
    targets = {helpBox_};
  }
  QtTipDisplay display(dialogs, this, targets);
  ShowHelpTip(core.config.tips, display, tip);
}

std::vector<QWidget*> SpecScreenWindow::TipTargets(int) { return {menuBar()}; }

void SpecScreenWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Only a loss of activation on a screen not yet left is handled; gaining activation is ignored.
  if (event->type() != QEvent::ActivationChange || isActiveWindow() || left_) return;
  if (ChildWindowOpen()) {
    // Losing activation to a window the screen itself opened only stores the screen; it stays
    // open.
    model_.Store();
    return;
  }
  // Where activation went is known once the change is complete.
  QTimer::singleShot(0, this, [this] { LostActivation(); });
}

void SpecScreenWindow::LostActivation() {
  // All three conditions are checked again because they may have changed before the timer fired,
  // e.g. the window may have got activation back.
  if (left_ || isActiveWindow() || ChildWindowOpen()) return;
  QWidget* active = QApplication::activeWindow();
  if (active == nullptr) {
    // Another program: the specs are kept, the screen stays.
    model_.Store();
    return;
  }
  // A window of this program that the screen did not open: store and close.
  Back();
}

void SpecScreenWindow::Print(const std::string& componentComment) {
  // As in RunCommand, a refused entry stops the print, and the screen is stored before the footer
  // reads the vehicle's name from the specs.
  if (!CommitEntry()) return;
  model_.Store();
  ChildWindowGuard guard(*this);
  std::optional<std::string> comment = AskPrintedComment(*state_.ports.dialogs);
  // A cancelled question, with no comment returned, means nothing is printed.
  if (!comment) return;
  const std::string footer = PrintFooter(state_.core.specs.DisplayName(kKindVehicle), *state_.ports.clock,
                                         *comment, componentComment);
  PrintDocument document;
  document.title = model_.Title();
  document.landscape = true;
  document.pages.push_back(RenderForPrint(footer));
  PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, document);
}

PrintPage SpecScreenWindow::RenderForPrint(const std::string& footer) {
  // Each widget's own hidden flag is remembered so it can be restored exactly: a button that was
  // already hidden stays hidden afterwards.
  std::vector<std::pair<QWidget*, bool>> hidden;
  for (QWidget* w : hiddenOnPaper_) {
    hidden.emplace_back(w, w->isHidden());
    w->hide();
  }
  const bool barHidden = menuBar()->isHidden();
  menuBar()->hide();
  footer_->setText(Q(footer));
  footer_->show();
  if (!isVisible()) {
    // Never shown: lay it out at its usual size before painting it.
    ensurePolished();
    // A width under 200 is taken to mean the window was never sized, and it gets its size hint.
    if (size().width() < 200) resize(sizeHint());
  }
  // Activating the layouts applies the hidden widgets and the shown footer before grab paints.
  if (layout()) layout()->activate();
  if (centralWidget()->layout()) centralWidget()->layout()->activate();
  const QPixmap image = grab();
  footer_->hide();
  menuBar()->setHidden(barHidden);
  for (auto& [w, wasHidden] : hidden) w->setHidden(wasHidden);
  // Activated again after restoring, so the window on screen gets its arrangement from before the
  // print back.
  if (centralWidget()->layout()) centralWidget()->layout()->activate();

  PrintPage page;
  page.lines = {model_.Title()};
  page.picture = PrintPictureOf(image);
  return page;
}

// The entry is committed but the screen is not stored; the guard marks the printer window as the
// screen's own.
void SpecScreenWindow::PrinterSetup() {
  if (!CommitEntry()) return;
  ChildWindowGuard guard(*this);
  RunPrinterSetup(*state_.ports.printer, state_.core.config.printerOrientation);
}

bool SpecScreenWindow::eventFilter(QObject* watched, QEvent* event) {
  // spec is -1 for captions and any other widget that is not a field; only the mouse case handles
  // captions.
  const int spec = SpecOf(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      for (const auto& [s, caption] : captions_) {
        if (caption == watched) {
          // A click on a caption is consumed: the help box shows the model's help, and focus moves
          // later, through FocusField, to the field the model names.
          std::optional<int> focus = model_.LabelClicked(s);
          helpBox_->setText(Q(model_.HelpBox()));
          if (focus) FocusField(*focus);
          return true;
        }
      }
      break;
    case QEvent::FocusIn:
      if (spec >= 0) FieldEntered(spec);
      break;
    case QEvent::FocusOut: {
      if (spec < 0) break;
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // A message box or a list's popup taking the focus is not the racer leaving the field.
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      FieldLeft(spec);
      break;
    }
    case QEvent::KeyPress: {
      if (spec < 0) break;
      auto* key = static_cast<QKeyEvent*>(event);
      // Only Return, Enter, Down and Up are mapped; any other key goes to the base filter and
      // reaches the editor.
      NavKey nav;
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          nav = NavKey::kEnter;
          break;
        case Qt::Key_Down:
          nav = NavKey::kDown;
          break;
        case Qt::Key_Up:
          nav = NavKey::kUp;
          break;
        default:
          return QMainWindow::eventFilter(watched, event);
      }
      // The keys move between fields; in a pick-list they never step the selection.
      std::optional<int> next = model_.KeyPressed(spec, nav);
      if (next) {
        // Setting focus at once raises a FocusOut with TabFocusReason on the current field, which
        // is not excluded above, so the field left is checked through FieldLeft.
        if (QWidget* w = FieldWidget(*next)) w->setFocus(Qt::TabFocusReason);
      }
      // Returning true swallows every mapped key, even when no next field exists, so a pick-list
      // never steps and an entry box never sees Enter.
      return true;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace ovw
