// The Corner Jacking window (see corner_jacking_window.h).
#include "ui/corner_jacking_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/text_number.h"
#include "ui/help_window.h"
#include "ui/picture_view.h"
#include "ui/qt_text.h"

namespace ovw {

namespace {

// Corner order LF, LR, RF, RR: index c means the same corner in entries_, up_, down_, newWeights_,
// heights_, the model's corner arguments and Outcome().newWeights.
constexpr const char* kCornerNames[4] = {"Left Front", "Left Rear", "Right Front", "Right Rear"};
constexpr const char* kCornerShort[4] = {"LF", "LR", "RF", "RR"};

// An empty label with an object name; Refresh later finds the result labels by that name through
// Label().
QLabel* Named(QWidget* parent, const QString& name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

// The constructor only builds widgets; Start opens the model and fills them.
CornerJackingWindow::CornerJackingWindow(AppState& app, QWidget* parent)
    : QDialog(parent), app_(app), model_(app) {
  setWindowTitle(Q(model_.Caption()));
  setObjectName(QStringLiteral("CornerJacking"));
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  auto* keep = new QPushButton(QStringLiteral("Back (keep changes)"), this);
  auto* back = new QPushButton(QStringLiteral("Back"), this);
  buttons->addWidget(keep);
  buttons->addWidget(back);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  buttons->addWidget(help);
  connect(help, &QPushButton::clicked, this,
          [this] { ShowHelpPage(app_.core.folder, *app_.ports.dialogs, "HLPIJACK", this); });
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(keep, &QPushButton::clicked, this, [this] {
    // The window closes only when the model's KeepAndClose returns true; otherwise it stays open.
    if (model_.KeepAndClose()) accept();
  });
  // Back goes through the overridden reject(), as do Escape and the close box, so model_.Close()
  // runs on each of them.
  connect(back, &QPushButton::clicked, this, &QDialog::reject);
  auto* note = new QLabel(Q(kJackingBasisNote), this);
  note->setWordWrap(true);
  layout->addWidget(note);

  // Tabs are added in the order screws, tire change, move weight, and currentChanged casts the tab
  // index straight to JackingTab, so this order must match that enum.
  tabs_ = new QTabWidget(this);
  // Tab 0: screws.
  auto* jack = new QWidget(tabs_);
  auto* grid = new QGridLayout(jack);
  const char* rows[] = {"Threads per Inch", "Turns", "Static Corner Weight, lb", "Spring Rate, lb/in"};
  for (int r = 0; r < 4; ++r) grid->addWidget(new QLabel(Q(rows[r]), jack), r + 1, 0);
  for (int c = 0; c < 4; ++c) {
    grid->addWidget(new QLabel(Q(kCornerNames[c]), jack), 0, c + 1);
    // Rows 0 to 2 are editable and stored under index r; they are later read through kRowThreads,
    // kRowTurns and kRowWeight, so those must be 0, 1 and 2 in that order.
    for (int r = 0; r < 3; ++r) entries_[r][c] = Entry(jack, static_cast<JackingRow>(r), c);
    grid->addWidget(entries_[kRowThreads][c], 1, c + 1);
    auto* turns = new QHBoxLayout;
    // The turns entry shares its cell with the Up and Down buttons, hence the narrower minimum.
    entries_[kRowTurns][c]->setMinimumWidth(56);
    turns->addWidget(entries_[kRowTurns][c]);
    up_[c] = new QPushButton(QStringLiteral("Up"), jack);
    down_[c] = new QPushButton(QStringLiteral("Down"), jack);
    for (QPushButton* b : {up_[c], down_[c]})
      b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("Down")) + 16);
    up_[c]->setAccessibleName(Q(std::string(kCornerShort[c]) + " up one turn"));
    down_[c]->setAccessibleName(Q(std::string(kCornerShort[c]) + " down one turn"));
    // A click moves that corner one turn in the model, then Refresh rewrites the whole window,
    // including whether the buttons stay enabled.
    connect(up_[c], &QPushButton::clicked, this, [this, c] {
      model_.TurnUp(c);
      Refresh();
    });
    connect(down_[c], &QPushButton::clicked, this, [this, c] {
      model_.TurnDown(c);
      Refresh();
    });
    turns->addWidget(up_[c]);
    turns->addWidget(down_[c]);
    grid->addLayout(turns, 2, c + 1);
    grid->addWidget(entries_[kRowWeight][c], 3, c + 1);
    // Read only, but it takes the focus so that its help line can say why.
    auto* rate = new QLineEdit(Q(TrimmedNumber(model_.SpringRate(c))), jack);
    rate->setReadOnly(true);
    rate->setMaximumWidth(90);
    rate->setAccessibleName(Q(std::string(kCornerShort[c]) + " spring rate"));
    Explain(rate, [] { return JackingRowHelp(kRowSpringRate); });
    grid->addWidget(rate, 4, c + 1);
  }
  // The rows stay together at the top; the entries keep a width that fits the numbers.
  grid->setRowStretch(5, 1);
  // The width limit is applied after the loop, once all twelve entries exist.
  for (auto& row : entries_)
    for (QLineEdit* e : row) e->setMaximumWidth(90);
  tabs_->addTab(jack, QStringLiteral("Corner Jacking"));

