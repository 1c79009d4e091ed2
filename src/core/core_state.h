// The application-core part of the program's state: the program folder and the spec store,
// with the configuration kept between runs. Held by AppState; a test makes a fresh one on a
// temporary program folder.
#pragma once

#include <string>

#include "core/baseline_plot_file.h"
#include "core/config_file.h"
#include "core/help_tips.h"
#include "core/program_folder.h"
#include "core/spec_store.h"
#include "core/start_mode.h"

namespace ovw {

struct CoreState {
  ProgramFolder folder;
  SpecStore specs;
  StartMode startMode = StartMode::kNormal;
  ConfigFile config;  // preferences and settings kept between runs, help-tip flags
  BaselinePlotFile baselinePlot;
  SpecScreenTipMemory specScreenTips;
  // Torqwell started this run ("/E"), or its power curve was loaded: its Return command is
  // active. With the window title of Torqwell as its curve file gave it.
  bool startedByTorqwell = false;
  std::string torqwellWindowTitle;
};

}  // namespace ovw
