// The one state object of the program: every value that lives as long as the program runs
// (spec store, configuration, results, search and replay state, caches of the calculations)
// and the ports to the person. Owned by main(); routines take it, or the part they need, by
// reference. The ports are never null: they start as the person-free ones, and the desktop
// and command-line programs put their own in place.
#pragma once

#include "analysis/suspension_analysis.h"
#include "calcmenus/calc_menu.h"
#include "core/core_state.h"
#include "files/files_state.h"
#include "platform/unattended_ports.h"
#include "results/history_recorder.h"
#include "results/results_state.h"
#include "sim/lap_state.h"
#include "sim/sim_state.h"
#include "suspension/suspension_state.h"

namespace ovw {

struct AppState {
  AppState() = default;
  // The ports point into this object.
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  // Puts the person-free ports back, as when the desktop closes.
  void UseUnattendedPorts() { ports = unattendedPorts.AsPorts(); }

  CoreState core;
  FilesState files;
  SimState sim;
  LapState lap;
  HistoryState history;
  ResultsState results;
  SuspensionState suspension;
  SuspensionAnalysisState analysis;
  CalcMenuMemory calcMenus;  // shim choices per side, kept between openings
  UnattendedPorts unattendedPorts;
  Ports ports = unattendedPorts.AsPorts();
};

}  // namespace ovw
