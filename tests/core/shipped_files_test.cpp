// The shipped data folders: every pick-list and spec help file parses, and the item orders and
// words that the calculations and screens read from them are there.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "core/shipped_data.h"
#include "core/spec_screen.h"
#include "core/spec_store.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "support/scripted_dialogs.h"

namespace ovw {
namespace {

// Every test here reads the real shipped data folder named by the OVW_DATA_DIR macro, not a
// temporary copy.
const ProgramFolder kData{OVW_DATA_DIR};

// Spec entries of each help file; menu 3 is followed by one ignored value and 17 label lines.
constexpr int kHelpEntries[kMenuCount + 1] = {0, 3, 20, 54, 27, 14, 10, 5, 15, 11};
// The 18 lines after the front screen's spec entries: the one ignored value plus the 17 label help
// lines.
constexpr int kFrontTailLines = 18;

// Binary mode keeps CR LF pairs exactly as they are stored, so EveryLineEndIsCrLf sees the bytes
// on disk rather than translated line ends.
std::string RawFile(const std::string& rel) {
  std::ifstream in(kData.Path(rel), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// True only if every LF follows a CR, every CR comes before an LF, and the text ends with a line
// end; an empty text fails. "a\r\nb\r\n" passes, "a\nb\r\n" fails at its first LF, and "a\r\nb"
// fails at its end.
bool EveryLineEndIsCrLf(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
  }
  return !text.empty() && text.back() == '\n';
}

// Looks only at the first character (a digit, minus sign or point), which is enough to catch a
// caption or help line read where a limit should be.
bool LooksLikeNumber(const std::string& text) {
  if (text.empty()) return false;
  char c = text[0];
  return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// An unreadable file gives an empty list, so the size checks below fail instead of the test
// dereferencing an empty result.
std::vector<std::string> Items(int menu, int spec) {
  auto items = ReadComboFile(kData, menu, spec);
  return items ? *items : std::vector<std::string>{};
}

bool Has(const std::string& text, const std::string& word) { return text.find(word) != std::string::npos; }

// Each char is cast to unsigned char first, because std::toupper requires a value an unsigned char
// can hold.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(ShippedHelpFiles, FourLinesPerSpecWithSensibleLimits) {
  for (int menu = 1; menu <= kMenuCount; ++menu) {
    SCOPED_TRACE("help" + std::to_string(menu));
    std::string rel = "OVWHELP/help" + std::to_string(menu) + ".txt";
    EXPECT_TRUE(EveryLineEndIsCrLf(RawFile(rel)));
    auto lines = ReadTextLines(kData.Path(rel));
    ASSERT_TRUE(lines);
    // Only the front screen's help file has a tail, so help3 must hold 4 × 54 + 18 lines and every
    // other help file exactly four lines per entry.
    int tail = menu == kMenuFront ? kFrontTailLines : 0;
    EXPECT_EQ(static_cast<int>(lines->size()), 4 * kHelpEntries[menu] + tail);
    // A help file may describe no more specs than its screen has slots.
    EXPECT_LE(kHelpEntries[menu], MenuSlotCount(menu));
    auto entries = ReadSpecHelp(kData, menu);
    for (int spec = 0; spec < kHelpEntries[menu]; ++spec) {
      const auto& e = entries[spec];
      SCOPED_TRACE(e.caption);
      EXPECT_FALSE(e.caption.empty());
      EXPECT_GT(e.help.size(), 10u);
      EXPECT_TRUE(LooksLikeNumber(e.upperText)) << e.upperText;
      EXPECT_TRUE(LooksLikeNumber(e.lowerText)) << e.lowerText;
      EXPECT_LE(e.lower, e.upper);
      // Pick-list upper limits must be whole-number limits that reach at least the last item
      // index; with 5 items, 4.001 + 0.01 ≥ 4 passes. Front field 0 is skipped because it is a
      // ball joint coordinate, not a list.
      if (IsPickList(menu, spec) && !(menu == kMenuFront && spec == 0)) {
        EXPECT_TRUE(IsWholeNumberLimit(e.upperText));
        EXPECT_GE(e.upper + 0.01f, static_cast<float>(Items(menu, spec).size()) - 1);
      }
    }
  }
  // The front screen's label help lines come after one ignored value.
  auto front = *ReadTextLines(kData.Path("OVWHELP/help3.txt"));
  // The last 17 lines must each be longer than 20 characters, so a count off by one that lands on
  // the short ignored value fails.
  for (size_t i = front.size() - 17; i < front.size(); ++i) EXPECT_GT(front[i].size(), 20u);
}

TEST(ShippedHelpFiles, CaptionsThatScreensAndMessagesQuote) {
  // at() throws when the file has fewer entries than expected, which fails the test instead of
  // reading out of range.
  auto caption = [](int menu, int spec) { return ReadSpecHelp(kData, menu).at(spec).caption; };
  EXPECT_EQ(caption(1, 1), "Cubic Inches");
  EXPECT_EQ(caption(3, 50), "Roll Bar Rate, lb/in");
  EXPECT_EQ(caption(3, 51), "Roll Bar Length, in");
  EXPECT_EQ(caption(3, 52), "Dive, inches");
  EXPECT_EQ(caption(3, 53), "Roll, deg");
  EXPECT_EQ(caption(5, 1), "Corr. Barometer, \"Hg");
  EXPECT_EQ(caption(5, 3), "Relative Humidity, %");
  EXPECT_EQ(caption(5, 4), "Elevation, feet");
  EXPECT_EQ(caption(5, 12), "Accel");
  EXPECT_EQ(caption(5, 13), "Brake");
  auto help5 = ReadSpecHelp(kData, 5);
  EXPECT_EQ(
      help5[3].help,
      "Relative Humidity in % for the current air temperature describes the amount of moisture in the air.");
  // Both limits are compared as text; the upper limit carries the .001 form that
  // IsWholeNumberLimit accepts.
  EXPECT_EQ(help5[4].upperText, "10000.001");
  EXPECT_EQ(help5[4].lowerText, "-1000");
  // Vehicle weight takes 100 to 10000 lb.
  auto help2 = ReadSpecHelp(kData, 2);
  EXPECT_FLOAT_EQ(help2[0].upper, 10000);
  EXPECT_FLOAT_EQ(help2[0].lower, 100);
}

TEST(ShippedPickLists, EveryPickListSpecHasItsFile) {
  int count = 0;
  for (int menu = 1; menu <= kMenuCount; ++menu) {
    for (int spec = 0; spec < MenuSlotCount(menu); ++spec) {
      if (!IsPickList(menu, spec)) continue;
      ++count;
      std::string rel = "COMBO/CMB" + std::to_string(menu) + "-" + std::to_string(spec);
      SCOPED_TRACE(rel);
      EXPECT_TRUE(EveryLineEndIsCrLf(RawFile(rel)));
      auto items = ReadComboFile(kData, menu, spec);
      ASSERT_TRUE(items);
      EXPECT_GE(items->size(), 2u);
      // Besides the upper bound, the next check makes sure ReadComboFile returns every line of the
      // file.
      EXPECT_LE(items->size(), static_cast<size_t>(kMaxPickListItems));
      // Every line is an item: nothing cut off by the 51-line limit or a "-9999" line.
      EXPECT_EQ(items->size(), ReadTextLines(kData.Path(rel))->size());
      // Trim guards against an item made only of blanks.
      for (const auto& item : *items) EXPECT_FALSE(Trim(item).empty());
    }
  }
  EXPECT_EQ(count, 21);
}

TEST(ShippedPickLists, EverySpecScreenOpensWithoutAMessage) {
  struct Screen {
    int menu, last, kind;
  };
  // Each screen lists its menu, its last spec (specs run from 0) and the component kind it edits.
  for (Screen sc : {Screen{1, 2, kKindEngine}, Screen{2, 19, kKindVehicle}, Screen{3, 53, kKindFront},
                    Screen{4, 26, kKindRear}, Screen{5, 13, kKindVehicle}, Screen{7, 4, kKindVehicle}}) {
    SpecStore store;
    test::ScriptedDialogs dialogs;
    auto layout = SpecScreenLayout::ForMenu(sc.menu, "Specs", 0, sc.last, sc.kind);
    if (sc.menu == kMenuFront) layout.pickLists.clear();  // field 0 is the right upper ball joint X
    SpecScreenModel model(store, kData, dialogs, layout);
    model.Load();
    // Load reports a missing help or pick-list file through the dialogs, so an empty list of shown
    // dialogs means that every file of the screen was found.
    EXPECT_TRUE(dialogs.Shown().empty()) << sc.menu;
    for (const auto& f : model.Fields()) EXPECT_FALSE(f.caption.empty()) << sc.menu << "," << f.spec;
  }
}

TEST(ShippedPickLists, TireTypesInGripOrder) {
  // Only the place of each item matters to the calculations: index 0 must be bias ply and index 4
  // the drag slick.
  auto t = Items(2, 14);
  ASSERT_EQ(t.size(), 5u);
  EXPECT_TRUE(Has(t[0], "Bias Ply"));
  // Index 1 must name Radial without Perf, so it cannot be mistaken for the performance radial at
  // index 2.
  EXPECT_TRUE(Has(t[1], "Radial") && !Has(t[1], "Perf"));
  EXPECT_TRUE(Has(t[2], "Perf Radial"));
  EXPECT_TRUE(Has(t[3], "Race"));
  EXPECT_TRUE(Has(t[4], "Drag Slick"));
}

TEST(ShippedPickLists, WeatherMethodsThenTypicalDays) {
  auto w = Items(5, 0);
  ASSERT_GE(w.size(), 5u);
  // The first four items are the weather entry methods, each a pair of barometer kind and moisture
  // kind.
  EXPECT_TRUE(Has(w[0], "Corr") && Has(w[0], "Humidity"));
  EXPECT_TRUE(Has(w[1], "Corr") && Has(w[1], "Dew Point"));
  EXPECT_TRUE(Has(w[2], "Observed") && Has(w[2], "Humidity"));
  EXPECT_TRUE(Has(w[3], "Observed") && Has(w[3], "Dew Point"));
  bool hot = false, nice = false, cool = false, sea = false, midwest = false, high = false;
  for (size_t i = 4; i < w.size(); ++i) {
    // rfind(prefix, 0) == 0 is a starts-with test: every item from index 4 on must begin with "Typ
    // ".
    EXPECT_EQ(w[i].rfind("Typ ", 0), 0u) << w[i];
    hot |= Has(w[i], "Hot");
    nice |= Has(w[i], "Nice");
    // cool marks a day that is neither hot nor nice, and high a place that is neither sea level
    // nor Midwest, so each of the three temperatures and each of the three places must occur at
    // least once.
    cool |= !Has(w[i], "Hot") && !Has(w[i], "Nice");
    sea |= Has(w[i], "sea level");
    midwest |= Has(w[i], "Midwest");
    high |= !Has(w[i], "sea level") && !Has(w[i], "Midwest");
  }
  EXPECT_TRUE(hot && nice && cool && sea && midwest && high);
  // No entry method may start with "Typ ", or it would be read as a typical day.
  for (int i = 0; i < 4; ++i) EXPECT_NE(w[i].rfind("Typ ", 0), 0u);
}

TEST(ShippedPickLists, ShowDataIntervalsFromLongestToShortest) {
  auto d = Items(5, 5);
  // Old files map 5, 4, 2.5, 2, 1, .5, .25, .2 s and shorter onto indexes 0 to 8.
  const double expected[] = {5, 4, 2.5, 2, 1, 0.5, 0.25, 0.2};
  ASSERT_GE(d.size(), 9u);
  // NumericValue reads the number at the start of each item; the first eight must match these
  // interval values exactly.
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(NumericValue(d[i]), expected[i]) << d[i];
  EXPECT_LT(NumericValue(d[8]), 0.2);
  // The rest need only be positive and strictly falling, so items can be added at the short end.
  for (size_t i = 1; i < d.size(); ++i) {
    EXPECT_GT(NumericValue(d[i]), 0);
    EXPECT_LT(NumericValue(d[i]), NumericValue(d[i - 1]));
  }
}

TEST(ShippedPickLists, TrackTypesNamedTracksAndTypicalSizes) {
  auto t = Items(5, 6);
  ASSERT_GE(t.size(), 29u);
  EXPECT_NE(t[0].rfind("Typ ", 0), 0u);  // the user's own dimensions
  const char* names[] = {"BEECH RIDGE",   "HOLLAND NY",   "JENNERSTOWN", "LEE ",           "NAZARETH",
                         "RIVERSIDE",     "STAR",         "STRATFORD",   "THOMPSON",       "TIOGA",
                         "WINCHESTER",    "ATLANTA",      "BRISTOL",     "DARLINGTON",     "DAYTONA",
                         "DOVER",         "INDIANAPOLIS", "MILWAUKEE",   "MICHIGAN (MIS)", "MARTINSVILLE",
                         "NEW HAMPSHIRE", "PHEONIX",      "RICHMOND",    "ROCKINGHAM",     "TALLADEGA",
                         "WILKSBORO"};
  // Typical tracks are sorted by these size texts; the first size found in an item decides.
  const char* sizes[] = {"1/4", "1/3", "3/8", "1/2", "5/8", "1.0", "1.5", "2.0", "2.5"};
  std::vector<int> named(std::size(names), 0);
  std::vector<int> sized(std::size(sizes), 0);
  for (size_t i = 1; i < t.size(); ++i) {
    SCOPED_TRACE(t[i]);
    if (t[i].rfind("Typ ", 0) == 0) {
      int found = -1;
      for (size_t k = 0; k < std::size(sizes) && found < 0; ++k)
        if (Has(t[i], sizes[k])) found = static_cast<int>(k);
      ASSERT_GE(found, 0);
      ++sized[found];
      EXPECT_TRUE(Has(t[i], "low bank") || Has(t[i], "medium bank") || Has(t[i], "high bank"));
      EXPECT_LT(i, 28u);  // items from 28 on have a known (paved) surface
    } else {
      // The first name found decides, so each item must find its own name first.
      int found = -1;
      for (size_t k = 0; k < std::size(names) && found < 0; ++k)
        if (Has(Upper(t[i]), names[k])) found = static_cast<int>(k);
      ASSERT_GE(found, 0);
      // A name found by a second item means that item's own name is missing or comes later in the
      // list.
      EXPECT_EQ(named[found], 0);
      ++named[found];
    }
  }
  // Every named track must appear exactly once, and every typical size at least once.
  for (int n : named) EXPECT_EQ(n, 1);
  for (int n : sized) EXPECT_GE(n, 1);
}

TEST(ShippedPickLists, AeroTypesCarryThePresetWords) {
  auto a = Items(2, 8);
  ASSERT_GE(a.size(), 8u);
  // Item 0 is the user's own choice and carries no preset.
  EXPECT_TRUE(Has(a[0], "User"));
  const char* bodies[] = {"Bomber", "Late Model", "GoCart", "Winston Cup", "Formula 1", "Race Truck"};
  for (const char* body : bodies) {
    bool found = false;
    for (const auto& item : a) found |= Has(item, body);
    EXPECT_TRUE(found) << body;
  }
  for (size_t i = 1; i < a.size(); ++i) {
    int bodyWords = 0;
    for (const char* body : bodies) bodyWords += Has(a[i], body) ? 1 : 0;
    // At most one body word per item, so no item matches two body presets.
    EXPECT_LE(bodyWords, 1) << a[i];
  }
  bool good = false, poor = false, veryGood = false, downforce = false;
  for (const auto& item : a) {
    // The rating words must start the item; a word in the middle does not count.
    good |= item.rfind("Good", 0) == 0;
    poor |= item.rfind("Poor", 0) == 0;
    veryGood |= item.rfind("V Good", 0) == 0;
    downforce |= Has(item, "good downforce");
  }
  EXPECT_TRUE(good && poor && veryGood && downforce);
}

TEST(ShippedPickLists, EngineDescriptionsForPowerEstimates) {
  auto e = Items(7, 4);
  bool cart = false, motorcycle = false, twoStroke = false, unlimited = false, ported = false, restr = false,
       twoBarrel = false;
  for (const auto& item : e) {
    SCOPED_TRACE(item);
    bool small = Has(item, "Cart") || Has(item, "Motorcy") || Has(item, "Snow");
    // Car engines begin with the carburettor size in their first four characters.
    if (small) {
      // A small engine must give 0 from its first four characters, while a car engine gives its
      // carburettor size of 100 or more.
      EXPECT_EQ(NumericValue(item.substr(0, 4)), 0);
    } else {
      EXPECT_GE(NumericValue(item.substr(0, 4)), 100);
    }
    cart |= Has(item, "Cart");
    motorcycle |= Has(item, "Motorcy");
    twoStroke |= Has(item, "2 Stroke");
    unlimited |= Has(item, "Unlimited");
    ported |= Has(item, "Ported");
    restr |= Has(item, "Restr");
    twoBarrel |= Has(item, "2BBL");
  }
  EXPECT_TRUE(cart && motorcycle && twoStroke && unlimited && ported && restr && twoBarrel);
  auto k = Items(7, 3);
  // The power curve choice has exactly two items, and the second keeps the current curve.
  ASSERT_EQ(k.size(), 2u);
  EXPECT_TRUE(Has(k[1], "Keep"));
}

TEST(ShippedPickLists, DriverStylesFromCautiousToFastest) {
  auto d = Items(5, 11);
  ASSERT_EQ(d.size(), 8u);  // item 0 plus styles 1 to 7
  EXPECT_TRUE(Has(d[0], "Accel") && Has(d[0], "Brake"));
  // Each of styles 1 to 7 must say "Typical".
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(Has(d[i], "Typical")) << d[i];
  EXPECT_TRUE(Has(d[1], "cautious"));
  // Driver index n sets Accel and Brake to n - 1.
  EXPECT_EQ(Items(5, 12).size(), 7u);
  // Seven items for each list cover the values 0 to 6, which are the n - 1 of styles 1 to 7.
  EXPECT_EQ(Items(5, 13).size(), 7u);
}

TEST(ShippedPickLists, SuspensionTypesInLayoutOrder) {
  auto r = Items(4, 0);
  ASSERT_EQ(r.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(r[i]);
    // Torsion at items 3 to 6 and Truck at items 1, 4 and 6 together fix where each suspension
    // layout must sit.
    EXPECT_EQ(Has(r[i], "Torsion"), i >= 3 && i <= 6);
    EXPECT_EQ(Has(r[i], "Truck"), i == 1 || i == 4 || i == 6);
  }
  EXPECT_TRUE(Has(r[2], "Leaf"));
  EXPECT_TRUE(Has(r[5], "Jacobs Ladder") && Has(r[6], "Jacobs Ladder"));
  EXPECT_TRUE(Has(r[7], "4 Link") && Has(r[8], "4 Link"));
  auto f = Items(3, 0);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], "Double A Arm with Coil Springs");
  EXPECT_EQ(f[3], "Double A Arm with Torsion Bars");
  EXPECT_TRUE(Has(Items(2, 7)[3], "Quick Change"));
  EXPECT_EQ(Items(1, 0).size(), 4u);  // the matched example engine is offered as item 4
  EXPECT_EQ(Items(1, 0)[0], "Specified Full Curve");
  EXPECT_EQ(Items(1, 2).size(), 4u);  // inertia factor 1 - 0.3 k stays positive
}

TEST(ShippedMessages, StartUpWindowHas24Lines) {
  EXPECT_TRUE(EveryLineEndIsCrLf(RawFile("TEXT/WARNING.TXT")));
  auto lines = ReadTextLines(kData.Path("TEXT/WARNING.TXT"));
  ASSERT_TRUE(lines);
  // ReadMessageWindow must return 22 of these 24 lines as the body, next to a non-empty caption.
  EXPECT_EQ(lines->size(), 24u);
  // The second line must be blank.
  EXPECT_TRUE((*lines)[1].empty());
  auto window = ReadMessageWindow(kData, "WARNING");
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->caption.empty());
  EXPECT_EQ(window->body.size(), 22u);
}

}  // namespace
}  // namespace ovw
