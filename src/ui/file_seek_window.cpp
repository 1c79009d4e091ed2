// The File Seek window (see file_seek_window.h).
#include "ui/file_seek_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/help_window.h"
#include "ui/qt_text.h"

namespace ovw {

// The model_ member is built from the target and the dialogs, and the shared dialogs and program
// folder are kept for the Help button. The widgets are laid out top to bottom: the prompt, the
// folder row, the counts, the hit list and the buttons.
FileSeekWindow::FileSeekWindow(const FileSeekTarget& target, Dialogs& dialogs, const ProgramFolder& folder,
                               QWidget* parent)
    : QDialog(parent), model_(target, dialogs), dialogs_(dialogs), folder_(folder) {
  setObjectName(QStringLiteral("FileSeek"));
  setWindowTitle(Q(kFileSeekTitle));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(Q(model_.PromptText()), this);
  layout->addWidget(prompt);

  auto* rootRow = new QHBoxLayout;
  root_ = new QComboBox(this);
  root_->setEditable(true);
  root_->setAccessibleName(QStringLiteral("Folder to Search"));
  // The preferred folder goes first, and only when it is non-empty and exists on disk. The loop
  // below skips it either way, so a preferred folder that is missing does not appear at all, and
  // one that exists is not listed twice.
  if (!target.preferredRoot.empty() && QDir(Q(target.preferredRoot)).exists())
    root_->addItem(Q(target.preferredRoot));
  // The standard roots are derived from the home path and the USER environment variable.
  for (const std::string& r : FileSeekRoots(S(QDir::homePath()), S(qEnvironmentVariable("USER")))) {
    if (r == target.preferredRoot) continue;
    root_->addItem(Q(r));
  }
  auto* browse = new QPushButton(QStringLiteral("Other Folder..."), this);
  search_ = new QPushButton(QStringLiteral("Search"), this);
  rootRow->addWidget(root_, 1);
  rootRow->addWidget(browse);
  rootRow->addWidget(search_);
  layout->addLayout(rootRow);

  auto* counts = new QGridLayout;
  counts->addWidget(new QLabel(Q(kFoldersSearchedCaption), this), 0, 0);
  folders_ = new QLabel(QStringLiteral("0"), this);
  counts->addWidget(folders_, 0, 1);
  countLine_ = new QLabel(this);
  counts->addWidget(countLine_, 1, 0, 1, 2);
  counts->setColumnStretch(1, 1);
  layout->addLayout(counts);

  hits_ = new QListWidget(this);
  layout->addWidget(hits_, 1);

  auto* buttons = new QHBoxLayout;
  use_ = new QPushButton(QStringLiteral("Use"), this);
  use_->setEnabled(false);
  cancel_ = new QPushButton(QStringLiteral("Cancel/Halt"), this);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  buttons->addStretch(1);
  buttons->addWidget(use_);
  buttons->addWidget(cancel_);
  buttons->addWidget(help);
  layout->addLayout(buttons);

  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Folder to Search"), root_->currentText());
    if (!chosen.isEmpty()) root_->setCurrentText(chosen);
  });
  connect(search_, &QPushButton::clicked, this, &FileSeekWindow::StartSearch);
  connect(use_, &QPushButton::clicked, this, &FileSeekWindow::UseChosen);
  connect(hits_, &QListWidget::itemDoubleClicked, this, &FileSeekWindow::UseChosen);
  // The currentRowChanged signal gives -1 when the list is cleared or has no current item, so Use
  // is enabled only while a hit is selected.
  connect(hits_, &QListWidget::currentRowChanged, this, [this](int row) { use_->setEnabled(row >= 0); });
  // Cancel goes through the reject override rather than straight to QDialog, so the model can turn
  // it into a halt during a search.
  connect(cancel_, &QPushButton::clicked, this, &FileSeekWindow::reject);
  connect(help, &QPushButton::clicked, this,
          [this] { ShowHelpPage(folder_, dialogs_, kHelpPageFileSeek, this); });
  resize(620, 420);
}

void FileSeekWindow::reject() {
  // During a search Cancel/Halt asks; the search itself then ends and leaves the window open.
  if (model_.CancelHalt()) QDialog::reject();
}

// Returns at once if a search is already running, because Yield processes events during the search
// and a second start could otherwise arrive.
void FileSeekWindow::StartSearch() {
  if (model_.Searching()) return;
  hits_->clear();
  countLine_->clear();
  folders_->setText(QStringLiteral("0"));
  search_->setEnabled(false);
  root_->setEnabled(false);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The search runs synchronously and calls back into this window's FileSeekView methods for
  // counts, hits and yields. An empty folder box searches from "/".
  const FileSeekResult result =
      model_.Search(S(root_->currentText()).empty() ? "/" : S(root_->currentText()), this);
  QApplication::restoreOverrideCursor();
  search_->setEnabled(true);
  root_->setEnabled(true);
  // Only a single hit is taken without asking. Any other outcome leaves the list in place for the
  // user to pick from with Use.
  if (result.outcome == FileSeekOutcome::kOne) {
    result_ = result.path;
    accept();
  }
}

void FileSeekWindow::UseChosen() {
  QListWidgetItem* item = hits_->currentItem();
  // A double-click or Use that arrives through Yield's event processing mid-search is ignored, so
  // a result is only taken once the search has ended.
  if (!item || model_.Searching()) return;
  result_ = S(item->text());
  accept();
}

void FileSeekWindow::SetFoldersSearched(long count) { folders_->setText(QString::number(count)); }

void FileSeekWindow::AddHit(const std::string& path, const std::string& countLine) {
  hits_->addItem(Q(path));
  countLine_->setText(Q(countLine));
}

// Lets the window repaint its counts and lets Cancel/Halt clicks reach reject while the search
// holds the call stack.
void FileSeekWindow::Yield() { QApplication::processEvents(); }

// Runs the window modally over the active window and returns result_. That result stays empty
// unless a single hit or a Use choice accepted the dialog.
std::optional<std::string> QtFileSeek::Seek(const FileSeekTarget& target) {
  FileSeekWindow window(target, dialogs_, folder_, QApplication::activeWindow());
  window.exec();
  return window.Result();
}

}  // namespace ovw
