// The lap graph's state-wide work: history tests drawn only while their files still hold them,
// the "Graph Scales" dialog's limits and checks, and the offered file name.
#include "screens/lap_graph_screen.h"

#include <gtest/gtest.h>

#include "files/saving.h"
#include "screens/screens_fixture.h"
#include "support/lap_fixture.h"

namespace ovw {

namespace {

using test::ScriptedDialogs;
using test::TempFolder;

struct Fixture {
  TempFolder folder;
  ScriptedDialogs dialogs;
  AppState state;
  Fixture() {
    folder.WithShippedData();
    state.core.folder = ProgramFolder(folder.Path());
    state.ports.dialogs = &dialogs;
    test::FillLateModel(state.core.specs);
  }
  // A history entry k with its test file: time and RPM rows.
  void Test(int k, const std::string& letter, const std::string& rpm) {
    HistoryEntry& e = state.history.log.entries[k];
    e.testTitle = "test " + letter;
    e.graphTitle = "graph " + letter;
    e.graphFlag = 1;
    e.highestRpm = rpm;
    e.lapTime = "15.80";
    e.lapLength = "2640";
    e.fileName = letter;
    HistoryResultsTable results{};
    for (int r = 0; r < 5; ++r) {
      results[r][kGridTime] = std::to_string(r);
      results[r][kGridRpm] = rpm;
    }
    FileContext ctx{state.core.folder, state.core.specs, state.files, dialogs};
    ASSERT_EQ(WriteHistoryTestFile(ctx, letter, {rpm, "15.80", "2640"}, results), WriteStatus::Ok);
  }
};

}  // namespace

TEST(LapGraphScreen, HistoryTestsOnlyWhileTheirFilesHoldThem) {
  Fixture f;
  for (int r = 1; r <= 4; ++r) {
    f.state.results.grid.cells[r][kGridTime] = std::to_string(r);
    f.state.results.grid.cells[r][kGridRpm] = "6000";
  }
  f.state.history.log.entries[0].testTitle = "now";
  f.state.history.log.entries[0].graphTitle = "now 1:00 pm";
  f.Test(1, "B", "7000");
  f.Test(2, "C", "7100");
  f.Test(3, "D", "7200");
  // Entry 2's file now holds another test; entry 3's is gone.
  f.state.history.log.entries[2].highestRpm = "6900";
  std::filesystem::remove(HistoryTestPath(f.state.core.folder, "D"));
  const SpecStore before = f.state.core.specs;

  GraphSettings& s = f.state.results.graph;
  s.historyMode = true;
  LapGraph graph(s);
  RebuildLapGraph(f.state, graph);
  ASSERT_EQ(graph.Series().size(), 2u);
  EXPECT_EQ(graph.Series()[0].name, "now 1:00 pm");
  EXPECT_EQ(graph.Series()[1].name, "graph B");
  EXPECT_DOUBLE_EQ(graph.Series()[1].points[0].y, 7000);
  EXPECT_TRUE(f.dialogs.Shown().empty());
  // Reading for a graph leaves the specs on the screen alone.
  EXPECT_EQ(f.state.core.specs.Text(2, 0), before.Text(2, 0));
  EXPECT_EQ(f.state.core.specs.changed.vehicle, before.changed.vehicle);
}

TEST(LapGraphScreen, ScalesDialogLimitsAndChecks) {
  GraphSettings s;
  s.manualScales = {5, 5, 7000, 4000, 100, 300, 150, 50};
  LapGraph graph(s);
  graph.SetSeries({{"Current", std::vector<GraphPoint>(kGraphPoints, GraphPoint{1, 5000})}});
  GraphScalesForm form(s);
  // A pair whose maximum is not above its minimum opens as minimum + 10 (+ 50 for distance).
  EXPECT_EQ(form.Entry(0), "15");
  EXPECT_EQ(form.Entry(4), "350");
  EXPECT_EQ(form.Note(), "Click on 'Turn Autoscaling Off' to be able to change these inputs.");
  EXPECT_FALSE(form.Enabled(0));
  form.SetAutoscale(false);
  EXPECT_TRUE(form.Enabled(0));
  EXPECT_FALSE(form.Enabled(4));  // only the frame of the current axis

  struct Case {
    int entry;
    std::string text;
    std::string warning;
  };
  const Case cases[] = {
      {0, "600", "Time Max (sec) = 600.  Value must be between  0 and  500 ."},
      {2, "-11", "Vertical Max (time graphs) = -11.  Value must be between -10 and  30000 ."},
      {4, "30001", "Distance Max (ft) = 30001.  Value must be between  0 and  30000 ."},
  };
  for (const Case& c : cases) {
    const auto w = form.Leave(c.entry, c.text);
    ASSERT_TRUE(w.has_value()) << c.text;
    EXPECT_EQ(*w, c.warning);
  }
  EXPECT_EQ(form.Entry(0), "15");  // a refused entry keeps its text
  EXPECT_FALSE(form.Leave(4, "1200.4").has_value());
  EXPECT_EQ(form.Entry(4), "1200");  // distances are whole feet

  ASSERT_FALSE(form.Leave(0, "7").has_value());
  ASSERT_FALSE(form.Leave(1, "5").has_value());
  const auto tooClose = form.Ok(graph);
  ASSERT_TRUE(tooClose.has_value());
  EXPECT_EQ(
      *tooClose,
      "Time Max (sec) = 7\nTime Min (sec) = 5\n\nTime Max (sec) must be at least 3 Sec greater than Time Min (sec)");
  ASSERT_FALSE(form.Leave(0, "8").has_value());
  ASSERT_FALSE(form.Leave(3, "6999.9").has_value());
  const auto vertical = form.Ok(graph);
  ASSERT_TRUE(vertical.has_value());
  EXPECT_NE(vertical->find("must be at least .2 greater than"), std::string::npos);
  ASSERT_FALSE(form.Leave(3, "4000").has_value());
  EXPECT_FALSE(form.Ok(graph).has_value());
  EXPECT_FALSE(s.autoscale);
  EXPECT_DOUBLE_EQ(graph.XAxis().min, 5);
  EXPECT_DOUBLE_EQ(graph.YAxis().min, 4000);
  EXPECT_DOUBLE_EQ(s.manualScales[0], 8);
}

TEST(LapGraphScreen, OfferedFileNameNamesCarDataAndAxis) {
  Fixture f;
  f.state.core.specs.files[kKindVehicle] = {"/lib/Late Model.QVK", "Late Model.QVK"};
  GraphSettings s;
  s.dataColumn = kGridThrottle;
  s.distanceAxis = true;
  EXPECT_EQ(GraphFileBaseName(f.state, s), "Late Model P Throttle vs Feet");
}

}  // namespace ovw
