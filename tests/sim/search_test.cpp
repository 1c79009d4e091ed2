// The fastest-gear search and Match Lap Times driven by a fake lap: the stop rules, what the racer
// is asked and told, the rules and limits of the match, the match log, the match-end window's
// content and the working copy read back when a match is abandoned.
#include "sim/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/text_number.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

// What the fake lap produces for the specs of a run.
struct FakeRun {
  // The fake writes half of this as the last row's time, yet the gear tests read lapTime back as
  // the run's lap time (32.1 s at ratio 4.1), so the search doubles the final time cell.
  double lapTime = 20;   // s
  // This is the RPM of the first and last rows, and the lowest value in the RPM column whenever
  // highRpm is not below it.
  double lowRpm = 4500;  // at the apex
  // Only the middle row (last / 2) holds exactly this value; the other rows follow a sine arch
  // between lowRpm and highRpm.
  double highRpm = 7000;
  // Row 0 always gets 0 % instead, so only turn rows 1..turnRows show this value.
  double turnThrottle = 100;  // % throttle in the turn rows
  // Count of result rows; the fake fills rows 0..rows-1, and 7 rows is used as a run too short to
  // be a lap.
  int rows = 20;
  // When set, CalculateLap returns -1 with lastResultRow -1 and leaves the table untouched.
  bool abandon = false;
};

// A lap calculation that fills the results table from a model of the specs and remembers what the
// search state and specs were at every run.
class FakeLap : public LapRunner {
 public:
  // Holds references to the same specs, flags and results the search is given through the Harness,
  // so each run sees the spec edits the search just made; the referenced objects must outlive the
  // fake.
  FakeLap(SpecStore& specs, SearchFlags& flags, LapResults& results,
          std::function<FakeRun(const SpecStore&)> model)
      : specs_(specs), flags_(flags), results_(results), model_(std::move(model)) {}

  // Returns the index of the last filled row, or -1 for an abandoned run, and fills the table from
  // the model's FakeRun for the current specs.
  int CalculateLap() override {
    // Everything is recorded before the model is asked, so an abandoned or cancelled run still
    // counts in states, passes and seen; the tests count calls by seen.size().
    states.push_back(flags_.state);
    explanations.push_back(flags_.progressExplanation);
    passes.push_back(flags_.pass);
    seen.push_back(specs_);
    FakeRun run = model_(specs_);
    if (run.abandon) {
      // Marks that no row holds a result, matching the -1 return.
      results_.lastResultRow = -1;
      return -1;
    }
    // Cleared first so rows left over from a longer earlier run cannot remain below the new last
    // row.
    results_.Clear();
    const int last = run.rows - 1;
    // With the default 20 rows, last is 19 and turnRows is 6: rows 0..6 are turn rows, 13..19 are
    // exit rows and 7..12 are straight rows.
    const int turnRows = last / 3;
    for (int row = 0; row <= last; ++row) {
      auto& r = results_.MutableRow(row);
      const double f = static_cast<double>(row) / last;
      // Time climbs linearly with the row fraction; the last row is set directly to lapTime / 2,
      // so the final time is exact, e.g. 10 for a 20 s lap.
      r[kColTime] = FormatNumber(row == last ? run.lapTime / 2 : f * run.lapTime / 2, "#####.00");
      // sin(f x 3.14159) stays at or above zero for f in 0..1, so with the defaults the RPM runs
      // from 4500 up toward 7000 and back down.
      double rpm = run.lowRpm + (run.highRpm - run.lowRpm) * std::sin(f * 3.14159);
      // For 20 rows last / 2 is 9 and f is 9/19, not 0.5, so the peak is forced to exactly highRpm
      // here.
      if (row == last / 2) rpm = run.highRpm;
      // sin(3.14159) is not exactly zero, so both ends are forced to exactly lowRpm.
      if (row == 0 || row == last) rpm = run.lowRpm;
      r[kColRpm] = FormatNumber(rpm, "####0");
      // Turn rows carry the turn text "2/4", and the throttle is 0 on row 0 and turnThrottle after
      // it.
      if (row <= turnRows) {
        r[kColTurn] = "2/4";
        r[kColThrottle] = FormatNumber(row == 0 ? 0 : run.turnThrottle, "####0");
      } else if (row >= last - turnRows) {
        r[kColTurn] = "3/1";
        r[kColThrottle] = " - ";
      } else {
        // Straight rows run at full throttle with no turn text.
        r[kColTurn] = " - ";
        r[kColThrottle] = "100";
      }
    }
    // Set last, after the rows are written, so the table reports only complete content.
    results_.lastResultRow = last;
    return last;
  }

  // One entry per CalculateLap call, in call order: the search state, progress explanation, pass
  // number and a full copy of the specs at that moment.
  std::vector<int> states;
  std::vector<std::string> explanations;
  std::vector<int> passes;
  std::vector<SpecStore> seen;

 private:
  // References shared with the Harness; the fake reads flags_ and specs_, and fills results_.
  SpecStore& specs_;
  SearchFlags& flags_;
  LapResults& results_;
  std::function<FakeRun(const SpecStore&)> model_;
};

// A progress window whose cancel answer is flipped by the model lambdas during a run; ends counts
// End calls, and every test expects exactly one per search.
class FakeProgress : public Progress {
 public:
  void Begin(const std::string&) override {}
  void Update(double, double, int) override {}
  // Read by the search between runs; setting it inside the model makes the current run the last
  // one started.
  bool Cancelled() override { return cancelled; }
  void End() override { ++ends; }
  bool cancelled = false;
  int ends = 0;
};

// Records each match-end report and answers with a fixed choice, kKeep unless a test sets kReturn.
class FakeMatchEndView : public MatchEndView {
 public:
  MatchEndChoice Show(const MatchEndReport& report) override {
    reports.push_back(report);
    return choice;
  }
  MatchEndChoice choice = MatchEndChoice::kKeep;
  std::vector<MatchEndReport> reports;
};

// A copy in memory that counts its writes and reads.
class CountingWorkingCopy : public MemoryRestorePoint {
 public:
  using MemoryRestorePoint::MemoryRestorePoint;
  // Counts the write, then delegates, so the tests can check that the copy is written once before
  // any match run and never for a refused match.
  bool Write() override {
    ++writes;
    return MemoryRestorePoint::Write();
  }
  // Counts the read-back before restoring, so tests can tell a kept match (no read) from an
  // abandoned or returned one (one read).
  void ReadBack() override {
    ++reads;
    MemoryRestorePoint::ReadBack();
  }
  int reads = 0;
  int writes = 0;
};

