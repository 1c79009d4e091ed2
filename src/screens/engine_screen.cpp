// The Engine Specs screen's model (see engine_screen.h).
#include "screens/engine_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/power_curve.h"
#include "core/shipped_data.h"
#include "core/text_number.h"

namespace ovw {

namespace {

// Used both ways: HP from torque and RPM, and torque or RPM back from HP; 300 lb-ft at 5000 RPM
// gives about 285.6 HP.
constexpr double kHpConstant = 5252;  // HP = torque (lb-ft) x RPM / 5252

struct ColumnLimits {
  double lower, upper;
};
ColumnLimits LimitsOf(int column) {
  // RPM cells take 500 to 30000, and torque and HP cells share 1 to 6000.
  return column == kColumnRpm ? ColumnLimits{500, 30000} : ColumnLimits{1, 6000};
}

const char* WarningName(int column) {
  switch (column) {
    case kColumnRpm:
      return "RPM";
    case kColumnTorque:
      return "Torque";
    default:
      return "HP";
  }
}

// A value the screen computes: one decimal below 100, whole numbers above.
std::string ComputedText(double value) {
  // 85.57 gets one decimal place and 285.6 none.
  return FormatNumber(value, std::fabs(value) < 100 ? "####.#" : "####");
}

bool ValidCell(int row, int column) {
  return row >= 0 && row < kPowerCurveRows && column >= 0 && column < kEngineColumns;
}

}  // namespace

const char* EngineColumnHeading(int column) {
  switch (column) {
    case kColumnRpm:
      return "RPM";
    case kColumnTorque:
      return "Tq";
    default:
      return "HP";
  }
}

std::string ExampleQuestionText(const std::string& exampleName) {
  return "Changing this value means these specs no longer match:\n\n    " + exampleName +
         "\n\nChange this spec anyway?";
}

std::string CellRangeWarning(int column, const std::string& entry, double value) {
  const ColumnLimits lim = LimitsOf(column);
  std::string text = std::string(WarningName(column)) + " = " + entry + ".  This value must be between " +
                     PlainNumber(lim.lower) + " and " + PlainNumber(lim.upper) + " .";
  if (value == 0) text += "\n\nTo erase a number, press the <Delete> key of the <Space Bar>.";
  return text;
}

// Enter and Down go down a column, and from its last row to the top of the next column, with the
// last column wrapping to the first; Up reverses this. Tab goes along a row, and from its last
// column to the next row's first, with the last row wrapping to row 0; BackTab reverses it.
std::pair<int, int> NextCell(int row, int column, CellKey key) {
  switch (key) {
    case CellKey::kEnter:
    case CellKey::kDown:
      if (row + 1 < kPowerCurveRows) return {row + 1, column};
      return {0, (column + 1) % kEngineColumns};
    case CellKey::kUp:
      if (row > 0) return {row - 1, column};
      return {kPowerCurveRows - 1, (column + kEngineColumns - 1) % kEngineColumns};
    case CellKey::kTab:
      if (column + 1 < kEngineColumns) return {row, column + 1};
      return {(row + 1) % kPowerCurveRows, 0};
    case CellKey::kBackTab:
      if (column > 0) return {row, column - 1};
      return {(row + kPowerCurveRows - 1) % kPowerCurveRows, kEngineColumns - 1};
  }
  return {row, column};
}

EngineScreen::EngineScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs)
    : SpecScreenModel(
          store, folder, dialogs,
          SpecScreenLayout::ForMenu(kMenuEngine, kEngineTitleBase, 0, 2, kKindEngine, kKindEngine)) {}

void EngineScreen::Load() {
  SpecScreenModel::Load();
  SetVisible(kEngineMethodSpec, false);  // the table is always the way the curve is given
  RefillMethodList();
  for (int r = 0; r < kPowerCurveRows; ++r) {
    // The table is copied out of the store as text, so edits stay on the screen until Store writes
    // them back.
    table_[r] = {store_.powerCurve[r].rpm, store_.powerCurve[r].torque, store_.powerCurve[r].hp};
  }
  comment_ = store_.comments[kKindEngine];
  afterCellWarning_ = false;
  ++graphVersion_;
}

void EngineScreen::Store() {
  SpecScreenModel::Store();
  for (int r = 0; r < kPowerCurveRows; ++r) store_.powerCurve[r] = {table_[r][0], table_[r][1], table_[r][2]};
  store_.comments[kKindEngine] = comment_;
}

