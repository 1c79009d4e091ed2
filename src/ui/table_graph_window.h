// The table graph window ("Graph", maximised): the lines of the camber or roll-centre table's
// selected rows, with Back, Print (colour, black and white, printer setup), Options ("Options
// for Making Graphs"), Help and "Save Graph As...".
//
// Entry point: the table window makes its RcGraph with GraphTableRows and calls
// ShowTableGraph(state, graph, parent); the window keeps a copy of the lines and redraws them
// whenever its options change.
#pragma once

#include <QDialog>
#include <QMainWindow>

#include "core/picture.h"
#include "screens/app_state.h"
#include "screens/table_graph.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace ovw {

class TableGraphWindow : public QMainWindow {
  Q_OBJECT
 public:
  TableGraphWindow(AppState& state, RcGraph graph, QWidget* parent = nullptr);

  const Picture& CurrentPicture() const { return picture_; }
  const TableGraphOptions& Options() const { return options_; }
  // Writes the graph to a PNG or PDF file by its extension; false (after saying so) on failure.
  bool SaveGraph(const QString& path);
  bool PrintGraph(bool colour);
  // "Options for Making Graphs"; OK redraws with the choices.
  void ShowOptions();
  void SetOptions(const TableGraphOptions& options);

  void PrinterSetup();
  void ShowHelp();

 private:
  void Redraw();

  AppState& state_;
  RcGraph graph_;
  TableGraphOptions options_;
  Picture picture_;
  QWidget* canvas_ = nullptr;
};

// Opens the table graph over parent (deleted when closed) and returns it.
TableGraphWindow* ShowTableGraph(AppState& state, RcGraph graph, QWidget* parent);

class TableGraphOptionsDialog : public QDialog {
  Q_OBJECT
 public:
  TableGraphOptionsDialog(const TableGraphOptions& options, TableGraphWindow& window);
  TableGraphOptions Chosen() const;

 private:
  void Refresh();

  QRadioButton* colour_ = nullptr;
  QRadioButton* blackWhite_ = nullptr;
  QRadioButton* left_ = nullptr;
  QRadioButton* right_ = nullptr;
  QCheckBox* markers_ = nullptr;
  QRadioButton* standard_ = nullptr;
  QRadioButton* custom_ = nullptr;
  QLineEdit* title_ = nullptr;
  QLineEdit* newName_ = nullptr;
  QLineEdit* baseName_ = nullptr;
};

}  // namespace ovw