// A program folder with the pick-lists and captions the searches read.
void WriteMatchData(const test::TempFolder& tmp) {
  // Five tire lines at indices 0..4; index 2 is "Street Perf Radial", which the match-end report
  // shows shortened to "Perf Radial" for the example car's tire type "2".
  tmp.Write("COMBO/CMB2-14",
            "Street Bias Ply\r\nStreet Radial\r\nStreet Perf Radial\r\nTypical Race Tire\r\n"
            "Drag Slick\r\n");
  tmp.Write("COMBO/CMB5-11",
            "Use Accel & Brake Styles Below\r\nTypical Novice\r\nTypical Cautious Driver\r\n"
            "Typical Average Driver\r\nTypical Experienced Driver\r\nTypical Fast Driver\r\n"
            "Typical Aggressive Driver\r\nTypical Very Aggressive Pro\r\n");
  // Index 0 and 1 choices for the power-curve entry; the engine list below is picked by the engine
  // entry, e.g. index 1 "650 CFM 4BBL, Ported Heads" for Entries' default engine 1.
  tmp.Write("COMBO/CMB7-3", "Estimate & Adjust Power Curve\r\nKeep Current Power Curve\r\n");
  tmp.Write("COMBO/CMB7-4", "350 CFM 2BBL, Stock Heads\r\n650 CFM 4BBL, Ported Heads\r\n");
  // Five groups of four lines; the first line of each group is the caption that appears in the
  // refusal messages, such as "Lowest RPM in Turns must be specified ...".
  tmp.Write("OVWHELP/help7.txt",
            "Lowest RPM in Turns\r\nlow\r\n30000.001\r\n500\r\n"
            "Highest RPM on Straight\r\nhigh\r\n30000.001\r\n500\r\n"
            "Lap Time, seconds\r\nlap\r\n600\r\n3\r\n"
            "Power Curve\r\nkeep\r\n1.001\r\n0\r\n"
            "Engine Description\r\nengine\r\n24.001\r\n0\r\n");
}

// A late-model on a third-mile track with a fourteen-point dyno curve.
SpecStore ExampleCar() {
  // Sets only the slots the tests read; the other slots keep whatever a default SpecStore holds.
  SpecStore s;
  s.SetText(kMenuEngine, 1, "358");
  s.SetText(kMenuVehicle, 6, "4.11");
  s.SetText(kMenuVehicle, 14, "2");
  s.SetText(kMenuVehicle, 19, "90");
  s.SetText(kMenuConditions, 6, "5");
  s.SetText(kMenuConditions, 8, "1760");
  s.SetText(kMenuConditions, 9, "60");
  s.SetText(kMenuConditions, 10, "12");
  s.SetText(kMenuConditions, 11, "3");
  s.SetText(kMenuConditions, 12, "3");
  s.SetText(kMenuConditions, 13, "3");
  // RPM steps by 300 from 3000; row 0 gives 3000 rpm, 340.0 lb-ft (420 - 0.00002 x 2000 x 2000)
  // and 194.2 HP (340 x 3000 / 5252).
  for (int row = 0; row < kPowerCurveRows; ++row) {
    const double rpm = 3000 + 300 * row;
    // Torque falls away on either side of 5000 rpm, so the curve peaks near the middle of the
    // table.
    const double torque = 420 - 0.00002 * (rpm - 5000) * (rpm - 5000);
    s.powerCurve[row] = {TrimmedNumber(rpm), FormatNumber(torque, "####.0"),
                         FormatNumber(torque * rpm / 5252, "####.0")};
  }
  return s;
}

// Bundles every object a search needs; WriteMatchData must run on the folder before the Harness is
// built when a test needs the pick-lists.
struct Harness {
  explicit Harness(const test::TempFolder& tmp, SpecStore start = ExampleCar())
      : specs(std::move(start)), folder(tmp.Path()) {}
  // Passes the Harness members, with the match-end view by address; the Harness must outlive any
  // use of the returned environment.
  SearchEnv Env() { return SearchEnv{specs, flags, curve, results, folder, dialogs, progress, &view}; }

  SpecStore specs;
  SearchFlags flags;
  EstimatedCurve curve;
  LapResults results;
  ProgramFolder folder;
  test::ScriptedDialogs dialogs;
  FakeProgress progress;
  FakeMatchEndView view;
  // Passed to the searches separately from Env(); the gear and match results are read back from
  // here.
  SearchRecords records;
};

// ---- Fastest gear -----------------------------------------------------------------------------

double Ratio(const SpecStore& s) { return s.Value(kMenuVehicle, 6); }

// Lap time (s) with its best at ratio 3.0.
FakeRun GearModel(const SpecStore& s) {
  // A parabola with its minimum 20 s at ratio 3.0; for example 2.0 gives 30 s and 4.1 gives 32.1
  // s.
  FakeRun run;
  run.lapTime = 20 + 10 * std::pow(Ratio(s) - 3.0, 2);
  return run;
}

// RunFastestGearSearch shows no opening question; only the found-ratio question and the
// confirmation appear, since that question belongs to FindBestGearRatio.
TEST(FastestGear, StartsAtTwoStepsUpAndStopsFivePercentSlowerThanTheBest) {
  test::TempFolder tmp;
  Harness h(tmp);
  FakeLap lap(h.specs, h.flags, h.results, GearModel);
  h.dialogs.Answering(Answer::Yes);
  auto env = h.Env();
  RunFastestGearSearch(env, h.records, lap);

  // 2.0 .. 4.1: the stop test counts from the starting ratio 4.11 (less 0.05) upward, and 4.1
  // runs 32.1 s, more than 5 % slower than 20 s at 3.0.
  const auto& runs = h.records.gear.runs;
  // Ratios 2.0 to 4.1 in steps of 0.1 make (4.1 - 2.0) / 0.1 + 1 = 22 runs; 2.0 at 30 s is slower
  // than 21 s but lies below the starting ratio, so it does not stop the search.
  ASSERT_EQ(runs.size(), 22u);
  for (size_t i = 0; i < runs.size(); ++i) EXPECT_NEAR(runs[i].ratio, 2.0 + 0.1 * i, 1e-9);
  EXPECT_NEAR(runs.back().lapTime, 32.1, 1e-9);
  // The first ratio is written as "2", not "2.0", while later ones keep their decimal.
  EXPECT_EQ(lap.seen.front().Text(kMenuVehicle, 6), "2");
  EXPECT_EQ(lap.seen[1].Text(kMenuVehicle, 6), "2.1");
  for (int state : lap.states) EXPECT_EQ(state, kSearchGearRunning);
  for (const auto& text : lap.explanations) EXPECT_EQ(text, kGearProgressExplanation);
  // The pass number starts at 1 and goes up by one with each run.
  for (size_t i = 0; i < lap.passes.size(); ++i) EXPECT_EQ(lap.passes[i], static_cast<int>(i) + 1);

  // The first dialog is the Yes/No question; the second confirms the change because the answer was
  // Yes.
  ASSERT_EQ(h.dialogs.Shown().size(), 2u);
  const auto& question = h.dialogs.Shown()[0];
  EXPECT_EQ(question.title, "Found 'Fastest' Ratio");
  EXPECT_EQ(question.buttons, Buttons::YesNo);
  EXPECT_EQ(question.icon, Icon::Question);
  EXPECT_EQ(
      question.text,
      "The fastest lap time found is:\r\n\r\n    20.00 seconds\r\n\r\nWith a gear ratio of:\r\n\r\n    3.0\r\n\r\n"
      "Do you want to replace the current gear ratio of  4.11 with this ratio?");
  // The confirmation repeats the new ratio text exactly as it was written into the specs.
  EXPECT_EQ(h.dialogs.Shown()[1].text, "Rear Axle Ratio in Vehicle Specs menu set to 3.0");
  EXPECT_EQ(h.specs.Text(kMenuVehicle, 6), "3.0");
  EXPECT_EQ(h.flags.state, kSearchNone);
  EXPECT_EQ(h.progress.ends, 1);
}