void EngineScreen::RefillMethodList() {
  SpecField* f = MutableField(kEngineMethodSpec);
  if (!f) return;
  // Method names come from the combo file, or stay as the field's current items when the file
  // cannot be read; at most four are kept, and the matched example's name is appended when the
  // specs still match it.
  std::vector<std::string> items = ReadComboFile(folder_, kPowerCurveMethod).value_or(f->items);
  items.resize(std::min<size_t>(items.size(), 4));
  if (MatchesExampleEngine(store_)) items.push_back(store_.Text(kMatchedExampleEngine));
  f->items = std::move(items);
  const int index = store_.PickIndex(kPowerCurveMethod);
  // The list shows the method the store holds; choosing it here is no choice of the racer's,
  // so the store keeps its text (an empty method stays empty).
  f->selected = (index >= 0 && index < static_cast<int>(f->items.size())) ? index : -1;
  f->notedIndex = f->selected;
  f->selectionTouched = false;
}

bool EngineScreen::ConfirmLeavingExample() {
  // Specs that match no example need no question. On Yes the example is forgotten and the list
  // refilled, which drops its name; on No the caller refuses the edit.
  if (!MatchesExampleEngine(store_)) return true;
  if (dialogs_.Ask(kExampleQuestionTitle, ExampleQuestionText(store_.Text(kMatchedExampleEngine)),
                   Buttons::YesNo, Answer::No) != Answer::Yes) {
    return false;
  }
  ForgetExampleEngine(store_);
  RefillMethodList();
  return true;
}

void EngineScreen::Changed() {
  MarkChanged();
  ++graphVersion_;
}

void EngineScreen::CellEntered(int row, int column) {
  if (!ValidCell(row, column)) return;
  // The text on entry is what a refused leave restores.
  cellPrevious_ = table_[row][column];
  afterCellWarning_ = false;
}

void EngineScreen::CellEdited(int row, int column, std::string text) {
  if (ValidCell(row, column)) table_[row][column] = std::move(text);
}

CellLeaveResult EngineScreen::CellLeft(int row, int column) {
  CellLeaveResult result;
  // After a refusal the focus comes back here, and the next leave returns the default result
  // unchecked until CellEntered runs again.
  if (!ValidCell(row, column) || afterCellWarning_) return result;
  const std::string old = cellPrevious_;
  // A copy holding the entry's old text, restored whole on refusal so that cells filled by
  // FillDependent are undone as well.
  Table original = table_;
  original[row][column] = old;
  auto refuse = [&] {
    table_ = original;
    afterCellWarning_ = true;
    result.accepted = false;
    result.focusBack = true;
    return result;
  };

  std::string& cell = table_[row][column];
  if (old.empty() && cell.empty()) return result;
  const bool blank = Trim(cell).empty();
  double value = blank ? 0 : NumericValue(cell);
  if (!std::isfinite(value)) value = 0;
  // RPM is always rounded to a whole number, and torque and HP only above 100: 99.6 stays, and
  // 150.4 becomes 150.
  if (!blank && (column == kColumnRpm || value > 100)) value = RoundHalfUp(value);
  // Compares numbers, not text: retyping torque 300 as 300.2 rounds back to 300 and asks no
  // example question.
  const bool numberChanged = blank != old.empty() || (!blank && NumericValue(old) != value);
  if (numberChanged && !ConfirmLeavingExample()) return refuse();

  if (blank) {
    cell.clear();
    // Torque and HP go together: one without the other means nothing.
    if (column != kColumnRpm) {
      table_[row][kColumnTorque].clear();
      table_[row][kColumnHp].clear();
    }
  } else {
    // Checked after rounding, so an RPM of 499.6 passes as 500.
    const ColumnLimits lim = LimitsOf(column);
    const std::string entry = TrimmedNumber(value);
    if (value < lim.lower || value > lim.upper) {
      dialogs_.Message("Warning", CellRangeWarning(column, entry, value), Icon::Warning);
      return refuse();
    }
    cell = entry;
    // Another column of the row is recomputed, and if its value falls outside its limits the whole
    // row goes back.
    if (!FillDependent(row, column)) return refuse();
  }
  // Marked changed only when the table really differs, so retyping the same value marks nothing.
  if (table_ != original) Changed();
  return result;
}

