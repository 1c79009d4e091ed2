// The print options: the kept choices, what each choice puts in the printout, the refusals
// (nothing chosen, the specs after a retrieval from the history log) and the printed comment.
#include "screens/print_options.h"

#include <gtest/gtest.h>

#include "platform/print_layout.h"
#include "support/lap_fixture.h"
#include "support/recording_printer.h"
#include "support/scripted_dialogs.h"

namespace ovw {
namespace {

using test::RecordingPrinter;
using test::ScriptedDialogs;

// Each screen a small picture titled by the screen; worksheets are marked so.
class FakeScreens : public ScreenPrinter {
 public:
  // Logs each call as the screen's print name, plus " blank" when a worksheet is asked for, so
  // tests can check which screens were drawn and in what order. Every call returns a page whose
  // only line is "<name> Specs" with a small picture, and never returns an empty optional.
  std::optional<PrintPage> RenderScreen(int screen, bool worksheet) override {
    rendered.push_back(std::string(PrintScreenName(screen)) + (worksheet ? " blank" : ""));
    PrintPage page;
    page.lines = {std::string(PrintScreenName(screen)) + " Specs"};
    page.picture = PrintPicture{{1, 2, 3}, 400, 100};
    return page;
  }
  // One entry per RenderScreen call, in call order; the tests compare the whole list or look for
  // the " blank" mark.
  std::vector<std::string> rendered;
};

// Gives each test a fresh AppState whose dialog, printer and clock ports point at the scripted and
// recording fakes, so every question asked and every document printed can be inspected afterwards.
struct Fixture {
  ScriptedDialogs dialogs;
  RecordingPrinter printer;
  test::FixedClock clock;
  FakeScreens screens;
  AppState state;

