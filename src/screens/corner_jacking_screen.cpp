// The Corner Jacking screen's model (see corner_jacking_screen.h).
#include "screens/corner_jacking_screen.h"

#include <algorithm>

#include "core/spec_slots.h"
#include "core/text_number.h"
#include "platform/ports.h"
#include "screens/suspension_reports.h"

namespace ovw {

namespace {

// Indexed by the JackingRow value, so the order of these rows must match threads, turns and
// weight.
struct RowLimits {
  const char* caption;
  double lower, upper;
};
constexpr RowLimits kRowLimits[3] = {
    {"Threads per Inch", 4, 40}, {"Turns", -80, 80}, {"Static Corner Weight", 4, 4000}};

constexpr const char* kHelpPrefix = "Help Definition:  ";

}  // namespace

// The spring-rate row, and any row not listed, gets the text explaining why the rates are
// read-only here.
std::string JackingRowHelp(JackingRow row) {
  switch (row) {
    case kRowThreads:
      return std::string(kHelpPrefix) +
             "Enter the number of threads per inch for the jacking screw on this corner of the car.";
    case kRowTurns:
      return std::string(kHelpPrefix) +
             "Enter the number of turns from where you started, or click on the Up/Down button to toggle the "
             "reading up or down 1 turn.  Where you started is the screw position which produced the Static "
             "Corner Weights shown here.";
    case kRowWeight:
      return std::string(kHelpPrefix) +
             "Enter the static corner weight for this corner of the car, as read from your scales before making "
             "adjustments.  Weight percents are shown in the screen to the right";
    case kRowSpringRate:
      break;
  }
  return std::string(kHelpPrefix) +
         "These are the spring rates for the current springs on the car.  These are entered in the Front "
         "Suspension and Rear Suspension screens available from the main screen of the program.  These can not be "
         "changed here because they must be consistent with the suspension geometry which is also described in "
         "the Front Suspension and Rear Suspension screens.";
}

// Only kSize uses the dimension text. Any value outside the enum falls through to an empty string.
std::string JackingHelp(JackingHelpItem item, const std::string& dimension) {
  constexpr const char* kAhead =
      "ahead or behind the rear axle (or a line connecting the center of the left and right rear wheels).";
  constexpr const char* kSide =
      "left or right of the car's centerline.  For greatest accuracy of this calculation, the centerline is "
      "exactly between the left and right tire patches on the ground.";
  const std::string pick = std::string(kHelpPrefix) + "Pick whether the weight is ";
  const std::string distance = std::string(kHelpPrefix) + "Enter the distance the center of the weight is ";
  switch (item) {
    case JackingHelpItem::kTire:
      return std::string(kHelpPrefix) + "Chose which tire on the car to change.";
    case JackingHelpItem::kDimension:
      return std::string(kHelpPrefix) + "Chose which dimension of the tire to change.";
    case JackingHelpItem::kSize:
      return std::string(kHelpPrefix) + "Enter the " + dimension + " for the tire.";
    case JackingHelpItem::kKind:
      return std::string(kHelpPrefix) + "Chose the type of weight change you want to make.";
    case JackingHelpItem::kAmount:
      return std::string(kHelpPrefix) + "Enter the amount of weight you want to change.";
    case JackingHelpItem::kAheadPick:
      return pick + kAhead;
    case JackingHelpItem::kAheadDistance:
      return distance + kAhead;
    case JackingHelpItem::kSidePick:
      return pick + kSide;
    case JackingHelpItem::kSideDistance:
      return distance + kSide;
  }
  return {};
}

CornerJackingScreen::CornerJackingScreen(AppState& app) : app_(app) {}

std::string CornerJackingScreen::Caption() const {
  return "Ovalwright v3.5        Corner Jacking Screen     [ " + app_.core.specs.DisplayName(kKindVehicle) +
         " ]";
}

// Once initialisation fails, failed_ stays set, so Recalculate and SelectTab compute nothing until
// the screen is opened again.
bool CornerJackingScreen::Open() {
  SuspensionAnalysisState& st = app_.analysis;
  st.jacking = true;
  // Opened from the main screen: the results window's graph baseline is left as it is.
  app_.results.suspensionScreenFromMain = true;
  st.failed = false;
  inputs_ = LoadInitialJackingSpecs(app_.core.specs);
  AnalysisContext ctx = AnalysisContextOf(app_, AnalysisCaller::kScreen);
  // The inputs are loaded from the specs before the analysis is initialised.
  failed_ = InitialiseSuspensionAnalysis(st, ctx) != AnalysisStart::kReady;
  if (failed_) {
    app_.ports.dialogs->Message(
        "",
        "Jacking Analysis can not continue due to this type of error.\nIt is recommended "
        "you click OK to clear this message, then click on Back (upper left corner) or the "
        "[X] box in the upper right corner to close this screen.",
        Icon::Warning);
    return false;
  }
  Recalculate();
  return true;
}

// Corners run LF, LR, RF, RR, as on the screen. The corner must be 0 to 3.
double CornerJackingScreen::SpringRate(int corner) const {
  static constexpr SpecSlot kRate[4] = {kLeftFrontSpringRate, kLeftRearSpringRate, kRightFrontSpringRate,
                                        kRightRearSpringRate};
  return app_.core.specs.Value(kRate[corner]);
}

// Threads and turns pick their own arrays; every other row, the spring-rate row included, writes
// the weights. For example, turns "90" shows "Turns = 90.  Value must be between -80 and 80 ." and
// returns false with the cell unchanged.
bool CornerJackingScreen::SetEntry(JackingRow row, int corner, const std::string& text) {
  std::array<std::string, 4>& cells = row == kRowThreads ? inputs_.threads
                                      : row == kRowTurns ? inputs_.turns
                                                         : inputs_.weights;
  if (Trim(text).empty()) {
    cells[corner] = "";
    Recalculate();
    return true;
  }
  const RowLimits& l = kRowLimits[row];
  const double value = NumericValue(text);
  if (value < l.lower || value > l.upper) {
    app_.ports.dialogs->Message("Warning",
                                std::string(l.caption) + " = " + Trim(text) + ".  Value must be between " +
                                    TrimmedNumber(l.lower) + " and " + TrimmedNumber(l.upper) + " .",
                                Icon::Warning);
    return false;
  }
  const std::string rewritten = TrimmedNumber(value);
  // When the rewritten text matches the stored text, the recalculation is skipped.
  if (rewritten == cells[corner]) return true;
  cells[corner] = rewritten;
  Recalculate();
  return true;
}

// Dimension 1 routes both sizes to the diameter strings and any other value to the circumference
// strings. Each dimension therefore keeps its own entries when the racer switches.
std::string& CornerJackingScreen::EntryRef(JackingEntry entry) {
  const bool diameter = inputs_.dimension == 1;
  switch (entry) {
    case JackingEntry::kCurrentSize:
      return diameter ? inputs_.currentDiameter : inputs_.currentCircumference;
    case JackingEntry::kNewSize:
      return diameter ? inputs_.newDiameter : inputs_.newCircumference;
    case JackingEntry::kAmount:
      return inputs_.amount;
    case JackingEntry::kFromDistance:
      return inputs_.from.distance;
    case JackingEntry::kFromLateral:
      return inputs_.from.lateral;
    case JackingEntry::kToDistance:
      return inputs_.to.distance;
    case JackingEntry::kToLateral:
      break;
  }
  return inputs_.to.lateral;
}

// This shares EntryRef's routing and only reads the string it returns.
const std::string& CornerJackingScreen::EntryText(JackingEntry entry) const {
  return const_cast<CornerJackingScreen*>(this)->EntryRef(entry);
}

std::string CornerJackingScreen::AmountCaption() const {
  const int kind = inputs_.moveKind;
  if (kind < 0 || kind >= static_cast<int>(kMoveKindItems.size())) return "Weight to Change";
  const std::string item = kMoveKindItems[kind];
  // The item is kept up to and including its first space. For an item with no space, find gives
  // npos, npos + 1 wraps to 0, and the caption becomes "Weight to ".
  return "Weight to " + item.substr(0, item.find(' ') + 1);
}

// Blank clears the cell, as in the row version. A value outside the limits only warns, and an
// unchanged rewrite skips the recalculation.
bool CornerJackingScreen::SetEntry(JackingEntry entry, const std::string& text) {
  std::string& cell = EntryRef(entry);
  if (Trim(text).empty()) {
    cell = "";
    Recalculate();
    return true;
  }
  const bool diameter = inputs_.dimension == 1;
  std::string caption;
  // Both distance entries keep these defaults of 0 to 200. Sizes are 3 to 60 as a diameter or 10
  // to 200 as a circumference, and the amount is 1 to 50000.
  double lower = 0, upper = 200;
  switch (entry) {
    case JackingEntry::kCurrentSize:
    case JackingEntry::kNewSize:
      caption = std::string(entry == JackingEntry::kCurrentSize ? "Current " : "New ") +
                kJackingDimensionItems[diameter ? 1 : 0];
      lower = diameter ? 3 : 10;
      upper = diameter ? 60 : 200;
      break;
    case JackingEntry::kAmount:
      caption = Trim(AmountCaption());
      lower = 1;
      upper = 50000;
      break;
    case JackingEntry::kFromDistance:
    case JackingEntry::kToDistance:
      caption = std::string(entry == JackingEntry::kFromDistance ? "Current" : "New") +
                " Location, Distance from Rear Axle";
      break;
    default:
      caption = std::string(entry == JackingEntry::kFromLateral ? "Current" : "New") +
                " Location, Distance from Centerline";
      break;
  }
  const double value = NumericValue(text);
  if (value < lower || value > upper) {
    app_.ports.dialogs->Message("Warning",
                                caption + " = " + Trim(text) + ".  Value must be between " +
                                    TrimmedNumber(lower) + " and " + TrimmedNumber(upper) + " .",
                                Icon::Warning);
    return false;
  }
  const std::string rewritten = TrimmedNumber(value);
  if (rewritten == cell) return true;
  cell = rewritten;
  Recalculate();
  return true;
}

void CornerJackingScreen::TurnUp(int corner) {
  if (!UpEnabled(corner)) return;
  // The turns change by exactly 1, for example "2.5" becomes "3.5", and are formatted with at most
  // two decimals.
  inputs_.turns[corner] = Trim(FormatNumber(NumericValue(inputs_.turns[corner]) + 1, "##0.##"));
  Recalculate();
}

void CornerJackingScreen::TurnDown(int corner) {
  if (!DownEnabled(corner)) return;
  inputs_.turns[corner] = Trim(FormatNumber(NumericValue(inputs_.turns[corner]) - 1, "##0.##"));
  Recalculate();
}

// The tab is remembered even after a failure. Otherwise the analysis is initialised again, so the
// jacking rates follow the current specs before recalculating.
void CornerJackingScreen::SelectTab(JackingTab tab) {
  tab_ = tab;
  if (failed_) return;
  // The rates follow the specs as they are now.
  AnalysisContext ctx = AnalysisContextOf(app_, AnalysisCaller::kScreen);
  failed_ = InitialiseSuspensionAnalysis(app_.analysis, ctx) != AnalysisStart::kReady;
  Recalculate();
}

// Choosing a tire refills its current size from the specs, replacing whatever was typed.
void CornerJackingScreen::ChooseTire(int tire) {
  inputs_.tire = tire;
  FillCurrentTireSize(inputs_, app_.core.specs);
  Recalculate();
}

void CornerJackingScreen::Recalculate() {
  // After a failure, outcome_ and the top view keep their last contents.
  if (failed_) return;
  outcome_ = DoJackingCalc(tab_, inputs_, app_.analysis.jackingRates, app_.core.specs);
  DrawTopView();
}

void CornerJackingScreen::DrawTopView() {
  Picture& p = topView_;
  // Nose up, the car's left on the left; the rear axle at height 20, the front axle at 80, the
  // tracks from 32 to 68.
  p.Reset(0, 100, 0, 100);
  constexpr double kRearAxle = 20, kFrontAxle = 80, kLeftTrack = 32, kRightTrack = 68;
  p.Box(kLeftTrack + 4, kRearAxle - 8, kRightTrack - 4, kFrontAxle + 10, PenColour::kDarkGray, false);
  p.Text(44, kFrontAxle + 16, PenColour::kBlack, "Front");
  // Corners in the screen's order: LF, LR, RF, RR.
  const double cornerX[4] = {kLeftTrack, kLeftTrack, kRightTrack, kRightTrack};
  const double cornerY[4] = {kFrontAxle, kRearAxle, kFrontAxle, kRearAxle};
  std::array<double, 4> reference{};
  double average = 0;
  // The average of the four reference weights is the common scale for every bar. A blank weight
  // counts as whatever NumericValue gives for it.
  for (int c = 0; c < 4; ++c) {
    reference[c] = NumericValue(inputs_.weights[c]);
    average += reference[c] / 4;
  }
  for (int c = 0; c < 4; ++c) {
    p.Box(cornerX[c] - 3, cornerY[c] - 6, cornerX[c] + 3, cornerY[c] + 6, PenColour::kBlack);
    // Bars outboard of each tire: the left corners' from 4, the right corners' from 74.
    const double barX = c < 2 ? 4 : 74;
    JackingWeightBar(p, barX, cornerY[c] + 2, 11, average, reference[c], outcome_.newWeights[c]);
    p.Text(barX, cornerY[c] - 4, PenColour::kBlue, Trim(FormatNumber(outcome_.newWeights[c], "###0.#")));
  }
  if (tab_ != JackingTab::kMoveWeight) return;
  // CG before (outline) and after (filled), from Rear % and Left %.
  auto cgX = [&](const WeightPercents& w) {
    return kLeftTrack + (kRightTrack - kLeftTrack) * (1 - w.left / 100);
  };
  auto cgY = [&](const WeightPercents& w) {
    return kRearAxle + (kFrontAxle - kRearAxle) * (1 - w.rear / 100);
  };
  p.Circle(cgX(outcome_.before), cgY(outcome_.before), 2, PenColour::kBlack);
  p.Circle(cgX(outcome_.after), cgY(outcome_.after), 1.5, PenColour::kRed, true);
  // Where the weight is (blue) and goes (green).
  const SpecStore& specs = app_.core.specs;
  const double wheelbase = specs.Value(kWheelbase);
  const double track = (specs.Value(kLeftFrontTrack) + specs.Value(kRightFrontTrack) +
                        specs.Value(kRightRearTrack) + specs.Value(kLeftRearTrack)) /
                       2;
  // Written as !(x > 0), the test also skips the marks when either value is NaN.
  if (!(wheelbase > 0) || !(track > 0)) return;
  // Distances behind the axle and to the left are negative, and both coordinates are clamped to
  // the picture. For example, 50 behind with a 100 wheelbase gives y = 20 + 60 x (-0.5) = -10,
  // which is drawn at 0.
  auto mark = [&](const WeightLocation& at, PenColour colour) {
    const double ahead = (at.behind ? -1 : 1) * NumericValue(at.distance);
    const double side = (at.right ? 1 : -1) * NumericValue(at.lateral);
    const double x = std::clamp(50 + (kRightTrack - kLeftTrack) * side / track, 0.0, 100.0);
    const double y = std::clamp(kRearAxle + (kFrontAxle - kRearAxle) * ahead / wheelbase, 0.0, 100.0);
    p.Box(x - 1.5, y - 1.5, x + 1.5, y + 1.5, colour);
  };
  // Move kind 0 marks both places, 2 only the current one and 1 only the new one.
  if (inputs_.moveKind == 0 || inputs_.moveKind == 2) mark(inputs_.from, PenColour::kBlue);
  if (inputs_.moveKind == 0 || inputs_.moveKind == 1) mark(inputs_.to, PenColour::kGreen);
}

bool CornerJackingScreen::KeepAndClose() {
  // When the results are not kept, the screen stays open and its entries stay as they were.
  if (!KeepJackingResults(tab_, inputs_, outcome_, app_.core.specs, *app_.ports.dialogs)) return false;
  Close();
  return true;
}

// Every corner's threads, turns and weights are written back to the specs, whether or not the
// analysis failed. The jacking flag is then cleared.
void CornerJackingScreen::Close() {
  for (int c = 0; c < 4; ++c) {
    app_.core.specs.SetText(JackingThreadsPerInch(c), inputs_.threads[c]);
    app_.core.specs.SetText(JackingTurns(c), inputs_.turns[c]);
    app_.core.specs.SetText(JackingCornerWeight(c), inputs_.weights[c]);
  }
  app_.analysis.jacking = false;
}

}  // namespace ovw
