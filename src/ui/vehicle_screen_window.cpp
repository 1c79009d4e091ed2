// The Vehicle Specs window (see vehicle_screen_window.h).
#include "ui/vehicle_screen_window.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "ui/clc_button.h"
#include "ui/help_window.h"
#include "ui/qt_text.h"
#include "ui/tip_window.h"

namespace ovw {

namespace {

// Help page key passed to ShowHelpPage from the Help menu.
inline constexpr char kVehicleHelpPage[] = "HLPIVEHC";

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// Read-only sunken box for a corner weight. Its object name and accessible name both equal name,
// so it can be found by name. Its minimum width fits six zeros plus 12 px.
QLabel* ValueBox(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAccessibleName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  return label;
}

}  // namespace

// Builds the VehicleScreen from the state's specs, folder, dialogs and tip settings, then
// delegates to the private constructor.
VehicleScreenWindow::VehicleScreenWindow(AppState& state, QWidget* parent)
    : VehicleScreenWindow(state,
                          std::make_unique<VehicleScreen>(state.core.specs, state.core.folder,
                                                          *state.ports.dialogs, state.core.config.tips),
                          parent) {}

// The base class takes a reference to *vehicle before the pointer is moved into vehicle_. The
// object itself does not move, so the reference stays valid. The tip display is set before Load so
// tips raised while loading open over this window. Arrange runs after BuildFields because it moves
// the field widgets that BuildFields made.
VehicleScreenWindow::VehicleScreenWindow(AppState& state, std::unique_ptr<VehicleScreen> vehicle,
                                         QWidget* parent)
    : SpecScreenWindow(state, *vehicle, parent), vehicle_(std::move(vehicle)) {
  setObjectName(QStringLiteral("frmVehicle"));
  tipDisplay_ = std::make_unique<QtTipDisplay>(*state.ports.dialogs, this);
  vehicle_->SetTipDisplay(tipDisplay_.get());
  vehicle_->Load();
  BuildFields();
  Arrange();
  BuildMenus();
  FinishLayout();
  resize(1040, 720);
}

// Detaches from the model first so no refresh reaches a half-destroyed window. The screen then
// drops its pointer to the tip display, which is destroyed with this window.
VehicleScreenWindow::~VehicleScreenWindow() {
  DetachFromModel();
  vehicle_->SetTipDisplay(nullptr);
}

// The stagger output is the field widget at kStaggerDisplay. qobject_cast yields null if that
// widget is not a QLabel.
QLabel* VehicleScreenWindow::StaggerDisplay() const {
  return qobject_cast<QLabel*>(FieldWidget(kStaggerDisplay));
}

// Returns null for specs that got no Clc button in Arrange.
QPushButton* VehicleScreenWindow::ClcButton(int spec) const {
  auto it = clc_.find(spec);
  return it == clc_.end() ? nullptr : it->second;
}

// Returns the first child action, searched recursively, whose text matches caption exactly, or
// null.
QAction* VehicleScreenWindow::Action(const QString& caption) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->text() == caption) return a;
  }
  return nullptr;
}

