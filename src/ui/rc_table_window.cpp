// The roll-centre and camber table window (see rc_table_window.h).
#include "ui/rc_table_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/print_layout.h"
#include "ui/calc_menu_window.h"
#include "ui/qt_text.h"
#include "ui/table_graph_window.h"

namespace ovw {

namespace {

// Menu number handed to OpenCalcMenu by "Specs for Table Rows && Columns".
inline constexpr int kTableSpecsMenu = 33;
// Twips of the first column as the table gives them, at 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;

}  // namespace

// model_ opens the table of the kind before any widget exists. Activate runs last because Refresh
// needs the menus, labels and both grids.
RcTableWindow::RcTableWindow(AppState& state, FrontScreen& front, int kind, QWidget* parent)
    : QDialog(parent), state_(state), model_(state.suspension, front, *state.ports.dialogs) {
  setObjectName(QStringLiteral("frmRCTable"));
  model_.Open(kind);
  auto* layout = new QVBoxLayout(this);
  bar_ = new QMenuBar(this);
  layout->setMenuBar(bar_);
  BuildMenus();
  // Grid 0 is the upper table and grid 1 the lower; each one's selection signal passes its own
  // index.
  for (int g = 0; g < 2; ++g) {
    columnLabels_[g] = new QLabel(this);
    columnLabels_[g]->setAlignment(Qt::AlignHCenter);
    layout->addWidget(columnLabels_[g]);
    titles_[g] = new QLabel(this);
    titles_[g]->setObjectName(g == 0 ? QStringLiteral("UpperTitle") : QStringLiteral("LowerTitle"));
    layout->addWidget(titles_[g]);
    auto* grid = new QTableWidget(this);
    grid->setObjectName(g == 0 ? QStringLiteral("UpperGrid") : QStringLiteral("LowerGrid"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // The grids are read-only and select whole rows in one contiguous block.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Rows are six pixels taller than the font.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    connect(grid, &QTableWidget::itemSelectionChanged, this, [this, g] { SelectionChanged(g); });
    grids_[g] = grid;
    layout->addWidget(grid, 1);
  }
  resize(1200, 760);
  Activate();
}

// Captions are compared exactly, & mnemonics included. The first match is returned, or nullptr
// when none matches.
QAction* RcTableWindow::Action(const QString& caption) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->text() == caption) return a;
  }
  return nullptr;
}

void RcTableWindow::BuildMenus() {
  connect(bar_->addAction(QStringLiteral("&Back")), &QAction::triggered, this, [this] { Back(); });
  connect(bar_->addAction(QStringLiteral("&Print")), &QAction::triggered, this, [this] { PrintTable(); });
  baselineMenu_ = bar_->addMenu(QStringLiteral("Baseline"));
  // Every Baseline item runs through RunBaseline, so the grids are refreshed after each one.
  auto add = [this](const char* caption, std::function<void()> run) {
    QAction* a = baselineMenu_->addAction(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] { RunBaseline(run); });
    return a;
  };
  checks_[0] = add("Show Baseline Data", [this] { model_.ShowBaseline(true); });
  checks_[1] = add("Hide Baseline Data", [this] { model_.ShowBaseline(false); });
  add("Baseline Comment", [this] { model_.BaselineComment(); });
  baselineMenu_->addSeparator();
  checks_[2] = add("Previous Table is Baseline Data", [this] { model_.PreviousIsBaseline(); });
  checks_[3] = add("Saved Table is Baseline Data", [this] { model_.SavedIsBaseline(); });
  baselineMenu_->addSeparator();
  add("Save This Data as Baseline", [this] { model_.SaveAsBaseline(); });
  for (QAction* a : checks_) a->setCheckable(true);
  // The check marks are set from the model each time the menu opens, not when an item is clicked,
  // so they always match the model's state.
  connect(baselineMenu_, &QMenu::aboutToShow, this, [this] {
    checks_[0]->setChecked(model_.BaselineShown());
    checks_[1]->setChecked(!model_.BaselineShown());
    checks_[2]->setChecked(!model_.SavedMode());
    checks_[3]->setChecked(model_.SavedMode());
  });
  connect(bar_->addAction(QStringLiteral("Specs for Table Rows && Columns")), &QAction::triggered, this,
          [this] {
            // After the calc menu closes, Activate rebuilds the table if the specs it changed put
            // the table out of date.
            OpenCalcMenu(state_, kTableSpecsMenu, this);
            Activate();
          });
  connect(bar_->addAction(QStringLiteral("&Graph")), &QAction::triggered, this,
          [this] { GraphSelectedRows(); });
}

