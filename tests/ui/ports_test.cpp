// The Qt ports that can run without a person: printing to a PDF file, the launcher's refusals,
// and the automatic start of the program without a display.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QPrinter>
#include <cstdlib>
#include <fstream>

#include "support/temp_folder.h"
#include "ui/qt_launcher.h"
#include "ui/qt_printer.h"

namespace ovw {
namespace {

using test::TempFolder;

TEST(QtPrinter, PrintsTextPagesToAPdfFileWithNoPrinter) {
  TempFolder tmp;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const auto pdf = tmp / "report.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  PrintDocument doc;
  doc.title = "Test";
  PrintPage page;
  for (int i = 0; i < 200; ++i) page.lines.push_back("Line " + std::to_string(i) + " of a long page");
  doc.pages = {page, PrintPage{{"second page"}}};
  ASSERT_TRUE(QtPrinter::PrintTo(printer, doc));
  std::ifstream in(pdf, std::ios::binary);
  std::string head(4, '\0');
  in.read(head.data(), 4);
  EXPECT_EQ(head, "%PDF");
}

TEST(QtLauncher, MissingDocumentAndEmptyTitleAreRefused) {
  QtLauncher launcher;
  EXPECT_FALSE(launcher.OpenDocument("/nonexistent/OVWMan4.pdf"));
  EXPECT_FALSE(launcher.ActivateWindow(""));
}

TEST(AutomaticStart, RunsWithoutADisplayAndWritesNoSettings) {
  TempFolder tmp;
  tmp.WithShippedData();  // a program folder must hold the shipped data
  // Nothing was sent by a companion, so there is no answer to give: the status says so.
  for (const char* mode : {"/E /M", "/L /M"}) {
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") +
                                OVW_PROGRAM_DIR + "/ovalwright' --folder '" + tmp.Path().string() + "' " +
                                mode + " 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << mode;
    EXPECT_EQ(WEXITSTATUS(status), 1) << mode;
    EXPECT_FALSE(std::filesystem::exists(tmp / "OVWCNFG35.QVK")) << mode;
  }
}

}  // namespace
}  // namespace ovw
