// The Help menu's documents: the desktop's viewer first, then a viewer found before, a File Seek
// for one, the offer to download one, and the question after a failed start.
#include "screens/documents.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw::test {
namespace {

// FakeLauncher records each document it is asked to open and each program start, and returns
// whatever outcome the test set. FakeSeek records every target and hands out queued answers, then
// nothing once the queue is empty. DocumentsTest wires both, with scripted dialogs and a
// ConfigFile, into a DocumentOpener over a temporary folder holding the manual, the supplement and
// the readme. Each test sets the fakes' outcomes and the dialog answers before Open. It then
// checks which calls reached the launcher and the seek, what the dialogs showed, and which viewer
// or browser path the config kept.
class FakeLauncher : public Launcher {
 public:
  bool openWorks = true;
  bool startWorks = true;
  std::vector<std::string> opened;
  std::vector<std::pair<std::string, std::vector<std::string>>> started;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return startWorks;
  }
  bool OpenDocument(const std::string& pathOrUrl) override {
    opened.push_back(pathOrUrl);
    return openWorks;
  }
  bool ActivateWindow(const std::string&) override { return false; }
};

class FakeSeek : public FileSeekPort {
 public:
  std::deque<std::optional<std::string>> answers;
  std::vector<FileSeekTarget> asked;
  std::optional<std::string> Seek(const FileSeekTarget& target) override {
    asked.push_back(target);
    // An empty queue answers nullopt, meaning nothing was found. This is how the download tests
    // reach their question without queueing anything.
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

class DocumentsTest : public ::testing::Test {
 protected:
  TempFolder tmp;
  ProgramFolder folder{tmp.Path()};
  ScriptedDialogs dialogs;
  FakeLauncher launcher;
  FakeSeek seek;
  ConfigFile config;
  DocumentOpener opener{config, folder, dialogs, launcher, seek};
  std::string manual;
  void SetUp() override {
    // Only the files' existence matters here. The missing-document test removes the manual to get
    // its message.
    tmp.Write("TEXT/OVWMan4.pdf", "%PDF-1.4");
    tmp.Write("TEXT/Supp4.pdf", "%PDF-1.4");
    tmp.Write("README.TXT", "readme");
    // The expected paths come from DocumentPath, so the tests do not hard-code the folder layout.
    manual = DocumentPath(folder, Document::kManual).string();
  }
};

TEST_F(DocumentsTest, DesktopViewerShowsTheDocumentWithTheNoteOncePerRun) {
  EXPECT_TRUE(opener.Open(Document::kManual));
  EXPECT_TRUE(opener.Open(Document::kSupplement));
  EXPECT_TRUE(opener.Open(Document::kReadme));
  EXPECT_EQ(launcher.opened,
            (std::vector<std::string>{manual, DocumentPath(folder, Document::kSupplement).string(),
                                      DocumentPath(folder, Document::kReadme).string()}));
  // Three successful opens show the closing note only once.
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(
      dialogs.Messages()[0],
      "When finished viewing the manual in your PDF viewer, click in the [x] box in the upper right corner of "
      "the viewer to return to the Ovalwright.");
  EXPECT_TRUE(seek.asked.empty());
}

// With the desktop refusing, the opener announces a search, seeks "PDF viewer" under /usr and
// starts the found program with the manual as its only argument. It keeps that program in
// manualViewerPath.
TEST_F(DocumentsTest, NoDesktopViewerSearchesForOneAndKeepsIt) {
  launcher.openWorks = false;
  seek.answers.push_back("/opt/viewers/evince");
  EXPECT_TRUE(opener.Open(Document::kManual));
  // The hint about closing the viewer comes once the viewer has opened, not before.
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0],
            "A PDF viewer was not found where it was expected to be.  The program will now search for it.");
  EXPECT_EQ(dialogs.Messages()[1], DocumentOpener::FirstStartNote());
  ASSERT_EQ(seek.asked.size(), 1u);
  EXPECT_FALSE(seek.asked[0].needsQvkBeside);
  EXPECT_EQ(seek.asked[0].fileName, "PDF viewer");
  EXPECT_EQ(seek.asked[0].preferredRoot, "/usr");
  EXPECT_EQ(seek.asked[0].notFoundNote, "The User Manual is in the TEXT folder of the program: " + manual +
                                            "\nYou can open it by hand with any PDF viewer.");
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].first, "/opt/viewers/evince");
  EXPECT_EQ(launcher.started[0].second, std::vector<std::string>{manual});
  EXPECT_EQ(config.manualViewerPath, "/opt/viewers/evince");
}

