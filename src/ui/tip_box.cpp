// The plain help-tip window (see tip_box.h).
#include "ui/tip_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/results_tips.h"
#include "ui/qt_text.h"

namespace ovw {

// Builds the plain tip window. The label is plain text, so any markup in the tip text shows as
// written. OK is the default button and simply accepts. The Help handler holds dialogs by
// reference, so the Dialogs object must outlive the window.
TipBox::TipBox(int tip, const std::string& title, const std::string& text, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TipWindow"));
  setWindowTitle(Q(title));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(Q(text), this);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setMinimumWidth(380);
  layout->addWidget(label);
  dontShow_ = new QCheckBox(QStringLiteral("Don't show this again"), this);
  layout->addWidget(dontShow_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  ok->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Help shows the tip's help text through Dialogs::Message with an empty title, and the tip stays
  // open.
  connect(help, &QPushButton::clicked, this, [&dialogs, tip] { dialogs.Message("", TipHelpText(tip)); });
}

bool TipBox::DontShowAgain() const { return dontShow_->isChecked(); }

// An empty tip title falls back to kTipWindowTitle. Whether OK or the close box ended exec,
// flags.Closed gets the check box's state.
void TipBox::Show(int tip, TipFlags& flags, Dialogs& dialogs, QWidget* parent) {
  const TipText t = ResultsTipText(tip);
  TipBox box(tip, t.title.empty() ? kTipWindowTitle : t.title, t.text, dialogs, parent);
  box.exec();
  flags.Closed(tip, box.DontShowAgain());
}

}  // namespace ovw
