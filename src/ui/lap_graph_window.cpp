// The lap graph window (see lap_graph_window.h).
#include "ui/lap_graph_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/help_pages.h"
#include "core/help_tips.h"
#include "core/text_number.h"
#include "platform/print_layout.h"
#include "ui/graph_export.h"
#include "ui/help_window.h"
#include "ui/history_window_widget.h"
#include "ui/picture_view.h"
#include "ui/qt_printer.h"
#include "ui/qt_text.h"
#include "ui/tip_window.h"

namespace ovw {

namespace {

// Tips of the toolbar buttons.
constexpr char kTipPrint[] = "Print in Color.  Click on File for other Print Options.";
// Each tip string is also its toolbar action's object name, so Refresh can find the cursor buttons
// by these texts through ActionNamed.
constexpr char kTipHistory[] = "Display History Log to pick which tests to overlay in graph.";
constexpr char kTipCursorOn[] = "Display cursor to find values on graph lines.";
// The "already" texts replace the On and Off tips while the cursor is already in the state that
// button would set. The object name keeps the first text, so the lookup still matches.
constexpr char kTipCursorAlreadyOn[] = "The cursor is already turned On";
constexpr char kTipCursorOff[] = "Turn Off cursor.";
constexpr char kTipCursorAlreadyOff[] = "The cursor is already turned Off";
constexpr char kTipCursorLeft[] = "Move cursor to left.  Hold down <Shift> key to move faster.";
constexpr char kTipCursorRight[] = "Move cursor to right.  Hold down <Shift> key to move faster.";
constexpr char kTipPanLeft[] = "Change graph scales to move graphed data to the left.";
constexpr char kTipPanRight[] = "Change graph scales to move graphed data to the right.";
constexpr char kTipPanUp[] = "Change graph scales to move graphed data to the up.";
constexpr char kTipPanDown[] = "Change graph scales to move graphed data to the down.";
constexpr char kTipZoomOutH[] = "Shrink graph (zoom out) in horizontal direction.";
constexpr char kTipZoomInH[] = "Enlarge graph (zoom in) in horizontal direction.";
constexpr char kTipZoomOutV[] = "Shrink graph (zoom out) in vertical direction.";
constexpr char kTipZoomInV[] = "Enlarge graph (zoom in) in vertical direction.";
constexpr char kTipFullView[] = "Let program autoscale graph to fill screen.";
constexpr char kTipScales[] = "Display menu to let you set scales manually.";

constexpr char kZoomTitle[] = "                    Instructions for Zooming                    ";
constexpr char kZoomText[] =
    "The graph is now drawn to the last zoomed scales.\n\n"
    "To zoom in on part of the graph: press the left mouse button at one corner of the part you want to "
    "see (not on a graph line), hold it down and drag to the opposite corner, then let go.  The box you "
    "drew fills the graph.\n\n"
    "Click 'Full View' to see the whole lap again.";

// The modifiers are read when a toolbar button fires, since triggered carries none. The result is
// passed as the shift flag to cursor moves, pans and zooms.
bool ShiftHeld() { return QApplication::keyboardModifiers() & Qt::ShiftModifier; }

// Index k pairs kDataColumns[k] with kDataCaptions[k] and with dataItems_[k]. Refresh relies on
// this order to check the item of the graphed column.
const std::array<int, 6> kDataColumns = {kGridMph, kGridAccel,     kGridThrottle,
                                         kGridRpm, kGridDownForce, kGridCornerGs};
const std::array<const char*, 6> kDataCaptions = {"MPH",        "Accel Gs",   "% Throttle",
                                                  "Engine RPM", "Down Force", "Cornering Gs"};

}  // namespace

// ---- canvas

GraphCanvas::GraphCanvas(LapGraph& graph, QWidget* parent) : QWidget(parent), graph_(graph) {
  // The canvas paints its whole area from the picture, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 240);
  // Move events arrive only while a button is held, which is the only time a drag can be in
  // progress.
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Lap graph"));
}

// Model y counts upward from the bottom and widget y counts downward, so y is flipped with
// height(). In a 400-high canvas, a model y of 100 sits at widget y 300.
QPoint GraphCanvas::WidgetPoint(double x, double y) const {
  return QPoint(static_cast<int>(std::lround(graph_.PixelX(x))),
                static_cast<int>(std::lround(height() - graph_.PixelY(y))));
}

void GraphCanvas::paintEvent(QPaintEvent*) {
  // Lays out anew at the current size on every paint, so a resize needs no other step; picture_
  // keeps the last layout.
  graph_.LayOut(width(), height(), picture_);
  QPainter p(this);
  PaintPicture(p, picture_, PictureFit::kStretch, QRectF(rect()));
}

void GraphCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The model lays out with heights upward; make sure it has this widget's layout.
  graph_.LayOut(width(), height(), picture_);
  const QPointF at = event->position();
  // The press is given in model coordinates, with y flipped. Only a press that sets the cursor
  // changes the readouts, so only that case tells the window.
  const PressResult r = graph_.Press(at.x(), height() - at.y());
  if (r == PressResult::kCursorSet) emit CursorChanged();
  update();
}

