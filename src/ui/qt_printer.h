// Printing (the Printer port): the printer setup dialog, and documents of text pages printed in
// a fixed-pitch font. The print dialog also offers printing to a PDF file, so printing works
// on a machine with no printer.
#pragma once

#include <QPrinter>

#include "platform/ports.h"

namespace ovw {

class QtPrinter : public Printer {
 public:
  QtPrinter();

  bool Setup() override;
  bool Print(const PrintDocument& document) override;

  // Prints onto a printer that is already set up (a PDF file, for example), without a dialog.
  // A page with more lines than fit continues on the next sheet.
  static bool PrintTo(QPrinter& printer, const PrintDocument& document);

 private:
  QPrinter printer_;
};

}  // namespace ovw