TEST(FastestGear, StopsFiveSecondsSlowerThanTheBestOnALongLap) {
  test::TempFolder tmp;
  Harness h(tmp);
  // With the stop test counting from 3.5 less 0.05, every ratio from 3.5 upward is compared with
  // the best lap.
  h.specs.SetText(kMenuVehicle, 6, "3.5");
  // 200 s at 3.0: 5 % would be 10 s, the 5 s rule comes first. 3.5 is 3.75 s slower and goes
  // on; 3.6 is 5.4 s slower and ends the search.
  FakeLap lap(h.specs, h.flags, h.results, [](const SpecStore& s) {
    FakeRun run;
    run.lapTime = 200 + 15 * std::pow(Ratio(s) - 3.0, 2);
    return run;
  });
  h.dialogs.Answering(Answer::Yes);
  auto env = h.Env();
  RunFastestGearSearch(env, h.records, lap);
  EXPECT_NEAR(h.records.gear.runs.back().ratio, 3.6, 1e-9);
  EXPECT_NEAR(h.records.gear.bestLapTime, 200, 1e-9);
}

// Below a car's usable ratio the engine sits under its curve: the lap gets worse from 2.0
// upward before it gets much better. Slow laps down there never end the search.
TEST(FastestGear, SlowLapsBelowTheStartingRatioDoNotStopTheSearch) {
  // start is the ratio text set before the search; lastRatio is the first ratio above the start
  // less 0.05 whose lap is too slow.
  struct Case {
    const char* start;
    double lastRatio;
  };
  // At 4.5 the model gives 20 + 10 x 2.25 = 42.5 s and at 6.0 it gives 110 s; both are first
  // tested there, so they end the search.
  for (const Case& c : {Case{"4.5", 4.5}, Case{"6", 6.0}}) {
    test::TempFolder tmp;
    Harness h(tmp);
    h.specs.SetText(kMenuVehicle, 6, c.start);
    FakeLap lap(h.specs, h.flags, h.results, [](const SpecStore& s) {
      FakeRun run;
      const double r = Ratio(s);
      // Below 2.55 the time rises linearly from 22 s at 2.0 to 32 s at 2.5, then drops to 21.6 s
      // at 2.6 on the parabola; these slow low ratios must not end the search.
      run.lapTime = r < 2.55 ? 22 + 20 * (r - 2.0) : 20 + 10 * std::pow(r - 3.0, 2);
      return run;
    });
    h.dialogs.Answering(Answer::Yes);
    auto env = h.Env();
    RunFastestGearSearch(env, h.records, lap);
    SCOPED_TRACE(c.start);
    EXPECT_NEAR(h.records.gear.runs.back().ratio, c.lastRatio, 1e-9);
    EXPECT_NEAR(h.records.gear.bestLapTime, 20, 1e-9);
    EXPECT_EQ(h.specs.Text(kMenuVehicle, 6), "3.0") << "the optimum below the start is found";
  }
}

// The starts include a trailing zero ("3.70") and a whole number ("5") to check that No leaves the
// text unformatted.
TEST(FastestGear, NoLeavesTheRatioTextExactlyAsItWas) {
  for (const char* start : {"4.11", "3.70", "5"}) {
    test::TempFolder tmp;
    Harness h(tmp);
    h.specs.SetText(kMenuVehicle, 6, start);
    FakeLap lap(h.specs, h.flags, h.results, GearModel);
    h.dialogs.Answering(Answer::No);
    auto env = h.Env();
    RunFastestGearSearch(env, h.records, lap);
    // The text is compared, not the value, so rewriting "3.70" as "3.7" would count as a change.
    EXPECT_EQ(h.specs.Text(kMenuVehicle, 6), start);
    EXPECT_EQ(h.dialogs.Shown().size(), 1u) << "No tells nothing more";
    EXPECT_EQ(h.flags.state, kSearchNone);
    EXPECT_EQ(h.progress.ends, 1);
  }
}

// Each fault strikes on the third CalculateLap call, after two good runs.
TEST(FastestGear, CancelAbandonedOrShortRunStopsWithTheStartingRatio) {
  enum Fault { kCancel, kAbandon, kShortRun };
  for (Fault fault : {kCancel, kAbandon, kShortRun}) {
    test::TempFolder tmp;
    Harness h(tmp);
    int calls = 0;
    FakeLap lap(h.specs, h.flags, h.results, [&](const SpecStore& s) {
      FakeRun run = GearModel(s);
      // calls counts every model call, including the faulty one, so a value of 3 shows that no
      // fourth run was started.
      if (++calls == 3) {
        if (fault == kCancel) h.progress.cancelled = true;
        if (fault == kAbandon) run.abandon = true;
        if (fault == kShortRun) run.rows = 7;  // rows 0..6: not a lap
      }
      return run;
    });
    auto env = h.Env();
    RunFastestGearSearch(env, h.records, lap);
    // The search stops right after the faulty run: a raised cancel flag, a -1 return and a 7-row
    // table all end it the same way.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(h.flags.state, kSearchStopped);
    EXPECT_EQ(h.specs.Text(kMenuVehicle, 6), "4.11");
    // No dialog script is set up, so any dialog shown would also break the test.
    EXPECT_TRUE(h.dialogs.Shown().empty()) << "a stopped search says nothing";
    EXPECT_EQ(h.progress.ends, 1);
    // Only the two good runs are kept; the faulty third run adds nothing to the gear records.
    EXPECT_EQ(h.records.gear.runs.size(), 2u);
  }
}