void GraphCanvas::mouseMoveEvent(QMouseEvent* event) {
  // Only a drag that a press started is followed.
  if (!graph_.Dragging()) return;
  graph_.Drag(event->position().x(), height() - event->position().y());
  update();
}

void GraphCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !graph_.Dragging()) return;
  // A release that ends a zoom box returns true, and the window then keeps those axes as the last
  // zoom.
  if (graph_.Release(event->position().x(), height() - event->position().y())) emit ViewChanged();
  update();
}

// ---- window

LapGraphWindow::LapGraphWindow(AppState& state, QWidget* parent)
    : QMainWindow(parent, Qt::Window), state_(state), graph_(state.results.graph) {
  setObjectName(QStringLiteral("frmGraphx"));
  // Closing hides the window instead of deleting it, so the window and its history log child are
  // still there for the next show.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  canvas_ = new GraphCanvas(graph_, central);
  layout->addWidget(canvas_, 1);
  readouts_ = new QLabel(central);
  readouts_->setObjectName(QStringLiteral("GraphReadouts"));
  readouts_->setAccessibleName(QStringLiteral("Cursor readouts"));
  readouts_->setTextFormat(Qt::PlainText);
  readouts_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(readouts_);
  setCentralWidget(central);
  // A cursor set by a click needs only the readouts and menus refreshed, not a rebuild.
  connect(canvas_, &GraphCanvas::CursorChanged, this, [this] { Refresh(); });
  connect(canvas_, &GraphCanvas::ViewChanged, this, [this] {
    zoomKept_ = true;
    // The axes after a box zoom are stored so that View, Zoom can draw them again. SetData,
    // SetAxis and ShowScales drop them.
    lastZoom_ = {graph_.XAxis().min, graph_.XAxis().max, graph_.YAxis().min, graph_.YAxis().max};
    Refresh();
  });

  // Menus and toolbar must exist before ApplyLevel hides the advanced items, and before Rebuild,
  // whose Refresh writes to the menu items.
  BuildMenus();
  BuildToolBar();
  ApplyLevel();

  // Nearly the whole screen on a desktop; the graph's own size on a small one.
  const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
  // A screen wider than 667 or taller than 520 gets its free area less 40 pixels each way, at
  // least 640 by 480, placed 10 pixels in. For example, 1920 by 1040 free gives 1880 by 1000; a
  // smaller screen gets 641 by 482.
  if (available.width() > 667 || available.height() > 520) {
    resize(std::max(640, available.width() - 40), std::max(480, available.height() - 40));
    move(available.topLeft() + QPoint(10, 10));
  } else {
    resize(641, 482);
  }
  Rebuild();
}

// Matches on text, tooltip or object name, so a toolbar action is still found by its first tip
// after its tooltip has changed. The first match in child order wins, and no match gives null.
QAction* LapGraphWindow::ActionNamed(const QString& caption) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->text() == caption || a->toolTip() == caption || a->objectName() == caption) return a;
  }
  return nullptr;
}

