// A complete short-track street stock read from the shipped examples, a hand-made results table
// (a turn row, a braking row and a straight), and the analysis wired to a temporary program folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/suspension_analysis.h"
#include "core/spec_store.h"
#include "core/text_number.h"
#include "files/batch_read.h"
#include "sim/lap_results.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw::test {

// Rows of time, feet, MPH, Accel Gs, % throttle, RPM, turn, CornerGs.
inline void SetRow(LapResults& r, int row, const char* time, const char* feet, const char* mph,
                   const char* ax, const char* throttle, const char* rpm, const char* turn,
                   const char* cornerGs) {
  ResultRowTexts& t = r.MutableRow(row);
  t[kColGear] = "4";
  t[kColTime] = time;
  t[kColFeet] = feet;
  t[kColMph] = mph;
  t[kColAccel] = ax;
  t[kColThrottle] = throttle;
  t[kColRpm] = rpm;
  t[kColTurn] = turn;
  t[kColCornerGs] = cornerGs;
  r.lastResultRow = std::max(r.lastResultRow, row);
}

// Apex, turn exit, straight at full throttle, braking into the next turn.
inline void FillShortLap(LapResults& r) {
  SetRow(r, 0, ".00", "0", "62.0", ".00", "20", "5200", "2/4", "1.20R");
  SetRow(r, 1, "1.00", "95", "68.0", ".40", "100", "5700", "3/4", ".80");
  SetRow(r, 2, "2.00", "200", "75.0", ".30", "100", "6200", " - ", ".00");
  SetRow(r, 3, "3.00", "300", "66.0", "-1.10S", " - ", "5500", "1/4", ".90");
}

struct AnalysisHarness {
  TempFolder temp;
  ProgramFolder folder;
  SpecStore specs;
  FrontGeometryState front;
  LapResults results;
  ScriptedDialogs dialogs;
  SuspensionAnalysisState state;

  AnalysisHarness() : folder(temp.Path()) {
    temp.WithShippedData();
    BatchReadResult read =
        ReadFileWithoutQuestions(folder, std::string(OVW_DATA_DIR) + "/XOVWDATA/Street-Stock", specs);
    EXPECT_TRUE(read.ok);
    FillShortLap(results);
  }
  AnalysisContext Context() {
    AnalysisContext c;
    c.specs = &specs;
    c.front = &front;
    c.results = &results;
    c.folder = folder;
    c.dialogs = &dialogs;
    return c;
  }
  bool Start() {
    if (InitialiseSuspensionAnalysis(state, Context()) != AnalysisStart::kReady) return false;
    PrepareReplay(state, Context(), false);
    return true;
  }
};

}  // namespace ovw::test
