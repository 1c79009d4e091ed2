// Printing from the desktop, offscreen: the Print Options window writes a PDF with no printer
// installed, prints on Enter and cancels on Esc; and the desktop program's --print mode writes,
// with no display, the PDF of the very document the desktop builds, for every kind of printout.
#include "ui/print_options_window.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/print_layout.h"
#include "support/lap_fixture.h"
#include "support/recording_printer.h"
#include "support/scripted_dialogs.h"
#include "support/settle_events.h"
#include "support/temp_folder.h"
#include "ui/history_window_widget.h"
#include "ui/print_command.h"

namespace ovw {
namespace {

using test::RecordingPrinter;
using test::ScriptedDialogs;
using test::TempFolder;

// Answers only the save-file question, returning the test's chosen path as given; every other file
// or library chooser declines with nullopt.
class PdfChooser : public FileDialogs {
 public:
  std::string answer;
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return answer;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> OpenFromLibrary(int, bool) override { return std::nullopt; }
  std::optional<std::string> SaveToLibrary(int) override { return std::nullopt; }
};

// State is declared last, so it is destroyed before the ports its pointers refer to.
struct PrintFixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  RecordingPrinter printer;
  PdfChooser files;
  test::FixedClock clock;
  AppState state;
  PrintFixture() {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
    state.ports.printer = &printer;
    state.ports.fileDialogs = &files;
    state.ports.clock = &clock;
    // Every tip is set to never-again so that no help tip opens a modal box during a test.
    for (int tip = 0; tip < TipFlags::kCount; ++tip) state.core.config.tips.Set(tip, TipFlags::kNeverAgain);
    test::FillLateModel(state.core.specs);
    // Fills log entry 0 with twelve fields so the history has content to print.
    state.history.log.entries[0] = {
        "late model: now", 0, "late model", 0, "1320", "200", "12", "4100", "6050", "15.80", "56.9", "A"};
  }
};

TEST(PrintOptionsWindow, SavesAPdfWithNoPrinterInstalled) {
  PrintFixture f;
  PrintOptionsWindow window(f.state, PrintOptionsStart::kResults);
  window.Worksheet(kPrintRear)->setChecked(true);
  window.Landscape()->setChecked(true);
  // The path has no extension, yet the file is expected at out.pdf, so the save adds ".pdf"
  // itself.
  f.files.answer = (f.tmp.Path() / "out").string();
  // Queues one typed answer for the prompt the save raises.
  f.dialogs.Typing("baseline run");
  window.PdfButton()->click();
  const auto pdf = f.tmp.Path() / "out.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  std::ifstream in(pdf, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  EXPECT_EQ(window.result(), QDialog::Accepted);
  // Choosing landscape is stored as orientation 2 in the configuration.
  EXPECT_EQ(f.state.core.config.printerOrientation, 2);
  // The PDF path writes the file directly and never goes through the recording printer port.
  EXPECT_TRUE(f.printer.documents.empty());
}

TEST(PrintOptionsWindow, EnterPrintsEscCancelsAndEveryControlIsNamed) {
  {
    PrintFixture f;
    PrintOptionsWindow window(f.state, PrintOptionsStart::kWorksheet);
    EXPECT_FALSE(window.Content(0)->isChecked());
    // Starting at the worksheet page leaves content 0 unticked and ticks every worksheet screen.
    for (int s = 0; s < kPrintScreenCount; ++s) EXPECT_TRUE(window.Worksheet(s)->isChecked());
    for (QWidget* w : window.findChildren<QWidget*>()) {
      // Every control that accepts Tab focus must have an accessible name; the class name
      // identifies any control that fails.
      if (w->focusPolicy() & Qt::TabFocus) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
      }
    }
    window.show();
    // The window must have processed its show events before key clicks reach its default button.
    test::Settle();
    f.dialogs.Typing("");
    // Return activates the default button, which prints; one document titled Blank Worksheet
    // reaches the printer.
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_EQ(f.printer.documents.size(), 1u);
    EXPECT_EQ(f.printer.documents[0].title, "Blank Worksheet");
    EXPECT_EQ(window.result(), QDialog::Accepted);
  }
  {
    PrintFixture f;
    PrintOptionsWindow window(f.state, PrintOptionsStart::kResults);
    window.show();
    test::Settle();
    // Esc rejects the dialog, and nothing is printed.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(f.printer.documents.empty());
  }
}

