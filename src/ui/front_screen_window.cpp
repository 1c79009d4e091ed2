// The Front Suspension Specs window (see front_screen_window.h).
#include "ui/front_screen_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/help_tips.h"
#include "platform/print_layout.h"
#include "screens/main_summary.h"
#include "screens/print_comment.h"
#include "ui/calc_menu_window.h"
#include "ui/comments_dialog.h"
#include "ui/help_window.h"
#include "ui/picture_view.h"
#include "ui/qt_text.h"
#include "ui/rc_table_window.h"

namespace ovw {

namespace {

// The help page key that the Help menu passes to ShowHelpPage.
inline constexpr char kFrontHelpPage[] = "HLPIFRNT";
// Shown only in Big mode, which ApplyBig controls.
inline constexpr char kBigNote[] = "Click on Draw Normal button to return to original screen.";
// The picture's usual size: 7935 x 4935 twips at 15 twips a pixel.
constexpr int kPictureWidth = 529;
constexpr int kPictureHeight = 329;

// Makes a label. It sets an object name only when one is given, so named captions can be found by
// that name.
QLabel* Caption(const QString& text, QWidget* parent, const char* name = nullptr) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromUtf8(name));
  return label;
}

// Grays a label without hiding it, so a disabled row keeps its place in the grid.
void Gray(QLabel* label, bool enabled) { label->setEnabled(enabled); }

}  // namespace

// Builds the FrontScreen model from parts of the application state and hands it to the constructor
// that takes the model.
FrontScreenWindow::FrontScreenWindow(AppState& state, QWidget* parent)
    : FrontScreenWindow(
          state,
          std::make_unique<FrontScreen>(state.core.specs, state.core.folder, *state.ports.dialogs,
                                        state.suspension, state.files, state.core.config),
          parent) {}

// The base is given a reference to *front before the unique_ptr moves into front_. The object
// itself does not move, so that reference stays valid. Load runs before BuildWidgets and ApplyBig,
// which read the model's fields, drawing and options.
FrontScreenWindow::FrontScreenWindow(AppState& state, std::unique_ptr<FrontScreen> front, QWidget* parent)
    : SpecScreenWindow(state, *front, parent), front_(std::move(front)), files_(state, kKindFront) {
  setObjectName(QStringLiteral("frmRC"));
  front_->Load();
  BuildWidgets();
  BuildMenus();
  FinishLayout();
  // The help box sits under the drawing, beside the groups of fields.
  Body()->removeWidget(HelpBox());
  helpGroup_ = new QGroupBox(QStringLiteral(" Help (definition) "), centralWidget());
  auto* helpLayout = new QVBoxLayout(helpGroup_);
  helpLayout->setContentsMargins(4, 4, 4, 4);
  helpLayout->addWidget(HelpBox());
  rightColumn_->addWidget(helpGroup_);
  // ApplyBig runs again here because helpGroup_ did not exist during the call at the end of
  // BuildWidgets, so its visibility had been skipped.
  ApplyBig();
  resize(1280, 780);
}

// Runs while front_ still exists. front_ is destroyed before the SpecScreenWindow base, which
// holds a reference to it.
FrontScreenWindow::~FrontScreenWindow() { DetachFromModel(); }

// Searches every child QAction by exact caption and returns the first match or nullptr. Captions
// keep their & mnemonics, so a caller must pass text such as "&Print".
QAction* FrontScreenWindow::Action(const QString& caption) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->text() == caption) return a;
  }
  return nullptr;
}

// spin_ is ordered dive up, dive down, roll up, roll down. For example, kRoll with up false gives
// 2 + 1 = index 3.
QToolButton* FrontScreenWindow::SpinButton(Spinner spinner, bool up) const {
  return spin_[(spinner == Spinner::kDive ? 0 : 2) + (up ? 0 : 1)];
}

