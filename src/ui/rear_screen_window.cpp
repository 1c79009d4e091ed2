// The Rear Suspension Specs window (see rear_screen_window.h).
#include "ui/rear_screen_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/help_tips.h"
#include "files/saving.h"
#include "platform/print_layout.h"
#include "screens/library_windows.h"
#include "screens/main_summary.h"
#include "ui/comments_dialog.h"
#include "ui/help_window.h"
#include "ui/picture_view.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

// Help page name passed to ShowHelpPage.
inline constexpr char kRearHelpPage[] = "HLPIREAR";
// Menu number that the Clc button opens.
inline constexpr int kRearSpringMenu = 15;

// The object name is set only when one is given.
QLabel* Caption(const QString& text, QWidget* parent, const QString& name = QString()) {
  auto* label = new QLabel(text, parent);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

}  // namespace

// Builds its own RearScreen from the program's specs, folder and dialogs.
RearScreenWindow::RearScreenWindow(AppState& state, QWidget* parent)
    : RearScreenWindow(
          state, std::make_unique<RearScreen>(state.core.specs, state.core.folder, *state.ports.dialogs),
          parent) {}

// The base class is handed the RearScreen itself before rear_ takes ownership of it; the
// destructor detaches the base from it.
RearScreenWindow::RearScreenWindow(AppState& state, std::unique_ptr<RearScreen> rear, QWidget* parent)
    : SpecScreenWindow(state, *rear, parent),
      rear_(std::move(rear)),
      files_(state, kKindRear),
      fourLinkSketch_(FourLinkSketch()),
      jacobsSketch_(JacobsLadderSketch()) {
  setObjectName(QStringLiteral("frmRear"));
  // The model is loaded before the widgets and menus are built, and FinishLayout runs after them.
  rear_->Load();
  BuildWidgets();
  BuildMenus();
  FinishLayout();
  // The help box sits under the fields, in its own frame.
  Body()->removeWidget(HelpBox());
  helpGroup_ = new QGroupBox(QStringLiteral(" Help "), centralWidget());
  auto* helpLayout = new QVBoxLayout(helpGroup_);
  helpLayout->setContentsMargins(4, 4, 4, 4);
  helpLayout->addWidget(HelpBox());
  HelpBox()->setMinimumHeight(fontMetrics().lineSpacing() * 4);
  Body()->insertWidget(1, helpGroup_);
  resize(1280, 780);
}

RearScreenWindow::~RearScreenWindow() { DetachFromModel(); }

QAction* RearScreenWindow::Action(const QString& caption) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->text() == caption) return a;
  }
  return nullptr;
}