// Builds the menu bar in display order. Items whose state Refresh sets are kept in members or
// found by their caption as object name.
void LapGraphWindow::BuildMenus() {
  QAction* back = menuBar()->addAction(QStringLiteral("Back"));
  connect(back, &QAction::triggered, this, &QWidget::close);

  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  connect(file->addAction(QStringLiteral("Print (Colored Lines)")), &QAction::triggered, this,
          [this] { PrintGraph(true); });
  connect(file->addAction(QStringLiteral("Print (Black and White, dashed lines)")), &QAction::triggered, this,
          [this] { PrintGraph(false); });
  connect(file->addAction(QStringLiteral("Windows Print Options")), &QAction::triggered, this,
          [this] { RunPrinterSetup(*state_.ports.printer, state_.core.config.printerOrientation); });
  QAction* saveAs = file->addAction(QStringLiteral("Save Graph As..."));
  saveAs->setShortcut(QKeySequence::Save);
  connect(saveAs, &QAction::triggered, this, [this] { SaveGraphAs(); });
  connect(file->addAction(QStringLiteral("Exit")), &QAction::triggered, this, &QWidget::close);

  QMenu* format = menuBar()->addMenu(QStringLiteral("Format"));
  QMenu* lineStyle = format->addMenu(QStringLiteral("Line Style"));
  // advanced_ collects the items that ApplyLevel hides at beginner level.
  advanced_.push_back(lineStyle->menuAction());
  // Each line item's object name is its caption, which Refresh uses with findChild to set its
  // check mark. The widths 0, 2, 4 and 6 are the values Refresh compares against.
  auto lineItem = [&](QMenu* menu, const char* caption, int width) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setCheckable(true);
    a->setObjectName(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, [this, width] {
      graph_.Settings().lineThickness = width;
      // A width change turns the cursor off before redrawing, as a background change does.
      graph_.TurnCursorOff();
      Refresh();
    });
  };
  lineItem(lineStyle, "Thin Lines", 0);
  QMenu* thick = lineStyle->addMenu(QStringLiteral("Thick Lines"));
  lineItem(thick, "Thick", 2);
  lineItem(thick, "Thicker", 4);
  lineItem(thick, "Thickest", 6);
  QAction* titles = format->addAction(QStringLiteral("Edit Titles/Legend"));
  advanced_.push_back(titles);
  connect(titles, &QAction::triggered, this, [this] { EditLegend(); });
  QMenu* grid = format->addMenu(QStringLiteral("Grid Style"));
  advanced_.push_back(grid->menuAction());
  const std::array<std::pair<const char*, int>, 3> grids = {
      {{"Standard Grid", kGridStandard}, {"Fine Grid", kGridFine}, {"No Grid", kGridNone}}};
  for (const auto& [caption, value] : grids) {
    QAction* a = grid->addAction(QString::fromUtf8(caption));
    a->setCheckable(true);
    a->setObjectName(QString::fromUtf8(caption));
    // value = value copies the structured binding into the lambda.
    connect(a, &QAction::triggered, this, [this, value = value] {
      graph_.Settings().grid = value;
      Refresh();
    });
  }
  QMenu* back2 = format->addMenu(QStringLiteral("Back Color"));
  const std::array<std::pair<const char*, int>, 3> colours = {
      {{"Black", kBackBlack}, {"Grey", kBackGrey}, {"White", kBackWhite}}};
  for (const auto& [caption, value] : colours) {
    QAction* a = back2->addAction(QString::fromUtf8(caption));
    a->setCheckable(true);
    a->setObjectName(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, [this, value = value] {
      graph_.Settings().background = value;
      graph_.TurnCursorOff();
      Refresh();
    });
  }

  QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
  connect(view->addAction(QStringLiteral("Zoom")), &QAction::triggered, this, [this] { ZoomInstructions(); });
  QAction* full = view->addAction(QStringLiteral("Full View"));
  full->setShortcut(QKeySequence(Qt::Key_Home));
  connect(full, &QAction::triggered, this, [this] { FullViewPressed(); });
  QAction* scales = view->addAction(QStringLiteral("Specify Scales (axes)"));
  advanced_.push_back(scales);
  connect(scales, &QAction::triggered, this, [this] { ShowScales(); });
  cursorItem_ = view->addAction(QStringLiteral("Turn Cursor On"));
  cursorItem_->setObjectName(QStringLiteral("CursorMenuItem"));
  // The same item turns the cursor off or on depending on its state now, and Refresh renames it
  // after each change.
  connect(cursorItem_, &QAction::triggered, this, [this] {
    if (graph_.CursorShown()) {
      CursorOffPressed();
    } else {
      CursorOnPressed();
    }
  });

  QAction* help = menuBar()->addAction(QStringLiteral("Help(F1)"));
  help->setShortcut(QKeySequence(Qt::Key_F1));
  connect(help, &QAction::triggered, this,
          [this] { ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kHelpPageGraph, this); });

  QMenu* data = menuBar()->addMenu(QStringLiteral("Data_To_Graph"));
  // The two axis items act as a pair: Refresh checks exactly one of them from distanceAxis.
  axisItems_[0] = data->addAction(QStringLiteral("Horizontal X Axis is Time, seconds"));
  axisItems_[1] = data->addAction(QStringLiteral("Horizontal X Axis is Distance, feet"));
  for (int k = 0; k < 2; ++k) {
    axisItems_[k]->setCheckable(true);
    connect(axisItems_[k], &QAction::triggered, this, [this, k] { SetAxis(k == 1); });
  }
  data->addSeparator();
  for (std::size_t k = 0; k < kDataColumns.size(); ++k) {
    QAction* a = data->addAction(QString::fromUtf8(kDataCaptions[k]));
    a->setCheckable(true);
    const int column = kDataColumns[k];
    connect(a, &QAction::triggered, this, [this, column] { SetData(column); });
    dataItems_.push_back(a);
  }

  historyItem_ = menuBar()->addAction(QStringLiteral("history"));
  historyItem_->setObjectName(QStringLiteral("HistoryMenuItem"));
  advanced_.push_back(historyItem_);
  // With the overlay on, the item turns it off and rebuilds. With it off, the item opens the log
  // to pick tests, and the rebuild follows when the log hides.
  connect(historyItem_, &QAction::triggered, this, [this] {
    if (graph_.Settings().historyMode) {
      graph_.Settings().historyMode = false;
      Rebuild();
    } else {
      ShowHistoryLog();
    }
  });
  lastItem_ = menuBar()->addAction(QStringLiteral("last"));
  lastItem_->setObjectName(QStringLiteral("LastMenuItem"));
  connect(lastItem_, &QAction::triggered, this, [this] {
    GraphSettings& s = graph_.Settings();
    // LAST on leaves the history overlay: the two cannot be drawn together.
    if (s.historyMode) {
      s.historyMode = false;
      s.compareLast = true;
    } else {
      // Without the overlay, the item just flips compareLast; either way the graph is rebuilt.
      s.compareLast = !s.compareLast;
    }
    Rebuild();
  });
}

