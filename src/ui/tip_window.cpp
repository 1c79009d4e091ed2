// The help-tip window and its pointer lines (see tip_window.h).
#include "ui/tip_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt_text.h"

namespace ovw {

namespace {

// A transparent layer over a window on which the pointer lines are drawn, from the tip window's
// nearest corner to the middle of each target.
class PointerOverlay : public QWidget {
 public:
  // The overlay is a child of the target's window and covers its whole rect when made. It lets
  // mouse clicks through to the widgets beneath and is raised above the siblings that exist at
  // that moment.
  PointerOverlay(QWidget* window, QWidget* tip, std::vector<QPointer<QWidget>> targets)
      : QWidget(window), tip_(tip), targets_(std::move(targets)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    raise();
    show();
  }

 protected:
  // The tip is held by QPointer, so painting stops once the tip is gone. The tip's frame is mapped
  // into overlay coordinates. Targets that were deleted, or that sit in another window, are
  // skipped because each overlay serves only its own window.
  void paintEvent(QPaintEvent*) override {
    if (!tip_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    const QRect tipRect(mapFromGlobal(tip_->frameGeometry().topLeft()), tip_->frameGeometry().size());
    for (const auto& target : targets_) {
      if (!target || target->window() != parentWidget()) continue;
      // Clamping the target's centre into the tip rect gives the nearest edge point. For example,
      // with the tip spanning x 100..300 and the centre at x 450, y 80 (inside its height), the
      // start is (300, 80), a flat line. When the centre is inside the tip, the line has zero
      // length.
      const QPoint end = mapFromGlobal(target->mapToGlobal(target->rect().center()));
      // Start at the point of the tip's edge nearest to the target.
      const QPoint start(std::clamp(end.x(), tipRect.left(), tipRect.right()),
                         std::clamp(end.y(), tipRect.top(), tipRect.bottom()));
      painter.drawLine(start, end);
      painter.drawEllipse(end, 4, 4);
    }
  }

 private:
  QPointer<QWidget> tip_;
  std::vector<QPointer<QWidget>> targets_;
};

}  // namespace

// Targets are kept as QPointer, so one deleted while the tip is open reads as null everywhere it
// is used.
TipWindow::TipWindow(const TipContent& content, Dialogs& dialogs, std::vector<QWidget*> targets,
                     QWidget* parent)
    : QDialog(parent), content_(content), dialogs_(dialogs) {
  for (QWidget* t : targets) targets_.emplace_back(t);
  setObjectName(QStringLiteral("TipWindow"));
  setWindowTitle(Q(content.title));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(Q(content.text), this);
  text->setObjectName(QStringLiteral("TipText"));
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  text->setMinimumWidth(360);
  text->setMaximumWidth(460);
  // The small type is 88% of the label's font size, so 9 pt becomes 7.92 pt.
  if (content.smallType) {
    QFont small = text->font();
    small.setPointSizeF(small.pointSizeF() * 0.88);
    text->setFont(small);
  }
  layout->addWidget(text);

  dontShow_ = new QCheckBox(Q(kDontShowAgainCaption), this);
  layout->addWidget(dontShow_);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(Q(content.okCaption), this);
  ok_->setDefault(true);
  no_ = new QPushButton(QStringLiteral("No"), this);
  // No is always created and laid out but shown only when the content asks for it.
  no_->setVisible(content.noButton);
  help_ = new QPushButton(QStringLiteral("Help"), this);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(no_);
  buttons->addWidget(help_);
  layout->addLayout(buttons);

  // The answer records the button and the check box before accept(), because Answer() is read
  // after exec returns.
  connect(ok_, &QPushButton::clicked, this, [this] {
    answer_ = {TipButton::kOk, dontShow_->isChecked()};
    accept();
  });
  connect(no_, &QPushButton::clicked, this, [this] {
    answer_ = {TipButton::kNo, dontShow_->isChecked()};
    accept();
  });
  connect(help_, &QPushButton::clicked, this, [this] { dialogs_.Message("", TipHelpText(content_.tip)); });
  // Closing the window with its close box counts as OK.
  connect(this, &QDialog::rejected, this, [this] { answer_ = {TipButton::kOk, dontShow_->isChecked()}; });
}

// The overlays are children of the target windows, not of this dialog, so they would outlive the
// tip and keep drawing. A QPointer whose window already destroyed it yields null, and deleting
// null does nothing.
TipWindow::~TipWindow() {
  for (auto& overlay : overlays_) delete overlay.data();
}

// The window is placed beside the target on every show. Overlays are made only once, one for each
// distinct window that holds a live target.
void TipWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceBesideTarget();
  if (content_.pointerLines && overlays_.empty()) {
    std::vector<QWidget*> windows;
    for (const auto& t : targets_) {
      if (t && std::find(windows.begin(), windows.end(), t->window()) == windows.end())
        windows.push_back(t->window());
    }
    for (QWidget* w : windows) overlays_.emplace_back(new PointerOverlay(w, this, targets_));
  }
}

// Repainting the overlays on every move keeps each line's start on the tip's nearest edge.
void TipWindow::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  UpdatePointerLines();
}

void TipWindow::UpdatePointerLines() {
  for (auto& overlay : overlays_) {
    if (overlay) overlay->update();
  }
}

// Example: a target spanning x 900..1099, a tip 300 wide and a screen right edge of 1279. First x
// = 1099 + 40 = 1139, but 1139 + 300 > 1279, so x = max(left, 900 − 300 − 40) = 560. y is then
// clamped so the tip's bottom stays on screen. The inner max keeps the top edge when the tip is
// taller than the area.
void TipWindow::PlaceBesideTarget() {
  QWidget* target = targets_.empty() ? nullptr : targets_.front().data();
  if (!target) return;
  adjustSize();
  // A target with no screen leaves the area invalid, so the position is used unclamped.
  const QRect area = target->screen() ? target->screen()->availableGeometry() : QRect();
  const QRect t(target->mapToGlobal(QPoint(0, 0)), target->size());
  // To the right of the target, a little below its top; to its left when there is no room.
  QPoint at(t.right() + 40, t.top() + 20);
  if (area.isValid() && at.x() + width() > area.right())
    at.setX(std::max(area.left(), t.left() - width() - 40));
  if (area.isValid()) {
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
  }
  move(at);
}

// The window is modal. The answer is read after exec returns, whether the window closed by OK, No
// or the close box.
TipAnswer QtTipDisplay::Show(const TipContent& content) {
  TipWindow window(content, dialogs_, targets_, parent_);
  window.exec();
  return window.Answer();
}

}  // namespace ovw
