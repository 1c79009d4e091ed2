// The Engine Specs window (see engine_screen_window.h).
#include "ui/engine_screen_window.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/help_pages.h"
#include "screens/engine_import.h"
#include "ui/calc_menu_window.h"
#include "ui/comments_dialog.h"
#include "ui/engine_program_window.h"
#include "ui/help_window.h"
#include "ui/picture_view.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

// Table row index = block * kBlockRows + r; for example, block 1 with r 2 is row 9, shown as 10.
// The two blocks must cover exactly kPowerCurveRows rows, because RefreshTable and CellOf walk
// cells_ over that count.
constexpr int kBlockRows = 7;  // the table shows two blocks of seven rows side by side
inline constexpr char kEngineHelpPage[] = "HLPIENGN";

}  // namespace

// The EngineScreen is built before the SpecScreenWindow base, which is given a reference to it.
// The unique_ptr parameter keeps that reference valid until engine_ takes ownership.
EngineScreenWindow::EngineScreenWindow(AppState& state, QWidget* parent)
    : EngineScreenWindow(
          state, std::make_unique<EngineScreen>(state.core.specs, state.core.folder, *state.ports.dialogs),
          parent) {}

// Load fills the model before the fields are laid out from it. While the widgets are still being
// built, RefreshFromModel stops at its cc_ check, so a refresh reached during BuildFields touches
// no engine widget.
EngineScreenWindow::EngineScreenWindow(AppState& state, std::unique_ptr<EngineScreen> engine, QWidget* parent)
    : SpecScreenWindow(state, *engine, parent), engine_(std::move(engine)), files_(state, kKindEngine) {
  setObjectName(QStringLiteral("frmEngine"));
  engine_->Load();
  BuildFields();
  BuildEngineWidgets();
  BuildMenus();
  FinishLayout();
  resize(1040, 720);
}

// DetachFromModel runs while engine_ is still alive. Members are destroyed after this body and
// before the SpecScreenWindow base.
EngineScreenWindow::~EngineScreenWindow() { DetachFromModel(); }

// Searches every child QAction by exact caption text and returns the first match, or null if none
// matches.
QAction* EngineScreenWindow::Action(const QString& caption) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->text() == caption) return a;
  }
  return nullptr;
}

// Commands that can replace the specs go through RunEngineCommand, which reloads the screen
// afterwards. Add HP, Reduce HP and Re-Sort use RunCommand and then RefreshFromModel, without a
// reload.
void EngineScreenWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  connect(bar->addAction(QStringLiteral("Back")), &QAction::triggered, this, [this] { Back(); });

  QMenu* file = bar->addMenu(QStringLiteral("File"));
  auto add = [this](QMenu* menu, const char* caption, std::function<void()> run) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  add(file, "New Engine", [this] { RunEngineCommand([this] { files_.New(); }); });
  add(file, "Open Example Engine", [this] { RunEngineCommand([this] { files_.OpenExample(); }); });
  // The saved-file commands are always created but hidden unless files_ offers saved files. This
  // is decided once, when the menus are built.
  const bool saving = files_.SavedFilesOffered();
  add(file, "Open Saved Engine", [this] {
    RunEngineCommand([this] { files_.OpenSaved(); });
  })->setVisible(saving);
  add(file, "Save Engine", [this] { RunEngineCommand([this] { files_.Save(); }); })->setVisible(saving);
  add(file, "Save Engine As", [this] { RunEngineCommand([this] { files_.SaveAs(); }); })->setVisible(saving);
  file->addSeparator();
  add(file, "Windows Printer Setup", [this] { PrinterSetup(); });
  add(file, "Print", [this] { Print(engine_->EngineComment()); });

  QMenu* calc = bar->addMenu(QStringLiteral("Calculate/Edit"));
  add(calc, "Calculate Power Curve", [this] { RunEngineCommand([this] { OpenCalcMenu(state_, 6, this); }); });
  add(calc, "Add HP", [this] {
    RunCommand([this] { engine_->AddHp(); });
    RefreshFromModel();
  });
  add(calc, "Reduce HP", [this] {
    RunCommand([this] { engine_->ReduceHp(); });
    RefreshFromModel();
  });
  add(calc, "Re-Sort Power Curve Table", [this] {
    RunCommand([this] { engine_->ReSort(); });
    RefreshFromModel();
  });

  // The Torqwell import is given a callback that opens the Switch to Engine Program window over
  // this one. The window refreshes afterwards whatever the outcome.
  connect(bar->addAction(QStringLiteral("Load from Torqwell")), &QAction::triggered, this, [this] {
    RunCommand(
        [this] { LoadFromTorqwell(state_, *engine_, [this] { OpenEngineProgramWindow(state_, this); }); });
    RefreshFromModel();
  });
  connect(bar->addAction(QStringLiteral("Comments")), &QAction::triggered, this, [this] {
    RunEngineCommand([this] { CommentsDialog::Edit(state_.core.specs, CommentsOpener::kEngine, this); });
  });
  connect(bar->addAction(QStringLiteral("Help")), &QAction::triggered, this, [this] {
    RunCommand([this] {
      ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kEngineHelpPage, this,
                   ComponentWord(kKindEngine));
    });
  });
}

