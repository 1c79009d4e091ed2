// Pagination of flowing printouts (see print_layout.h).
#include "platform/print_layout.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/local_time.h"

namespace ovw {

namespace {

// Cuts `left` so that at least two blanks stay before `right`, then pads so that `right` ends at
// the last column. Example: with 100 columns and "Page 3 of 12" (12 characters), `left` keeps at
// most 86 characters, and a 20-character `left` gets 68 blanks.
std::string FitLeft(std::string left, const std::string& right, int columns) {
  const int room = std::max(0, columns - static_cast<int>(right.size()) - 2);
  if (static_cast<int>(left.size()) > room) left.resize(static_cast<std::size_t>(room));
  return left +
         std::string(static_cast<std::size_t>(columns - static_cast<int>(left.size()) -
                                              static_cast<int>(right.size())),
                     ' ') +
         right;
}

// Lays the blocks out; page numbers are filled in once the count is known.
class Paginator {
 public:
  // The body is what the four head lines leave: 76 lines in portrait (80 − 4), 56 in landscape (60
  // − 4).
  explicit Paginator(const PrintDocument& document)
      : document_(document),
        grid_(PrintGridFor(document.landscape)),
        body_(grid_.lines - kPrintHeaderLines) {}

  // Each block is placed with a look at the one after it, because a heading needs to know how much
  // of its follower must share its page. The heads go in only after all pages exist, since "Page n
  // of m" needs the count. That count covers the laid-out pages only, not the document's fixed
  // pages.
  std::vector<PrintPage> Run() {
    const std::vector<PrintBlock>& blocks = document_.blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i)
      Place(blocks[i], i + 1 < blocks.size() ? &blocks[i + 1] : nullptr);
    // A page break can leave a final page with nothing on it; it is dropped so that it is neither
    // counted nor printed.
    if (!pages_.empty() && pages_.back().lines.empty() && pages_.back().pictureLines == 0) pages_.pop_back();
    const int count = static_cast<int>(pages_.size());
    for (int n = 0; n < count; ++n) {
      PrintPage& page = pages_[static_cast<std::size_t>(n)];
      std::vector<std::string> head =
          PageHeaderLines(document_.header, document_.title, n + 1, count, grid_.columns);
      // Inserting the head moves every body line down by kPrintHeaderLines, so heading indexes and
      // the picture's first line are shifted to match.
      page.lines.insert(page.lines.begin(), head.begin(), head.end());
      for (int& h : page.headingLines) h += kPrintHeaderLines;
      if (page.pictureLines > 0) page.pictureLine += kPrintHeaderLines;
      // The program line is printed bold like a heading.
      page.headingLines.insert(page.headingLines.begin(), 0);
    }
    return pages_;
  }

 private:
  // With no page yet, Used reports a full page, so Left is 0 and the next Add or Need opens the
  // first page. On a page with a picture, the used part reaches at least to the picture's end.
  int Used() const { return pages_.empty() ? body_ : Page().pictureLines > 0 ? PictureEnd() : Lines(); }
  int Lines() const { return static_cast<int>(Page().lines.size()); }
  int PictureEnd() const { return std::max(Lines(), Page().pictureLine + Page().pictureLines); }
  int Left() const { return body_ - Used(); }
  bool AtTop() const { return !pages_.empty() && Used() == 0; }
  const PrintPage& Page() const { return pages_.back(); }
  PrintPage& Page() { return pages_.back(); }