// Lap time 40 - ratio only gets faster, so no run is ever slower than the best, and only the table
// limit stops the search.
TEST(FastestGear, OffersTheFastestRatioWhenItsTablesAreFull) {
  test::TempFolder tmp;
  Harness h(tmp);
  // Ever faster with more ratio: the hundredth run (11.9) is the best.
  FakeLap lap(h.specs, h.flags, h.results, [](const SpecStore& s) {
    FakeRun run;
    run.lapTime = 40 - Ratio(s);
    return run;
  });
  h.dialogs.Answering(Answer::Yes);
  auto env = h.Env();
  RunFastestGearSearch(env, h.records, lap);
  // 100 runs cover 2.0 to 11.9 (2.0 + 0.1 x 99); the last is the best at 28.1 s and is still
  // offered and accepted.
  EXPECT_EQ(h.records.gear.runs.size(), 100u);
  EXPECT_EQ(h.specs.Text(kMenuVehicle, 6), "11.9");
  EXPECT_TRUE(h.records.gear.accepted);
}

// FindBestGearRatio asks its accuracy question before any run; No returns false with no run made
// and only this one dialog shown.
TEST(FastestGear, AskedFirstAndNoRunsNothing) {
  test::TempFolder tmp;
  Harness h(tmp);
  FakeLap lap(h.specs, h.flags, h.results, GearModel);
  h.dialogs.Answering(Answer::No);
  auto env = h.Env();
  EXPECT_FALSE(FindBestGearRatio(env, h.records, lap));
  EXPECT_TRUE(lap.seen.empty());
  ASSERT_EQ(h.dialogs.Shown().size(), 1u);
  EXPECT_EQ(h.dialogs.Shown()[0].title, "Look For 'Fastest' Gear Ratio");
  EXPECT_EQ(
      h.dialogs.Shown()[0].text,
      "The program will look for the Rear Axle Ratio which gives the fastest lap times WITH THE CURRENT "
      "CONDITIONS.  For accurate results, be sure the current conditions are accurate BEFORE using this "
      "feature.  This especially includes the power curve and the shape of the power curve AFTER the HP "
      "peak, and available tire traction.\r\n\r\nAre these specs accurate now?");
}

// ---- Match Lap Times ----------------------------------------------------------------------------

MatchEntries Entries(int keepCurve, int engine = 1) { return {"4500", "7000", "20", keepCurve, engine}; }

// A car whose runs already match the entries whatever the specs.
FakeRun Matching(const SpecStore&) { return FakeRun{}; }

// The match entries are checked in the order low RPM, high RPM, lap time, then engine; empty, zero
// and non-numeric text are all refused, and the first failing entry names the message.
TEST(Match, AnEntryOfZeroIsRefusedBeforeAnythingIsSaved) {
  struct Case {
    MatchEntries entries;
    const char* message;
  } cases[] = {
      {{"0", "7000", "20", 0, 1}, "Lowest RPM in Turns must be specified before performance can be matched."},
      {{"4500", "", "20", 0, 1},
       "Highest RPM on Straight must be specified before performance can be matched."},
      {{"4500", "7000", "fast", 1, 1},
       "Lap Time, seconds must be specified before performance can be matched."},
      {{"0", "0", "0", 1, 1}, "Lowest RPM in Turns must be specified before performance can be matched."},
      // Estimating the engine needs its description.
      {{"4500", "7000", "20", 0, -1},
       "Engine Description must be specified before performance can be matched."},
  };
  for (const auto& c : cases) {
    test::TempFolder tmp;
    WriteMatchData(tmp);
    Harness h(tmp);
    const SpecStore before = h.specs;
    FakeLap lap(h.specs, h.flags, h.results, Matching);
    CountingWorkingCopy copy(h.specs);
    auto env = h.Env();
    // A refused match returns the message and also shows it once through the dialogs.
    MatchCommandResult r = MatchLapTimes(env, h.records, lap, copy, c.entries);
    EXPECT_EQ(r.outcome, MatchOutcome::kNotStarted);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(h.dialogs.Messages(), std::vector<std::string>{c.message});
    // Refusal comes before the working copy is written, before any run and before any spec or
    // search state is changed.
    EXPECT_EQ(copy.writes, 0);
    EXPECT_TRUE(lap.seen.empty());
    // Even the match menu entries are left unstored when the match is refused.
    EXPECT_EQ(h.specs.Slots(), before.Slots());
    EXPECT_EQ(h.flags.state, kSearchNone);
  }
}

// A copy that cannot be written stops the match before the first run, and nothing is read back
// because nothing was changed.
TEST(Match, NoMatchWithoutACopyToComeBackTo) {
  class FailingCopy : public MatchRestorePoint {
   public:
    bool Write() override { return false; }
    void ReadBack() override { ++reads; }
    int reads = 0;
  };
  test::TempFolder tmp;
  WriteMatchData(tmp);
  Harness h(tmp);
  FakeLap lap(h.specs, h.flags, h.results, Matching);
  FailingCopy copy;
  auto env = h.Env();
  // Entries(0) would estimate the curve, so an unchanged power curve shows that estimation never
  // started.
  EXPECT_EQ(MatchLapTimes(env, h.records, lap, copy, Entries(0)).outcome, MatchOutcome::kNotStarted);
  EXPECT_TRUE(lap.seen.empty());
  EXPECT_EQ(copy.reads, 0);
  EXPECT_EQ(h.specs.powerCurve, ExampleCar().powerCurve);
}

// Matching runs already meet the entries, so only the dyno run and the estimate run are made.
TEST(Match, EstimatedEngineFillsEightRowsAndEmptiesTheRest) {
  test::TempFolder tmp;
  WriteMatchData(tmp);
  Harness h(tmp);
  FakeLap lap(h.specs, h.flags, h.results, Matching);
  CountingWorkingCopy copy(h.specs);
  auto env = h.Env();
  MatchCommandResult r = MatchLapTimes(env, h.records, lap, copy, Entries(0));
  EXPECT_EQ(r.outcome, MatchOutcome::kKept);
  // The first run with the dyno curve, the second with the estimate; then nothing to adjust.
  ASSERT_EQ(lap.seen.size(), 2u);
  EXPECT_EQ(lap.seen[0].powerCurve, ExampleCar().powerCurve);
  const auto& table = lap.seen[1].powerCurve;
  // Table rows 0..7 take curve points 1..8; point 0 is not written.
  for (int row = 0; row < 8; ++row) EXPECT_EQ(table[row], EstimatedRow(h.curve.points[row + 1])) << row;
  for (int row = 8; row < kPowerCurveRows; ++row) EXPECT_EQ(table[row], PowerCurveRow{}) << row;
  EXPECT_EQ(h.specs.powerCurve, table);
  // Np = 0.87 x 7000, Pe for a 358 with a 650 CFM carburettor and ported heads.
  EXPECT_DOUBLE_EQ(h.records.match.peakPowerRpm, 6090);
  EXPECT_DOUBLE_EQ(h.records.match.peakPowerEstimate,
                   PeakPowerEstimate(6090, "650 CFM 4BBL, Ported Heads", 358));
  // Written once before the first run and not read back, because the match ended kept.
  EXPECT_EQ(copy.writes, 1);
  EXPECT_EQ(copy.reads, 0);
  EXPECT_EQ(h.flags.state, kSearchMatchKept);
  // The five entries are stored in match menu slots 0..4 as entered, with keep curve 0 and engine
  // 1 as text.
  EXPECT_EQ(h.specs.Text(kMenuMatch, 0), "4500");
  EXPECT_EQ(h.specs.Text(kMenuMatch, 3), "0");
  EXPECT_EQ(h.specs.Text(kMenuMatch, 4), "1");
}

