// The roll-centre and camber table window's model (see rc_table_screen.h).
#include "screens/rc_table_screen.h"

#include <algorithm>

#include "core/text_number.h"
#include "screens/print_comment.h"

namespace ovw {

namespace {

// Left-aligns text in a column of the given width. Text that already fills the width gets one
// trailing blank so it never touches the next column. For example, "abc" at width 5 becomes "abc
// " and "abcdef" becomes "abcdef ".
std::string PadRight(const std::string& text, size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// Right-aligns text in a column of the given width. An over-long value gets one leading blank so
// it stays apart from its neighbour.
std::string PadLeft(const std::string& text, size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

RcTableScreen::RcTableScreen(SuspensionState& suspension, FrontScreen& front, Dialogs& dialogs)
    : suspension_(suspension), front_(front), dialogs_(dialogs) {}

void RcTableScreen::Open(int kind) {
  // Any kind other than the roll-centre table falls back to the camber table.
  kind_ = kind == kRollCentreTable ? kRollCentreTable : kCamberTable;
  stale_ = true;
}

bool RcTableScreen::Activate() {
  // A rebuild happens only after Open, or when the current settings or front-screen texts differ
  // from the copies saved at the last build. A change that is undone before activation therefore
  // causes no rebuild.
  if (!stale_ && builtSettings_ == suspension_.rcTable.settings && builtFields_ == front_.EntryTexts())
    return false;
  Rebuild();
  return true;
}

void RcTableScreen::Rebuild() {
  table_ = front_.BuildTable(kind_);
  // The copies are taken right after the build so the next Activate compares against exactly what
  // the table shows.
  builtSettings_ = suspension_.rcTable.settings;
  builtFields_ = front_.EntryTexts();
  stale_ = false;
  ++builds_;
  // The range-cut note is shown on every build that cuts the range, including builds from
  // Activate.
  if (!table_.rangeCutNote.empty()) dialogs_.Message("", table_.rangeCutNote, Icon::Information);
}

void RcTableScreen::ShowBaseline(bool shown) {
  suspension_.rcTable.baseline.shown = shown;
  // The table is rebuilt at once so the baseline rows appear or vanish immediately.
  Rebuild();
}

void RcTableScreen::AskToShowBaseline() {
  // The question is asked only while the baseline is hidden. A Yes just sets the flag; each caller
  // rebuilds afterwards.
  if (BaselineShown()) return;
  const Answer a =
      dialogs_.Ask(kShowBaselineTitle,
                   "You are currently asking to 'Hide Baseline Results'.\n\nDo you want to see the "
                   "Baseline data in the Table also?",
                   Buttons::YesNo, Answer::Yes, Icon::Question);
  if (a == Answer::Yes) suspension_.rcTable.baseline.shown = true;
}

bool RcTableScreen::SaveWithComment() {
  std::optional<std::string> comment =
      dialogs_.Input(KindName() + " Baseline Comment",
                     "Enter any comment which describes this " + KindName() + " condition.", Comment());
  // Cancel ends the command: the baseline and its comment stay as they were.
  if (!comment) return false;
  // The table as last built is stored with the comment. The rebuild that follows shows the new
  // baseline if it is visible.
  SaveTableAsBaseline(suspension_.rcTable, table_, *comment);
  AskToShowBaseline();
  Rebuild();
  return true;
}

void RcTableScreen::SaveAsBaseline() {
  dialogs_.Message("",
                   std::string("The current Table's") + (BaselineShown() ? " '(new)'" : "") +
                       " data will be saved as a Baseline.",
                   Icon::Information);
  // The result of SaveWithComment is not used; a Cancel just leaves the old baseline after the
  // message has been shown.
  SaveWithComment();
}

void RcTableScreen::PreviousIsBaseline() {
  RcBaseline& base = suspension_.rcTable.baseline;
  // Leaving saved mode needs a Yes (default No), and then the current table becomes the baseline.
  // In previous mode only a notice is shown. Both paths still offer to show the baseline and
  // rebuild, but a No returns before anything changes.
  if (base.savedMode) {
    const Answer a = dialogs_.Ask(
        kAbandonBaselineTitle,
        "Baseline results will be the current results in the Table for right now.  However, from now on the "
        "Baseline results will be whatever were the results from the last Camber Table displayed.\n\nYou will "
        "loose the current Saved Baseline Results.  Is this what you want to do?",
        Buttons::YesNo, Answer::No, Icon::Question);
    if (a != Answer::Yes) return;
    base.savedMode = false;
    CopyTableToBaseline(suspension_.rcTable, table_);
  } else {
    dialogs_.Message("", "You are already in the 'Baseline is Previous Table' mode.", Icon::Information);
  }
  AskToShowBaseline();
  Rebuild();
}

void RcTableScreen::SavedIsBaseline() {
  // In previous mode this goes straight to saving. In saved mode it first asks, with Yes as the
  // default, whether to replace the saved baseline.
  if (SavedMode()) {
    const Answer a = dialogs_.Ask(kSaveNewBaselineTitle,
                                  "You are already in the 'Baseline is Saved Table' mode.\n\nDo you want the "
                                  "current results in the Table saved as the Baseline results?",
                                  Buttons::YesNo, Answer::Yes, Icon::Question);
    if (a != Answer::Yes) return;
  }
  SaveAsBaseline();
}

void RcTableScreen::BaselineComment() {
  if (!SavedMode()) {
    dialogs_.Message("",
                     "Comments saved only for a Saved Baseline, not when the Baseline is just the previous " +
                         KindName() + " Table.",
                     Icon::Information);
    return;
  }
  std::optional<std::string> comment = dialogs_.Input(
      KindName() + " Baseline Comment",
      "Enter any comment which describes this baseline " + KindName() + " baseline condition.", Comment());
  // Comments are kept per table kind. Cancel keeps the old comment, while OK with empty text
  // clears it.
  if (comment) suspension_.rcTable.baseline.comments[kind_] = *comment;
}

void RcTableScreen::Close() {
  // In previous mode the table just shown becomes the baseline. This is skipped while stale,
  // because table_ then need not match the present kind or settings.
  if (!SavedMode() && !stale_) CopyTableToBaseline(suspension_.rcTable, table_);
}

std::optional<std::string> RcTableScreen::AskReportComment() {
  return AskPrintedComment(dialogs_, kReportCommentTitle);
}

PrintDocument RcTableScreen::PrintGrids(const std::string& comment) const {
  PrintDocument doc;
  doc.title = table_.caption;
  PrintPage page;
  page.lines.push_back(table_.caption);
  if (!comment.empty()) page.lines.push_back("Report Comment: " + comment);
  if (table_.baselineShown && !Comment().empty()) page.lines.push_back("Baseline: " + Comment());
  // The row-label column is 16 wide when baseline rows are shown and 13 wide otherwise. Each value
  // after it takes 8 right-aligned columns.
  const size_t first = table_.baselineShown ? 16 : 13;
  for (const RcGrid* grid : {&table_.upper, &table_.lower}) {
    page.lines.push_back("");
    page.lines.push_back(
        PadRight(Trim(grid == &table_.upper ? table_.upperTitle : table_.lowerTitle), first) +
        table_.columnLabel);
    for (int r = 0; r < grid->rows; ++r) {
      std::string line = PadRight(grid->At(r, 0), first);
      for (int c = 1; c < grid->columns; ++c) line += PadLeft(grid->At(r, c), 8);
      page.lines.push_back(line);
    }
  }
  // More than eight columns in the upper grid switch the printout to landscape.
  doc.landscape = table_.upper.columns > 8;
  doc.pages.push_back(std::move(page));
  return doc;
}

RcGraph RcTableScreen::Graph(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  return GraphTableRows(table_, suspension_.rcTable, firstRow, lastRow, firstColumn, lastColumn, &dialogs_);
}

}  // namespace ovw