  void NewPage() {
    PrintPage page;
    page.laidOut = true;
    pages_.push_back(std::move(page));
  }
  // Room for `lines` more lines on this page, or a new page.
  void Need(int lines) {
    // Already at the top of a page, no new page is opened even when `lines` exceeds the body. A
    // block taller than a page therefore starts there and flows on, rather than producing empty
    // pages.
    if (pages_.empty() || (Left() < lines && !AtTop())) NewPage();
  }
  void Add(const std::string& line, bool heading = false) {
    // Add itself starts a new page when the current one is full. This is how Lines blocks, and
    // rows taller than a page, break between any two lines.
    if (pages_.empty() || Left() < 1) NewPage();
    // Text after a picture goes under it.
    while (Page().pictureLines > 0 && Lines() < PictureEnd()) Page().lines.emplace_back();
    // The heading index is the position this line is about to take.
    if (heading) Page().headingLines.push_back(Lines());
    Page().lines.push_back(line);
  }
  // One blank line between blocks, none at the top of a page.
  void Space() {
    if (!pages_.empty() && !AtTop() && Left() > 0) Add("");
  }
  std::vector<std::string> Wrapped(const std::vector<std::string>& lines) const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      std::vector<std::string> w = WrapText(line, grid_.columns);
      out.insert(out.end(), w.begin(), w.end());
    }
    return out;
  }

  int PictureLinesOf(const PrintBlock& block) const {
    // A picture with no size takes no lines. PlacePicture then places nothing, not even the blank
    // line before it.
    if (!block.picture || block.picture->width <= 0 || block.picture->height <= 0) return 0;
    // Lines needed = ceil(columns × cell aspect × height / width). Example: in portrait, an
    // 800×600 image needs ceil(100 × 0.6 × 600 / 800) = 45 lines, clamped to 1..body.
    const double needed =
        std::ceil(grid_.columns * kPrintCellAspect * block.picture->height / block.picture->width);
    return std::clamp(static_cast<int>(needed), 1, body_);
  }

  // The lines of a block that must stand on the same page as the heading over it.
  int OpeningLines(const PrintBlock& block) const {
    switch (block.kind) {
      case PrintBlock::Kind::Picture:
        return PictureLinesOf(block);
      case PrintBlock::Kind::Paragraph:
        return static_cast<int>(Wrapped(block.lines).size());
      case PrintBlock::Kind::Table:
        // A table's opening is its heading lines (including the rule) plus its first row, which is
        // what PlaceTable keeps together.
        return static_cast<int>(Wrapped(block.tableHeading).size()) +
               (block.rows.empty() ? 0 : static_cast<int>(Wrapped(block.rows[0]).size()));
      default:
        return 1;
    }
  }

  void Place(const PrintBlock& block, const PrintBlock* next) {
    // headed_ is set from the block before this one, so PlacePicture can tell whether it directly
    // follows a heading.
    headed_ = previousWasHeading_;
    previousWasHeading_ = block.kind == PrintBlock::Kind::Heading;
    switch (block.kind) {
      case PrintBlock::Kind::Heading: {
        const std::vector<std::string> lines = Wrapped(block.lines);
        Space();
        // A heading never stands alone at the foot of a page: what it heads starts under it.
        const int heading = static_cast<int>(lines.size());
        // A sheet holds one picture: a heading over the next starts the next sheet.
        if (next && next->kind == PrintBlock::Kind::Picture && !pages_.empty() && Page().pictureLines > 0)
          NewPage();
        // Room is needed for the heading, the blank line that Space puts before the next block,
        // and that block's opening (one line at the end of the document), capped at the body.
        // Example: a one-line heading over a 45-line picture needs 47 lines, so a page with 30
        // left is broken.
        Need(std::min(heading + 1 + (next ? OpeningLines(*next) : 1), body_));
        for (const std::string& line : lines) Add(line, true);
        break;
      }
      case PrintBlock::Kind::Paragraph: {
        const std::vector<std::string> lines = Wrapped(block.lines);
        Space();
        // A paragraph goes to a new page when it does not fit what is left. Capping at the body
        // lets a paragraph longer than a page start at the top and flow.
        Need(std::min(static_cast<int>(lines.size()), body_));
        for (const std::string& line : lines) Add(line);
        break;
      }
      case PrintBlock::Kind::Lines:
        // Lines blocks get no blank line before them and no check for room.
        for (const std::string& line : Wrapped(block.lines)) Add(line);
        break;
      case PrintBlock::Kind::Table:
        PlaceTable(block);
        break;
      case PrintBlock::Kind::Picture:
        PlacePicture(block);
        break;
    }
  }

  void PlaceTable(const PrintBlock& block) {
    const std::vector<std::string> heading = Wrapped(block.tableHeading);
    const int headingLines = static_cast<int>(heading.size());
    auto putHeading = [&] {
      for (const std::string& line : heading) Add(line, true);
    };
    Space();
    bool first = true;
    for (const std::vector<std::string>& rowLines : block.rows) {
      const std::vector<std::string> row = Wrapped(rowLines);
      const int rowSize = static_cast<int>(row.size());
      if (first) {
        // The heading and the first row (or as much of it as a page below the heading can hold)
        // must fit together, so the heading is never left alone at a page's foot.
        Need(headingLines + std::min(rowSize, body_ - headingLines));
        putHeading();
        first = false;
      } else if (Left() < rowSize && rowSize <= body_ - headingLines) {
        NewPage();
        putHeading();
      }
      for (const std::string& line : row) {
        if (Left() < 1) {
          // Only a row taller than a page is ever split.
          NewPage();
          putHeading();
        }
        Add(line);
      }
    }
    // A table without rows still prints its heading and rule.
    if (first) {
      Need(headingLines);
      putHeading();
    }
  }

  void PlacePicture(const PrintBlock& block) {
    int lines = PictureLinesOf(block);
    if (lines == 0) return;
    Space();
    // Under its heading a picture takes what the page has left (the heading made sure that is
    // at least half a page) rather than leave the heading alone.
    if (headed_ && Page().pictureLines == 0) {
      // Shrinking to what is left keeps the picture on the heading's page, at least one line tall,
      // while that page holds no picture yet.
      lines = std::min(lines, std::max(Left(), 1));
    }
    Need(lines);
    // One picture per sheet: the next goes on a page of its own.
    if (Page().pictureLines > 0) NewPage();
    Page().picture = block.picture;
    // The picture starts below whatever the page already holds; its height is cut to the remaining
    // body.
    Page().pictureLine = Used();
    Page().pictureLines = std::min(lines, Left());
  }

  const PrintDocument& document_;
  PrintGrid grid_;
  int body_;
  std::vector<PrintPage> pages_;
  bool headed_ = false;  // the block being placed comes straight after a heading
  bool previousWasHeading_ = false;
};

}  // namespace