// WriteEstimatedCurve works on the table alone, with no lap run.
TEST(WriteEstimatedCurve, EmptiesEveryRowAfterTheEighth) {
  EstimatedCurve curve;
  for (int i = 0; i < 10; ++i) curve.points[i] = {1000.0 * i, 100.0 + i};
  PowerCurveTable table = ExampleCar().powerCurve;
  WriteEstimatedCurve(curve, table);
  // Point 1 (1000 rpm, 101) gives HP 101 x 1000 / 5252 = 19.23, shown as "19.2".
  EXPECT_EQ(table[0], (PowerCurveRow{"1000", "101.0", "19.2"}));
  // Point 8 (8000 rpm, 108) gives 108 x 8000 / 5252 = 164.51, shown as "164.5"; point 9 is not
  // used.
  EXPECT_EQ(table[7], (PowerCurveRow{"8000", "108.0", "164.5"}));
  for (int row = 8; row < kPowerCurveRows; ++row) EXPECT_EQ(table[row], PowerCurveRow{});
}

// Lap time always 10 % slow, highest RPM always 20 % short, lowest RPM always 10 % high: every
// rule wants to move.
FakeRun EverythingOff(const SpecStore&) {
  // Measured against Entries' 20 s, 7000 and 4500: 22 s, 5600 and 4950.
  FakeRun run;
  run.lapTime = 22;
  run.highRpm = 5600;
  run.lowRpm = 4950;
  // Turn rows also show 60 % throttle instead of 100 % (row 0 stays 0).
  run.turnThrottle = 60;
  return run;
}

// Keep values 1 and -1 both count as keeping the curve, and engine -1 is accepted here because no
// estimate needs the engine description.
TEST(Match, KeepingTheCurveNeverTouchesThePowerCurve) {
  for (int keep : {1, -1}) {
    test::TempFolder tmp;
    WriteMatchData(tmp);
    Harness h(tmp);
    FakeLap lap(h.specs, h.flags, h.results, EverythingOff);
    CountingWorkingCopy copy(h.specs);
    auto env = h.Env();
    // EverythingOff never matches, so the run count only shows that the match went on adjusting
    // other specs.
    MatchCommandResult r = MatchLapTimes(env, h.records, lap, copy, Entries(keep, -1));
    EXPECT_EQ(r.outcome, MatchOutcome::kKept);
    EXPECT_GT(lap.seen.size(), 10u);
    for (const auto& seen : lap.seen) EXPECT_EQ(seen.powerCurve, ExampleCar().powerCurve);
    EXPECT_EQ(h.specs.powerCurve, ExampleCar().powerCurve);
    // No "Hors" entry appears in the log when the curve is kept.
    EXPECT_FALSE(MatchLogHas(h.records.match.matchLog, "Hors"));
  }
}

// The per-run records show the state and explanation the lap calculation sees while a match runs,
// with pass numbers counting from 1.
TEST(Match, SearchStateAndPassWhileRunning) {
  test::TempFolder tmp;
  WriteMatchData(tmp);
  Harness h(tmp);
  FakeLap lap(h.specs, h.flags, h.results, EverythingOff);
  CountingWorkingCopy copy(h.specs);
  auto env = h.Env();
  MatchLapTimes(env, h.records, lap, copy, Entries(0));
  for (size_t i = 0; i < lap.states.size(); ++i) {
    EXPECT_EQ(lap.states[i], kSearchMatchRunning);
    EXPECT_EQ(lap.passes[i], static_cast<int>(i) + 1);
    EXPECT_EQ(lap.explanations[i], kMatchProgressExplanation);
  }
  // Each running state maps to its own explanation, and kSearchNone maps to an empty one.
  EXPECT_EQ(SearchProgressExplanation(kSearchMatchRunning), kMatchProgressExplanation);
  EXPECT_EQ(SearchProgressExplanation(kSearchGearRunning), kGearProgressExplanation);
  EXPECT_EQ(SearchProgressExplanation(kSearchNone), "");
}

// The driving style moves toward the highest RPM: at most three steps from its start, within 1..7.
TEST(Match, DrivingStyleStaysWithinOneToSevenAndThreeStepsOfItsStart) {
  // highRpm is what the fake produces; the entry asks for 7000, so 5000 falls short and 9000
  // overshoots.
  struct Case {
    const char* start;
    double highRpm;  // measured 7000
    double lowest;
    double highest;
  } cases[] = {
      {"3", 5000, 3, 6},  // far short of RPM: a faster driver, but only three steps up
      {"5", 5000, 5, 7},  // capped at 7
      {"3", 9000, 1, 3},  // over-revving: slower, but never below 1
      {"6", 9000, 3, 6},
  };
  for (const auto& c : cases) {
    test::TempFolder tmp;
    WriteMatchData(tmp);
    Harness h(tmp);
    // Conditions slot 11 holds the driving style as its list index.
    h.specs.SetText(kMenuConditions, 11, c.start);
    FakeLap lap(h.specs, h.flags, h.results, [&](const SpecStore&) {
      FakeRun run;
      run.highRpm = c.highRpm;
      return run;
    });
    CountingWorkingCopy copy(h.specs);
    auto env = h.Env();
    MatchLapTimes(env, h.records, lap, copy, Entries(1, -1));
    // The starting values 99 and -99 lie outside any style, so the first value read replaces both.
    double lowest = 99, highest = -99;
    for (const auto& seen : lap.seen) {
      lowest = std::min(lowest, seen.Value(kMenuConditions, 11));
      highest = std::max(highest, seen.Value(kMenuConditions, 11));
    }
    // The final specs are included because the last change made by the match may never have been
    // run.
    lowest = std::min(lowest, h.specs.Value(kMenuConditions, 11));
    highest = std::max(highest, h.specs.Value(kMenuConditions, 11));
    EXPECT_EQ(lowest, c.lowest) << c.start << " " << c.highRpm;
    EXPECT_EQ(highest, c.highest) << c.start << " " << c.highRpm;
  }
}

// The lowest RPM stays too low (the real car is faster through the turn): traction up, the tire
// type a step at a time but at most two from its start, then banking and infield to their limits.
FakeRun TurnTooSlow(const SpecStore&) {
  // The apex RPM of 4000 stays below the 4500 entry for every run.
  FakeRun run;
  run.lowRpm = 4000;
  return run;
}
// The apex RPM of 5000 stays above the 4500 entry, so the same rule moves the other way.
FakeRun TurnTooFast(const SpecStore&) {
  FakeRun run;
  run.lowRpm = 5000;
  return run;
}