  // Tab 1: tire change.
  auto* tire = new QWidget(tabs_);
  auto* tireGrid = new QGridLayout(tire);
  auto* tireBox = new QComboBox(tire);
  for (const char* item : kJackingTireItems) tireBox->addItem(Q(item));
  // With index -1 nothing shows as picked until the racer chooses; this is set before the connect
  // below, so it sends nothing to the model.
  tireBox->setCurrentIndex(-1);
  dimension_ = new QComboBox(tire);
  for (const char* item : kJackingDimensionItems) dimension_->addItem(Q(item));
  dimension_->setCurrentIndex(-1);
  currentSize_ = new QLineEdit(tire);
  newSize_ = new QLineEdit(tire);
  currentSize_->setAccessibleName(QStringLiteral("Current size"));
  newSize_->setAccessibleName(QStringLiteral("New size"));
  tireGrid->addWidget(new QLabel(QStringLiteral("Tire"), tire), 0, 0);
  tireGrid->addWidget(tireBox, 0, 1);
  tireGrid->addWidget(new QLabel(QStringLiteral("Dimension"), tire), 1, 0);
  tireGrid->addWidget(dimension_, 1, 1);
  tireGrid->addWidget(new QLabel(QStringLiteral("Current, in"), tire), 2, 0);
  tireGrid->addWidget(currentSize_, 2, 1);
  tireGrid->addWidget(new QLabel(QStringLiteral("New, in"), tire), 3, 0);
  tireGrid->addWidget(newSize_, 3, 1);
  // A tire pick goes through ChooseTire, while a dimension pick is stored straight into the inputs
  // and recalculated.
  connect(tireBox, &QComboBox::currentIndexChanged, this, [this](int i) {
    model_.ChooseTire(i);
    Refresh();
  });
  connect(dimension_, &QComboBox::currentIndexChanged, this, [this](int i) {
    model_.Inputs().dimension = i;
    model_.Recalculate();
    Refresh();
  });
  CheckedEntry(currentSize_, JackingEntry::kCurrentSize);
  CheckedEntry(newSize_, JackingEntry::kNewSize);
  Explain(tireBox, [] { return JackingHelp(JackingHelpItem::kTire, ""); });
  Explain(dimension_, [] { return JackingHelp(JackingHelpItem::kDimension, ""); });
  for (QLineEdit* e : {currentSize_, newSize_})
    Explain(e, [this] {
      const int d = model_.Inputs().dimension;
      // The help names the picked dimension only for index 0 or 1; with no pick (-1) it says
      // "size". It is worked out at focus time, so it follows the current pick.
      return JackingHelp(JackingHelpItem::kSize, d >= 0 && d <= 1 ? kJackingDimensionItems[d] : "size");
    });
  tabs_->addTab(tire, QStringLiteral("Tire Change"));