bool EngineScreen::FillDependent(int row, int column) {
  auto& r = table_[row];
  // Read after the new entry is written; the column just entered passed its limits, so it is at
  // least 1 here.
  const double rpm = NumericValue(r[kColumnRpm]);
  const double tq = NumericValue(r[kColumnTorque]);
  const double hp = NumericValue(r[kColumnHp]);
  int target = -1;
  double value = 0;
  // An RPM fills HP from torque when there is torque, else torque from HP; torque fills HP when
  // there is an RPM, else RPM from HP; HP fills torque when there is an RPM, else RPM from torque.
  // With nothing to pair with, nothing is filled.
  switch (column) {
    case kColumnRpm:
      if (tq == 0 && hp != 0) {
        target = kColumnTorque;
        value = hp * kHpConstant / rpm;
      } else if (tq != 0) {
        target = kColumnHp;
        value = tq * rpm / kHpConstant;
      }
      break;
    case kColumnTorque:
      if (rpm != 0) {
        target = kColumnHp;
        value = tq * rpm / kHpConstant;
      } else if (hp != 0) {
        target = kColumnRpm;
        value = hp * kHpConstant / tq;
      }
      break;
    default:
      if (rpm != 0) {
        target = kColumnTorque;
        value = hp * kHpConstant / rpm;
      } else if (tq != 0) {
        target = kColumnRpm;
        value = hp * kHpConstant / tq;
      }
      break;
  }
  if (target < 0) return true;
  const std::string text = ComputedText(value);
  // The limits are checked on the number as written, not on the unrounded result.
  const double written = NumericValue(text);
  const ColumnLimits lim = LimitsOf(target);
  // A value the row cannot hold (an RPM below 500 from a small HP) is not written.
  if (!std::isfinite(value) || written < lim.lower || written > lim.upper) {
    const std::string shown = std::isfinite(value) ? Trim(text) : "0";
    dialogs_.Message("Warning", CellRangeWarning(target, shown.empty() ? "0" : shown, written),
                     Icon::Warning);
    return false;
  }
  r[target] = text;
  return true;
}

std::string EngineScreen::CcText() const {
  // A displacement of 350 gives 5736.5 here.
  return FormatNumber(NumericValue(Text(kDisplacementSpec)) * 16.39, "#####0.0");
}

std::string EngineScreen::LiterText() const {
  // A displacement of 350 gives about 5.74 here.
  return FormatNumber(NumericValue(Text(kDisplacementSpec)) * 0.01639, "#####0.00");
}

void EngineScreen::DisplayClicked() { dialogs_.Message("", kDisplayClickText, Icon::Information); }

bool EngineScreen::OnAccepted(int spec, const std::string& previousText) {
  if (spec != kDisplacementSpec) return true;
  const std::string& now = Text(spec);
  // Compared as numbers, so changing 350 to 350.0 asks nothing.
  const bool changed = now.empty() != previousText.empty() || NumericValue(now) != NumericValue(previousText);
  return !changed || ConfirmLeavingExample();
}

void EngineScreen::OnItemChosen(int spec, int) {
  // The clutch choice also bumps the graph version; other picks leave the graph alone.
  if (spec == kClutchSpec) ++graphVersion_;
}

bool EngineScreen::ScaleHp(bool increase) {
  if (!ConfirmLeavingExample()) return false;
  const std::string title = increase ? "% Increase in HP" : "% Reduction in HP";
  const std::string prompt =
      std::string(increase ? "What is the % increase in HP you want to add (from 0% to 40%) ?"
                           : "What is the % reduction in HP you want to remove (from 0% to 40%) ?") +
      "\n\nIf you are not sure of this feature, then you may want to click Cancel and save these engine settings "
      "so you can easily return to them before doing this.)";
  double percent = 0;
  // Asks until the percent is valid; Cancel or an empty answer leaves the table untouched. The
  // check uses the whole part, so 40.5 passes and is applied in full.
  for (;;) {
    std::optional<std::string> answer = dialogs_.Input(title, prompt, "0");
    if (!answer || Trim(*answer).empty()) return false;
    percent = NumericValue(*answer);
    const double whole = std::trunc(percent);
    if (std::isfinite(percent) && whole >= 0 && whole <= 40) break;
    dialogs_.Message("", kPercentRangeText, Icon::Warning);
  }
  // A 10% increase gives 1.1 and a 10% reduction gives 0.9.
  const double factor = increase ? 1 + percent / 100 : 1 - percent / 100;
  const Table before = table_;
  for (auto& r : table_) {
    const double rpm = NumericValue(r[kColumnRpm]);
    const double hp = NumericValue(r[kColumnHp]) * factor;
    r[kColumnHp] = hp == 0 ? "" : ComputedText(hp);
    // Torque is rebuilt from the scaled HP: 300 HP becomes 330 at 10%, with about 346.6 lb-ft at
    // 5000 RPM. Rows without RPM get blank torque, and zero-HP rows get blank HP and torque.
    r[kColumnTorque] = (rpm == 0 || hp == 0) ? "" : ComputedText(hp * kHpConstant / rpm);
  }
  // The first row goes through the cell edit again, as if its RPM had just been entered.
  CellEntered(0, kColumnRpm);
  CellLeft(0, kColumnRpm);
  // A refusal in that leave would leave the flag set; clearing it lets the next cell leave be
  // checked normally.
  afterCellWarning_ = false;
  // When nothing changed, for example with a 0% answer, this returns false and marks nothing.
  if (table_ == before) return false;
  Changed();
  return true;
}

