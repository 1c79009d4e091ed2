// The working copy and the exit's library save as start-up and exit see them, carried out by
// the vehicle-file module on the program's own state.
#pragma once

#include "core/working_copy_port.h"

namespace ovw {

struct AppState;

class FilesWorkingCopy : public WorkingCopyPort {
 public:
  explicit FilesWorkingCopy(AppState& state) : state_(state) {}

  WorkingCopyReadInfo ReadWorkingCopy() override;
  WorkingCopyWrite WriteWorkingCopy() override;
  void SaveVehicleToLibrary() override;

 private:
  AppState& state_;
};

}  // namespace ovw
