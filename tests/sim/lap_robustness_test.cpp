// Strange specs of every kind end a calculation as "ok", "refused" or "abandoned", in bounded
// time, with nothing but finite numbers in the table.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "core/text_number.h"
#include "support/answering_dialogs.h"
#include "support/lap_fixture.h"

namespace ovw {

namespace {

// Each entry is written as a spec's text exactly as typed: zeros, negatives, extreme magnitudes
// both large and small, a blank and a word. A bad value must be caught by the input checks or
// survive the arithmetic.
const char* const kStrangeValues[] = {"0",   "-1",    "1e30",     "1e308", "-1e308", "0.0001", "",
                                      "abc", "1e-30", "99999999", "-5000", "3.4e38", "7"};

// A menu and spec index pair, passed unchanged to SpecStore::SetText.
struct Slot {
  int menu, spec;
};
// The 36 slots that every strange value is tried in. EverySingleStrangeSpec runs 36 × 13 = 468
// calculations from these two lists.
const Slot kSlots[] = {{1, 1},  {1, 2},  {2, 0},  {2, 1},  {2, 2},  {2, 3},  {2, 4},  {2, 5},  {2, 6},
                       {2, 7},  {2, 9},  {2, 10}, {2, 11}, {2, 12}, {2, 13}, {2, 14}, {2, 15}, {2, 16},
                       {2, 17}, {2, 18}, {2, 19}, {3, 39}, {3, 48}, {4, 2},  {4, 10}, {5, 0},  {5, 1},
                       {5, 2},  {5, 3},  {5, 4},  {5, 5},  {5, 8},  {5, 9},  {5, 10}, {5, 12}, {5, 13}};

// One program folder for all the runs: a fresh car, simulation state and results for each.
struct Shared {
  // temp is declared before folder, so it is built first and its path exists when folder is
  // constructed from it.
  test::TempFolder temp;
  ProgramFolder folder;
  Shared() : folder(temp.Path()) { temp.WithShippedData(); }
};
// The function-local static is built on the first call and then shared by every test in this file.
// It holds one copy of the shipped data, while each Car keeps its own state.
Shared& SharedFolder() {
  static Shared shared;
  return shared;
}

// A fresh late-model car for one run. Nothing carries over from an earlier run except the shared
// folder.
struct Car {
  SpecStore specs;
  SimState sim;
  LapState lap;
  test::CountingProgress progress;
  test::FixedClock clock;
  test::RecordingListener listener;
  Car() { test::FillLateModel(specs); }
  const std::string& Cell(int r, int c) const { return lap.results.Cell(r, c); }
  // -1 means no row was written, which is what an abandoned run must leave.
  int Last() const { return lap.results.lastResultRow; }
};

// Runs one calculation and checks whatever it ends in. The message in what names the change that
// caused a failure.
void CheckRun(Car& h, Answer onError, const std::string& what) {
  // The command-line answers: warnings and a full table Yes, run-time errors as set.
  test::AnsweringDialogs dialogs;
  // Only the run-time error question is answered with onError. That lets a test choose between
  // abandoning and going on.
  dialogs.Answering(kRunErrorTitle, onError);
  LapContext ctx{h.specs,
                 SharedFolder().folder,
                 StartMode::kNormal,
                 h.sim,
                 h.lap,
                 dialogs,
                 h.progress,
                 h.clock,
                 &h.listener,
                 nullptr};
  CalculationOutcome out = CalculatePerformance(ctx);
  // A bound on the dialogs, so a run that keeps asking the same question fails here instead of
  // looping.
  EXPECT_LT(dialogs.questions.size(), 40u) << what;
  // A refused run is only required to end. An abandoned run must also leave the table empty.
  if (out.status != CalculationStatus::kOk) {
    if (out.status == CalculationStatus::kAbandoned) {
      EXPECT_EQ(h.Last(), -1) << what;
    }
    return;
  }
  // An ordinary run ends between row 0 and row 99, even when its rows overflow.
  ASSERT_GE(h.Last(), 0) << what;
  ASSERT_LE(h.Last(), 99) << what;
  for (int r = 0; r <= h.Last(); ++r) {
    for (int c = 0; c < kLapResultColumns; ++c) {
      const std::string& cell = h.Cell(r, c);
      // Every column except the spare one must hold text in each written row.
      ASSERT_FALSE(cell.empty() && c != kColSpare) << what << " row " << r << " col " << c;
      // Rejects any cell containing letters of "nan" or "inf" in either case, so a non-finite
      // number printed as text fails here.
      ASSERT_EQ(cell.find_first_of("naifNAIF"), std::string::npos) << what << " " << cell;
      // A huge finite number printed in full would be long. The limit of 48 characters catches it.
      ASSERT_LT(cell.size(), 48u) << what << " " << cell;
    }
  }
  const LapSummary s = SummarizeLap(h.lap.results);
  // The summary reads the cell texts back, so its lap time must also be finite.
  EXPECT_TRUE(std::isfinite(s.lapTime)) << what;
}

}  // namespace

// One strange value at a time, applied to the late model, with run-time errors answered No.
TEST(LapRobustness, EverySingleStrangeSpec) {
  for (const Slot& slot : kSlots) {
    for (const char* value : kStrangeValues) {
      Car h;
      h.specs.SetText(slot.menu, slot.spec, value);
      CheckRun(h, Answer::No,
               "(" + std::to_string(slot.menu) + "," + std::to_string(slot.spec) + ")=" + value);
    }
  }
}

TEST(LapRobustness, StrangePowerCurves) {
  using Curve = std::vector<std::array<const char*, 3>>;
  // The curves are an empty curve, a single point, a plain curve, an out-of-order curve with a
  // duplicate, huge and negative values, extreme RPMs, near-zero torque, and very low RPMs with
  // high torque.
  const std::vector<Curve> curves = {
      {},
      {{"5000", "300", "286"}},
      {{"3000", "300", "171"}, {"6000", "300", "343"}},
      {{"6000", "300", "343"}, {"3000", "300", "171"}, {"3000", "300", "171"}},
      {{"3000", "1e30", "1e30"}, {"6000", "1e30", "1e30"}},
      {{"3000", "-300", "-171"}, {"6000", "-300", "-343"}},
      {{"1e9", "300", "1"}, {"2e9", "300", "1"}},
      {{"0.001", "300", "1"}, {"0.002", "300", "1"}},
      {{"3000", "0.0001", "1"}, {"6000", "0.0001", "1"}},
      {{"100", "5000", "95"}, {"200", "5000", "190"}},
  };
  // Each curve runs twice, once abandoning on a run-time error and once going on after it.
  for (size_t i = 0; i < curves.size(); ++i) {
    for (Answer onError : {Answer::No, Answer::Yes}) {
      Car h;
      // The fixture's curve rows are blanked first, so only the listed rows are left in the table.
      for (auto& row : h.specs.powerCurve) row = {};
      for (size_t r = 0; r < curves[i].size(); ++r)
        h.specs.powerCurve[r] = {curves[i][r][0], curves[i][r][1], curves[i][r][2]};
      CheckRun(h, onError, "curve " + std::to_string(i));
    }
  }
}

// The fixed seed makes the 150 trials the same on every run. This keeps a failure reproducible
// from its message.
TEST(LapRobustness, RandomCombinationsAnsweredBothWays) {
  std::mt19937 random(20261213);
  for (int trial = 0; trial < 150; ++trial) {
    Car h;
    std::string what = "trial " + std::to_string(trial) + ":";
    // random() % 4 gives 0 to 3, so each trial changes 1 to 4 slots. A slot may be picked twice,
    // and the later value wins.
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int k = 0; k < changes; ++k) {
      const Slot& slot = kSlots[random() % std::size(kSlots)];
      const char* value = kStrangeValues[random() % std::size(kStrangeValues)];
      h.specs.SetText(slot.menu, slot.spec, value);
      what += " (" + std::to_string(slot.menu) + "," + std::to_string(slot.spec) + ")=" + value;
    }
    // Odd trials answer Yes and even trials answer No.
    CheckRun(h, trial % 2 ? Answer::Yes : Answer::No, what);
  }
}

TEST(LapRobustness, DamagedTextInEverySlotOfTheTrack) {
  // The texts are control and high bytes, a number followed by letters, a padded negative zero, a
  // bare exponent, a lone dot, a lone sign, and trailing junk after a valid number.
  for (const char* text : {"\x01\x02\xff", "12abc", "  -0  ", "1e", ".", "-", "+5e+2x"}) {
    Car h;
    // The same damaged text goes into all three track slots at once.
    h.specs.SetText(5, 8, text);
    h.specs.SetText(5, 9, text);
    h.specs.SetText(5, 10, text);
    CheckRun(h, Answer::No, text);
  }
}

}  // namespace ovw