void RearScreenWindow::BuildWidgets() {
  QWidget* central = centralWidget();
  // Line edits are wide enough for "-0000.000" plus 14 px; other field widgets keep their own
  // size.
  const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("-0000.000")) + 14;
  auto field = [&](int spec, QWidget* parent) {
    QWidget* w = MakeField(spec, parent, false).second;
    if (qobject_cast<QLineEdit*>(w)) w->setFixedWidth(fieldWidth);
    return w;
  };

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  // Only the right column takes extra width.
  columns->addLayout(left, 0);
  columns->addLayout(right, 1);
  Body()->addLayout(columns, 1);

  // The type, then the rows: caption, left field, right field (and Clc beside the rates).
  auto* specsGroup = new QGroupBox(QStringLiteral("Suspension Specs"), central);
  auto* sg = new QGridLayout(specsGroup);
  sg->setVerticalSpacing(3);
  typeCaption_ = Caption(QString(), specsGroup, QStringLiteral("SpecName0"));
  // The filter sends clicks on this caption to eventFilter.
  typeCaption_->installEventFilter(this);
  sg->addWidget(typeCaption_, 0, 0);
  sg->addWidget(MakeField(kRearTypeSpec, specsGroup, false).second, 0, 1, 1, 3);
  sg->addWidget(Caption(QStringLiteral("Left"), specsGroup), 1, 1, Qt::AlignHCenter);
  sg->addWidget(Caption(QStringLiteral("Right"), specsGroup), 1, 2, Qt::AlignHCenter);
  // Spec row n sits on grid row n+1 because grid row 1 holds the Left and Right headings; column 1
  // is the left field and column 2 the right.
  for (int row = 1; row <= kRearRows; ++row) {
    rowCaptions_[row] = Caption(QString(), specsGroup, QStringLiteral("SpecName%1").arg(row));
    rowCaptions_[row]->installEventFilter(this);
    sg->addWidget(rowCaptions_[row], row + 1, 0);
    sg->addWidget(field(RearRowField(row, 0), specsGroup), row + 1, 1);
    sg->addWidget(field(RearRowField(row, 1), specsGroup), row + 1, 2);
  }
  clc_ = new QPushButton(QStringLiteral("Clc"), specsGroup);
  clc_->setObjectName(QStringLiteral("ClcRearSpringRate"));
  clc_->setAccessibleName(QStringLiteral("Clc Spring Rates"));
  clc_->setFixedWidth(clc_->fontMetrics().horizontalAdvance(QStringLiteral("Clc")) + 24);
  // The rear spring and torsion-bar menu over the screen; the fields then show what it wrote.
  connect(clc_, &QPushButton::clicked, this, [this] { RunCalcMenu(kRearSpringMenu); });
  HideWhenPrinting(clc_);
  // Column 3 of the first spec row, beside its two fields.
  sg->addWidget(clc_, 2, 3);
  panhardCaption_ =
      Caption(QString::fromUtf8(kRearPanhardCaption), specsGroup, QStringLiteral("PanhardCaption"));
  // The Panhard row goes under the last spec row; RefreshFromModel shows or hides its caption.
  sg->addWidget(panhardCaption_, kRearRows + 2, 0);
  sg->addWidget(MakeField(kRearPanhardSpec, specsGroup, false).second, kRearRows + 2, 1, 1, 2);
  left->addWidget(specsGroup);

  // The pivot table of the link types, with its sketch.
  pivotGroup_ = new QGroupBox(central);
  pivotGroup_->setObjectName(QStringLiteral("PivotTable"));
  auto* pg = new QGridLayout(pivotGroup_);
  pg->setVerticalSpacing(3);
  // Each link heading spans two columns: AB spans 1 and 2, DE spans 3 and 4.
  for (int link = 0; link < 2; ++link) {
    auto* heading = Caption(link == 0 ? QStringLiteral("Link AB") : QStringLiteral("Link DE"), pivotGroup_);
    linkHeadings_.push_back(heading);
    pg->addWidget(heading, 0, 1 + 2 * link, 1, 2, Qt::AlignHCenter);
  }
  pg->addWidget(Caption(QStringLiteral("To C/L"), pivotGroup_), 1, 1);
  pg->addWidget(Caption(QStringLiteral("Ht"), pivotGroup_), 1, 2);
  static const char* const kPoints[] = {"A", "B", "D", "E"};
  // Points A, B, D and E sit on grid rows 2 to 5, each with its distance and height fields.
  for (int p = 0; p < 4; ++p) {
    pg->addWidget(Caption(QString::fromUtf8(kPoints[p]), pivotGroup_), 2 + p, 0);
    pg->addWidget(field(kRearPivotFields[p][0], pivotGroup_), 2 + p, 1);
    pg->addWidget(field(kRearPivotFields[p][1], pivotGroup_), 2 + p, 2);
  }
  sketch_ = new PictureView(PictureView::Fit::kKeepAspect, pivotGroup_);
  sketch_->setObjectName(QStringLiteral("PivotSketch"));
  sketch_->setMinimumSize(200, 120);
  // The sketch's height goes into an empty last row, so the pivot entries stay under their headings.
  pg->addWidget(sketch_, 1, 3, 6, 2);
  pg->setRowStretch(6, 1);
  left->addWidget(pivotGroup_);
  left->addStretch(1);

  // The two views side by side, each with its title, and the labels under them.
  auto* views = new QHBoxLayout;
  // Each view sits in its own column with its title above, and both columns share the width
  // equally.
  auto addView = [&](PictureView*& view, QLabel*& title, const QString& name) {
    auto* column = new QVBoxLayout;
    title = Caption(QString(), central, name + QStringLiteral("Title"));
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    view = new PictureView(PictureView::Fit::kKeepAspect, central);
    view->setObjectName(name);
    view->setMinimumSize(300, 300);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(view, 1);
    views->addLayout(column, 1);
  };
  addView(top_, topTitle_, QStringLiteral("TopView"));
  addView(rearView_, rearTitle_, QStringLiteral("RearView"));
  top_->setAccessibleName(QStringLiteral("Top View"));
  // The views show the model's drawings directly; RefreshFromModel repaints them when the drawing
  // version changes.
  top_->SetPicture(&rear_->Drawing().top);
  rearView_->SetPicture(&rear_->Drawing().rear);
  right->addLayout(views, 1);
  auto* labels = new QHBoxLayout;
  for (size_t i = 0; i < labels_.size(); ++i) {
    labels_[i] = new QLabel(central);
    labels_[i]->setObjectName(QStringLiteral("RearLabel%1").arg(i));
    labels_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labels->addWidget(labels_[i]);
    labels->addStretch(1);
  }
  right->addLayout(labels);
  reportComment_ = Caption(QString(), central, QStringLiteral("ReportComment"));
  reportComment_->setWordWrap(true);
  reportComment_->hide();
  right->addWidget(reportComment_);

  // Tab follows the model's keyboard order.
  QWidget* previous = nullptr;
  // Specs with no widget are skipped, so the chain links only the fields that exist.
  for (const SpecField& f : rear_->Fields()) {
    QWidget* w = FieldWidget(f.spec);
    if (!w) continue;
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
}

void RearScreenWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  connect(bar->addAction(QStringLiteral("&Back")), &QAction::triggered, this, [this] { Back(); });
  // The action is returned so that the save items can be hidden.
  auto add = [this](QMenu* menu, const char* caption, std::function<void()> run) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  add(file, "&New Rear Suspension", [this] { RunRearCommand([this] { files_.New(); }, true); });
  add(file, "Open Example Rear Suspension",
      [this] { RunRearCommand([this] { files_.OpenExample(); }, true); });
  // The open-saved and save items are hidden when saved files are not offered; New and Open
  // Example are always shown.
  const bool saving = files_.SavedFilesOffered();
  add(file, "&Open Saved Rear Suspension", [this] {
    RunRearCommand([this] { files_.OpenSaved(); }, true);
  })->setVisible(saving);
  add(file, "&Save Rear Suspension", [this] {
    RunRearCommand([this] { files_.Save(/*askWhenUnchanged=*/false); }, true);
  })->setVisible(saving);
  add(file, "Save Rear Suspension &As", [this] {
    RunRearCommand([this] { files_.SaveAs(); }, true);
  })->setVisible(saving);
  file->addSeparator();
  add(file, "&Print", [this] { PrintScreen(false); });
  add(file, "Print Blank &Worksheet", [this] { PrintScreen(true); });
  add(file, "Windows P&rint Setup", [this] { PrinterSetup(); });

  connect(bar->addAction(QStringLiteral("&Comments")), &QAction::triggered, this, [this] {
    RunCommand([this] { CommentsDialog::Edit(state_.core.specs, CommentsOpener::kRear, this); });
  });
  connect(bar->addAction(QStringLiteral("&Help")), &QAction::triggered, this, [this] {
    RunCommand([this] {
      ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kRearHelpPage, this, ComponentWord(kKindRear));
    });
  });
}

// With reload, the model reads the specs again after the command; the fields are always refreshed
// afterwards.
void RearScreenWindow::RunRearCommand(const std::function<void()>& command, bool reload) {
  RunCommand([&] {
    command();
    if (reload) rear_->Load();
  });
  RefreshFromModel();
}

void RearScreenWindow::showEvent(QShowEvent* event) {
  SpecScreenWindow::showEvent(event);
  // Each time the window is shown, the type field takes the focus.
  if (QWidget* type = FieldWidget(kRearTypeSpec)) type->setFocus(Qt::OtherFocusReason);
}

// Visible, non-empty, single-line labels, leaving out the help box and the footer.
std::vector<QLabel*> RearScreenWindow::ShownTexts() const {
  std::vector<QLabel*> labels;
  for (QLabel* l : findChildren<QLabel*>()) {
    if (l->isVisibleTo(this) && !l->text().isEmpty() && !l->wordWrap() && l != HelpBox() && l != Footer())
      labels.push_back(l);
  }
  return labels;
}

