// A printer that keeps every document it is given, for tests of the print commands.
#pragma once

#include <vector>

#include "platform/ports.h"

namespace ovw::test {

class RecordingPrinter : public Printer {
 public:
  bool Setup() override { return true; }
  PrintResult Print(const PrintDocument& document) override {
    documents.push_back(document);
    return result;
  }
  // What every print answers: a test sets Cancelled or Failed to see the caller's answer.
  PrintResult result = PrintResult::Printed;
  std::vector<PrintDocument> documents;
};

}  // namespace ovw::test