void FrontScreenWindow::BuildWidgets() {
  QWidget* central = centralWidget();
  // Every field gets the width of "-000.000" plus 14 pixels, so the columns line up across groups.
  const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("-000.000")) + 14;
  // MakeField returns a pair whose second member is the widget. Display-only fields come back as
  // labels and get a sunken panel so they look like the entries.
  auto field = [&](int spec, QWidget* parent) {
    QWidget* w = MakeField(spec, parent, false).second;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setFrameShape(QFrame::Panel);
      label->setFrameShadow(QFrame::Sunken);
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    w->setFixedWidth(fieldWidth);
    return w;
  };

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 0);
  columns->addLayout(right, 1);
  Body()->addLayout(columns, 1);

  // Static layout: rows A-F (right side) beside G-L (left side), then the arm dimensions.
  staticGroup_ = new QGroupBox(QStringLiteral("Static Layout Dimensions"), central);
  // Filtered so that a press on the group's background is seen in eventFilter.
  staticGroup_->installEventFilter(this);
  auto* sg = new QGridLayout(staticGroup_);
  sg->setVerticalSpacing(2);
  sg->addWidget(Caption(QStringLiteral("Right (X)"), staticGroup_), 0, 2);
  sg->addWidget(Caption(QStringLiteral("Height"), staticGroup_), 0, 3);
  sg->addWidget(Caption(QStringLiteral("Left (X)"), staticGroup_), 0, 5);
  sg->addWidget(Caption(QStringLiteral("Height"), staticGroup_), 0, 6);
  // rowLetters_ holds two letters per row: the first kFrontRows entries are A onward for the right
  // side, and the rest are G onward for the left. Row 0 gets A and G. The caption text is filled
  // in by RefreshFromModel.
  for (int row = 0; row < kFrontRows; ++row) {
    rowLetters_[row] = Caption(QString(QLatin1Char(char('A' + row))), staticGroup_);
    rowLetters_[kFrontRows + row] = Caption(QString(QLatin1Char(char('G' + row))), staticGroup_);
    rowCaptions_[row] = Caption(QString(), staticGroup_);
    rowCaptions_[row]->setObjectName(QStringLiteral("RowCaption%1").arg(row));
    rowCaptions_[row]->installEventFilter(this);
    sg->addWidget(rowLetters_[row], row + 1, 0);
    sg->addWidget(rowCaptions_[row], row + 1, 1);
    sg->addWidget(field(RowXField(row, kRightSide), staticGroup_), row + 1, 2);
    sg->addWidget(field(RowHeightField(row, kRightSide), staticGroup_), row + 1, 3);
    sg->addWidget(rowLetters_[kFrontRows + row], row + 1, 4);
    sg->addWidget(field(RowXField(row, kLeftSide), staticGroup_), row + 1, 5);
    sg->addWidget(field(RowHeightField(row, kLeftSide), staticGroup_), row + 1, 6);
  }
  // Row 0 holds the headings and rows 1 to kFrontRows hold the letter rows. The arm headings come
  // next, then the two arm rows, the torsion note at armRow + 3 and the Panhard row at armRow + 4.
  const int armRow = kFrontRows + 1;
  // Columns 2 and 5 start the right and left column pairs, and k adds Length (k = 0) or Angle (k =
  // 1) beside them.
  for (int c : {2, 5}) {
    for (int k = 0; k < 2; ++k) {
      auto* heading = Caption(k == 0 ? QStringLiteral("Length") : QStringLiteral("Angle"), staticGroup_);
      heading->installEventFilter(this);
      armHeadings_.push_back(heading);
      sg->addWidget(heading, armRow, c + k);
    }
  }
  // Spec numbers are indexed by arm, side, then length or angle. For example, kArms[1][1][1] is
  // 31, the second arm's left angle.
  static constexpr int kArms[2][2][2] = {{{6, 14}, {22, 30}}, {{7, 15}, {23, 31}}};  // [arm][side][len/angle]
  for (int arm = 0; arm < 2; ++arm) {
    armCaptions_[arm] = Caption(QString(), staticGroup_);
    sg->addWidget(armCaptions_[arm], armRow + 1 + arm, 1);
    sg->addWidget(field(kArms[arm][0][0], staticGroup_), armRow + 1 + arm, 2);
    sg->addWidget(field(kArms[arm][0][1], staticGroup_), armRow + 1 + arm, 3);
    sg->addWidget(field(kArms[arm][1][0], staticGroup_), armRow + 1 + arm, 5);
    sg->addWidget(field(kArms[arm][1][1], staticGroup_), armRow + 1 + arm, 6);
  }
  torsionNote_ = Caption(QString::fromUtf8(kTorsionNote), staticGroup_, "TorsionNote");
  torsionNote_->setWordWrap(true);
  sg->addWidget(torsionNote_, armRow + 3, 0, 1, 7);
  panhardCaption_ = Caption(QString::fromUtf8(kPanhardCaption), staticGroup_, "PanhardCaption");
  sg->addWidget(panhardCaption_, armRow + 4, 0, 1, 5);
  // Made with MakeField directly rather than the field helper, so it keeps its own width and spans
  // two columns.
  QWidget* panhard = MakeField(kPanhardSideSpec, staticGroup_, false).second;
  sg->addWidget(panhard, armRow + 4, 5, 1, 2);
  left->addWidget(staticGroup_);

  // Other specs: right and left columns, the computed values between the entries.
  otherGroup_ = new QGroupBox(QStringLiteral("Other Specs"), central);
  otherGroup_->installEventFilter(this);
  auto* og = new QGridLayout(otherGroup_);
  og->setVerticalSpacing(2);
  og->addWidget(Caption(QStringLiteral("Right"), otherGroup_), 0, 1);
  og->addWidget(Caption(QStringLiteral("Left"), otherGroup_), 0, 2);
  struct OtherRow {
    const char* caption;
    int right, left;  // -1: a display not tied to a spec
    std::optional<ComputedRow> computed;
    int focusSpec;  // a caption click focuses this field (-1 none)
  };
  // Rows with a computed value mark their caption and cells so a click explains that value. Rows
  // without one instead give their caption a focusSpec, so a click focuses that field.
  const OtherRow rows[] = {
      {"Spring Length", 32, 41, ComputedRow::kSpringLength, -1},
      {"Spring Angle", 33, 42, ComputedRow::kSpringAngle, -1},
      {"Spring Rate", 34, 43, std::nullopt, 34},
      {"Wheel Rate", 35, 44, ComputedRow::kWheelRate, -1},
      {"Scrub Radius", 36, 45, ComputedRow::kScrubRadius, -1},
      {"Stc Camber, deg", 37, 46, std::nullopt, 37},
      {"Dyn Camber, deg", 38, 47, ComputedRow::kDynamicCamber, -1},
      {"Track, in", 39, 48, std::nullopt, 39},
      {"King Pin Angle", 40, 49, ComputedRow::kKingPin, -1},
      {"Spindle Angle", -1, -1, ComputedRow::kSpindle, -1},
      {"Roll Bar Rate, lb/in", 50, -1, std::nullopt, 50},
      {"Roll Bar Length, in", 51, -1, std::nullopt, 51},
  };
  // Starts at 1 because row 0 holds the Right and Left headings.
  int r = 1;
  for (const OtherRow& o : rows) {
    auto* caption = Caption(QString::fromUtf8(o.caption), otherGroup_);
    caption->setObjectName(QStringLiteral("OtherCaption%1").arg(r));
    caption->setProperty("focusSpec", o.focusSpec);
    // -1 marks a caption with no computed row, matching the >= 0 test in eventFilter.
    caption->setProperty("computed", o.computed ? static_cast<int>(*o.computed) : -1);
    caption->installEventFilter(this);
    computedCaptions_.push_back(caption);
    og->addWidget(caption, r, 0);
    std::vector<QWidget*> cells{caption};
    if (o.right >= 0) {
      QWidget* w = field(o.right, otherGroup_);
      if (o.computed) {
        w->setProperty("computed", static_cast<int>(*o.computed));
        w->installEventFilter(this);
      }
      og->addWidget(w, r, 1);
      cells.push_back(w);
    }
    if (o.left >= 0) {
      QWidget* w = field(o.left, otherGroup_);
      if (o.computed) {
        w->setProperty("computed", static_cast<int>(*o.computed));
        w->installEventFilter(this);
      }
      og->addWidget(w, r, 2);
      cells.push_back(w);
    }
    // Keeps the Spring Rate caption, whose text RefreshFromModel replaces from the model's view.
    if (!o.computed.has_value() && o.right == 34) springRateCaption_ = caption;
    // The spring rate row (34) and the roll bar rate row (50) get a Clc button in column 3.
    if (o.right == 34 || o.right == 50) {
      auto* clc = new QPushButton(QStringLiteral("Clc"), otherGroup_);
      clc->setObjectName(o.right == 34 ? QStringLiteral("ClcSpringRate") : QStringLiteral("ClcRollBarRate"));
      clc->setAccessibleName(o.right == 34 ? QStringLiteral("Clc Spring Rate")
                                           : QStringLiteral("Clc Roll Bar Rate"));
      // The spring menu (11) or the roll-bar menu (10) over the screen; the fields then show
      // what it wrote.
      const int menu = o.right == 34 ? 11 : 10;
      clc->setProperty("calcMenu", menu);
      // The reload flag makes the model Load after the calculation menu closes, so the fields show
      // what it wrote.
      connect(clc, &QPushButton::clicked, this,
              [this, menu] { RunFrontCommand([this, menu] { OpenCalcMenu(state_, menu, this); }, true); });
      clc->setFixedWidth(clc->fontMetrics().horizontalAdvance(QStringLiteral("Clc")) + 24);
      HideWhenPrinting(clc);
      clcButtons_.push_back(clc);
      og->addWidget(clc, r, 3);
    }
    // The Track row has no Clc button, so column 3 holds the total-track display that
    // RefreshFromModel fills.
    if (o.right == 39) {
      totalTrack_ = new QLabel(otherGroup_);
      totalTrack_->setObjectName(QStringLiteral("TotalTrack"));
      totalTrack_->setAccessibleName(QStringLiteral("Total Track"));
      totalTrack_->setFrameShape(QFrame::Panel);
      totalTrack_->setFrameShadow(QFrame::Sunken);
      totalTrack_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      totalTrack_->setFixedWidth(fieldWidth);
      og->addWidget(totalTrack_, r, 3);
    }
    // The Spindle Angle row has no spec fields, so two plain labels take its right and left cells.
    if (o.computed == ComputedRow::kSpindle) {
      for (int side : {kRightSide, kLeftSide}) {
        auto* label = new QLabel(otherGroup_);
        label->setObjectName(side == kRightSide ? QStringLiteral("SpindleRight")
                                                : QStringLiteral("SpindleLeft"));
        label->setAccessibleName(QStringLiteral("Spindle Angle"));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFixedWidth(fieldWidth);
        label->setProperty("computed", static_cast<int>(ComputedRow::kSpindle));
        label->installEventFilter(this);
        spindle_[side] = label;
        og->addWidget(label, r, 1 + side);
        cells.push_back(label);
      }
      // Kept as a whole, caption included, so the row shows and hides as one.
      spindleRow_ = cells;
    }
    // Cells are gathered by group so RefreshFromModel can show or hide the spring rows, and the
    // scrub and king pin rows, each as one set.
    if (o.right == 32 || o.right == 33) springRows_.insert(springRows_.end(), cells.begin(), cells.end());
    if (o.right == 36 || o.right == 40)
      scrubKingRows_.insert(scrubKingRows_.end(), cells.begin(), cells.end());
    ++r;
  }
  left->addWidget(otherGroup_);
  left->addStretch(1);

  // The drawing with its fixed caption, the ten result labels on its edges and the camber-gain
  // caption under it.
  pictureCaption_ = Caption(QString::fromUtf8(kFrontPictureCaption), central, "PictureCaption");
  pictureCaption_->setWordWrap(true);
  right->addWidget(pictureCaption_);
  auto* area = new QWidget(central);
  area->setObjectName(QStringLiteral("PictureArea"));
  auto* ag = new QGridLayout(area);
  ag->setContentsMargins(0, 0, 0, 0);
  ag->setSpacing(2);
  // The view draws front_->Drawing() through a pointer. RefreshFromModel calls update only when
  // the drawing's version changes.
  picture_ = new PictureView(PictureView::Fit::kKeepAspect, area);
  picture_->setObjectName(QStringLiteral("FrontPicture"));
  picture_->setAccessibleName(QStringLiteral("Front view of the suspension"));
  picture_->SetPicture(&front_->Drawing());
  // Three quarters of the usual size, with integer division: 529 * 3 / 4 = 396 and 329 * 3 / 4 =
  // 246.
  picture_->setMinimumSize(kPictureWidth * 3 / 4, kPictureHeight * 3 / 4);
  picture_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Labels 0 and 1 go above the picture and 2 and 3 below it. The even labels 4, 6 and 8 go down
  // the left edge (the car's right) and the odd labels 5, 7 and 9 go down the right edge.
  // RefreshFromModel fills them in this same index order.
  for (size_t i = 0; i < resultLabels_.size(); ++i) {
    resultLabels_[i] = new QLabel(area);
    resultLabels_[i]->setObjectName(QStringLiteral("ResultLabel%1").arg(i));
  }
  auto* top = new QHBoxLayout;
  top->addWidget(resultLabels_[0]);
  top->addStretch(1);
  top->addWidget(resultLabels_[1]);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(resultLabels_[2]);
  bottom->addStretch(1);
  bottom->addWidget(resultLabels_[3]);
  auto* carRight = new QVBoxLayout;  // the car's right side is the picture's left edge
  auto* carLeft = new QVBoxLayout;
  for (int i : {4, 6, 8}) carRight->addWidget(resultLabels_[i]);
  for (int i : {5, 7, 9}) carLeft->addWidget(resultLabels_[i]);
  carRight->addStretch(1);
  carLeft->addStretch(1);
  // A 3 x 3 grid with the picture in the centre cell. Stretch on row 1 and column 1 gives the
  // picture all the spare room.
  ag->addLayout(top, 0, 1);
  ag->addLayout(carRight, 1, 0);
  ag->addWidget(picture_, 1, 1);
  ag->addLayout(carLeft, 1, 2);
  ag->addLayout(bottom, 2, 1);
  ag->setRowStretch(1, 1);
  ag->setColumnStretch(1, 1);
  right->addWidget(area, 1);
  gainCaption_ = Caption(QString(), central, "CamberGainCaption");
  gainCaption_->setAlignment(Qt::AlignHCenter);
  right->addWidget(gainCaption_);

  // Under the picture: the Big table (Big mode only) and "Show Dive && Roll".
  auto* under = new QHBoxLayout;
  bigTable_ = new QGroupBox(QStringLiteral("Other Dimensions && Specs"), central);
  auto* bg = new QGridLayout(bigTable_);
  bg->addWidget(Caption(QStringLiteral("Right"), bigTable_), 0, 1);
  bg->addWidget(Caption(QStringLiteral("Left"), bigTable_), 0, 2);
  const char* bigRows[] = {"Spring Compression, inches", "Camber, degrees", "New Camber, degrees",
                           "King Pin Angle, degrees"};
  // Each cell is filtered so a click on it reaches BigTableClicked.
  for (int i = 0; i < 4; ++i) {
    auto* caption = Caption(QString::fromUtf8(bigRows[i]), bigTable_);
    bg->addWidget(caption, i + 1, 0);
    for (int side = 0; side < 2; ++side) {
      auto* cell = new QLabel(bigTable_);
      cell->setFrameShape(QFrame::Panel);
      cell->setFrameShadow(QFrame::Sunken);
      cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      cell->setFixedWidth(fieldWidth);
      cell->setAccessibleName(QString::fromUtf8(bigRows[i]));
      cell->installEventFilter(this);
      bigCells_[i][side] = cell;
      bg->addWidget(cell, i + 1, 1 + side);
    }
    // The King Pin row is kept so it hides together with the scrub and king pin rows of the normal
    // view.
    if (i == 3) bigKingRow_ = {caption, bigCells_[i][0], bigCells_[i][1]};
  }
  under->addWidget(bigTable_);
  auto* motionColumn = new QVBoxLayout;
  motionGroup_ = new QGroupBox(QStringLiteral("Show Dive && Roll"), central);
  motionGroup_->installEventFilter(this);
  auto* mg = new QGridLayout(motionGroup_);
  mg->setVerticalSpacing(2);
  motionYes_ = new QRadioButton(QStringLiteral("Yes"), motionGroup_);
  motionNo_ = new QRadioButton(QStringLiteral("No"), motionGroup_);
  auto* motionChoice = new QButtonGroup(motionGroup_);
  motionChoice->addButton(motionYes_);
  motionChoice->addButton(motionNo_);
  // Connected to clicked rather than toggled, so the setChecked calls in RefreshFromModel do not
  // run a command.
  connect(motionYes_, &QRadioButton::clicked, this,
          [this] { RunFrontCommand([this] { front_->SetMotionDisplay(true); }); });
  connect(motionNo_, &QRadioButton::clicked, this,
          [this] { RunFrontCommand([this] { front_->SetMotionDisplay(false); }); });
  mg->addWidget(motionYes_, 0, 0);
  mg->addWidget(motionNo_, 1, 0);
  diveCaption_ = Caption(QStringLiteral("Dive, inches"), motionGroup_);
  rollCaption_ = Caption(QStringLiteral("Roll, deg"), motionGroup_);
  mg->addWidget(diveCaption_, 0, 1);
  mg->addWidget(rollCaption_, 1, 1);
  mg->addWidget(field(52, motionGroup_), 0, 2);
  mg->addWidget(field(53, motionGroup_), 1, 2);
  // The order of this table sets the spin_ index that SpinButton and the tab order rely on.
  const struct {
    Spinner spinner;
    bool up;
    Qt::ArrowType arrow;
    const char* name;
  } spins[] = {
      {Spinner::kDive, true, Qt::UpArrow, "Raise Body (less dive)"},
      {Spinner::kDive, false, Qt::DownArrow, "Lower Body (more dive)"},
      {Spinner::kRoll, true, Qt::UpArrow, "More Roll"},
      {Spinner::kRoll, false, Qt::DownArrow, "Less Roll"},
  };
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(motionGroup_);
    b->setArrowType(spins[i].arrow);
    b->setAccessibleName(QString::fromUtf8(spins[i].name));
    b->setToolTip(QString::fromUtf8(spins[i].name));
    b->setObjectName(QStringLiteral("Spin%1").arg(i));
    b->setFocusPolicy(Qt::StrongFocus);
    // While the button is held it repeats its clicks, and each repeat commits and steps once.
    b->setAutoRepeat(true);
    const Spinner spinner = spins[i].spinner;
    const bool up = spins[i].up;
    connect(b, &QToolButton::clicked, this, [this, spinner, up] {
      // A pending typed value is committed first, and no step is taken when that fails. Only the
      // model call runs under the guard, and a beep marks a step that StepSpinner reports did not
      // happen.
      if (!CommitEntry()) return;
      bool moved = false;
      {
        ChildWindowGuard guard(*this);
        moved = front_->StepSpinner(spinner, up);
      }
      if (!moved) QApplication::beep();
      RefreshFromModel();
    });
    spin_[i] = b;
    // i / 2 picks the row (0 dive, 1 roll) and 3 + i % 2 the column (up, then down). For example,
    // i = 3 goes to row 1, column 4.
    mg->addWidget(b, i / 2, 3 + i % 2);
    HideWhenPrinting(b);
  }
  drawButton_ = new QPushButton(QStringLiteral("Big"), motionGroup_);
  drawButton_->setObjectName(QStringLiteral("DrawButton"));
  // Commits the entry, flips the model's Big option, then lays the window out to match the new
  // Options().drawBig.
  connect(drawButton_, &QPushButton::clicked, this, [this] {
    if (!CommitEntry()) return;
    {
      ChildWindowGuard guard(*this);
      front_->ToggleBig();
    }
    ApplyBig();
    RefreshFromModel();
  });
  mg->addWidget(Caption(QStringLiteral("Draw"), motionGroup_), 2, 1);
  mg->addWidget(drawButton_, 2, 2, 1, 3);
  motionColumn->addWidget(motionGroup_);
  bigNote_ = Caption(QString::fromUtf8(kBigNote), central, "BigNote");
  bigNote_->setWordWrap(true);
  motionColumn->addWidget(bigNote_);
  motionColumn->addStretch(1);
  under->addLayout(motionColumn);
  under->addStretch(1);
  right->addLayout(under);
  rightColumn_ = right;

  // Tab follows the model's keyboard order, the spinners after their fields.
  QWidget* previous = nullptr;
  for (const SpecField& f : front_->Fields()) {
    QWidget* w = FieldWidget(f.spec);
    if (!w || f.kind == SpecFieldKind::kDisplay) continue;
    if (previous) setTabOrder(previous, w);
    previous = w;
    if (f.spec == 52 || f.spec == 53) {
      const int first = f.spec == 52 ? 0 : 2;
      setTabOrder(previous, spin_[first]);
      setTabOrder(spin_[first], spin_[first + 1]);
      previous = spin_[first + 1];
    }
  }
  // helpGroup_ is still null at this point, which is why ApplyBig checks it.
  ApplyBig();
}

void FrontScreenWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  connect(bar->addAction(QStringLiteral("&Back")), &QAction::triggered, this, [this] { Back(); });
  // Returns the new action so callers can make it checkable or hide it.
  auto add = [this](QMenu* menu, const char* caption, std::function<void()> run) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };

  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  add(file, "&New Front Suspension", [this] { RunFrontCommand([this] { files_.New(); }, true); });
  add(file, "Open Example Front Suspension",
      [this] { RunFrontCommand([this] { files_.OpenExample(); }, true); });
  // Read once while building: the Open Saved and Save items are shown only when files_ offers
  // saved files.
  const bool saving = files_.SavedFilesOffered();
  add(file, "&Open Saved Front Suspension", [this] {
    RunFrontCommand([this] { files_.OpenSaved(); }, true);
  })->setVisible(saving);
  add(file, "&Save Front Suspension", [this] {
    RunFrontCommand([this] { files_.Save(); }, true);
  })->setVisible(saving);
  add(file, "Save &As Front Suspension", [this] {
    RunFrontCommand([this] { files_.SaveAs(); }, true);
  })->setVisible(saving);
  file->addSeparator();
  add(file, "&Print", [this] { PrintScreen(false); });
  add(file, "Print Blank &Worksheet", [this] { PrintScreen(true); });
  add(file, "Windows P&rint Setup", [this] { PrinterSetup(); });

  QMenu* type = bar->addMenu(QStringLiteral("Suspension &Type"));
  auto* types = new QActionGroup(type);
  // Four types in one exclusive group. The checkmark is not tracked on clicks but set from the
  // model each time the menu opens.
  for (int t = 0; t < 4; ++t) {
    QAction* a =
        add(type, FrontTypeMenuItem(t), [this, t] { RunFrontCommand([this, t] { front_->ChooseType(t); }); });
    a->setCheckable(true);
    types->addAction(a);
    typeActions_[t] = a;
  }
  connect(type, &QMenu::aboutToShow, this,
          [this] { typeActions_[front_->Options().frontType]->setChecked(true); });

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  QAction* xh = add(options, "Enter X&&Ht Readings, Frame && Ball Jnts",
                    [this] { RunFrontCommand([this] { front_->SetArmEntryMode(0); }); });
  QAction* la = add(options, "Enter X&&Ht 1 End, Arm Len && Angle ",
                    [this] { RunFrontCommand([this] { front_->SetArmEntryMode(1); }); });
  options->addSeparator();
  QAction* ext = add(options, "Draw Extension Lines",
                     [this] { RunFrontCommand([this] { front_->SetExtensionLines(true); }); });
  QAction* noExt = add(options, "Don't Draw Extension Lines",
                       [this] { RunFrontCommand([this] { front_->SetExtensionLines(false); }); });
  options->addSeparator();
  QAction* light = add(options, "Background Car Layout Color - Light Gray",
                       [this] { RunFrontCommand([this] { front_->SetDarkBackground(false); }); });
  QAction* dark = add(options, "Background Car Layout Color - Dark Gray",
                      [this] { RunFrontCommand([this] { front_->SetDarkBackground(true); }); });
  options->addSeparator();
  QAction* follows = add(options, "Camber Changes with New Inputs",
                         [this] { RunFrontCommand([this] { front_->SetCamberChangeMode(1); }); });
  QAction* fixed = add(options, "Camber Does Not Change with New Inputs",
                       [this] { RunFrontCommand([this] { front_->SetCamberChangeMode(0); }); });
  // The camber-gain definition menu: the picture and the gain rows follow what it keeps.
  add(options, "Camber Gain Definition Specs", [this] {
    // The model reloads only when the menu reports that it kept something.
    RunFrontCommand([this] {
      if (OpenCalcMenu(state_, 14, this).Any()) front_->Load();
    });
  });
  options->addSeparator();
  QAction* spindle = add(options, "Show Spindle Angle",
                         [this] { RunFrontCommand([this] { front_->SetShowSpindleAngle(true); }); });
  QAction* noSpindle = add(options, "Don't Show Spindle Angle",
                           [this] { RunFrontCommand([this] { front_->SetShowSpindleAngle(false); }); });
  // Checkmarks are reset from the model each time the menu opens, so they match after file loads
  // and other commands.
  for (QAction* a : {xh, la, ext, noExt, light, dark, follows, fixed, spindle, noSpindle})
    a->setCheckable(true);
  connect(options, &QMenu::aboutToShow, this, [=, this] {
    const FrontScreenOptions& o = front_->Options();
    la->setChecked(front_->LengthAngleChecked());
    // The length-and-angle item may be disabled by the model. Its partner item shows checked
    // whenever the length-and-angle item is not.
    la->setEnabled(front_->LengthAngleEnabled());
    xh->setChecked(!front_->LengthAngleChecked());
    ext->setChecked(o.extensionLines);
    noExt->setChecked(!o.extensionLines);
    dark->setChecked(o.darkBackground);
    light->setChecked(!o.darkBackground);
    follows->setChecked(front_->CamberChangeMode() == 1);
    fixed->setChecked(front_->CamberChangeMode() != 1);
    spindle->setChecked(o.showSpindleAngle);
    noSpindle->setChecked(!o.showSpindleAngle);
  });

  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  // Nine edit items, with a separator after the move-in item and after the center item.
  for (int e = 0; e < 9; ++e) {
    add(edit, FrontEditMenuItem(e), [this, e] { RunFrontCommand([this, e] { front_->DoEdit(e); }); });
    if (e == kEditMoveIn || e == kEditCenter) edit->addSeparator();
  }

  shimMenu_ = bar->addMenu(QStringLiteral("S&him"));
  for (int side : {kRightSide, kLeftSide}) {
    // The shim menu opens for a side whose upper arm can take shims, on the joints as shown; the
    // fields then show the ball joint and camber it wrote.
    add(shimMenu_, side == kRightSide ? "Shim Right Side" : "Shim Left Side", [this, side] {
      RunFrontCommand([this, side] {
        // Nothing happens unless the model accepts that side. The shown fields are copied and
        // handed to menu 13 for the chosen side, and the model reloads only if the menu kept
        // something.
        if (!front_->ShimSideChecked(side)) return;
        FrontScreenFields fields = front_->Shown();
        if (OpenCalcMenu(state_, 13, this, &fields, side == kRightSide ? Side::kRight : Side::kLeft).Any())
          front_->Load();
      });
    });
  }
  // For a strut or straight-axle type, the menu is closed on the next event-loop pass after it
  // opens, and the model's ShimMenuOpened then responds.
  connect(shimMenu_, &QMenu::aboutToShow, this, [this] {
    const int t = front_->Options().frontType;
    if (t != kFrontStrut && t != kFrontStraightAxle) return;
    QTimer::singleShot(0, this, [this] {
      shimMenu_->close();
      RunFrontCommand([this] { front_->ShimMenuOpened(); });
    });
  });

  QMenu* tables = bar->addMenu(QStringLiteral("Table && &Graph"));
  for (int kind : {kCamberTable, kRollCentreTable}) {
    add(tables, kind == kCamberTable ? "Camber Table" : "Roll Center Table",
        [this, kind] { RunFrontCommand([this, kind] { OpenRcTableWindow(state_, *front_, kind, this); }); });
  }

  // Comments and Help go through RunCommand instead of RunFrontCommand, so no ApplyBig or refresh
  // follows them.
  connect(bar->addAction(QStringLiteral("&Comments")), &QAction::triggered, this, [this] {
    RunCommand([this] { CommentsDialog::Edit(state_.core.specs, CommentsOpener::kFront, this); });
  });
  connect(bar->addAction(QStringLiteral("&Help")), &QAction::triggered, this, [this] {
    RunCommand([this] {
      ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kFrontHelpPage, this,
                   ComponentWord(kKindFront));
    });
  });
}

