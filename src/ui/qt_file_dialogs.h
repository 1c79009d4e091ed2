// The system's file and folder choosers and the program's own library open and save windows
// (the FileDialogs port).
#pragma once

#include "platform/ports.h"

namespace ovw {

struct AppState;

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(AppState& state) : state_(state) {}

  std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& folder,
                                            const std::string& filter) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
  // The library open window; the path of the file it opened, or nothing.
  std::optional<std::string> OpenFromLibrary(int fileKind, bool examples) override;
  // The library save window; the path of the file it saved, or nothing.
  std::optional<std::string> SaveToLibrary(int fileKind) override;

 private:
  AppState& state_;
};

}  // namespace ovw
