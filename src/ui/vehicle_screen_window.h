// The Vehicle Specs window: weight and weight percentages with the four corner weights, CG
// height, wheelbase, axle, the aerodynamics group, the transmission group and the rear wheels and
// tires group with the stagger, each spec's Clc button, and the menus Back, Print, Printer Setup
// and Help. The work is done by VehicleScreen; this window lays it out and forwards the events.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "screens/vehicle_screen.h"
#include "ui/spec_screen_window.h"

class QAction;
class QPushButton;

namespace ovw {

class QtTipDisplay;

class VehicleScreenWindow : public SpecScreenWindow {
  Q_OBJECT
 public:
  explicit VehicleScreenWindow(AppState& state, QWidget* parent = nullptr);
  ~VehicleScreenWindow() override;

  VehicleScreen& Vehicle() { return *vehicle_; }
  QLabel* CornerWeight(int corner) const { return corners_[corner]; }
  QLabel* StaggerDisplay() const;
  QPushButton* ClcButton(int spec) const;
  QAction* Action(const QString& caption) const;

  void RefreshFromModel() override;

 protected:
  int TipZeroField() const override { return kLeftRearCircumference.Spec(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  VehicleScreenWindow(AppState& state, std::unique_ptr<VehicleScreen> vehicle, QWidget* parent);
  void Arrange();
  void BuildMenus();

  std::unique_ptr<VehicleScreen> vehicle_;
  std::unique_ptr<QtTipDisplay> tipDisplay_;
  std::array<QLabel*, 4> corners_{};
  std::map<int, QPushButton*> clc_;
};

}  // namespace ovw