// Portrait is 80 lines of 100 characters; landscape is 60 lines of 132.
PrintGrid PrintGridFor(bool landscape) { return landscape ? PrintGrid{60, 132} : PrintGrid{80, 100}; }

std::vector<std::string> PageHeaderLines(const PrintHeader& header, const std::string& title, int page,
                                         int pageCount, int columns) {
  std::string program = header.program;
  if (!header.vehicle.empty()) program += "     Vehicle: " + header.vehicle;
  const std::string pages = "Page " + std::to_string(page) + " of " + std::to_string(pageCount);
  // These four lines are kPrintHeaderLines: program and vehicle with the page count at the right,
  // title with the time at the right, a rule the full width, then a blank line.
  return {FitLeft(program, pages, columns), FitLeft(title, header.dateTime, columns),
          std::string(static_cast<std::size_t>(columns), '-'), ""};
}

std::vector<std::string> WrapText(const std::string& text, int columns) {
  std::vector<std::string> out;
  // A width below 1 is treated as 1 so that the cutting loop always advances.
  const std::size_t width = static_cast<std::size_t>(std::max(1, columns));
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A Windows line end leaves '\r' before '\n'. It is dropped, and remaining tabs and carriage
    // returns become blanks so that each character takes one column.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (char& c : line) {
      if (c == '\t' || c == '\r') c = ' ';
    }
    while (line.size() > width) {
      // The break falls at the last blank at or before `width`. Without one, or when the only
      // blank is the first character, the line is cut hard at `width`. Example: "aaaa bbbb" at
      // width 6 gives "aaaa", then "bbbb", because blanks at a break are dropped from the start of
      // the next piece.
      std::size_t cut = line.rfind(' ', width);
      if (cut == std::string::npos || cut == 0) cut = width;
      out.push_back(line.substr(0, cut));
      std::size_t next = cut;
      while (next < line.size() && line[next] == ' ') ++next;
      line.erase(0, next);
    }
    out.push_back(line);
    // A text ending in '\n' therefore ends with one empty line.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

std::vector<PrintPage> LayOutBlocks(const PrintDocument& document) {
  if (document.blocks.empty()) return {};
  return Paginator(document).Run();
}

