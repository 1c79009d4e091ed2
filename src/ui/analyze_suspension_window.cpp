// The Analyze Suspension window (see analyze_suspension_window.h).
#include "ui/analyze_suspension_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/help_tips.h"
#include "platform/print_layout.h"
#include "screens/print_comment.h"
#include "ui/help_window.h"
#include "ui/picture_view.h"
#include "ui/qt_printer.h"
#include "ui/qt_text.h"
#include "ui/suspension_report_window.h"
#include "ui/tip_window.h"

namespace ovw {

namespace {

// Refresh finds its labels by object name through Label, so the name given here must match the
// string Refresh passes. Plain text format keeps model strings from being read as rich text.
QLabel* NamedLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(Q(name));
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

AnalyzeSuspensionWindow::AnalyzeSuspensionWindow(AppState& app, QWidget* parent)
    : QDialog(parent), app_(app), model_(app) {
  setWindowTitle(QStringLiteral("Ovalwright v3.5        Analyze Suspension     [ ") +
                 Q(app.core.specs.DisplayName(kKindVehicle)) + QStringLiteral(" ]"));
  setObjectName(QStringLiteral("AnalyzeSuspension"));
  auto* layout = new QVBoxLayout(this);

  auto* bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  // Every menu command runs its body and then AfterCommand. This way the labels, check marks and
  // timer always follow the model's state after any command.
  auto command = [this](QMenu* menu, const char* caption, auto run) {
    QAction* a = menu->addAction(Q(caption));
    connect(a, &QAction::triggered, this, [this, run] {
      run();
      AfterCommand();
    });
    return a;
  };
  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  // At the pace's limit the computer beeps and the pace stays.
  faster_ = command(options, "Faster Continuous Update", [this] {
    // Faster and Slower return false once the pace is at its limit.
    if (!model_.Faster()) QApplication::beep();
  });
  slower_ = command(options, "Slower Continuous Update", [this] {
    if (!model_.Slower()) QApplication::beep();
  });
  options->addSeparator();
  extension_ = command(options, "Draw Extension Lines", [this] { model_.SetExtensionLines(true); });
  noExtension_ = command(options, "Don't Draw Extension Lines", [this] { model_.SetExtensionLines(false); });
  options->addSeparator();
  asCar_ = command(options, "Draw as Car", [this] { model_.SetDrawAsTruck(false); });
  asTruck_ = command(options, "Draw As Truck", [this] { model_.SetDrawAsTruck(true); });
  // These pairs are not in an exclusive action group. Refresh sets both check marks from the model
  // after every command, so exactly one of each pair shows checked.
  for (QAction* a : {extension_, noExtension_, asCar_, asTruck_}) a->setCheckable(true);
  QMenu* baseline = bar->addMenu(QStringLiteral("&Baseline"));
  showBaseline_ = command(baseline, "Show Baseline", [this] { model_.SetShowBaseline(true); });
  hideBaseline_ = command(baseline, "Don't Show Baseline", [this] { model_.SetShowBaseline(false); });
  showBaseline_->setCheckable(true);
  hideBaseline_->setCheckable(true);
  command(baseline, "Edit Baseline Name", [this] { model_.EditBaselineName(); });
  command(baseline, "Write ASCII File of BASELINE Wheel Loads", [this] { model_.WriteAsciiFile(); });
  QMenu* reports = bar->addMenu(QStringLiteral("&Reports"));
  struct ReportItem {
    const char* caption;
    SuspensionReportKind kind;
    bool comments;
  };
  for (const ReportItem& item :
       {ReportItem{"Suspension Calculations", SuspensionReportKind::kCalculations, false},
        ReportItem{"Suspension Calculations with Comments", SuspensionReportKind::kCalculations, true},
        ReportItem{"'Rule of Thumb' Suggestions", SuspensionReportKind::kSuggestions, false},
        ReportItem{"'Rule of Thumb' Adjustments", SuspensionReportKind::kAdjustments, false}}) {
    // Report returns nothing when no report is produced, and then no window opens. The report
    // window runs modally, and AfterCommand runs only after it closes.
    command(reports, item.caption, [this, item] {
      if (auto report = model_.Report(item.kind, item.comments)) {
        SuspensionReportWindow window(app_, std::move(*report), this);
        window.exec();
      }
    });
  }
  // Print goes straight to PrintWindow without AfterCommand. PrintWindow holds the replay and
  // stops the timer itself, and nothing restarts the timer afterwards.
  connect(bar->addAction(QStringLiteral("&Print")), &QAction::triggered, this, [this] { PrintWindow(); });

  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* caption, auto run) {
    auto* b = new QPushButton(Q(caption), this);
    b->setFocusPolicy(Qt::NoFocus);  // the arrow keys and Space belong to the replay
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, run] {
      run();
      AfterCommand();
    });
    return b;
  };
  button("Back", [this] {
    // Back returns true only when the window should close.
    if (model_.Back()) close();
  });
  continuous_ = button("Continuous", [this] { model_.RunContinuous(); });
  button("Single Step Ahead", [this] { model_.StepAhead(); });
  button("Single Step Back", [this] { model_.StepBack(); });
  button("Help", [this] {
    // The replay is held before the help page opens, so it does not run on behind the page.
    model_.Hold();
    ShowHelpPage(app_.core.folder, *app_.ports.dialogs, "HLPIANLZ", this);
  });
  buttons->addStretch();
  layout->addLayout(buttons);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  front_ = new PictureView(PictureView::Fit::kKeepAspect, this);
  front_->setAccessibleName(QStringLiteral("Front view"));
  front_->setMinimumSize(360, 260);
  left->addWidget(front_, 1);
  auto* caption = new QLabel(Q(kFrontViewCaption), this);
  caption->setWordWrap(true);
  left->addWidget(caption);
  auto* grid = new QGridLayout;
  int row = 0;
  // Each row holds the current value and its baseline counterpart, named with a "Baseline" prefix.
  // Refresh skips a name it cannot find, so a mismatched name leaves its label blank without any
  // error.
  for (const char* name : {"Roll", "Dive", "RtCamber", "LtCamber", "Bank"}) {
    grid->addWidget(NamedLabel(this, name), row, 0);
    grid->addWidget(NamedLabel(this, (std::string("Baseline") + name).c_str()), row, 1);
    ++row;
  }
  const char* stepNames[] = {"Mph", "Distance", "Time", "Rpm"};
  const char* stepCaptions[] = {"MPH", "Feet", "Time, s", "Engine RPM"};
  // The step rows use three columns: a fixed caption, the current value and the baseline value.
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(new QLabel(Q(stepCaptions[i]), this), row, 0);
    auto* value = NamedLabel(this, stepNames[i]);
    grid->addWidget(value, row, 1);
    grid->addWidget(NamedLabel(this, (std::string("Baseline") + stepNames[i]).c_str()), row, 2);
    ++row;
  }
  left->addLayout(grid);
  body->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  gauges_ = new PictureView(PictureView::Fit::kKeepAspect, this);
  gauges_->setMinimumSize(360, 300);
  right->addWidget(gauges_, 1);
  auto* corners = new QGridLayout;
  const char* corner[] = {"LF", "RF", "LR", "RR"};
  // The corner order LF, RF, LR, RR is the index order Refresh uses for t.loads and t.deflections.
  for (int c = 0; c < 4; ++c) {
    corners->addWidget(new QLabel(Q(corner[c]), this), 0, c);
    loads_[c] = NamedLabel(this, (std::string("Load") + corner[c]).c_str());
    deflections_[c] = NamedLabel(this, (std::string("Deflection") + corner[c]).c_str());
    corners->addWidget(loads_[c], 1, c);
    corners->addWidget(deflections_[c], 2, c);
  }
  right->addLayout(corners);
  right->addWidget(NamedLabel(this, "Percents"));
  right->addWidget(NamedLabel(this, "CarLengths"));
  right->addWidget(NamedLabel(this, "BaselineCaption"));
  body->addLayout(right, 1);
  layout->addLayout(body, 1);

  // The timer drives one step per timeout. Each AfterCommand restarts it with the model's current
  // interval, so a pace change takes effect from the next step.
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] {
    model_.Tick();
    AfterCommand();
  });
  resize(1000, 680);
}

