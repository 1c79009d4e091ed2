// A printer that keeps every document it is given, for tests of the print commands.
#pragma once

#include <vector>

#include "platform/ports.h"

namespace ovw::test {

class RecordingPrinter : public Printer {
 public:
  bool Setup() override { return true; }
  bool Print(const PrintDocument& document) override {
    documents.push_back(document);
    return true;
  }
  std::vector<PrintDocument> documents;
};

}  // namespace ovw::test
