// Page breaks of flowing printouts: tables, paragraphs, pictures and the page head.
#include "platform/print_layout.h"

#include <gtest/gtest.h>

namespace ovw {
namespace {

// The page-head strings set here are the ones the tests below look for on every laid-out page.
PrintDocument Doc(bool landscape) {
  PrintDocument doc;
  doc.title = "Test Results";
  doc.landscape = landscape;
  doc.header = {"Ovalwright 3.5", "late model", "12/13/2026  9:05:12 pm"};
  return doc;
}

PrintBlock Table(int rows) {
  std::vector<std::vector<std::string>> cells;
  for (int r = 0; r < rows; ++r) cells.push_back({"row " + std::to_string(r), std::to_string(r * 10)});
  return TableBlock({"Name", "Value"}, {10, 6}, {false, true}, cells);
}

TEST(PrintLayout, TableRepeatsItsHeadingAndPagesAreNumberedInBothOrientations) {
  for (bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    const PrintGrid grid = PrintGridFor(landscape);
    PrintDocument doc = Doc(landscape);
    // body is the number of lines under the page head that blocks may fill on one sheet.
    const int body = grid.lines - kPrintHeaderLines;
    // Two heading lines per page: exactly two and a half pages of rows.
    const int perPage = body - 2;
    // With perPage rows fitting under the repeated heading, two full pages take 2 * perPage rows
    // and the remaining half page of rows must spill onto a third sheet.
    doc.blocks.push_back(Table(perPage * 2 + perPage / 2));
    const std::vector<PrintPage> pages = LayOutBlocks(doc);
    ASSERT_EQ(pages.size(), 3u);
    int rowsSeen = 0;
    for (std::size_t n = 0; n < pages.size(); ++n) {
      const PrintPage& page = pages[n];
      EXPECT_LE(static_cast<int>(page.lines.size()), grid.lines);
      for (const std::string& line : page.lines) EXPECT_LE(static_cast<int>(line.size()), grid.columns);
      const std::string pageWord = "Page " + std::to_string(n + 1) + " of 3";
      // The page number is checked at the very end of the first head line, so the head has to keep
      // it flush right however long the other parts are.
      EXPECT_EQ(page.lines[0].substr(page.lines[0].size() - pageWord.size()), pageWord);
      EXPECT_EQ(page.lines[0].find("Ovalwright 3.5     Vehicle: late model"), 0u);
      EXPECT_NE(page.lines[1].find("12/13/2026  9:05:12 pm"), std::string::npos);
      // The first body line of every page, not only the first page, must start with the table
      // heading, which shows that the heading repeats.
      EXPECT_EQ(page.lines[kPrintHeaderLines].substr(0, 4), "Name") << "heading on page " << n + 1;
      // rfind(x, 0) == 0 is a starts-with test; counting rows over all pages shows that none was
      // lost or printed twice.
      for (const std::string& line : page.lines) rowsSeen += line.rfind("row ", 0) == 0;
    }
    EXPECT_EQ(rowsSeen, perPage * 2 + perPage / 2);
    // The first page has to end on a row, so rows fill it to the bottom rather than leaving it
    // short.
    EXPECT_EQ(pages[0].lines.back().substr(0, 4), "row ");
  }
}

TEST(PrintLayout, RowsAndParagraphsAreNeverSplitAcrossPages) {
  const PrintGrid grid = PrintGridFor(false);
  const int body = grid.lines - kPrintHeaderLines;
  struct Case {
    const char* name;
    int fillerLines;
    PrintBlock block;
    std::string firstLine;
  };
  PrintBlock threeLineRows;
  threeLineRows.kind = PrintBlock::Kind::Table;
  threeLineRows.tableHeading = {"H"};
  threeLineRows.rows = {{"a1", "a2", "a3"}, {"b1", "b2", "b3"}};
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += "word" + std::to_string(i) + " ";
  // fillerLines of "x" come first, and firstLine is the start of the line that must open the
  // block's part on page 2 and begin no line on page 1.
  const std::vector<Case> cases = {
      // The filler and a blank line leave four lines: the heading and row a, no room for row b.
      {"table row", body - 5, threeLineRows, "b1"},
      // A paragraph of several wrapped lines with only two left: it moves whole.
      {"paragraph", body - 2, ParagraphBlock(longText), "word0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintDocument doc = Doc(false);
    doc.blocks.push_back(LinesBlock(std::vector<std::string>(static_cast<std::size_t>(c.fillerLines), "x")));
    doc.blocks.push_back(c.block);
    const std::vector<PrintPage> pages = LayOutBlocks(doc);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<std::string>& second = pages[1].lines;
    bool found = false;
    for (const std::string& line : second) found |= line.rfind(c.firstLine, 0) == 0;
    EXPECT_TRUE(found);
    // Page 1 must hold no line starting with firstLine, so the row or paragraph went over whole
    // instead of being cut at the page end.
    for (const std::string& line : pages[0].lines) EXPECT_NE(line.rfind(c.firstLine, 0), 0u);
  }
}

TEST(PrintLayout, LongLinesWrapAtBlanksAndNothingRunsOffTheSheet) {
  // Words break at the last blank that fits, a word longer than the width is cut hard, CRLF counts
  // as a line break, and empty text still yields one empty line.
  EXPECT_EQ(WrapText("aaa bbb ccc", 7), (std::vector<std::string>{"aaa bbb", "ccc"}));
  EXPECT_EQ(WrapText("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
  EXPECT_EQ(WrapText("one\r\ntwo", 10), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(WrapText("", 10), (std::vector<std::string>{""}));
  PrintDocument doc = Doc(true);
  // A 300-character vehicle name and a 1000-character unbroken paragraph test that both the head
  // and the hard cut keep every line inside the landscape width, all on a single page.
  doc.header.vehicle = std::string(300, 'v');
  doc.blocks.push_back(ParagraphBlock(std::string(1000, 'z')));
  for (const PrintPage& page : LayOutBlocks(doc)) {
    for (const std::string& line : page.lines)
      EXPECT_LE(static_cast<int>(line.size()), PrintGridFor(true).columns);
    EXPECT_NE(page.lines[0].find("Page 1 of 1"), std::string::npos);
  }
}

TEST(PrintLayout, PictureTakesTheLinesItsShapeNeedsAndMovesWhenTheyAreNotLeft) {
  const PrintGrid grid = PrintGridFor(true);
  const int body = grid.lines - kPrintHeaderLines;
  PrintDocument doc = Doc(true);
  // The filler leaves 10 body lines on the first page.
  doc.blocks.push_back(LinesBlock(std::vector<std::string>(static_cast<std::size_t>(body - 10), "x")));
  // A wide picture needs about 132 * 0.6 / 4 = 20 lines: more than are left.
  doc.blocks.push_back(PictureBlock(PrintPicture{{1}, 400, 100}));
  doc.blocks.push_back(LinesBlock({"under the picture"}));
  const std::vector<PrintPage> pages = LayOutBlocks(doc);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_FALSE(pages[0].picture);
  ASSERT_TRUE(pages[1].picture);
  EXPECT_EQ(pages[1].pictureLine, kPrintHeaderLines);
  EXPECT_EQ(pages[1].pictureLines, 20);
  EXPECT_EQ(pages[1].lines.back(), "under the picture");
  // The page holds the head, 20 lines reserved for the picture, then the text line, so that text
  // is the last line and sits right after the picture's share.
  EXPECT_EQ(static_cast<int>(pages[1].lines.size()) - 1, kPrintHeaderLines + 20);
  // A tall picture is capped at one page's body.
  PrintDocument tall = Doc(false);
  // A shape 100 wide and 1000 tall would need far more lines than one page has.
  tall.blocks.push_back(PictureBlock(PrintPicture{{1}, 100, 1000}));
  const std::vector<PrintPage> one = LayOutBlocks(tall);
  ASSERT_EQ(one.size(), 1u);
  // The tall picture gets exactly the body of a portrait page and no more.
  EXPECT_EQ(one[0].pictureLines, PrintGridFor(false).lines - kPrintHeaderLines);
}

TEST(PrintLayout, AHeadingMovesWithWhatItHeads) {
  const PrintGrid grid = PrintGridFor(false);
  const int body = grid.lines - kPrintHeaderLines;
  // Each case leaves 10 lines on the first page, too few for the heading and what follows it.
  const std::vector<std::pair<const char*, PrintBlock>> cases = {
      {"picture", PictureBlock(PrintPicture{{1}, 100, 100})},
      {"table",
       [] {
         // The single row has 12 lines, more than the 10 lines left after the filler.
         PrintBlock t;
         t.kind = PrintBlock::Kind::Table;
         t.tableHeading = {"H"};
         t.rows = {std::vector<std::string>(12, "r")};
         return t;
       }()},
  };
  // In each case the heading follows the filler, so if it stayed behind it would be orphaned at
  // the foot of page 1; it must instead open page 2.
  for (const auto& [name, block] : cases) {
    SCOPED_TRACE(name);
    PrintDocument doc = Doc(false);
    doc.blocks.push_back(LinesBlock(std::vector<std::string>(static_cast<std::size_t>(body - 10), "x")));
    doc.blocks.push_back(HeadingBlock("Engine Specs"));
    doc.blocks.push_back(block);
    const std::vector<PrintPage> pages = LayOutBlocks(doc);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].lines[kPrintHeaderLines], "Engine Specs");
    for (const std::string& line : pages[0].lines) EXPECT_NE(line, "Engine Specs");
  }
  // Two screens, each a heading over a picture taller than half a page: one per sheet, each
  // under its own heading.
  PrintDocument two = Doc(false);
  // Each picture is taller than half a page, so the second heading and picture cannot share the
  // first sheet.
  for (const char* title : {"Engine Specs", "Vehicle Specs"}) {
    two.blocks.push_back(HeadingBlock(title));
    two.blocks.push_back(PictureBlock(PrintPicture{{1}, 100, 80}));
  }
  const std::vector<PrintPage> pages = LayOutBlocks(two);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines[kPrintHeaderLines], "Engine Specs");
  EXPECT_EQ(pages[1].lines[kPrintHeaderLines], "Vehicle Specs");
  // On page 2 the picture begins two lines below the page head, under its own heading.
  EXPECT_EQ(pages[1].pictureLine, kPrintHeaderLines + 2);
}

// Setup succeeds and Print returns whatever result it was built with; LastFailure supplies the
// text that the failure message must include.
class FailingPrinter : public Printer {
 public:
  explicit FailingPrinter(PrintResult result) : result_(result) {}
  bool Setup() override { return true; }
  PrintResult Print(const PrintDocument&) override { return result_; }
  std::string LastFailure() const override { return "The printer is out of paper."; }

 private:
  PrintResult result_;
};

// Each Message is recorded as "title|text" so tests can count and compare them, while Ask takes
// the default answer and Input gives nothing back.
class NotedDialogs : public Dialogs {
 public:
  void Message(const std::string& title, const std::string& text, Icon) override {
    said.push_back(title + "|" + text);
  }
  Answer Ask(const std::string&, const std::string&, Buttons, Answer d, Icon) override { return d; }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::vector<std::string> said;
};

TEST(PrintLayout, AFailedPrintIsSaidACancelledOneIsNot) {
  const struct {
    PrintResult result;
    std::size_t messages;
  } cases[] = {{PrintResult::Printed, 0}, {PrintResult::Cancelled, 0}, {PrintResult::Failed, 1}};
  for (const auto& c : cases) {
    FailingPrinter printer(c.result);
    NotedDialogs dialogs;
    EXPECT_EQ(PrintAndReport(printer, dialogs, Doc(false)), c.result);
    ASSERT_EQ(dialogs.said.size(), c.messages);
    if (c.messages == 1) {
      // The message is a fixed sentence, a blank line, and then the printer's own LastFailure
      // text.
      EXPECT_EQ(dialogs.said[0], "Print|The printout could not be made.\n\nThe printer is out of paper.");
    }
  }
}

}  // namespace
}  // namespace ovw
