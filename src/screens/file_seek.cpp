// File Seek over a folder tree (see file_seek.h).
#include "screens/file_seek.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace ovw {

namespace fs = std::filesystem;

namespace {

// Lowers only the ASCII letters A to Z and leaves every other byte as it is, so name matching
// ignores case only for those letters.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The name must be longer than the four-character suffix, so "Spec.QVK" counts (it lowers to
// "spec.qvk") but a file named just ".qvk" does not.
bool IsQvkFile(const std::string& name) {
  std::string lower = Lower(name);
  return lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".qvk") == 0;
}

// Compares the whole path exactly, so only the top-level folders directly under "/" match; a
// deeper "/home/x/proc" is still searched.
bool IsVirtualSystemFolder(const fs::path& folder) {
  const std::string p = folder.generic_string();
  return p == "/proc" || p == "/sys" || p == "/dev";
}

}  // namespace

// An empty hit list is filled with the display name, so Matches always has at least one name to
// compare against.
FileSeek::FileSeek(FileSeekTarget target, Dialogs& dialogs) : target_(std::move(target)), dialogs_(dialogs) {
  if (target_.names.empty()) target_.names.push_back(target_.fileName);
}

std::string FileSeek::PromptText() const {
  return "Select Drive to Search for " + target_.fileName + "\nThen click on the Search Button";
}

std::string FileSeek::CountLine() const {
  return " " + std::to_string(hits_.size()) + " Occurances Found of " + target_.fileName;
}

std::string FileSeek::ChooseText() const {
  return "Double click (or single click and click on 'Use') on the occurance of " + target_.fileName +
         " you want to use.";
}

std::string FileSeek::NotFoundText(const std::string& root) const {
  if (!target_.needsQvkBeside) {
    // A viewer or browser of the desktop: say what was looked for and where.
    std::string names;
    // Joins the hit names with ", ", for example "evince, okular", so the message lists every name
    // that would have counted.
    for (const std::string& n : target_.names) names += (names.empty() ? "" : ", ") + n;
    return "No " + target_.fileName + " was found in " + root +
           " or the folders under it.\n\nLooked for: " + (names.empty() ? target_.fileName : names) + "." +
           (target_.notFoundNote.empty() ? "" : "\n\n" + target_.notFoundNote);
  }
  return "This file was not found in " + root +
         " or the folders under it.  Possible reasons include:\n\n"
         "    -  You do not own the correct version of this\n"
         "       Vehicle Program.\n\n"
         "    -  This program is on a different disk drive.";
}

bool FileSeek::Matches(const std::string& fileName) const {
  const std::string lower = Lower(fileName);
  return std::any_of(target_.names.begin(), target_.names.end(),
                     [&](const std::string& n) { return Lower(n) == lower; });
}

// Setting halt_ does not interrupt the folder being read; SearchTree's loop sees it before taking
// the next folder. Returning false keeps the window open so Search can finish and report kHalted.
bool FileSeek::CancelHalt() {
  if (!searching_) return true;
  if (dialogs_.Ask(kHaltTitle, kHaltQuestion, Buttons::YesNo, Answer::No) == Answer::Yes) halt_ = true;
  return false;
}

// All per-search state is reset first, so a second Search on the same object starts with no hits
// and a folder count of zero.
FileSeekResult FileSeek::Search(const fs::path& root, FileSeekView* view) {
  searching_ = true;
  halt_ = false;
  overflow_ = false;
  folders_ = 0;
  hits_.clear();
  FileSeekResult result;
  // Folder-reading errors are reported through error codes and never thrown; only other failures
  // reach this handler, which abandons the search and returns kFailed.
  try {
    SearchTree(root, view);
  } catch (const std::exception& e) {
    // A failed search must never cost the racer the program (and the specs on the screen).
    searching_ = false;
    dialogs_.Message(kFileSeekTitle, std::string(e.what()) + ". Unexpected error, exiting Seek Function.",
                     Icon::Critical);
    result.outcome = FileSeekOutcome::kFailed;
    return result;
  }
  searching_ = false;
  // Halt is checked first, so a halted search reports kHalted even when it already has hits. An
  // overflowed search always holds 500 hits and therefore goes to kSeveral.
  if (halt_) {
    result.outcome = FileSeekOutcome::kHalted;
  } else if (hits_.empty()) {
    dialogs_.Message(kFileSeekTitle, NotFoundText(root.string()), Icon::Information);
    result.outcome = FileSeekOutcome::kNotFound;
  } else if (hits_.size() == 1 && !overflow_) {
    result.outcome = FileSeekOutcome::kOne;
    result.path = hits_.front();
  } else {
    dialogs_.Message(kFileSeekTitle, ChooseText(), Icon::Information);
    result.outcome = FileSeekOutcome::kSeveral;
  }
  return result;
}