// Smallest and largest tire type, banking and infield over every spec set given to Take.
struct Extremes {
  // Each start value lies outside the range that spec reaches in these tests, so the first Take
  // replaces it.
  double minTire = 99, maxTire = -99, minBank = 99, maxBank = -99, minInfield = 1e9, maxInfield = -1e9;
  void Take(const SpecStore& s) {
    minTire = std::min(minTire, s.Value(kMenuVehicle, 14));
    maxTire = std::max(maxTire, s.Value(kMenuVehicle, 14));
    minBank = std::min(minBank, s.Value(kMenuConditions, 10));
    maxBank = std::max(maxBank, s.Value(kMenuConditions, 10));
    minInfield = std::min(minInfield, s.Value(kMenuConditions, 9));
    maxInfield = std::max(maxInfield, s.Value(kMenuConditions, 9));
  }
};

// Runs a match that keeps the curve; the extremes of every run's specs and the final ones.
struct MatchRun {
  Extremes extremes;
  std::vector<SpecStore> seen;
};
// Each call builds a fresh fake lap and working copy over h.specs and uses Entries(1, -1), so the
// curve is kept and no engine is needed.
MatchRun RunMatch(Harness& h, std::function<FakeRun(const SpecStore&)> model) {
  FakeLap lap(h.specs, h.flags, h.results, std::move(model));
  // Unlike the tests that check writes and reads, the copy here only lets the match start.
  CountingWorkingCopy copy(h.specs);
  auto env = h.Env();
  MatchLapTimes(env, h.records, lap, copy, Entries(1, -1));
  MatchRun run;
  for (const auto& seen : lap.seen) run.extremes.Take(seen);
  // The final specs join the extremes, since the match may end on a change that was never run.
  run.extremes.Take(h.specs);
  run.seen = std::move(lap.seen);
  return run;
}

// Traction one step from its limit, with no tire type left to step to, so that banking and
// infield move early.
void TractionNearItsLimit(Harness& h, bool down) {
  // Tire types 0 and 4 are the two ends of the five-line tire list, so there is no tire step left
  // in the direction being tested.
  h.specs.SetText(kMenuVehicle, 14, down ? "0" : "4");
  h.specs.SetText(kMenuVehicle, 19, down ? "41" : "99");
}

// Two steps at most: start 1 goes to 3 and start 2 down to 0, while start 3 stops at 4 and start 4
// at 2, the list's ends or two steps away.
TEST(Match, TireTypeMovesAtMostTwoStepsInTheTractionRule) {
  struct Case {
    const char* start;
    bool turnTooSlow;
    double minTire, maxTire;
  } cases[] = {{"1", true, 1, 3}, {"3", true, 3, 4}, {"2", false, 0, 2}, {"4", false, 2, 4}};
  // Each case runs a fresh harness, so the tire type starts from c.start every time.
  for (const auto& c : cases) {
    test::TempFolder tmp;
    WriteMatchData(tmp);
    Harness h(tmp);
    h.specs.SetText(kMenuVehicle, 14, c.start);
    Extremes x = RunMatch(h, c.turnTooSlow ? TurnTooSlow : TurnTooFast).extremes;
    EXPECT_EQ(x.minTire, c.minTire) << c.start;
    EXPECT_EQ(x.maxTire, c.maxTire) << c.start;
  }
}

// Banking moves three degrees each way from its start, but not below 5 unless it started below 5:
// 12 gives 9..15, 7 gives 5..10, 4 gives 4..7 and 0 gives 0..3.
TEST(Match, BankingNeverBelowFiveUnlessItStartedBelow) {
  struct Case {
    const char* start;
    double lowest;
    double highest;  // with the turn too slow
  } cases[] = {{"12", 9, 15}, {"7", 5, 10}, {"6", 5, 9}, {"4", 4, 7}, {"0", 0, 3}};
  // The down and up harnesses share one temp folder; the pick-lists are only read, so the two runs
  // do not affect each other.
  for (const auto& c : cases) {
    test::TempFolder tmp;
    WriteMatchData(tmp);
    Harness down(tmp);
    down.specs.SetText(kMenuConditions, 10, c.start);
    TractionNearItsLimit(down, true);
    EXPECT_EQ(RunMatch(down, TurnTooFast).extremes.minBank, c.lowest) << c.start;
    // Conditions slot 6, set to "5" in the example car, reads " 0" after a match.
    EXPECT_EQ(down.specs.Text(kMenuConditions, 6), " 0") << "the track now has the racer's dimensions";
    Harness up(tmp);
    up.specs.SetText(kMenuConditions, 10, c.start);
    TractionNearItsLimit(up, false);
    EXPECT_EQ(RunMatch(up, TurnTooSlow).extremes.maxBank, c.highest) << c.start;
  }
}

// The lower limit is the larger of 70 % of the start and 0.1 x length / pi, but not above the
// start; the upper limit is the smaller of 130 % of the start and 0.7 x length / pi.
TEST(Match, InfieldStaysWithinItsLimits) {
  struct Case {
    const char* infield;
    const char* length;
    double lowest, highest;
  } cases[] = {
      // A third mile: 0.1 x 1760 / pi = 56.0 and 0.7 x 1760 / pi = 392.2.
      {"60", "1760", 56, 78},
      {"100", "1760", 70, 130},  // 70 % and 130 % of the start
      {"350", "1760", 245, 392},
      // A mile: the infield may not go below its start, 0.1 x 5280 / pi = 168 being wider.
      {"60", "5280", 60, 78},
  };
  // Worked case: for 350 on 1760 ft, the upper limit is min(455, 392.2), shown as 392.
  for (const auto& c : cases) {
    test::TempFolder tmp;
    WriteMatchData(tmp);
    Harness down(tmp);
    down.specs.SetText(kMenuConditions, 9, c.infield);
    down.specs.SetText(kMenuConditions, 8, c.length);
    TractionNearItsLimit(down, true);
    EXPECT_EQ(RunMatch(down, TurnTooFast).extremes.minInfield, c.lowest) << c.infield;
    Harness up(tmp);
    up.specs.SetText(kMenuConditions, 9, c.infield);
    up.specs.SetText(kMenuConditions, 8, c.length);
    TractionNearItsLimit(up, false);
    EXPECT_EQ(RunMatch(up, TurnTooSlow).extremes.maxInfield, c.highest) << c.infield;
  }
}

