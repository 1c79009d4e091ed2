// The suspension report window (see suspension_report_window.h).
#include "ui/suspension_report_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace ovw {

// The report is moved into report_, so the button lambdas, which capture this, use the window's
// own copy for as long as the dialog exists.
SuspensionReportWindow::SuspensionReportWindow(AppState& app, ShownReport report, QWidget* parent)
    : QDialog(parent), app_(app), report_(std::move(report)) {
  setWindowTitle(Q(kSuspensionReportFile));
  setObjectName(QStringLiteral("SuspensionReportWindow"));
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  // Adds a button to the top row and connects its click; the button is returned so that Print can
  // be disabled.
  auto button = [&](const char* caption, auto run) {
    auto* b = new QPushButton(Q(caption), this);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, run);
    return b;
  };
  button("Save a Copy...", [this] { SaveReportCopy(app_, report_); });
  button("Open in Text Editor", [this] { OpenReportInEditor(app_, report_); });
  // Print is enabled only if the printer port reports itself available when the window is built.
  button("Print", [this] { PrintReport(app_, report_); })->setEnabled(app_.ports.printer->Available());
  // The stretch pushes Close to the right end of the row.
  buttons->addStretch();
  button("Close", [this] { accept(); });
  layout->addLayout(buttons);
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  // No wrapping and a fixed-pitch font keep the report's columns lined up.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setPlainText(QMessageText(report_.text));
  text_->setAccessibleName(Q(report_.title));
  layout->addWidget(text_);
  resize(760, 640);
}

QString SuspensionReportWindow::Text() const { return text_->toPlainText(); }

void ShowSuspensionReport(AppState& app, const ReportRequest& request, AnalysisCaller caller,
                          QWidget* parent) {
  // An empty result means the analysis could not run, and nothing is shown.
  auto report = MakeSuspensionReport(app, request, caller);
  if (!report) return;
  // The window lives on the stack and runs through exec(), so the function returns only after the
  // dialog closes, and the window goes with it.
  SuspensionReportWindow window(app, std::move(*report), parent);
  window.exec();
}

}  // namespace ovw
