// The window that ends Match Lap Times (see match_end_window.h).
#include "ui/match_end_window.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace ovw {

namespace {

// Maps a match colour to a text colour. kBlack, and any value outside the enum, fall through to
// black.
QColor ColourOf(MatchColour colour) {
  switch (colour) {
    case MatchColour::kRed:
      return Qt::red;
    case MatchColour::kBlue:
      return Qt::blue;
    case MatchColour::kBlack:
      break;
  }
  return Qt::black;
}

// Only the WindowText role changes, so the text is recoloured while the rest of the palette stays
// as it was.
void Paint(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QLabel* Bold(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// A right-aligned value cell. Its text is also set as its accessible name.
QLabel* Cell(const std::string& text, QWidget* parent) {
  auto* label = new QLabel(Q(text), parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setAccessibleName(Q(text));
  return label;
}

}  // namespace

// CustomizeWindowHint with only the title and close hints gives a title bar and a close box, but
// no minimise or maximise buttons.
MatchEndWindow::MatchEndWindow(const MatchEndReport& report, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      report_(report),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("frmMatchEnd"));
  setWindowTitle(QString::fromUtf8(kMatchEndTitle));
  setModal(true);
  auto* outer = new QVBoxLayout(this);

  auto* performance = new QFrame(this);
  performance->setFrameShape(QFrame::StyledPanel);
  auto* perf = new QGridLayout(performance);
  perf->setHorizontalSpacing(24);
  // The headers start at column 1, leaving column 0 free for the two row names below them.
  for (int c = 0; c < 3; ++c) {
    QLabel* head = Bold(QString::fromUtf8(kMatchPerformanceColumns[c]), performance);
    head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    perf->addWidget(head, 0, c + 1);
  }
  perf->addWidget(new QLabel(QString::fromUtf8(kSpecifiedPerfRow), performance), 1, 0);
  perf->addWidget(new QLabel(QString::fromUtf8(kObtainedPerfRow), performance), 2, 0);
  // For each of the three columns, the specified value goes in row 1 and the obtained value in row
  // 2. The obtained labels are kept in obtained_ and named Obtained0 to Obtained2.
  for (int c = 0; c < 3; ++c) {
    perf->addWidget(Cell(report.performance.specified[c], performance), 1, c + 1);
    obtained_[c] = Cell(report.performance.obtained[c], performance);
    obtained_[c]->setObjectName(QStringLiteral("Obtained%1").arg(c));
    // The colour's name is stored as a dynamic property as well as painted, so it can be read back
    // without looking at the palette.
    obtained_[c]->setProperty("matchColour",
                              QString::fromUtf8(MatchColourName(report.performance.colours[c])));
    Paint(obtained_[c], ColourOf(report.performance.colours[c]));
    perf->addWidget(obtained_[c], 2, c + 1);
  }
  outer->addWidget(performance);

  note_ = new QLabel(Q(report.note), this);
  note_->setObjectName(QStringLiteral("MatchNote"));
  outer->addWidget(note_);

  auto* specs = new QFrame(this);
  specs->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(specs);
  grid->setHorizontalSpacing(24);
  for (int c = 0; c < 3; ++c) {
    QLabel* head = Bold(QString::fromUtf8(kMatchSpecColumns[c]), specs);
    // The first header is left-aligned over the spec names; the old and new headers are
    // right-aligned to match their value cells.
    if (c > 0) head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(head, 0, c);
  }
  int row = 1;
  // One row is added per spec, starting under the headers. An empty list leaves only the headers.
  for (const MatchSpecRow& r : report.specs) {
    grid->addWidget(new QLabel(Q(r.name), specs), row, 0);
    grid->addWidget(Cell(r.oldText, specs), row, 1);
    grid->addWidget(Cell(r.newText, specs), row, 2);
    ++row;
  }
  outer->addWidget(specs);

  important_ = new QLabel(QString::fromUtf8(kMatchImportantNote), this);
  important_->setObjectName(QStringLiteral("ImportantNote"));
  important_->setWordWrap(true);
  Paint(important_, Qt::red);
  outer->addWidget(important_);

  auto* buttons = new QHBoxLayout;
  keep_ = new QPushButton(QString::fromUtf8(kKeepNewSpecsButton), this);
  return_ = new QPushButton(QString::fromUtf8(kReturnOldSpecsButton), this);
  // With autoDefault off on both buttons, neither becomes the default, so pressing Enter chooses
  // neither option.
  keep_->setAutoDefault(false);
  return_->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(keep_);
  buttons->addWidget(return_);
  buttons->addStretch();
  outer->addLayout(buttons);
  connect(keep_, &QPushButton::clicked, this, [this] {
    // choice_ starts as kReturn, so this button is the only way to get kKeep; every other way out
    // reports a return.
    choice_ = MatchEndChoice::kKeep;
    accept();
  });
  // Esc and the close box reject the window, which is the return to the old specs.
  connect(return_, &QPushButton::clicked, this, [this] {
    choice_ = MatchEndChoice::kReturn;
    reject();
  });
  setMinimumWidth(560);
}

void MatchEndWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The warning appears only once, on the first show, and only when the report carries one.
  if (warned_ || report_.warning.empty()) return;
  warned_ = true;
  // The zero timer defers the message until the window is on screen, so the message appears over
  // it rather than before it.
  QTimer::singleShot(0, this, [this] { dialogs_.Message("", report_.warning, Icon::Warning); });
}

MatchEndChoice QtMatchEndView::Show(const MatchEndReport& report) {
  // The window lives on the stack. exec() blocks until a button, Esc or the close box ends it, and
  // the choice is read before the window is destroyed.
  MatchEndWindow window(report, dialogs_, parent_);
  window.exec();
  return window.Choice();
}

}  // namespace ovw
