// Main window layout, menus and the forwarding of its events to the MainScreen model.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "platform/print_layout.h"
#include "screens/main_screen_texts.h"
#include "ui/calc_menu_window.h"
#include "ui/comment_box.h"
#include "ui/help_box.h"
#include "ui/program_icon.h"
#include "ui/qt_text.h"
#include "ui/results_controller.h"
#include "ui/suspension_report_window.h"
#include "ui/tip_window.h"
#include "ui/windows_commands_window.h"

namespace ovw {

namespace {

// Order of the command buttons along the top band, left to right.
constexpr int kCommandOrder[] = {kCmdOpenLibrary, kCmdSaveToLibrary, kCmdCalculate, kCmdMatch,
                                 kCmdBestGear,    kCmdQuit,          kCmdHelp,      kCmdCornerWeights,
                                 kCmdTorqwell,    kCmdSeeCar};

// Splits a text into printed lines of at most `width` characters at blanks; paragraphs stay.
std::vector<std::string> WrapForPrinting(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The loop runs while start equals the size too, so a text ending in a newline gets a final
  // empty line, and an empty text gives one empty line. Trace with width 3 on "ab cd\nef": "ab cd"
  // is cut at the blank at 2 into "ab" and "cd", then "ef" follows, giving three lines.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (paragraph.size() > width) {
      size_t cut = paragraph.rfind(' ', width);
      // With no blank inside the first width+1 characters, or a blank only at position 0, the cut
      // is hard at width, so a word longer than width is split mid-word.
      if (cut == std::string::npos || cut == 0) cut = width;
      lines.push_back(paragraph.substr(0, cut));
      paragraph = paragraph.substr(cut);
      // Only the one blank at the cut is dropped; any further blanks stay at the start of the next
      // line.
      if (!paragraph.empty() && paragraph[0] == ' ') paragraph.erase(0, 1);
    }
    lines.push_back(paragraph);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The model gets the system locale's decimal point once, at construction, as a string.
std::string SystemDecimalPoint() { return S(QLocale::system().decimalPoint()); }

}  // namespace

// With ending_ set, closeEvent accepts at once and skips CloseSpecScreen and model_.Exit for any
// close that reaches it during teardown.
MainWindow::~MainWindow() { ending_ = true; }

MainWindow::MainWindow(AppState& state, MainScreenHooks hooks, MainCommandHooks commandHooks, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      model_(state, std::move(hooks), this, SystemDecimalPoint()),
      commandHooks_(std::move(commandHooks)),
      commands_(state, CompleteHooks(commandHooks_)) {
  // The window keeps a fixed object name, so it can be found by name.
  setObjectName(QStringLiteral("frmMain"));
  setWindowIcon(ProgramIcon());
  BuildWindow();
  BuildMenus();
  // The results controller gets *this only after the window and the menus are built.
  results_ = new ResultsController(*this, state_);
  resize(1000, 660);
  // Every change of the focused window updates lastOtherWindow_, which changeEvent reads to decide
  // whether a return to this window counts as an activation.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::OnFocusWindowChanged);
  // Load runs once every widget and action exists, because the model was given this window as its
  // view and any view call it makes, such as SetComment or RefreshSummary, must find them.
  model_.Load();
}

void MainWindow::BuildWindow() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("mainArea"));
  // Mouse tracking delivers MouseMove with no button held, so eventFilter can set the empty-area
  // help line while the pointer crosses the background.
  central->setMouseTracking(true);
  central->installEventFilter(this);
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);

  // Top band: the command buttons.
  auto* band = new QHBoxLayout;
  for (int index : kCommandOrder) {
    const ButtonTexts& t = CommandButtonTexts(index);
    auto* button = new QPushButton(Q(t.caption), central);
    // The name carries the command constant, not the position in the band, and commandButtons_ is
    // indexed the same way.
    button->setObjectName(QStringLiteral("MainCommand%1").arg(index));
    // An empty tooltip text leaves the button without a tooltip.
    if (*t.toolTip) button->setToolTip(Q(t.toolTip));
    button->setMinimumHeight(44);
    button->installEventFilter(this);
    button->setEnabled(CommandAvailable(index));
    commandButtons_[index] = button;
    band->addWidget(button);
  }
  // Both start hidden. SetTorqwellCommandsVisible shows the Torqwell button, and nothing shown
  // here ever shows See Car.
  commandButtons_[kCmdSeeCar]->hide();
  commandButtons_[kCmdTorqwell]->hide();
  // Quit goes through close(), so it passes closeEvent and its spec-screen and exit checks like
  // any other close.
  connect(commandButtons_[kCmdQuit], &QPushButton::clicked, this, &QWidget::close);
  WireCommandButtons();
  outer->addLayout(band);

  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);

  // Left column: spec buttons and the help box.
  auto* left = new QVBoxLayout;
  for (int i = 0; i < kSpecButtonCount; ++i) {
    const ButtonTexts& t = SpecButtonTexts(i);
    auto* button = new QPushButton(Q(t.caption), central);
    button->setObjectName(QStringLiteral("SpecButton%1").arg(i));
    button->setToolTip(Q(t.toolTip));
    button->setMinimumHeight(40);
    // Only the engine, front and rear buttons start enabled.
    button->setEnabled(i == kSpecButtonEngine || i == kSpecButtonFront || i == kSpecButtonRear);
    button->installEventFilter(this);
    specButtons_[i] = button;
    left->addWidget(button);
  }
  connect(specButtons_[kSpecButtonEngine], &QPushButton::clicked, this, [this] { OpenEngineScreen(); });
  WireVehicleAndConditionsButtons();
  connect(specButtons_[kSpecButtonFront], &QPushButton::clicked, this, [this] { OpenFrontScreen(); });
  connect(specButtons_[kSpecButtonRear], &QPushButton::clicked, this, [this] { OpenRearScreen(); });
  helpBox_ = MakeHelpBox(central, 150);
  left->addWidget(helpBox_, 1);
  auto* leftBox = new QWidget(central);
  leftBox->setLayout(left);
  leftBox->setFixedWidth(240);
  body->addWidget(leftBox);

  // Right side: summary, handling rating, comment box.
  auto* right = new QVBoxLayout;
  auto* summaryBox = new QGroupBox(QStringLiteral("Summary of Current Specs"), central);
  summaryBox->setObjectName(QStringLiteral("Summary"));
  summaryBox->installEventFilter(this);
  summary_ = summaryBox;
  auto* summaryLayout = new QVBoxLayout(summaryBox);
  // The loop goes by reference so each slot of summaryLines_ keeps its label. Plain text stops
  // summary values from being read as markup.
  for (auto*& line : summaryLines_) {
    line = new QLabel(summaryBox);
    line->setTextFormat(Qt::PlainText);
    line->setMinimumHeight(36);
    summaryLayout->addWidget(line);
  }
  right->addWidget(summaryBox, 1);

  auto* handling = new QGroupBox(QStringLiteral("'Transition' Handling Rating"), central);
  auto* handlingLayout = new QHBoxLayout(handling);
  handlingLine_ = new QLabel(handling);
  handlingLine_->setTextFormat(Qt::PlainText);
  detailsButton_ = new QPushButton(QStringLiteral("Details"), handling);
  detailsButton_->setToolTip(Q(kDetailsToolTip));
  // The comment is stored before the report so the typed text is in state_ when the report reads
  // the specs. Find below does the same.
  connect(detailsButton_, &QPushButton::clicked, this, [this] {
    StoreComment();
    ShowVehicleCalculations();
  });
  findButton_ = new QPushButton(QStringLiteral("Find"), handling);
  findButton_->setToolTip(Q(kFindToolTip));
  connect(findButton_, &QPushButton::clicked, this, [this] {
    StoreComment();
    FindHandling();
  });
  handlingLayout->addWidget(handlingLine_, 1);
  handlingLayout->addWidget(detailsButton_);
  handlingLayout->addWidget(findButton_);
  right->addWidget(handling);

  auto* commentBox = new QGroupBox(QStringLiteral("Vehicle Comments"), central);
  auto* commentLayout = new QVBoxLayout(commentBox);
  comment_ = new CommentBox(commentBox);
  comment_->setObjectName(QStringLiteral("VehicleComment"));
  comment_->setAccessibleName(QStringLiteral("Vehicle Comments"));
  comment_->setMaximumHeight(90);
  comment_->installEventFilter(this);
  showAllComments_ = new QPushButton(Q(kShowAllCommentsCaption), commentBox);
  showAllComments_->setToolTip(Q(kShowAllCommentsToolTip));
  showAllComments_->setEnabled(false);
  commentLayout->addWidget(comment_);
  commentLayout->addWidget(showAllComments_, 0, Qt::AlignRight);
  right->addWidget(commentBox);
  body->addLayout(right, 1);

  connect(comment_, &QPlainTextEdit::textChanged, this, [this] {
    // settingComment_ stops the re-entry caused by the truncating setPlainText below. It also
    // keeps SetComment's loads from marking the vehicle changed.
    if (settingComment_) return;
    const QString text = comment_->toPlainText();
    // Typed or pasted text beyond kVehicleCommentMaxChars is cut to that length and the cursor
    // goes to the end. The nested textChanged returns at once through the guard.
    if (text.size() > kVehicleCommentMaxChars) {
      settingComment_ = true;
      comment_->setPlainText(text.left(kVehicleCommentMaxChars));
      comment_->moveCursor(QTextCursor::End);
      settingComment_ = false;
    }
    // Each user edit, including one that was truncated, flags the vehicle as changed. StoreComment
    // itself sets no flag.
    state_.core.specs.changed.vehicle = 1;
  });
}