// The command runs inside the base's RunCommand, followed by a Load when reload is set. ApplyBig
// and RefreshFromModel then always run, so option, type or file changes appear at once.
void FrontScreenWindow::RunFrontCommand(const std::function<void()>& command, bool reload) {
  RunCommand([&] {
    command();
    if (reload) front_->Load();
  });
  ApplyBig();
  RefreshFromModel();
}

void FrontScreenWindow::ApplyBig() {
  const bool big = front_->Options().drawBig;
  staticGroup_->setVisible(!big);
  otherGroup_->setVisible(!big);
  if (helpGroup_) helpGroup_->setVisible(!big);
  bigTable_->setVisible(big);
  bigNote_->setVisible(big);
  drawButton_->setText(big ? QStringLiteral("Normal") : QStringLiteral("Big"));
  drawButton_->setAccessibleName(big ? QStringLiteral("Draw Normal") : QStringLiteral("Draw Big"));
  // Big: the picture takes the window's width (less a margin) at half as high as wide.
  if (big) {
    // The Big minimum size is 529 x 264 (529 / 2 with integer division). The normal minimum is 396
    // x 246.
    picture_->setMinimumSize(kPictureWidth, kPictureWidth / 2);
  } else {
    picture_->setMinimumSize(kPictureWidth * 3 / 4, kPictureHeight * 3 / 4);
  }
}

