// The "Print Options" window over the results: what to print (results, notes, specs, comments,
// history, blank worksheets), the page orientation, Print, Save as PDF, Printer Setup and
// Cancel; and the desktop's renderer of the spec screens for paper.
#pragma once

#include <QDialog>
#include <array>

#include "screens/print_options.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace ovw {

// Renders each spec screen from a window of its own that is never shown: the specs as stored,
// the screen's own comment, or a blank worksheet. The specs themselves are not touched.
class QtScreenPrinter : public ScreenPrinter {
 public:
  explicit QtScreenPrinter(AppState& state) : state_(state) {}
  std::optional<PrintPage> RenderScreen(int screen, bool worksheet) override;

 private:
  AppState& state_;
};

class PrintOptionsWindow : public QDialog {
  Q_OBJECT
 public:
  PrintOptionsWindow(AppState& state, PrintOptionsStart start, QWidget* parent = nullptr);

  // Opens the window modally over `parent`.
  static void Open(AppState& state, PrintOptionsStart start, QWidget* parent);

  QCheckBox* Content(int flag) const { return content_[static_cast<std::size_t>(flag)]; }
  QCheckBox* Worksheet(int screen) const { return worksheets_[static_cast<std::size_t>(screen)]; }
  QRadioButton* Landscape() const { return landscape_; }
  QPushButton* PrintButton() const { return print_; }
  QPushButton* PdfButton() const { return pdf_; }

  // Print: the printout through the printer; the window closes once it printed.
  void PrintNow();
  // Save as PDF: the printout as a PDF file the racer names.
  void SavePdf();

 private:
  void ReadChoices();
  void ShowChoices();

  AppState& state_;
  QtScreenPrinter screens_;
  PrintOptions model_;
  std::array<QCheckBox*, 5> content_{};
  std::array<QCheckBox*, kPrintScreenCount> worksheets_{};
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* pdf_ = nullptr;
};

}  // namespace ovw
