// The "Switch to Engine Program" window (see engine_program_window.h).
#include "ui/engine_program_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/file_seek_window.h"
#include "ui/help_window.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

// Puts a captioned line edit into one grid row, with the caption in column 0 and the edit in
// column 1. The buddy link lets the caption's shortcut, if it has one, move the focus to the edit,
// and the accessible name repeats the caption.
QLineEdit* CustomField(const QString& caption, QGridLayout* grid, int row, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  auto* edit = new QLineEdit(parent);
  label->setBuddy(edit);
  edit->setAccessibleName(caption);
  grid->addWidget(label, row, 0);
  grid->addWidget(edit, row, 1);
  return edit;
}

}  // namespace

// Every user action goes to the model first, and then Refresh reads the enabled states and folder
// texts back from it. The widgets keep nothing beyond what they show. model_ is held by reference,
// so the model must outlive the window; OpenEngineProgramWindow keeps both on its stack.
EngineProgramWindow::EngineProgramWindow(EngineProgramSwitch& model, const ProgramFolder& folder,
                                         Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model) {
  setWindowTitle(Q(kSwitchWindowTitle));
  setObjectName(QStringLiteral("EngineProgramWindow"));
  auto* layout = new QVBoxLayout(this);

  auto* box = new QGroupBox(QStringLiteral("Engine Program to switch to"), this);
  auto* choices = new QGridLayout(box);
  // The group makes the choices exclusive, and each button's id is its entry index.
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < kEngineProgramEntries; ++i) {
    choices_[i] = new QRadioButton(Q(model_.Caption(i)), box);
    choices_[i]->setAccessibleName(Q(model_.Caption(i)));
    group->addButton(choices_[i], i);
    lookForIt_[i] = new QPushButton(QStringLiteral("Look For It"), box);
    lookForIt_[i]->setAccessibleName(QStringLiteral("Look For It: ") + Q(model_.Caption(i)));
    choices->addWidget(choices_[i], i, 0);
    choices->addWidget(lookForIt_[i], i, 1);
    // toggled fires both for the button turned off and for the one turned on. Only the one turned
    // on reaches the model, so Choose runs once for each change.
    connect(choices_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      model_.Choose(i);
      Refresh();
    });
    // No index is passed, so the model decides which entry LookForIt works on. Refresh enables
    // only the buttons whose LookForItEnabled is true.
    connect(lookForIt_[i], &QPushButton::clicked, this, [this] {
      model_.LookForIt();
      Refresh();
    });
  }
  choices->setColumnStretch(0, 1);
  layout->addWidget(box);

  auto* custom = new QGroupBox(QStringLiteral("Custom Engine Program"), this);
  auto* grid = new QGridLayout(custom);
  executable_ = CustomField(QStringLiteral("Program EXE Name:"), grid, 0, custom);
  folder_ = CustomField(QStringLiteral("Program Folder:"), grid, 1, custom);
  title_ = CustomField(QStringLiteral("Program Icon Name:"), grid, 2, custom);
  // The custom fields start from the model's custom entry. Edits go back only through textEdited,
  // which fires on typing and not on setText, so Refresh's setText of the folder does not loop
  // back into SetCustomFolder.
  executable_->setText(Q(model_.Executable(kCustomEngineProgram)));
  folder_->setText(Q(model_.Folder(kCustomEngineProgram)));
  title_->setText(Q(model_.Title(kCustomEngineProgram)));
  connect(executable_, &QLineEdit::textEdited, this,
          [this](const QString& t) { model_.SetCustomExecutable(S(t)); });
  connect(folder_, &QLineEdit::textEdited, this, [this](const QString& t) { model_.SetCustomFolder(S(t)); });
  connect(title_, &QLineEdit::textEdited, this, [this](const QString& t) { model_.SetCustomTitle(S(t)); });
  layout->addWidget(custom);

  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("OK/Switch"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  for (QPushButton* b : {ok_, cancel, help}) {
    b->setAccessibleName(b->text());
    buttons->addWidget(b);
  }
  ok_->setDefault(true);
  layout->addLayout(buttons);
  // The window closes only when the model reports that the program was raised or started. Any
  // other outcome keeps it open and refreshed, so the choice or the fields can be changed and OK
  // tried again.
  connect(ok_, &QPushButton::clicked, this, [this] {
    const SwitchOutcome outcome = model_.OkSwitch();
    if (outcome == SwitchOutcome::kRaised || outcome == SwitchOutcome::kStarted) {
      accept();
      return;
    }
    Refresh();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // folder and dialogs are captured by reference and must outlive the window. In
  // OpenEngineProgramWindow both come from the AppState.
  connect(help, &QPushButton::clicked, this,
          [this, &folder, &dialogs] { ShowHelpPage(folder, dialogs, kHelpPageEngineProgram, this); });

  // Tab goes down the choices, each followed by its Look For It, then the custom fields and
  // the buttons.
  QWidget* previous = nullptr;
  // Each call sets the tab order from the previous widget to this one; the first call only records
  // its widget.
  auto chain = [&previous, this](QWidget* w) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  };
  for (int i = 0; i < kEngineProgramEntries; ++i) {
    chain(choices_[i]);
    chain(lookForIt_[i]);
  }
  for (QWidget* w :
       {static_cast<QWidget*>(executable_), static_cast<QWidget*>(folder_), static_cast<QWidget*>(title_),
        static_cast<QWidget*>(ok_), static_cast<QWidget*>(cancel), static_cast<QWidget*>(help)})
    chain(w);

  // Checking the stored choice fires toggled, which passes it to Choose and refreshes before the
  // explicit Refresh below.
  choices_[model_.Choice()]->setChecked(true);
  Refresh();
}

// Each choice gets its entry's folder as its tooltip. The three custom fields are enabled
// together, only when CustomFieldsEnabled allows. The folder text is compared before it is set, so
// a field whose text already matches keeps its caret.
void EngineProgramWindow::Refresh() {
  for (int i = 0; i < kEngineProgramEntries; ++i) {
    lookForIt_[i]->setEnabled(model_.LookForItEnabled(i));
    choices_[i]->setToolTip(Q(model_.Folder(i)));
  }
  const bool custom = model_.CustomFieldsEnabled();
  for (QLineEdit* e : {executable_, folder_, title_}) e->setEnabled(custom);
  // Look For It may have found the custom program's folder.
  if (folder_->text() != Q(model_.Folder(kCustomEngineProgram)))
    folder_->setText(Q(model_.Folder(kCustomEngineProgram)));
}

// The model and the window live on this stack frame for the length of the modal exec. The File
// Seek built here is handed to the model for Look For It.
void OpenEngineProgramWindow(AppState& state, QWidget* parent) {
  QtFileSeek seek(*state.ports.dialogs, state.core.folder);
  EngineProgramSwitch model(state.core.config, *state.ports.dialogs, *state.ports.launcher, seek);
  EngineProgramWindow window(model, state.core.folder, *state.ports.dialogs, parent);
  window.exec();
}

}  // namespace ovw