// No seek answer is queued, so the search finds nothing. The download question is Shown()[1]
// because the search notice came first.
TEST_F(DocumentsTest, NothingFoundOffersADownload) {
  launcher.openWorks = false;
  dialogs.Answering(Answer::Yes);
  EXPECT_FALSE(opener.Open(Document::kManual));
  // No viewer opened: no hint about closing one.
  for (const std::string& m : dialogs.Messages()) EXPECT_NE(m, DocumentOpener::FirstStartNote());
  const RecordedDialog& q = dialogs.Shown()[1];
  EXPECT_EQ(q.title, "Download Free PDF Viewer?");
  EXPECT_EQ(
      q.text,
      "A PDF viewer is needed to display the User Manual, but it was not found on your computer.\n\nDo you want "
      "to go On Line and download a FREE copy?");
  EXPECT_EQ(
      dialogs.Messages().back(),
      "If you download the PDF viewer, then click on Help, then Display User's Manual again to read the User "
      "Manual.");
  // Yes opens the download page through OpenDocument, and the config keeps no viewer. Open still
  // reports false, since the document itself was not shown.
  EXPECT_EQ(launcher.opened.back(), PdfViewer().downloadPage);
  EXPECT_TRUE(config.manualViewerPath.empty());
}

// A kept viewer is started directly: the desktop open is never tried, as launcher.opened stays
// empty. When the start fails, the opener asks before searching again.
TEST_F(DocumentsTest, ViewerThatWillNotStartAsksToSearchAgain) {
  tmp.Write("bin/oldviewer", "x");
  config.manualViewerPath = (tmp / "bin/oldviewer").string();
  launcher.startWorks = false;
  dialogs.Answering(Answer::No);
  EXPECT_FALSE(opener.Open(Document::kSupplement));
  const RecordedDialog& q = dialogs.Shown().back();
  EXPECT_EQ(q.title, "Try Finding PDF Viewer Again?");
  EXPECT_EQ(q.text,
            "Problem running  " + DocumentPath(folder, Document::kSupplement).string() +
                "  .The PDF viewer could not be started.  Do you want to try to find a PDF viewer again?");
  EXPECT_TRUE(launcher.opened.empty());
  EXPECT_TRUE(seek.asked.empty());

  // Yes sends it to the seek, which finds nothing. The download offer that follows is then
  // declined.
  dialogs.Answering(Answer::Yes).Answering(Answer::No);  // search again, then decline the download
  EXPECT_FALSE(opener.Open(Document::kSupplement));
  EXPECT_EQ(seek.asked.size(), 1u);
}

// For the readme the search is for a web browser. The found path goes to browserPath and leaves
// the manual viewer unset. The only message is the search notice, with no closing note.
TEST_F(DocumentsTest, ReadmeFallsBackToAWebBrowser) {
  launcher.openWorks = false;
  seek.answers.push_back("/usr/bin/firefox-esr");
  EXPECT_TRUE(opener.Open(Document::kReadme));
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{"A web browser was not found where it was expected to "
                                      "be.  The program will now search for it."}));
  EXPECT_EQ(config.browserPath, "/usr/bin/firefox-esr");
  EXPECT_TRUE(config.manualViewerPath.empty());
}

TEST_F(DocumentsTest, ReadmeOpensWithTheDesktopsTextViewerBeforeAKnownBrowser) {
  tmp.Write("bin/browser", "x");
  config.browserPath = (tmp / "bin/browser").string();
  // The desktop's viewer is still tried first although a browser is known. Only when it fails is
  // the kept browser started, with no dialog shown.
  EXPECT_TRUE(opener.Open(Document::kReadme));
  EXPECT_EQ(launcher.opened, std::vector<std::string>{DocumentPath(folder, Document::kReadme).string()});
  EXPECT_TRUE(launcher.started.empty());
  // Without a desktop viewer for text the browser found before serves.
  launcher.openWorks = false;
  EXPECT_TRUE(opener.Open(Document::kReadme));
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].first, config.browserPath);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(DocumentsTest, MissingDocumentIsReportedWithoutASearch) {
  std::filesystem::remove(tmp / "TEXT/OVWMan4.pdf");
  // A missing file is reported once, and neither the launcher nor the seek is called.
  EXPECT_FALSE(opener.Open(Document::kManual));
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"The document " + manual +
                                                          " was not found.  You may need to reinstall this "
                                                          "program."}));
  EXPECT_TRUE(launcher.opened.empty());
}

}  // namespace
}  // namespace ovw::test
