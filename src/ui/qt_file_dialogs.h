// The system's file and folder choosers (the FileDialogs port). The library open and save
// dialogs are system choosers rooted at the library folder of the file kind.
#pragma once

#include "core/program_folder.h"
#include "platform/ports.h"

namespace ovw {

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(ProgramFolder folder) : folder_(std::move(folder)) {}

  std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
  std::optional<std::string> OpenFromLibrary(int fileKind, bool examples) override;
  std::optional<std::string> SaveToLibrary(int fileKind) override;

  // OVWDATA, ENGINE, FRONT, REAR (XOVWDATA ... for the examples) under the program folder.
  std::string LibraryFolder(int fileKind, bool examples) const;

 private:
  ProgramFolder folder_;
};

}  // namespace ovw