TEST(PrintOptionsWindow, AFailedPrintSaysSoAndKeepsTheWindowOpen) {
  PrintFixture f;
  f.printer.result = PrintResult::Failed;
  PrintOptionsWindow window(f.state, PrintOptionsStart::kResults);
  f.dialogs.Typing("");
  window.PrintButton()->click();
  // A failed print neither accepts nor closes the dialog.
  EXPECT_NE(window.result(), QDialog::Accepted);
  ASSERT_FALSE(f.dialogs.Messages().empty());
  // rfind with position 0 can only match at the start, so this checks that the last message begins
  // with the phrase.
  EXPECT_EQ(f.dialogs.Messages().back().rfind("The printout could not be made.", 0), 0u);
}

TEST(HistoryWindowWidget, PrintHistoryPrintsTheLogAsATable) {
  PrintFixture f;
  HistoryWindowWidget history(f.state, {});
  QAction* print = nullptr;
  for (QAction* a : history.findChildren<QAction*>()) {
    // The loop does not stop at a match, so the last action with this text is the one used.
    if (a->text() == QStringLiteral("Print History")) print = a;
  }
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(print->isEnabled());
  print->trigger();
  ASSERT_EQ(f.printer.documents.size(), 1u);
  const PrintDocument& doc = f.printer.documents[0];
  EXPECT_EQ(doc.title, "Test History");
  ASSERT_EQ(doc.blocks.size(), 2u);
  // The second block holds 25 rows even though the fixture filled only log entry 0.
  EXPECT_EQ(doc.blocks[1].rows.size(), 25u);
}

// ---- --print

std::string RunShell(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // If popen fails, status is left untouched, which is why callers preset it to -1.
  if (!pipe) return out;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  const int raw = pclose(pipe);
  // A child killed by a signal has no exit code, so -1 is reported instead.
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// The words of each non-empty line, blanks collapsed, the date and time of printing masked.
std::vector<std::string> Normalized(const std::vector<std::string>& lines) {
  // Masks a date followed by a time and am/pm; the second pattern masks a time alone, such as
  // "10:05:33 pm". This keeps the printing time from making the comparison fail.
  static const std::regex when(R"(\d{1,2}/\d{1,2}/\d{2,4}\s+\d{1,2}:\d\d(:\d\d)?\s*[ap]m)");
  static const std::regex clock(R"(\d{1,2}:\d\d:\d\d\s*[ap]m)");
  std::vector<std::string> out;
  for (std::string line : lines) {
    line = std::regex_replace(line, when, "WHEN");
    line = std::regex_replace(line, clock, "WHEN");
    std::istringstream words(line);
    std::string word, joined;
    while (words >> word) joined += (joined.empty() ? "" : " ") + word;
    // Blank lines are dropped, so differences in vertical spacing and page breaks are ignored.
    if (!joined.empty()) out.push_back(joined);
  }
  return out;
}

std::vector<std::string> SplitText(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    // Form feed is treated as a line break too, because pdftotext separates pages with it.
    if (c == '\n' || c == '\f') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // The final piece is always kept even when empty; Normalized drops it later.
  lines.push_back(line);
  return lines;
}

std::set<std::string> Listing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  // Collects every path under the folder recursively, so a comparison of two listings shows
  // whether anything was added or removed.
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) names.insert(e.path().string());
  return names;
}