// Walks the tree with an explicit stack instead of recursion, so deep folder trees cannot exhaust
// the call stack; the loop also stops as soon as a halt or the hit limit is reached.
void FileSeek::SearchTree(const fs::path& root, FileSeekView* view) {
  std::vector<fs::path> stack{root};
  const bool wholeComputer = root == fs::path("/");
  while (!stack.empty() && !halt_ && !overflow_) {
    fs::path folder = std::move(stack.back());
    stack.pop_back();
    ++folders_;

    std::vector<fs::path> subfolders;
    std::vector<fs::path> found;
    bool qvkBeside = false;
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the loop below never runs; the folder is still
    // counted in folders_.
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
      const fs::directory_entry& entry = *it;
      std::error_code typeEc;
      const std::string name = entry.path().filename().string();
      // is_directory follows links, so the is_symlink test keeps linked folders (and possible
      // loops) off the stack; a link to a file falls through and can still be a hit.
      if (entry.is_directory(typeEc) && !entry.is_symlink(typeEc)) {
        if (!(wholeComputer && IsVirtualSystemFolder(entry.path()))) subfolders.push_back(entry.path());
        continue;
      }
      if (IsQvkFile(name)) qvkBeside = true;
      if (Matches(name)) found.push_back(entry.path());
    }
    // Hits are collected for the whole folder before this test, because the ".qvk" file may be
    // listed after the program file in the same folder.
    if (!target_.needsQvkBeside || qvkBeside) {
      // Directory order is unspecified, so sorting gives the hit list a repeatable order within
      // each folder.
      std::sort(found.begin(), found.end());
      for (const fs::path& hit : found) {
        // The 501st hit sets overflow_, shows the warning once and drops the rest; the while loop
        // then ends after this folder.
        if (hits_.size() >= kMaxFileSeekHits) {
          overflow_ = true;
          dialogs_.Message(kFileSeekTitle, kTooManyHits, Icon::Warning);
          break;
        }
        hits_.push_back(hit.string());
        if (view) view->AddHit(hit.string(), CountLine());
      }
    }
    // Depth first, in name order: the first subfolder is searched next.
    std::sort(subfolders.begin(), subfolders.end(), std::greater<>());
    for (fs::path& sub : subfolders) stack.push_back(std::move(sub));

    // Yielding after each folder is what lets a Cancel/Halt press reach CancelHalt while the
    // search is still running.
    if (view) {
      view->SetFoldersSearched(folders_);
      view->Yield();
    }
  }
}

// The result always starts with "/", then the home folder if it exists, then /media/<user>,
// /run/media/<user>, /media and /mnt, keeping only those that exist. A folder already in the list
// is not added twice.
std::vector<std::string> FileSeekRoots(const std::string& homeFolder, const std::string& userName) {
  std::vector<std::string> roots{"/"};
  std::error_code ec;
  if (!homeFolder.empty() && fs::is_directory(homeFolder, ec)) roots.push_back(homeFolder);
  std::vector<std::string> media = {"/media", "/mnt"};
  if (!userName.empty()) {
    media.insert(media.begin(), "/run/media/" + userName);
    media.insert(media.begin(), "/media/" + userName);
  }
  for (const std::string& m : media) {
    if (fs::is_directory(m, ec) && std::find(roots.begin(), roots.end(), m) == roots.end())
      roots.push_back(m);
  }
  return roots;
}

}  // namespace ovw