// Collects labels that would be visible in this window, have text and are not word-wrapped,
// leaving out the help box and the footer.
std::vector<QLabel*> FrontScreenWindow::ShownTexts() const {
  std::vector<QLabel*> labels;
  for (QLabel* l : findChildren<QLabel*>()) {
    if (l->isVisibleTo(this) && !l->text().isEmpty() && !l->wordWrap() && l != HelpBox() && l != Footer())
      labels.push_back(l);
  }
  return labels;
}

void FrontScreenWindow::RefreshFromModel() {
  SpecScreenWindow::RefreshFromModel();
  if (!drawButton_) return;  // still being built
  const FrontLayoutView& v = front_->View();
  const FrontScreenFields& s = front_->Shown();
  // The row caption and both of its side letters follow the same visibility and enabled flags from
  // the model's view.
  for (int row = 0; row < kFrontRows; ++row) {
    rowCaptions_[row]->setText(Q(v.rowCaption[row]));
    rowCaptions_[row]->setVisible(v.rowVisible[row]);
    rowLetters_[row]->setVisible(v.rowVisible[row]);
    rowLetters_[kFrontRows + row]->setVisible(v.rowVisible[row]);
    for (QLabel* l : {rowCaptions_[row], rowLetters_[row], rowLetters_[kFrontRows + row]})
      Gray(l, v.rowEnabled[row]);
  }
  for (int arm = 0; arm < 2; ++arm) {
    armCaptions_[arm]->setText(Q(v.armCaption[arm]));
    armCaptions_[arm]->setVisible(v.armsVisible);
    Gray(armCaptions_[arm], v.armsEnabled);
  }
  for (QLabel* h : armHeadings_) {
    h->setVisible(v.armsVisible);
    Gray(h, v.armsEnabled);
  }
  torsionNote_->setVisible(v.torsionNote);
  panhardCaption_->setVisible(v.panhard);
  springRateCaption_->setText(Q(v.springRateCaption));
  for (QWidget* w : springRows_) w->setVisible(v.springRows);
  for (QWidget* w : scrubKingRows_) w->setVisible(v.scrubAndKingPin);
  for (QWidget* w : bigKingRow_) w->setVisible(v.scrubAndKingPin);
  // While a blank worksheet prints, the spindle row stays hidden even when the view would show it.
  for (QWidget* w : spindleRow_) w->setVisible(v.spindleRow && !printingBlank_);
  for (int side = 0; side < 2; ++side) spindle_[side]->setText(Q(s.spindleAngle[side]));
  totalTrack_->setText(Q(s.totalTrack));
  Gray(diveCaption_, v.motion);
  Gray(rollCaption_, v.motion);
  for (QToolButton* b : spin_) b->setEnabled(v.motion);
  motionYes_->setChecked(v.motion);
  motionNo_->setChecked(!v.motion);
  // The order matches the Big table rows: compression, static camber, new camber, king pin.
  const std::array<const std::array<std::string, 2>*, 4> big = {&s.bigCompression, &s.bigStaticCamber,
                                                                &s.bigNewCamber, &s.bigKingPin};
  for (int i = 0; i < 4; ++i) {
    for (int side = 0; side < 2; ++side) bigCells_[i][side]->setText(Q((*big[i])[side]));
  }
  // The order matches resultLabels_ placement, so the right-side values land on the picture's left
  // edge.
  const std::array<const FrontResultLabel*, 10> labels = {
      &s.rcHeightStatic, &s.rcSideStatic,    &s.rcHeightMoved,  &s.rcSideMoved, &s.swingArmRight,
      &s.swingArmLeft,   &s.camberGainRight, &s.camberGainLeft, &s.scrubRight,  &s.scrubLeft};
  for (size_t i = 0; i < labels.size(); ++i) {
    resultLabels_[i]->setText(Q(labels[i]->text));
    resultLabels_[i]->setAccessibleName(Q(labels[i]->text));
  }
  gainCaption_->setText(Q(s.gainCaption));
  picture_->setAccessibleDescription(Q(front_->ResultsDescription()));
  // The picture repaints only when the drawing's version has changed, not on every refresh.
  if (drawnVersion_ != front_->DrawingVersion()) {
    drawnVersion_ = front_->DrawingVersion();
    picture_->update();
  }
}