TEST(PrintCommand, EachKindWritesThePdfOfTheDesktopsDocumentWithNoDisplay) {
  TempFolder program;
  program.WithShippedData();
  TempFolder out;
  const std::string vehicle = (program.Path() / "XOVWDATA" / "Street-Stock").string();
  const std::set<std::string> before = Listing(program.Path());
  // Unsetting the display variables makes the program run with no display, as an unattended print
  // would.
  const std::string exe = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") +
                          OVW_PROGRAM_DIR + "/ovalwright' --folder '" + program.Path().string() + "'";
  for (const char* what : {"results", "worksheet", "specs", "graph", "analysis", "suspension"}) {
    SCOPED_TRACE(what);
    const std::string pdf = (out.Path() / (std::string(what) + ".pdf")).string();
    int status = -1;
    RunShell(exe + " --print '" + vehicle + "' --what " + what + " --pdf '" + pdf + "' 2>/dev/null", status);
    ASSERT_EQ(status, 0);
    int infoStatus = -1;
    // pdfinfo reports the page count, which must match the number of pages the desktop builds
    // in-process.
    const std::string info = RunShell("pdfinfo '" + pdf + "'", infoStatus);
    std::smatch pagesMatch;
    ASSERT_TRUE(std::regex_search(info, pagesMatch, std::regex(R"(Pages:\s+(\d+))")));
    int textStatus = -1;
    const std::string text = RunShell("pdftotext -layout '" + pdf + "' -", textStatus);

    // Builds the same document inside the test from the same vehicle, so the PDF text can be
    // compared line by line with what the desktop would print.
    AppState state;
    state.core.folder = ProgramFolder(program.Path());
    UnattendedDialogs dialogs;
    std::ostringstream err;
    ASSERT_TRUE(ReadPrintVehicle(state, dialogs, vehicle, err));
    const PrintCommandDocument built = BuildPrintCommandDocument(state, *ParsePrintWhat(what));
    ASSERT_EQ(built.status, kPrintWritten) << built.problem;
    const std::vector<PrintPage> pages = DocumentPages(built.document);
    EXPECT_EQ(std::stoi(pagesMatch[1]), static_cast<int>(pages.size()));
    std::vector<std::string> expected;
    for (const PrintPage& page : pages) expected.insert(expected.end(), page.lines.begin(), page.lines.end());
    // Both sides are normalized the same way, so only words and their order are compared.
    EXPECT_EQ(Normalized(SplitText(text)), Normalized(expected));
  }
  // No kind of printout may create or remove anything in the program folder.
  EXPECT_EQ(Listing(program.Path()), before);
}

TEST(PrintCommand, ExitStatusesOfWhatCannotBeDone) {
  TempFolder program;
  program.WithShippedData();
  TempFolder out;
  const std::string exe = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") +
                          OVW_PROGRAM_DIR + "/ovalwright' --folder '" + program.Path().string() + "'";
  const std::string vehicle = (program.Path() / "XOVWDATA" / "Street-Stock").string();
  const std::string pdf = (out.Path() / "x.pdf").string();
  // Each case must end with exit status 1: an unknown kind, a vehicle that does not exist, and an
  // output file inside a folder that does not exist.
  const struct {
    std::string arguments;
    int status;
  } cases[] = {
      {"--print '" + vehicle + "' --what poster --pdf '" + pdf + "'", 1},
      {"--print '" + (program.Path() / "nothing-here").string() + "' --what results --pdf '" + pdf + "'", 1},
      {"--print '" + vehicle + "' --what worksheet --pdf '" + (out.Path() / "no" / "x.pdf").string() + "'",
       1},
  };
  for (const auto& c : cases) {
    int status = -1;
    RunShell(exe + " " + c.arguments + " 2>/dev/null", status);
    EXPECT_EQ(status, c.status) << c.arguments;
    // Checks only x.pdf, the output path the first two cases use; the third case aims at a
    // different path.
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
}

}  // namespace
}  // namespace ovw
