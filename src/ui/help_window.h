// The help window: shows one help page of OVWHELP (title and paragraphs) until the racer closes
// it.
#pragma once

#include <QDialog>
#include <string>

#include "core/help_pages.h"
#include "platform/ports.h"

class QTextBrowser;

namespace ovw {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  HelpWindow(const HelpPage& page, QWidget* parent);
  QString PageText() const;

 private:
  QTextBrowser* text_;
};

// Shows the page modally; a page that is missing gives a message instead.
void ShowHelpPage(const ProgramFolder& folder, Dialogs& dialogs, const std::string& pageName, QWidget* parent,
                  const std::string& menuName = "");

}  // namespace ovw