QLabel* AnalyzeSuspensionWindow::Label(const char* name) const { return findChild<QLabel*>(Q(name)); }

// The model is opened before exec, so the first paint already shows the opened replay.
void AnalyzeSuspensionWindow::Start() {
  model_.Open();
  AfterCommand();
}

// The timer is stopped before any pending tip is shown, so no step runs behind it. Afterwards the
// timer restarts only if the model is still continuous and the window is not closing.
void AnalyzeSuspensionWindow::AfterCommand() {
  Refresh();
  if (auto tip = model_.TakePendingTip()) {
    timer_->stop();
    QtTipDisplay display(*app_.ports.dialogs, this, {});
    ShowHelpTip(app_.core.config.tips, display, *tip);
  }
  if (model_.Continuous() && !closing_) {
    timer_->start(model_.TimerIntervalMs());
  } else {
    timer_->stop();
  }
}

void AnalyzeSuspensionWindow::Refresh() {
  const AnalyzeTexts& t = model_.Texts();
  // Each text also becomes the label's accessible name, so screen readers announce the current
  // value.
  auto set = [this](const char* name, const std::string& text) {
    if (QLabel* l = Label(name)) {
      l->setText(Q(text));
      l->setAccessibleName(Q(text));
    }
  };
  set("Roll", t.roll);
  set("Dive", t.dive);
  set("RtCamber", t.rightCamber);
  set("LtCamber", t.leftCamber);
  set("Bank", t.bank);
  set("Mph", t.mph);
  set("Distance", t.distance);
  set("Time", t.time);
  set("Rpm", t.rpm);
  set("BaselineRoll", t.baselineRoll);
  set("BaselineDive", t.baselineDive);
  set("BaselineRtCamber", t.baselineRightCamber);
  set("BaselineLtCamber", t.baselineLeftCamber);
  set("BaselineMph", t.baselineMph);
  set("BaselineDistance", t.baselineDistance);
  set("BaselineTime", t.baselineTime);
  set("BaselineRpm", t.baselineRpm);
  set("CarLengths", t.carLengths);
  set("BaselineCaption", t.baselineShown ? t.baselineCaption : std::string());
  set("Percents", t.rearPercent.empty()
                      ? std::string()
                      : "Rear " + t.rearPercent + " %   Left " + t.leftPercent + " %   Cross " +
                            t.crossPercent + " %   Throttle " + t.throttle + "   Brake " + t.brake);
  // When rearPercent is empty the whole Percents line is blanked, whatever the other percentages
  // hold.
  const char* corner[] = {"LF", "RF", "LR", "RR"};
  for (int c = 0; c < 4; ++c) {
    // Loads gain a " lb" suffix on screen. Deflections are shown exactly as the model formats
    // them.
    loads_[c]->setText(Q(t.loads[c] + " lb"));
    loads_[c]->setAccessibleName(Q(std::string(corner[c]) + " load " + t.loads[c] + " lb"));
    deflections_[c]->setText(Q(t.deflections[c]));
    deflections_[c]->setAccessibleName(Q(std::string(corner[c]) + " deflection " + t.deflections[c]));
  }
  // The views are handed pointers to pictures the model keeps. update() then asks for a repaint,
  // because the picture may have changed without the pointer changing.
  front_->SetPicture(&model_.FrontView());
  gauges_->SetPicture(&model_.Gauges());
  gauges_->setAccessibleName(Q("Gauges: loads LF " + t.loads[0] + ", RF " + t.loads[1] + ", LR " +
                               t.loads[2] + ", RR " + t.loads[3] + " lb; " + t.roll + "; " + t.dive));
  front_->update();
  gauges_->update();
  faster_->setEnabled(model_.FasterEnabled());
  slower_->setEnabled(model_.SlowerEnabled());
  extension_->setChecked(model_.ExtensionLines());
  noExtension_->setChecked(!model_.ExtensionLines());
  asTruck_->setChecked(model_.DrawAsTruck());
  asCar_->setChecked(!model_.DrawAsTruck());
  showBaseline_->setChecked(model_.ShowingBaseline());
  hideBaseline_->setChecked(!model_.ShowingBaseline());
  // The button caption is the only on-screen sign that the replay is running.
  continuous_->setText(model_.Continuous() ? QStringLiteral("Continuous (running)")
                                           : QStringLiteral("Continuous"));
}

