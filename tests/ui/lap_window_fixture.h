// Where the widget tests of the lap windows (results, graph, analysis report) start: the shipped
// data in a temporary program folder, the example late model in the spec store with a results
// row every 0.25 s, scripted dialogs, a clock that stands still and a printer that records.
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

#include "core/spec_slots.h"
#include "screens/app_state.h"
#include "support/lap_fixture.h"
#include "support/recording_printer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "ui/qt_progress.h"

namespace ovw::test {

struct LapWindowFixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  QtProgress progress;
  FixedClock clock;
  RecordingPrinter printer;
  AppState state;
  LapWindowFixture() {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
    state.ports.progress = &progress;
    state.ports.clock = &clock;
    state.ports.printer = &printer;
    FillLateModel(state.core.specs);
    // "Show Data" every 0.25 s: plenty of rows, so no suggestion to show more.
    state.core.specs.SetText(kMenuConditions, 5, "6");
  }
};

// The push button under `w` with this caption, or null.
inline QPushButton* ButtonCaptioned(QWidget& w, const QString& caption) {
  for (auto* b : w.findChildren<QPushButton*>()) {
    if (b->text() == caption) return b;
  }
  return nullptr;
}

}  // namespace ovw::test
