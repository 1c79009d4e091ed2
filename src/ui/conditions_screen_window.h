// The Running Conditions window: the weather with its input method, the data output choice, the
// track with the label of its straights and the plan of the oval, the driver styles, the moisture
// field's Clc button, and the menus Back, Calculate Lap Time, Print, Printer Setup and Help. The
// work is done by ConditionsScreen; this window lays it out and forwards the events.
#pragma once

#include <functional>
#include <memory>

#include "screens/conditions_screen.h"
#include "ui/spec_screen_window.h"

class QAction;
class QPushButton;

namespace ovw {

class PictureView;

class ConditionsScreenWindow : public SpecScreenWindow {
  Q_OBJECT
 public:
  // calculate: the main window's lap calculation, run once this screen has closed.
  ConditionsScreenWindow(AppState& state, std::function<void()> calculate, QWidget* parent = nullptr);
  ~ConditionsScreenWindow() override;

  ConditionsScreen& Conditions() { return *conditions_; }
  QLabel* TrackLabel() const { return trackLabel_; }
  PictureView* Plan() const { return planView_; }
  const Picture& PlanPicture() const { return plan_; }
  QPushButton* MoistureClc() const { return moistureClc_; }
  QAction* Action(const QString& caption) const;

  // "Calculate Lap Time": stores and closes the screen, then runs the calculation.
  void CalculateLapTime();
  void RefreshFromModel() override;

 protected:
  int TipZeroField() const override { return kTrackElevation.Spec(); }

 private:
  ConditionsScreenWindow(AppState& state, std::unique_ptr<ConditionsScreen> conditions,
                         std::function<void()> calculate, QWidget* parent);
  void Arrange();
  void BuildMenus();

  std::unique_ptr<ConditionsScreen> conditions_;
  std::function<void()> calculate_;
  QLabel* trackLabel_ = nullptr;
  PictureView* planView_ = nullptr;
  QPushButton* moistureClc_ = nullptr;
  Picture plan_;
  int drawnPlanVersion_ = -1;
};

}  // namespace ovw