// place moves a spec's caption and editor from wherever the base grid put them into row and
// column. A spec that has a calc menu gets a Clc button two columns right; the button is hidden
// when printing and runs the menu number stored in its "calcMenu" property.
void VehicleScreenWindow::Arrange() {
  // Two columns of specs: body and axle on the left, transmission and rear tires on the right.
  QGridLayout* grid = FieldGrid();
  QWidget* area = grid->parentWidget();
  auto place = [&](int spec, int row, int column) {
    QLabel* caption = CaptionLabel(spec);
    QWidget* editor = FieldWidget(spec);
    grid->removeWidget(caption);
    grid->removeWidget(editor);
    grid->addWidget(caption, row, column);
    grid->addWidget(editor, row, column + 1);
    if (std::optional<int> menu = VehicleCalcMenu(spec)) {
      QPushButton* clc = MakeClcButton(area, *menu, Q(vehicle_->Field(spec)->caption));
      HideWhenPrinting(clc);
      connect(clc, &QPushButton::clicked, this,
              [this, clc] { RunCalcMenu(clc->property("calcMenu").toInt()); });
      clc_[spec] = clc;
      grid->addWidget(clc, row, column + 2);
    }
  };
  int row = 0;
  // Left column rows: specs 0–3 in rows 0–3, corner weights in row 4, specs 4–7 in rows 5–8, the
  // Aerodynamics heading in row 9 and specs 8–11 in rows 10–13. That is why row 13 gets the
  // stretch.
  for (int spec = 0; spec <= 3; ++spec) place(spec, row++, 0);

  auto* corners = new QFrame(area);
  corners->setObjectName(QStringLiteral("CornerWeights"));
  auto* cornerRow = new QHBoxLayout(corners);
  cornerRow->setContentsMargins(0, 0, 0, 0);
  cornerRow->addWidget(new QLabel(QStringLiteral("Corner Weights"), corners));
  for (int i = 0; i < 4; ++i) {
    cornerRow->addWidget(new QLabel(QString::fromUtf8(kCornerNames[i]), corners));
    corners_[i] =
        ValueBox(QStringLiteral("Corner Weight %1").arg(QString::fromUtf8(kCornerNames[i])), corners);
    // The filter turns clicks on these labels into CornerWeightClicked in eventFilter.
    corners_[i]->installEventFilter(this);
    cornerRow->addWidget(corners_[i]);
  }
  cornerRow->addStretch();
  grid->addWidget(corners, row++, 0, 1, 3);
  for (int spec = 4; spec <= 7; ++spec) place(spec, row++, 0);
  grid->addWidget(Heading(QStringLiteral("Aerodynamics"), area), row++, 0, 1, 3);
  for (int spec = 8; spec <= 11; ++spec) place(spec, row++, 0);

  row = 0;
  grid->addWidget(Heading(QStringLiteral("Transmission"), area), row++, 4, 1, 3);
  for (int spec = 12; spec <= 13; ++spec) place(spec, row++, 4);
  grid->addWidget(Heading(QStringLiteral("Rear Wheels and Tires"), area), row++, 4, 1, 3);
  // The right group runs from spec 14 through kStaggerDisplay inclusive, so the stagger output is
  // its last row.
  for (int spec = 14; spec <= kStaggerDisplay; ++spec) place(spec, row++, 4);
  QLabel* stagger = StaggerDisplay();
  stagger->setFrameShape(QFrame::Panel);
  stagger->setFrameShadow(QFrame::Sunken);
  stagger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  stagger->setCursor(Qt::PointingHandCursor);
  stagger->setToolTip(QStringLiteral("Click to enter the stagger you want"));

  // The left groups use columns 0–2 and the right groups 4–6. Column 3 is an empty gap, at least
  // 24 px wide, that takes any extra width.
  grid->setColumnStretch(2, 0);
  grid->setColumnMinimumWidth(3, 24);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(13, 1);
}

void VehicleScreenWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  connect(bar->addAction(QStringLiteral("Back")), &QAction::triggered, this, [this] { Back(); });
  connect(bar->addAction(QStringLiteral("Print")), &QAction::triggered, this, [this] { Print(); });
  connect(bar->addAction(QStringLiteral("Printer Setup")), &QAction::triggered, this,
          [this] { PrinterSetup(); });
  connect(bar->addAction(QStringLiteral("Help")), &QAction::triggered, this, [this] {
    RunCommand([this] { ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kVehicleHelpPage, this); });
  });
}

void VehicleScreenWindow::RefreshFromModel() {
  SpecScreenWindow::RefreshFromModel();
  // The base class can call this before Arrange has made the corner labels. corners_ starts
  // zeroed, so corners_[0] is null until then.
  if (!corners_[0]) return;  // still being built
  const std::array<std::string, 4> weights = vehicle_->CornerWeightTexts();
  for (int i = 0; i < 4; ++i) corners_[i]->setText(Q(weights[i]));
  StaggerDisplay()->setText(Q(vehicle_->StaggerText()));
  // Each Clc button's accessible name is reset to "Clc " plus its spec's current caption.
  for (auto& [spec, clc] : clc_) {
    if (const SpecField* f = vehicle_->Field(spec))
      clc->setAccessibleName(QStringLiteral("Clc ") + Q(f->caption));
  }
}

// Clicks on a corner label or on the stagger output are consumed here. All other events go to the
// base class filter.
bool VehicleScreenWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (QLabel* corner : corners_) {
      if (watched == corner) {
        ChildWindowGuard guard(*this);
        vehicle_->CornerWeightClicked();
        return true;
      }
    }
    if (watched == StaggerDisplay()) {
      // The entry in progress counts first: the stagger is figured from the circumferences.
      if (CommitEntry()) {
        {
          ChildWindowGuard guard(*this);
          vehicle_->StaggerClicked();
        }
        // The refresh runs after the guard's scope has ended, so the window shows any stagger the
        // click changed.
        RefreshFromModel();
      }
      // The click is consumed even when CommitEntry fails, so the stagger action does not run over
      // a bad entry.
      return true;
    }
  }
  return SpecScreenWindow::eventFilter(watched, event);
}

}  // namespace ovw
