// How a lap calculation reaches the layers above it without including them: the run end hands
// the new test to the history log, the calculation hands the finished run to whoever shows
// results, and the searches ask for laps. The state object wires the implementations.
#pragma once

#include <chrono>
#include <string>

namespace ovw {

// The test a normal run produced, as the history log keeps it. Texts are formatted as shown.
struct HistoryTest {
  std::string vehicleName;  // display name of the vehicle file (file name without folder)
  std::string highestRpm;   // highest engine RPM of the run, "#####0"
  std::string lowestRpm;    // the RPM text of row 0 (the apex)
  std::string lapTime;      // s, "######.00"
  std::string lapLength;    // ft, "######0"
  std::string infield;      // infield width as entered
  std::string banking;      // banking as entered
  std::string averageMph;   // "####0.0"
  std::chrono::system_clock::time_point when;
};

class LapRunListener {
 public:
  virtual ~LapRunListener() = default;
  // Every run end: the analysis report of the previous run is out of date.
  virtual void CloseAnalysisReport() {}
  // The end of a normal run outside a search and the automatic modes: keep the test in the
  // history log (with its test file), hide the history window unless it is always shown,
  // re-arm the results tips of a new run, and forget that the specs came from the log.
  virtual void LapRunEnded(const HistoryTest& test) = 0;
};

// The desktop's main screen and results window around a calculation. Every method may do
// nothing (the command-line program prints the results itself).
class CalculationView {
 public:
  virtual ~CalculationView() = default;
  // Hourglass pointer; hideMainPictures when the main screen's two pictures go away.
  virtual void CalculationStarted(bool /*hideMainPictures*/) {}
  // An abandoned run: the main screen's pictures come back, normal pointer.
  virtual void CalculationAbandoned() {}
  // A finished run outside a search and the automatic modes: show the results.
  virtual void ShowResults() {}
};

// One complete lap calculation with the specs as they are now, as the searches ask for it.
// Returns the last results row, -1 when the run was abandoned.
class LapRunner {
 public:
  virtual ~LapRunner() = default;
  virtual int CalculateLap() = 0;
};

}  // namespace ovw
