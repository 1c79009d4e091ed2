// The Running Conditions window (see conditions_screen_window.h).
#include "ui/conditions_screen_window.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/clc_button.h"
#include "ui/help_window.h"
#include "ui/picture_view.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

inline constexpr char kConditionsHelpPage[] = "HLPICOND";

}  // namespace

// Makes the window's own ConditionsScreen from the app's spec store, folder and dialogs port and
// hands it to the private constructor, so the base class can be given a reference to it.
ConditionsScreenWindow::ConditionsScreenWindow(AppState& state, std::function<void()> calculate,
                                               QWidget* parent)
    : ConditionsScreenWindow(
          state,
          std::make_unique<ConditionsScreen>(state.core.specs, state.core.folder, *state.ports.dialogs),
          std::move(calculate), parent) {}

ConditionsScreenWindow::ConditionsScreenWindow(AppState& state, std::unique_ptr<ConditionsScreen> conditions,
                                               std::function<void()> calculate, QWidget* parent)
    : SpecScreenWindow(state, *conditions, parent),
      conditions_(std::move(conditions)),
      calculate_(std::move(calculate)) {
  setObjectName(QStringLiteral("frmConditions"));
  // The specs are loaded before the fields are built and arranged, since Arrange reads a field's
  // caption and the selected weather method.
  conditions_->Load();
  BuildFields();
  Arrange();
  BuildMenus();
  FinishLayout();
  resize(1040, 640);
}

// The window is detached from the model here, while conditions_ still exists: this class's members
// are destroyed before the base destructor runs.
ConditionsScreenWindow::~ConditionsScreenWindow() { DetachFromModel(); }

// Returns the first child action whose text equals the caption, or null when none matches.
QAction* ConditionsScreenWindow::Action(const QString& caption) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->text() == caption) return a;
  }
  return nullptr;
}

void ConditionsScreenWindow::Arrange() {
  QGridLayout* grid = FieldGrid();
  QWidget* area = grid->parentWidget();
  const int moisture = kDewPointOrHumidity.Spec();
  // The Clc button's menu number follows the selected weather method; RefreshFromModel rewrites
  // the property, so the click handler reads it at click time instead of capturing a number.
  moistureClc_ = MakeClcButton(area, MoistureCalcMenu(conditions_->Selected(kWeatherMethod.Spec())),
                               Q(conditions_->Field(moisture)->caption));
  HideWhenPrinting(moistureClc_);
  connect(moistureClc_, &QPushButton::clicked, this,
          [this] { RunCalcMenu(moistureClc_->property("calcMenu").toInt()); });
  // Goes in column 2 on the grid row numbered by the moisture spec, beside that field.
  grid->addWidget(moistureClc_, moisture, 2);

  // The plan of the track beside the fields, under the label that gives its straights.
  auto* side = new QVBoxLayout;
  trackLabel_ = new QLabel(area);
  trackLabel_->setObjectName(QStringLiteral("TrackLayout"));
  trackLabel_->setAccessibleName(QStringLiteral("Track Layout"));
  planView_ = new PictureView(PictureView::Fit::kKeepAspect, area);
  planView_->setObjectName(QStringLiteral("TrackPlan"));
  planView_->setAccessibleName(QStringLiteral("Plan of the track"));
  planView_->setMinimumSize(360, 220);
  // plan_ is a member, so the view keeps pointing at the same picture, which RefreshFromModel
  // redraws in place.
  planView_->SetPicture(&plan_);
  side->addWidget(trackLabel_);
  side->addWidget(planView_, 1);
  const int rows = static_cast<int>(conditions_->Fields().size());
  grid->setColumnStretch(2, 0);
  grid->setColumnMinimumWidth(3, 24);
  // The track column spans every field row in column 4; column 3 is a 24-pixel gap, and only
  // column 4 stretches.
  grid->addLayout(side, 0, 4, rows, 1);
  grid->setColumnStretch(4, 1);
}

void ConditionsScreenWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  connect(bar->addAction(QStringLiteral("Back")), &QAction::triggered, this, [this] { Back(); });
  connect(bar->addAction(QStringLiteral("Calculate Lap Time")), &QAction::triggered, this,
          [this] { CalculateLapTime(); });
  connect(bar->addAction(QStringLiteral("Print")), &QAction::triggered, this, [this] { Print(); });
  connect(bar->addAction(QStringLiteral("Printer Setup")), &QAction::triggered, this,
          [this] { PrinterSetup(); });
  connect(bar->addAction(QStringLiteral("Help")), &QAction::triggered, this, [this] {
    RunCommand(
        [this] { ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kConditionsHelpPage, this); });
  });
}

void ConditionsScreenWindow::CalculateLapTime() {
  // Nothing is prepared or closed when the focused entry is refused.
  if (!CommitEntry()) return;
  conditions_->PrepareCalculation(state_.lap.search);
  // The window may be gone once it has closed: the calculation is held here.
  const std::function<void()> calculate = calculate_;
  // When Back refuses to close, no calculation runs.
  if (!Back()) return;
  if (calculate) calculate();
}

void ConditionsScreenWindow::RefreshFromModel() {
  SpecScreenWindow::RefreshFromModel();
  // The base can call this during construction, before Arrange has made the track label, plan view
  // and Clc button.
  if (!trackLabel_) return;  // still being built
  trackLabel_->setText(Q(conditions_->TrackLabel()));
  // A typical day fills the moisture itself: nothing to calculate then.
  moistureClc_->setEnabled(CalcMenusAvailable() && conditions_->MoistureClcEnabled());
  moistureClc_->setProperty("calcMenu", MoistureCalcMenu(conditions_->Selected(kWeatherMethod.Spec())));
  // The plan is redrawn only when the model's plan version changes; drawnPlanVersion_ starts at
  // -1, so the first refresh draws it whenever the model reports any other version.
  if (drawnPlanVersion_ != conditions_->PlanVersion()) {
    drawnPlanVersion_ = conditions_->PlanVersion();
    conditions_->DrawPlan(plan_);
    planView_->update();
  }
}

}  // namespace ovw
