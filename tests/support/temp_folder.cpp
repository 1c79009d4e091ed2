// Temporary program folders for tests (see temp_folder.h).
#include "support/temp_folder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace ovw::test {

TempFolder::TempFolder() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    // create_directory returns false when the name already exists, so the loop keeps drawing
    // random numbers until it makes a folder of its own.
    path_ = base / ("ovw-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::WithShippedData() const {
  // overwrite_existing lets the copy run into a folder that already holds some of the files.
  std::filesystem::copy(
      OVW_DATA_DIR, path_,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

void TempFolder::Write(const std::string& rel, const std::string& content) const {
  auto p = path_ / rel;
  std::filesystem::create_directories(p.parent_path());
  // Binary mode writes the content byte for byte, with no line-ending changes.
  std::ofstream out(p, std::ios::binary);
  out << content;
}

std::string TempFolder::Read(const std::string& rel) const {
  std::ifstream in(path_ / rel, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace ovw::test
