#include "ui/main_window.h"

#include <gtest/gtest.h>

#include "screens/app_state.h"

namespace ovw {

TEST(MainWindow, OpensWithTitle) {
  AppState state;
  MainWindow w(state);
  w.show();
  EXPECT_TRUE(w.windowTitle().contains("Ovalwright v3.5"));
}

}  // namespace ovw
