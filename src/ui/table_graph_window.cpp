// The table graph window (see table_graph_window.h).
#include "ui/table_graph_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/help_pages.h"
#include "platform/print_layout.h"
#include "screens/lap_graph_screen.h"
#include "ui/graph_export.h"
#include "ui/help_window.h"
#include "ui/picture_view.h"
#include "ui/qt_printer.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

// The graph area of the window: paints the window's picture laid out for its size.
class TableCanvas : public QWidget {
 public:
  // Holds references to the window's graph, options and picture, so it always paints the window's
  // current options.
  TableCanvas(const RcGraph& graph, const TableGraphOptions& options, Picture& picture, QWidget* parent)
      : QWidget(parent), graph_(graph), options_(options), picture_(picture) {
    // The stretched picture covers the whole widget, so Qt need not clear the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
    setAccessibleName(QStringLiteral("Table graph"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The graph is laid out at the widget's current size on every paint, so a resize redraws it at
    // the new size, always in colour.
    LayOutTableGraph(graph_, options_, width(), height(), true, picture_);
    QPainter p(this);
    PaintPicture(p, picture_, PictureFit::kStretch, QRectF(rect()));
  }

 private:
  const RcGraph& graph_;
  const TableGraphOptions& options_;
  Picture& picture_;
};

}  // namespace

TableGraphWindow::TableGraphWindow(AppState& state, RcGraph graph, QWidget* parent)
    : QMainWindow(parent, Qt::Window), state_(state), graph_(std::move(graph)) {
  setObjectName(QStringLiteral("TableGraph"));
  setWindowTitle(QStringLiteral("Graph"));
  // The options start from the saved configuration, but the markers come from the results state.
  TableGraphOptionsFromConfig(state.core.config, options_);
  options_.markers = state.results.tableGraphMarkers;
  canvas_ = new TableCanvas(graph_, options_, picture_, this);
  setCentralWidget(canvas_);

  // Back closes the window; with WA_DeleteOnClose from ShowTableGraph, closing also deletes it.
  connect(menuBar()->addAction(QStringLiteral("Back")), &QAction::triggered, this, &QWidget::close);
  QMenu* print = menuBar()->addMenu(QStringLiteral("Print"));
  connect(print->addAction(QStringLiteral("Print Color")), &QAction::triggered, this,
          [this] { PrintGraph(true); });
  connect(print->addAction(QStringLiteral("Print Black and White")), &QAction::triggered, this,
          [this] { PrintGraph(false); });
  connect(print->addAction(QStringLiteral("Windows Printer Setup")), &QAction::triggered, this,
          [this] { PrinterSetup(); });
  connect(menuBar()->addAction(QStringLiteral("Options")), &QAction::triggered, this,
          [this] { ShowOptions(); });
  QAction* save = menuBar()->addAction(QStringLiteral("Save Graph As..."));
  connect(save, &QAction::triggered, this, [this] {
    // The offered name lies under the user root folder; a cancelled chooser gives no path, and
    // nothing is saved.
    const std::string offered = state_.core.folder.UserRoot().string() + "/Table Graph.png";
    if (const std::optional<QString> target = ChooseGraphFile(*state_.ports.fileDialogs, offered))
      SaveGraph(*target);
  });
  connect(menuBar()->addAction(QStringLiteral("Help")), &QAction::triggered, this, [this] { ShowHelp(); });
  resize(1000, 700);
}

void TableGraphWindow::PrinterSetup() {
  RunPrinterSetup(*state_.ports.printer, state_.core.config.printerOrientation);
}

void TableGraphWindow::ShowHelp() {
  ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kHelpPageGraph, this);
}

void TableGraphWindow::Redraw() {
  // The graph is laid out at once at the canvas size, then a repaint is scheduled, and paintEvent
  // lays it out again.
  LayOutTableGraph(graph_, options_, canvas_->width(), canvas_->height(), true, picture_);
  canvas_->update();
}

void TableGraphWindow::SetOptions(const TableGraphOptions& options) {
  options_ = options;
  // substr cuts each text to its length constant, the same limits the dialog's boxes use; shorter
  // texts stay unchanged.
  options_.title = options_.title.substr(0, kTableGraphTitleLength);
  options_.newName = options_.newName.substr(0, kTableGraphLegendLength);
  options_.baseName = options_.baseName.substr(0, kTableGraphLegendLength);
  // The options go back to the configuration and the markers to the results state, so the next
  // table graph window starts with them.
  TableGraphOptionsToConfig(options_, state_.core.config);
  state_.results.tableGraphMarkers = options_.markers;
  Redraw();
}

void TableGraphWindow::ShowOptions() {
  // The dialog edits a copy; the window's options change here only on OK, though Print Now in the
  // dialog applies them directly.
  TableGraphOptionsDialog dialog(options_, *this);
  if (dialog.exec() == QDialog::Accepted) SetOptions(dialog.Chosen());
}

bool TableGraphWindow::SaveGraph(const QString& path) {
  // The saved size is the canvas size grown to at least 1280 by 800 in each direction: a 1000 by
  // 600 canvas saves at 1280 by 800, a 1500 by 700 one at 1500 by 800.
  const bool ok = SaveGraphFile(path, canvas_->size().expandedTo(QSize(1280, 800)), QString(),
                                [this](double w, double h, Picture& picture) {
                                  LayOutTableGraph(graph_, options_, w, h, true, picture);
                                });
  if (!ok)
    state_.ports.dialogs->Message("", "The graph could not be saved to " + path.toStdString(), Icon::Warning);
  return ok;
}