void MainWindow::BuildMenus() {
  // The helper returns the action so it can wrap addAction in one expression.
  auto disabled = [](QAction* a) {
    a->setEnabled(false);
    return a;
  };
  // The About handler captures this reference, not state_.
  Dialogs& dialogs = *state_.ports.dialogs;

  // Every command stores the comment box first, so a save or an open never loses what was typed.
  auto command = [this](QMenu* menu, const char* caption, const char* keys, std::function<void()> run) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    // An empty keys string means the action gets no shortcut.
    if (*keys) a->setShortcut(QKeySequence(QString::fromUtf8(keys)));
    connect(a, &QAction::triggered, this, [this, run] {
      StoreComment();
      run();
    });
    return a;
  };

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  command(file, "&New", "Ctrl+N", [this] { commands_.NewVehicle(); });
  command(file, kOpenExampleVehicleCaption, "", [this] { commands_.OpenVehicleLibrary(true); });
  command(file, "&Open One of My Saved Vehicles", "Ctrl+O", [this] { commands_.OpenVehicleLibrary(false); });
  command(file, "&Save Vehicle", "Ctrl+S", [this] { commands_.SaveVehicle(); });
  command(file, "Save &As", "Ctrl+A", [this] { commands_.SaveVehicleAs(); });
  command(file, "Open from Floppy Disk/CD", "", [this] { commands_.OpenFromRemovable(MediaFolder()); });
  command(file, "Save to Floppy Disk/CD", "", [this] { commands_.SaveToRemovable(MediaFolder()); });
  file->addSeparator();
  command(file, "Print Main Screen", "", [this] { commands_.PrintMainScreen(); });
  command(file, "Print Blank Worksheet", "", [this] { commands_.PrintBlankWorksheet(); });
  command(file, "Windows Printer Setup", "", [this] {
    PrinterSetup();
  })->setEnabled(state_.ports.printer->Available());
  file->addSeparator();
  // Exit is not made through the command helper, so it stores no comment here and goes straight to
  // close() and closeEvent.
  QAction* exitAction = file->addAction(QStringLiteral("E&xit Program"));
  exitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
  connect(exitAction, &QAction::triggered, this, &QWidget::close);

  QMenu* results = menuBar()->addMenu(QStringLiteral("&Results"));
  // Wired by the results controller, which runs the calculation and shows its results.
  disabled(results->addAction(QStringLiteral("&Calculate Lap Times ")));
  QMenu* reports = results->addMenu(QStringLiteral("Reports"));
  command(reports, "Vehicle Calculations", "", [this] { ShowVehicleCalculations(); });
  command(reports, "More Reports", "", [this] { commands_.MoreReports(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  command(help, "Help on Main Screen", "", [this] { commands_.Help(nullptr, false); });
  command(help, "Introduction to basic Windows Commands", "", [this] {
    // The window runs modally and is destroyed when exec returns.
    WindowsCommandsWindow window(this);
    window.exec();
  });
  // About skips the command helper, so opening it does not store the comment box.
  connect(help->addAction(Q(kAboutTitle)), &QAction::triggered, this,
          [&dialogs] { dialogs.Message(kAboutTitle, AboutText(), Icon::Information); });
  help->addSeparator();
  command(help, "Display User's Manual", "", [this] { ShowDocument(Document::kManual); });
  command(help, "Display Manual Supplement", "", [this] { ShowDocument(Document::kSupplement); });
  command(help, "Display Readme.doc File", "", [this] { ShowDocument(Document::kReadme); });

  QMenu* prefs = menuBar()->addMenu(QStringLiteral("&Preferences"));
  auto checkable = [prefs](const char* caption) {
    QAction* a = prefs->addAction(QString::fromUtf8(caption));
    a->setCheckable(true);
    return a;
  };
  beginner_ = checkable("Beginner Level");
  experienced_ = checkable("Experienced Level");
  prefs->addSeparator();
  thickLines_ = checkable("Engine Graph - Thick Lines");
  thinLines_ = checkable("Engine Graph - Thin Lines");
  prefs->addSeparator();
  independentRear_ = checkable("Assume Independant Rear Suspension for Wheel Loads");
  solidRear_ = checkable("Assume Solid Rear Suspension for Wheel Loads");
  prefs->addSeparator();
  // The drive caption comes from config at build time; UpdatePreferencesMenu replaces it from the
  // model's ticks.
  drive_ = prefs->addAction(Q(DriveMenuCaption(state_.core.config.floppyDrive)));
  prefs->addSeparator();
  QAction* restartTips = prefs->addAction(QStringLiteral("Restart Displaying Help Tips"));
  // The ticks and the drive caption are re-read from the model each time the menu opens.
  connect(prefs, &QMenu::aboutToShow, this, &MainWindow::UpdatePreferencesMenu);
  PreferencesMenu& menu = model_.Preferences();
  // These lambdas hold a reference into model_, a member of this window, and the connections end
  // with the window.
  connect(beginner_, &QAction::triggered, this, [&menu] { menu.ChooseBeginnerLevel(); });
  connect(experienced_, &QAction::triggered, this, [&menu] { menu.ChooseExperiencedLevel(); });
  connect(thickLines_, &QAction::triggered, this, [&menu] { menu.ChooseEngineGraphLines(true); });
  connect(thinLines_, &QAction::triggered, this, [&menu] { menu.ChooseEngineGraphLines(false); });
  connect(independentRear_, &QAction::triggered, this, [&menu] { menu.ChooseRearForWheelLoads(false); });
  connect(solidRear_, &QAction::triggered, this, [&menu] { menu.ChooseRearForWheelLoads(true); });
  connect(drive_, &QAction::triggered, this, [&menu] { menu.AskDefaultDrive(); });
  connect(restartTips, &QAction::triggered, this, [&menu] { menu.RestartHelpTips(); });
  // These connections are made after the choice handlers, so Qt runs them after the choice. The
  // ticks are then reset from the model rather than from Qt's own toggle. For example, clicking an
  // already ticked Beginner Level would otherwise untick it.
  for (QAction* a : {beginner_, experienced_, thickLines_, thinLines_, independentRear_, solidRear_}) {
    connect(a, &QAction::triggered, this, &MainWindow::UpdatePreferencesMenu);
  }

  returnToTorqwell_ = menuBar()->addAction(QStringLiteral("Return to Torqwell"));
  // It stays hidden until SetTorqwellCommandsVisible(true).
  returnToTorqwell_->setVisible(false);
  connect(returnToTorqwell_, &QAction::triggered, this, &MainWindow::ReturnToTorqwell);
  // The first call sets the ticks before the menu is ever opened.
  UpdatePreferencesMenu();
}

void MainWindow::UpdatePreferencesMenu() {
  const PreferencesTicks t = model_.Preferences().Ticks();
  beginner_->setChecked(t.beginner);
  experienced_->setChecked(t.experienced);
  thickLines_->setChecked(t.engineGraphThick);
  thinLines_->setChecked(t.engineGraphThin);
  independentRear_->setChecked(t.independentRear);
  solidRear_->setChecked(t.solidRear);
  drive_->setText(Q(t.driveCaption));
}

// The first activation runs through the same outcome handling as later returns from other windows.
void MainWindow::StartUp() { HandleOutcome(model_.Activate()); }

void MainWindow::FocusEngineButton() {
  // Focus goes to the first spec button when it is enabled, otherwise to Quit.
  if (specButtons_[0]->isEnabled()) {
    specButtons_[0]->setFocus();
  } else {
    commandButtons_[kCmdQuit]->setFocus();
  }
}

void MainWindow::HandleOutcome(ActivationOutcome outcome) {
  // Any outcome other than kRunning ends the program. ending_ is set first so that close() is
  // accepted without the exit questions, and then the event loop exits with code 0.
  if (outcome == ActivationOutcome::kRunning) return;
  ending_ = true;
  close();
  QCoreApplication::exit(0);
}

QString MainWindow::HelpBoxText() const { return helpBox_->text(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (ending_) {
    event->accept();
    return;
  }
  // The spec screen's entries are part of what the exit saves.
  if (!CloseSpecScreen()) {
    event->ignore();
    return;
  }
  // Only kEnd lets the window close; any other exit outcome keeps it open.
  if (model_.Exit() == ExitOutcome::kEnd) {
    ending_ = true;
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::OnFocusWindowChanged(QWindow* window) {
  // A null window means focus left the program, so a later return is not treated as coming from
  // one of its windows.
  if (window == nullptr) {
    lastOtherWindow_ = nullptr;  // the racer went to another program
    return;
  }
  // Focus moving to this window keeps the record of the window it came from.
  if (window == windowHandle()) return;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowHandle() == window) {
      lastOtherWindow_ = w;
      return;
    }
  }
  // A focused window with no matching top-level widget clears the record.
  lastOtherWindow_ = nullptr;
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Minimising the main window closes the spec screen (it stores itself first).
  if (event->type() == QEvent::WindowStateChange && isMinimized()) {
    CloseSpecScreen();
    return;
  }
  if (event->type() != QEvent::ActivationChange) return;
  // Losing activation stores the comment box, so the text is in state_ before another window of
  // the program reads the specs.
  if (!isActiveWindow()) {
    StoreComment();
    return;
  }
  // Coming back from another window of the program counts as an activation; closing a message
  // box or coming back from another program does not.
  QWidget* from = lastOtherWindow_;
  // Before the first activation, after a return from outside the program, or after a message box
  // or input dialog, activation does nothing.
  if (!model_.FirstActivationDone() || from == nullptr || qobject_cast<QMessageBox*>(from) ||
      qobject_cast<QInputDialog*>(from)) {
    return;
  }
  // The record is cleared before Activate, so one return is handled only once.
  lastOtherWindow_ = nullptr;
  HandleOutcome(model_.Activate());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      // Enter is also sent for the central widget, but its help comes from MouseMove, which knows
      // the child under the pointer.
      if (watched != centralWidget()) HelpForWidget(static_cast<QWidget*>(watched));
      break;
    case QEvent::Leave:
      // Where the mouse went is known only after the leave; look once the event is done.
      QTimer::singleShot(0, this, [this] { HelpForWidget(QApplication::widgetAt(QCursor::pos())); });
      break;
    case QEvent::MouseMove:
      if (watched == centralWidget()) {
        auto* move = static_cast<QMouseEvent*>(event);
        // The event comes from the central widget, so its position is already in that widget's
        // coordinates, as childAt needs.
        QWidget* under = centralWidget()->childAt(move->position().toPoint());
        HelpForWidget(under ? under : centralWidget());
      }
      break;
    case QEvent::FocusOut:
      // Leaving the comment box stores its text even when the window stays active.
      if (watched == comment_) StoreComment();
      break;
    default:
      break;
  }
  // Every event goes on to the base filter, so nothing watched here is consumed.
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::HelpForWidget(QWidget* under) {
  // Widgets in other windows, or no widget at all, leave the help line unchanged.
  if (under == nullptr || under->window() != this) return;
  // The walk goes up through the parents, so a child widget takes the help of its nearest known
  // ancestor. For example, a summary label resolves to summary_ and the comment box's inner
  // viewport resolves to comment_.
  for (QWidget* w = under; w && w != this; w = w->parentWidget()) {
    for (int i = 0; i < kCommandButtonCount; ++i) {
      if (w == commandButtons_[i]) {
        // A command button whose help text is empty keeps the current line but still ends the
        // search.
        if (*CommandButtonTexts(i).helpText) SetHelpLine(CommandButtonTexts(i).helpText);
        return;
      }
    }
    for (int i = 0; i < kSpecButtonCount; ++i) {
      if (w == specButtons_[i]) {
        SetHelpLine(SpecButtonTexts(i).helpText);
        return;
      }
    }
    if (w == summary_) {
      SetHelpLine(kHelpOverSummary);
      return;
    }
    if (w == comment_) {
      SetHelpLine(kHelpOverComment);
      return;
    }
    // Other buttons and the help box itself leave the text as it is.
    if (w == helpBox_ || qobject_cast<QPushButton*>(w)) return;
    // Reaching the central widget, or walking up to this window itself (as from the menu bar),
    // ends with the empty-area text.
    if (w == centralWidget()) break;
  }
  SetHelpLine(kHelpOverEmptyArea);
}

// It only copies the text into the vehicle's comment slot; the changed flag is set by the
// textChanged handler.
void MainWindow::StoreComment() { state_.core.specs.comments[kKindVehicle] = S(comment_->toPlainText()); }

// MainScreenView

void MainWindow::SetTitle(const std::string& title) { setWindowTitle(Q(title)); }

void MainWindow::SetHelpLine(const std::string& text) { helpBox_->setText(Q(text)); }

void MainWindow::SetComment(const std::string& text) {
  settingComment_ = true;
  // Equal text is not set again, which keeps the cursor and undo history. The guard keeps a load
  // from flagging the vehicle as changed.
  if (comment_->toPlainText() != Q(text)) comment_->setPlainText(Q(text));
  settingComment_ = false;
}

std::string MainWindow::Comment() const { return S(comment_->toPlainText()); }

void MainWindow::SetTorqwellCommandsVisible(bool visible) {
  // Visibility and enabled state move together for both the button and the menu action.
  commandButtons_[kCmdTorqwell]->setVisible(visible);
  commandButtons_[kCmdTorqwell]->setEnabled(visible);
  returnToTorqwell_->setVisible(visible);
  returnToTorqwell_->setEnabled(visible);
}

void MainWindow::RefreshSummary() {
  // The handling line is refreshed together with the summary lines, and its tooltip takes the
  // rating's tooltip text.
  ShowSummaryLines(summaryLines_, state_);
  const HandlingRating rating = MainHandlingRating(state_);
  handlingLine_->setText(Q(rating.line));
  handlingLine_->setToolTip(Q(rating.toolTip));
}

void MainWindow::ShowVehicleCalculations() {
  // The report opens as the vehicle-calculations kind, with main-menu as the caller.
  ShowSuspensionReport(state_, ReportRequest{SuspensionReportKind::kCalculations, false},
                       AnalysisCaller::kMainMenu, this);
}

// The FLLD finder menu over the main window; what it keeps shows in the summary and line 5.
void MainWindow::FindHandling() {
  std::optional<FlldAnalysis> flld = MainScreenFlldAnalysis(state_);
  // With no FLLD analysis for the current specs, no menu opens.
  if (!flld) return;
  // The summary is redrawn only when the menu reports that something was kept.
  if (OpenCalcMenu(state_, 16, this, nullptr, Side::kRight, std::move(flld)).Any()) RefreshSummary();
}

bool MainWindow::SummaryVisible() const { return summary_->isVisible(); }

// Tip 15 points at the spec buttons; the others stand beside the menu line they talk about.
void MainWindow::ShowTip(int tip) {
  std::vector<QWidget*> targets;
  if (tip == kTipHelpButtons) {
    // The tip is placed against every spec button.
    targets.assign(specButtons_.begin(), specButtons_.end());
  } else {
    targets.push_back(menuBar());
  }
  QtTipDisplay display(*state_.ports.dialogs, this, targets);
  ShowHelpTip(state_.core.config.tips, display, tip);
}

void MainWindow::ShowMessageWindow(const MessageText& message) {
  QDialog dialog(this);
  dialog.setWindowTitle(Q(message.caption));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new CommentBox(&dialog);
  text->setReadOnly(true);
  // The message's body lines are joined with newlines into one read-only text.
  QStringList body;
  for (const auto& line : message.body) body << Q(line);
  text->setPlainText(body.join(QLatin1Char('\n')));
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  dialog.resize(620, 460);
  dialog.exec();
}

CriticalProblemAnswer MainWindow::ShowCriticalProblem(const std::string& title, const std::string& text) {
  QDialog dialog(this);
  dialog.setWindowTitle(Q(title));
  auto* layout = new QVBoxLayout(&dialog);
  auto* frame = new QFrame(&dialog);
  frame->setObjectName(QStringLiteral("CriticalFrame"));
  frame->setStyleSheet(QStringLiteral("#CriticalFrame { border: 4px solid red; }"));
  auto* frameLayout = new QVBoxLayout(frame);
  auto* label = new QLabel(Q(text), frame);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  frameLayout->addWidget(label);
  layout->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton(QStringLiteral("Print"), &dialog);
  auto* stop = new QPushButton(QStringLiteral("Stop Program Now"), &dialog);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  buttons->addWidget(print);
  buttons->addWidget(stop);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  print->setEnabled(state_.ports.printer->Available());
  // Cancel, the title-bar close and Escape all leave the answer at kCancel; only Stop Program Now
  // changes it.
  CriticalProblemAnswer answer = CriticalProblemAnswer::kCancel;
  // Capturing title and text by reference holds because exec below blocks until the dialog ends.
  // Print does not close the dialog.
  connect(print, &QPushButton::clicked, &dialog, [this, &title, &text] {
    PrintDocument document;
    document.title = title;
    PrintPage page;
    page.lines.push_back(title);
    page.lines.push_back("");
    // The printed page holds the title, a blank line, then the text wrapped at 90 characters, all
    // on one page.
    for (auto& line : WrapForPrinting(text, 90)) page.lines.push_back(line);
    document.pages.push_back(page);
    PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, document);
  });
  connect(stop, &QPushButton::clicked, &dialog, [&] {
    // The answer is set before accept, so exec's return sees it.
    answer = CriticalProblemAnswer::kStopProgram;
    dialog.accept();
  });
  connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  dialog.resize(640, 520);
  dialog.exec();
  return answer;
}

// Minimising sends a window-state change to changeEvent, which closes the spec screen.
void MainWindow::Minimise() { showMinimized(); }

}  // namespace ovw
