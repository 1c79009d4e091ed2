// The Corner Jacking window: screw turns, a tire change or moved ballast and the corner weights,
// percentages and ride heights they give.
#pragma once

#include <QDialog>
#include <array>

#include "screens/corner_jacking_screen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QComboBox;

namespace ovw {

class CornerJackingWindow : public QDialog {
  Q_OBJECT
 public:
  CornerJackingWindow(AppState& app, QWidget* parent);
  CornerJackingScreen& Model() { return model_; }
  bool Start();
  QPushButton* UpButton(int corner) const { return up_[corner]; }
  QLabel* Label(const char* name) const;

 protected:
  void reject() override;

 private:
  void Refresh();
  QLineEdit* Entry(QWidget* parent, JackingRow row, int corner);

  AppState& app_;
  CornerJackingScreen model_;
  QTabWidget* tabs_ = nullptr;
  std::array<std::array<QLineEdit*, 4>, 3> entries_{};
  std::array<QPushButton*, 4> up_{}, down_{};
  std::array<QLabel*, 4> newWeights_{}, heights_{};
  QLineEdit* currentSize_ = nullptr;
  QLineEdit* newSize_ = nullptr;
  QComboBox* dimension_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QLabel* help_ = nullptr;
};

// Opens the window modally from the main window.
void ShowCornerJacking(AppState& app, QWidget* parent);

}  // namespace ovw