  // Tab 2: move weight.
  auto* move = new QWidget(tabs_);
  auto* moveGrid = new QGridLayout(move);
  auto* kind = new QComboBox(move);
  for (const char* item : kMoveKindItems) kind->addItem(Q(item));
  // Index -1 again leaves the kind unpicked, and the connect follows so nothing reaches the model
  // yet.
  kind->setCurrentIndex(-1);
  amount_ = new QLineEdit(move);
  amount_->setAccessibleName(QStringLiteral("Weight"));
  moveGrid->addWidget(new QLabel(QStringLiteral("Change"), move), 0, 0);
  moveGrid->addWidget(kind, 0, 1);
  amountCaption_ = Named(move, QStringLiteral("AmountCaption"));
  moveGrid->addWidget(amountCaption_, 1, 0);
  moveGrid->addWidget(amount_, 1, 1);
  connect(kind, &QComboBox::currentIndexChanged, this, [this](int i) {
    model_.Inputs().moveKind = i;
    model_.Recalculate();
    Refresh();
  });
  CheckedEntry(amount_, JackingEntry::kAmount);
  Explain(kind, [] { return JackingHelp(JackingHelpItem::kKind, ""); });
  Explain(amount_, [] { return JackingHelp(JackingHelpItem::kAmount, ""); });
  // The two location rows go under Change and the amount: current location on row 2, new location
  // on row 3.
  int row = 2;
  for (bool from : {true, false}) {
    // at refers to either model_.Inputs().from or .to; the picked handler below writes that row's
    // two picks there.
    WeightLocation& at = from ? model_.Inputs().from : model_.Inputs().to;
    moveGrid->addWidget(
        new QLabel(from ? QStringLiteral("Current Location") : QStringLiteral("New Location"), move), row, 0);
    auto* aheadBox = new QComboBox(move);
    aheadBox->addItems({QStringLiteral("Ahead"), QStringLiteral("Behind")});
    auto* distance = new QLineEdit(move);
    auto* sideBox = new QComboBox(move);
    sideBox->addItems({QStringLiteral("Left"), QStringLiteral("Right")});
    auto* lateral = new QLineEdit(move);
    // location_[0] holds the current location's widgets and location_[1] the new one's, matching
    // at == 0 in Refresh.
    location_[from ? 0 : 1] = {aheadBox, distance, sideBox, lateral};
    CheckedEntry(distance, from ? JackingEntry::kFromDistance : JackingEntry::kToDistance);
    CheckedEntry(lateral, from ? JackingEntry::kFromLateral : JackingEntry::kToLateral);
    Explain(aheadBox, [] { return JackingHelp(JackingHelpItem::kAheadPick, ""); });
    Explain(distance, [] { return JackingHelp(JackingHelpItem::kAheadDistance, ""); });
    Explain(sideBox, [] { return JackingHelp(JackingHelpItem::kSidePick, ""); });
    Explain(lateral, [] { return JackingHelp(JackingHelpItem::kSideDistance, ""); });
    distance->setAccessibleName(from ? QStringLiteral("Current distance from rear axle")
                                     : QStringLiteral("New distance from rear axle"));
    lateral->setAccessibleName(from ? QStringLiteral("Current distance from centerline")
                                    : QStringLiteral("New distance from centerline"));
    moveGrid->addWidget(aheadBox, row, 1);
    moveGrid->addWidget(distance, row, 2);
    moveGrid->addWidget(sideBox, row, 3);
    moveGrid->addWidget(lateral, row, 4);
    // Index 1 means Behind or Right; both flags are rewritten whichever of the two boxes changed.
    auto picked = [this, &at, aheadBox, sideBox] {
      at.behind = aheadBox->currentIndex() == 1;
      at.right = sideBox->currentIndex() == 1;
      model_.Recalculate();
      Refresh();
    };
    connect(aheadBox, &QComboBox::currentIndexChanged, this, picked);
    connect(sideBox, &QComboBox::currentIndexChanged, this, picked);
    ++row;
  }
  tabs_->addTab(move, QStringLiteral("Move Weight"));
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    // The model is told the tab, since Refresh formats the results differently on Move Weight.
    model_.SelectTab(static_cast<JackingTab>(tab));
    Refresh();
  });
  auto* middle = new QHBoxLayout;
  middle->addWidget(tabs_, 3);
  topView_ = new PictureView(PictureView::Fit::kKeepAspect, this);
  topView_->setObjectName(QStringLiteral("TopView"));
  topView_->setMinimumSize(220, 220);
  middle->addWidget(topView_, 2);
  layout->addLayout(middle, 1);

  // Results.
  auto* results = new QGridLayout;
  const char* headers[] = {"", "Rear %", "Left %", "Cross %"};
  for (int i = 0; i < 4; ++i) results->addWidget(new QLabel(Q(headers[i]), this), 0, i);
  results->addWidget(new QLabel(QStringLiteral("Static"), this), 1, 0);
  results->addWidget(new QLabel(QStringLiteral("New"), this), 2, 0);
  const char* names[] = {"Rear", "Left", "Cross"};
  for (int i = 0; i < 3; ++i) {
    // Names such as "StaticRear" and "NewCross" are exactly what Refresh's percents helper looks
    // up as prefix plus name.
    results->addWidget(Named(this, QStringLiteral("Static%1").arg(Q(names[i]))), 1, i + 1);
    results->addWidget(Named(this, QStringLiteral("New%1").arg(Q(names[i]))), 2, i + 1);
  }
  for (int c = 0; c < 4; ++c) {
    results->addWidget(new QLabel(Q(kCornerNames[c]), this), 3, c + 1);
    newWeights_[c] = Named(this, QStringLiteral("NewWeight%1").arg(Q(kCornerShort[c])));
    heights_[c] = Named(this, QStringLiteral("RideHeight%1").arg(Q(kCornerShort[c])));
    results->addWidget(newWeights_[c], 4, c + 1);
    results->addWidget(heights_[c], 5, c + 1);
  }
  results->addWidget(new QLabel(QStringLiteral("New Weight, lb"), this), 4, 0);
  results->addWidget(new QLabel(QStringLiteral("Ride Height Change, in"), this), 5, 0);
  results->addWidget(new QLabel(QStringLiteral("New Vehicle Weight"), this), 6, 0);
  results->addWidget(Named(this, QStringLiteral("NewVehicleWeight")), 6, 1);
  layout->addLayout(results);
  help_ = Named(this, QStringLiteral("HelpLine"));
  help_->setWordWrap(true);
  layout->addWidget(help_);
  // Enter ends an entry; it must not press "Back (keep changes)" as a dialog's default button.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  resize(1040, 660);
}

