// File Seek: the "*.qvk" companion rule and its exception, no hit, one hit, several, the halt
// question, and an unexpected error that ends the search instead of the program.
#include "screens/file_seek.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw::test {
namespace {

// Stands in for the search window: it records every hit with its count line and the last folder
// count, and runs onYield at each Yield so a test can act in the middle of a search.
class RecordingView : public FileSeekView {
 public:
  std::vector<std::string> hits;
  std::vector<std::string> countLines;
  long folders = 0;
  // Left empty unless a test sets it; Yield then does nothing.
  std::function<void()> onYield;
  void SetFoldersSearched(long count) override { folders = count; }
  void AddHit(const std::string& path, const std::string& countLine) override {
    hits.push_back(path);
    countLines.push_back(countLine);
  }
  void Yield() override {
    if (onYield) onYield();
  }
};

// A fresh temporary tree for each test. Only apps/torq35 holds a .qvk file, so it is the only
// folder where the companion rule accepts a program.
class FileSeekTest : public ::testing::Test {
 protected:
  TempFolder tmp;
  ScriptedDialogs dialogs;
  RecordingView view;
  void SetUp() override {
    tmp.Write("apps/stray/Torqwell", "program");   // no vehicle files beside it
    tmp.Write("apps/torq35/torqwell", "program");  // letter case does not matter
    tmp.Write("apps/torq35/ENGCURVE.QVK", "curve");
    tmp.Write("apps/torq35/old/readme.txt", "notes");
    tmp.Write("viewers/evince", "program");
  }
};

// The third target member is true, so the program in apps/stray is passed over and only the copy
// beside ENGCURVE.QVK counts, even though its name differs in letter case.
TEST_F(FileSeekTest, CompanionProgramCountsOnlyBesideAQvkFile) {
  FileSeek seek({"Torqwell", {}, true}, dialogs);
  FileSeekResult r = seek.Search(tmp / "apps", &view);
  EXPECT_EQ(r.outcome, FileSeekOutcome::kOne);
  EXPECT_EQ(r.path, (tmp / "apps/torq35/torqwell").string());
  EXPECT_EQ(view.countLines, (std::vector<std::string>{" 1 Occurances Found of Torqwell"}));
  EXPECT_EQ(view.folders, 4);  // apps, stray, torq35, old
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FileSeekTest, ViewersAreFoundAnywhere) {
  // With the companion rule off, both copies of the program are hits. Several hits bring one
  // instruction message, and the result is kSeveral rather than a path.
  FileSeek seek({"Torqwell", {}, false}, dialogs);
  FileSeekResult r = seek.Search(tmp.Path(), &view);
  EXPECT_EQ(r.outcome, FileSeekOutcome::kSeveral);
  EXPECT_EQ(seek.Hits().size(), 2u);
  EXPECT_EQ(view.countLines.back(), " 2 Occurances Found of Torqwell");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(
      dialogs.Messages()[0],
      "Double click (or single click and click on 'Use') on the occurance of Torqwell you want to use.");

  // The list gives other names to look for. No okular exists, and "EVINCE" matches evince
  // regardless of case. A null view is passed to show that the search runs without a window.
  FileSeek viewer({"PDF viewer", {"okular", "EVINCE"}, false}, dialogs);
  r = viewer.Search(tmp.Path(), nullptr);
  EXPECT_EQ(r.outcome, FileSeekOutcome::kOne);
  EXPECT_EQ(r.path, (tmp / "viewers/evince").string());
  EXPECT_EQ(viewer.PromptText(), "Select Drive to Search for PDF viewer\nThen click on the Search Button");
}

// With the companion rule and a name that is nowhere, the single message is exactly NotFoundText
// for the searched root, and it includes the ownership and drive reasons.
TEST_F(FileSeekTest, NoHitExplainsWhy) {
  FileSeek seek({"Pitledger", {}, true}, dialogs);
  FileSeekResult r = seek.Search(tmp / "apps", &view);
  EXPECT_EQ(r.outcome, FileSeekOutcome::kNotFound);
  EXPECT_TRUE(r.path.empty());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], seek.NotFoundText((tmp / "apps").string()));
  EXPECT_NE(dialogs.Messages()[0].find(
                "Possible reasons include:\n\n    -  You do not own the correct version of "
                "this\n       Vehicle Program.\n\n    -  This program is on a different disk "
                "drive."),
            std::string::npos);
}

