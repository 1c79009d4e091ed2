// Advisory locks on lock files of the program folder (see folder_lock.h).
#include "core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace ovw {

namespace {

// O_CREAT makes the lock file on first use. O_CLOEXEC keeps the descriptor, and the lock that goes
// with it, from passing to programs this one starts.
int OpenLockFile(const std::filesystem::path& lockFile, std::string* error) {
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0 && error) *error = std::strerror(errno);
  return fd;
}

}  // namespace

// Any lock already held is released by closing its descriptor before the other's descriptor is
// taken over. The other is left at -1, so its destructor closes nothing.
FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FolderLock::~FolderLock() {
  // Closing the file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

std::optional<FolderLock> FolderLock::Acquire(const std::filesystem::path& lockFile, std::string* error) {
  const int fd = OpenLockFile(lockFile, error);
  if (fd < 0) return std::nullopt;
  int rc;
  // A signal that interrupts the wait only restarts it; any other failure closes the file and
  // reports the reason.
  do {
    rc = ::flock(fd, LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    if (error) *error = std::strerror(errno);
    ::close(fd);
    return std::nullopt;
  }
  return FolderLock(fd);
}

std::optional<FolderLock> FolderLock::TryAcquire(const std::filesystem::path& lockFile, bool* busy,
                                                 std::string* error) {
  if (busy) *busy = false;
  const int fd = OpenLockFile(lockFile, error);
  if (fd < 0) return std::nullopt;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // busy is true only for EWOULDBLOCK, so a failure to open, or any other flock error, reads as
    // not busy.
    if (busy) *busy = errno == EWOULDBLOCK;
    if (error) *error = std::strerror(errno);
    ::close(fd);
    return std::nullopt;
  }
  return FolderLock(fd);
}

std::optional<FolderLock> FolderLock::TryAcquirePatiently(const std::filesystem::path& lockFile,
                                                          int patienceMs, bool* busy, std::string* error) {
  constexpr int kPauseMs = 20;
  // With patienceMs 100 it tries at waited 0, 20, 40, 60, 80 and 100, which is six tries. Success
  // or a not-busy failure returns at once, and a patienceMs of 0 or less tries only once.
  for (int waited = 0;; waited += kPauseMs) {
    bool held = false;
    std::optional<FolderLock> lock = TryAcquire(lockFile, &held, error);
    if (busy) *busy = held;
    if (lock || !held || waited >= patienceMs) return lock;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
  }
}

bool FolderLock::HeldElsewhere(const std::filesystem::path& lockFile) {
  const int fd = OpenLockFile(lockFile, nullptr);
  if (fd < 0) return false;
  // A shared non-blocking lock succeeds beside other lookers and fails only against an exclusive
  // holder. Closing the file drops whatever lock it took.
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

}  // namespace ovw
