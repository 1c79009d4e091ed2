// "Calculate Lap Times" on the desktop: the main window's button and Results menu run the lap
// calculation with its progress window and open the results window; the main window's summary
// lines and "Show All Comments" are filled and wired here too.
#pragma once

#include <QObject>
#include <array>

#include "screens/app_state.h"
#include "sim/lap_listener.h"

class QLabel;

namespace ovw {

class MainWindow;
class ResultsWindowWidget;

class ResultsController : public QObject, public CalculationView {
  Q_OBJECT
 public:
  // Becomes a child of the main window and enables the commands it serves there.
  ResultsController(MainWindow& main, AppState& state);

  // Button 6 and Results, "Calculate Lap Times".
  void CalculateLapTimes();
  // The results window; nothing before the first results were shown.
  ResultsWindowWidget* Results() const { return results_; }

  // CalculationView
  void CalculationStarted(bool hideMainPictures) override;
  void CalculationAbandoned() override;
  void ShowResults() override;

 private:
  MainWindow& main_;
  AppState& state_;
  ResultsWindowWidget* results_ = nullptr;
  bool waitCursor_ = false;
};

// Fills the main window's four summary labels from the current specs.
void ShowSummaryLines(const std::array<QLabel*, 4>& labels, const AppState& state);

}  // namespace ovw