// The toolbar cannot be moved. Glyph buttons get their meaning only from their tips.
void LapGraphWindow::BuildToolBar() {
  toolBar_ = addToolBar(QStringLiteral("Graph"));
  toolBar_->setObjectName(QStringLiteral("GraphToolBar"));
  toolBar_->setMovable(false);
  // Each button's tip is also its object name and accessible name. Advanced buttons join advanced_
  // for ApplyLevel.
  auto button = [&](const QString& glyph, const char* tip, auto handler, bool advanced) {
    QAction* a = toolBar_->addAction(glyph);
    a->setToolTip(QString::fromUtf8(tip));
    a->setObjectName(QString::fromUtf8(tip));
    connect(a, &QAction::triggered, this, handler);
    if (QWidget* w = toolBar_->widgetForAction(a)) w->setAccessibleName(QString::fromUtf8(tip));
    if (advanced) advanced_.push_back(a);
    return a;
  };
  button(
      QStringLiteral("Print"), kTipPrint, [this] { PrintGraph(true); }, false);
  button(
      QStringLiteral("History"), kTipHistory, [this] { ShowHistoryLog(); }, true);
  toolBar_->addSeparator();
  button(
      QStringLiteral("Cursor On"), kTipCursorOn, [this] { CursorOnPressed(); }, false);
  button(
      QStringLiteral("Cursor Off"), kTipCursorOff, [this] { CursorOffPressed(); }, false);
  // Shift is read when the button fires, not when the lambda is made.
  button(
      QStringLiteral("\u25C0|"), kTipCursorLeft, [this] { CursorMovePressed(false, ShiftHeld()); }, false);
  button(
      QStringLiteral("|\u25B6"), kTipCursorRight, [this] { CursorMovePressed(true, ShiftHeld()); }, false);
  toolBar_->addSeparator();
  button(
      QStringLiteral("\u2190"), kTipPanLeft, [this] { PanPressed(PanDirection::kLeft, ShiftHeld()); }, true);
  button(
      QStringLiteral("\u2192"), kTipPanRight, [this] { PanPressed(PanDirection::kRight, ShiftHeld()); },
      true);
  button(
      QStringLiteral("\u2191"), kTipPanUp, [this] { PanPressed(PanDirection::kUp, ShiftHeld()); }, true);
  button(
      QStringLiteral("\u2193"), kTipPanDown, [this] { PanPressed(PanDirection::kDown, ShiftHeld()); }, true);
  toolBar_->addSeparator();
  button(
      QStringLiteral("\u2194-"), kTipZoomOutH,
      [this] { ZoomPressed(ZoomAxis::kHorizontal, false, ShiftHeld()); }, true);
  button(
      QStringLiteral("\u2194+"), kTipZoomInH,
      [this] { ZoomPressed(ZoomAxis::kHorizontal, true, ShiftHeld()); }, true);
  button(
      QStringLiteral("\u2195-"), kTipZoomOutV,
      [this] { ZoomPressed(ZoomAxis::kVertical, false, ShiftHeld()); }, true);
  button(
      QStringLiteral("\u2195+"), kTipZoomInV, [this] { ZoomPressed(ZoomAxis::kVertical, true, ShiftHeld()); },
      true);
  toolBar_->addSeparator();
  button(
      QStringLiteral("Full View"), kTipFullView, [this] { FullViewPressed(); }, false);
  button(
      QStringLiteral("Scales"), kTipScales, [this] { ShowScales(); }, true);
}

void LapGraphWindow::ApplyLevel() {
  // Only level 1 counts as beginner; any other value shows every advanced item.
  const bool beginner = state_.core.config.beginnerLevel == 1;
  for (QAction* a : advanced_) a->setVisible(!beginner);
}

// A wait cursor shows while RebuildLapGraph rebuilds the lap data; the override is pushed and
// popped as a pair around it.
void LapGraphWindow::Rebuild() {
  setWindowTitle(Q(std::string(kProgramNameVersion) + " " + " [ " +
                   state_.core.specs.DisplayName(kKindVehicle) + " ] "));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RebuildLapGraph(state_, graph_);
  QApplication::restoreOverrideCursor();
  Refresh();
}

