// The "Analysis Report" window: the report of the last lap run in the system's fixed-pitch font,
// scrollable and selectable, with Print, Cancel, "Save a Copy..." and help. It is not modal, so
// the racer can read it beside the results and graphs; the next lap run closes it.
#pragma once

#include <QDialog>

#include "screens/analysis_report_window.h"

class QPlainTextEdit;

namespace ovw {

class AnalysisReportWindow : public QDialog {
  Q_OBJECT
 public:
  AnalysisReportWindow(AppState& state, QWidget* parent);

  // Puts a report's text in and brings the window up.
  void ShowReport(const std::string& text);
  QString Text() const;

 private:
  AppState& state_;
  QPlainTextEdit* text_ = nullptr;
};

// "Analyze Perf" on the desktop: the notice (modal, shown once per report), then the report
// window, created under `parent` the first time and reused after.
class DesktopAnalysisReport : public AnalysisReportView {
 public:
  DesktopAnalysisReport(AppState& state, QWidget* parent) : state_(state), parent_(parent) {}
  void ShowNotice(const MessageText& notice) override;
  void ShowReport(const std::string& text) override;
  AnalysisReportWindow* Window() const { return window_; }
  void Close();

 private:
  AppState& state_;
  QWidget* parent_;
  AnalysisReportWindow* window_ = nullptr;
};

// The system's fixed-pitch font at the size the report window uses.
QFont ReportFont();

}  // namespace ovw