// Back and the window's close box: the entries are kept for next time, the weights are not.
void CornerJackingWindow::reject() {
  // The model is closed before the dialog is rejected.
  model_.Close();
  QDialog::reject();
}

// Finds a descendant label by object name; null when no label has that name.
QLabel* CornerJackingWindow::Label(const char* name) const { return findChild<QLabel*>(Q(name)); }

// Builds one screw entry; row indexes rowNames, so only rows 0 to 2 may be passed.
QLineEdit* CornerJackingWindow::Entry(QWidget* parent, JackingRow row, int corner) {
  auto* e = new QLineEdit(parent);
  static const char* rowNames[] = {"threads per inch", "turns", "static corner weight"};
  e->setAccessibleName(Q(std::string(kCornerShort[corner]) + " " + rowNames[row]));
  connect(e, &QLineEdit::editingFinished, this, [this, e, row, corner] {
    // A refused entry gets the focus back so the racer can correct it; Refresh still runs and
    // rewrites every entry from the model's inputs.
    if (!model_.SetEntry(row, corner, S(e->text()))) e->setFocus();
    Refresh();
  });
  Explain(e, [row] { return JackingRowHelp(row); });
  return e;
}

// Same refuse-and-refocus handling as Entry, for the entries keyed by JackingEntry; these get
// their help through a separate Explain call.
void CornerJackingWindow::CheckedEntry(QLineEdit* e, JackingEntry entry) {
  connect(e, &QLineEdit::editingFinished, this, [this, e, entry] {
    if (!model_.SetEntry(entry, S(e->text()))) e->setFocus();
    Refresh();
  });
}

// Registers the widget for the focus filter; a second call for the same widget replaces its help
// provider.
void CornerJackingWindow::Explain(QWidget* w, std::function<std::string()> help) {
  w->installEventFilter(this);
  helps_[w] = std::move(help);
}

// On focus-in the help line shows the widget's help, computed at that moment; the event always
// passes on and is never consumed.
bool CornerJackingWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    auto it = helps_.find(static_cast<QWidget*>(watched));
    if (it != helps_.end()) help_->setText(Q(it->second()));
  }
  return QDialog::eventFilter(watched, event);
}

bool CornerJackingWindow::Start() {
  // Refresh and the starting help line run even when Open fails; the result is only returned.
  const bool ok = model_.Open();
  Refresh();
  help_->setText(Q(JackingRowHelp(kRowThreads)));
  return ok;
}

