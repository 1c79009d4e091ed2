// The ports through which the program's core reaches a person or the operating system. The
// desktop program implements them with Qt (src/ui), the tests with scripted fakes, the
// command-line program with fixed answers. Nothing below src/ui opens a window itself.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ovw {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// Message boxes, questions and input boxes. An empty title means the program's default title.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void Message(const std::string& title, const std::string& text, Icon icon = Icon::None) = 0;
  virtual Answer Ask(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
                     Icon icon = Icon::Question) = 0;
  // The text the person typed, or nothing on Cancel.
  virtual std::optional<std::string> Input(const std::string& title, const std::string& prompt,
                                           const std::string& offered) = 0;
};

// The "Calculation Progress" window: a bar, the distance covered, the pass number of a search
// and a line of explanation, with a Cancel button. Update is where the desktop lets its event
// loop run, so a Cancel press becomes visible to the next Cancelled() call.
class Progress {
 public:
  virtual ~Progress() = default;
  virtual void Begin(const std::string& explanation) = 0;
  // fraction 0..1 of the work; distance in feet; pass 0 when no search runs.
  virtual void Update(double fraction, double distanceFt, int pass) = 0;
  virtual bool Cancelled() = 0;
  virtual void End() = 0;
};

// File choosers of the system and the program's own library dialogs.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                                    const std::string& filter) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& folder,
                                                    const std::string& filter) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) = 0;
  // The library open dialog for a file kind (0 vehicle .. 3 rear), the user's library or the
  // examples; the chosen path or nothing.
  virtual std::optional<std::string> OpenFromLibrary(int fileKind, bool examples) = 0;
  // The library save dialog ("save as") for a file kind; the chosen path or nothing.
  virtual std::optional<std::string> SaveToLibrary(int fileKind) = 0;
};

// A picture on a printed page: PNG bytes and the image's size in pixels. The printer scales it
// to the page width (keeping its aspect) under the page's lines of text.
struct PrintPicture {
  std::vector<unsigned char> png;
  int width = 0;
  int height = 0;
};

// A printed sheet; a page is lines of text in a fixed-pitch font, with an optional picture
// (the image of a screen, a graph). A page made by the paginator (laidOut) sits on the grid of
// its orientation (PrintGridFor): the font is sized so that every line fits the sheet, the
// heading lines are bold and the picture fills `pictureLines` lines from `pictureLine` on.
// Otherwise the picture comes under the lines and lines that do not fit go on a further sheet.
struct PrintPage {
  std::vector<std::string> lines;
  std::optional<PrintPicture> picture{};
  bool laidOut = false;
  std::vector<int> headingLines{};
  int pictureLine = 0;
  int pictureLines = 0;
};

// A piece of a flowing printout. Headings and fixed-pitch lines may break between any two
// lines; a paragraph is never split (unless it is longer than a page); a table repeats its
// heading lines on every page it spans and never splits a row; a picture takes the page width
// and as many lines as its shape needs.
struct PrintBlock {
  enum class Kind { Heading, Paragraph, Lines, Table, Picture };
  Kind kind = Kind::Lines;
  std::vector<std::string> lines{};
  std::vector<std::string> tableHeading{};
  std::vector<std::vector<std::string>> rows{};
  std::optional<PrintPicture> picture{};
};

// What the head of every page of a flowing printout names: the program, the vehicle and when
// it was printed ("12/13/2026  9:05:12 pm").
struct PrintHeader {
  std::string program;
  std::string vehicle;
  std::string dateTime;
};

// A document: fixed pages first (each printed as given), then the blocks, laid out in pages
// with the header and "Page n of m" on each (platform/print_layout.h).
struct PrintDocument {
  std::string title;
  bool landscape = false;
  std::vector<PrintPage> pages;
  std::vector<PrintBlock> blocks{};
  PrintHeader header{};
};

// How a print ended: on paper (or in the PDF file), cancelled by the racer, or failed.
enum class PrintResult { Printed, Cancelled, Failed };

class Printer {
 public:
  virtual ~Printer() = default;
  // False when no printer can be reached at all (a run with nobody at the screen).
  virtual bool Available() const { return true; }
  // The printer setup dialog; false when cancelled.
  virtual bool Setup() = 0;
  virtual PrintResult Print(const PrintDocument& document) = 0;
  // Why the last print failed, in the racer's words; empty when nothing more is known.
  virtual std::string LastFailure() const { return {}; }
};

// Starting programs and documents, bringing a window to the front.
class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // Opens a document or web page in the desktop's default viewer.
  virtual bool OpenDocument(const std::string& pathOrUrl) = 0;
  // Brings a window with this title to the front; false when there is none.
  virtual bool ActivateWindow(const std::string& title) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point Now() = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Uniform in [0, 1).
  virtual double Next() = 0;
};

// The set of ports a routine may need; each points to an implementation owned elsewhere. The
// program's state starts with the person-free ones (platform/unattended_ports.h), so none is null.
struct Ports {
  Dialogs* dialogs = nullptr;
  Progress* progress = nullptr;
  FileDialogs* fileDialogs = nullptr;
  Printer* printer = nullptr;
  Launcher* launcher = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
};

}  // namespace ovw
