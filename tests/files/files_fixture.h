// Shared fixture of the file tests: a fresh program folder, spec store, file state and scripted
// dialogs, and a helper that fills a store with distinct values.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/program_folder.h"
#include "core/spec_store.h"
#include "files/files_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw::test {

class FilesTest : public ::testing::Test {
 protected:
  TempFolder tmp;
  ProgramFolder folder{tmp.Path()};
  SpecStore specs;
  FilesState files;
  ScriptedDialogs dialogs;
  FileContext ctx{folder, specs, files, dialogs};

  std::string Path(const std::string& rel) const { return (tmp.Path() / rel).string(); }
};

// Every slot gets its own text (some left empty, some with blanks), a 14-row curve, four
// comments and four paths.
inline void FillStore(SpecStore& s, const std::string& tag = "") {
  for (int slot = 0; slot < kSpecSlotCount; ++slot) {
    s.SetSlot(slot,
              slot % 17 == 5 ? std::string() : tag + std::to_string(slot) + "." + std::to_string(slot % 7));
  }
  s.SetSlot(3, " 12.5 ");  // blanks are part of a spec text
  for (int r = 0; r < kPowerCurveRows; ++r) {
    int rpm = 2000 + 500 * r;
    s.powerCurve[r] = {tag + std::to_string(rpm), std::to_string(300 + r),
                       std::to_string(rpm * (300 + r) / 5252)};
  }
  s.powerCurve[13] = {"", "", ""};
  s.comments = {"Vehicle " + tag + "\r\nsecond line\r\n", "Engine " + tag + "\r\n", "Front " + tag + "\r\n",
                "Rear " + tag + "\r\n"};
  s.files[0] = {"/somewhere/OVWDATA/Car" + tag, "Car" + tag};
  s.files[1] = {"/somewhere/ENGINE/Eng" + tag, "Eng" + tag};
  s.files[2] = {"/somewhere/FRONT/Frt" + tag, "Frt" + tag};
  s.files[3] = {"/somewhere/REAR/Rr" + tag, "Rr" + tag};
}

}  // namespace ovw::test
