// The window every spec screen is built on (engine, vehicle, running conditions, front and
// rear suspension). Over a SpecScreenModel it lays out the fields in the model's keyboard order
// (caption, entry box or pick-list, accessible name = caption), the help box under them and a
// footer line used only on paper, and it carries the rules every spec screen shares:
//   - Enter and Down move to the next field, Up to the previous one; the arrow keys never step
//     a pick-list; clicking a caption shows its help and focuses its field;
//   - an entry is checked when its field is left, and the entry in progress is checked and
//     stored before any command, close or exit reads the specs (RunCommand);
//   - a refused entry gets its old text back and keeps the focus after the "Warning";
//   - every dialog, tip, file window and print the screen opens runs under a ChildWindowGuard;
//     losing activation to a window of the program that the screen did not open stores the
//     screen and closes it, losing it to another program only stores it;
//   - Back and Esc leave the screen (LeaveScreen) and close it;
//   - the tip rule as the screen opens (one tip at most);
//   - Print: the "Printed Comment" question, then the screen's own image (QWidget::grab, never
//     a capture of the display) with the footer, through the Printer port; Printer Setup shares
//     the main window's kept orientation.
// A screen subclasses it: its constructor calls BuildFields() once its model exists, adds its
// own widgets into Body(), then calls FinishLayout(); it overrides the hooks below.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/spec_screen.h"
#include "screens/app_state.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace ovw {

class SpecScreenWindow : public QMainWindow {
  Q_OBJECT
 public:
  SpecScreenWindow(AppState& state, SpecScreenModel& model, QWidget* parent = nullptr);
  ~SpecScreenWindow() override;

  // Held while the screen has a window of its own open: losing activation then only stores.
  class ChildWindowGuard {
   public:
    explicit ChildWindowGuard(SpecScreenWindow& window) : window_(window) { ++window_.childWindows_; }
    ~ChildWindowGuard() { --window_.childWindows_; }
    ChildWindowGuard(const ChildWindowGuard&) = delete;
    ChildWindowGuard& operator=(const ChildWindowGuard&) = delete;

   private:
    SpecScreenWindow& window_;
  };
  bool ChildWindowOpen() const { return childWindows_ > 0; }

  // Checks the entry in progress (the focused field); false when it was refused.
  bool CommitEntry();
  // Runs a menu command: the entry in progress first (a refused one stops the command), the
  // screen stored, then the command under the child-window guard.
  void RunCommand(const std::function<void()>& command);
  // A Clc button: the screen stored, calculation menu `number` over it, and the specs the menu
  // wrote shown in the fields (they are reloaded before anything stores the fields again).
  void RunCalcMenu(int number);
  // Back, Esc: leaves the screen and closes it. False when an entry was refused.
  bool Back();
  // Stores the screen (the program is about to read the specs), without closing it.
  void StoreScreen();

  // File, "Print": "Printed Comment", then the screen's image with the footer to the printer.
  void Print(const std::string& componentComment = "");
  // The screen's image with the footer as a printed page, rendered by the window itself,
  // whether it is shown or not.
  PrintPage RenderForPrint(const std::string& footer);
  // File, "Windows Printer Setup": the printer window, keeping the orientation chosen.
  void PrinterSetup();

  // Fields and texts as shown, from the model.
  virtual void RefreshFromModel();
  QWidget* FieldWidget(int spec) const;
  QLabel* CaptionLabel(int spec) const;
  QLabel* HelpBox() const { return helpBox_; }
  QLabel* Footer() const { return footer_; }
  SpecScreenModel& Model() { return model_; }

 protected:
  // Lays out the model's fields as caption and field rows (the model must be built by now).
  void BuildFields();
  // Makes one field's editor (entry box, pick-list or display) with its caption label, or none
  // when the screen shows its own row and column headings, and ties them to the model; the
  // screen places them in its own layout.
  std::pair<QLabel*, QWidget*> MakeField(int spec, QWidget* parent, bool withCaption);
  // Puts the help box and the printed footer under the screen's widgets and fills the fields.
  void FinishLayout();
  // The grid of caption and field rows, and the column under it where the screen adds its own
  // widgets.
  QGridLayout* FieldGrid() const { return fieldGrid_; }
  QVBoxLayout* Body() const { return body_; }
  // Asked before the screen is left (Back, Esc, closing), after the entry in progress was
  // checked: false keeps the screen open.
  virtual bool ReadyToLeave() { return true; }
  // The screen's own leaving work after the entry in progress was checked (default: store).
  virtual void LeaveScreen();
  // The screen's own entry boxes (a table): check the focused one; false when refused.
  virtual bool CommitOwnEntry(QWidget* focused);
  // The screen's own tips, in order; and the field whose help tip 0 puts in the help box.
  virtual std::vector<int> OwnTips() const { return {}; }
  virtual int TipZeroField() const { return -1; }
  // What a tip window points at (default: the menu bar).
  virtual std::vector<QWidget*> TipTargets(int tip);
  // Widgets hidden on paper (buttons).
  void HideWhenPrinting(QWidget* widget) { hiddenOnPaper_.push_back(widget); }
  // Stops every widget event and signal from reaching the model. A screen that owns its model
  // calls it first in its destructor, before the model goes.
  void DetachFromModel();
  // Marks the window closed by LeaveScreen so that closing does not leave twice.
  void MarkLeft() { left_ = true; }

  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  AppState& state_;

 private:
  void FieldEntered(int spec);
  void FieldLeft(int spec);
  void FocusField(int spec);
  void OfferTip();
  void LostActivation();
  int SpecOf(QObject* widget) const;

  SpecScreenModel& model_;
  QGridLayout* fieldGrid_ = nullptr;
  QVBoxLayout* body_ = nullptr;
  QLabel* helpBox_ = nullptr;
  QLabel* footer_ = nullptr;
  std::map<int, QWidget*> editors_;
  std::map<int, QLabel*> captions_;
  std::vector<QWidget*> hiddenOnPaper_;
  int childWindows_ = 0;
  bool left_ = false;
  bool tipOffered_ = false;
  bool refilling_ = false;
};

}  // namespace ovw
