// The Front Suspension Specs window: the static layout of both sides, the other specs with
// their computed values, the front view drawn by the geometry solve with its ten result labels,
// "Show Dive && Roll" with its spinners and the Big/Normal drawing, and the menus Back, File,
// Suspension Type, Options, Edit, Shim, Table && Graph, Comments and Help. The work is done by
// FrontScreen and the component file commands; this window lays it out and forwards the events.
#pragma once

#include <array>
#include <memory>

#include "screens/component_files.h"
#include "screens/front_screen.h"
#include "ui/spec_screen_window.h"

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace ovw {

class PictureView;

class FrontScreenWindow : public SpecScreenWindow {
  Q_OBJECT
 public:
  explicit FrontScreenWindow(AppState& state, QWidget* parent = nullptr);
  ~FrontScreenWindow() override;

  FrontScreen& Front() { return *front_; }
  PictureView* Drawing() const { return picture_; }
  QAction* Action(const QString& caption) const;
  QPushButton* DrawButton() const { return drawButton_; }
  QToolButton* SpinButton(Spinner spinner, bool up) const;
  QLabel* ResultLabel(int index) const { return resultLabels_[index]; }
  QLabel* RowCaption(int row) const { return rowCaptions_[row]; }
  QGroupBox* StaticGroup() const { return staticGroup_; }
  QGroupBox* OtherGroup() const { return otherGroup_; }
  QGroupBox* BigTable() const { return bigTable_; }
  QRadioButton* MotionYes() const { return motionYes_; }
  // Every caption and label the window shows, for the checks that nothing is cut off.
  std::vector<QLabel*> ShownTexts() const;

  // File, Print and Print Blank Worksheet: the comment, then the window's image.
  void PrintScreen(bool worksheet);
  // The window as printed, filled or as a blank worksheet, with the comments in the help box's
  // place, without changing any field.
  PrintPage RenderPage(const std::string& comments, bool worksheet);

  void RefreshFromModel() override;

 protected:
  bool ReadyToLeave() override;
  void LeaveScreen() override;
  std::vector<int> OwnTips() const override;
  int TipZeroField() const override { return 37; }
  std::vector<QWidget*> TipTargets(int tip) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrontScreenWindow(AppState& state, std::unique_ptr<FrontScreen> front, QWidget* parent);
  void BuildWidgets();
  void BuildMenus();
  void RunFrontCommand(const std::function<void()>& command, bool reload = false);
  void ApplyBig();

  std::unique_ptr<FrontScreen> front_;
  QVBoxLayout* rightColumn_ = nullptr;
  QGroupBox* helpGroup_ = nullptr;
  ComponentFileCommands files_;
  PictureView* picture_ = nullptr;
  QLabel* pictureCaption_ = nullptr;
  QLabel* gainCaption_ = nullptr;
  std::array<QLabel*, 10> resultLabels_{};
  std::array<QLabel*, kFrontRows> rowCaptions_{};
  std::array<QLabel*, 2 * kFrontRows> rowLetters_{};
  std::array<QLabel*, 2> armCaptions_{};
  std::vector<QLabel*> armHeadings_;
  QLabel* torsionNote_ = nullptr;
  QLabel* panhardCaption_ = nullptr;
  QLabel* springRateCaption_ = nullptr;
  std::vector<QWidget*> springRows_;
  std::vector<QWidget*> scrubKingRows_;
  std::vector<QWidget*> spindleRow_;
  std::array<QLabel*, 2> spindle_{};
  QLabel* totalTrack_ = nullptr;
  QLabel* diveCaption_ = nullptr;
  QLabel* rollCaption_ = nullptr;
  std::array<QToolButton*, 4> spin_{};  // dive up, dive down, roll up, roll down
  QRadioButton* motionYes_ = nullptr;
  QRadioButton* motionNo_ = nullptr;
  QPushButton* drawButton_ = nullptr;
  QGroupBox* staticGroup_ = nullptr;
  QGroupBox* otherGroup_ = nullptr;
  QGroupBox* motionGroup_ = nullptr;
  QGroupBox* bigTable_ = nullptr;
  std::array<std::array<QLabel*, 2>, 4> bigCells_{};
  std::vector<QWidget*> bigKingRow_;
  QLabel* bigNote_ = nullptr;
  std::vector<QLabel*> computedCaptions_;
  std::vector<QPushButton*> clcButtons_;
  QMenu* shimMenu_ = nullptr;
  std::array<QAction*, 4> typeActions_{};
  int drawnVersion_ = -1;
  bool printingBlank_ = false;
};

}  // namespace ovw
