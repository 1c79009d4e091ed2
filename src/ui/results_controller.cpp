// "Calculate Lap Times" and the results window on the desktop (see results_controller.h).
#include "ui/results_controller.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "screens/lap_calculation.h"
#include "screens/main_summary.h"
#include "ui/comments_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/results_window_widget.h"

namespace ovw {

namespace {

// Looks an item up by the visible text of its top-level menu and of the item, with every '&'
// removed first, so "&Results" matches "Results"; the item text is also trimmed of surrounding
// spaces. It returns nullptr when no menu or item matches.
QAction* MenuAction(QMenuBar* bar, const QString& menu, const QString& text) {
  for (QAction* top : bar->actions()) {
    if (!top->menu() || top->text().remove(QLatin1Char('&')) != menu) continue;
    for (QAction* a : top->menu()->actions()) {
      if (a->text().remove(QLatin1Char('&')).trimmed() == text) return a;
    }
  }
  return nullptr;
}

}  // namespace

// Wiring happens here: the Calculate button is always enabled and connected, and the Results menu
// item only when it is found. Every push button whose text equals the Show All Comments caption
// opens the comments editor for the main screen.
ResultsController::ResultsController(MainWindow& main, AppState& state)
    : QObject(&main), main_(main), state_(state) {
  QPushButton* calculate = main.CommandButtonAt(kCmdCalculate);
  calculate->setEnabled(true);
  connect(calculate, &QPushButton::clicked, this, &ResultsController::CalculateLapTimes);
  if (QAction* a =
          MenuAction(main.menuBar(), QStringLiteral("Results"), QStringLiteral("Calculate Lap Times"))) {
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, &ResultsController::CalculateLapTimes);
  }
  for (QPushButton* b : main.findChildren<QPushButton*>()) {
    if (b->text() != Q(kShowAllCommentsCaption)) continue;
    b->setEnabled(true);
    connect(b, &QPushButton::clicked, this,
            [this] { CommentsDialog::Edit(state_.core.specs, CommentsOpener::kMainScreen, &main_); });
  }
}

void ResultsController::CalculateLapTimes() {
  // The comment being typed belongs to the vehicle the calculation runs for.
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  // This controller is handed to the calculation, so it can report the start of a run and show the
  // results.
  AppLapCalculation calculation(state_, this);
  calculation.CalculateLapTimes();
  // If the run leaves the wait cursor set, it is restored here so the pointer never stays busy
  // after the call returns.
  if (waitCursor_) {
    QApplication::restoreOverrideCursor();
    waitCursor_ = false;
  }
}

void ResultsController::CalculationStarted(bool) {
  // setOverrideCursor stacks, so the flag keeps one push per run and one matching restore.
  if (!waitCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
  waitCursor_ = true;
}

void ResultsController::CalculationAbandoned() {
  if (waitCursor_) QApplication::restoreOverrideCursor();
  waitCursor_ = false;
}

void ResultsController::ShowResults() {
  CalculationAbandoned();  // normal pointer before the window and its questions
  // The results window is created once, on the first results, as a child of the main window, and
  // reused after that.
  if (!results_) {
    ResultsWindowLinks links;
    links.refreshMainTitle = [this] { main_.setWindowTitle(Q(main_.Model().Title())); };
    results_ = new ResultsWindowWidget(state_, links, &main_);
  }
  results_->Model().ShowResults();
}

void ShowSummaryLines(const std::array<QLabel*, 4>& labels, const AppState& state) {
  const std::array<std::string, 4> lines = MainSummaryLines(state.core.specs, state.core.folder);
  // A null label is skipped, and its line is dropped.
  for (size_t i = 0; i < labels.size(); ++i) {
    if (labels[i]) labels[i]->setText(Q(lines[i]));
  }
}

}  // namespace ovw
