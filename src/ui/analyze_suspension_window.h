// The Analyze Suspension window: the front view and the gauges of the lap replay, its commands
// and menus, a timer that asks the model for one step at a time while the replay runs.
#pragma once

#include <QDialog>
#include <array>

#include "screens/analyze_suspension.h"

class QLabel;
class QTimer;
class QAction;
class QPushButton;

namespace ovw {

class PictureView;

class AnalyzeSuspensionWindow : public QDialog {
  Q_OBJECT
 public:
  AnalyzeSuspensionWindow(AppState& app, QWidget* parent);
  AnalyzeSuspensionScreen& Model() { return model_; }
  // Opens the replay (the window shows it when exec'd or shown).
  void Start();
  QLabel* Label(const char* name) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void changeEvent(QEvent* event) override;

 private:
  void Refresh();
  void AfterCommand();
  void PrintWindow();

  AppState& app_;
  AnalyzeSuspensionScreen model_;
  QTimer* timer_;
  PictureView* front_;
  PictureView* gauges_;
  QAction* faster_ = nullptr;
  QAction* slower_ = nullptr;
  QAction* extension_ = nullptr;
  QAction* noExtension_ = nullptr;
  QAction* asCar_ = nullptr;
  QAction* asTruck_ = nullptr;
  QAction* showBaseline_ = nullptr;
  QAction* hideBaseline_ = nullptr;
  QPushButton* continuous_ = nullptr;
  std::array<QLabel*, 4> deflections_{};
  std::array<QLabel*, 4> loads_{};
  bool closing_ = false;
};

// Opens the window modally from the results window.
void ShowAnalyzeSuspension(AppState& app, QWidget* parent);

}  // namespace ovw