// The displacement extras go into the base's field grid. The table, the graph and the comment box
// are appended to the base's body layout, in that order.
void EngineScreenWindow::BuildEngineWidgets() {
  QWidget* central = centralWidget();
  // Beside the displacement: its Clc button and the CC and liter displays.
  QGridLayout* grid = FieldGrid();
  clc_ = new QPushButton(QStringLiteral("Clc"), central);
  clc_->setObjectName(QStringLiteral("ClcDisplacement"));
  clc_->setAccessibleName(QStringLiteral("Clc Cubic Inches"));
  connect(clc_, &QPushButton::clicked, this,
          [this] { RunEngineCommand([this] { OpenCalcMenu(state_, 9, this); }); });
  // The button's width is fixed at its caption's text width plus 24 pixels.
  clc_->setFixedWidth(clc_->fontMetrics().horizontalAdvance(QStringLiteral("Clc")) + 24);
  HideWhenPrinting(clc_);
  // The displays are read-only labels, wide enough for "99999.99". The event filter catches
  // presses on them, and eventFilter turns each press into DisplayClicked.
  auto display = [&](const char* name) {
    auto* label = new QLabel(central);
    label->setObjectName(QString::fromUtf8(name));
    label->setAccessibleName(QString::fromUtf8(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("99999.99")) + 12);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->installEventFilter(this);
    return label;
  };
  cc_ = display("CCs");
  liters_ = display("Liters");
  const int row = 1;  // the displacement's row: the hidden method list is row 0
  grid->addWidget(clc_, row, 2);
  grid->addWidget(new QLabel(QStringLiteral("CCs"), central), row, 3);
  grid->addWidget(cc_, row, 4);
  grid->addWidget(new QLabel(QStringLiteral("Liters"), central), row, 5);
  grid->addWidget(liters_, row, 6);
  grid->setColumnStretch(2, 0);
  // Column 7 takes the spare width, so the displacement row stays packed to the left.
  grid->setColumnStretch(7, 1);

  // The table in two blocks of seven rows, and the graph beside it.
  auto* middle = new QHBoxLayout;
  auto* tableBox = new QFrame(central);
  tableBox->setObjectName(QStringLiteral("PowerCurveTable"));
  auto* table = new QGridLayout(tableBox);
  table->setHorizontalSpacing(4);
  table->setVerticalSpacing(2);
  const int cellWidth = fontMetrics().horizontalAdvance(QStringLiteral("000000.0")) + 14;
  for (int block = 0; block < 2; ++block) {
    // Each block uses one column for row numbers followed by kEngineColumns cell columns. With
    // three columns, block 0 has its numbers in column 0 and cells in 1–3, and block 1 has its
    // numbers in column 4 and cells in 5–7.
    const int column0 = block * (kEngineColumns + 1) + 1;
    for (int c = 0; c < kEngineColumns; ++c) {
      auto* heading = new QLabel(QString::fromUtf8(EngineColumnHeading(c)), tableBox);
      heading->setAlignment(Qt::AlignCenter);
      table->addWidget(heading, 0, column0 + c);
    }
    for (int r = 0; r < kBlockRows; ++r) {
      const int row = block * kBlockRows + r;
      // Numbers are shown 1-based. Grid row r + 1 is used because row 0 holds the headings.
      auto* number = new QLabel(QString::number(row + 1), tableBox);
      number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->addWidget(number, r + 1, column0 - 1);
      for (int c = 0; c < kEngineColumns; ++c) {
        auto* cell = new QLineEdit(tableBox);
        cell->setObjectName(QStringLiteral("PowerCurve_%1_%2").arg(row).arg(c));
        cell->setAccessibleName(
            QStringLiteral("%1 row %2").arg(QString::fromUtf8(EngineColumnHeading(c))).arg(row + 1));
        cell->setFixedWidth(cellWidth);
        cell->setAlignment(Qt::AlignRight);
        cell->installEventFilter(this);
        // Each keystroke goes to CellEdited. The entry is checked only when the cell is left,
        // through CellLeft.
        connect(cell, &QLineEdit::textEdited, this,
                [this, row, c](const QString& text) { engine_->CellEdited(row, c, S(text)); });
        table->addWidget(cell, r + 1, column0 + c);
        cells_[row][c] = cell;
      }
    }
  }
  // This is block 1's row-number column; its minimum width keeps the two blocks apart.
  table->setColumnMinimumWidth(kEngineColumns + 1, 18);
  middle->addWidget(tableBox, 0, Qt::AlignTop);
  graphView_ = new PictureView(PictureView::Fit::kStretch, central);
  graphView_->setObjectName(QStringLiteral("EngineGraph"));
  graphView_->setAccessibleName(QStringLiteral("Torque and HP against RPM"));
  graphView_->SetPicture(&graph_);
  middle->addWidget(graphView_, 1);
  Body()->addLayout(middle, 1);

  auto* commentLabel = new QLabel(QStringLiteral("Engine Comments"), central);
  comment_ = new QPlainTextEdit(central);
  comment_->setObjectName(QStringLiteral("EngineComments"));
  comment_->setAccessibleName(QStringLiteral("Engine Comments"));
  comment_->setMaximumHeight(72);
  commentLabel->setBuddy(comment_);
  // settingComment_ is raised while RefreshFromModel writes the box. Only user edits set the
  // model's comment and mark the engine changed.
  connect(comment_, &QPlainTextEdit::textChanged, this, [this] {
    if (settingComment_) return;
    engine_->SetEngineComment(S(comment_->toPlainText()));
    engine_->MarkChanged();
  });
  Body()->addWidget(commentLabel);
  Body()->addWidget(comment_);
}

