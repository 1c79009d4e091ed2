// The analysis report window (see analysis_report_window.h).
#include "ui/analysis_report_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/help_pages.h"
#include "ui/help_window.h"
#include "ui/qt_text.h"

namespace ovw {

// QFontInfo reports the font that was actually matched, which can differ from the one requested,
// so the system font is returned only when the match really is fixed pitch.
QFont ReportFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  if (QFontInfo(font).fixedPitch()) return font;
  // Where the desktop names no usable fixed-pitch font, the first installed one keeps the
  // report's columns lined up.
  for (const QString& family : QFontDatabase::families()) {
    // Scalable bitmap families are skipped as well as proportional ones. The loop stops at the
    // first family that resolves to fixed pitch. If none does, the font keeps the last family
    // tried.
    if (!QFontDatabase::isFixedPitch(family) || QFontDatabase::isBitmapScalable(family)) continue;
    font.setFamily(family);
    if (QFontInfo(font).fixedPitch()) break;
  }
  return font;
}

// Qt::Window gives the dialog its own top-level frame, and setModal(false) lets other windows stay
// usable while it is open.
AnalysisReportWindow::AnalysisReportWindow(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Window), state_(state) {
  setObjectName(QStringLiteral("frmAnalysisReport"));
  setWindowTitle(QString::fromUtf8(kAnalysisReportCaption));
  setAccessibleName(QString::fromUtf8(kAnalysisReportCaption));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("ReportText"));
  text_->setAccessibleName(QStringLiteral("Analysis report text"));
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setFont(ReportFont());
  layout->addWidget(text_, 1);

  auto* buttons = new QHBoxLayout;
  auto add = [&](const char* caption, const char* accessible) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setAccessibleName(QString::fromUtf8(accessible));
    // No button takes the default when focused, so Enter in the report never prints or closes it.
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  QPushButton* print = add("Print", "Print the report");
  QPushButton* save = add("Save a Copy...", "Save a copy of the report");
  QPushButton* help = add("Help(F1)", "Help on the analysis report");
  buttons->addStretch();
  QPushButton* cancel = add("Cancel", "Close the report");
  layout->addLayout(buttons);

  connect(print, &QPushButton::clicked, this, [this] {
    // The wait cursor covers the whole synchronous print call and is restored as soon as
    // PrintAnalysisReport returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintAnalysisReport(state_);
    QApplication::restoreOverrideCursor();
  });
  connect(save, &QPushButton::clicked, this, [this] { SaveAnalysisReportCopy(state_); });
  auto showHelp = [this] {
    ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kHelpPageAnalysisReport, this);
  };
  connect(help, &QPushButton::clicked, this, showHelp);
  // F1 and the Help button share the same lambda, so both open the same page.
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, showHelp);
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);

  // Wide enough for a report line and the scroll bar, tall enough for a good part of a page.
  const QFontMetrics metrics(text_->font());
  // With an 'M' advance of 8 px the width is max(640, 78*8+60) = 684. With a line spacing of 15 px
  // the height is max(480, 510) = 510.
  resize(std::max(640, metrics.horizontalAdvance(QString(78, QLatin1Char('M'))) + 60),
         std::max(480, metrics.lineSpacing() * 34));
}

void AnalysisReportWindow::ShowReport(const std::string& text) {
  // CR LF pairs become single line breaks before the text goes in. The cursor then returns to the
  // start, so a reused window shows the top of the new report.
  text_->setPlainText(Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  text_->moveCursor(QTextCursor::Start);
  show();
  // raise and activateWindow bring forward a window that is already open behind others.
  raise();
  activateWindow();
}

QString AnalysisReportWindow::Text() const { return text_->toPlainText(); }

void DesktopAnalysisReport::ShowNotice(const MessageText& notice) {
  // The notice lives on the stack, and exec blocks until OK is pressed, so the report window opens
  // only after the notice is gone.
  QDialog dialog(parent_);
  dialog.setObjectName(QStringLiteral("AnalysisNotice"));
  dialog.setWindowTitle(Q(notice.caption));
  auto* layout = new QVBoxLayout(&dialog);
  QStringList body;
  for (const std::string& line : notice.body) body << Q(line);
  auto* label = new QLabel(body.join(QLatin1Char('\n')), &dialog);
  label->setTextFormat(Qt::PlainText);
  label->setFont(ReportFont());
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(label);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  dialog.exec();
}

void DesktopAnalysisReport::ShowReport(const std::string& text) {
  // Created on the first report and parented to parent_, so Qt deletes it along with that parent.
  // Later reports reuse the same window.
  if (!window_) window_ = new AnalysisReportWindow(state_, parent_);
  window_->ShowReport(text);
}

void DesktopAnalysisReport::Close() {
  // close() on this dialog hides it, since delete-on-close is not set, and window_ stays valid for
  // the next ShowReport.
  if (window_) window_->close();
}

}  // namespace ovw
