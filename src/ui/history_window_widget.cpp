// The "Test History" window (see history_window_widget.h).
#include "ui/history_window_widget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "results/results_display.h"
#include "screens/lap_calculation.h"
#include "ui/help_window.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

// Pixel widths of the table's columns; the graph columns are almost hidden outside the graph
// screen, the separators are narrow.
int ColumnWidth(int column, bool fromGraphScreen) {
  if (IsHistorySeparator(column)) return 6;
  switch (column) {
    case kHistTitle:
      return 230;
    case kHistGraph:
      return fromGraphScreen ? 55 : 8;
    case kHistGraphTitle:
      return fromGraphScreen ? 130 : 8;
    case kHistSave:
      return 48;
    default:
      return 56;
  }
}

}  // namespace

HistoryWindowWidget::HistoryWindowWidget(AppState& state, std::function<void()> refreshMainTitle,
                                         QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      state_(state),
      refreshMainTitle_(std::move(refreshMainTitle)),
      model_(state, state.history.log, *this,
             [&state](int index) { return RetrieveHistoryTest(state, index); }) {
  setObjectName(QStringLiteral("frmHistory"));
  setWindowTitle(QStringLiteral("Test History"));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  table_ = new QTableWidget(kHistoryTableRows - 1, kHistoryTableColumns, central);
  table_->setObjectName(QStringLiteral("HistoryGrid"));
  table_->setAccessibleName(QStringLiteral("Test History"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->setVisible(false);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QStringList captions;
  for (int c = 0; c < kHistoryTableColumns; ++c) captions << Q(HistoryCaption(c));
  table_->setHorizontalHeaderLabels(captions);
  for (int c = 0; c < kHistoryTableColumns; ++c)
    table_->setColumnWidth(c, ColumnWidth(c, model_.FromGraphScreen()));
  layout->addWidget(table_, 1);
  auto* hint = new QLabel(Q(kHistoryHint), central);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  setCentralWidget(central);

  connect(table_, &QTableWidget::cellClicked, this,
          [this](int row, int column) { model_.CellClicked(row + 1, column); });
  connect(table_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { model_.RowDoubleClicked(row + 1); });

  QAction* dontShow = menuBar()->addAction(QStringLiteral("Don't Show History   "));
  connect(dontShow, &QAction::triggered, this, [this] { model_.DontShowHistory(); });
  QAction* clear = menuBar()->addAction(QStringLiteral("Clear (erase) History   "));
  connect(clear, &QAction::triggered, this, [this] { model_.ClearHistory(); });
  QMenu* print = menuBar()->addMenu(QStringLiteral("Print   "));
  // Printing arrives with the print options; the commands are there to be seen.
  print->addAction(QStringLiteral("Print History"))->setEnabled(false);
  print->addAction(QStringLiteral("Windows Printer Setup"))->setEnabled(false);
  connect(menuBar()->addAction(QStringLiteral("Help")), &QAction::triggered, this,
          [this] { ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kHelpPageHistory, this); });

  resize(960, 420);
}

void HistoryWindowWidget::Open() {
  model_.Redraw();
  show();
  raise();
}

void HistoryWindowWidget::ShowTable(const HistoryTable& table) {
  for (int r = 1; r < kHistoryTableRows; ++r) {
    for (int c = 0; c < kHistoryTableColumns; ++c) {
      QTableWidgetItem* item = table_->item(r - 1, c);
      if (!item) {
        item = new QTableWidgetItem;
        table_->setItem(r - 1, c, item);
      }
      item->setText(Q(table.Cell(r, c)));
    }
  }
}

void HistoryWindowWidget::HideWindow() {
  hiding_ = true;
  hide();
  hiding_ = false;
}

void HistoryWindowWidget::RefreshMainTitle() {
  if (refreshMainTitle_) refreshMainTitle_();
}

void HistoryWindowWidget::closeEvent(QCloseEvent* event) {
  if (hiding_ || model_.CloseRequested()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void HistoryWindowWidget::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible()) return;
  // Look once the other window is active: a question or input box of this window's own
  // commands does not count as leaving it.
  QTimer::singleShot(0, this, [this] {
    if (!isVisible() || isActiveWindow() || QApplication::activeModalWidget() != nullptr) return;
    if (QApplication::activeWindow() == nullptr) return;  // another program: not a deactivation here
    model_.Deactivated();
  });
}

}  // namespace ovw
