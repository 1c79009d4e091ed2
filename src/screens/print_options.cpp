// The print options and the printouts built from the program's state (see print_options.h).
#include "screens/print_options.h"

#include <algorithm>

#include "core/program_options.h"
#include "core/text_number.h"
#include "platform/print_layout.h"
#include "results/history_table.h"
#include "results/results_display.h"
#include "results/results_notes.h"
#include "screens/print_comment.h"

namespace ovw {

namespace {

// The width is the byte count, which matches fixed-pitch columns as long as the text is
// single-byte.
int Width(const std::string& text) { return static_cast<int>(text.size()); }

// Splits the notes text (each note followed by a blank line) into its notes.
std::vector<std::string> NoteParagraphs(const std::string& notesText) {
  // CR and CRLF are first folded to LF, so "a\r\n\r\nb" becomes "a\n\nb" and then splits on the
  // blank line into the notes "a" and "b".
  std::string text;
  for (std::size_t i = 0; i < notesText.size(); ++i) {
    if (notesText[i] == '\r') {
      text += '\n';
      if (i + 1 < notesText.size() && notesText[i + 1] == '\n') ++i;
    } else {
      text += notesText[i];
    }
  }
  std::vector<std::string> notes;
  std::size_t start = 0;
  while (start < text.size()) {
    // Each note runs up to the next "\n\n". Pieces that are empty after Trim are skipped, so extra
    // blank lines add no empty notes.
    std::size_t end = text.find("\n\n", start);
    std::string note = Trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!note.empty()) notes.push_back(note);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return notes;
}

}  // namespace

const char* PrintScreenName(int screen) {
  static const char* const names[kPrintScreenCount] = {"Engine", "Vehicle", "Running Conditions",
                                                       "Front Suspension", "Rear Suspension"};
  // An index outside 0 to 4 gives an empty name instead of reading past the table.
  return screen >= 0 && screen < kPrintScreenCount ? names[screen] : "";
}

bool PrintChoices::AnyChosen() const {
  return AnyKept() || std::any_of(worksheets.begin(), worksheets.end(), [](bool w) { return w; });
}

PrintChoices ChoicesFromConfig(const ConfigFile& config) {
  PrintChoices choices;
  const std::array<int, 5>& flags = config.printOptions;
  // Five zeros leave the struct's defaults in place: the first four choices on and history off. If
  // any flag is nonzero, all five are taken as stored, so 0,0,0,0,1 prints the history alone.
  if (std::any_of(flags.begin(), flags.end(), [](int f) { return f != 0; })) {
    choices.results = flags[0] != 0;
    choices.notes = flags[1] != 0;
    choices.specs = flags[2] != 0;
    choices.comments = flags[3] != 0;
    choices.history = flags[4] != 0;
  }
  // Only the value 2 selects landscape; 1, 0 and any other value mean portrait.
  choices.landscape = config.printerOrientation == 2;
  return choices;
}

void KeepChoices(const PrintChoices& choices, ConfigFile& config) {
  // The flags are written as 1 or 0. Prepare calls this only when AnyKept is true, so an all-zero
  // set is never written here and read back as the defaults.
  config.printOptions = {choices.results ? 1 : 0, choices.notes ? 1 : 0, choices.specs ? 1 : 0,
                         choices.comments ? 1 : 0, choices.history ? 1 : 0};
  config.printerOrientation = choices.landscape ? 2 : 1;
}

PrintHeader PrintHeaderOf(AppState& state) {
  return PrintHeader{std::string(kProgramName) + " " + kProgramVersion,
                     state.core.specs.DisplayName(kKindVehicle), PrintDateTime(*state.ports.clock)};
}

std::vector<PrintBlock> ResultsPrintBlocks(const AppState& state) {
  std::vector<PrintBlock> blocks;
  blocks.push_back(HeadingBlock("Lap Results"));
  // Entry 0 of the history log supplies the track of the present test for the first line.
  const HistoryEntry& test = state.history.log.entries[0];
  const LapTimeLabels labels = LapTimeLabelsFor(state.history.log);
  std::vector<std::string> lines;
  lines.push_back("Track:     " + Trim(test.lapLength) + " ft lap,  " + Trim(test.banking) +
                  " deg banking,  " + Trim(test.infield) + " ft infield");
  for (int i = 0; i < 3; ++i) {
    std::string caption = labels.timeCaptions[static_cast<std::size_t>(i)] + ":";
    // The caption is padded with blanks to 16 columns so the times line up; a longer caption is
    // kept whole. For example, a 9-byte caption gains 7 blanks.
    caption.resize(std::max<std::size_t>(caption.size(), 16), ' ');
    const std::string time = Trim(labels.times[static_cast<std::size_t>(i)]);
    const std::string mph = Trim(labels.mph[static_cast<std::size_t>(i)]);
    // A row with neither a time nor an MPH is left out rather than printing a bare "sec / MPH"
    // line.
    if (time.empty() && mph.empty()) continue;
    lines.push_back(caption + time + " sec     " + mph + " MPH");
  }
  blocks.push_back(LinesBlock(lines));
  if (!state.results.notes.summary.empty()) blocks.push_back(ParagraphBlock(state.results.notes.summary));

  const ResultsGrid& grid = state.results.grid;
  std::vector<std::string> headings;
  std::vector<int> widths;
  std::vector<std::vector<std::string>> rows;
  for (int c = 0; c < kResultsGridColumns; ++c) {
    headings.push_back(ResultsHeading(c));
    widths.push_back(Width(headings.back()));
  }
  // Rows are read from grid row 1 onward, stopping at the first blank time cell. None are read
  // unless gridFilled is set. Each column widens to its longest heading or cell.
  for (int r = 1; r < kResultsGridRows && state.results.gridFilled; ++r) {
    if (Trim(grid.Cell(r, kGridTime)).empty()) break;
    std::vector<std::string> row;
    for (int c = 0; c < kResultsGridColumns; ++c) {
      row.push_back(Trim(grid.Cell(r, c)));
      widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], Width(row.back()));
    }
    rows.push_back(std::move(row));
  }
  // Every column of the results table is right-aligned.
  blocks.push_back(TableBlock(headings, widths, std::vector<bool>(kResultsGridColumns, true), rows));
  return blocks;
}

