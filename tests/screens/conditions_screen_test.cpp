// The Running Conditions screen's model: the conversions when the weather method changes, the
// typical days, named tracks, driver styles, the straights label, the plan of the oval for odd
// sizes, and what Calculate Lap Time leaves for the calculation.
#include "screens/conditions_screen.h"

#include <cmath>

#include "core/text_number.h"
#include "screens_fixture.h"
#include "sim/atmosphere.h"

namespace ovw::test {
namespace {

// Each fixture test seeds the spec store, queues any dialog answers, then opens a ConditionsScreen
// over that store and the scripted dialogs and drives it with ItemChosen or focus and edit calls.
// It then checks the screen's texts, selections, captions and enabling, the store's texts and
// changed flags, and what the dialogs recorded. Answers have to be queued before the screen acts,
// because the scripted dialogs hand them out in turn. Open builds a new screen each time, so the
// screen reads the store as it stands. The straights label and the oval plan are free functions
// and are tested without the fixture.
class ConditionsScreenTest : public ScreensTest {
 protected:
  // A reference, so SetText calls here reach the same store the screen reads and writes.
  SpecStore& specs = state.core.specs;
  // Optional, so each Open can emplace a new screen in place of the last one.
  std::optional<ConditionsScreen> screen;

  ConditionsScreen& Open() {
    // Load is called straight after construction so the fields show the seeded store before any
    // test call.
    screen.emplace(specs, state.core.folder, dialogs);
    screen->Load();
    return *screen;
  }
  void Weather(const std::string& method, const std::string& barometer, const std::string& temperature,
               const std::string& moisture, const std::string& elevation) {
    // The arguments follow the order of Case::before: method, barometer, temperature, moisture,
    // elevation.
    specs.SetText(kWeatherMethod, method);
    specs.SetText(kBarometer, barometer);
    specs.SetText(kAirTemperature, temperature);
    specs.SetText(kDewPointOrHumidity, moisture);
    specs.SetText(kTrackElevation, elevation);
  }
  std::array<std::string, 4> Fields() const {
    // Fields 1 to 4 are barometer, temperature, moisture and elevation, matching the `after`
    // arrays.
    return {screen->Text(1), screen->Text(2), screen->Text(3), screen->Text(4)};
  }
};

TEST_F(ConditionsScreenTest, MethodChangesDescribeTheSameAir) {
  // The expected conversions are computed by the conversion functions and the display masks, so
  // the cases need no hard-coded results.
  const std::string rhFrom70 = FormatNumber(HumidityFromDewPoint(70, 50), "###.0");
  const std::string dewFrom50 = FormatNumber(DewPointFromHumidity(70, 50, 50), "###.0");
  const std::string observedAt1000 = FormatNumber(StationPressure(29.92, 1000), "####.00");
  const std::string observedAt5000 = FormatNumber(StationPressure(29.92, 5000), "####.00");
  const std::string range = kElevationRangeText;
  struct Case {
    const char* what;
    std::array<std::string, 5> before;  // method, barometer, temperature, moisture, elevation
    // `to` is the item chosen in menu 0. `elevationAnswers` are typed in turn at the Track
    // Elevation prompt, and nullopt stands for Cancel there. `methodAfter` is the method selected
    // once the choice is settled.
    int to;
    std::vector<std::optional<std::string>> elevationAnswers;
    int methodAfter;
    std::array<std::string, 4> after;
    std::vector<std::string> messages;
  };
  // Example traces: corrected 29.92 at 5000 ft becomes the station pressure at 5000 with the
  // elevation field at 0. Going back asks for the elevation, 5000, and gives 29.92 again. For the
  // out-of-range case, 10001 brings the range message and a second prompt, and -1000.9 is then
  // taken and shown as -1000.
  const Case cases[] = {
      {"corrected to observed at sea level",
       {"0", "29.92", "70", "50", "0"},
       2,
       {},
       2,
       {"29.92", "70", "50", "0"},
       {}},
      {"corrected to observed up high",
       {"0", "29.92", "70", "50", "5000"},
       2,
       {},
       2,
       {observedAt5000, "70", "50", "0"},
       {}},
      {"observed back to corrected at 5000 ft",
       {"2", observedAt5000, "70", "50", "0"},
       0,
       {"5000"},
       0,
       {"29.92", "70", "50", "5000"},
       {}},
      {"elevation out of range asks again",
       {"2", "29.92", "70", "50", "0"},
       0,
       {"10001", "-1000.9"},
       0,
       {"28.82", "70", "50", "-1000"},  // below sea level the corrected reading is lower
       {range}},
      {"an empty elevation is sea level",
       {"3", "29.5", "70", "50", "0"},
       1,
       {""},
       1,
       {"29.50", "70", "50", "0"},
       {}},
      {"Cancel at Track Elevation puts everything back",
       {"2", "25.5", "70", "50", "0"},
       0,
       {std::nullopt},
       2,
       {"25.5", "70", "50", "0"},
       {}},
      {"humidity to dew point",
       {"0", "29.92", "70", "50", "0"},
       1,
       {},
       1,
       {"29.92", "70", dewFrom50, "0"},
       {}},
      {"dew point to humidity",
       {"1", "29.92", "70", "50", "0"},
       0,
       {},
       0,
       {"29.92", "70", rhFrom70, "0"},
       {}},
      {"dew point methods keep the dew point",
       {"1", "29.92", "70", "50", "0"},
       3,
       {},
       3,
       {"29.92", "70", "50", "0"},
       {}},
      {"empty sources stay empty", {"0", "", "70", "", "800"}, 3, {}, 3, {"", "70", "", "0"}, {}},
      {"a typical day fills everything",
       {"0", "29.92", "70", "50", "0"},
       5,
       {},
       5,
       {"30", "85", "80", "1000"},
       {}},
      {"typical day to observed",
       {"5", "30", "85", "80", "1000"},
       2,
       {},
       2,
       {observedAt1000, "85", "80", "0"},
       {}},
      {"typical day to corrected dew point",
       {"5", "30", "85", "80", "1000"},
       1,
       {"1000"},
       1,
       {"29.92", "85", FormatNumber(DewPointFromHumidity(85, 80, 80), "###.0"), "1000"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both dialogs and store are reset so no answer, message or changed flag carries over from the
    // previous case.
    dialogs = ScriptedDialogs();
    specs = SpecStore();
    Weather(c.before[0], c.before[1], c.before[2], c.before[3], c.before[4]);
    // The answers are queued before Open, since choosing the method is what brings up the prompt.
    for (const auto& a : c.elevationAnswers) dialogs.Typing(a);
    Open();
    screen->ItemChosen(0, c.to);
    EXPECT_EQ(screen->Selected(0), c.methodAfter);
    EXPECT_EQ(Fields(), c.after);
    EXPECT_EQ(dialogs.Messages(), c.messages);
    // Every queued answer was consumed, so the out-of-range case proves the prompt came back a
    // second time.
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    if (!c.elevationAnswers.empty()) {
      EXPECT_EQ(dialogs.Shown()[0].title, kTrackElevationTitle);
      EXPECT_EQ(dialogs.Shown()[0].text, kTrackElevationPrompt);
      // These cases all start with elevation 0, and the prompt offers 0.
      EXPECT_EQ(dialogs.Shown()[0].offered, "0");
    }
    // A cancelled change is no change.
    EXPECT_EQ(specs.changed.vehicle, c.methodAfter == c.to ? 1 : 0);
  }
}

TEST_F(ConditionsScreenTest, LabelsAndEnablingFollowTheMethod) {
  struct Case {
    int method;
    const char* barometer;
    const char* moisture;
    bool weatherEnabled, elevationEnabled;
  };
  // Methods 0 and 1 label the barometer corrected and leave elevation enabled. Methods 2 and 3
  // label it observed and disable elevation. Methods 1 and 3 use dew point. Method 7 matches none
  // of these and disables the weather fields.
  const Case cases[] = {
      {0, "Corr. Barometer, \"Hg", "Relative Humidity, %", true, true},
      {1, "Corr. Barometer, \"Hg", "Dew Point, deg F", true, true},
      {2, "Obs. Barometer, \"Hg", "Relative Humidity, %", true, false},
      {3, "Obs. Barometer, \"Hg", "Dew Point, deg F", true, false},
      {7, "Corr. Barometer, \"Hg", "Relative Humidity, %", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    specs.SetText(kWeatherMethod, std::to_string(c.method));
    Open();
    EXPECT_EQ(screen->Field(1)->caption, c.barometer);
    EXPECT_EQ(screen->Field(3)->caption, c.moisture);
    EXPECT_EQ(screen->Field(4)->caption, "Elevation, feet");
    EXPECT_EQ(screen->Field(1)->enabled, c.weatherEnabled);
    EXPECT_EQ(screen->Field(3)->enabled, c.weatherEnabled);
    EXPECT_EQ(screen->Field(4)->enabled, c.elevationEnabled);
    EXPECT_EQ(screen->MoistureClcEnabled(), c.weatherEnabled);
    // Only the dew-point methods, 1 and 3, give 50; every other method here gives 51.
    EXPECT_EQ(MoistureCalcMenu(c.method), (c.method == 1 || c.method == 3) ? 50 : 51);
  }
  // The screen is still the one opened last in the loop, for method 7.
  EXPECT_EQ(screen->Field(4)->help, "Elevation of the track in feet above sea level.   p 62");
}

TEST_F(ConditionsScreenTest, TracksAndDriversFillTheirFields) {
  // Surface 2 is seeded so the first named track can be seen keeping it.
  specs.SetText(kTrackSurface, "2");
  Open();
  // A typical track fills length, infield and banking from NamedTrack with the "#####0" mask and
  // disables the length field, while the surface stays enabled with its old value.
  screen->ItemChosen(6, 1);  // Typ 1/4 mile, low bank
  const NamedTrackValues quarter = NamedTrack("Typ 1/4 mile, low bank");
  EXPECT_EQ(screen->Text(8), FormatNumber(quarter.lengthFt, "#####0"));
  EXPECT_EQ(screen->Text(9), FormatNumber(quarter.infieldFt, "#####0"));
  EXPECT_EQ(screen->Text(10), FormatNumber(quarter.bankingDeg, "#####0"));
  EXPECT_FALSE(screen->Field(8)->enabled);
  EXPECT_TRUE(screen->Field(7)->enabled);
  EXPECT_EQ(screen->Selected(7), 2);

  // A named paved track forces surface 0 and disables it. Item 0 then re-enables all four track
  // fields.
  screen->ItemChosen(6, 28);  // Atlanta: a paved named track
  EXPECT_EQ(screen->Selected(7), 0);
  EXPECT_FALSE(screen->Field(7)->enabled);
  screen->ItemChosen(6, 0);
  for (int spec : {7, 8, 9, 10}) EXPECT_TRUE(screen->Field(spec)->enabled) << spec;

  // In menu 11, item 3 sets both 12 and 13 to 2 and disables 12. Choosing item 0 afterwards
  // re-enables both without resetting them, so 13 still reads 6 there.
  screen->ItemChosen(11, 3);
  EXPECT_EQ(screen->Selected(12), 2);
  EXPECT_EQ(screen->Selected(13), 2);
  EXPECT_FALSE(screen->Field(12)->enabled);
  screen->ItemChosen(11, 7);
  EXPECT_EQ(screen->Selected(12), 6);
  screen->ItemChosen(11, 0);
  EXPECT_TRUE(screen->Field(12)->enabled);
  EXPECT_TRUE(screen->Field(13)->enabled);
  EXPECT_EQ(screen->Selected(13), 6);
}

TEST(TrackLayout, StraightsLabel) {
  // The expected numbers fit half of length minus π times infield, rounded. For 1320 and 300:
  // (1320 − 942.5) / 2 ≈ 189. For 1000 and 400: −128. Empty text, and "abc", read as 0, so 12
  // gives −37.7 / 2 ≈ −19.
  const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
      {{"1320", "300"}, "Track Layout (straights = 189 ft)"},
      {{"1000", "400"}, "Track Layout (straights = -128 ft)"},
      {{"", ""}, "Track Layout (straights = 0 ft)"},
      {{"abc", "12"}, "Track Layout (straights = -19 ft)"},
  };
  for (const auto& [in, label] : cases) EXPECT_EQ(StraightsLabel(in.first, in.second), label);
}

TEST(TrackLayout, OddPlansStayFinite) {
  // Zero, negative, huge, infinite and NaN sizes must still give finite, strictly ordered bounds
  // and finite lines that lie inside them horizontally.
  const std::pair<double, double> cases[] = {{1320, 300},     {1000, 400}, {0, 0},
                                             {-500, 200},     {1320, -50}, {1e300, 1e300},
                                             {-1e308, 1e308}, {2640, 0},   {NAN, INFINITY}};
  for (auto [length, infield] : cases) {
    SCOPED_TRACE(std::to_string(length) + " x " + std::to_string(infield));
    Picture p;
    DrawTrackPlan(p, length, infield);
    for (double v : {p.left, p.right, p.bottom, p.top}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_LT(p.left, p.right);
    EXPECT_LT(p.bottom, p.top);
    for (const PictureLine& l : p.Lines()) {
      // ASSERT stops at the first non-finite line, since the range checks after it mean nothing
      // for NaN.
      for (double v : {l.x1, l.y1, l.x2, l.y2}) ASSERT_TRUE(std::isfinite(v));
      EXPECT_GE(l.x1, p.left);
      EXPECT_LE(l.x1, p.right);
    }
  }
  // A normal size has to draw something, so an empty picture cannot pass the checks above.
  Picture normal;
  DrawTrackPlan(normal, 1320, 300);
  EXPECT_FALSE(normal.Lines().empty());
}

TEST_F(ConditionsScreenTest, CalculateLapTimeStoresAndClearsTheSearch) {
  Open();
  // The temperature goes in through focus, edit and leave, so the test shows PrepareCalculation
  // stores the screen's own edits.
  screen->FocusEntered(2);
  screen->TextEdited(2, "88");
  screen->FocusLeft(2);
  // The file kind and the search flags are set to values the call is expected to overwrite: kind
  // back to vehicle, state to 0, cancel cleared.
  specs.fileKind = kKindEngine;
  SearchFlags search;
  search.state = 4;
  search.cancel = true;
  screen->PrepareCalculation(search);
  EXPECT_EQ(specs.Text(kAirTemperature), "88");
  EXPECT_EQ(specs.fileKind, kKindVehicle);
  EXPECT_EQ(search.state, 0);
  EXPECT_FALSE(search.cancel);
}

}  // namespace
}  // namespace ovw::test
