// Printing (the Printer port): the printer setup dialog, and documents of text pages printed in
// a fixed-pitch font. The print dialog also offers printing to a PDF file, so printing works
// on a machine with no printer; WritePdf makes a PDF file with no dialog at all.
#pragma once

#include <QPrinter>

#include "platform/ports.h"

class QPixmap;
class QPagedPaintDevice;

namespace ovw {

class QtPrinter : public Printer {
 public:
  QtPrinter();

  bool Setup() override;
  PrintResult Print(const PrintDocument& document) override;
  std::string LastFailure() const override { return lastFailure_; }

  // Page orientation as the configuration file keeps it: 1 portrait, 2 landscape.
  int Orientation() const;
  void SetOrientation(int orientation);

  // Prints onto a printer that is already set up (a PDF file, for example), without a dialog.
  // A fixed page with more lines than fit continues on the next sheet; laid-out pages keep
  // their breaks.
  static bool PrintTo(QPrinter& printer, const PrintDocument& document);
  // The document as a PDF file at `path`, written beside it first and renamed over, so a
  // failed write leaves no partial file. An empty text on success, else why it failed.
  static std::string WritePdf(const std::string& path, const PrintDocument& document);

 private:
  QPrinter printer_;
  std::string lastFailure_;
};

// Draws every sheet of the document on a paged device (a printer or a PDF writer) whose
// orientation is already set; false when the device could not be painted on.
bool RenderDocument(QPagedPaintDevice& device, const PrintDocument& document);

// A window's image as a printed page's picture (PNG bytes and the size in pixels).
PrintPicture PrintPictureOf(const QImage& image);
PrintPicture PrintPictureOf(const QPixmap& image);

// "Windows Printer Setup" of every window: the printer window offering the orientation kept in
// the configuration file (1 portrait, 2 landscape), and the new choice kept. A printer that is
// not the desktop's just opens its setup.
void RunPrinterSetup(Printer& printer, int& keptOrientation);

}  // namespace ovw
