// The ports of a run with nobody at the screen, gathered so that the program's state always
// has a working port of each kind: messages written to the error output and questions on
// their default button, no progress window, file choosers and printer that are never there, a
// launcher that starts nothing, the system clock and a seeded random source. The desktop program and the
// command-line program put their own in place of these.
#pragma once

#include <iostream>

#include "platform/system_ports.h"
#include "platform/unattended_dialogs.h"

namespace ovw {

// Every chooser is cancelled.
class UnattendedFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> OpenFromLibrary(int, bool) override { return std::nullopt; }
  std::optional<std::string> SaveToLibrary(int) override { return std::nullopt; }
};

class UnattendedPrinter : public Printer {
 public:
  bool Available() const override { return false; }
  bool Setup() override { return false; }
  PrintResult Print(const PrintDocument&) override { return PrintResult::Failed; }
  std::string LastFailure() const override { return "No printer can be reached."; }
};

class UnattendedLauncher : public Launcher {
 public:
  bool StartProgram(const std::string&, const std::vector<std::string>&) override { return false; }
  bool OpenDocument(const std::string&) override { return false; }
  bool ActivateWindow(const std::string&) override { return false; }
};

struct UnattendedPorts {
  UnattendedDialogs dialogs{std::cerr};  // what nobody reads on a screen goes to the error output
  SilentProgress progress;
  UnattendedFileDialogs fileDialogs;
  UnattendedPrinter printer;
  UnattendedLauncher launcher;
  SystemClock clock;
  SystemRandom random;

  Ports AsPorts() { return Ports{&dialogs, &progress, &fileDialogs, &printer, &launcher, &clock, &random}; }
};

}  // namespace ovw
