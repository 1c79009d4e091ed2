// The calculation-menu window.
#include "ui/calc_menu_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/help_tips.h"
#include "core/text_file.h"
#include "platform/print_layout.h"
#include "screens/print_comment.h"
#include "ui/help_window.h"
#include "ui/qt_printer.h"
#include "ui/qt_text.h"
#include "ui/tip_window.h"

namespace ovw {
namespace {

// The tip shown once as the introduction to calculation menu 6.
constexpr int kTipPowerCurveMenu = 19;

// Topic 580 gives the page name "HLPC580".
std::string HelpPageOf(int topic) { return "HLPC" + std::to_string(topic); }

}  // namespace

CalcWrites OpenCalcMenu(AppState& state, int number, QWidget* parent, FrontScreenFields* frontScreen,
                        Side shimSide, std::optional<FlldAnalysis> flld) {
  Dialogs& dialogs = *state.ports.dialogs;
  // An unknown menu number shows the not-available message and returns empty writes without
  // building a window.
  if (!CalcMenu::Exists(number)) {
    dialogs.Message("", CalcMenu::kNotAvailable, Icon::Information);
    return {};
  }
  // The context points into AppState, so the menu reads and updates the stored menu memory, the
  // torsion-bar reference, the front options and the roll-centre table directly.
  CalcMenuContext context(state.core.folder, state.core.specs, dialogs);
  context.memory = &state.calcMenus;
  context.tBarReference = &state.files.tBarReferenceLength;
  context.frontOptions = &state.suspension.front.options;
  context.rcTable = &state.suspension.rcTable;
  context.frontScreen = frontScreen;
  context.shimSide = shimSide;
  context.flld = std::move(flld);
  CalcMenu menu(number, context);
  CalcMenuWindow window(state, menu, parent);
  // singleShot(0) queues the tip until exec has started the event loop, so it appears over the
  // visible menu. Using &window as the context drops the call if the window is gone first.
  if (number == 6 && state.core.config.tips.ShouldShow(kTipPowerCurveMenu)) {
    // The introduction shows once, over the menu as it opens.
    QTimer::singleShot(0, &window, [&state, &window] {
      QtTipDisplay display(*state.ports.dialogs, &window, {&window});
      TipSituation situation;
      situation.calculationMenu = true;
      ShowHelpTip(state.core.config.tips, display, kTipPowerCurveMenu, situation);
    });
  }
  // Only an accepted dialog returns the menu's writes. Cancel or closing the window returns empty
  // writes.
  if (window.exec() != QDialog::Accepted) return {};
  return menu.Written();
}

CalcMenuWindow::CalcMenuWindow(AppState& state, CalcMenu& menu, QWidget* parent)
    : QDialog(parent), state_(state), menu_(menu) {
  setObjectName(QStringLiteral("CalcMenuWindow"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  // Inputs by group, in position order (which is also the Tab order).
  QWidget* previous = nullptr;
  // At least one group box is built even when there are no group captions. An input whose group is
  // at or beyond the box count gets no widget.
  for (size_t g = 0; g < std::max<size_t>(1, menu_.GroupCaptions().size()); ++g) {
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    int row = 0;
    for (const CalcInput& in : menu_.Inputs()) {
      if (in.group != static_cast<int>(g)) continue;
      Field f;
      f.position = in.position;
      f.caption = new QLabel(box);
      f.caption->setTextFormat(Qt::PlainText);
      QWidget* widget = nullptr;
      if (in.pick) {
        f.combo = new QComboBox(box);
        for (const std::string& item : in.items) f.combo->addItem(Q(item));
        f.combo->setObjectName(QStringLiteral("CalcPick%1").arg(in.position));
        if (in.narrow)
          f.combo->setFixedWidth(f.combo->fontMetrics().horizontalAdvance(QStringLiteral("Yes")) + 48);
        const int position = in.position;
        // activated fires only on the user's choice, not on setCurrentIndex, and refreshing_
        // guards against the rest. The focused text input is committed first, so a rejected value
        // there cancels the choice.
        connect(f.combo, qOverload<int>(&QComboBox::activated), this, [this, position](int index) {
          if (refreshing_) return;
          if (!CommitFocused()) return;
          menu_.Choose(position, index);
          Refresh();
        });
        widget = f.combo;
      } else {
        f.edit = new QLineEdit(box);
        f.edit->setObjectName(QStringLiteral("CalcInput%1").arg(in.position));
        f.edit->setAlignment(Qt::AlignRight);
        f.edit->setMinimumWidth(f.edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 12);
        // The filter watches focus in and out on each edit; see eventFilter.
        f.edit->installEventFilter(this);
        // Menu 16 recalculates on every keystroke instead of waiting for the racer to leave the
        // input.
        if (menu_.Number() == 16) {
          // The finder's sentence and its button follow the target while it is typed.
          const int position = in.position;
          connect(f.edit, &QLineEdit::textEdited, this, [this, position](const QString& text) {
            menu_.Type(position, S(text));
            menu_.Recalculate();
            Refresh();
          });
        }
        widget = f.edit;
      }
      // The buddy lets a mnemonic in the caption move the focus to its input.
      f.caption->setBuddy(widget);
      grid->addWidget(f.caption, row, 0);
      grid->addWidget(widget, row, 1);
      ++row;
      // Tab order follows the creation order across all groups and ends at the result button.
      if (previous) setTabOrder(previous, widget);
      previous = widget;
      fields_.push_back(f);
    }
    groups_.push_back(box);
    layout->addWidget(box);
  }

  auto* results = new QGroupBox(QStringLiteral("Results"), this);
  auto* resultGrid = new QGridLayout(results);
  resultGrid->setColumnStretch(0, 1);
  for (int i = 0; i < kCalcOutputs; ++i) {
    outputNames_[i] = new QLabel(results);
    outputs_[i] = new QLineEdit(results);
    outputs_[i]->setReadOnly(true);
    // Outputs are read-only and kept out of the Tab chain.
    outputs_[i]->setFocusPolicy(Qt::NoFocus);
    outputs_[i]->setAlignment(Qt::AlignRight);
    outputs_[i]->setObjectName(QStringLiteral("CalcOutput%1").arg(i));
    outputs_[i]->setMinimumWidth(
        outputs_[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000.00 / 0000.00")));
    resultGrid->addWidget(outputNames_[i], i, 0);
    resultGrid->addWidget(outputs_[i], i, 1);
  }
  layout->addWidget(results);

  sentence_ = new QLabel(this);
  sentence_->setWordWrap(true);
  sentence_->setVisible(menu_.Number() == 16);
  layout->addWidget(sentence_);

  noteBox_ = new QGroupBox(this);
  auto* noteLayout = new QVBoxLayout(noteBox_);
  note_ = new QLabel(noteBox_);
  note_->setTextFormat(Qt::PlainText);
  // Menu 33's note is set unwrapped and requests a monospace font, so its columns stay aligned.
  note_->setWordWrap(menu_.Number() != 33);
  if (menu_.Number() == 33) note_->setFont(QFont(QStringLiteral("Monospace")));
  note_->setMinimumWidth(360);
  noteLayout->addWidget(note_);
  layout->addWidget(noteBox_);

  auto* buttons = new QHBoxLayout;
  resultButton_ = new QPushButton(Q(menu_.ResultButton()), this);
  // As the default button, the result button is pressed by Enter, which goes through UseResult and
  // its commit.
  resultButton_->setDefault(true);
  resultButton_->setAutoDefault(true);
  connect(resultButton_, &QPushButton::clicked, this, [this] { UseResult(); });
  buttons->addWidget(resultButton_);
  if (menu_.Number() == 16) {
    findNow_ = new QPushButton(QStringLiteral("Find Now"), this);
    findNow_->setAutoDefault(false);
    connect(findNow_, &QPushButton::clicked, this, [this] {
      if (!CommitFocused()) return;
      menu_.FindNow();
      Refresh();
    });
    buttons->addWidget(findNow_);
  }
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setAutoDefault(false);
  connect(help, &QPushButton::clicked, this, [this] { ShowHelp(); });
  auto* print = new QPushButton(QStringLiteral("Print"), this);
  print->setAutoDefault(false);
  connect(print, &QPushButton::clicked, this, [this] { PrintMenu(); });
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  buttons->addWidget(print);
  layout->addLayout(buttons);
  if (previous) setTabOrder(previous, resultButton_);

  Refresh();
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  // The initial focus goes to the first enabled input in creation order, if there is one.
  for (const Field& f : fields_)
    if ((f.edit && f.edit->isEnabled()) || (f.combo && f.combo->isEnabled())) {
      (f.edit ? static_cast<QWidget*>(f.edit) : f.combo)->setFocus();
      break;
    }
}

QLineEdit* CalcMenuWindow::TextInput(int position) const {
  for (const Field& f : fields_)
    if (f.position == position) return f.edit;
  return nullptr;
}

QComboBox* CalcMenuWindow::PickList(int position) const {
  for (const Field& f : fields_)
    if (f.position == position) return f.combo;
  return nullptr;
}

// Returns 0 for any widget that is not an input. Callers treat 0 as "not an input", so input
// positions are taken to be nonzero.
int CalcMenuWindow::PositionOf(QObject* widget) const {
  for (const Field& f : fields_)
    if (f.edit == widget || f.combo == widget) return f.position;
  return 0;
}

void CalcMenuWindow::Refresh() {
  // The flag stays set for the whole refresh, so signals fired by these programmatic changes do
  // not act as user input.
  refreshing_ = true;
  setWindowTitle(Q(menu_.Title()));
  const auto& captions = menu_.GroupCaptions();
  for (size_t g = 0; g < groups_.size(); ++g)
    groups_[g]->setTitle(g < captions.size() ? Q(captions[g]) : QString());
  for (Field& f : fields_) {
    const CalcInput* in = menu_.Input(f.position);
    if (!in) continue;
    f.caption->setText(Q(in->caption));
    if (f.edit) {
      // A focused edit whose text already matches is left alone, which keeps the caret and
      // selection in place while menu 16 refreshes on each keystroke.
      if (!f.edit->hasFocus() || f.edit->text() != Q(in->text)) f.edit->setText(Q(in->text));
      f.edit->setEnabled(in->enabled);
      f.edit->setAccessibleName(Q(in->caption));
    } else {
      f.combo->setCurrentIndex(in->choice);
      f.combo->setEnabled(in->enabled);
      f.combo->setAccessibleName(Q(in->caption));
    }
    f.caption->setEnabled(in->enabled);
  }
  const auto& outputs = menu_.Outputs();
  for (int i = 0; i < kCalcOutputs; ++i) {
    // An output row is shown only when it has a name and is not marked hidden.
    const bool shown = !outputs[i].name.empty() && !outputs[i].hidden;
    outputNames_[i]->setVisible(shown);
    outputs_[i]->setVisible(shown);
    outputNames_[i]->setText(Q(outputs[i].name));
    outputNames_[i]->setEnabled(outputs[i].enabled);
    outputs_[i]->setText(Q(outputs[i].text));
    outputs_[i]->setAccessibleName(Q(outputs[i].name));
  }
  // Menu 33's note box stays visible even when the menu reports no note.
  noteBox_->setVisible(menu_.HasNote() || menu_.Number() == 33);
  noteBox_->setTitle(Q(menu_.NoteCaption()));
  note_->setText(Q(menu_.Note()));
  sentence_->setText(Q(menu_.Sentence()));
  if (findNow_) findNow_->setEnabled(menu_.FindNowEnabled());
  refreshing_ = false;
}

// The typed text goes to the menu, then Leave judges it against the text held when the input took
// the focus. checking_ keeps any message box that Leave raises from triggering a second leave. A
// rejected value takes the focus back with its text selected. An accepted one becomes the new
// focus-in text.
bool CalcMenuWindow::LeaveInput(int position) {
  for (Field& f : fields_) {
    if (f.position != position || !f.edit) continue;
    menu_.Type(position, S(f.edit->text()));
    checking_ = true;
    const bool accepted = menu_.Leave(position, f.textOnFocus);
    checking_ = false;
    Refresh();
    if (!accepted) {
      f.edit->setFocus();
      f.edit->selectAll();
    } else {
      f.textOnFocus = S(f.edit->text());
    }
    return accepted;
  }
  return true;
}

bool CalcMenuWindow::CommitFocused() {
  QWidget* focused = focusWidget();
  const int position = PositionOf(focused);
  // When the focus is not on a text input there is nothing to commit, and the caller goes ahead.
  if (!position || !TextInput(position)) return true;
  return LeaveInput(position);
}

bool CalcMenuWindow::eventFilter(QObject* watched, QEvent* event) {
  const int position = PositionOf(watched);
  if (position && TextInput(position)) {
    // The text on entry is saved so that LeaveInput can tell Leave what the value was before
    // editing.
    if (event->type() == QEvent::FocusIn) {
      for (Field& f : fields_)
        if (f.position == position) f.textOnFocus = S(f.edit->text());
    } else if (event->type() == QEvent::FocusOut && !checking_ && isVisible()) {
      const auto* focus = static_cast<QFocusEvent*>(event);
      // A message box taking the focus is not the racer leaving the input.
      if (focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason)
        LeaveInput(position);
    }
  }
  // Events are observed but never consumed, so the edits behave normally.
  return QDialog::eventFilter(watched, event);
}

void CalcMenuWindow::UseResult() {
  if (!CommitFocused()) return;
  // When Use refuses the result, the dialog stays open and Refresh shows the menu's updated state.
  if (menu_.Use()) {
    accept();
  } else {
    Refresh();
  }
}

void CalcMenuWindow::ShowHelp() {
  const int topic = menu_.HelpTopic();
  if (auto page = ReadHelpPage(state_.core.folder, HelpPageOf(topic))) {
    // Only topic 580 gets the manual page references added to its title.
    if (topic == 580) page->title += " (p " + menu_.ManualPages() + " )";
    HelpWindow window(*page, this);
    window.exec();
    return;
  }
  // If the page cannot be read directly, ShowHelpPage is given the same page name and the dialogs
  // to handle it.
  ShowHelpPage(state_.core.folder, *state_.ports.dialogs, HelpPageOf(topic), this);
}

void CalcMenuWindow::PrintMenu() {
  // The focused input is committed first, so the printout shows checked values. A rejected value
  // or a cancelled comment prints nothing.
  if (!CommitFocused()) return;
  std::optional<std::string> comment = AskPrintedComment(*state_.ports.dialogs);
  if (!comment) return;
  const QPixmap image = grab();
  PrintPage page;
  page.lines = {menu_.Title()};
  const std::string footer =
      PrintFooter(state_.core.specs.DisplayName(kKindVehicle), *state_.ports.clock, *comment);
  // The footer may span several lines. Each becomes its own page line under the menu title.
  for (const std::string& line : SplitLines(footer)) page.lines.push_back(line);
  page.picture = PrintPictureOf(image);
  PrintDocument document;
  document.title = menu_.Title();
  document.pages.push_back(page);
  PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, document);
}

}  // namespace ovw
