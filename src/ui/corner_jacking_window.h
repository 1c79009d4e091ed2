// The Corner Jacking window: screw turns, a tire change or moved ballast and the corner weights,
// percentages and ride heights they give.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "screens/corner_jacking_screen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QComboBox;

namespace ovw {

class PictureView;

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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Location {
    QComboBox* ahead = nullptr;
    QLineEdit* distance = nullptr;
    QComboBox* side = nullptr;
    QLineEdit* lateral = nullptr;
  };

  void Refresh();
  QLineEdit* Entry(QWidget* parent, JackingRow row, int corner);
  // A typed entry of tabs 1 and 2: checked when left; a refused value keeps the focus.
  void CheckedEntry(QLineEdit* e, JackingEntry entry);
  // The help line shows this text while the widget has the focus.
  void Explain(QWidget* w, std::function<std::string()> help);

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
  QLabel* amountCaption_ = nullptr;
  std::array<Location, 2> location_{};
  PictureView* topView_ = nullptr;
  std::map<QWidget*, std::function<std::string()>> helps_;
};

// Opens the window modally from the main window.
void ShowCornerJacking(AppState& app, QWidget* parent);

}  // namespace ovw