void CornerJackingWindow::Refresh() {
  const JackingInputs& in = model_.Inputs();
  for (int c = 0; c < 4; ++c) {
    entries_[kRowThreads][c]->setText(Q(in.threads[c]));
    entries_[kRowTurns][c]->setText(Q(in.turns[c]));
    entries_[kRowWeight][c]->setText(Q(in.weights[c]));
    // Every Up and Down button stays disabled while the model reports a failure.
    up_[c]->setEnabled(model_.UpEnabled(c) && !model_.Failed());
    down_[c]->setEnabled(model_.DownEnabled(c) && !model_.Failed());
  }
  // The size texts are rewritten only once a dimension is picked; with none picked they keep their
  // text and are disabled.
  if (in.dimension >= 0) {
    currentSize_->setText(Q(model_.EntryText(JackingEntry::kCurrentSize)));
    newSize_->setText(Q(model_.EntryText(JackingEntry::kNewSize)));
  }
  currentSize_->setEnabled(in.dimension >= 0);
  newSize_->setEnabled(in.dimension >= 0);
  amount_->setText(Q(in.amount));
  amountCaption_->setText(Q(model_.AmountCaption()));
  for (int at = 0; at < 2; ++at) {
    const Location& l = location_[at];
    const WeightLocation& w = at == 0 ? in.from : in.to;
    l.distance->setText(Q(w.distance));
    l.lateral->setText(Q(w.lateral));
    const bool enabled = at == 0 ? model_.FromLocationEnabled() : model_.ToLocationEnabled();
    for (QWidget* widget : {static_cast<QWidget*>(l.ahead), static_cast<QWidget*>(l.distance),
                            static_cast<QWidget*>(l.side), static_cast<QWidget*>(l.lateral)})
      widget->setEnabled(enabled);
  }
  topView_->SetPicture(&model_.TopView());
  // The accessible name reads out the four new weights, LF, LR, RF, RR, in the same "###0.#"
  // pattern as the weight labels.
  topView_->setAccessibleName(Q("Top view: new weights LF " +
                                Trim(FormatNumber(model_.Outcome().newWeights[0], "###0.#")) + ", LR " +
                                Trim(FormatNumber(model_.Outcome().newWeights[1], "###0.#")) + ", RF " +
                                Trim(FormatNumber(model_.Outcome().newWeights[2], "###0.#")) + ", RR " +
                                Trim(FormatNumber(model_.Outcome().newWeights[3], "###0.#")) + " lb"));
  const JackingOutcome& o = model_.Outcome();
  // On Move Weight the new percents use "#####.00", the ride-height changes are blank and the new
  // vehicle weight is shown; on the other tabs it is the reverse.
  const bool move = model_.Tab() == JackingTab::kMoveWeight;
  const char* pattern = move ? "#####.00" : "###0.00";
  // When the percents are absent all three labels are cleared and the accessible name ends without
  // a number.
  auto percents = [&](const char* prefix, const std::optional<WeightPercents>& p, const char* pat) {
    const double v[3] = {p ? p->rear : 0, p ? p->left : 0, p ? p->cross : 0};
    const char* names[] = {"Rear", "Left", "Cross"};
    for (int i = 0; i < 3; ++i) {
      const QString text = p ? Q(FormatNumber(v[i], pat)) : QString();
      QLabel* l = Label((std::string(prefix) + names[i]).c_str());
      l->setText(text);
      l->setAccessibleName(Q(std::string(prefix) + " " + names[i] + " % ") + text);
    }
  };
  percents("Static", o.staticPercent, "###0.00");
  percents("New", o.newPercent, pattern);
  for (int c = 0; c < 4; ++c) {
    newWeights_[c]->setText(Q(FormatNumber(o.newWeights[c], "###0.#")));
    heights_[c]->setText(move ? QString() : Q(FormatNumber(o.rideHeightChange[c], "###.00")));
  }
  // Shown only on Move Weight and only when the model gives a new total; otherwise cleared.
  Label("NewVehicleWeight")
      ->setText(move && o.newTotal ? Q(FormatNumber(*o.newTotal, "#####.#")) : QString());
}

void ShowCornerJacking(AppState& app, QWidget* parent) {
  CornerJackingWindow window(app, parent);
  // Start's result is not checked, so the window opens even when the model failed to open.
  window.Start();
  window.exec();
}

}  // namespace ovw
