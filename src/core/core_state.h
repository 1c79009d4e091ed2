// The application-core part of the program's state: the program folder and the spec store,
// with the configuration kept between runs. Held by AppState; a test makes a fresh one on a
// temporary program folder.
#pragma once

#include "core/program_folder.h"
#include "core/spec_store.h"

namespace ovw {

struct CoreState {
  ProgramFolder folder;
  SpecStore specs;
};

}  // namespace ovw
