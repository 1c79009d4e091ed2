// The Rear Suspension Specs window: the type list, the eight rows of left and right measurements
// with the Clc button of the spring rates, the end of the panhard bar on the axle, the pivot
// table of the link types with its sketch, the top and rear views with the roll centre and wheel
// rate labels, and the menus Back, File, Comments and Help. The work is done by RearScreen and
// the component file commands; this window lays it out and forwards the events.
#pragma once

#include <array>
#include <memory>

#include "screens/component_files.h"
#include "screens/rear_screen.h"
#include "ui/spec_screen_window.h"

class QAction;
class QGroupBox;
class QPushButton;

namespace ovw {

class PictureView;

class RearScreenWindow : public SpecScreenWindow {
  Q_OBJECT
 public:
  explicit RearScreenWindow(AppState& state, QWidget* parent = nullptr);
  ~RearScreenWindow() override;

  RearScreen& Rear() { return *rear_; }
  QAction* Action(const QString& caption) const;
  QLabel* RowCaption(int row) const { return rowCaptions_[row]; }
  QPushButton* ClcButton() const { return clc_; }
  PictureView* TopView() const { return top_; }
  PictureView* RearView() const { return rearView_; }
  QGroupBox* PivotGroup() const { return pivotGroup_; }
  QLabel* ReportCommentLabel() const { return reportComment_; }
  // Every caption and label the window shows, for the checks that nothing is cut off.
  std::vector<QLabel*> ShownTexts() const;

  // File, Print and Print Blank Worksheet: the comment, then the window's image.
  void PrintScreen(bool worksheet);
  // The window as printed, filled or as a blank worksheet, without changing any field.
  PrintPage RenderPage(const std::string& comments, const std::string& typed, bool worksheet);

  void RefreshFromModel() override;

 protected:
  std::vector<int> OwnTips() const override { return RearScreenTips(); }
  int TipZeroField() const override { return RearRowField(6, 1); }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  RearScreenWindow(AppState& state, std::unique_ptr<RearScreen> rear, QWidget* parent);
  void BuildWidgets();
  void BuildMenus();
  void RunRearCommand(const std::function<void()>& command, bool reload = false);

  std::unique_ptr<RearScreen> rear_;
  ComponentFileCommands files_;
  std::array<QLabel*, kRearRows + 1> rowCaptions_{};
  QLabel* typeCaption_ = nullptr;
  QLabel* panhardCaption_ = nullptr;
  QPushButton* clc_ = nullptr;
  QGroupBox* helpGroup_ = nullptr;
  QGroupBox* pivotGroup_ = nullptr;
  std::vector<QLabel*> linkHeadings_;
  PictureView* sketch_ = nullptr;
  Picture fourLinkSketch_;
  Picture jacobsSketch_;
  PictureView* top_ = nullptr;
  PictureView* rearView_ = nullptr;
  QLabel* topTitle_ = nullptr;
  QLabel* rearTitle_ = nullptr;
  std::array<QLabel*, 4> labels_{};  // roll-centre height, side; left and right wheel rates
  QLabel* reportComment_ = nullptr;
  int drawnVersion_ = -1;
};

}  // namespace ovw