void EngineScreen::ReSort() {
  std::vector<int> order(kPowerCurveRows);
  for (int r = 0; r < kPowerCurveRows; ++r) order[r] = r;
  auto rpmOf = [this](int r) { return NumericValue(table_[r][kColumnRpm]); };
  // Sorts indices high RPM first, then walks them backwards for ascending RPM; rows of equal RPM
  // end up in reverse of their old order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rpmOf(a) > rpmOf(b); });
  const Table before = table_;
  Table sorted{};
  int next = 0;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const auto& r = before[*it];
    // Only rows with RPM, torque and HP all nonzero are kept, packed to the top, and the rows
    // freed at the bottom stay empty.
    if (NumericValue(r[0]) != 0 && NumericValue(r[1]) != 0 && NumericValue(r[2]) != 0) sorted[next++] = r;
  }
  table_ = sorted;
  // The first row is checked again as after an RPM entry, so its HP is refilled from its torque
  // and RPM.
  CellEntered(0, kColumnRpm);
  CellLeft(0, kColumnRpm);
  afterCellWarning_ = false;
  if (table_ != before) Changed();
}

bool EngineScreen::NeedsCleanUp() const {
  // Finds the last row with any text; an empty table leaves last at -1, no loop runs, and nothing
  // needs cleaning.
  int last = -1;
  for (int r = kPowerCurveRows - 1; r >= 0 && last < 0; --r) {
    for (const auto& cell : table_[r]) {
      if (!cell.empty()) last = r;
    }
  }
  for (int r = last; r >= 0; --r) {
    for (const auto& cell : table_[r]) {
      // A cell holding zero, or an empty cell in a row above the last filled one, calls for the
      // clean-up.
      if (!cell.empty() && NumericValue(cell) == 0) return true;
      if (r < last && cell.empty()) return true;
    }
  }
  for (int r = last - 1; r >= 1; --r) {
    // RPMs that fall going down the table also count.
    if (NumericValue(table_[r][kColumnRpm]) > NumericValue(table_[r + 1][kColumnRpm])) return true;
  }
  return false;
}

void EngineScreen::Leave() {
  // The question defaults to No, and either way the table is stored.
  if (NeedsCleanUp() && dialogs_.Ask(kCleanUpTitle, kCleanUpText, Buttons::YesNo, Answer::No) == Answer::Yes)
    ReSort();
  Store();
  // The older peak-value method: its peak RPMs must come in the right order. An example
  // engine's method stands behind method 4.
  int method = RoundHalfEven(store_.Value(kPowerCurveMethod));
  if (method == 4) method = RoundHalfEven(store_.Value(kMatchedExampleMethod));
  constexpr SpecSlot kRpmAtPeakTorque{kMenuEngine, 3};
  constexpr SpecSlot kRpmAtPeakHp{kMenuEngine, 5};
  // This is only a warning: the specs are already stored and leaving goes ahead. Peak torque at
  // 6000 RPM with peak HP at 5500 shows it.
  if (method == 1 && store_.Value(kRpmAtPeakTorque) > store_.Value(kRpmAtPeakHp)) {
    const std::string& tq = store_.Text(kRpmAtPeakTorque);
    const std::string& hp = store_.Text(kRpmAtPeakHp);
    dialogs_.Message(
        kImpossibleRpmTitle,
        "You have entered an 'RPM at Peak Torque' of " + tq +
            " which is higher than the 'RPM at Peak HP' of " + hp +
            ".  This is an impossible combination since Peak HP must occur at a higher RPM than Peak "
            "Torque.\n\nYou must either lower the 'RPM at Peak Torque' to less than " +
            hp + " or raise the 'RPM at Peak HP' to an RPM higher than " + tq + ".",
        Icon::Warning);
  }
}

