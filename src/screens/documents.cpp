// Showing the Help menu's documents (see documents.h).
#include "screens/documents.h"

#include <system_error>

namespace ovw {

namespace fs = std::filesystem;

namespace {

// Only the readme is not a PDF, so both manuals take the PDF viewer route and its stored path.
bool IsPdf(Document document) { return document != Document::kReadme; }

// The Help menu item that shows the document, as the texts name it.
std::string MenuItemOf(Document document) {
  // Gives the menu wording used in the after-download advice; a value outside the three documents
  // gives an empty text.
  switch (document) {
    case Document::kManual:
      return "Display User's Manual";
    case Document::kSupplement:
      return "Display Manual Supplement";
    case Document::kReadme:
      return "Display Readme.doc File";
  }
  return "";
}

std::string DocumentName(Document document) {
  switch (document) {
    case Document::kManual:
      return "User Manual";
    case Document::kSupplement:
      return "Supplement to the User Manual";
    case Document::kReadme:
      return "Readme file";
  }
  return "";
}

}  // namespace

// An unknown document gives an empty path, which Open then reports as a missing document.
fs::path DocumentPath(const ProgramFolder& folder, Document document) {
  switch (document) {
    case Document::kManual:
      return folder.Path("TEXT/OVWMan4.pdf");
    case Document::kSupplement:
      return folder.Path("TEXT/Supp4.pdf");
    case Document::kReadme:
      return folder.Path("README.TXT");
  }
  return {};
}

// Built once on first call and the same object is returned each time, so TryAgainTitle can tell
// the two kinds apart by name.
const ViewerKind& PdfViewer() {
  static const ViewerKind kind{"PDF viewer",
                               {"evince", "okular", "atril", "xreader", "qpdfview", "mupdf", "zathura",
                                "xpdf", "epdfview", "firefox-esr", "firefox", "chromium"},
                               "https://packages.debian.org/stable/evince"};
  return kind;
}

const ViewerKind& WebBrowser() {
  static const ViewerKind kind{"web browser",
                               {"firefox-esr", "firefox", "chromium", "chromium-browser", "google-chrome",
                                "epiphany", "falkon", "konqueror"},
                               "https://packages.debian.org/stable/firefox-esr"};
  return kind;
}

DocumentOpener::DocumentOpener(ConfigFile& config, const ProgramFolder& folder, Dialogs& dialogs,
                               Launcher& launcher, FileSeekPort& seek)
    : config_(config), folder_(folder), dialogs_(dialogs), launcher_(launcher), seek_(seek) {}

std::string DocumentOpener::NotWhereExpectedText(const ViewerKind& viewer) {
  return "A " + viewer.name +
         " was not found where it was expected to be.  The program will now search for it.";
}

std::string DocumentOpener::DownloadQuestionTitle(const ViewerKind& viewer) {
  std::string title = "Download Free " + viewer.name + "?";
  // "PDF viewer" -> "PDF Viewer", "web browser" -> "Web Browser" in the title.
  bool start = true;
  // A lower-case letter is raised when it starts the text after the prefix or follows a space, so
  // "PDF viewer" gives "Download Free PDF Viewer?".
  for (size_t i = std::string("Download Free ").size(); i < title.size(); ++i) {
    if (start && title[i] >= 'a' && title[i] <= 'z') title[i] = static_cast<char>(title[i] - 'a' + 'A');
    start = title[i] == ' ';
  }
  return title;
}

std::string DocumentOpener::DownloadQuestionText(const ViewerKind& viewer, Document document) {
  return "A " + viewer.name + " is needed to display the " + DocumentName(document) +
         ", but it was not found on your computer.\n\nDo you want to go On Line and download a FREE copy?";
}

std::string DocumentOpener::AfterDownloadText(const ViewerKind& viewer, Document document) {
  return "If you download the " + viewer.name + ", then click on Help, then " + MenuItemOf(document) +
         " again to read the " + DocumentName(document) + ".";
}

std::string DocumentOpener::FirstStartNote() {
  return "When finished viewing the manual in your PDF viewer, click in the [x] box in the upper right corner of the "
         "viewer to return to the Ovalwright.";
}

std::string DocumentOpener::TryAgainTitle(const ViewerKind& viewer) {
  // Any kind not named like the PDF viewer gets the web browser wording.
  return viewer.name == PdfViewer().name ? "Try Finding PDF Viewer Again?" : "Try Finding Web Browser Again?";
}

std::string DocumentOpener::TryAgainText(const ViewerKind& viewer, const std::string& documentPath) {
  return "Problem running  " + documentPath + "  .The " + viewer.name +
         " could not be started.  Do you want to try to find a " + viewer.name + " again?";
}

std::string DocumentOpener::MissingDocumentText(const std::string& documentPath) {
  return "The document " + documentPath + " was not found.  You may need to reinstall this program.";
}

bool DocumentOpener::Open(Document document) {
  const fs::path path = DocumentPath(folder_, document);
  std::error_code ec;
  // A missing document ends the route at once with a warning, and no viewer is looked for; a
  // failing check sets ec and counts as missing.
  if (!fs::is_regular_file(path, ec)) {
    dialogs_.Message("", MissingDocumentText(path.string()), Icon::Warning);
    return false;
  }
  const ViewerKind& viewer = IsPdf(document) ? PdfViewer() : WebBrowser();
  // A reference into the config: a viewer found by the search is written back here and so is
  // remembered next time.
  std::string& stored = IsPdf(document) ? config_.manualViewerPath : config_.browserPath;
  // The readme is a text file: the desktop's own choice for text comes before any browser.
  const bool desktopFirst = !IsPdf(document) || stored.empty() || !fs::is_regular_file(stored, ec);
  if (desktopFirst && launcher_.OpenDocument(path.string())) {
    NoteAfterStart(document);
    return true;
  }
  // Reached when the desktop was skipped or could not open the file; the readme can still fall
  // back to a stored browser here.
  if (!stored.empty() && fs::is_regular_file(stored, ec))
    return StartViewer(viewer, stored, document, path.string());
  dialogs_.Message("", NotWhereExpectedText(viewer), Icon::Information);
  return SearchAndStart(viewer, stored, document, path.string());
}

void DocumentOpener::NoteAfterStart(Document document) {
  // Only PDFs get the note, and only once per opener, since noteShown_ is never cleared.
  if (!IsPdf(document) || noteShown_) return;
  noteShown_ = true;
  dialogs_.Message("", FirstStartNote(), Icon::Information);
}

bool DocumentOpener::StartViewer(const ViewerKind& viewer, std::string& storedPath, Document document,
                                 const std::string& documentPath) {
  if (launcher_.StartProgram(storedPath, {documentPath})) {
    NoteAfterStart(document);
    return true;
  }
  // Each failed start asks again, and Yes searches anew, which calls back here with the new path;
  // the cycle ends on No, a start that works, or a search that finds nothing.
  if (dialogs_.Ask(TryAgainTitle(viewer), TryAgainText(viewer, documentPath), Buttons::YesNo, Answer::Yes) ==
      Answer::Yes) {
    return SearchAndStart(viewer, storedPath, document, documentPath);
  }
  return false;
}

std::string DocumentOpener::OpenByHandText(Document document, const std::string& documentPath) {
  // The manuals point to a PDF viewer, and the readme is described as a text file for any text
  // editor.
  if (IsPdf(document)) {
    return "The " + DocumentName(document) + " is in the TEXT folder of the program: " + documentPath +
           "\nYou can open it by hand with any PDF viewer.";
  }
  return "The " + DocumentName(document) + " is the text file " + documentPath +
         "\nYou can open it by hand with any text editor.";
}

bool DocumentOpener::SearchAndStart(const ViewerKind& viewer, std::string& storedPath, Document document,
                                    const std::string& documentPath) {
  FileSeekTarget target{viewer.name, viewer.programs, false};
  // Programs live under /usr: a search there is quick, and the racer may still pick another
  // folder.
  target.preferredRoot = "/usr";
  target.notFoundNote = OpenByHandText(document, documentPath);
  std::optional<std::string> found = seek_.Seek(target);
  // With no viewer found, the racer may open the download page, but the document is not shown, so
  // false is returned either way.
  if (!found) {
    if (dialogs_.Ask(DownloadQuestionTitle(viewer), DownloadQuestionText(viewer, document), Buttons::YesNo,
                     Answer::Yes) == Answer::Yes) {
      dialogs_.Message("", AfterDownloadText(viewer, document), Icon::Information);
      launcher_.OpenDocument(viewer.downloadPage);
    }
    return false;
  }
  // Stored before the start, so the found path is remembered even if starting it then fails.
  storedPath = *found;
  return StartViewer(viewer, storedPath, document, documentPath);
}

}  // namespace ovw
