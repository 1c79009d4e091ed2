// The results window: lap-time labels, notes panel, the grid of the run and the commands around
// it. It lays them out and forwards every event to the ResultsWindow model.
#pragma once

#include <QMainWindow>
#include <functional>

#include "screens/results_window.h"
#include "ui/analysis_report_window.h"

class QAction;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ovw {

class HistoryWindowWidget;
class LapGraphWindow;

// What the results window needs from the main window.
struct ResultsWindowLinks {
  std::function<void()> restoreMainPictures;
  std::function<void()> refreshMainTitle;
};

class ResultsWindowWidget : public QMainWindow, private ResultsWindowView {
  Q_OBJECT
 public:
  ResultsWindowWidget(AppState& state, ResultsWindowLinks links, QWidget* parent = nullptr);
  ~ResultsWindowWidget() override;

  ResultsWindow& Model() { return model_; }
  QTableWidget* Grid() const { return grid_; }
  HistoryWindowWidget* History() const { return history_; }
  // The lap graph window, once Graph opened it.
  LapGraphWindow* GraphWindow() const { return graph_; }
  // The analysis report window, once Analyze Perf opened it.
  AnalysisReportWindow* AnalysisReport() const { return analysisReport_.Window(); }
  QString LapTimeText() const;
  QString NotesCaption() const;
  QString RunLine() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ResultsWindowView
  void SetTorqwellVisible(bool visible) override;
  void SetCaption(const std::string& caption) override;
  void SetGrid(const ResultsGrid& grid) override;
  void SetLapTimeLabels(const LapTimeLabels& labels) override;
  void SetNotesCaption(const std::string& caption) override;
  void SetRunLine(const std::string& line) override;
  void ShowWindow() override;
  void ShowTip(int tip) override;
  void SetHistoryDisplay(int state) override;
  // Analyze Suspension: the replay window over this lap.
  void AnalyzeSuspension();
  void ShowHistoryWindow() override;
  void HideHistoryWindow() override;
  void ShowAllComments() override;
  void FocusGraphButton() override;
  void ShowGraphWindow() override;
  void CloseWindow() override;
  void RestoreMainPictures() override;

  void BuildMenus();
  void SpreadColumns();

  AppState& state_;
  ResultsWindowLinks links_;
  ResultsWindow model_;
  QTableWidget* grid_ = nullptr;
  QLabel* timeCaptions_ = nullptr;
  QLabel* times_ = nullptr;
  QLabel* mphCaption_ = nullptr;
  QLabel* mph_ = nullptr;
  QLabel* notes_ = nullptr;
  QLabel* runLine_ = nullptr;
  QPushButton* graphButton_ = nullptr;
  QAction* torqwell_ = nullptr;
  std::array<QAction*, 3> historyStates_{};
  HistoryWindowWidget* history_ = nullptr;
  LapGraphWindow* graph_ = nullptr;
  DesktopAnalysisReport analysisReport_;
};

}  // namespace ovw