  Fixture() {
    state.ports.dialogs = &dialogs;
    state.ports.printer = &printer;
    state.ports.clock = &clock;
    // The second string is the display name; the print test expects the document header to carry
    // "Late Model.QVK" as the vehicle.
    state.core.specs.files[kKindVehicle] = {"/tmp/Late Model.QVK", "Late Model.QVK"};
    // Only entry 0 of the history log gets values; its title is too long for a portrait column,
    // which the history test relies on to see it wrap.
    HistoryEntry& e = state.history.log.entries[0];
    e = {"late model: Sun Dec 13 26  1:45 pm",
         0,
         "late model 1:45 pm",
         0,
         "1320",
         "200",
         "12",
         "4100",
         "6050",
         "15.80",
         "56.9",
         "A"};
    // Row 0 holds the headings and rows 1 to 3 hold r*100+c. For example, row 3 column 0 is "300"
    // and column 2 is "302". Row 4 stays empty, so nothing starting " 400" may be printed.
    state.results.gridFilled = true;
    for (int c = 0; c < kResultsGridColumns; ++c)
      state.results.grid.cells[0][static_cast<std::size_t>(c)] = ResultsHeading(c);
    for (int r = 1; r <= 3; ++r) {
      for (int c = 0; c < kResultsGridColumns; ++c)
        state.results.grid.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
            std::to_string(r * 100 + c);
    }
    state.results.notes.summary = "Notes Summary:  Traction Low.  Click on Notes for more Details.";
    // The two sentences are separated by "\r\r"; the print test expects each one to start its own
    // printed line.
    state.results.notes.notesText = "Tire traction is low.\r\rEngine RPM is low.\r\r";
  }
};

// Runs the document through the same block layout the printer uses and joins every page's lines,
// so checks do not depend on where pages break.
std::vector<std::string> AllLines(const PrintDocument& doc) {
  std::vector<std::string> lines;
  for (const PrintPage& page : LayOutBlocks(doc))
    lines.insert(lines.end(), page.lines.begin(), page.lines.end());
  return lines;
}

// Prefix match: rfind with a start position of 0 can only find `start` at index 0.
bool Has(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines) {
    if (line.rfind(start, 0) == 0) return true;
  }
  return false;
}

TEST(PrintOptions, KeptFlagsInTheirOrderAndFiveZerosMeanTheFirstFour) {
  const struct {
    std::array<int, 5> flags;
    int orientation;
    std::array<bool, 5> chosen;
    bool landscape;
  } cases[] = {
      {{0, 0, 0, 0, 0}, 0, {true, true, true, true, false}, false},
      {{0, 0, 0, 0, 1}, 2, {false, false, false, false, true}, true},
      {{1, 0, 1, 0, 0}, 1, {true, false, true, false, false}, false},
  };
  // Each case runs the conversion both ways. All five flags at zero is read as the first four
  // parts chosen. Orientation 2 means landscape, while 0 and 1 mean portrait. Keeping the choices
  // writes the orientation back as 1 or 2.
  for (const auto& c : cases) {
    ConfigFile config;
    config.printOptions = c.flags;
    config.printerOrientation = c.orientation;
    const PrintChoices choices = ChoicesFromConfig(config);
    EXPECT_EQ((std::array<bool, 5>{choices.results, choices.notes, choices.specs, choices.comments,
                                   choices.history}),
              c.chosen);
    EXPECT_EQ(choices.landscape, c.landscape);
    ConfigFile kept;
    KeepChoices(choices, kept);
    EXPECT_EQ(ChoicesFromConfig(kept).history, c.chosen[4]);
    EXPECT_EQ(kept.printerOrientation, c.landscape ? 2 : 1);
  }
}

// History and the front worksheet are added to the default choices. The typed text comes back as
// the printout's "Comment:" line.
TEST(PrintOptions, PrintsTheChosenPartsWithTheCommentAndKeepsTheChoices) {
  Fixture f;
  PrintOptions options(f.state, f.screens);
  options.Choices().history = true;
  options.Choices().worksheets[kPrintFront] = true;
  f.dialogs.Typing("new right rear spring");
  ASSERT_EQ(options.Print(), PrintResult::Printed);
  ASSERT_EQ(f.printer.documents.size(), 1u);
  const PrintDocument& doc = f.printer.documents[0];
  EXPECT_EQ(doc.header.vehicle, "Late Model.QVK");
  // The five spec screens are drawn in order, then the front screen again as a blank worksheet.
  EXPECT_EQ(f.screens.rendered,
            (std::vector<std::string>{"Engine", "Vehicle", "Running Conditions", "Front Suspension",
                                      "Rear Suspension", "Front Suspension blank"}));
  const std::vector<std::string> lines = AllLines(doc);
  for (const char* start :
       {"Comment:  new right rear spring", "Lap Results", "Track:     1320 ft lap,  12 deg banking",
        "Notes Summary:  Traction Low.", "Tire traction is low.", "Engine RPM is low.", "Engine Specs",
        "Vehicle Comments", "History Log of the Last 25 Tests", "Front Suspension Specs - Blank Worksheet"}) {
    EXPECT_TRUE(Has(lines, start)) << start;
  }
  // Three rows of results under the headings.
  EXPECT_TRUE(Has(lines, "Time  Feet  MPH"));
  // Row 3 is printed under the headings with its values aligned to the heading columns.
  EXPECT_TRUE(Has(lines, " 300   301  302"));
  EXPECT_FALSE(Has(lines, " 400"));
  // The five flags are kept as 1s once all five parts were printed.
  EXPECT_EQ(f.state.core.config.printOptions, (std::array<int, 5>{1, 1, 1, 1, 1}));
  // The comment box is the only dialog shown.
  EXPECT_EQ(f.dialogs.Shown().size(), 1u);
}

TEST(PrintOptions, RefusesNothingChosenTheSpecsAfterARetrievalAndStopsOnCancel) {
  {
    Fixture f;
    f.state.history.log.specsRetrieved = true;
    PrintOptions options(f.state, f.screens);
    // The refusal comes before any comment is asked for, so the only dialog recorded is the
    // message below.
    EXPECT_FALSE(options.Print());
    EXPECT_EQ(
        f.dialogs.Messages(),
        (std::vector<std::string>{
            "Printing the Vehicle Specs is not possible after retrieving a past test from the History Log.\n\n"
            "You must recalculate results for these 'Retrieved' specs before printing Vehicle Specs."}));
    EXPECT_TRUE(f.printer.documents.empty());
    // Without the specs the rest prints.
    options.Choices().specs = false;
    // An empty comment still counts as OK and printing goes on.
    f.dialogs.Typing("");
    EXPECT_EQ(options.Print(), PrintResult::Printed);
    // With the specs unchosen, no screen is drawn at all.
    EXPECT_TRUE(f.screens.rendered.empty());
  }
  {
    Fixture f;
    PrintOptions options(f.state, f.screens);
    options.Choices() = PrintChoices{false, false, false, false, false, {}, false};
    EXPECT_FALSE(options.Print());
    EXPECT_EQ(f.dialogs.Messages(), (std::vector<std::string>{kNothingChosen}));
    // A refused print leaves the kept flags at all zeros.
    EXPECT_EQ(f.state.core.config.printOptions, (std::array<int, 5>{}));
  }
  {
    Fixture f;
    PrintOptions options(f.state, f.screens);
    // A null answer stands for Cancel in the comment box; nothing reaches the printer.
    f.dialogs.Typing(std::nullopt);
    EXPECT_FALSE(options.Print());
    EXPECT_TRUE(f.printer.documents.empty());
  }
}

TEST(PrintOptions, BlankWorksheetStartsWithTheFiveScreensAloneAndKeepsTheFlags) {
  Fixture f;
  f.state.core.config.printOptions = {0, 1, 0, 0, 1};
  // Starting on the worksheet choice prints only the five blank screens and leaves the kept flags
  // untouched.
  PrintOptions options(f.state, f.screens, PrintOptionsStart::kWorksheet);
  f.dialogs.Typing("");
  ASSERT_EQ(options.Print(), PrintResult::Printed);
  EXPECT_EQ(f.screens.rendered.size(), 5u);
  for (const std::string& r : f.screens.rendered) EXPECT_NE(r.find(" blank"), std::string::npos);
  EXPECT_EQ(f.printer.documents[0].title, "Blank Worksheet");
  EXPECT_EQ(f.state.core.config.printOptions, (std::array<int, 5>{0, 1, 0, 0, 1}));
}

TEST(PrintOptions, PrintHistoryIsTheTwentyFiveEntriesAsATable) {
  Fixture f;
  // Orientation 1 means portrait, so every printed line must fit within the portrait column count
  // checked below.
  f.state.core.config.printerOrientation = 1;
  const PrintDocument doc = HistoryPrintout(f.state);
  EXPECT_FALSE(doc.landscape);
  const std::vector<PrintPage> pages = LayOutBlocks(doc);
  ASSERT_EQ(pages.size(), 1u);
  int rows = 0;
  for (const std::string& line : pages[0].lines) {
    EXPECT_LE(static_cast<int>(line.size()), PrintGridFor(false).columns);
    const std::string start = line.substr(0, 2);
    // A numbered row starts with digits or spaces but not with two spaces; continuation lines
    // start with spaces, so only the 25 entry rows are counted.
    if (!start.empty() && start.find_first_not_of(" 0123456789") == std::string::npos && start != "  ")
      ++rows;
  }
  EXPECT_EQ(rows, 25);
  // The title is wider than portrait leaves it: it goes on under itself, the numbers stay.
  EXPECT_TRUE(Has(pages[0].lines, " 1  late model: Sun Dec 13    1320")) << pages[0].lines[6];
  EXPECT_TRUE(Has(pages[0].lines, "    26  1:45 pm")) << pages[0].lines[7];
}

}  // namespace
}  // namespace ovw