// cc_ is null until BuildEngineWidgets has run, so earlier calls refresh only the base's fields.
void EngineScreenWindow::RefreshFromModel() {
  SpecScreenWindow::RefreshFromModel();
  if (!cc_) return;  // still being built
  cc_->setText(Q(engine_->CcText()));
  liters_->setText(Q(engine_->LiterText()));
  RefreshTable();
  // The text is compared first so that a matching box keeps its caret and fires no textChanged.
  if (comment_->toPlainText() != Q(engine_->EngineComment())) {
    settingComment_ = true;
    comment_->setPlainText(Q(engine_->EngineComment()));
    settingComment_ = false;
  }
  RedrawGraph();
}

// Only cells whose text differs are rewritten, so a cell being typed in keeps its caret while the
// model's text matches it.
void EngineScreenWindow::RefreshTable() {
  for (int r = 0; r < kPowerCurveRows; ++r) {
    for (int c = 0; c < kEngineColumns; ++c) {
      const QString text = Q(engine_->Cell(r, c));
      if (cells_[r][c]->text() != text) cells_[r][c]->setText(text);
    }
  }
}

// drawnGraphVersion_ starts at -1, so the first refresh draws unless the model reports -1. Lines
// are thick only when engineGraphThickLines is exactly 1.
void EngineScreenWindow::RedrawGraph() {
  if (drawnGraphVersion_ == engine_->GraphVersion()) return;
  drawnGraphVersion_ = engine_->GraphVersion();
  engine_->DrawGraph(graph_, state_.core.config.engineGraphThickLines == 1);
  graphView_->update();
}

