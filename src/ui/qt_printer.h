// Printing (the Printer port): the printer setup dialog, and documents of text pages printed in
// a fixed-pitch font. The print dialog also offers printing to a PDF file, so printing works
// on a machine with no printer.
#pragma once

#include <QPrinter>

#include "platform/ports.h"

class QPixmap;

namespace ovw {

class QtPrinter : public Printer {
 public:
  QtPrinter();

  bool Setup() override;
  bool Print(const PrintDocument& document) override;

  // Page orientation as the configuration file keeps it: 1 portrait, 2 landscape.
  int Orientation() const;
  void SetOrientation(int orientation);

  // Prints onto a printer that is already set up (a PDF file, for example), without a dialog.
  // A page with more lines than fit continues on the next sheet.
  static bool PrintTo(QPrinter& printer, const PrintDocument& document);

 private:
  QPrinter printer_;
};

// A window's image as a printed page's picture (PNG bytes and the size in pixels).
PrintPicture PrintPictureOf(const QImage& image);
PrintPicture PrintPictureOf(const QPixmap& image);

// "Windows Printer Setup" of every window: the printer window offering the orientation kept in
// the configuration file (1 portrait, 2 landscape), and the new choice kept. A printer that is
// not the desktop's just opens its setup.
void RunPrinterSetup(Printer& printer, int& keptOrientation);

}  // namespace ovw