bool TableGraphWindow::PrintGraph(bool colour) {
  const PrintDocument document =
      GraphPrintDocument(GraphPageLandscape(state_), [this, colour](double w, double h, Picture& page) {
        LayOutTableGraph(graph_, options_, w, h, colour, page);
      });
  // True only when the result is Printed.
  return PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, document) == PrintResult::Printed;
}

TableGraphWindow* ShowTableGraph(AppState& state, RcGraph graph, QWidget* parent) {
  auto* window = new TableGraphWindow(state, std::move(graph), parent);
  // The window deletes itself on close, so the returned pointer is valid only until the window is
  // closed.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->showMaximized();
  return window;
}

// ---- Options for Making Graphs

TableGraphOptionsDialog::TableGraphOptionsDialog(const TableGraphOptions& o, TableGraphWindow& window)
    : QDialog(&window) {
  setWindowTitle(QStringLiteral("Options for Making Graphs"));
  auto* layout = new QVBoxLayout(this);
  // Builds a group box with two radio buttons; first decides which one starts checked. Sharing one
  // box makes the two buttons exclusive.
  auto pair = [&](const char* caption, const char* a, const char* b, QRadioButton*& ra, QRadioButton*& rb,
                  bool first) {
    auto* box = new QGroupBox(QString::fromUtf8(caption), this);
    auto* l = new QVBoxLayout(box);
    ra = new QRadioButton(QString::fromUtf8(a), box);
    rb = new QRadioButton(QString::fromUtf8(b), box);
    (first ? ra : rb)->setChecked(true);
    l->addWidget(ra);
    l->addWidget(rb);
    layout->addWidget(box);
  };
  pair("Printing", "Print in color", "Print in black and white (dashed lines)", colour_, blackWhite_,
       o.printColour);
  // The left button is checked when offsetToRight is false.
  pair("Roll center offset", "Offset toward the car's left (as on the Front Suspension screen)",
       "Offset toward the car's right", left_, right_, !o.offsetToRight);
  markers_ = new QCheckBox(QStringLiteral("Mark each table value on the lines"), this);
  markers_->setChecked(o.markers);
  layout->addWidget(markers_);
  pair("Titles", "Standard titles", "Custom titles", standard_, custom_, !o.customTitles);
  auto* texts = new QGridLayout;
  title_ = new QLineEdit(Q(o.title), this);
  // The max lengths are the same constants SetOptions truncates to.
  title_->setMaxLength(kTableGraphTitleLength);
  newName_ = new QLineEdit(Q(o.newName), this);
  newName_->setMaxLength(kTableGraphLegendLength);
  baseName_ = new QLineEdit(Q(o.baseName), this);
  baseName_->setMaxLength(kTableGraphLegendLength);
  const std::array<std::pair<const char*, QLineEdit*>, 3> rows = {
      {{"Graph title (50 characters max)", title_},
       {"Legend name for \"new\" (15 max)", newName_},
       {"Legend name for \"base\" (15 max)", baseName_}}};
  int r = 0;
  for (const auto& [caption, edit] : rows) {
    texts->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
    texts->addWidget(edit, r++, 1);
    edit->setAccessibleName(QString::fromUtf8(caption));
  }
  layout->addLayout(texts);
  auto* buttons = new QHBoxLayout;
  auto add = [&](const char* caption, auto handler) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setAccessibleName(b->text());
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handler);
    buttons->addWidget(b);
  };
  // Print Now applies the dialog's current choices to the window and the configuration before
  // printing, even if the dialog is later closed without OK.
  add("Print Now", [this, &window] {
    window.SetOptions(Chosen());
    window.PrintGraph(Chosen().printColour);
  });
  add("Windows Printer Setup", [&window] { window.PrinterSetup(); });
  // Only OK accepts; any other way of closing rejects, and ShowOptions then leaves the options as
  // they were.
  add("OK", [this] { accept(); });
  add("Help", [&window] { window.ShowHelp(); });
  layout->addLayout(buttons);
  // Only custom_ is watched: checking standard_ unchecks custom_ through their exclusivity, which
  // emits toggled as well.
  connect(custom_, &QRadioButton::toggled, this, [this] { Refresh(); });
  // Sets the starting enabled state of the three text boxes from the starting choice.
  Refresh();
}

void TableGraphOptionsDialog::Refresh() {
  const bool custom = custom_->isChecked();
  title_->setEnabled(custom);
  newName_->setEnabled(custom);
  baseName_->setEnabled(custom);
}

// Built fresh from the widget states; any TableGraphOptions member that the dialog does not show
// keeps its default value.
TableGraphOptions TableGraphOptionsDialog::Chosen() const {
  TableGraphOptions o;
  o.printColour = colour_->isChecked();
  o.offsetToRight = right_->isChecked();
  o.markers = markers_->isChecked();
  o.customTitles = custom_->isChecked();
  o.title = title_->text().toStdString();
  o.newName = newName_->text().toStdString();
  o.baseName = baseName_->text().toStdString();
  return o;
}

}  // namespace ovw
