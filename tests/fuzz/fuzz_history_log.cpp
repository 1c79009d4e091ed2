// Fuzz target: the history log restored from configuration lines, a new test added to it, and
// its lines written back; the test-file identity check on the same bytes.
#include "files/saving.h"
#include "fuzz_support.h"
#include "results/history_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ovw;
  const std::vector<std::string> lines = fuzz::Lines(data, size);
  HistoryLog log;
  log.SetFromConfigLines(lines);
  log.ConfigLines();
  HistoryTest test;
  test.vehicleName = lines.empty() ? std::string() : lines[0];
  test.lapTime = lines.size() > 1 ? lines[1] : std::string();
  test.when = std::chrono::system_clock::time_point(std::chrono::seconds(size * 86400));
  log.AddTest(test);
  log.ConfigLines();
  log.DropSlot();

  fuzz::WriteFile(fuzz::ScratchFolder() / "OVHISTRY" / "A", fuzz::Text(data, size));
  ReadHistoryIdentity(ProgramFolder(fuzz::ScratchFolder()), "A");
  return 0;
}
