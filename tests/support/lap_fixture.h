// A late model on a quarter-mile oval, complete enough for every input check, and a harness that
// runs lap calculations on it against a temporary program folder with scripted dialogs.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/system_ports.h"
#include "sim/lap_simulation.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw::test {

// Specs are written as text by menu and index; any index not set here keeps the value the store
// already held.
inline void FillLateModel(SpecStore& s) {
  s.SetText(1, 0, "0");
  s.SetText(1, 1, "350");
  s.SetText(1, 2, "0");
  const char* curve[][3] = {{"3000", "380", "217"}, {"3500", "395", "263"}, {"4000", "410", "312"},
                            {"4500", "415", "356"}, {"5000", "410", "390"}, {"5500", "395", "414"},
                            {"6000", "370", "423"}, {"6500", "335", "415"}};
  // The bound 8 matches the rows of curve, and each row goes into powerCurve as its three texts in
  // the order given.
  for (int r = 0; r < 8; ++r) s.powerCurve[r] = {curve[r][0], curve[r][1], curve[r][2]};
  const char* vehicle[] = {"3000", "52", "55", "50", "17", "104", "4.86", "0",  "0",  "0.4",
                           ".1",   "20", "0",  "1",  "3",  "50",  "88",   "89", "10", "100"};
  // The 20 texts go to vehicle indices 0 to 19 in order, so inserting one value shifts every later
  // one.
  for (int i = 0; i < 20; ++i) s.SetText(2, i, vehicle[i]);
  s.SetText(3, 34, "400");
  s.SetText(3, 39, "31.5");
  s.SetText(3, 43, "300");
  s.SetText(3, 48, "31.5");
  s.SetText(4, 0, "0");
  s.SetText(4, 1, "175");
  s.SetText(4, 2, "31");
  s.SetText(4, 3, "10");
  s.SetText(4, 9, "200");
  s.SetText(4, 10, "31");
  s.SetText(4, 11, "10");
  const char* conditions[] = {"0", "29.92", "70",  "50", "500", "5", "0",
                              "0", "1320",  "200", "12", "0",   "2", "2"};
  for (int i = 0; i < 14; ++i) s.SetText(5, i, conditions[i]);
  // Records the vehicle file as a full path and a bare file name; nothing here creates that file.
  s.files[kKindVehicle] = {"/tmp/Late Model.QVK", "Late Model.QVK"};
}

class FixedClock : public Clock {
 public:
  // Returns one fixed instant, so anything the run stamps with the time is the same on every run.
  std::chrono::system_clock::time_point Now() override {
    return std::chrono::system_clock::from_time_t(1797195900);
  }
};

// Records what the run hands up.
class RecordingListener : public LapRunListener {
 public:
  void CloseAnalysisReport() override { ++closes; }
  void LapRunEnded(const HistoryTest& test) override { tests.push_back(test); }
  int closes = 0;
  std::vector<HistoryTest> tests;
};

class CountingProgress : public Progress {
 public:
  void Begin(const std::string& text) override {
    ++begins;
    explanation = text;
  }
  void Update(double, double, int) override { ++updates; }
  // With cancelAfter at -1 it never cancels; with cancelAfter 2, the third Update makes Cancelled
  // true, and it stays true for every later check.
  bool Cancelled() override { return cancelAfter >= 0 && updates > cancelAfter; }
  void End() override { ++ends; }
  int begins = 0, updates = 0, ends = 0;
  int cancelAfter = -1;
  std::string explanation;
};

// Members are built in declaration order, so temp exists before folder gets its path, and they are
// destroyed in reverse, so folder goes before the directory is removed.
struct LapHarness {
  TempFolder temp;
  ProgramFolder folder;
  SpecStore specs;
  SimState sim;
  LapState lap;
  ScriptedDialogs dialogs;
  CountingProgress progress;
  FixedClock clock;
  RecordingListener listener;
  StartMode mode = StartMode::kNormal;

  // Shipped data is copied and the car filled before any test body runs.
  LapHarness() : folder(temp.Path()) {
    temp.WithShippedData();
    FillLateModel(specs);
  }
  // A new context is built on each call, so mode is read again every time; the listener is passed
  // by address and the last slot is null.
  LapContext Context() {
    return LapContext{specs, folder, mode, sim, lap, dialogs, progress, clock, &listener, nullptr};
  }
  CalculationOutcome Calculate() {
    LapContext ctx = Context();
    return CalculatePerformance(ctx);
  }
  const std::string& Cell(int row, int column) const { return lap.results.Cell(row, column); }
  int Last() const { return lap.results.lastResultRow; }
};

}  // namespace ovw::test