void RcTableWindow::GraphSelectedRows() {
  // The rows are picked in either grid (a row stands for its right and left, or height and offset,
  // lines alike); every value column is graphed.
  for (QTableWidget* w : grids_) {
    const QList<QTableWidgetSelectionRange> ranges = w->selectedRanges();
    if (ranges.isEmpty()) continue;
    // Row 0 holds headings, so a selection of rows 0 to 3 graphs rows 1 to 3, and a selection of
    // row 0 alone moves on to the next grid. Columns start at 1, leaving out the caption column.
    const int first = std::max(1, ranges.front().topRow());
    const int last = ranges.front().bottomRow();
    if (last < first) continue;
    RcGraph graph = model_.Graph(first, last, 1, w->columnCount() - 1);
    // An empty graph shows nothing and no message either.
    if (!graph.lines.empty()) ShowTableGraph(state_, std::move(graph), this);
    return;
  }
  state_.ports.dialogs->Message(
      "", "Click on a row of the table (or drag over several rows) to pick what to graph.",
      Icon::Information);
}

void RcTableWindow::RunBaseline(const std::function<void()>& command) {
  // Refresh runs after every command, whether or not the command changed anything.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  command();
  QApplication::restoreOverrideCursor();
  Refresh();
}

void RcTableWindow::Activate() {
  // Once the window is closed, no activation rebuilds the table.
  if (closed_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool built = model_.Activate();
  QApplication::restoreOverrideCursor();
  // The grids are refilled only when the model reports that it built the table.
  if (built) Refresh();
}

void RcTableWindow::Refresh() {
  const RcTable& t = model_.Table();
  setWindowTitle(Q(t.caption));
  baselineMenu_->setTitle(Q(t.baselineMenuCaption));
  // 1500 twips give 100 px, the least width column 0 is allowed.
  const int first = t.firstColumnWidth / kTwipsPerPixel;
  QFont bold = font();
  bold.setBold(true);
  for (int g = 0; g < 2; ++g) {
    const RcGrid& grid = g == 0 ? t.upper : t.lower;
    const std::string& title = g == 0 ? t.upperTitle : t.lowerTitle;
    columnLabels_[g]->setText(Q(t.columnLabel));
    titles_[g]->setText(Q(title));
    QTableWidget* w = grids_[g];
    // While snapping_ is set, SelectionChanged ignores the selection signals from clearing and
    // refilling the grid.
    snapping_ = true;
    w->clearSelection();
    w->setRowCount(grid.rows);
    w->setColumnCount(grid.columns);
    w->setAccessibleName(Q(title));
    w->setAccessibleDescription(Q(t.columnLabel));
    for (int r = 0; r < grid.rows; ++r) {
      for (int c = 0; c < grid.columns; ++c) {
        auto* item = new QTableWidgetItem(Q(grid.At(r, c)));
        item->setTextAlignment(c == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                      : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        // Row 0 and column 0 are headings and are shown in bold.
        if (r == 0 || c == 0) item->setFont(bold);
        w->setItem(r, c, item);
      }
    }
    snapping_ = false;
    w->resizeColumnsToContents();
    w->setColumnWidth(0, std::max(first, w->columnWidth(0)));
    // Value columns are at least 64 px wide, even when their contents are narrower.
    for (int c = 1; c < grid.columns; ++c) w->setColumnWidth(c, std::max(w->columnWidth(c), 64));
  }
}

void RcTableWindow::SelectionChanged(int g) {
  if (snapping_) return;
  QTableWidget* w = grids_[g];
  const QList<QTableWidgetSelectionRange> ranges = w->selectedRanges();
  // Selections are snapped only while the baseline is shown.
  if (ranges.isEmpty() || !model_.Table().baselineShown) return;
  int first = ranges.front().topRow();
  int last = ranges.front().bottomRow();
  if (first == 0) return;  // the headings row
  const int wantFirst = first, wantLast = last;
  // Snap may widen the rows to whole groups, and the last row is kept inside the grid. The
  // selection is set again only when the range changed, with snapping_ set so the new selection
  // does not call back in here.
  model_.Snap(first, last);
  last = std::min(last, w->rowCount() - 1);
  if (first == wantFirst && last == wantLast) return;
  snapping_ = true;
  w->clearSelection();
  w->setRangeSelected(QTableWidgetSelectionRange(first, 0, last, w->columnCount() - 1), true);
  snapping_ = false;
}

void RcTableWindow::PrintTable() {
  // No comment means the user cancelled, and nothing is printed.
  std::optional<std::string> comment = model_.AskReportComment();
  if (!comment) return;
  PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, model_.PrintGrids(*comment));
}

void RcTableWindow::Back() {
  // Escape, the close box and the menu all reach Back, so closed_ makes sure model_.Close runs
  // only once.
  if (closed_) return;
  closed_ = true;
  model_.Close();
  // The base class's reject is called because this class's own reject leads back here.
  QDialog::reject();
}

void RcTableWindow::reject() { Back(); }

void RcTableWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Coming back to this window, for example from the calc menu or the graph, rebuilds the table if
  // it is out of date.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void RcTableWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Back();
    return;
  }
  QDialog::keyPressEvent(event);
}

void OpenRcTableWindow(AppState& state, FrontScreen& front, int kind, QWidget* parent) {
  // The window lives on the stack; exec blocks until Back closes it.
  RcTableWindow window(state, front, kind, parent);
  window.exec();
}

}  // namespace ovw
