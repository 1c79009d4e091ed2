// The read-only window a suspension report shows in: fixed-pitch text, with Save a Copy, Open in
// Text Editor and Print.
#pragma once

#include <QDialog>

#include "screens/suspension_reports.h"

class QPlainTextEdit;

namespace ovw {

class SuspensionReportWindow : public QDialog {
  Q_OBJECT
 public:
  SuspensionReportWindow(AppState& app, ShownReport report, QWidget* parent);
  QString Text() const;

 private:
  AppState& app_;
  ShownReport report_;
  QPlainTextEdit* text_;
};

// Builds the report and shows it modally; nothing shows when the analysis cannot run.
void ShowSuspensionReport(AppState& app, const ReportRequest& request, AnalysisCaller caller,
                          QWidget* parent);

}  // namespace ovw