// Brings the menu captions, check marks, cursor tips and readout line into line with the graph's
// state, then repaints. The handlers that change the graph end here.
void LapGraphWindow::Refresh() {
  const GraphSettings& s = graph_.Settings();
  historyItem_->setText(Q(graph_.HistoryCaption()));
  lastItem_->setText(Q(graph_.LastCaption()));
  cursorItem_->setText(Q(graph_.CursorMenuCaption()));
  if (QAction* on = ActionNamed(QString::fromUtf8(kTipCursorOn)))
    on->setToolTip(QString::fromUtf8(graph_.CursorShown() ? kTipCursorAlreadyOn : kTipCursorOn));
  if (QAction* off = ActionNamed(QString::fromUtf8(kTipCursorOff)))
    off->setToolTip(QString::fromUtf8(graph_.CursorShown() ? kTipCursorOff : kTipCursorAlreadyOff));
  // Exactly the item of the graphed column is checked. A column not in kDataColumns leaves every
  // item unchecked.
  for (std::size_t k = 0; k < dataItems_.size(); ++k)
    dataItems_[k]->setChecked(kDataColumns[k] == s.dataColumn);
  axisItems_[0]->setChecked(!s.distanceAxis);
  axisItems_[1]->setChecked(s.distanceAxis);
  // Each pair names an action by object name and says whether the current setting matches it; for
  // example, lineThickness 4 checks only Thicker. A name that is not found is skipped.
  for (const auto& [name, on] :
       std::initializer_list<std::pair<const char*, bool>>{{"Thin Lines", s.lineThickness == 0},
                                                           {"Thick", s.lineThickness == 2},
                                                           {"Thicker", s.lineThickness == 4},
                                                           {"Thickest", s.lineThickness == 6},
                                                           {"Standard Grid", s.grid == kGridStandard},
                                                           {"Fine Grid", s.grid == kGridFine},
                                                           {"No Grid", s.grid == kGridNone},
                                                           {"Black", s.background == kBackBlack},
                                                           {"Grey", s.background == kBackGrey},
                                                           {"White", s.background == kBackWhite}}) {
    if (QAction* a = findChild<QAction*>(QString::fromUtf8(name))) a->setChecked(on);
  }
  readouts_->setText(ReadoutText());
  canvas_->update();
}

// With the cursor on, the text shows its position in the x axis format with " ft" or " s". Then
// comes one legend name and trimmed value per readout, four spaces apart.
QString LapGraphWindow::ReadoutText() const {
  if (!graph_.CursorShown()) return QStringLiteral("Cursor off");
  QStringList parts;
  const auto readouts = graph_.Readouts();
  parts << Q("@ " + FormatNumber(graph_.CursorX(), graph_.XAxis().format) +
             (graph_.Settings().distanceAxis ? " ft" : " s"));
  for (std::size_t i = 0; i < readouts.size(); ++i)
    parts << Q(graph_.LegendName(static_cast<int>(i)) + ": " + Trim(readouts[i]));
  return parts.join(QStringLiteral("    "));
}

void LapGraphWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The usage tip is offered once per window, on its first show, pointing at the canvas.
  if (tipShown_) return;
  tipShown_ = true;
  QtTipDisplay display(*state_.ports.dialogs, this, {canvas_});
  TipSituation situation;
  situation.beginnerLevel = state_.core.config.beginnerLevel == 1;
  ShowHelpTip(state_.core.config.tips, display, kTipGraphUse, situation);
}

void LapGraphWindow::closeEvent(QCloseEvent* event) {
  // The history log is a child window, so it is hidden along with the graph rather than left open
  // on its own.
  if (history_) history_->hide();
  QMainWindow::closeEvent(event);
}

