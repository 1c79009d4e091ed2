// What the gear and match commands share: a vehicle read from a file into a state of its own,
// the lap calculation and search contexts over it with no person to ask, and the vehicle
// written back out with --out.
#pragma once

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/program_folder.h"
#include "core/spec_store.h"
#include "files/batch_dialogs.h"
#include "files/batch_read.h"
#include "files/vehicle_file.h"
#include "platform/system_ports.h"
#include "sim/lap_simulation.h"
#include "sim/search.h"

namespace ovw::cli {

// Questions take their default button, except that the fastest-gear result is always taken.
class SearchDialogs : public BatchDialogs {
 public:
  Answer Ask(const std::string& title, const std::string& text, Buttons buttons, Answer defaultButton,
             Icon icon) override {
    if (title == "Found 'Fastest' Ratio") return Answer::Yes;
    return BatchDialogs::Ask(title, text, buttons, defaultButton, icon);
  }
};

struct SearchSession {
  explicit SearchSession(const ProgramFolder& programFolder) : folder(programFolder) {}

  // Reads FILE; false (with the reason on stderr) when it can not be read or holds no vehicle.
  bool Load(const std::string& path) {
    BatchReadResult read = ReadFileWithoutQuestions(folder, path, specs);
    for (const auto& m : read.messages) std::cerr << m << "\n";
    if (!read.ok) return false;
    if (read.kind != kKindVehicle) {
      std::cerr << path << " holds a " << KindWord(read.kind) << " file, not a complete vehicle\n";
      return false;
    }
    specs.fileKind = kKindVehicle;
    return true;
  }

  // Writes the vehicle to path as a save as; false (with the reason on stderr) when that failed.
  bool Save(const std::string& path) {
    FilesState state;
    BatchDialogs writeDialogs;
    FileContext fc{folder, specs, state, writeDialogs};
    const WriteStatus status = WriteSpecFile(fc, kKindVehicle, SaveMode::SaveAs, path);
    for (const auto& m : writeDialogs.Messages()) std::cerr << m << "\n";
    return status == WriteStatus::Ok;
  }

  LapContext Lap() {
    return LapContext{specs, folder, StartMode::kNormal, sim, lap, dialogs, progress, &clock};
  }
  SearchEnv Env(MatchEndView* view) {
    return SearchEnv{specs, lap.search, sim.estimatedCurve, lap.results, folder, &dialogs, &progress, view};
  }
  // What the program said along the way, on stderr, and why the last lap was abandoned when
  // that came as a question (a run-time error), which leaves no message behind.
  void TellMessages() const {
    for (const auto& m : dialogs.Messages()) std::cerr << m << "\n";
    const std::string& reason = lap.stopReason;
    if (!reason.empty() &&
        std::find(dialogs.Messages().begin(), dialogs.Messages().end(), reason) == dialogs.Messages().end())
      std::cerr << reason << "\n";
  }

  ProgramFolder folder;
  SpecStore specs;
  SimState sim;
  LapState lap;
  SearchDialogs dialogs;
  SilentProgress progress;
  SystemClock clock;
  SearchRecords records;
};

// "--name VALUE" options after FILE; false on anything else.
inline bool ReadOption(const std::vector<std::string>& args, size_t& i, const std::string& name,
                       std::string& value) {
  if (args[i] != name) return false;
  if (i + 1 >= args.size()) return false;
  value = args[++i];
  return true;
}

}  // namespace ovw::cli
