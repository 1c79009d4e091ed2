// Locks on the program folder: one holder at a time, released when the holder lets go.
#include "core/folder_lock.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace ovw {
namespace {

TEST(FolderLock, OneHolderAtATimeAndReleasedWhenDropped) {
  test::TempFolder tmp;
  const auto file = tmp / kHistoryLockFileName;
  std::optional<FolderLock> held = FolderLock::Acquire(file);
  ASSERT_TRUE(held);

  bool busy = false;
  EXPECT_FALSE(FolderLock::TryAcquire(file, &busy));
  EXPECT_TRUE(busy);

  held.reset();
  std::optional<FolderLock> again = FolderLock::TryAcquire(file, &busy);
  EXPECT_TRUE(again);
  EXPECT_FALSE(busy);
}

TEST(FolderLock, ALockFileThatCannotBeOpenedIsNotBusy) {
  test::TempFolder tmp;
  std::filesystem::create_directory(tmp / kDesktopLockFileName);
  bool busy = true;
  std::string error;
  EXPECT_FALSE(FolderLock::TryAcquire(tmp / kDesktopLockFileName, &busy, &error));
  EXPECT_FALSE(busy);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(FolderLock::Acquire(tmp / kDesktopLockFileName));
}

}  // namespace
}  // namespace ovw