void LapGraphWindow::keyPressEvent(QKeyEvent* event) {
  // Arrows move the cursor, and with Ctrl they pan; Up and Down only pan. Plus/Equal and
  // Minus/Underscore zoom horizontally, or vertically with Ctrl, and Shift passes the shift flag.
  // C toggles the cursor, and other keys go to the base class.
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Left:
      ctrl ? PanPressed(PanDirection::kLeft, shift) : CursorMovePressed(false, shift);
      return;
    case Qt::Key_Right:
      ctrl ? PanPressed(PanDirection::kRight, shift) : CursorMovePressed(true, shift);
      return;
    case Qt::Key_Up:
      if (ctrl) PanPressed(PanDirection::kUp, shift);
      return;
    case Qt::Key_Down:
      if (ctrl) PanPressed(PanDirection::kDown, shift);
      return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomPressed(ctrl ? ZoomAxis::kVertical : ZoomAxis::kHorizontal, true, shift);
      return;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      ZoomPressed(ctrl ? ZoomAxis::kVertical : ZoomAxis::kHorizontal, false, shift);
      return;
    case Qt::Key_C:
      graph_.CursorShown() ? CursorOffPressed() : CursorOnPressed();
      return;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

void LapGraphWindow::ArrowTip() {
  // The arrows tip is offered only the first time an arrow, pan or zoom is used, until
  // graphArrowUsed in the shared state is cleared.
  if (state_.results.graphArrowUsed) return;
  state_.results.graphArrowUsed = true;
  QtTipDisplay display(*state_.ports.dialogs, this, {toolBar_});
  ShowHelpTip(state_.core.config.tips, display, kTipGraphArrows);
}

// Pan, zoom and cursor move share one pattern: offer the arrows tip, change the graph, then
// refresh.
void LapGraphWindow::PanPressed(PanDirection direction, bool shift) {
  ArrowTip();
  graph_.Pan(direction, shift);
  Refresh();
}

void LapGraphWindow::ZoomPressed(ZoomAxis axis, bool zoomIn, bool shift) {
  ArrowTip();
  graph_.Zoom(axis, zoomIn, shift);
  Refresh();
}

void LapGraphWindow::CursorMovePressed(bool right, bool shift) {
  ArrowTip();
  // A move that cannot go further beeps but still refreshes.
  if (!graph_.MoveCursor(right, shift)) QApplication::beep();
  Refresh();
}

void LapGraphWindow::CursorOnPressed() {
  // Turning the cursor on when it is already on does nothing. A failed turn-on tells the racer
  // there are no points on the graph.
  if (!graph_.CursorShown() && !graph_.TurnCursorOn()) state_.ports.dialogs->Message("", kNoPointsOnGraph);
  Refresh();
}

void LapGraphWindow::CursorOffPressed() {
  graph_.TurnCursorOff();
  Refresh();
}

void LapGraphWindow::FullViewPressed() {
  graph_.FullView();
  Refresh();
}

void LapGraphWindow::SetData(int column) {
  graph_.Settings().dataColumn = column;
  // The vertical scale of another quantity means nothing here.
  graph_.Settings().autoscale = true;
  // A new quantity or axis also forgets the kept box zoom, so View, Zoom will not draw axes that
  // belong to another quantity.
  zoomKept_ = false;
  Rebuild();
}

void LapGraphWindow::SetAxis(bool distance) {
  graph_.Settings().distanceAxis = distance;
  graph_.Settings().autoscale = true;
  zoomKept_ = false;
  Rebuild();
}

void LapGraphWindow::ZoomInstructions() {
  state_.ports.dialogs->Message(kZoomTitle, kZoomText);
  // After the instructions, the last box zoom is drawn again if it is still kept.
  if (zoomKept_) graph_.ZoomBox(lastZoom_[0], lastZoom_[1], lastZoom_[2], lastZoom_[3]);
  Refresh();
}

void LapGraphWindow::ShowHistoryLog() {
  // The log is built on first use and reused afterwards. Its hidden callback queues a rebuild for
  // after the log has gone.
  if (!history_) {
    history_ = new HistoryWindowWidget(state_, {}, this, true, [this] {
      // The log chose what to overlay; draw it once the window has gone.
      QTimer::singleShot(0, this, [this] { Rebuild(); });
    });
  }
  history_->Open();
}

void LapGraphWindow::ShowScales() {
  GraphScalesDialog dialog(state_, graph_, this);
  dialog.exec();
  // Scales set by hand replace any kept box zoom.
  zoomKept_ = false;
  Refresh();
}

void LapGraphWindow::EditLegend() {
  GraphLegendDialog dialog(
      graph_, [this] { ShowHelpPage(state_.core.folder, *state_.ports.dialogs, kHelpPageGraph, this); },
      this);
  dialog.exec();
  Refresh();
}

void LapGraphWindow::SaveGraphAs() {
  const std::string folder = state_.core.folder.UserRoot().string();
  // Offers a PNG named after the graph in the user's folder. The racer may type a .pdf name
  // instead, and ChooseGraphFile keeps it.
  const std::string offered = folder + "/" + GraphFileBaseName(state_, graph_.Settings()) + ".png";
  if (const std::optional<QString> target = ChooseGraphFile(*state_.ports.fileDialogs, offered))
    SaveGraph(*target);
}

bool LapGraphWindow::SaveGraph(const QString& path) {
  // The file is laid out at least 1280 by 800 pixels, larger when the canvas is. The two true
  // flags go only to this file layout.
  const bool ok = SaveGraphFile(
      path, canvas_->size().expandedTo(QSize(1280, 800)), Q(graph_.Title()),
      [this](double w, double h, Picture& picture) { graph_.LayOut(w, h, picture, true, true); });
  // Presses hit-test in the window's own layout again.
  canvas_->update();
  // Laying out again at the canvas size returns the model to the window's layout after the file
  // layout; the picture itself is thrown away.
  Picture screen;
  graph_.LayOut(canvas_->width(), canvas_->height(), screen);
  // A failed save warns with the path and returns false; success is silent.
  if (!ok)
    state_.ports.dialogs->Message("", "The graph could not be saved to " + path.toStdString(), Icon::Warning);
  return ok;
}

bool LapGraphWindow::PrintGraph(bool colour) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The page is laid out with the print header and the colour choice, in the orientation
  // GraphPageLandscape gives.
  const PrintDocument document =
      GraphPrintDocument(GraphPageLandscape(state_), [this, colour](double w, double h, Picture& page) {
        graph_.LayOutPage(w, h, GraphPageHeaderOf(state_), colour, page);
      });
  // Presses hit-test in the window's own layout again.
  Picture screen;
  // Laying out again at the canvas size returns the model to the window's layout for later
  // presses.
  graph_.LayOut(canvas_->width(), canvas_->height(), screen);
  QApplication::restoreOverrideCursor();
  // True only when the printer reports the page printed; a cancel or failure gives false.
  return PrintAndReport(*state_.ports.printer, *state_.ports.dialogs, document) == PrintResult::Printed;
}

