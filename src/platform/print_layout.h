// Laying a flowing printout out in pages without Qt: lines per page by orientation, the page
// head on every page ("Page n of m"), paragraphs kept whole, tables whose heading repeats and
// whose rows never split, pictures as tall as their shape needs. The printer only draws the
// pages this makes, so the breaks are the same on paper, in a PDF and in the tests.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace ovw {

// The character grid of a sheet: lines from top to bottom and characters across. The printer
// sizes its fixed-pitch font so that both fit the printable area of the sheet.
struct PrintGrid {
  int lines = 0;
  int columns = 0;
};
PrintGrid PrintGridFor(bool landscape);

// Width over height of one character cell of the grid, for the lines a picture needs.
inline constexpr double kPrintCellAspect = 0.6;
// The head of every page: program and vehicle, title and time, a rule, a blank line.
inline constexpr int kPrintHeaderLines = 4;

std::vector<std::string> PageHeaderLines(const PrintHeader& header, const std::string& title, int page,
                                         int pageCount, int columns);

// The text cut into lines of at most `columns` characters, breaking at blanks where it can;
// line breaks in the text start new lines; an empty text is one empty line.
std::vector<std::string> WrapText(const std::string& text, int columns);

// The document's blocks laid out in pages (none without blocks).
std::vector<PrintPage> LayOutBlocks(const PrintDocument& document);
// Every sheet of the document: its fixed pages, then its laid-out blocks.
std::vector<PrintPage> DocumentPages(const PrintDocument& document);

// Blocks by kind.
PrintBlock HeadingBlock(const std::string& text);
PrintBlock ParagraphBlock(const std::string& text);
PrintBlock LinesBlock(std::vector<std::string> lines);
PrintBlock PictureBlock(PrintPicture picture);
// A table of text cells: each column `widths[c]` characters wide with two blanks between,
// numbers right-aligned (alignRight[c]), texts left; a cell too long for its column goes on
// under itself, so its row takes more than one line (and is still never split).
PrintBlock TableBlock(const std::vector<std::string>& headings, const std::vector<int>& widths,
                      const std::vector<bool>& alignRight, const std::vector<std::vector<std::string>>& rows);

// The date and the time printed at the head of a page: "12/13/2026" and "9:05:12 pm".
std::string PrintDate(const std::tm& local);
std::string PrintTime(const std::tm& local);
// Both at the clock's present time in local time: "12/13/2026  9:05:12 pm".
std::string PrintDateTime(Clock& clock);

// Prints and says so when the printout could not be made (a cancelled print is no news).
PrintResult PrintAndReport(Printer& printer, Dialogs& dialogs, const PrintDocument& document);

}  // namespace ovw
