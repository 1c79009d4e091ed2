// The print options window and the spec screens on paper (see print_options_window.h).
#include "ui/print_options_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/print_layout.h"
#include "screens/print_comment.h"
#include "ui/conditions_screen_window.h"
#include "ui/engine_screen_window.h"
#include "ui/front_screen_window.h"
#include "ui/qt_printer.h"
#include "ui/qt_text.h"
#include "ui/rear_screen_window.h"
#include "ui/vehicle_screen_window.h"

namespace ovw {

namespace {

// Empties what the screen shows in its fields, without a word to the model, so the specs stay.
void BlankFields(SpecScreenWindow& window) {
  // Clears the widget of every field in the screen's model, whatever kind it is; the signal
  // blocker keeps the clear from reaching the change handlers, so the stored specs are unchanged.
  for (const SpecField& f : window.Model().Fields()) {
    QWidget* w = window.FieldWidget(f.spec);
    const QSignalBlocker blocker(w);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->clear();
    if (auto* label = qobject_cast<QLabel*>(w)) label->clear();
    // An index of -1 leaves a combo box with no selection.
    if (auto* list = qobject_cast<QComboBox*>(w)) list->setCurrentIndex(-1);
  }
}

}  // namespace

// Builds a window that is never shown for each call; a worksheet gets no footer, a filled page
// gets a footer with the vehicle name and the clock.
std::optional<PrintPage> QtScreenPrinter::RenderScreen(int screen, bool worksheet) {
  const std::string vehicle = state_.core.specs.DisplayName(kKindVehicle);
  Clock& clock = *state_.ports.clock;
  const std::string footer = worksheet ? std::string() : PrintFooter(vehicle, clock, "");
  switch (screen) {
    case kPrintEngine: {
      EngineScreenWindow window(state_);
      if (worksheet) {
        BlankFields(window);
        // The power curve grid and the comment box are cleared cell by cell under signal blockers,
        // as BlankFields does for the fields; the cc and liter displays are cleared as well.
        for (int r = 0; r < kPowerCurveRows; ++r) {
          for (int c = 0; c < kEngineColumns; ++c) {
            const QSignalBlocker blocker(window.CellEdit(r, c));
            window.CellEdit(r, c)->clear();
          }
        }
        const QSignalBlocker blocker(window.CommentBox());
        window.CommentBox()->clear();
        window.CcDisplay()->clear();
        window.LiterDisplay()->clear();
        return window.RenderForPrint(footer);
      }
      // The filled engine page carries the engine comment in its footer instead of the shared
      // footer.
      return window.RenderForPrint(PrintFooter(vehicle, clock, "", window.Engine().EngineComment()));
    }
    case kPrintVehicle: {
      VehicleScreenWindow window(state_);
      if (worksheet) {
        BlankFields(window);
        // The four corner weights are cleared separately after the model's fields.
        for (int corner = 0; corner < 4; ++corner) window.CornerWeight(corner)->clear();
      }
      return window.RenderForPrint(footer);
    }
    case kPrintConditions: {
      ConditionsScreenWindow window(state_, {});
      if (worksheet) BlankFields(window);
      return window.RenderForPrint(footer);
    }
    case kPrintFront: {
      FrontScreenWindow window(state_);
      // Front and rear screens are not blanked here; RenderPage is handed the worksheet flag and
      // the comments the screen's model prints.
      return window.RenderPage(window.Front().PrintComments("", worksheet, &clock), worksheet);
    }
    case kPrintRear: {
      RearScreenWindow window(state_);
      return window.RenderPage(window.Rear().PrintComments(worksheet, &clock), "", worksheet);
    }
    // An unknown screen number yields no page.
    default:
      return std::nullopt;
  }
}

PrintOptionsWindow::PrintOptionsWindow(AppState& state, PrintOptionsStart start, QWidget* parent)
    : QDialog(parent), state_(state), screens_(state), model_(state, screens_, start) {
  setObjectName(QStringLiteral("frmPrintOptions"));
  setWindowTitle(QString::fromUtf8(kPrintOptionsTitle));
  setAccessibleName(QString::fromUtf8(kPrintOptionsTitle));
  auto* layout = new QVBoxLayout(this);

  auto* contents = new QGroupBox(QStringLiteral("Print"), this);
  auto* contentsLayout = new QVBoxLayout(contents);
  // Captions and accessible names follow the order results, notes, specs, comments, history, which
  // ShowChoices and ReadChoices index by position 0 to 4.
  const char* captions[5] = {
      "&Results table (track, lap time, MPH, notes summary)", "&Notes",
      "Vehicle &Specs (engine, vehicle, running conditions, front and rear suspension)", "Vehicle &Comments",
      "&History Log (last 25 tests)"};
  const char* names[5] = {"Results table", "Notes", "Vehicle specs", "Vehicle comments", "History log"};
  for (std::size_t i = 0; i < 5; ++i) {
    content_[i] = new QCheckBox(QString::fromUtf8(captions[i]), contents);
    content_[i]->setAccessibleName(QString::fromUtf8(names[i]));
    contentsLayout->addWidget(content_[i]);
  }
  layout->addWidget(contents);

  auto* blank = new QGroupBox(QStringLiteral("Blank Worksheets"), this);
  auto* blankLayout = new QHBoxLayout(blank);
  // One check box per spec screen, indexed by screen number to match choices.worksheets.
  for (int s = 0; s < kPrintScreenCount; ++s) {
    auto* box = new QCheckBox(QString::fromUtf8(PrintScreenName(s)), blank);
    box->setAccessibleName(QString::fromUtf8(PrintScreenName(s)) + QStringLiteral(" worksheet"));
    worksheets_[static_cast<std::size_t>(s)] = box;
    blankLayout->addWidget(box);
  }
  layout->addWidget(blank);

  auto* page = new QGroupBox(QStringLiteral("Page"), this);
  auto* pageLayout = new QHBoxLayout(page);
  portrait_ = new QRadioButton(QStringLiteral("P&ortrait"), page);
  landscape_ = new QRadioButton(QStringLiteral("&Landscape"), page);
  portrait_->setAccessibleName(QStringLiteral("Portrait"));
  landscape_->setAccessibleName(QStringLiteral("Landscape"));
  pageLayout->addWidget(portrait_);
  pageLayout->addWidget(landscape_);
  pageLayout->addStretch();
  layout->addWidget(page);

  auto* buttons = new QHBoxLayout;
  print_ = new QPushButton(QStringLiteral("&Print"), this);
  pdf_ = new QPushButton(QStringLiteral("Save as P&DF..."), this);
  auto* setup = new QPushButton(QStringLiteral("Printer Se&tup..."), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  print_->setAccessibleName(QStringLiteral("Print"));
  pdf_->setAccessibleName(QStringLiteral("Save as PDF"));
  setup->setAccessibleName(QStringLiteral("Printer Setup"));
  cancel->setAccessibleName(QStringLiteral("Cancel"));
  // Enter prints; Esc cancels (the dialog's own reject).
  print_->setDefault(true);
  print_->setAutoDefault(true);
  // With auto-default off on the other buttons, Enter stays on Print even when one of them has
  // focus.
  for (QPushButton* b : {pdf_, setup, cancel}) b->setAutoDefault(false);
  buttons->addStretch();
  for (QPushButton* b : {print_, pdf_, setup, cancel}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(print_, &QPushButton::clicked, this, [this] { PrintNow(); });
  connect(pdf_, &QPushButton::clicked, this, [this] { SavePdf(); });
  // Printer Setup first stores the boxes in the model, passes the orientation as 1 for portrait or
  // 2 for landscape, then shows the orientation the setup returns.
  connect(setup, &QPushButton::clicked, this, [this] {
    ReadChoices();
    int orientation = model_.Choices().landscape ? 2 : 1;
    RunPrinterSetup(*state_.ports.printer, orientation);
    model_.Choices().landscape = orientation == 2;
    ShowChoices();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Tab order: the contents, the worksheets, the page, the buttons.
  QWidget* previous = nullptr;
  // Each widget is linked after the one before it, giving the order written below; the first call
  // only records its widget.
  auto chain = [&previous, this](QWidget* w) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  };
  for (QCheckBox* b : content_) chain(b);
  for (QCheckBox* b : worksheets_) chain(b);
  chain(portrait_);
  chain(landscape_);
  for (QPushButton* b : {print_, pdf_, setup, cancel}) chain(b);

  // Shows the model's starting choices, which depend on start, before the first content box takes
  // the focus.
  ShowChoices();
  content_[0]->setFocus();
}

void PrintOptionsWindow::Open(AppState& state, PrintOptionsStart start, QWidget* parent) {
  // The window lives on the stack, so exec blocks until Print, Save as PDF or Cancel closes it.
  PrintOptionsWindow window(state, start, parent);
  window.exec();
}

void PrintOptionsWindow::ShowChoices() {
  const PrintChoices& c = model_.Choices();
  const bool flags[5] = {c.results, c.notes, c.specs, c.comments, c.history};
  for (std::size_t i = 0; i < 5; ++i) content_[i]->setChecked(flags[i]);
  for (std::size_t s = 0; s < worksheets_.size(); ++s) worksheets_[s]->setChecked(c.worksheets[s]);
  landscape_->setChecked(c.landscape);
  portrait_->setChecked(!c.landscape);
}

void PrintOptionsWindow::ReadChoices() {
  // Copies the boxes back into the model; Print, Save as PDF and Printer Setup call this first, so
  // Prepare and the setup see what is ticked.
  PrintChoices& c = model_.Choices();
  c.results = content_[0]->isChecked();
  c.notes = content_[1]->isChecked();
  c.specs = content_[2]->isChecked();
  c.comments = content_[3]->isChecked();
  c.history = content_[4]->isChecked();
  for (std::size_t s = 0; s < worksheets_.size(); ++s) c.worksheets[s] = worksheets_[s]->isChecked();
  c.landscape = landscape_->isChecked();
}

void PrintOptionsWindow::PrintNow() {
  ReadChoices();
  // The wait cursor covers only building the document and is restored before any printer dialog
  // appears.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::optional<PrintDocument> doc = model_.Prepare();
  QApplication::restoreOverrideCursor();
  // No document from Prepare leaves the window open.
  if (!doc) return;
  // Only a printed result closes the window; any other result leaves the choices in place for
  // another try.
  if (PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, *doc) == PrintResult::Printed) accept();
}

void PrintOptionsWindow::SavePdf() {
  ReadChoices();
  std::optional<PrintDocument> doc = model_.Prepare();
  if (!doc) return;
  // The suggested name is printout.pdf in the user folder; a cancelled or empty choice returns
  // with the window still open.
  std::optional<std::string> path = state_.ports.fileDialogs->ChooseSaveFile(
      "Save Printout as PDF", (state_.core.folder.UserRoot() / "printout.pdf").string(),
      "PDF document (*.pdf)");
  if (!path || path->empty()) return;
  std::string file = *path;
  // Appends .pdf unless the name already ends with it in any case: report.PDF stays, report
  // becomes report.pdf, and a name under four characters always gets the suffix.
  if (file.size() < 4 || QString::fromStdString(file).right(4).toLower() != QStringLiteral(".pdf"))
    file += ".pdf";
  const std::string failure = QtPrinter::WritePdf(file, *doc);
  // A write failure is shown as a warning and the window stays open.
  if (!failure.empty()) {
    state_.ports.dialogs->Message("Print", "The printout could not be made.\n\n" + failure, Icon::Warning);
    return;
  }
  accept();
}

}  // namespace ovw