void RearScreenWindow::RefreshFromModel() {
  SpecScreenWindow::RefreshFromModel();
  // Returns while the widgets are not built yet, when clc_ is still null.
  if (!clc_) return;  // still being built
  const RearLayoutView& v = rear_->View();
  if (const SpecField* type = rear_->Field(kRearTypeSpec)) typeCaption_->setText(Q(type->caption));
  for (int row = 1; row <= kRearRows; ++row) {
    rowCaptions_[row]->setText(Q(v.rowCaption[row]));
    rowCaptions_[row]->setVisible(v.rowVisible[row]);
  }
  panhardCaption_->setVisible(v.panhardOption);
  pivotGroup_->setVisible(v.pivotTable);
  pivotGroup_->setTitle(Q(v.pivotTitle));
  for (QLabel* h : linkHeadings_) h->setVisible(v.fourLinkSketch);
  // The four-link sketch takes precedence; when neither sketch applies, the view has no picture
  // and is hidden.
  sketch_->SetPicture(v.fourLinkSketch ? &fourLinkSketch_ : v.jacobsSketch ? &jacobsSketch_ : nullptr);
  sketch_->setVisible(v.fourLinkSketch || v.jacobsSketch);
  sketch_->setAccessibleName(v.fourLinkSketch ? QStringLiteral("4 Link Side View")
                                              : QStringLiteral("Jacobs Ladder Layout"));
  const RearPicture& drawing = rear_->Drawing();
  topTitle_->setText(QStringLiteral("Top View"));
  // A drawing with no title of its own is titled "Rear View".
  rearTitle_->setText(Q(drawing.rearTitle.empty() ? std::string("Rear View") : drawing.rearTitle));
  rearView_->setAccessibleName(rearTitle_->text());
  const RearLabels& l = rear_->Labels();
  const std::array<const std::string*, 4> texts = {&l.rcHeight, &l.rcSide, &l.leftWheel, &l.rightWheel};
  for (size_t i = 0; i < labels_.size(); ++i) {
    labels_[i]->setText(Q(*texts[i]));
    labels_[i]->setAccessibleName(Q(*texts[i]));
  }
  // The views repaint only when the model's drawing version has moved.
  if (drawnVersion_ != rear_->DrawingVersion()) {
    drawnVersion_ = rear_->DrawingVersion();
    top_->update();
    rearView_->update();
  }
}

void RearScreenWindow::PrintScreen(bool worksheet) {
  // A field entry that cannot be committed stops the print; Store then writes the fields into the
  // specs before the comment is asked for.
  if (!CommitEntry()) return;
  rear_->Store();
  ChildWindowGuard guard(*this);
  std::optional<std::string> comment = rear_->AskPrintComment(worksheet);
  if (!comment) return;
  PrintDocument document;
  document.title = rear_->Title();
  // The screen prints as one landscape page.
  document.landscape = true;
  document.pages.push_back(
      RenderPage(rear_->PrintComments(worksheet, state_.ports.clock), *comment, worksheet));
  PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, document);
}

PrintPage RearScreenWindow::RenderPage(const std::string& comments, const std::string& typed,
                                       bool worksheet) {
  if (worksheet) {
    // Only the widgets go blank: the fields, and so the stored specs, stay as they are.
    for (int spec = 1; spec <= 26; ++spec) {
      if (auto* edit = qobject_cast<QLineEdit*>(FieldWidget(spec))) edit->setText(QString());
    }
  }
  // The help frame's title and text are saved, replaced by the comments for the print, and put
  // back afterwards. The report comment line is shown only when a comment was typed.
  const QString helpTitle = helpGroup_->title();
  const QString helpText = HelpBox()->text();
  helpGroup_->setTitle(worksheet ? QStringLiteral("Worksheet Comments") : QStringLiteral("Comments"));
  HelpBox()->setText(Q(comments));
  reportComment_->setText(QStringLiteral("Report Comment: ") + Q(typed));
  reportComment_->setVisible(!typed.empty());
  PrintPage page = RenderForPrint("");
  reportComment_->hide();
  helpGroup_->setTitle(helpTitle);
  HelpBox()->setText(helpText);
  // For a worksheet the blanked fields are filled again from the model.
  if (worksheet) RefreshFromModel();
  return page;
}

bool RearScreenWindow::eventFilter(QObject* watched, QEvent* event) {
  // A press on a caption shows the model's help text and moves the focus to the spec it names, if
  // any; the press is consumed. All other events go to the base class.
  if (event->type() == QEvent::MouseButtonPress) {
    auto focusOn = [this](std::optional<int> spec) {
      HelpBox()->setText(Q(rear_->HelpBox()));
      if (spec) {
        if (QWidget* w = FieldWidget(*spec)) w->setFocus(Qt::MouseFocusReason);
      }
    };
    if (watched == typeCaption_) {
      focusOn(rear_->LabelClicked(kRearTypeSpec));
      return true;
    }
    for (int row = 1; row <= kRearRows; ++row) {
      if (watched == rowCaptions_[row]) {
        focusOn(rear_->RowCaptionClicked(row));
        return true;
      }
    }
  }
  return SpecScreenWindow::eventFilter(watched, event);
}

}  // namespace ovw
