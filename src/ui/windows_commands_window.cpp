// The "Summary of Windows Commands" window (see windows_commands_window.h).
#include "ui/windows_commands_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/comment_box.h"
#include "ui/qt_text.h"
#include "ui/tip_window.h"

namespace ovw {

namespace {

// Fixed x layout: captions start at 20, fields span 200..369 and notes span 470..799, inside the
// fixed width of 830.
constexpr int kMenuLeft = 20;
constexpr int kFieldLeft = 200;
constexpr int kFieldWidth = 170;
constexpr int kNoteLeft = 470;
constexpr int kNoteWidth = 330;

}  // namespace

WindowsCommandsWindow::WindowsCommandsWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("WindowsCommands"));
  setWindowTitle(Q(kWindowsCommandsTitle));
  // The fixed size keeps every absolute geometry below valid.
  setFixedSize(830, 640);

  auto* intro = new QLabel(Q(kWindowsCommandsIntro), this);
  intro->setWordWrap(true);
  intro->setGeometry(kMenuLeft, 10, 790, 40);
  QFont bold = intro->font();
  bold.setBold(true);
  intro->setFont(bold);

  auto* menu = new QGroupBox(QStringLiteral("Example Specs"), this);
  // The group box spans x 12..441 and y 56..575. It is created before the rows, so the mock
  // widgets sit above it.
  menu->setGeometry(kMenuLeft - 8, 56, kFieldLeft + kFieldWidth + 60, 520);

  int y = 80;
  // spec lays one row at y. The field is reparented to the dialog. The note starts 6 px higher and
  // is at least 46 tall. The pair is recorded for paintEvent, and y advances by max(height, 34) +
  // 18. With default rows y goes 80, 132, 184, … 392. Comments at 444 is 70 tall and adds 88, so
  // Back lands at 532 and ends at 557, inside the box.
  auto spec = [&](const char* caption, QWidget* field, const char* note, int height = 26) {
    auto* label = new QLabel(Q(caption), this);
    label->setGeometry(kMenuLeft, y, kFieldLeft - kMenuLeft - 8, height);
    field->setParent(this);
    field->setGeometry(kFieldLeft, y, kFieldWidth, height);
    auto* explain = new QLabel(Q(note), this);
    explain->setWordWrap(true);
    explain->setStyleSheet(QStringLiteral("QLabel { color: #00007f; }"));
    explain->setGeometry(kNoteLeft, y - 6, kNoteWidth, std::max(height + 12, 46));
    pointers_.emplace_back(explain, field);
    y += std::max(height, 34) + 18;
  };

  auto* type = new QComboBox;
  type->addItems({QStringLiteral("Use Specs Below"), QStringLiteral("Pick an Example")});
  spec("Type", type,
       "A 'Type' list: 'Use Specs Below' lets you type the specs below; 'Pick an Example' fills them in from "
       "a typical example and greys them out.");

  auto* pick = new QComboBox;
  pick->addItems(
      {QStringLiteral("Race Tire"), QStringLiteral("Street Radial"), QStringLiteral("Drag Slick")});
  spec("Rear Tire Type", pick, "A pick-list: click on the arrow and click on one of the items offered.");

  auto* editable = new QComboBox;
  editable->setEditable(true);
  editable->addItems({QStringLiteral("4.11"), QStringLiteral("5.43"), QStringLiteral("6.20")});
  spec("Axle Ratio", editable,
       "A pick-list that also takes typed text: pick an item, or type your own value.");

  auto* text = new QLineEdit(QStringLiteral("2850"));
  spec(
      "Vehicle Weight, lbs", text,
      "A text box: click in it, type the value and press Enter (or the Down arrow) to go on to the next spec.");

  auto* clc = new QPushButton(QStringLiteral("Clc"));
  spec("% Cross Weight", clc,
       "A calculation button: opens a menu that figures this spec from things you can measure.");

  auto* disabled = new QLineEdit(QStringLiteral(".35"));
  disabled->setEnabled(false);
  spec(
      "Drag Coefficient", disabled,
      "A disabled (grey) spec: set by another choice, for example a 'Type'.  Change that choice to change it.");

  auto* output = new QLabel(QStringLiteral("2.5"));
  output->setFrameShape(QFrame::Panel);
  output->setFrameShadow(QFrame::Sunken);
  spec("Stagger, in", output,
       "A calculated output: worked out from your other specs.  Click on it for its definition.");

  // The comment box is made without a parent; spec then reparents it to the dialog.
  auto* scrolling = new CommentBox(
      QStringLiteral(
          "Comments about this car:\nSpring change before the feature.\nScaled at 2850 lbs with driver.\nTire pressures "
          "12 / 14 / 16 / 18."),
      nullptr);
  spec("Comments", scrolling,
       "A scrolling text box: type notes; use the slide bar at its right to see all of them.", 70);

  // This Back button is connected to nothing; only OK and Cancel below close the window.
  auto* backs = new QPushButton(QStringLiteral("Back"));
  spec("", backs, "Buttons and menu items across the top: 'Back' closes the screen, 'Help' explains it.");

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  ok->setGeometry(600, 596, 90, 30);
  cancel->setGeometry(710, 596, 90, 30);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Lines are painted on the dialog after the base class, in the gap between each field and its
// note. Example: the weight row at y 236 has its note top at 230, so a line runs from (466, 244)
// to 4 px right of the field, (373, 249), where a dot of radius 3 marks it.
void WindowsCommandsWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 0, 255), 1.5));
  for (const auto& [note, field] : pointers_) {
    const QPoint from(note->geometry().left() - 4, note->geometry().top() + 14);
    const QPoint to(field->geometry().right() + 4, field->geometry().center().y());
    painter.drawLine(from, to);
    painter.drawEllipse(to, 3, 3);
  }
}

// The tip display has no targets, so the tip is not placed beside anything and draws no pointer
// lines. The commands window opens only when WantsWindowsIntro accepts the tip's answer.
void OfferIntroToChangingSpecs(TipFlags& flags, Dialogs& dialogs, QWidget* parent) {
  QtTipDisplay display(dialogs, parent);
  if (WantsWindowsIntro(ShowHelpTip(flags, display, kTipIntroToChangingSpecs))) {
    WindowsCommandsWindow window(parent);
    window.exec();
  }
}

}  // namespace ovw
