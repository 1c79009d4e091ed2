// Exclusive locks on a program folder, so that two programs never update its history log at the
// same moment and a second desktop window learns that the folder is already open. The lock is an
// advisory lock (flock) on a small file beside the configuration; the system drops it when the
// holder ends, even after a crash, so a stale lock file never blocks anyone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ovw {

// Held while the history log and its test files are read, changed and written back.
constexpr const char* kHistoryLockFileName = "OVWCNFG35.QVK.lock";
// Held by the desktop program for as long as it runs on the folder.
constexpr const char* kDesktopLockFileName = "OVWCNFG35.QVK.inuse";

class FolderLock {
 public:
  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Waits until the lock on lockFile is held. Nothing (with the system's reason in *error) when
  // the lock file cannot be opened.
  static std::optional<FolderLock> Acquire(const std::filesystem::path& lockFile,
                                           std::string* error = nullptr);
  // Takes the lock only when nobody holds it; nothing when it is held elsewhere or cannot be
  // opened (busy tells which).
  static std::optional<FolderLock> TryAcquire(const std::filesystem::path& lockFile, bool* busy = nullptr,
                                              std::string* error = nullptr);
  // As TryAcquire, but a lock that is busy is asked for again for up to patienceMs before the
  // answer is busy: another program's HeldElsewhere look holds it for a moment only.
  static std::optional<FolderLock> TryAcquirePatiently(const std::filesystem::path& lockFile, int patienceMs,
                                                       bool* busy = nullptr, std::string* error = nullptr);
  // Whether another program holds the lock on lockFile, without taking it: the look shares the
  // file with other lookers, so any number of them at once never see each other as the holder.
  // False when the lock file cannot be opened.
  static bool HeldElsewhere(const std::filesystem::path& lockFile);

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace ovw
