// A fresh temporary program folder for a test, removed when the test ends. WithShippedData
// copies the repository's data folders into it.
#pragma once

#include <filesystem>
#include <string>

namespace ovw::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }
  // Copies data/ of the source tree into the folder.
  void WithShippedData() const;
  // Writes a file (parent folders created) with the content exactly as given.
  void Write(const std::string& rel, const std::string& content) const;
  std::string Read(const std::string& rel) const;

 private:
  std::filesystem::path path_;
};

}  // namespace ovw::test
