// The results window (see results_window_widget.h).
#include "ui/results_window_widget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "screens/torqwell_exchange.h"
#include "ui/analyze_suspension_window.h"
#include "ui/comments_dialog.h"
#include "ui/engine_program_window.h"
#include "ui/help_window.h"
#include "ui/history_window_widget.h"
#include "ui/lap_graph_window.h"
#include "ui/print_options_window.h"
#include "ui/qt_printer.h"
#include "ui/qt_text.h"
#include "ui/tip_window.h"

namespace ovw {

namespace {

// The three lines are joined with newlines, and no newline follows the last one.
QString Lines(const std::array<std::string, 3>& lines) {
  return Q(lines[0]) + QLatin1Char('\n') + Q(lines[1]) + QLatin1Char('\n') + Q(lines[2]);
}

// The label shows plain text, so markup characters appear as typed. Vertical centring is added to
// whatever horizontal alignment the caller passes.
QLabel* LabelBox(QWidget* parent, const char* name, Qt::Alignment align) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMargin(4);
  return label;
}

// The window's "Torqwell": back to Torqwell's window, or the switch window when it is gone.
ResultsWindowHooks TorqwellHooks(AppState& state, QWidget* window) {
  ResultsWindowHooks hooks;
  // The lambdas keep a reference to state and the window pointer, so both must outlive the hooks.
  // The fallback opens the engine program window, parented to this window.
  hooks.returnToTorqwell = [&state, window] {
    ReturnToTorqwell(state, true, [&state, window] { OpenEngineProgramWindow(state, window); });
  };
  return hooks;
}

}  // namespace

