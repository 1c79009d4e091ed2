// The lap commands' shared set-up and answers (see cli_lap.h).
#include "cli/cli_lap.h"

#include "cli/cli_read_specs.h"

namespace ovw::cli {

bool LoadLapVehicle(const CommandContext& ctx, const std::string& file, AppState& app,
                    UnattendedDialogs& dialogs) {
  // The specific answer for the run-time error title sits beside the general Yes, so only that
  // question is answered No.
  dialogs.AnsweringOthers(Answer::Yes).Answering(kRunErrorTitle, Answer::No);
  app.core.folder = ctx.folder;
  app.ports.dialogs = &dialogs;
  // ReadCommandFile has already printed any reason on stderr; only a vehicle file is accepted.
  return ReadCommandFile(ctx, file, app.core.specs, {kKindVehicle}).has_value();
}

const char* StatusText(CalculationStatus status) {
  switch (status) {
    case CalculationStatus::kOk:
      return "ok";
    case CalculationStatus::kRefused:
      return "refused";
    case CalculationStatus::kAbandoned:
      return "abandoned";
  }
  // Reached only for a value outside the three named statuses, which is then reported as
  // abandoned.
  return "abandoned";
}

int ExitStatusOf(CalculationStatus status) {
  switch (status) {
    case CalculationStatus::kOk:
      return kExitDone;
    case CalculationStatus::kRefused:
      return kExitRefused;
    case CalculationStatus::kAbandoned:
      return kExitAbandoned;
  }
  // As in StatusText, an unnamed status value ends the same way as an abandoned run.
  return kExitAbandoned;
}

}  // namespace ovw::cli