void EngineScreen::DrawGraph(Picture& picture, bool thickLines) const {
  struct Point {
    double rpm, tq, hp;
  };
  std::vector<Point> points;
  for (const auto& r : table_) {
    const double rpm = NumericValue(r[kColumnRpm]);
    const double tq = NumericValue(r[kColumnTorque]);
    const double hp = NumericValue(r[kColumnHp]);
    // A row needs a positive RPM and at least one positive value to plot, so empty and half-filled
    // rows drop out.
    if (rpm > 0 && std::isfinite(rpm) && (tq > 0 || hp > 0)) points.push_back({rpm, tq, hp});
  }
  std::stable_sort(points.begin(), points.end(),
                   [](const Point& a, const Point& b) { return a.rpm < b.rpm; });

  // These are the axes when nothing plots. Otherwise RPM widens to whole thousands, at least 1000
  // wide, and the top to the next hundred, at least 100; points from 2500 to 6800 RPM peaking at
  // 412 give 2000 to 7000 and a top of 500.
  double lowRpm = 2000, highRpm = 8000, top = 500;
  if (!points.empty()) {
    lowRpm = std::floor(points.front().rpm / 1000) * 1000;
    highRpm = std::max(lowRpm + 1000, std::ceil(points.back().rpm / 1000) * 1000);
    double peak = 0;
    for (const Point& p : points) peak = std::max({peak, p.tq, p.hp});
    top = std::max(100.0, std::ceil(peak / 100) * 100);
  }
  // Keep the axes readable however wide the curve: at most about ten steps each way.
  auto stepFor = [](double span) {
    for (double step : {100.0, 200.0, 250.0, 500.0, 1000.0, 2000.0, 5000.0, 10000.0}) {
      if (span / step <= 10) return step;
    }
    // Spans beyond 100000 fall back to ten equal steps.
    return span / 10;
  };
  // A 5000-RPM span gets steps of 500, and a top of 500 gets steps of 100.
  const double xStep = stepFor(highRpm - lowRpm);
  const double yStep = stepFor(top);
  const double xSpan = highRpm - lowRpm;
  // The margins leave room at the left for the value labels and below for the RPM labels.
  picture.Reset(lowRpm - 0.13 * xSpan, highRpm + 0.04 * xSpan, -0.12 * top, top * 1.08);

  picture.Line(lowRpm, 0, highRpm, 0, PenColour::kBlack);
  picture.Line(lowRpm, 0, lowRpm, top, PenColour::kBlack);
  const double tickX = 0.015 * xSpan, tickY = 0.02 * top;
  // The small epsilon keeps the last tick despite rounding in the repeated additions.
  for (double x = lowRpm; x <= highRpm + 1e-9; x += xStep) {
    picture.Line(x, 0, x, -tickY, PenColour::kBlack);
    if (x > lowRpm) picture.Line(x, 0, x, top, PenColour::kLightGray, PenStyle::kDotted);
    picture.Text(x - 0.03 * xSpan, -tickY * 1.5, PenColour::kBlack, FormatNumber(x, "####0"));
  }
  for (double y = yStep; y <= top + 1e-9; y += yStep) {
    picture.Line(lowRpm - tickX, y, lowRpm, y, PenColour::kBlack);
    picture.Line(lowRpm, y, highRpm, y, PenColour::kLightGray, PenStyle::kDotted);
    picture.Text(lowRpm - 0.12 * xSpan, y + 0.025 * top, PenColour::kBlack, FormatNumber(y, "####0"));
  }
  picture.Text(highRpm - 0.08 * xSpan, -tickY * 1.5 - 0.05 * top, PenColour::kBlack, "RPM");

  const int width = thickLines ? 3 : 1;
  // A segment is drawn only when both ends have the value, so a row without torque breaks the blue
  // line but not the red one.
  for (size_t i = 1; i < points.size(); ++i) {
    const Point& a = points[i - 1];
    const Point& b = points[i];
    if (a.tq > 0 && b.tq > 0)
      picture.Line(a.rpm, a.tq, b.rpm, b.tq, PenColour::kBlue, PenStyle::kSolid, width);
    if (a.hp > 0 && b.hp > 0)
      picture.Line(a.rpm, a.hp, b.rpm, b.hp, PenColour::kRed, PenStyle::kSolid, width);
  }
  if (!points.empty()) {
    const Point& end = points.back();
    // The curve names stand just above the last point, inside the plot.
    const double labelX = end.rpm - 0.04 * xSpan;
    if (end.tq > 0) picture.Text(labelX, end.tq + 0.07 * top, PenColour::kBlue, "Tq");
    if (end.hp > 0) picture.Text(labelX, end.hp + 0.07 * top, PenColour::kRed, "HP");
  }
}

}  // namespace ovw