std::vector<PrintPage> DocumentPages(const PrintDocument& document) {
  // Fixed pages keep their own form and come before the laid-out ones.
  std::vector<PrintPage> pages = document.pages;
  std::vector<PrintPage> laidOut = LayOutBlocks(document);
  pages.insert(pages.end(), laidOut.begin(), laidOut.end());
  return pages;
}

PrintBlock HeadingBlock(const std::string& text) {
  PrintBlock block;
  block.kind = PrintBlock::Kind::Heading;
  block.lines = {text};
  return block;
}

PrintBlock ParagraphBlock(const std::string& text) {
  PrintBlock block;
  block.kind = PrintBlock::Kind::Paragraph;
  block.lines = {text};
  return block;
}

PrintBlock LinesBlock(std::vector<std::string> lines) {
  PrintBlock block;
  block.kind = PrintBlock::Kind::Lines;
  block.lines = std::move(lines);
  return block;
}

PrintBlock PictureBlock(PrintPicture picture) {
  PrintBlock block;
  block.kind = PrintBlock::Kind::Picture;
  block.picture = std::move(picture);
  return block;
}

PrintBlock TableBlock(const std::vector<std::string>& headings, const std::vector<int>& widths,
                      const std::vector<bool>& alignRight,
                      const std::vector<std::vector<std::string>>& rows) {
  // The lines of one row: a cell longer than its column goes on under itself.
  auto format = [&](const std::vector<std::string>& cells) {
    std::vector<std::vector<std::string>> pieces;
    std::size_t height = 1;
    // Each cell is wrapped to its column; the row is as tall as its tallest cell. Missing cells
    // count as empty, and cells beyond `widths` are ignored.
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const int width = std::max(1, widths[c]);
      std::vector<std::string> wrapped = WrapText(c < cells.size() ? cells[c] : std::string(), width);
      height = std::max(height, wrapped.size());
      pieces.push_back(std::move(wrapped));
    }
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < height; ++n) {
      std::string line;
      for (std::size_t c = 0; c < widths.size(); ++c) {
        const std::size_t width = static_cast<std::size_t>(std::max(1, widths[c]));
        std::string cell = n < pieces[c].size() ? pieces[c][n] : std::string();
        if (cell.size() > width) cell.resize(width);
        const std::string pad(width - cell.size(), ' ');
        if (c > 0) line += "  ";
        line += c < alignRight.size() && alignRight[c] ? pad + cell : cell + pad;
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(std::move(line));
    }
    return lines;
  };
  PrintBlock block;
  block.kind = PrintBlock::Kind::Table;
  block.tableHeading = format(headings);
  int total = 0;
  // The rule spans the columns and the two-blank gaps between them. Example: widths {10, 6} give
  // 12 + 8 − 2 = 18 dashes, which is 10 + 2 + 6.
  for (int w : widths) total += std::max(1, w) + 2;
  block.tableHeading.push_back(std::string(static_cast<std::size_t>(std::max(0, total - 2)), '-'));
  for (const std::vector<std::string>& row : rows) block.rows.push_back(format(row));
  return block;
}

std::string PrintDate(const std::tm& local) {
  // tm_mon counts from 0 and tm_year from 1900; day and month have no leading zero.
  return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
         std::to_string(local.tm_year + 1900);
}

std::string PrintTime(const std::tm& local) {
  // Hour 0 prints as 12 am, hour 12 as 12 pm, hour 13 as 1 pm; minutes and seconds always have two
  // digits.
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(hour12) + ":" + two(local.tm_min) + ":" + two(local.tm_sec) +
         (local.tm_hour < 12 ? " am" : " pm");
}

std::string PrintDateTime(Clock& clock) {
  const std::tm local = LocalTime(clock.Now());
  return PrintDate(local) + "  " + PrintTime(local);
}

PrintResult PrintAndReport(Printer& printer, Dialogs& dialogs, const PrintDocument& document) {
  const PrintResult result = printer.Print(document);
  // Only a failed print is reported; the printer's reason, when it gives one, follows after a
  // blank line.
  if (result == PrintResult::Failed) {
    std::string text = "The printout could not be made.";
    const std::string why = printer.LastFailure();
    if (!why.empty()) text += "\n\n" + why;
    dialogs.Message("Print", text, Icon::Warning);
  }
  return result;
}

}  // namespace ovw