// The model receives this window as its view before the body builds any widget. The hooks only
// store the pointer at that point.
ResultsWindowWidget::ResultsWindowWidget(AppState& state, ResultsWindowLinks links, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      state_(state),
      links_(std::move(links)),
      model_(state, *this, TorqwellHooks(state, this)),
      analysisReport_(state, this) {
  setObjectName(QStringLiteral("frmDispGrid"));
  setAccessibleName(QStringLiteral("Test Results"));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);

  // Command buttons: the ones whose windows are not part of this program yet stay greyed.
  auto* commands = new QHBoxLayout;
  // Buttons are added left to right in the order they are created, and the stretch after them
  // keeps them packed to the left.
  auto button = [&](const char* caption, bool enabled) {
    auto* b = new QPushButton(QString::fromUtf8(caption), central);
    b->setEnabled(enabled);
    commands->addWidget(b);
    return b;
  };
  QPushButton* back = button("Back", true);
  graphButton_ = button("Graph", true);
  connect(graphButton_, &QPushButton::clicked, this, [this] { model_.GraphPressed(); });
  QPushButton* print = button("Print", true);
  connect(print, &QPushButton::clicked, this,
          [this] { PrintOptionsWindow::Open(state_, PrintOptionsStart::kResults, this); });
  QPushButton* suspension = button("Analyze Suspension", true);
  connect(suspension, &QPushButton::clicked, this, [this] { AnalyzeSuspension(); });
  QPushButton* perf = button("Analyze Perf", true);
  connect(perf, &QPushButton::clicked, this, [this] { AnalyzePerformance(state_, analysisReport_); });
  QPushButton* comments = button("Comments", true);
  commands->addStretch();
  layout->addLayout(commands);
  connect(back, &QPushButton::clicked, this, [this] { model_.BackPressed(); });
  connect(comments, &QPushButton::clicked, this, [this] { model_.CommentsPressed(); });

  // Lap times, speeds and the notes panel.
  auto* labels = new QHBoxLayout;
  timeCaptions_ = LabelBox(central, "LapTimeCaptions", Qt::AlignLeft);
  times_ = LabelBox(central, "LapTimes", Qt::AlignRight);
  mphCaption_ = LabelBox(central, "MphCaption", Qt::AlignCenter);
  mph_ = LabelBox(central, "LapMph", Qt::AlignRight);
  // Minimum widths keep the right-aligned numbers from being squeezed while the notes box takes
  // the spare width, with stretch 1.
  times_->setMinimumWidth(70);
  mph_->setMinimumWidth(60);
  labels->addWidget(timeCaptions_);
  labels->addWidget(times_);
  labels->addWidget(mphCaption_);
  labels->addWidget(mph_);
  auto* notesBox = new QGroupBox(QStringLiteral("Notes"), central);
  auto* notesLayout = new QHBoxLayout(notesBox);
  notes_ = new QLabel(notesBox);
  notes_->setObjectName(QStringLiteral("NotesSummary"));
  notes_->setWordWrap(true);
  notes_->setTextFormat(Qt::PlainText);
  auto* notesButton = new QPushButton(QStringLiteral("Notes"), notesBox);
  notesLayout->addWidget(notes_, 1);
  notesLayout->addWidget(notesButton);
  labels->addWidget(notesBox, 1);
  layout->addLayout(labels);
  connect(notesButton, &QPushButton::clicked, this, [this] { model_.NotesPressed(); });

  // Which car, track and run the results belong to.
  runLine_ = new QLabel(central);
  runLine_->setObjectName(QStringLiteral("RunLine"));
  runLine_->setTextFormat(Qt::PlainText);
  runLine_->setAccessibleName(QStringLiteral("Run"));
  layout->addWidget(runLine_);

  // The grid: heading row as the table's header, then the rows of the run.
  grid_ = new QTableWidget(kResultsGridRows - 1, kResultsGridColumns, central);
  grid_->setObjectName(QStringLiteral("ResultsGrid"));
  grid_->setAccessibleName(QStringLiteral("Results"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->setVisible(false);
  // The row height is the font height plus 6 pixels of padding.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  // Users cannot drag column widths; SpreadColumns sets them from the window width.
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QStringList headings;
  for (int c = 0; c < kResultsGridColumns; ++c) headings << Q(ResultsHeading(c));
  grid_->setHorizontalHeaderLabels(headings);
  layout->addWidget(grid_, 1);
  // The clicked table row is shifted by one back into model numbering.
  connect(grid_, &QTableWidget::cellClicked, this,
          [this](int row, int column) { model_.CellClicked(row + 1, column); });
  // Enter or Space on a cell shows its definition, as a click does.
  grid_->installEventFilter(this);
  setCentralWidget(central);

  // Escape is handled like Back, from anywhere in the window.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { model_.BackPressed(); });

  BuildMenus();
  resize(900, 680);
  // A new lap run makes the open report out of date.
  state_.results.closeAnalysisReport = [this] { analysisReport_.Close(); };
}

ResultsWindowWidget::~ResultsWindowWidget() { state_.results.closeAnalysisReport = nullptr; }

void ResultsWindowWidget::BuildMenus() {
  QAction* back = menuBar()->addAction(QStringLiteral("Back"));
  connect(back, &QAction::triggered, this, [this] { model_.BackPressed(); });
  QAction* graph = menuBar()->addAction(QStringLiteral("Graph"));
  connect(graph, &QAction::triggered, this, [this] { model_.GraphPressed(); });

  QMenu* print = menuBar()->addMenu(QStringLiteral("Print"));
  // Each item opens the print options window at its own starting page. Only Program Printer Setup
  // gets Ctrl+P.
  const std::pair<const char*, PrintOptionsStart> opens[] = {
      {"Print Results", PrintOptionsStart::kResults},
      {"Print Blank Worksheet", PrintOptionsStart::kWorksheet},
      {"Program Printer Setup", PrintOptionsStart::kSetup}};
  for (const auto& [item, start] : opens) {
    QAction* a = print->addAction(QString::fromUtf8(item));
    connect(a, &QAction::triggered, this,
            [this, start = start] { PrintOptionsWindow::Open(state_, start, this); });
    if (start == PrintOptionsStart::kSetup) a->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  }
  connect(print->addAction(QStringLiteral("Windows Printer Setup")), &QAction::triggered, this,
          [this] { RunPrinterSetup(*state_.ports.printer, state_.core.config.printerOrientation); });
  QAction* suspension = menuBar()->addAction(QStringLiteral("Analyze &Suspension"));
  suspension->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  connect(suspension, &QAction::triggered, this, [this] { AnalyzeSuspension(); });
  QAction* perf = menuBar()->addAction(QStringLiteral("&Analyze Perf"));
  perf->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
  connect(perf, &QAction::triggered, this, [this] { AnalyzePerformance(state_, analysisReport_); });

  QMenu* history = menuBar()->addMenu(QStringLiteral("History"));
  const char* states[] = {"Hide History", "Show History Now", "Always Show History"};
  // Indices 0 to 2 are passed to the model as the history display state. SetHistoryDisplay later
  // checks exactly one of the three items.
  for (int s = 0; s < 3; ++s) {
    QAction* a = history->addAction(QString::fromUtf8(states[s]));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, s] { model_.SetHistoryDisplay(s); });
    historyStates_[s] = a;
  }
  history->addSeparator();
  connect(history->addAction(QStringLiteral("Clear History")), &QAction::triggered, this,
          [this] { model_.ClearHistoryPressed(); });

  QAction* help = menuBar()->addAction(QStringLiteral("Help(F1)"));
  help->setShortcut(QKeySequence(Qt::Key_F1));
  connect(help, &QAction::triggered, this,
          [this] { ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kHelpPageResults, this); });
  // Torqwell stays hidden until the model calls SetTorqwellVisible.
  torqwell_ = menuBar()->addAction(QStringLiteral("Torqwell"));
  torqwell_->setVisible(false);
  connect(torqwell_, &QAction::triggered, this, [this] { model_.TorqwellPressed(); });
}

