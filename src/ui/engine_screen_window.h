// The Engine Specs window: displacement with its CC and liter displays and Clc button, the
// clutch/flywheel list, the 14 x 3 power-curve table in two blocks of seven rows, the graph of
// torque and HP against RPM, the engine comment box, and the menus Back, File, Calculate/Edit,
// Load from Torqwell, Comments and Help. The work is done by EngineScreen and the component
// file commands; this window lays it out and forwards the events.
#pragma once

#include <array>
#include <memory>

#include "screens/component_files.h"
#include "screens/engine_screen.h"
#include "ui/spec_screen_window.h"

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ovw {

class PictureView;

class EngineScreenWindow : public SpecScreenWindow {
  Q_OBJECT
 public:
  explicit EngineScreenWindow(AppState& state, QWidget* parent = nullptr);
  ~EngineScreenWindow() override;

  EngineScreen& Engine() { return *engine_; }
  QLineEdit* CellEdit(int row, int column) const { return cells_[row][column]; }
  QLabel* CcDisplay() const { return cc_; }
  QLabel* LiterDisplay() const { return liters_; }
  PictureView* Graph() const { return graphView_; }
  const Picture& GraphPicture() const { return graph_; }
  QPlainTextEdit* CommentBox() const { return comment_; }
  QPushButton* ClcButton() const { return clc_; }
  // Menu commands by their captions, for the commands that are shown disabled and for tests.
  QAction* Action(const QString& caption) const;

  void RefreshFromModel() override;

 protected:
  void LeaveScreen() override;
  bool CommitOwnEntry(QWidget* focused) override;
  std::vector<int> OwnTips() const override;
  int TipZeroField() const override { return kClutchSpec; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The model is made before the window that lays out its fields.
  EngineScreenWindow(AppState& state, std::unique_ptr<EngineScreen> engine, QWidget* parent);
  void BuildMenus();
  void BuildEngineWidgets();
  void RefreshTable();
  void RedrawGraph();
  bool CellOf(QObject* widget, int& row, int& column) const;
  void LeaveCell(int row, int column);
  void FocusCell(int row, int column);
  // A command that may replace the engine's specs: the screen is loaded again afterwards.
  void RunEngineCommand(const std::function<void()>& command);

  std::unique_ptr<EngineScreen> engine_;
  ComponentFileCommands files_;
  std::array<std::array<QLineEdit*, kEngineColumns>, kPowerCurveRows> cells_{};
  QLabel* cc_ = nullptr;
  QLabel* liters_ = nullptr;
  QPushButton* clc_ = nullptr;
  QPlainTextEdit* comment_ = nullptr;
  PictureView* graphView_ = nullptr;
  Picture graph_;
  int drawnGraphVersion_ = -1;
  bool settingComment_ = false;
};

}  // namespace ovw
