// The help window (see help_window.h).
#include "ui/help_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace ovw {

// Builds the dialog once from the page: an enlarged bold title, the paragraphs as read-only rich
// text, and an OK button that accepts.
HelpWindow::HelpWindow(const HelpPage& page, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(Q("Help - " + page.title));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(Q(page.title), this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.25);
  title->setFont(bold);
  layout->addWidget(title);

  text_ = new QTextBrowser(this);
  QString html;
  // Each paragraph is HTML-escaped so its text shows literally. pre-wrap keeps leading blanks and
  // line breaks while still wrapping long lines.
  for (const std::string& paragraph : page.paragraphs) {
    // Lines that begin with blanks are lists and tables: keep their indent.
    html += QStringLiteral("<p style=\"white-space: pre-wrap;\">") + Q(paragraph).toHtmlEscaped() +
            QStringLiteral("</p>");
  }
  text_->setHtml(html);
  layout->addWidget(text_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  resize(680, 560);
}

// The plain text the browser shows, built from the paragraphs set in the constructor.
QString HelpWindow::PageText() const { return text_->toPlainText(); }

void ShowHelpPage(const ProgramFolder& folder, Dialogs& dialogs, const std::string& pageName, QWidget* parent,
                  const std::string& menuName) {
  // menuName goes to the reader along with the page name. A page that cannot be read gives a
  // warning naming the expected file under OVWHELP, and no window opens.
  std::optional<HelpPage> page = ReadHelpPage(folder, pageName, menuName);
  if (!page) {
    dialogs.Message("",
                    "The help page " + folder.Path("OVWHELP/" + pageName + ".TXT").string() +
                        " was not found.  You may need to reinstall this program.",
                    Icon::Warning);
    return;
  }
  // exec blocks until the racer closes the window, and the dialog lives only on this stack frame.
  HelpWindow window(*page, parent);
  window.exec();
}

}  // namespace ovw