// With the example car, TurnTooSlow is never satisfied, so the match runs until the 100-pass
// limit.
TEST(Match, InfieldRuleRepeatsAtItsLimitUntilThePassLimit) {
  test::TempFolder tmp;
  WriteMatchData(tmp);
  Harness h(tmp);
  // Starting from traction 90, tire 2, banking 12 and infield 60, every rule runs out of room long
  // before the limit.
  const MatchRun run = RunMatch(h, TurnTooSlow);
  // Exactly 100 lap runs are made: the pass limit, not a match, ends the search.
  EXPECT_EQ(run.seen.size(), 100u);
  const std::string log = h.records.match.matchLog;
  EXPECT_TRUE(MatchLogHas(log, "Mortrac") && MatchLogHas(log, "Morbank") && MatchLogHas(log, "Morinfd"))
      << log;
  // The last runs all sit at every limit.
  for (size_t i = 90; i < run.seen.size(); ++i) {
    // 78 is 130 % of the starting 60 ft, and 15.0 is the starting banking of 12 plus three.
    EXPECT_EQ(run.seen[i].Text(kMenuConditions, 9), "78");
    EXPECT_EQ(run.seen[i].Text(kMenuConditions, 10), "15.0");
    EXPECT_EQ(run.seen[i].Text(kMenuVehicle, 19), "100.00");
  }
  ASSERT_EQ(h.view.reports.size(), 1u);
  EXPECT_EQ(h.view.reports[0].note, "Closest match obtained after 100 passes.");
  // The pass counter ends one past the last run made.
  EXPECT_EQ(h.flags.pass, 101);
}

// Each entry is three letters, the word and a blank; removal takes all of them, and an absent word
// or an empty log leaves the text as it was.
TEST(MatchLog, EntriesAreRemovedWithTheirMarkAndBlank) {
  struct Case {
    const char* log;
    const char* word;
    const char* after;
  } cases[] = {
      {"Mortrac Lesbank ", "trac", "Lesbank "},
      {"Mortrac Lesbank ", "bank", "Mortrac "},
      {"Lesbank Morinfd MaxHors ", "infd", "Lesbank MaxHors "},
      {"Lesbank ", "trac", "Lesbank "},
      {"", "bank", ""},
  };
  for (const auto& c : cases) {
    std::string log = c.log;
    // Works in place on the string passed by reference.
    RemoveMatchLogEntry(log, c.word);
    EXPECT_EQ(log, c.after) << c.log << " - " << c.word;
  }
}

// In both cases every spec is restored from the copy and the entries are kept: once when a run is
// abandoned, and once when the racer answers the end window with Return.
TEST(Match, AbandonedRunRestoresEverySpecFromTheWorkingCopy) {
  for (bool returned : {false, true}) {
    test::TempFolder tmp;
    WriteMatchData(tmp);
    Harness h(tmp);
    h.specs.comments[0] = "Saturday's setup";
    int calls = 0;
    FakeLap lap(h.specs, h.flags, h.results, [&](const SpecStore& s) {
      FakeRun run = EverythingOff(s);
      // The 12th run is abandoned only when returned is false; otherwise the match runs to its end
      // and the view answers kReturn.
      if (!returned && ++calls == 12) run.abandon = true;
      return run;
    });
    // The choice only matters when the end window is reached; an abandoned match never shows it.
    h.view.choice = MatchEndChoice::kReturn;
    CountingWorkingCopy copy(h.specs);
    auto env = h.Env();
    MatchCommandResult r = MatchLapTimes(env, h.records, lap, copy, Entries(0));
    EXPECT_EQ(r.outcome, MatchOutcome::kReturned);
    EXPECT_EQ(h.flags.state, kSearchStopped);
    // One write before the first run and one read-back at the end, whichever way the match ends.
    EXPECT_EQ(copy.writes, 1);
    EXPECT_EQ(copy.reads, 1);
    // The match moved things before it stopped ...
    EXPECT_NE(lap.seen.back().powerCurve, ExampleCar().powerCurve);
    // ... and every spec is back, with the entries kept.
    SpecStore expected = ExampleCar();
    expected.comments[0] = "Saturday's setup";
    const char* entries[] = {"4500", "7000", "20", "0", "1"};
    for (int spec = 0; spec < 5; ++spec) expected.SetText(kMenuMatch, spec, entries[spec]);
    // The match entries stay in match menu slots 0..4 after the read-back, while every other slot
    // matches the example car.
    EXPECT_EQ(h.specs.Slots(), expected.Slots());
    EXPECT_EQ(h.specs.powerCurve, expected.powerCurve);
    EXPECT_EQ(h.specs.comments, expected.comments);
    // An abandoned match skips the end window, so no report is recorded.
    EXPECT_EQ(h.view.reports.size(), returned ? 1u : 0u);
  }
}

// Cancelling during the fourth run ends the match as returned, with the working copy restored.
TEST(Match, CancelThroughTheProgressWindowStops) {
  test::TempFolder tmp;
  WriteMatchData(tmp);
  Harness h(tmp);
  int calls = 0;
  FakeLap lap(h.specs, h.flags, h.results, [&](const SpecStore& s) {
    // The flag is raised while the fourth run is being calculated, and the search reads it after
    // that run.
    if (++calls == 4) h.progress.cancelled = true;
    return EverythingOff(s);
  });
  CountingWorkingCopy copy(h.specs);
  auto env = h.Env();
  // A cancel gives the same kReturned outcome as choosing Return in the end window.
  EXPECT_EQ(MatchLapTimes(env, h.records, lap, copy, Entries(0)).outcome, MatchOutcome::kReturned);
  EXPECT_EQ(calls, 4);
  // The search records the cancel in its flags as well as in its outcome.
  EXPECT_TRUE(h.flags.cancel);
  // Entries(0) had estimated a curve by the fourth run; seeing the dyno curve again shows the
  // read-back.
  EXPECT_EQ(h.specs.powerCurve, ExampleCar().powerCurve);
  EXPECT_EQ(h.progress.ends, 1);
}

// ---- Match end ------------------------------------------------------------------------------------