// ---- Graph Scales

GraphScalesDialog::GraphScalesDialog(AppState& state, LapGraph& graph, QWidget* parent)
    : QDialog(parent), state_(state), graph_(graph), form_(graph.Settings()) {
  // The dialog works on form_, built from the graph settings. The graph is touched only through
  // form_.Ok in OkPressed.
  setWindowTitle(QString::fromUtf8(GraphScalesForm::kTitle));
  auto* layout = new QVBoxLayout(this);
  auto* frames = new QHBoxLayout;
  for (int f = 0; f < 2; ++f) {
    auto* box =
        new QGroupBox(f == 0 ? QStringLiteral("Time Graphs") : QStringLiteral("Distance Graphs"), this);
    auto* grid = new QGridLayout(box);
    for (int k = 0; k < 4; ++k) {
      // Entries 0 to 3 go in the Time frame and 4 to 7 in the Distance frame, in caption order.
      const int i = 4 * f + k;
      auto* label = new QLabel(QString::fromUtf8(GraphScalesForm::kCaptions[i]), box);
      entries_[i] = new QLineEdit(Q(form_.Entry(i)), box);
      entries_[i]->setAccessibleName(QString::fromUtf8(GraphScalesForm::kCaptions[i]));
      label->setBuddy(entries_[i]);
      grid->addWidget(label, k, 0);
      grid->addWidget(entries_[i], k, 1);
      // Each entry is checked when its editing finishes.
      connect(entries_[i], &QLineEdit::editingFinished, this, [this, i] { Left(i); });
    }
    frames->addWidget(box);
  }
  layout->addLayout(frames);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* on = new QPushButton(QString::fromUtf8(GraphScalesForm::kAutoOn), this);
  auto* off = new QPushButton(QString::fromUtf8(GraphScalesForm::kAutoOff), this);
  for (QPushButton* b : {ok, on, off}) {
    // No button becomes the default on focus, so Enter in an entry does not press one of them.
    b->setAutoDefault(false);
    b->setAccessibleName(b->text());
    layout->addWidget(b);
  }
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  layout->addWidget(note_);
  connect(ok, &QPushButton::clicked, this, [this] { OkPressed(); });
  connect(on, &QPushButton::clicked, this, [this] {
    form_.SetAutoscale(true);
    Refresh();
  });
  connect(off, &QPushButton::clicked, this, [this] {
    form_.SetAutoscale(false);
    Refresh();
  });
  Refresh();
}

// The autoscale buttons change which entries are enabled, so every text and enabled state is
// reloaded from the form.
void GraphScalesDialog::Refresh() {
  for (int i = 0; i < GraphScalesForm::kEntries; ++i) {
    entries_[i]->setEnabled(form_.Enabled(i));
    entries_[i]->setText(Q(form_.Entry(i)));
  }
  note_->setText(Q(form_.Note()));
}

void GraphScalesDialog::Left(int i) {
  // An unchanged text is not checked again, so leaving a field without editing gives no repeat
  // warning.
  if (Q(form_.Entry(i)) == entries_[i]->text()) return;
  // A rejected value brings a warning, and the entry is reset to the form's value with focus back
  // in it.
  if (auto warning = form_.Leave(i, entries_[i]->text().toStdString())) {
    state_.ports.dialogs->Message("Warning", *warning, Icon::Warning);
    entries_[i]->setText(Q(form_.Entry(i)));
    entries_[i]->setFocus();
  }
}

void GraphScalesDialog::OkPressed() {
  // Enabled entries are checked once more, catching an edit still in focus, before the form checks
  // the whole set. A message keeps the dialog open.
  for (int i = 0; i < GraphScalesForm::kEntries; ++i) {
    if (entries_[i]->isEnabled()) Left(i);
  }
  if (auto message = form_.Ok(graph_)) {
    state_.ports.dialogs->Message("", *message, Icon::Warning);
    return;
  }
  accept();
}

