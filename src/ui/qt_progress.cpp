// Calculation progress window; Update lets the event loop run so Cancel is seen.
#include "ui/qt_progress.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/text_number.h"
#include "ui/qt_text.h"

namespace ovw {

QtProgress::QtProgress(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Calculation Progress"));
  // While a calculation or a search runs, only its Cancel acts: a second calculation, or another
  // car opened under a match, would pull the specs from under the run.
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  explanation_ = new QLabel(this);
  explanation_->setWordWrap(true);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 1000);
  bar_->setTextVisible(false);
  auto* numbers = new QHBoxLayout;
  distance_ = new QLabel(this);
  pass_ = new QLabel(this);
  numbers->addWidget(distance_);
  numbers->addStretch();
  numbers->addWidget(pass_);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  layout->addWidget(explanation_);
  layout->addWidget(bar_);
  layout->addLayout(numbers);
  layout->addWidget(cancel_, 0, Qt::AlignHCenter);
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  resize(420, 160);
}

void QtProgress::Begin(const std::string& explanation) {
  cancelled_ = false;
  explanation_->setText(Q(explanation));
  bar_->setValue(0);
  distance_->clear();
  pass_->clear();
  show();
  raise();
  QApplication::processEvents();
}

void QtProgress::Update(double fraction, double distanceFt, int pass) {
  if (!std::isfinite(fraction)) fraction = 0;
  bar_->setValue(static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 1000)));
  if (std::isfinite(distanceFt))
    distance_->setText(QStringLiteral("Distance: %1 ft").arg(Q(FormatNumber(distanceFt, "####0"))));
  pass_->setText(pass > 0 ? QStringLiteral("Pass # %1").arg(pass) : QString());
  QApplication::processEvents();
}

void QtProgress::reject() {
  // Esc and the close box mean Cancel; the window goes when the run has stopped.
  cancelled_ = true;
}

void QtProgress::End() {
  hide();
  QApplication::processEvents();
}

}  // namespace ovw
