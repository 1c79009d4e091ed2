// Spec lines of vehicle and suspension files for the suspension commands (see cli_read_specs.h).
#include "cli/cli_read_specs.h"

#include "files/batch_read.h"

namespace ovw::cli {

bool ReadSpecsForCli(const ProgramFolder& folder, const std::string& path, SpecStore& specs,
                     std::string& error) {
  BatchReadResult r = ReadFileWithoutQuestions(folder, path, specs);
  if (r.ok) return true;
  error.clear();
  for (const std::string& m : r.messages) error += (error.empty() ? "" : "\n") + m;
  if (error.empty()) error = "Can not read " + path;
  return false;
}

}  // namespace ovw::cli
