#include "screens/app_state.h"

#include <gtest/gtest.h>

namespace ovw {

// A state nobody has given a desktop to still answers every port: questions take their default
// button, choosers and the printer are never there, the clock runs.
TEST(AppState, StartsWithPersonFreePortsThatAnswer) {
  AppState state;
  const Ports& p = state.ports;
  ASSERT_TRUE(p.dialogs && p.progress && p.fileDialogs && p.printer && p.launcher && p.clock && p.random);
  EXPECT_EQ(p.dialogs->Ask("Save Your Changes ?", "", Buttons::YesNoCancel, Answer::No), Answer::No);
  EXPECT_FALSE(p.dialogs->Input("Vehicle Name", "", "Mine").has_value());
  EXPECT_FALSE(p.fileDialogs->SaveToLibrary(0).has_value());
  EXPECT_FALSE(p.printer->Available());
  EXPECT_FALSE(p.launcher->OpenDocument("MANUAL.PDF"));
  EXPECT_FALSE(p.progress->Cancelled());
  EXPECT_GT(p.clock->Now().time_since_epoch().count(), 0);
  const double r = p.random->Next();
  EXPECT_TRUE(r >= 0 && r < 1);

  // Put back after a desktop replaced them.
  state.ports = Ports{};
  state.UseUnattendedPorts();
  EXPECT_EQ(state.ports.dialogs, &state.unattendedPorts.dialogs);
}

}  // namespace ovw