// ---- Edit Graph Title and Legend

GraphLegendDialog::GraphLegendDialog(LapGraph& graph, std::function<void()> help, QWidget* parent)
    : QDialog(parent), graph_(graph) {
  setWindowTitle(QStringLiteral("Edit Graph Title and Legend"));
  // The dialog edits a copy of the new names. The graph settings change only with Use Std Titles
  // or Use New Titles; Cancel leaves them as they were.
  names_ = graph.Settings().newNames;
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setAccessibleName(QStringLiteral("Standard and new names"));
  layout->addWidget(list_, 1);
  auto* form = new QGridLayout;
  standard_ = new QLineEdit(this);
  standard_->setReadOnly(true);
  standard_->setAccessibleName(QStringLiteral("Standard name"));
  newName_ = new QLineEdit(this);
  // The field limits input to kLegendNameLength characters, and Store cuts the text to that length
  // again.
  newName_->setMaxLength(kLegendNameLength);
  newName_->setAccessibleName(QStringLiteral("New name"));
  form->addWidget(new QLabel(QStringLiteral("Standard Name"), this), 0, 0);
  form->addWidget(standard_, 0, 1);
  form->addWidget(new QLabel(QStringLiteral("New Name (25 characters max)"), this), 1, 0);
  form->addWidget(newName_, 1, 1);
  layout->addLayout(form);
  auto* buttons = new QGridLayout;
  int k = 0;
  auto add = [&](const char* caption, auto handler) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setAutoDefault(false);
    b->setAccessibleName(b->text());
    connect(b, &QPushButton::clicked, this, handler);
    // Buttons fill a grid four to a row in the order added: k 0 to 3 go in row 0, 4 to 7 in row 1.
    buttons->addWidget(b, k / 4, k % 4);
    ++k;
  };
  // count is fixed when the dialog opens and never exceeds kMaxGraphSeries.
  const int count = std::min<int>(kMaxGraphSeries, static_cast<int>(graph.Series().size()));
  add("Copy All Std to New Names", [this, count] {
    for (int i = 0; i < count; ++i) names_[i] = graph_.Series()[i].name.substr(0, kLegendNameLength);
    Show(list_->currentRow());
  });
  add("Blank Out All New Names", [this] {
    // fill({}) empties all kMaxGraphSeries names, not only those of shown series.
    names_.fill({});
    Show(list_->currentRow());
  });
  add("Use Std Titles", [this] {
    // Store runs first, so a name typed but not yet finished is kept.
    Store();
    graph_.Settings().newNames = names_;
    graph_.Settings().useNewNames = false;
    accept();
  });
  add("Use New Titles", [this] {
    Store();
    graph_.Settings().newNames = names_;
    graph_.Settings().useNewNames = true;
    accept();
  });
  add("Cancel", [this] { reject(); });
  add("Help", [help] {
    if (help) help();
  });
  add("Copy Std Name to New", [this] {
    const int row = list_->currentRow();
    // A row outside the series list changes nothing, and Show then picks a valid row.
    if (row >= 0 && row < static_cast<int>(graph_.Series().size()))
      names_[row] = graph_.Series()[row].name.substr(0, kLegendNameLength);
    Show(row);
  });
  add("Blank Out New Name", [this] {
    const int row = list_->currentRow();
    if (row >= 0 && row < kMaxGraphSeries) names_[row].clear();
    Show(row);
  });
  layout->addLayout(buttons);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { Show(row); });
  connect(newName_, &QLineEdit::editingFinished, this, [this] { Store(); });
  Show(0);
}

// Saves the edited text into names_ for the list's current row, cut to the length limit; no
// current row saves nothing.
void GraphLegendDialog::Store() {
  const int row = list_->currentRow();
  if (row >= 0 && row < kMaxGraphSeries) names_[row] = newName_->text().left(kLegendNameLength).toStdString();
}

void GraphLegendDialog::Show(int row) {
  // Signals are blocked while the list is refilled, so clear and setCurrentRow do not call Show
  // again through currentRowChanged.
  const QSignalBlocker block(list_);
  list_->clear();
  const int count = std::min<int>(kMaxGraphSeries, static_cast<int>(graph_.Series().size()));
  // Each line shows the standard name, an arrow, then the new name.
  for (int i = 0; i < count; ++i)
    list_->addItem(Q(graph_.Series()[i].name) + QStringLiteral("  \u2192  ") + Q(names_[i]));
  // With no series, the two edit fields keep whatever they had.
  if (count == 0) return;
  // A row out of range is clamped: -1 becomes 0, and 9 with 5 series becomes 4.
  row = std::clamp(row, 0, count - 1);
  list_->setCurrentRow(row);
  standard_->setText(Q(graph_.Series()[row].name));
  newName_->setText(Q(names_[row]));
}

}  // namespace ovw
