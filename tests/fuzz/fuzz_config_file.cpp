// Fuzz target: the configuration file reader, and writing back whatever it read.
#include "core/config_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ovw;
  ConfigReadResult read = ParseConfigLines(fuzz::Lines(data, size));
  std::vector<std::string> written = ConfigFileLines(read.config);
  ParseConfigLines(std::move(written));
  return 0;
}