QString ResultsWindowWidget::LapTimeText() const { return times_->text(); }
QString ResultsWindowWidget::RunLine() const { return runLine_->text(); }

// Return, keypad Enter and Space on the current cell open the same definition as a click, again
// with the row shifted by one. The key is consumed so the table does not act on it. Without a
// current cell, the event goes to the base filter.
bool ResultsWindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (opens && grid_->currentRow() >= 0 && grid_->currentColumn() >= 0) {
      model_.CellClicked(grid_->currentRow() + 1, grid_->currentColumn());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
QString ResultsWindowWidget::NotesCaption() const { return notes_->text(); }

// Column widths are proportional to each column's twips share of the viewport width, which leaves
// out the scroll bar. For example, columns of 1000 and 3000 twips in an 800-pixel viewport get 200
// and 600 pixels. Integer division can leave a few pixels unused.
void ResultsWindowWidget::SpreadColumns() {
  int total = 0;
  for (int c = 0; c < kResultsGridColumns; ++c) total += ResultsColumnTwips(c);
  const int width = grid_->viewport()->width();
  for (int c = 0; c < kResultsGridColumns; ++c)
    grid_->setColumnWidth(c, width * ResultsColumnTwips(c) / total);
}

void ResultsWindowWidget::resizeEvent(QResizeEvent* event) {
  // The base class runs first so the viewport already has its new width when the columns are
  // spread.
  QMainWindow::resizeEvent(event);
  SpreadColumns();
}

void ResultsWindowWidget::closeEvent(QCloseEvent* event) {
  // The model hears of every close, however it was started, and the close is always accepted.
  model_.Closed();
  event->accept();
}

// ResultsWindowView

void ResultsWindowWidget::SetTorqwellVisible(bool visible) {
  torqwell_->setVisible(visible);
  // Enabled state follows visibility, so the hidden item's action cannot be triggered.
  torqwell_->setEnabled(visible);
}

void ResultsWindowWidget::SetCaption(const std::string& caption) { setWindowTitle(Q(caption)); }

void ResultsWindowWidget::SetGrid(const ResultsGrid& grid) {
  // Items are created on the first fill, right-aligned, and reused after that. Model rows 1 to
  // kResultsGridRows - 1 fill table rows 0 onward.
  for (int r = 1; r < kResultsGridRows; ++r) {
    for (int c = 0; c < kResultsGridColumns; ++c) {
      QTableWidgetItem* item = grid_->item(r - 1, c);
      if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(r - 1, c, item);
      }
      item->setText(Q(grid.Cell(r, c)));
    }
  }
  // Each new grid is shown from its first row.
  grid_->scrollToTop();
}

