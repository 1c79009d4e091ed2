// The searches on the real lap calculation: a late model's fastest gear and a match of its own
// lap, with no history entries or results windows on the way, and a search that stops when the
// input checks refuse a run.
#include <gtest/gtest.h>

#include "core/text_number.h"
#include "sim/search.h"
#include "support/lap_fixture.h"

namespace ovw {
namespace {

class RecordingView : public CalculationView {
 public:
  void CalculationStarted(bool hide) override { hides += hide ? 1 : 0; }
  void ShowResults() override { ++shown; }
  int hides = 0;
  int shown = 0;
};

class KeepView : public MatchEndView {
 public:
  MatchEndChoice Show(const MatchEndReport& report) override {
    reports.push_back(report);
    return MatchEndChoice::kKeep;
  }
  std::vector<MatchEndReport> reports;
};

struct SearchHarness : test::LapHarness {
  RecordingView view;
  KeepView matchEnd;
  SearchRecords records;
  SearchEnv Env() {
    return SearchEnv{specs,  lap.search, sim.estimatedCurve, lap.results,
                     folder, dialogs,    progress,           &matchEnd};
  }
  PerformanceCalculator Runner() {
    LapContext ctx = Context();
    ctx.view = &view;
    return PerformanceCalculator(ctx);
  }
};

TEST(SearchOnTheLap, FastestGearOfALateModel) {
  SearchHarness h;
  h.dialogs.Answering(Answer::Yes);
  auto env = h.Env();
  auto runner = h.Runner();
  RunFastestGearSearch(env, h.records, runner);

  const auto& runs = h.records.gear.runs;
  ASSERT_GE(runs.size(), 3u);
  EXPECT_DOUBLE_EQ(runs.front().ratio, 2.0);
  // The search ended on a run clearly slower than the best.
  const double best = h.records.gear.bestLapTime;
  EXPECT_TRUE(best < 0.95 * runs.back().lapTime || best < runs.back().lapTime - 5);
  for (size_t i = 0; i + 1 < runs.size(); ++i) EXPECT_LE(best, runs[i].lapTime);
  EXPECT_EQ(h.specs.Text(kMenuVehicle, 6), h.records.gear.BestRatioText());
  EXPECT_GT(h.specs.Value(kMenuVehicle, 6), 2.0);

  EXPECT_TRUE(h.listener.tests.empty()) << "no history entry while searching";
  EXPECT_EQ(h.view.shown, 0);
  EXPECT_EQ(h.view.hides, 0);
  EXPECT_EQ(h.progress.explanation, kGearProgressExplanation);
  EXPECT_EQ(h.progress.ends, 1);
  EXPECT_EQ(h.lap.search.state, kSearchNone);
  ASSERT_EQ(h.dialogs.Shown().size(), 2u);
  EXPECT_EQ(h.dialogs.Shown()[0].title, "Found 'Fastest' Ratio");
}

TEST(SearchOnTheLap, RefusedRunStopsTheSearchWithTheStartingRatio) {
  SearchHarness h;
  h.specs.SetText(kMenuVehicle, 0, "");  // a blank vehicle weight stops every calculation
  auto env = h.Env();
  auto runner = h.Runner();
  RunFastestGearSearch(env, h.records, runner);
  EXPECT_EQ(h.lap.search.state, kSearchStopped);
  EXPECT_EQ(h.specs.Text(kMenuVehicle, 6), "4.86");
  EXPECT_TRUE(h.records.gear.runs.empty());
}

TEST(SearchOnTheLap, CancelInTheProgressWindowStopsTheSearch) {
  SearchHarness h;
  h.progress.cancelAfter = 50;  // during the first few runs
  auto env = h.Env();
  auto runner = h.Runner();
  RunFastestGearSearch(env, h.records, runner);
  EXPECT_EQ(h.lap.search.state, kSearchStopped);
  EXPECT_TRUE(h.lap.search.cancel);
  EXPECT_EQ(h.specs.Text(kMenuVehicle, 6), "4.86");
  EXPECT_TRUE(h.dialogs.Shown().empty());
}

// The late model's own lap as the measured values, after its traction factor was spoiled: the
// match brings lap time and RPMs back close to it.
TEST(SearchOnTheLap, MatchFindsTheCarsOwnLapAgain) {
  SearchHarness h;
  ASSERT_EQ(h.Calculate().status, CalculationStatus::kOk);
  const MatchErrors own = MeasureMatchErrors(h.lap.results, h.lap.results.lastResultRow, MatchRecord{}, {});
  h.listener.tests.clear();
  const PowerCurveTable curve = h.specs.powerCurve;
  h.specs.SetText(kMenuVehicle, 19, "75");

  MemoryRestorePoint copy(h.specs);
  auto env = h.Env();
  auto runner = h.Runner();
  const MatchEntries entries{FormatNumber(own.lowRpm, "0"), FormatNumber(own.highRpm, "0"),
                             FormatNumber(own.lapTime, "0.00"), 1, -1};
  MatchCommandResult r = MatchLapTimes(env, h.records, runner, copy, entries);
  ASSERT_EQ(r.outcome, MatchOutcome::kKept);
  ASSERT_EQ(h.matchEnd.reports.size(), 1u);
  const MatchEndReport& report = h.matchEnd.reports[0];
  EXPECT_EQ(report.performance.colours[0], MatchColour::kBlack) << report.performance.obtained[0];
  EXPECT_EQ(report.specs[3].oldText, "75.0");
  EXPECT_GT(h.specs.Value(kMenuVehicle, 19), 75);
  EXPECT_EQ(h.specs.powerCurve, curve);
  EXPECT_TRUE(h.listener.tests.empty());
  EXPECT_EQ(h.progress.explanation, kMatchProgressExplanation);
  EXPECT_EQ(h.lap.search.state, kSearchMatchKept);
}

}  // namespace
}  // namespace ovw