// The replay is held and the timer stopped before the comment is asked for. A cancelled comment
// returns with the replay still held. grab() captures the window as it looks now, and that image
// is printed on a landscape page.
void AnalyzeSuspensionWindow::PrintWindow() {
  model_.Hold();
  timer_->stop();
  std::optional<std::string> comment = AskPrintedComment(*app_.ports.dialogs);
  if (!comment) return;
  const QPixmap image = grab();
  PrintPage page;
  page.lines = {"Analyze Suspension",
                PrintFooter(app_.core.specs.DisplayName(kKindVehicle), *app_.ports.clock, *comment)};
  page.picture = PrintPictureOf(image);
  PrintDocument document;
  document.title = "Analyze Suspension";
  document.landscape = true;
  document.pages.push_back(std::move(page));
  PrintAndReport(*app_.ports.printer, *app_.ports.dialogs, document);
}

// Keys handled here end in AfterCommand. Any other key goes to QDialog and returns early, skipping
// the refresh.
void AnalyzeSuspensionWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
      model_.StepAhead();
      break;
    case Qt::Key_Left:
      model_.StepBack();
      break;
    case Qt::Key_Space:
      if (model_.Continuous())
        model_.Hold();
      else
        model_.RunContinuous();
      break;
    case Qt::Key_Escape:
      if (model_.Back()) close();
      break;
    default:
      QDialog::keyPressEvent(event);
      return;
  }
  AfterCommand();
}