std::vector<PrintBlock> NotesPrintBlocks(const AppState& state) {
  std::vector<PrintBlock> blocks{HeadingBlock("Notes on Calculations")};
  const std::vector<std::string> notes = NoteParagraphs(state.results.notes.notesText);
  // When there are no notes, the kNoNotes paragraph stands in their place so the heading is never
  // left alone.
  if (notes.empty()) blocks.push_back(ParagraphBlock(kNoNotes));
  for (const std::string& note : notes) blocks.push_back(ParagraphBlock(note));
  return blocks;
}

std::vector<PrintBlock> CommentsPrintBlocks(const SpecStore& specs) {
  // The order of the box names must match the order of specs.comments: index 0 is Vehicle through
  // index 3 Rear Suspension.
  static const char* const boxes[4] = {"Vehicle", "Engine", "Front Suspension", "Rear Suspension"};
  std::vector<PrintBlock> blocks{HeadingBlock("Vehicle Comments")};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string comment = Trim(specs.comments[i]);
    blocks.push_back(ParagraphBlock(std::string(boxes[i]) + ":  " + (comment.empty() ? "(none)" : comment)));
  }
  return blocks;
}

std::vector<PrintBlock> HistoryPrintBlocks(const HistoryLog& log, bool landscape) {
  const HistoryTable table = BuildHistoryTable(log);
  const std::vector<int> columns = {kHistTitle,  kHistLapFt,   kHistInfield,   kHistBank,
                                    kHistMinRpm, kHistMaxRpm,  kHistLapTime,   kHistTimeGain,
                                    kHistMph,    kHistMphGain, kHistCarLengths};
  std::vector<std::string> headings{"#"};
  // The entry-number column starts 2 wide and is right-aligned like every column except the title.
  std::vector<int> widths{2};
  std::vector<bool> right{true};
  for (int c : columns) {
    headings.push_back(HistoryCaption(c));
    widths.push_back(Width(headings.back()));
    right.push_back(c != kHistTitle);
  }
  std::vector<std::vector<std::string>> rows;
  // Each of the kHistoryEntryCount slots gets a row, empty ones included. Slot k is read from
  // table row k + 1 and printed as number k + 1.
  for (int k = 0; k < kHistoryEntryCount; ++k) {
    std::vector<std::string> row{std::to_string(k + 1)};
    for (std::size_t i = 0; i < columns.size(); ++i) {
      row.push_back(Trim(table.Cell(k + 1, columns[i])));
      widths[i + 1] = std::max(widths[i + 1], Width(row.back()));
    }
    rows.push_back(std::move(row));
  }
  // The title takes what the sheet leaves beside the numbers.
  int others = 0;
  // others sums every column's width plus two blanks of gap, except the title, which counts only
  // its gap. For example, a 100-column sheet with others = 70 leaves 30. The title gets 30, but at
  // least 10 and at most its widest cell (or 10).
  for (std::size_t i = 0; i < widths.size(); ++i) others += i == 1 ? 2 : widths[i] + 2;
  widths[1] = std::clamp(PrintGridFor(landscape).columns - others, 10, std::max(10, widths[1]));
  return {HeadingBlock("History Log of the Last 25 Tests"), TableBlock(headings, widths, right, rows)};
}

