// The roll-centre and camber table window, opened over the Front Suspension Specs screen: the
// upper and lower grids with their headings (and the "(new)", "(base)" and "Difference" rows
// when the baseline is shown), the menus Back, Print, Baseline, "Specs for Table Rows &&
// Columns" and Graph. The work is done by RcTableScreen; this window shows its grids, forwards
// the commands and snaps a row selection to whole groups.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "screens/app_state.h"
#include "screens/rc_table_screen.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTableWidget;

namespace ovw {

class RcTableWindow : public QDialog {
  Q_OBJECT
 public:
  RcTableWindow(AppState& state, FrontScreen& front, int kind, QWidget* parent = nullptr);

  RcTableScreen& Model() { return model_; }
  QTableWidget* Grid(int index) const { return grids_[index]; }
  QLabel* GridTitle(int index) const { return titles_[index]; }
  QMenuBar* MenuBar() const { return bar_; }
  QAction* Action(const QString& caption) const;
  QMenu* BaselineMenu() const { return baselineMenu_; }

  // Builds the table when it is out of date (with the hourglass) and shows it.
  void Activate();
  // Shows the table as the model holds it.
  void Refresh();
  // Back: in previous mode the table becomes the baseline, then the window closes.
  void Back();
  void PrintTable();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void BuildMenus();
  void RunBaseline(const std::function<void()>& command);
  void SelectionChanged(int grid);
  // Graph: the lines of the selected rows in the table graph window.
  void GraphSelectedRows();

  AppState& state_;
  RcTableScreen model_;
  QMenuBar* bar_ = nullptr;
  QMenu* baselineMenu_ = nullptr;
  std::array<QAction*, 4> checks_{};  // show, hide, previous, saved
  std::array<QTableWidget*, 2> grids_{};
  std::array<QLabel*, 2> titles_{};
  std::array<QLabel*, 2> columnLabels_{};
  bool snapping_ = false;
  bool closed_ = false;
};

// Opens the table of a kind modally over the front screen.
void OpenRcTableWindow(AppState& state, FrontScreen& front, int kind, QWidget* parent);

}  // namespace ovw
