// The "Test History" window (see history_window_widget.h).
#include "ui/history_window_widget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/print_layout.h"
#include "results/results_display.h"
#include "screens/lap_calculation.h"
#include "screens/print_options.h"
#include "ui/help_window.h"
#include "ui/qt_printer.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

// Pixel widths the columns start from, before their captions widen them. The separators are
// not shown: each column on screen has its caption. The graph columns serve the graph screen
// only and are not shown elsewhere.
int ColumnWidth(int column) {
  // Starting widths in pixels, before the caption check in the constructor can widen them. The
  // title column is widest at 230, and every column not named here takes 56.
  switch (column) {
    case kHistTitle:
      return 230;
    case kHistGraph:
      return 55;
    case kHistGraphTitle:
      return 130;
    case kHistSave:
      return 48;
    default:
      return 56;
  }
}

// Separator columns are never shown, and Graph? and Graph Title are shown only in the graph
// screen's log. Every other column is always shown.
bool ColumnShown(int column, bool fromGraphScreen) {
  if (IsHistorySeparator(column)) return false;
  if (column == kHistGraph || column == kHistGraphTitle) return fromGraphScreen;
  return true;
}

}  // namespace

// The model gets this widget as its view and a callback that retrieves a history test by index.
// The callback and the widget both keep a reference to state, so state must outlive the window.
HistoryWindowWidget::HistoryWindowWidget(AppState& state, std::function<void()> refreshMainTitle,
                                         QWidget* parent, bool fromGraphScreen, std::function<void()> hidden)
    : QMainWindow(parent, Qt::Window),
      state_(state),
      refreshMainTitle_(std::move(refreshMainTitle)),
      hidden_(std::move(hidden)),
      model_(
          state, state.history.log, *this, [&state](int index) { return RetrieveHistoryTest(state, index); },
          fromGraphScreen) {
  setObjectName(QStringLiteral("frmHistory"));
  setWindowTitle(QStringLiteral("Test History"));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  // The grid has one row fewer than the model's table: model row 1 is grid row 0, and model row 0
  // is not shown. The +1 in the click handlers and the r-1 in ShowTable both depend on this.
  table_ = new QTableWidget(kHistoryTableRows - 1, kHistoryTableColumns, central);
  table_->setObjectName(QStringLiteral("HistoryGrid"));
  table_->setAccessibleName(QStringLiteral("Test History"));
  // Cells are read-only; clicks and double clicks go to the model instead of editing.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->setVisible(false);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QStringList captions;
  for (int c = 0; c < kHistoryTableColumns; ++c) captions << Q(HistoryCaption(c));
  table_->setHorizontalHeaderLabels(captions);
  // Every caption shows whole: a column is at least as wide as its caption.
  const QFontMetrics header(table_->horizontalHeader()->font());
  for (int c = 0; c < kHistoryTableColumns; ++c) {
    // Caption width plus two average characters plus 8 pixels. For example, a 60-pixel caption
    // with 7-pixel characters needs 82, which beats the default 56.
    const int captionWidth = header.horizontalAdvance(captions[c]) + 2 * header.averageCharWidth() + 8;
    table_->setColumnWidth(c, std::max(ColumnWidth(c), captionWidth));
    // Hidden columns keep their widths, but the window width below leaves them out.
    table_->setColumnHidden(c, !ColumnShown(c, model_.FromGraphScreen()));
  }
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
  connect(print->addAction(QStringLiteral("Print History")), &QAction::triggered, this,
          [this] { PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, HistoryPrintout(state_)); });
  connect(print->addAction(QStringLiteral("Windows Printer Setup")), &QAction::triggered, this,
          [this] { RunPrinterSetup(*state_.ports.printer, state_.core.config.printerOrientation); });
  // Only the graph screen's log gets the graph commands. Choice 0 is also what Graph These Tests
  // sends.
  if (fromGraphScreen) {
    QAction* graphThese = menuBar()->addAction(QStringLiteral("Graph These Tests   "));
    connect(graphThese, &QAction::triggered, this, [this] { model_.GraphTests(0); });
    QMenu* options = menuBar()->addMenu(QStringLiteral("Graph Options   "));
    for (int choice = 0; choice < 3; ++choice) {
      // "&&" shows one ampersand in a menu.
      QAction* item = options->addAction(Q(HistoryWindow::kGraphMenuCaptions[choice]));
      connect(item, &QAction::triggered, this, [this, choice] { model_.GraphTests(choice); });
    }
  }
  connect(menuBar()->addAction(QStringLiteral("Help")), &QAction::triggered, this,
          [this] { ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kHelpPageHistory, this); });

  // The window gets the width of the shown columns plus the frame on both sides and a vertical
  // scroll bar, so at first nothing scrolls sideways. The height starts at 420.
  int tableWidth = 2 * table_->frameWidth() + table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int c = 0; c < kHistoryTableColumns; ++c) {
    if (!table_->isColumnHidden(c)) tableWidth += table_->columnWidth(c);
  }
  const QMargins margins = layout->contentsMargins();
  resize(tableWidth + margins.left() + margins.right(), 420);
}

void HistoryWindowWidget::Open() {
  // The model refreshes the table before the window appears.
  model_.Redraw();
  show();
  raise();
}

void HistoryWindowWidget::PlaceNear(const QPoint& wanted) {
  // Uses the screen under the wanted point, or else the window's current screen.
  QScreen* screen = QGuiApplication::screenAt(wanted);
  if (!screen) screen = this->screen();
  const QRect available = screen->availableGeometry();
  // The frame (title bar and borders) counts too, once the window has one.
  const QSize frameExtra = frameGeometry().size() - size();
  // The frame is taken off the screen's free size first, so the client size plus the frame fits on
  // the screen.
  QSize fitted = size().boundedTo(available.size() - frameExtra);
  resize(fitted);
  const QSize outer = fitted + frameExtra;
  // The top left is clamped so the outer rectangle stays inside. For example, with a free area
  // from 0 to 1919 and an outer width of 800, a wanted x of 1500 gives min(1500, 1920-800) = 1120.
  const int x = std::clamp(wanted.x(), available.left(), available.right() + 1 - outer.width());
  const int y = std::clamp(wanted.y(), available.top(), available.bottom() + 1 - outer.height());
  move(x, y);
}

// Model rows 1 and up fill grid rows 0 and up. Items are created on first use and then reused,
// with only their text changing.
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
  // hiding_ is set only while hide() runs, so a close event in that span is accepted without
  // asking the model. The hidden callback runs once the window is gone.
  hiding_ = true;
  hide();
  hiding_ = false;
  if (hidden_) hidden_();
}

void HistoryWindowWidget::RefreshMainTitle() {
  if (refreshMainTitle_) refreshMainTitle_();
}

void HistoryWindowWidget::closeEvent(QCloseEvent* event) {
  // Any other close, such as the title bar's X, is up to the model: if CloseRequested returns
  // false, the window stays open.
  if (hiding_ || model_.CloseRequested()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void HistoryWindowWidget::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Only losing activation while still visible matters. Gaining activation, or an event on a
  // hidden window, returns at once.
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
