// File Seek: looks through a folder tree for a program the racer's computer should have (a PDF
// viewer, a web browser, a companion program), counting the folders it has searched, and hands
// back the full path of the copy to use. The window drives this model and lets it yield to the
// event loop after every folder, so "Cancel/Halt" can stop a long search.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace ovw {

// What File Seek looks for.
struct FileSeekTarget {
  FileSeekTarget(std::string name, std::vector<std::string> hitNames = {}, bool qvkBeside = true)
      : fileName(std::move(name)), names(std::move(hitNames)), needsQvkBeside(qvkBeside) {}

  // The name the texts show ("evince", "Torqwell").
  std::string fileName;
  // File names that count as a hit, compared without regard to letter case; empty means
  // fileName alone.
  std::vector<std::string> names;
  // A companion program of ours counts only where its folder also holds a "*.qvk" file, so a
  // stray copy somewhere else is passed over. Viewers and browsers are found anywhere.
  bool needsQvkBeside = true;
  // The folder the window offers first ("" for the whole computer).
  std::string preferredRoot;
  // Viewers: what the racer can do without one, added to the message when none is found.
  std::string notFoundNote;
};

// The window's side of a search: what it shows while the search runs.
class FileSeekView {
 public:
  virtual ~FileSeekView() = default;
  virtual void SetFoldersSearched(long count) = 0;
  // A hit was found: the full path joins the list, and the count line changes.
  virtual void AddHit(const std::string& path, const std::string& countLine) = 0;
  // Lets the event loop run (a Cancel/Halt press arrives here).
  virtual void Yield() = 0;
};

enum class FileSeekOutcome {
  kNotFound,  // the "not found" message was shown
  kOne,       // exactly one hit: it is used at once
  kSeveral,   // the racer picks one from the list
  kHalted,    // Cancel/Halt answered Yes
  kFailed,    // an unexpected error: its message was shown, nothing is used
};

struct FileSeekResult {
  FileSeekOutcome outcome = FileSeekOutcome::kNotFound;
  std::string path;  // kOne: the hit
};

inline constexpr char kFileSeekTitle[] = "File Seek";
inline constexpr char kHaltTitle[] = "                   Halt ?                    ";
inline constexpr char kHaltQuestion[] = "Halt searching for file ?";
inline constexpr char kTooManyHits[] = "Too many entries found to display in listbox.";
inline constexpr char kFoldersSearchedCaption[] = "Folders Searched:";
inline constexpr size_t kMaxFileSeekHits = 500;

class FileSeek {
 public:
  FileSeek(FileSeekTarget target, Dialogs& dialogs);

  // "Select Drive to Search for <name>" and "Then click on the Search Button" on two lines.
  std::string PromptText() const;
  // " 2 Occurances Found of <name>".
  std::string CountLine() const;
  // After several hits: how to pick one.
  std::string ChooseText() const;
  // The message when nothing was found under root.
  std::string NotFoundText(const std::string& root) const;

  // Searches the folder tree under root, depth first, folder by folder. Folders that can not be
  // read are passed over; symbolic links to folders are not followed, and on the whole computer
  // ("/") the system's virtual folders (/proc, /sys, /dev) are left out.
  FileSeekResult Search(const std::filesystem::path& root, FileSeekView* view);

  // Cancel/Halt: during a search asks "Halt searching for file ?" (Yes stops it) and returns
  // false; outside a search returns true: the window closes with no result.
  bool CancelHalt();

  bool Searching() const { return searching_; }
  long FoldersSearched() const { return folders_; }
  const std::vector<std::string>& Hits() const { return hits_; }
  const FileSeekTarget& Target() const { return target_; }

 private:
  bool Matches(const std::string& fileName) const;
  void SearchTree(const std::filesystem::path& root, FileSeekView* view);

  FileSeekTarget target_;
  Dialogs& dialogs_;
  bool searching_ = false;
  bool halt_ = false;
  bool overflow_ = false;
  long folders_ = 0;
  std::vector<std::string> hits_;
};

// How other commands ask for a File Seek: shows the window for the target and returns the path
// the racer ended up with, or nothing.
class FileSeekPort {
 public:
  virtual ~FileSeekPort() = default;
  virtual std::optional<std::string> Seek(const FileSeekTarget& target) = 0;
};

// The folders offered as starting points: the whole computer, the home folder, and the folders
// where removable media appear (those that exist).
std::vector<std::string> FileSeekRoots(const std::string& homeFolder, const std::string& userName);

}  // namespace ovw