// Esc arrives here as well: it is Back, not an unasked close.
void AnalyzeSuspensionWindow::reject() {
  // Unlike QDialog::reject, this closes only when Back says so. Otherwise the window stays open
  // and AfterCommand keeps the replay going.
  if (model_.Back()) close();
  AfterCommand();
}

// The model may refuse to close. The event is then ignored, and AfterCommand restarts the timer if
// the replay is continuous. On acceptance, closing_ is set before done() ends the exec loop, so no
// later AfterCommand restarts the timer.
void AnalyzeSuspensionWindow::closeEvent(QCloseEvent* event) {
  timer_->stop();
  if (!model_.Close()) {
    event->ignore();
    AfterCommand();
    return;
  }
  closing_ = true;
  event->accept();
  QDialog::done(QDialog::Accepted);
}

// Another window of the program taking the focus only holds the replay.
void AnalyzeSuspensionWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Only losing activation while the replay runs has any effect here. Regaining the focus does not
  // resume it.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && model_.Continuous()) {
    model_.Hold();
    timer_->stop();
    Refresh();
  }
}

// The window lives on the stack, and Start runs before exec so the replay is open when the window
// first shows.
void ShowAnalyzeSuspension(AppState& app, QWidget* parent) {
  AnalyzeSuspensionWindow window(app, parent);
  window.Start();
  window.exec();
}

}  // namespace ovw
