// The documents of the Help menu (the User's Manual, its Supplement and the Readme file) and how
// they reach the racer: the viewer found last time (the readme: the desktop's viewer for text
// first), else the desktop's default viewer, else a File Seek for a viewer program, else an offer
// to download one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/program_folder.h"
#include "platform/ports.h"
#include "screens/file_seek.h"

namespace ovw {

enum class Document { kManual, kSupplement, kReadme };

// Where each document lies under the program folder: TEXT/OVWMan4.pdf, TEXT/Supp4.pdf,
// README.TXT.
std::filesystem::path DocumentPath(const ProgramFolder& folder, Document document);

// The kind of outside program that shows a document, with the names File Seek looks for.
struct ViewerKind {
  std::string name;                   // "PDF viewer", "web browser"
  std::vector<std::string> programs;  // program file names File Seek accepts
  std::string downloadPage;           // where a free one can be had
};
const ViewerKind& PdfViewer();
const ViewerKind& WebBrowser();

class DocumentOpener {
 public:
  DocumentOpener(ConfigFile& config, const ProgramFolder& folder, Dialogs& dialogs, Launcher& launcher,
                 FileSeekPort& seek);

  // Help menu: shows the document. True when a viewer was started with it.
  bool Open(Document document);

  // Texts of the route (the viewer's kind named where the old reader's name would mislead).
  static std::string NotWhereExpectedText(const ViewerKind& viewer);
  static std::string DownloadQuestionTitle(const ViewerKind& viewer);
  static std::string DownloadQuestionText(const ViewerKind& viewer, Document document);
  static std::string AfterDownloadText(const ViewerKind& viewer, Document document);
  static std::string FirstStartNote();
  static std::string TryAgainTitle(const ViewerKind& viewer);
  static std::string TryAgainText(const ViewerKind& viewer, const std::string& documentPath);
  static std::string MissingDocumentText(const std::string& documentPath);
  // Where the document lies, to open it without this program's help.
  static std::string OpenByHandText(Document document, const std::string& documentPath);

 private:
  // The hint about closing the viewer, once per run, after a viewer opened a manual.
  void NoteAfterStart(Document document);
  bool StartViewer(const ViewerKind& viewer, std::string& storedPath, Document document,
                   const std::string& documentPath);
  bool SearchAndStart(const ViewerKind& viewer, std::string& storedPath, Document document,
                      const std::string& documentPath);

  ConfigFile& config_;
  const ProgramFolder& folder_;
  Dialogs& dialogs_;
  Launcher& launcher_;
  FileSeekPort& seek_;
  bool noteShown_ = false;  // the note comes once per run, after the first viewer start
};

}  // namespace ovw