// The reload runs inside the same RunCommand as the command. The refresh follows once RunCommand
// has returned.
void EngineScreenWindow::RunEngineCommand(const std::function<void()>& command) {
  RunCommand([&] {
    command();
    engine_->Load();
  });
  RefreshFromModel();
}

void EngineScreenWindow::LeaveScreen() { engine_->Leave(); }

std::vector<int> EngineScreenWindow::OwnTips() const { return {kTipExampleEngines}; }

// Compares the widget against every table cell. On no match it returns false and leaves row and
// column untouched.
bool EngineScreenWindow::CellOf(QObject* widget, int& row, int& column) const {
  for (int r = 0; r < kPowerCurveRows; ++r) {
    for (int c = 0; c < kEngineColumns; ++c) {
      if (cells_[r][c] == widget) {
        row = r;
        column = c;
        return true;
      }
    }
  }
  return false;
}

// CellLeft runs inside a ChildWindowGuard scope that ends before the refresh. If the model asks
// for it, the focus returns to the left cell.
void EngineScreenWindow::LeaveCell(int row, int column) {
  CellLeaveResult result;
  {
    ChildWindowGuard guard(*this);
    result = engine_->CellLeft(row, column);
  }
  RefreshFromModel();
  if (result.focusBack) FocusCell(row, column);
}

// The focus is set from a zero-delay timer, so it lands after the focus change now under way. The
// QPointer skips the call if the cell was deleted in the meantime.
void EngineScreenWindow::FocusCell(int row, int column) {
  QPointer<QLineEdit> cell = cells_[row][column];
  QTimer::singleShot(0, this, [cell] {
    if (cell) cell->setFocus(Qt::OtherFocusReason);
  });
}

// Widgets that are not table cells need no commit here and return true. A refused cell returns
// false and may get the focus back. An accepted cell is entered again in the model, because the
// focus stays on it.
bool EngineScreenWindow::CommitOwnEntry(QWidget* focused) {
  int row = 0, column = 0;
  if (!CellOf(focused, row, column)) return true;
  CellLeaveResult result;
  {
    ChildWindowGuard guard(*this);
    result = engine_->CellLeft(row, column);
  }
  RefreshFromModel();
  if (!result.accepted) {
    if (result.focusBack) FocusCell(row, column);
    return false;
  }
  engine_->CellEntered(row, column);
  return true;
}

bool EngineScreenWindow::eventFilter(QObject* watched, QEvent* event) {
  // A press on either display goes to the model and is consumed.
  if ((watched == cc_ || watched == liters_) && event->type() == QEvent::MouseButtonPress) {
    ChildWindowGuard guard(*this);
    engine_->DisplayClicked();
    return true;
  }
  int row = 0, column = 0;
  if (!CellOf(watched, row, column)) return SpecScreenWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      engine_->CellEntered(row, column);
      break;
    // Losing focus to another window or a popup does not count as leaving, so switching windows or
    // opening a menu does not check the entry.
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) LeaveCell(row, column);
      break;
    }
    // For navigation keys, NextCell picks the target cell. Moving the focus there makes this
    // cell's FocusOut run LeaveCell, which can send the focus back if the entry is refused.
    case QEvent::KeyPress: {
      CellKey key;
      switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          key = CellKey::kEnter;
          break;
        case Qt::Key_Down:
          key = CellKey::kDown;
          break;
        case Qt::Key_Up:
          key = CellKey::kUp;
          break;
        case Qt::Key_Tab:
          key = CellKey::kTab;
          break;
        case Qt::Key_Backtab:
          key = CellKey::kBackTab;
          break;
        default:
          return SpecScreenWindow::eventFilter(watched, event);
      }
      const auto [r, c] = NextCell(row, column, key);
      cells_[r][c]->setFocus(Qt::TabFocusReason);
      return true;
    }
    default:
      break;
  }
  return SpecScreenWindow::eventFilter(watched, event);
}

}  // namespace ovw
