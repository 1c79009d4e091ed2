// What the gear and match commands share: a vehicle read from a file into a state of its own,
// the lap calculation and search contexts over it with no person to ask, and the vehicle
// written back out with --out.
#pragma once

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "core/program_folder.h"
#include "core/spec_store.h"
#include "files/vehicle_file.h"
#include "platform/system_ports.h"
#include "platform/unattended_dialogs.h"
#include "sim/lap_simulation.h"
#include "sim/search.h"

namespace ovw::cli {

struct SearchSession {
  // Questions take their default button, except that the fastest-gear result is always taken.
  explicit SearchSession(const ProgramFolder& programFolder) : folder(programFolder) {
    dialogs.Answering("Found 'Fastest' Ratio", Answer::Yes);
  }

  // Reads the vehicle FILE; false (with the reason on stderr) when it can not be read or holds
  // no complete vehicle.
  bool Load(const CommandContext& ctx, const std::string& path) {
    return ReadCommandFile(ctx, path, specs, {kKindVehicle}).has_value();
  }

  // Writes the vehicle to path as a save as; false (with the reason on stderr) when that failed.
  bool Save(const std::string& path) {
    FilesState state;
    UnattendedDialogs writeDialogs;
    FileContext fc{folder, specs, state, writeDialogs};
    const WriteStatus status = WriteSpecFile(fc, kKindVehicle, SaveMode::SaveAs, path);
    for (const auto& m : writeDialogs.Messages()) std::cerr << m << "\n";
    return status == WriteStatus::Ok;
  }

  LapContext Lap() {
    return LapContext{specs, folder, StartMode::kNormal, sim, lap, dialogs, progress, clock};
  }
  SearchEnv Env(MatchEndView* view) {
    return SearchEnv{specs, lap.search, sim.estimatedCurve, lap.results, folder, dialogs, progress, view};
  }
  // What the program said along the way, on stderr, when the search did not end as asked, and why
  // the last lap was abandoned when that came as a question (a run-time error), which leaves no
  // message behind. On success the JSON holds the outcome.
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
  UnattendedDialogs dialogs;
  SilentProgress progress;
  SystemClock clock;
  SearchRecords records;
};

}  // namespace ovw::cli