// Leaving is allowed only when the model's torsion-bar question returns true.
bool FrontScreenWindow::ReadyToLeave() { return front_->AskTorsionBars(); }

void FrontScreenWindow::LeaveScreen() { front_->Store(); }

std::vector<int> FrontScreenWindow::OwnTips() const {
  return FrontScreenTips(state_.core.config.beginnerLevel == 1);
}

std::vector<QWidget*> FrontScreenWindow::TipTargets(int tip) {
  if (tip == kTipExampleFronts) return {picture_, picture_->parentWidget()};
  return SpecScreenWindow::TipTargets(tip);
}

// The entry is committed and the model stored before printing. A nullopt comment means the user
// cancelled, and nothing prints. The result is one landscape page.
void FrontScreenWindow::PrintScreen(bool worksheet) {
  if (!CommitEntry()) return;
  front_->Store();
  ChildWindowGuard guard(*this);
  std::optional<std::string> comment = front_->AskPrintComment(worksheet);
  if (!comment) return;
  PrintDocument document;
  document.title = front_->Title();
  document.landscape = true;
  document.pages.push_back(
      RenderPage(front_->PrintComments(*comment, worksheet, state_.ports.clock), worksheet));
  PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, document);
}

// In worksheet mode only the widgets are blanked, and the final RefreshFromModel puts the model's
// values back into them.
PrintPage FrontScreenWindow::RenderPage(const std::string& comments, bool worksheet) {
  if (worksheet) {
    // Only the widgets go blank: the fields, and so the stored specs, stay as they are.
    printingBlank_ = true;
    for (const SpecField& f : front_->Fields()) {
      QWidget* w = FieldWidget(f.spec);
      if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(QString());
      if (auto* label = qobject_cast<QLabel*>(w)) label->setText(QString());
    }
    for (QWidget* w : spindleRow_) w->hide();
    totalTrack_->clear();
  }
  // On paper the help box carries the comments, on white.
  const QString helpTitle = helpGroup_->title();
  const QString helpText = HelpBox()->text();
  const QString helpStyle = HelpBox()->styleSheet();
  const bool helpHidden = helpGroup_->isHidden();
  helpGroup_->setTitle(QStringLiteral("Comments"));
  HelpBox()->setText(Q(comments));
  HelpBox()->setStyleSheet(QStringLiteral("QLabel { background: white; }"));
  helpGroup_->show();
  PrintPage page = RenderForPrint("");
  helpGroup_->setTitle(helpTitle);
  HelpBox()->setText(helpText);
  HelpBox()->setStyleSheet(helpStyle);
  helpGroup_->setHidden(helpHidden);
  if (worksheet) {
    printingBlank_ = false;
    RefreshFromModel();
  }
  return page;
}