std::vector<PrintBlock> ScreenPrintBlocks(const PrintPage& page, bool worksheet) {
  std::vector<PrintBlock> blocks;
  // A page with no lines gives an empty heading, or " - Blank Worksheet" alone when it is a
  // worksheet.
  std::string title = page.lines.empty() ? std::string() : page.lines[0];
  if (worksheet) title += " - Blank Worksheet";
  blocks.push_back(HeadingBlock(title));
  if (page.picture) blocks.push_back(PictureBlock(*page.picture));
  if (page.lines.size() > 1) blocks.push_back(LinesBlock({page.lines.begin() + 1, page.lines.end()}));
  return blocks;
}

PrintDocument BuildPrintout(AppState& state, const PrintChoices& choices, const std::string& comment,
                            ScreenPrinter& screens) {
  PrintDocument doc;
  doc.title = "Test Results";
  doc.landscape = choices.landscape;
  doc.header = PrintHeaderOf(state);
  // add moves the blocks into the document in call order, so the order of the statements below is
  // the order of the printout.
  auto add = [&doc](std::vector<PrintBlock> blocks) {
    for (PrintBlock& b : blocks) doc.blocks.push_back(std::move(b));
  };
  if (!comment.empty()) add({ParagraphBlock("Comment:  " + comment)});
  if (choices.results) add(ResultsPrintBlocks(state));
  if (choices.notes) add(NotesPrintBlocks(state));
  // Filled spec screens print in index order. A screen for which RenderScreen returns nothing is
  // skipped.
  for (int s = 0; s < kPrintScreenCount && choices.specs; ++s) {
    if (std::optional<PrintPage> page = screens.RenderScreen(s, false)) add(ScreenPrintBlocks(*page, false));
  }
  if (choices.comments) add(CommentsPrintBlocks(state.core.specs));
  if (choices.history) add(HistoryPrintBlocks(state.history.log, choices.landscape));
  // Blank worksheets always come after every filled part. Each worksheet is chosen separately.
  for (int s = 0; s < kPrintScreenCount; ++s) {
    if (!choices.worksheets[static_cast<std::size_t>(s)]) continue;
    if (std::optional<PrintPage> page = screens.RenderScreen(s, true)) add(ScreenPrintBlocks(*page, true));
  }
  // With only worksheets chosen, the title changes to "Blank Worksheet"; the content is
  // unaffected.
  if (!choices.AnyKept()) doc.title = "Blank Worksheet";
  return doc;
}

PrintDocument HistoryPrintout(AppState& state) {
  PrintDocument doc;
  doc.title = "Test History";
  // This uses the same rule as ChoicesFromConfig: only 2 is landscape.
  doc.landscape = state.core.config.printerOrientation == 2;
  doc.header = PrintHeaderOf(state);
  doc.blocks = HistoryPrintBlocks(state.history.log, doc.landscape);
  return doc;
}

PrintOptions::PrintOptions(AppState& state, ScreenPrinter& screens, PrintOptionsStart start)
    : state_(state), screens_(screens), choices_(ChoicesFromConfig(state.core.config)) {
  // A worksheet start clears the five kept choices and ticks all five worksheets; the orientation
  // still comes from the configuration. The other starts use the kept choices unchanged.
  if (start == PrintOptionsStart::kWorksheet) {
    choices_.results = choices_.notes = choices_.specs = choices_.comments = choices_.history = false;
    choices_.worksheets.fill(true);
  }
}

std::optional<PrintDocument> PrintOptions::Prepare() {
  Dialogs& dialogs = *state_.ports.dialogs;
  // The checks run in this order: nothing chosen, specs after a retrieval, then the comment. Each
  // refusal returns before the configuration is written.
  if (!choices_.AnyChosen()) {
    dialogs.Message(kPrintOptionsTitle, kNothingChosen);
    return std::nullopt;
  }
  if (choices_.specs && state_.history.log.specsRetrieved) {
    dialogs.Message("", std::string(kSpecsAfterRetrieval) + "\n\n" + kSpecsAfterRetrievalHint);
    return std::nullopt;
  }
  std::optional<std::string> comment = AskPrintedComment(dialogs);
  if (!comment) return std::nullopt;
  // Worksheets alone leave the kept choices as they were.
  if (choices_.AnyKept()) {
    KeepChoices(choices_, state_.core.config);
  } else {
    // A worksheet-only print still remembers the orientation but leaves the five flags alone.
    state_.core.config.printerOrientation = choices_.landscape ? 2 : 1;
  }
  return BuildPrintout(state_, choices_, *comment, screens_);
}

std::optional<PrintResult> PrintOptions::Print() {
  std::optional<PrintDocument> doc = Prepare();
  if (!doc) return std::nullopt;
  // The printer is reached only when Prepare produced a document.
  return PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, *doc);
}

}  // namespace ovw