TEST(MatchEnd, ReportShowsPerformanceAndOldAndNewSpecs) {
  test::TempFolder tmp;
  WriteMatchData(tmp);
  Harness h(tmp);
  h.specs.SetText(kMenuConditions, 11, "0");  // driving style from accel and brake
  // The car runs slightly slow with a low apex RPM until traction reaches 95 %.
  FakeLap lap(h.specs, h.flags, h.results, [](const SpecStore& s) {
    // Traction 90 gives an apex of 4300 until the match raises traction to 95 or more; lap time
    // and top RPM stay slightly high on every run.
    FakeRun run;
    const double tf = s.Value(kMenuVehicle, 19);
    // Once traction reaches 95, the apex matches 4500 exactly.
    run.lowRpm = tf >= 95 ? 4500 : 4300;
    run.lapTime = 20.1;
    run.highRpm = 7150;
    return run;
  });
  CountingWorkingCopy copy(h.specs);
  auto env = h.Env();
  MatchLapTimes(env, h.records, lap, copy, Entries(1, -1));
  ASSERT_EQ(h.view.reports.size(), 1u);
  const MatchEndReport& r = h.view.reports[0];
  // The specified values are listed as lap time, highest RPM and lowest RPM, exactly as they were
  // entered.
  EXPECT_EQ(r.performance.specified, (std::array<std::string, 3>{"20", "7000", "4500"}));
  // The obtained values are formatted: the lap time to two decimals, the RPMs as whole numbers.
  EXPECT_EQ(r.performance.obtained, (std::array<std::string, 3>{"20.10", "7150", "4500"}));
  // 20.10 is 0.5 % over 20 and 7150 is about 2.1 % over 7000; both are within the 3 % that stays
  // black.
  EXPECT_EQ(r.performance.colours,
            (std::array<MatchColour, 3>{MatchColour::kBlack, MatchColour::kBlack, MatchColour::kBlack}));
  EXPECT_EQ(r.note, "");
  // Eight rows in a fixed order: three from the power curve, then traction, tire type, infield,
  // banking and driving style.
  ASSERT_EQ(r.specs.size(), 8u);
  const PowerCurvePeaks peaks = PeaksOf(ExampleCar().powerCurve);
  EXPECT_EQ(r.specs[0].name, "Engine Pk Tq (full curve)");
  EXPECT_EQ(r.specs[0].oldText, FormatNumber(peaks.peakTorque, "#####.0"));
  EXPECT_EQ(r.specs[0].newText, r.specs[0].oldText);
  EXPECT_EQ(r.specs[1].name, "Engine Pk HP (full curve)");
  EXPECT_EQ(r.specs[2].name, "Eng Pk HP RPM (full curve)");
  EXPECT_EQ(r.specs[2].oldText, FormatNumber(peaks.rpmAtPeakHp, "####0"));
  EXPECT_EQ(r.specs[3].name, "Tire Traction Factor");
  EXPECT_EQ(r.specs[3].oldText, "90.0");
  EXPECT_EQ(r.specs[3].newText, h.specs.Text(kMenuVehicle, 19));
  EXPECT_GE(h.specs.Value(kMenuVehicle, 19), 95);
  EXPECT_EQ(r.specs[4].name, "Tire Type");
  // Tire type "2" picks the list's third line, "Street Perf Radial", which is shown without
  // "Street".
  EXPECT_EQ(r.specs[4].oldText, "Perf Radial");
  EXPECT_EQ(r.specs[5].name, "Infield Width, ft");
  EXPECT_EQ(r.specs[5].oldText, "60");
  EXPECT_EQ(r.specs[6].name, "Banking, deg");
  EXPECT_EQ(r.specs[6].oldText, "12");
  EXPECT_EQ(r.specs[7].name, "Driving Style");
  // Driving style 0 is the list's first line, shown in full.
  EXPECT_EQ(r.specs[7].oldText, "Use Accel & Brake Styles Below");
  // No warning for a traction factor around 95.
  EXPECT_EQ(r.warning, "");
}

// Black within 3 % either side of the specified value, blue from just over 3 % to under 10 % above
// it, red beyond 10 % above it, and red for 89 and 0 below it.
TEST(MatchEnd, ColoursOfObtainedValues) {
  struct Case {
    double obtained, specified;
    MatchColour colour;
  } cases[] = {
      {100, 100, MatchColour::kBlack},  {102.9, 100, MatchColour::kBlack}, {97.1, 100, MatchColour::kBlack},
      {103.1, 100, MatchColour::kBlue}, {109.9, 100, MatchColour::kBlue},  {110.1, 100, MatchColour::kRed},
      {89, 100, MatchColour::kRed},     {0, 100, MatchColour::kRed},
  };
  // Each colour is decided from the obtained and specified numbers alone.
  for (const auto& c : cases) EXPECT_EQ(ObtainedColour(c.obtained, c.specified), c.colour) << c.obtained;
  EXPECT_STREQ(MatchColourName(MatchColour::kRed), "red");
  EXPECT_STREQ(MatchColourName(MatchColour::kBlue), "blue");
  EXPECT_STREQ(MatchColourName(MatchColour::kBlack), "black");
}

// DropWord removes only the first occurrence of a word and the blank after it, when there is one.
TEST(MatchEnd, WordsDroppedFromTireAndDriverTexts) {
  // "Street " is dropped and "Typical" is shortened to "Typ"; "Drag Slick" has neither word and
  // stays as it is.
  EXPECT_EQ(ShortTireTypeText("Street Bias Ply"), "Bias Ply");
  EXPECT_EQ(ShortTireTypeText("Typical Race Tire"), "Typ Race Tire");
  EXPECT_EQ(ShortTireTypeText("Street Typical Slick"), "Typ Slick");
  EXPECT_EQ(ShortTireTypeText("Drag Slick"), "Drag Slick");
  // "Typical" and its following blank are dropped from driving styles; in "Very Typical" no blank
  // follows the word, so the blank before it stays and the result is "Very ".
  EXPECT_EQ(ShortDrivingStyleText("Typical Fast Driver"), "Fast Driver");
  EXPECT_EQ(ShortDrivingStyleText("Very Typical"), "Very ");
  // Only the first "Street" is dropped, so one remains.
  EXPECT_EQ(DropWord("Street Street Radial", "Street"), "Street Radial");
}

// The traction text is placed into the message as given ("50.00"), not re-formatted from the
// number.
TEST(MatchEnd, UnusualTractionWarnings) {
  EXPECT_EQ(
      UnusualTractionWarning(90, 50, "50.00"),
      "The 'Match Lap Time' process has arrived at a Very Low Tire Traction Factor of 50.00 %  , which is "
      "very unusual for asphalt.  This could be caused by you entering in the wrong Track Specs like Length, "
      "Infield Width or Banking.\r\n\r\nDouble check the Track Specs of Length, Infield Width or Banking in the "
      "Running Conditions menu.");
  EXPECT_EQ(
      UnusualTractionWarning(90, 100, "100.00"),
      "The 'Match Lap Time' process has arrived at a Very High Tire Traction Factor of 100.00 %  , which is "
      "rather unusual.  This could be caused by you entering in the wrong Track Specs like Length, Infield "
      "Width or Banking.\r\n\r\nYou may want to double check the Track Specs of Length, Infield Width or "
      "Banking in the Running Conditions menu.");
  // The same 50 with a first argument of 70 instead of 90 gives no warning, and 55 and 99.99 fall
  // between the two warning cases.
  EXPECT_EQ(UnusualTractionWarning(70, 50, "50.00"), "");
  EXPECT_EQ(UnusualTractionWarning(90, 55, "55.00"), "");
  EXPECT_EQ(UnusualTractionWarning(90, 99.99, "99.99"), "");
}

}  // namespace
}  // namespace ovw
