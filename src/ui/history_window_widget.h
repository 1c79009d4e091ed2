// The "Test History" window: the table of the last 25 tests under the results, its menus, and
// the forwarding of clicks, closing and deactivation to the HistoryWindow model.
#pragma once

#include <QMainWindow>

#include "screens/history_window.h"

class QTableWidget;

namespace ovw {

class HistoryWindowWidget : public QMainWindow, private HistoryWindowView {
  Q_OBJECT
 public:
  // refreshMainTitle: what the main window does to name a retrieved vehicle.
  // fromGraphScreen: the graph window's history log, with the Graph? and Graph Title columns and
  // the graph menus; hidden is called whenever the window goes away (the graph then rebuilds).
  HistoryWindowWidget(AppState& state, std::function<void()> refreshMainTitle, QWidget* parent = nullptr,
                      bool fromGraphScreen = false, std::function<void()> hidden = {});

  HistoryWindow& Model() { return model_; }
  QTableWidget* Table() const { return table_; }
  // Shows the window with the log as it is now.
  void Open();
  // Moves the window to wanted (its top left), or as near as the screen there allows, and
  // shrinks it to that screen's free area when it is larger.
  void PlaceNear(const QPoint& wanted);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowTable(const HistoryTable& table) override;
  void HideWindow() override;
  void RefreshMainTitle() override;

  AppState& state_;
  std::function<void()> refreshMainTitle_;
  std::function<void()> hidden_;
  HistoryWindow model_;
  QTableWidget* table_ = nullptr;
  bool hiding_ = false;
};

}  // namespace ovw
