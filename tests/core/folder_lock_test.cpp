// Locks on the program folder: one holder at a time, released when the holder lets go.
#include "core/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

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

TEST(FolderLock, LookersNeverSeeEachOtherButSeeTheHolder) {
  test::TempFolder tmp;
  const auto file = tmp / kDesktopLockFileName;
  EXPECT_FALSE(FolderLock::HeldElsewhere(file));
  // A look in progress (a shared lock) is not a holder to another look...
  const int looker = ::open(file.c_str(), O_RDWR);
  ASSERT_GE(looker, 0);
  ASSERT_EQ(::flock(looker, LOCK_SH | LOCK_NB), 0);
  EXPECT_FALSE(FolderLock::HeldElsewhere(file));
  // ...and a desktop starting meanwhile waits for it to end instead of reporting the folder busy.
  std::thread lookEnds([looker] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::close(looker);
  });
  bool busy = true;
  std::optional<FolderLock> desktop = FolderLock::TryAcquirePatiently(file, 2000, &busy);
  lookEnds.join();
  ASSERT_TRUE(desktop);
  EXPECT_FALSE(busy);
  EXPECT_TRUE(FolderLock::HeldElsewhere(file));
  // A holder that stays is busy once the patience runs out.
  EXPECT_FALSE(FolderLock::TryAcquirePatiently(file, 40, &busy));
  EXPECT_TRUE(busy);
  desktop.reset();
  EXPECT_FALSE(FolderLock::HeldElsewhere(file));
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
  EXPECT_FALSE(FolderLock::HeldElsewhere(tmp / kDesktopLockFileName));
}

}  // namespace
}  // namespace ovw
