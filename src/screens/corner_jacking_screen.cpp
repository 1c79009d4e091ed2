// The Corner Jacking screen's model (see corner_jacking_screen.h).
#include "screens/corner_jacking_screen.h"

#include "core/spec_slots.h"
#include "core/text_number.h"
#include "platform/ports.h"
#include "screens/suspension_reports.h"

namespace ovw {

namespace {

struct RowLimits {
  const char* caption;
  double lower, upper;
};
constexpr RowLimits kRowLimits[3] = {
    {"Threads per Inch", 4, 40}, {"Turns", -80, 80}, {"Static Corner Weight", 4, 4000}};

}  // namespace

CornerJackingScreen::CornerJackingScreen(AppState& app) : app_(app) {}

std::string CornerJackingScreen::Caption() const {
  return "Ovalwright v3.5        Corner Jacking Screen     [ " + app_.core.specs.DisplayName(kKindVehicle) +
         " ]";
}

bool CornerJackingScreen::Open() {
  SuspensionAnalysisState& st = app_.analysis;
  st.jacking = true;
  st.failed = false;
  inputs_ = LoadInitialJackingSpecs(app_.core.specs);
  AnalysisContext ctx = AnalysisContextOf(app_, AnalysisCaller::kScreen);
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

double CornerJackingScreen::SpringRate(int corner) const {
  static constexpr SpecSlot kRate[4] = {kLeftFrontSpringRate, kLeftRearSpringRate, kRightFrontSpringRate,
                                        kRightRearSpringRate};
  return app_.core.specs.Value(kRate[corner]);
}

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
  if (rewritten == cells[corner]) return true;
  cells[corner] = rewritten;
  Recalculate();
  return true;
}

void CornerJackingScreen::TurnUp(int corner) {
  if (!UpEnabled(corner)) return;
  inputs_.turns[corner] = Trim(FormatNumber(NumericValue(inputs_.turns[corner]) + 1, "##0.##"));
  Recalculate();
}

void CornerJackingScreen::TurnDown(int corner) {
  if (!DownEnabled(corner)) return;
  inputs_.turns[corner] = Trim(FormatNumber(NumericValue(inputs_.turns[corner]) - 1, "##0.##"));
  Recalculate();
}

void CornerJackingScreen::SelectTab(JackingTab tab) {
  tab_ = tab;
  if (failed_) return;
  // The rates follow the specs as they are now.
  AnalysisContext ctx = AnalysisContextOf(app_, AnalysisCaller::kScreen);
  failed_ = InitialiseSuspensionAnalysis(app_.analysis, ctx) != AnalysisStart::kReady;
  Recalculate();
}

void CornerJackingScreen::ChooseTire(int tire) {
  inputs_.tire = tire;
  FillCurrentTireSize(inputs_, app_.core.specs);
  Recalculate();
}

void CornerJackingScreen::Recalculate() {
  if (failed_) return;
  outcome_ = DoJackingCalc(tab_, inputs_, app_.analysis.jackingRates, app_.core.specs);
}

bool CornerJackingScreen::KeepAndClose() {
  if (!KeepJackingResults(tab_, inputs_, outcome_, app_.core.specs, *app_.ports.dialogs)) return false;
  Close();
  return true;
}

void CornerJackingScreen::Close() {
  for (int c = 0; c < 4; ++c) {
    app_.core.specs.SetText(JackingThreadsPerInch(c), inputs_.threads[c]);
    app_.core.specs.SetText(JackingTurns(c), inputs_.turns[c]);
    app_.core.specs.SetText(JackingCornerWeight(c), inputs_.weights[c]);
  }
  app_.analysis.jacking = false;
}

}  // namespace ovw