void ResultsWindowWidget::SetLapTimeLabels(const LapTimeLabels& labels) {
  // Captions, times and speeds are three lines each so they line up row by row; the speed caption
  // is a single line.
  timeCaptions_->setText(Lines(labels.timeCaptions));
  times_->setText(Lines(labels.times));
  mphCaption_->setText(Q(labels.mphCaption));
  mph_->setText(Lines(labels.mph));
}

void ResultsWindowWidget::SetNotesCaption(const std::string& caption) { notes_->setText(Q(caption)); }

void ResultsWindowWidget::SetRunLine(const std::string& line) { runLine_->setText(Q(line)); }

void ResultsWindowWidget::ShowWindow() {
  // The window is raised and activated so a window already open comes to the front. Columns are
  // spread after show, once the viewport has its real width.
  show();
  raise();
  activateWindow();
  SpreadColumns();
}

// Tip 2 points at Analyze Suspension with its blue line; the others stand beside the table.
void ResultsWindowWidget::ShowTip(int tip) {
  // Only the Analyze Suspension tip looks for its button by caption. Every other tip, or a missing
  // button, falls back to the central widget.
  std::vector<QWidget*> targets;
  for (QPushButton* b : findChildren<QPushButton*>()) {
    if (tip == kTipAnalyzeSuspension && b->text() == QStringLiteral("Analyze Suspension"))
      targets.push_back(b);
  }
  if (targets.empty()) targets.push_back(centralWidget());
  QtTipDisplay display(*state_.ports.dialogs, this, targets);
  ShowHelpTip(state_.core.config.tips, display, tip);
}

void ResultsWindowWidget::AnalyzeSuspension() {
  // The suspension window opens only when MayAnalyzeSuspension allows it for the current state.
  if (MayAnalyzeSuspension(state_)) ShowAnalyzeSuspension(state_, this);
}

void ResultsWindowWidget::SetHistoryDisplay(int state) {
  // Exactly the item at index state is checked; any value outside 0 to 2 leaves all three
  // unchecked.
  for (int s = 0; s < 3; ++s) historyStates_[s]->setChecked(s == state);
}

void ResultsWindowWidget::ShowHistoryWindow() {
  // The history window is created once, carrying the main-title refresh link, and reopened after
  // that.
  if (!history_) history_ = new HistoryWindowWidget(state_, links_.refreshMainTitle, this);
  history_->Open();
  // Under the results: the history window sits below the grid's window, as far as the screen
  // allows.
  history_->PlaceNear(QPoint(frameGeometry().left(), frameGeometry().bottom() + 8));
}

void ResultsWindowWidget::HideHistoryWindow() {
  // Hiding keeps the window and its contents for the next show.
  if (history_) history_->hide();
}

void ResultsWindowWidget::ShowAllComments() {
  CommentsDialog::Edit(state_.core.specs, CommentsOpener::kResults, this);
}

void ResultsWindowWidget::ShowGraphWindow() {
  // The graph is created once but rebuilt on every show, so it reflects the latest run.
  if (!graph_) graph_ = new LapGraphWindow(state_, this);
  graph_->Rebuild();
  graph_->show();
  graph_->raise();
  graph_->activateWindow();
}

void ResultsWindowWidget::FocusGraphButton() {
  // After a definition, Enter goes on to the graph.
  graphButton_->setFocus();
}

void ResultsWindowWidget::CloseWindow() { close(); }

void ResultsWindowWidget::RestoreMainPictures() {
  // Nothing happens when the link is not set.
  if (links_.restoreMainPictures) links_.restoreMainPictures();
}

}  // namespace ovw