// A target with alternative names and a note gets a different message: the name, the root, the
// names looked for and the note, with no ownership reasons.
TEST_F(FileSeekTest, NoViewerSaysWhatWasLookedForWhereAndHowToDoWithout) {
  FileSeekTarget target{"PDF viewer", {"okular", "atril"}, false};
  target.notFoundNote = "The User Manual is in the TEXT folder of the program.";
  FileSeek seek(target, dialogs);
  EXPECT_EQ(seek.Search(tmp / "apps", &view).outcome, FileSeekOutcome::kNotFound);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], "No PDF viewer was found in " + (tmp / "apps").string() +
                                       " or the folders under it.\n\nLooked for: okular, atril.\n\nThe User "
                                       "Manual is in the TEXT folder of the program.");
  EXPECT_EQ(dialogs.Messages()[0].find("You do not own"), std::string::npos);
}

TEST_F(FileSeekTest, CancelHaltAsksDuringASearchAndClosesOutsideOne) {
  FileSeek seek({"evince", {}, false}, dialogs);
  EXPECT_TRUE(seek.CancelHalt());  // no search: the window just closes
  EXPECT_TRUE(dialogs.Shown().empty());

  int yields = 0;
  // On the first Yield of a search, CancelHalt is called from inside the search, so it asks the
  // Halt question instead of closing.
  view.onYield = [&] {
    if (++yields == 1) seek.CancelHalt();
  };
  // Answers are used in order: No for this search, so it finishes, and Yes for the next one.
  dialogs.Answering(Answer::No).Answering(Answer::Yes);
  FileSeekResult r = seek.Search(tmp.Path(), &view);  // No: the search goes on
  EXPECT_EQ(r.outcome, FileSeekOutcome::kOne);
  EXPECT_EQ(dialogs.Shown()[0].title, "                   Halt ?                    ");
  EXPECT_EQ(dialogs.Shown()[0].text, "Halt searching for file ?");
  EXPECT_EQ(dialogs.Shown()[0].buttons, Buttons::YesNo);

  // Reset so the second search also asks on its first Yield.
  yields = 0;
  r = seek.Search(tmp.Path(), &view);  // Yes: stopped after the first folder
  EXPECT_EQ(r.outcome, FileSeekOutcome::kHalted);
  // The Yes answer stops the search before any folder after the first, and Searching is false
  // again.
  EXPECT_EQ(seek.FoldersSearched(), 1);
  EXPECT_FALSE(seek.Searching());
}

TEST_F(FileSeekTest, UnexpectedErrorEndsTheSearchNotTheProgram) {
  FileSeek seek({"evince", {}, false}, dialogs);
  // Every Yield throws. The search reports kFailed, puts the exception text before its own
  // sentence in one message, and leaves Searching false.
  view.onYield = [] { throw std::runtime_error("Device not ready"); };
  FileSeekResult r = seek.Search(tmp.Path(), &view);
  EXPECT_EQ(r.outcome, FileSeekOutcome::kFailed);
  EXPECT_TRUE(r.path.empty());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], "Device not ready. Unexpected error, exiting Seek Function.");
  EXPECT_FALSE(seek.Searching());
}

TEST_F(FileSeekTest, UnreadableAndMissingFoldersArePassedOver) {
  FileSeek seek({"evince", {}, false}, dialogs);
  // A missing root still counts as one folder searched and ends as kNotFound rather than as an
  // error.
  FileSeekResult r = seek.Search(tmp / "no such folder", &view);
  EXPECT_EQ(r.outcome, FileSeekOutcome::kNotFound);
  EXPECT_EQ(seek.FoldersSearched(), 1);
}

TEST_F(FileSeekTest, RootsOfferTheWholeComputerFirst) {
  // "/" comes first, then the given folder. The second argument is empty here.
  auto roots = FileSeekRoots(tmp.Path().string(), "");
  ASSERT_GE(roots.size(), 2u);
  EXPECT_EQ(roots[0], "/");
  EXPECT_EQ(roots[1], tmp.Path().string());
}

}  // namespace
}  // namespace ovw::test
