// The lap graph window: one quantity of the lap against time or distance for the current run,
// the last results or history tests, with its menus, arrow buttons, cursor, mouse zoom, the
// "Graph Scales" and "Edit Graph Title and Legend" dialogs, saving as PNG or PDF and printing.
// The LapGraph model does the work; this window forwards events and paints its picture.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

#include "core/picture.h"
#include "results/lap_graph.h"
#include "screens/app_state.h"
#include "screens/lap_graph_screen.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;
class QToolButton;

namespace ovw {

class HistoryWindowWidget;

// The graph area: paints the model's layout for its size and turns presses, drags and releases
// into the model's cursor and zoom box.
class GraphCanvas : public QWidget {
  Q_OBJECT
 public:
  GraphCanvas(LapGraph& graph, QWidget* parent);
  const Picture& CurrentPicture() const { return picture_; }
  // Where a point in graph units lands on the widget.
  QPoint WidgetPoint(double x, double y) const;

 signals:
  void CursorChanged();
  void ViewChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  LapGraph& graph_;
  Picture picture_;
};

class LapGraphWindow : public QMainWindow {
  Q_OBJECT
 public:
  LapGraphWindow(AppState& state, QWidget* parent = nullptr);

  LapGraph& Graph() { return graph_; }
  GraphCanvas* Canvas() const { return canvas_; }
  // The readouts as text (one line per series), also read by screen readers.
  QString ReadoutText() const;
  // Finds a menu item or toolbar button by its caption or tip.
  QAction* ActionNamed(const QString& caption) const;

  // Rebuilds the lines from the results, the baseline and the history log, and redraws.
  void Rebuild();
  // Writes the graph as it is on screen, on white, to a PNG or PDF file by its extension; false
  // (after saying so) when the file cannot be written.
  bool SaveGraph(const QString& path);
  // The printed page in colour or black and white (dashed lines) through the printer port.
  bool PrintGraph(bool colour);

  // The button commands, with Shift as held.
  void PanPressed(PanDirection direction, bool shift);
  void ZoomPressed(ZoomAxis axis, bool zoomIn, bool shift);
  void CursorMovePressed(bool right, bool shift);
  void CursorOnPressed();
  void CursorOffPressed();
  void FullViewPressed();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void Refresh();
  void ArrowTip();
  void SetData(int column);
  void SetAxis(bool distance);
  void SaveGraphAs();
  void ShowHistoryLog();
  void ShowScales();
  void EditLegend();
  void ZoomInstructions();
  void ApplyLevel();

  AppState& state_;
  LapGraph graph_;
  GraphCanvas* canvas_ = nullptr;
  QLabel* readouts_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QAction* historyItem_ = nullptr;
  QAction* lastItem_ = nullptr;
  QAction* cursorItem_ = nullptr;
  std::vector<QAction*> advanced_;  // hidden at Beginner level
  std::vector<QAction*> dataItems_;
  std::array<QAction*, 2> axisItems_{};
  HistoryWindowWidget* history_ = nullptr;
  bool tipShown_ = false;
  // The view of the last zoom, redrawn by View, "Zoom".
  bool zoomKept_ = false;
  std::array<double, 4> lastZoom_{};
};

// "Graph Scales": the manual scales of time and distance graphs and the autoscale switch.
class GraphScalesDialog : public QDialog {
  Q_OBJECT
 public:
  GraphScalesDialog(AppState& state, LapGraph& graph, QWidget* parent);
  QLineEdit* Entry(int i) const { return entries_[i]; }
  QLabel* Note() const { return note_; }

 private:
  void Refresh();
  void Left(int i);
  void OkPressed();

  AppState& state_;
  LapGraph& graph_;
  GraphScalesForm form_;
  std::array<QLineEdit*, GraphScalesForm::kEntries> entries_{};
  QLabel* note_ = nullptr;
};

// "Edit Graph Title and Legend": new names for the legend in place of the standard ones.
class GraphLegendDialog : public QDialog {
  Q_OBJECT
 public:
  // help: the graph's help page.
  GraphLegendDialog(LapGraph& graph, std::function<void()> help, QWidget* parent);

 private:
  void Show(int row);
  void Store();

  LapGraph& graph_;
  std::array<std::string, kMaxGraphSeries> names_;
  QListWidget* list_ = nullptr;
  QLineEdit* standard_ = nullptr;
  QLineEdit* newName_ = nullptr;
};

}  // namespace ovw