// A press on a group's background is let through. Row captions, arm headings and Big table cells
// are handled next. A caption with both properties is tested for computed first: for example,
// Spring Length explains its value, while Spring Rate (computed -1, focusSpec 34) focuses its
// field.
bool FrontScreenWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // A click on a group's empty background ends the entry in progress.
    if (watched == staticGroup_ || watched == otherGroup_ || watched == motionGroup_) {
      // Only focus inside this window is moved: the window takes focus and the focused widget is
      // cleared. Focus in another window is left alone.
      if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == this) {
        setFocus(Qt::MouseFocusReason);
        focused->clearFocus();
      }
      // Returning false lets the group still receive the press.
      return false;
    }
    for (int row = 0; row < kFrontRows; ++row) {
      if (watched == rowCaptions_[row]) {
        std::optional<int> focus = front_->RowCaptionClicked(row);
        RefreshFromModel();
        if (focus) {
          if (QWidget* w = FieldWidget(*focus)) w->setFocus(Qt::MouseFocusReason);
        }
        // The caption click is consumed after the model may have changed the view and named a
        // field to focus.
        return true;
      }
    }
    for (QLabel* h : armHeadings_) {
      if (watched == h) {
        ChildWindowGuard guard(*this);
        front_->ArmHeadingClicked();
        return true;
      }
    }
    for (const auto& row : bigCells_) {
      for (QLabel* cell : row) {
        if (watched == cell) {
          ChildWindowGuard guard(*this);
          front_->BigTableClicked();
          return true;
        }
      }
    }
    const QVariant computed = watched->property("computed");
    if (computed.isValid() && computed.toInt() >= 0) {
      front_->ComputedClicked(static_cast<ComputedRow>(computed.toInt()));
      HelpBox()->setText(Q(front_->HelpBox()));
      return true;
    }
    const QVariant focusSpec = watched->property("focusSpec");
    if (focusSpec.isValid() && focusSpec.toInt() >= 0) {
      std::optional<int> focus = front_->LabelClicked(focusSpec.toInt());
      HelpBox()->setText(Q(front_->HelpBox()));
      if (focus) {
        if (QWidget* w = FieldWidget(*focus)) w->setFocus(Qt::MouseFocusReason);
      }
      return true;
    }
  }
  // Other events and other watched objects go to the base filter.
  return SpecScreenWindow::eventFilter(watched, event);
}

}  // namespace ovw
