// The calculation menus: layout from the definition file, pre-fills, formulas and the writes
// of "Use Calc Value".
#include "calcmenus/calc_menu.h"

#include <algorithm>
#include <cmath>

#include "core/shipped_data.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "sim/atmosphere.h"
#include "sim/input_checks.h"
#include "sim/torque_curve.h"
#include "suspension/front_report.h"
#include "suspension/rear_suspension.h"

namespace ovw {
namespace {

// Approximate pi, used for tire circumferences and the radius pre-filled from the rear tire
// circumferences.
constexpr double kPi = 3.14159;
// Torsional (shear) modulus in the rate formulas for coil springs, roll bars and torsion bars.
// Torsion bars use 1.15 times this value.
constexpr double kShearModulus = 11000000;  // lb/in^2, spring steel
constexpr double kYoungModulus = 30000000;  // lb/in^2, leaf-spring steel
constexpr const char* kTwoBreaks = "\r\n\r\n";
constexpr const char* kBreak = "\r\n";

// Ties a menu number to the key of its definition file (read by ReadCalcMenuFile) and to the
// manual pages it cites.
struct MenuInfo {
  const char* key;
  const char* pages;
};

// Maps a menu number to its key and pages. Several numbers share one definition: 4, 5 and 7 share
// "tiredia", and 11 and 15 share "spring". The weather menus 40 to 51 alternate, with even numbers
// getting "DEWPNT" and odd numbers "RELHUM". Any other number gives nothing, and CalcMenu then
// stays unavailable.
std::optional<MenuInfo> InfoOf(int number) {
  switch (number) {
    case 1:
      return MenuInfo{"finldrve", "78-79"};
    case 2:
      return MenuInfo{"ctwtdist", "75"};
    case 3:
      return MenuInfo{"frntarea", "79-80"};
    case 4:
    case 5:
    case 7:
      return MenuInfo{"tiredia", "80-82"};
    case 6:
      return MenuInfo{"HPCURV", "72-73"};
    case 8:
      return MenuInfo{"traction", "82"};
    case 9:
      return MenuInfo{"disp", "74"};
    case 10:
      return MenuInfo{"rollbar", "86-87"};
    case 11:
    case 15:
      return MenuInfo{"spring", "83-85"};
    case 12:
      return MenuInfo{"cght", "76-77"};
    case 13:
      return MenuInfo{"shimnew", "45-46"};
    case 14:
      return MenuInfo{"gainspec", "none"};
    case 16:
      return MenuInfo{"FLLD", "none"};
    case 33:
      return MenuInfo{"TABLSPEC", "xx-xx"};
    default:
      break;
  }
  if (number >= 40 && number <= 51) return MenuInfo{number % 2 == 0 ? "DEWPNT" : "RELHUM", "87-89"};
  return std::nullopt;
}

// The twelve weather menus come in six pairs (dew point and relative humidity). The pairs are told
// apart in PreFill and UseWeather.
bool IsWeather(int number) { return number >= 40 && number <= 51; }

// A limit as the messages show it: the plain form, a whole-number mark dropped.
std::string LimitShown(const std::string& text) {
  // A limit text ending in ".001" marks an input that takes whole numbers only. For example,
  // "30.001" is shown as "30", so the odd mark never reaches the racer.
  double v = NumericValue(text);
  if (text.size() >= 4 && text.compare(text.size() - 4, 4, ".001") == 0) v = std::trunc(v);
  return PlainNumber(v);
}

// Same ".001" test as LimitShown, applied to the trimmed upper-limit text. Leave uses it to
// truncate typed values.
bool WholeNumber(const std::string& upperText) {
  const std::string t = Trim(upperText);
  return t.size() >= 4 && t.compare(t.size() - 4, 4, ".001") == 0;
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

// The spring name for the fitted front suspension. UseSpring compares it against the kind just
// calculated.
std::string FrontSpringKind(int frontType) {
  return frontType == kFrontDoubleArmTorsion ? "Torsion Bar" : "Coil Spring";
}

// Leaf springs, any torsion-bar rear type, or coil springs for every other rear type.
std::string RearSpringKind(int rearType) {
  if (rearType == kRearLeafSprings) return "Leaf Spring";
  if (IsRearTorsionType(rearType)) return "Torsion Bar";
  return "Coil Spring";
}

// Relative humidity from dry- and wet-bulb temperatures in °F. It interpolates a 9 × 13 table read
// from the shipped file, with rows by dry-bulb °C in 5° steps and columns by wet-bulb depression.
// If the file is missing, every cell stays 0 and so does the result.
double WetBulbHumidity(const ProgramFolder& folder, double dryBulbF, double wetBulbF) {
  std::array<std::array<double, 13>, 9> table{};
  if (auto lines = ReadTextLines(folder.ShippedRoot() / "CALC" / "RHDATA.CLC")) {
    int n = 0;
    for (const std::string& line : *lines) {
      // Values may share a line, separated by commas or blanks.
      size_t at = 0;
      // Stops at 117 numbers, which fills the 9 × 13 table. Extra values in the file are ignored,
      // and missing ones leave 0.
      while (at < line.size() && n < 117) {
        while (at < line.size() && (line[at] == ' ' || line[at] == ',' || line[at] == '\t')) ++at;
        if (at >= line.size()) break;
        size_t end = line.find_first_of(" ,\t", at);
        if (end == std::string::npos) end = line.size();
        table[n / 13][n % 13] = NumericValue(line.substr(at, end - at));
        ++n;
        at = end;
      }
    }
  }
  // Rows are indexed by dry-bulb °C, clamped to 0 at the cold end.
  const double dry = std::max(0.0, (5.0 / 9.0) * (dryBulbF - 32));
  // The wet-bulb depression in °C, clamped to 0..20.
  const double dep = std::clamp((5.0 / 9.0) * (dryBulbF - wetBulbF), 0.0, 20.0);
  // Columns run 1 °C apart below a 4 °C depression and 2 °C apart above it. For example, a 5 °C
  // depression gives x = 4.5, which lies between columns 4 and 5.
  const double x = dep < 4 ? dep : 2 + dep / 2;
  const int j = IntFloor(x);
  // Above 40 C the hottest row is used as it stands.
  const double y = std::min(dry / 5, 8.0);
  const int i = IntFloor(y);
  // Out-of-range cells read as 0. This is harmless at the edges: at a 20 °C depression x = 12 and
  // (x − j) = 0, and at 40 °C or more y = 8 and (y − i) = 0, so the missing neighbour is
  // multiplied by zero.
  auto v = [&](int r, int c) { return (r >= 0 && r < 9 && c >= 0 && c < 13) ? table[r][c] : 0.0; };
  const double lower = v(i, j) + (x - j) * (v(i, j + 1) - v(i, j));
  const double upper = v(i + 1, j) + (x - j) * (v(i + 1, j + 1) - v(i + 1, j));
  // Bilinear interpolation, rounded to a whole percent. For example, 77 °F dry and 68 °F wet give
  // dry = 25, y = 5 and i = 5, then x = 4.5 and j = 4. The result is the midpoint of cells (5,4)
  // and (5,5).
  return IntFloor(0.5 + lower + (y - i) * (upper - lower));
}

bool CalcMenu::Exists(int number) { return InfoOf(number).has_value(); }

// Builds the menu from its definition file, then fills starting values and computes once. An
// unknown number leaves available_ false, so Recalculate and Use do nothing.
CalcMenu::CalcMenu(int number, CalcMenuContext context) : number_(number), ctx_(context) {
  const auto info = InfoOf(number);
  if (!info) return;
  available_ = true;
  key_ = info->key;
  // These menus edit settings rather than produce a value, so their result button is labelled as a
  // close or keep action.
  if (number == 13 || number == 14 || number == 33) resultButton_ = "OK/Exit";
  if (number == 16) resultButton_ = "OK/Keep";
  for (int i = 0; i < kCalcOutputs; ++i) outputs_[i] = CalcOutput{};
  if (auto d = ReadCalcMenuFile(ctx_.folder, key_)) {
    title_ = d->title;
    resultName_ = d->resultName;
    upperText_ = d->upperText;
    lowerText_ = d->lowerText;
    hasNote_ = d->hasNote;
    noteCaption_ = d->noteCaption;
    note_ = d->note;
    groupCaptions_ = d->groupCaptions;
    for (size_t i = 0; i < d->outputNames.size() && i < outputs_.size(); ++i)
      outputs_[i].name = d->outputNames[i];
    // Inputs are numbered from 1 in the order the definition file lists them. Every later call
    // addresses them by this position.
    int position = 1;
    for (const CalcInputDefinition& def : d->inputs) {
      CalcInput in;
      in.position = position++;
      in.pick = def.pick;
      in.caption = def.caption;
      in.items = def.items;
      in.narrow = def.narrow;
      in.upperText = def.upperText;
      in.lowerText = def.lowerText;
      in.upper = NumericValue(def.upperText);
      in.lower = NumericValue(def.lowerText);
      in.group = def.group;
      inputs_.push_back(std::move(in));
    }
  }
  // The tread-width menu offers only the two sizing methods that give a width.
  if (number == 7)
    if (CalcInput* m = At(1); m && m->pick && m->items.size() > 2) m->items.resize(2);
  // The note as read from the file is kept apart. PreFill can then rebuild a note from it (menu 8)
  // instead of appending to an already extended one.
  baseNote_ = note_;
  PreFill();
  Recalculate();
}

const CalcInput* CalcMenu::Input(int position) const {
  for (const CalcInput& in : inputs_)
    if (in.position == position) return &in;
  return nullptr;
}
// The object is non-const here, so casting away the const of the shared lookup only reaches inputs
// this menu owns.
CalcInput* CalcMenu::At(int position) { return const_cast<CalcInput*>(Input(position)); }

// The number typed at a position. Pick-list positions, unknown positions, blank text and
// non-finite values all read as 0, and each formula tests for that 0 to withhold its result.
double CalcMenu::In(int position) const {
  const CalcInput* in = Input(position);
  if (!in || in->pick) return 0;
  const double v = NumericValue(in->text);
  return Finite(v) ? v : 0;
}
bool CalcMenu::HasText(int position) const {
  const CalcInput* in = Input(position);
  return in && !in->pick && !Trim(in->text).empty();
}
// The chosen index, or -1 when the position is missing, is not a pick-list, or has no choice
// within the item list.
int CalcMenu::Pick(int position) const {
  const CalcInput* in = Input(position);
  if (!in || !in->pick || in->choice < 0 || in->choice >= static_cast<int>(in->items.size())) return -1;
  return in->choice;
}
void CalcMenu::Enable(int position, bool on) {
  if (CalcInput* in = At(position)) in->enabled = on;
}
void CalcMenu::SetCaption(int position, const std::string& caption) {
  if (CalcInput* in = At(position)) in->caption = caption;
}
// Also rewrites the limit texts, because the range warning in Leave shows those texts rather than
// the numbers.
void CalcMenu::SetLimits(int position, double lower, double upper) {
  if (CalcInput* in = At(position)) {
    in->lower = lower;
    in->upper = upper;
    in->lowerText = TrimmedNumber(lower);
    in->upperText = TrimmedNumber(upper);
  }
}
void CalcMenu::SetOutput(int index, const std::string& text) {
  outputs_[index].text = text;
  outputs_[index].enabled = true;
}
void CalcMenu::ClearOutput(int index) {
  outputs_[index].text.clear();
  outputs_[index].enabled = false;
}

int CalcMenu::HelpTopic() const {
  switch (number_) {
    case 13:
      return 200;
    case 14:
      return 220;
    case 16:
      return 222;
    default:
      return 580;
  }
}

std::string CalcMenu::ManualPages() const {
  const auto info = InfoOf(number_);
  return info ? info->pages : "";
}

FrontScreenFields CalcMenu::FrontFields() const {
  // Uses the open front-suspension screen's fields when one is given, so unsaved edits count.
  // Otherwise the fields are loaded fresh from the specs.
  if (ctx_.frontScreen) return *ctx_.frontScreen;
  FrontScreenFields fields;
  FrontScreenOptions options;
  LoadFrontScreenFields(ctx_.specs, fields, options);
  return fields;
}

Answer CalcMenu::Ask(const std::string& title, const std::string& text, Buttons buttons, Answer def) {
  return ctx_.dialogs.Ask(title, text, buttons, def, Icon::Question);
}
void CalcMenu::Say(const std::string& title, const std::string& text) {
  // An empty title gives an information box, and any title gives a warning box.
  ctx_.dialogs.Message(title, text, title.empty() ? Icon::Information : Icon::Warning);
}

// Every spec change goes through here. It records the text in written_ (a later write to the same
// menu and spec replaces the earlier one), always marks the vehicle changed, and marks the engine,
// front or rear group when that menu is hit.
void CalcMenu::Write(int menu, int spec, const std::string& text) {
  ctx_.specs.SetText(menu, spec, text);
  written_.specs[{menu, spec}] = text;
  ChangedFlags& c = ctx_.specs.changed;
  c.vehicle = 1;
  if (menu == kMenuEngine) c.engine = 1;
  if (menu == kMenuFront) c.front = 1;
  if (menu == kMenuRear) c.rear = 1;
}

// Writes by absolute slot, finding the menu whose slot range holds it. A slot outside every range
// writes nothing.
void CalcMenu::WriteSlot(int slot, const std::string& text) {
  for (int menu = 1; menu <= kMenuCount; ++menu)
    if (slot >= MenuBase(menu) && slot < MenuBase(menu) + MenuSlotCount(menu)) {
      Write(menu, slot - MenuBase(menu), text);
      return;
    }
}

// ---- Typing and choosing ----

void CalcMenu::Type(int position, std::string text) {
  // Raw text goes in unchecked; Leave does the checking when focus moves on.
  if (CalcInput* in = At(position); in && !in->pick) in->text = std::move(text);
}

// Checks a text input when focus leaves it. The text is normalised to a plain number (truncated
// for whole-number inputs). When it falls outside the limits, the racer is warned and the text
// before editing is restored. Recalculation runs either way, and the return value tells the caller
// whether the value was accepted.
bool CalcMenu::Leave(int position, const std::string& textOnFocus) {
  CalcInput* in = At(position);
  if (!in || in->pick) return true;
  bool accepted = true;
  // A blank input is accepted as blank, and In reads it as 0.
  if (!Trim(in->text).empty()) {
    double v = NumericValue(in->text);
    if (!Finite(v)) v = 0;
    // For example, 12.7 typed into an input whose upper limit is "30.001" becomes 12 before the
    // range test.
    if (WholeNumber(in->upperText)) v = std::trunc(v);
    in->text = PlainNumber(v);
    if (v > in->upper || v < in->lower) {
      Say("Warning", in->caption + " = " + PlainNumber(v) + ".  Value must be between " +
                         LimitShown(in->lowerText) + " and " + LimitShown(in->upperText) + " .");
      in->text = textOnFocus;
      accepted = false;
    }
  }
  Recalculate();
  return accepted;
}

void CalcMenu::Choose(int position, int index) {
  CalcInput* in = At(position);
  if (!in || !in->pick) return;
  // An index outside the list clears the choice rather than clamping it.
  in->choice = (index >= 0 && index < static_cast<int>(in->items.size())) ? index : -1;
  // Gear menu: picking the second or third method fills a common ring-and-pinion ratio into
  // position 2, overwriting what was there.
  if (number_ == 1 && position == 1) {
    if (in->choice == 1) Type(2, "4.56");
    if (in->choice == 2) Type(2, "4.88");
  }
  if (number_ == 16) {
    // Any new FLLD choice drops the previous finding, so "OK/Keep" cannot apply a result found for
    // another adjustment.
    finding_.reset();
    if (in->choice == 1 && ctx_.specs.Value(kFrontRollBarLength) == 0)
      Say("",
          "No Roll Bar Length has been entered in the Front Suspension screen, so a Roll Bar can not be found.");
  }
  if (number_ == 13 && ctx_.memory) {
    // Shim picks are remembered per side, with slot 0 for the right side and slot 1 for the left,
    // and PreFill restores them the next time the menu opens.
    ShimChoices& s = ctx_.memory->shims[ctx_.shimSide == Side::kRight ? 0 : 1];
    if (position == 1) s.direction = in->choice;
    if (position == 2) s.type = in->choice;
    if (position == 3) s.sixteenths = in->choice;
    if (position == 4) s.eighths = in->choice;
  }
  Recalculate();
}

// ---- Pre-fills ----

void CalcMenu::PreFill() {
  // Fills inputs from the current specs when the menu opens. Pick-lists are set through choose,
  // which ignores text positions and clears out-of-range indices.
  SpecStore& s = ctx_.specs;
  auto choose = [&](int position, int index) {
    if (CalcInput* in = At(position); in && in->pick)
      in->choice = (index >= 0 && index < static_cast<int>(in->items.size())) ? index : -1;
  };
  const CornerWeightSet corners = CornerWeights(s.Value(kVehicleWeight), s.Value(kRearWeightPercent),
                                                s.Value(kLeftWeightPercent), s.Value(kCrossWeightPercent));
  switch (number_) {
    case 2:
      if (s.Value(kVehicleWeight) > 0) {
        // The four corner scale weights implied by total weight and the rear, left and cross
        // percentages, rounded to whole pounds.
        Type(1, FormatNumber(corners.leftFront, "####0"));
        Type(2, FormatNumber(corners.rightFront, "####0"));
        Type(3, FormatNumber(corners.leftRear, "####0"));
        Type(4, FormatNumber(corners.rightRear, "####0"));
      }
      break;
    case 3:
      if (s.Value(kRightFrontTrack) > 0 && s.Value(kLeftFrontTrack) > 0)
        Type(2, FormatNumber(s.Value(kRightFrontTrack) + s.Value(kLeftFrontTrack), "###"));
      break;
    case 6: {
      Type(2, s.Text(kCubicInches));
      // The curve is built from a copy, so the specs' own table is left untouched.
      PowerCurveTable table = s.powerCurve;
      const TorqueCurve curve = BuildTorqueCurve(table, 1);
      Type(5, TrimmedNumber(curve.rpmAtPeakHp));
      break;
    }
    case 8: {
      std::string tire;
      if (auto items = ReadComboFile(ctx_.folder, kRearTireType)) {
        const int k = s.PickIndex(kRearTireType);
        if (k >= 0 && k < static_cast<int>(items->size())) tire = (*items)[k];
      }
      // Rebuilt from baseNote_ each time, so the tread-width and tire sentence appears once.
      note_ = baseNote_ + s.Text(kRearTreadWidth) + "\" wide, '" + tire + "' tires.";
      break;
    }
    case 11:
      // Defaults the spring type to the third item (torsion bar) for a double-arm torsion front,
      // else the first (coil).
      choose(2, s.PickIndex(kFrontSuspensionType) == kFrontDoubleArmTorsion ? 2 : 0);
      break;
    case 15: {
      const int type = s.PickIndex(kRearSuspensionType);
      // Rear default: second item for leaf springs, third for torsion types, else the first.
      choose(2, type == kRearLeafSprings ? 1 : IsRearTorsionType(type) ? 2 : 0);
      break;
    }
    case 12: {
      Type(1, s.Text(kWheelbase));
      Type(2, FormatNumber(s.Value(kVehicleWeight), "#####0"));
      // Front weight is the sum of the two rounded corner weights. It therefore matches exactly
      // what the corner-weight menu shows.
      const double front = NumericValue(FormatNumber(corners.leftFront, "####0")) +
                           NumericValue(FormatNumber(corners.rightFront, "####0"));
      Type(3, FormatNumber(front, "#####0.#"));
      // Average rear tire circumference divided by 2π gives the rolling radius. For example,
      // circumferences of 87 and 89 in give 88 / 6.283 ≈ 14.0 in.
      Type(5, FormatNumber(
                  (s.Value(kLeftRearCircumference) + s.Value(kRightRearCircumference)) * 0.5 / kPi * 0.5,
                  "#####.0"));
      // Starts with the "front on scales" case, which CalcCgHeight tests as pick 1.
      choose(4, 1);
      break;
    }
    case 13: {
      const bool right = ctx_.shimSide == Side::kRight;
      // The title names the side, because each side's upper pivot and camber are worked
      // separately.
      title_ += std::string(" - ") + (right ? "Right" : "Left") + " Side";
      note_ +=
          std::string(note_.empty() ? "" : kBreak) +
          "If your chassis is like this, pick 'Remove Shims' when you are actually adding shims, and vice "
          "versa. (p 45)";
      if (ctx_.memory) {
        const ShimChoices& m = ctx_.memory->shims[right ? 0 : 1];
        choose(1, m.direction);
        choose(2, m.type);
        choose(3, m.sixteenths);
        choose(4, m.eighths);
        Type(5, m.custom);
      }
      break;
    }
    case 14:
      if (ctx_.frontOptions) {
        const CamberGainDefinition& g = ctx_.frontOptions->gainDefinition;
        choose(1, g.on ? 1 : 0);
        Type(2, g.dive);
        Type(3, g.roll);
      }
      break;
    case 16:
      // The target starts 5 points above the front weight share. For example, 55 % rear gives a
      // target of 50.0.
      Type(2, FormatNumber(100 - s.Value(kRearWeightPercent) + 5, "###.0"));
      if (ctx_.flld) {
        SetOutput(0, FormatNumber(ctx_.flld->currentFlld, "###.0"));
        note_ += std::string(note_.empty() ? "" : kBreak) + "Front weight " +
                 FormatNumber(100 - s.Value(kRearWeightPercent), "###.0") + "%, current FLLD " +
                 FormatNumber(ctx_.flld->currentFlld, "###.0") + "%.";
      }
      break;
    case 33:
      if (ctx_.rcTable) {
        const RcTableSettings& t = ctx_.rcTable->settings;
        choose(1, t.orientation);
        Type(2, t.diveStart);
        Type(3, t.diveEnd);
        choose(4, t.diveCode);
        Type(5, t.rollStart);
        Type(6, t.rollEnd);
        choose(7, t.rollCode);
      }
      break;
    default:
      if (IsWeather(number_)) {
        // Menus 40/41 map to the first slot, 42/43 to the second, and so on up to 50/51, which
        // read the conditions menu. The same stored temperature goes into both temperature inputs
        // (positions 2 and 4), so either method starts from it.
        const int pair = (number_ - 40) / 2;
        static constexpr int kSlots[6] = {MenuBase(kMenuJacking) + 1,  MenuBase(kMenuJacking) + 10,
                                          MenuBase(kMenuJacking) + 21, MenuBase(kMenuCalc) + 1,
                                          MenuBase(kMenuCalc) + 10,    MenuBase(kMenuConditions) + 2};
        Type(2, s.Slot(kSlots[pair]));
        Type(4, s.Slot(kSlots[pair]));
      }
      break;
  }
}

// ---- Recalculate ----

void CalcMenu::Recalculate() {
  // Dims every output before recomputing. The FLLD menu (16) is the exception: it keeps the
  // finder's outputs, which only FindNow and CalcFlld touch.
  if (!available_) return;
  if (number_ != 16)
    for (CalcOutput& o : outputs_) o.enabled = false;
  switch (number_) {
    case 1:
      CalcGear();
      break;
    case 2:
      CalcWeights();
      break;
    case 3:
      CalcArea();
      break;
    case 4:
    case 5:
    case 7:
      CalcTire();
      break;
    case 6:
      CalcPower();
      break;
    case 8:
      CalcTraction();
      break;
    case 9:
      CalcDisplacement();
      break;
    case 10:
      CalcRollBar();
      break;
    case 11:
    case 15:
      CalcSpring();
      break;
    case 12:
      CalcCgHeight();
      break;
    case 13:
      CalcShims();
      break;
    case 14:
      CalcGainDefinition();
      break;
    case 16:
      CalcFlld();
      break;
    case 33:
      CalcTableSettings();
      break;
    default:
      CalcWeather();
      break;
  }
  // What a menu leaves blank shows dimmed.
  for (CalcOutput& o : outputs_)
    if (o.text.empty() && number_ != 16) o.enabled = false;
}

void CalcMenu::CalcGear() {
  // Restores the default limits each pass, because the ratio-based methods narrow position 2 to
  // 0.25..10.
  SetLimits(2, 5, 300);
  const int type = Pick(1);
  const double a = In(2), b = In(3), c = In(4), d = In(5);
  // Enables all four inputs once a method is chosen, then each case disables those it does not
  // use.
  for (int p = 2; p <= 5; ++p) Enable(p, type >= 0);
  double ratio = 0;
  bool ok = false;
  switch (type) {
    case 0:
      SetCaption(2, "# Teeth, Pinion Gear");
      SetCaption(3, "# Teeth, Ring Gear");
      Enable(4, false);
      Enable(5, false);
      ok = a != 0 && b != 0;
      // Ring teeth over pinion teeth. For example, 41 / 9 = 4.56.
      if (ok) ratio = b / a;
      break;
    case 1:
    case 2:
      SetCaption(2, "Ring and Pinion Ratio");
      SetLimits(2, 0.25, 10);
      SetCaption(4, "# Teeth, Top Spur Gear");
      SetCaption(5, "# Teeth, Bottom Spur Gear");
      Enable(3, false);
      ok = a != 0 && c != 0 && d != 0;
      // Ring-and-pinion ratio times the first spur count over the second. For example, 4.11 × 24 /
      // 27 ≈ 3.65.
      if (ok) ratio = a * c / d;
      break;
    case 3:
      SetCaption(2, "# Teeth, Pinion Gear");
      SetCaption(3, "# Teeth, Ring Gear");
      Enable(2, false);
      Enable(3, false);
      ok = c != 0 && d != 0;
      if (ok) ratio = d / c;
      break;
    case 4:
      SetCaption(2, "Primary Gear Ratio");
      SetLimits(2, 0.25, 10);
      SetCaption(3, "");
      Enable(3, false);
      SetCaption(4, "# Teeth, Drive Sprocket");
      SetCaption(5, "# Teeth, Wheel Sprocket");
      ok = a != 0 && c != 0 && d != 0;
      // Primary ratio times wheel sprocket over drive sprocket teeth.
      if (ok) ratio = a * d / c;
      break;
    case 5:
      SetCaption(2, "#Teeth, Engine Primary Gear");
      SetCaption(3, "#Teeth, Clutch Primary Gear");
      SetCaption(4, "# Teeth, Drive Sprocket");
      SetCaption(5, "# Teeth, Wheel Sprocket");
      ok = a != 0 && b != 0 && c != 0 && d != 0;
      // Two reductions multiplied: clutch over engine primary, then wheel over drive sprocket.
      if (ok) ratio = (b / a) * (d / c);
      break;
    default:
      break;
  }
  if (ok && Finite(ratio))
    SetOutput(0, FormatNumber(ratio, "##.00"));
  else
    ClearOutput(0);
}

void CalcMenu::CalcWeights() {
  // Corner weights from the four inputs. A zero or non-finite total clears all five outputs.
  const double lf = In(1), rf = In(2), lr = In(3), rr = In(4);
  const double sum = lf + rf + lr + rr;
  if (sum == 0 || !Finite(sum)) {
    for (int i = 0; i < 5; ++i) ClearOutput(i);
    return;
  }
  // A share rounded to tenths. For example, 1650 of 3000 lb gives floor(0.5 + 550) × 0.1 = 55.0.
  auto pct = [&](double part) { return FormatNumber(0.1 * IntFloor(0.5 + 1000 * part / sum), "####.0"); };
  SetOutput(0, pct(lr + rr));
  SetOutput(1, pct(lf + lr));
  // Cross weight is the right-front plus left-rear share.
  SetOutput(2, pct(rf + lr));
  // Output 3 shows the current spec weight for comparison with the measured total in output 4.
  SetOutput(3, ctx_.specs.Text(kVehicleWeight));
  SetOutput(4, FormatNumber(sum, "####0"));
}

void CalcMenu::CalcArea() {
  const double h = In(1), w = In(2);
  if (h == 0 || w == 0)
    ClearOutput(0);
  else
    SetOutput(0, FormatNumber(h * w / 144, "###.00"));
}

void CalcMenu::CalcTire() {
  const int method = Pick(1);
  for (int p = 2; p <= 7; ++p) Enable(p, false);
  // Position 2 is in millimetres and is converted to inches here. Position 3's letter index is
  // shifted by one so that "none chosen" gives 0 and blocks the formula.
  const double w = In(2) / 25.4, b = In(4), c = In(5);
  const int letter = Pick(3) + 1;
  double r = 0, s = 0;
  bool haveR = false, haveS = false;
  switch (method) {
    case 0:
      Enable(2, true);
      Enable(4, true);
      Enable(5, true);
      if (w != 0 && b != 0 && c != 0) {
        // Rim radius plus sidewall height, where the sidewall is the aspect percentage of the
        // section width. For example, 235 mm, 60 and 15 give w ≈ 9.25 and r = (15 + 11.10) / 2 ≈
        // 13.05 in.
        r = (c + b * w / 50) / 2;
        s = w;
        haveR = haveS = true;
      }
      break;
    case 1:
      Enable(3, true);
      Enable(4, true);
      Enable(5, true);
      if (letter != 0 && b != 0 && c != 0) {
        const double a = letter;
        r = 0.66 + 0.278 * a + 0.1513 * b + 0.333 * c - 0.006 * a * a - 0.000874 * b * b;
        // The section width that goes with the estimated radius, worked back from the same
        // sidewall relation.
        s = ((2 * r - c) / 2) / (0.01 * b);
        haveR = haveS = true;
      }
      break;
    case 2:
      Enable(6, true);
      r = In(6);
      haveR = r != 0;
      break;
    case 3:
      Enable(7, true);
      r = In(7) / 2;
      haveR = r != 0;
      break;
    default:
      break;
  }
  if (haveR && Finite(r)) {
    // Only a typed radius (method 2) is taken at full size. The other methods scale the
    // circumference by 0.97. The 13.05 in example gives 3.14159 × 0.97 × 26.1 ≈ 79.5 in.
    const double circumference = method == 2 ? kPi * 2 * r : kPi * 0.97 * 2 * r;
    SetOutput(0, FormatNumber(circumference, "###.0"));
  } else {
    ClearOutput(0);
    // Without a radius the width is withheld too.
    haveS = false;
  }
  if (haveS && Finite(s))
    SetOutput(1, FormatNumber(s * std::min(1.0, 1.26 - 0.00782 * b), "###.0"));
  else
    ClearOutput(1);
}

void CalcMenu::CalcPower() {
  const int method = Pick(1);
  Enable(3, method == 0);
  Enable(4, method == 1);
  // Position 2 is displacement and position 5 is rpm. Both must be positive before anything is
  // shown.
  const double ci = In(2), rpm = In(5);
  double hp = 0;
  bool have = false;
  if (method == 0 && Pick(3) >= 0) {
    double e = NumericValue(At(3)->items[Pick(3)]);
    // Pick-list values above 100 are raised by a fifth of their excess. For example, 110 becomes
    // 112.
    if (e > 100) e = e + 0.2 * (e - 100);
    hp = 85.0 * 35 * 19000 * e * rpm * ci / 2.8e13;
    have = true;
  } else if (method == 1 && Pick(4) >= 0) {
    hp = PeakPowerEstimate(rpm, At(4)->items[Pick(4)], ci);
    have = true;
  }
  PowerEstimate estimate;
  EstimatedCurve curve;
  // The estimated curve is kept only when the estimate succeeds. UsePower writes it to the specs
  // only in that case.
  curveReady_ = false;
  if (have && ci > 0 && rpm > 0 && Finite(hp) && hp > 0 &&
      PowerCurveEstimate(rpm, hp, ci, 0, estimate, curve)) {
    curve_ = curve;
    curveReady_ = true;
    SetOutput(0, FormatNumber(hp, "####0.0"));
    SetOutput(1, FormatNumber(estimate.peakTorque, "####0.0"));
    // The rpm of peak torque, rounded to the nearest 100.
    SetOutput(2, FormatNumber(100.0 * IntFloor(0.5 + estimate.rpmAtPeakTorque / 100), "####0"));
  } else {
    for (int i = 0; i < 3; ++i) ClearOutput(i);
  }
}

void CalcMenu::CalcTraction() {
  const int k = Pick(1);
  if (k < 0)
    ClearOutput(0);
  else
    SetOutput(0, Trim(At(1)->items[k].substr(0, 4)));
}

void CalcMenu::CalcDisplacement() {
  const int method = Pick(1);
  for (int p = 2; p <= 6; ++p) Enable(p, false);
  double ci = 0;
  if (method == 0) {
    for (int p = 2; p <= 4; ++p) Enable(p, true);
    // 0.7854 × (position 2)² × position 3 × position 4.
    ci = 0.7854 * In(2) * In(2) * In(3) * In(4);
  } else if (method == 1) {
    Enable(5, true);
    // Cubic centimetres to cubic inches. For example, 5735 / 16.39 ≈ 349.9.
    ci = In(5) / 16.39;
  } else if (method == 2) {
    Enable(6, true);
    // Litres to cubic inches.
    ci = In(6) / 0.01639;
  }
  if (ci > 0 && Finite(ci)) {
    SetOutput(0, FormatNumber(ci, "####.0"));
    SetOutput(1, FormatNumber(16.39 * ci, "####.0"));
    SetOutput(2, FormatNumber(0.01639 * ci, "####.00"));
  } else {
    for (int i = 0; i < 3; ++i) ClearOutput(i);
  }
}

namespace {
// Rate of a bar twisted by a lever arm (lb/in at the arm end): roll bars and torsion bars.
double BarRate(double modulus, double outside, double inside, double length, double arm) {
  // The rate grows with the difference of the fourth powers of the diameters and falls with length
  // and with the square of the arm. Doubling the arm quarters the rate.
  return 0.098 * modulus * (std::pow(outside, 4) - std::pow(inside, 4)) / (length * arm * arm);
}
}  // namespace

void CalcMenu::CalcRollBar() {
  const int type = Pick(1);
  // Type 0 means no bar, so its result is fixed at "0". Type 1 is a solid bar. From type 2 on the
  // bar is hollow and position 3 (inside diameter) is enabled.
  for (int p = 2; p <= 5; ++p) Enable(p, type >= 1);
  Enable(3, type >= 2);
  if (type < 0) {
    ClearOutput(0);
    return;
  }
  if (type == 0) {
    SetOutput(0, "0");
    return;
  }
  const double outside = In(2), length = In(4), arm = In(5);
  // The inside diameter is clamped to leave at least 0.02 in of wall. For example, 0.9 typed for a
  // 0.875 bar becomes 0.855.
  const double inside = type >= 2 ? std::clamp(In(3), 0.0, std::max(0.0, outside - 0.02)) : 0.0;
  const double rate = BarRate(kShearModulus, outside, inside, length, arm);
  if (outside > 0 && length != 0 && arm != 0 && Finite(rate))
    SetOutput(0, FormatNumber(rate, "####0"));
  else
    ClearOutput(0);
}

void CalcMenu::CalcSpring() {
  // Position 2 picks the spring kind and lays out positions 3–7 with their captions and limits. An
  // empty caption disables the position.
  const int type = Pick(2);
  struct Layout {
    const char* caption;
    double lower, upper;
  };
  const bool front = number_ == 11;
  auto lay = [&](int position, const Layout& l) {
    SetCaption(position, l.caption);
    SetLimits(position, l.lower, l.upper);
    Enable(position, l.caption[0] != '\0');
  };
  const Layout empty{"", 0, 0};
  switch (type) {
    case 0:
      lay(3, {"Wire Diameter, in", 0.1, 3});
      lay(4, {"Inside Diameter of Coil, in", 1, 12});
      lay(5, {"Number of Active Coils", 1, 30});
      lay(6, empty);
      lay(7, empty);
      break;
    case 1:
      lay(3, {"# Leaves at Center", 1, 10});
      lay(4, {"# Leaves at Ends", 1, 10});
      lay(5, {"Spring Length, in", 10, 100});
      lay(6, {"Thickness of 1 Leaf, in", 0.05, 1});
      lay(7, {"Spring Width, in", 0.5, 10});
      break;
    case 2:
    case 3:
      lay(3, {"Torsion Bar Diameter, in", 0.5, 3});
      lay(4, {"Torsion Bar Length, in", 10, 100});
      lay(5, {front ? "Lower Control Arm, in" : "Lever Arm, in", 5, 30});
      lay(6, type == 3 ? Layout{"Bar Inside Diameter, in", 0, 3} : empty);
      lay(7, empty);
      break;
    default:
      for (int p = 3; p <= 7; ++p) {
        SetCaption(p, "");
        Enable(p, false);
      }
      ClearOutput(0);
      return;
  }
  // Torsion types (2 and 3) need an arm length, which can be taken from the front lower arms.
  if (type >= 2) {
    // The arm follows the front lower arms until the racer types a length of his own.
    const FrontScreenFields f = FrontFields();
    // Front-screen fields 7 and 23 hold the right and left lengths used here.
    const std::string& right = f.field[7];
    const std::string& left = f.field[23];
    const std::string average = FormatNumber((NumericValue(right) + NumericValue(left)) / 2, "####.0");
    const CalcInput* arm = Input(5);
    if (arm) {
      const std::string t = Trim(arm->text);
      // The length is only replaced while blank or still equal to one of the screen's values.
      // Position 1 picks the side: 1 is right, 0 is left, and 2 takes the average only when the
      // two sides differ by under 0.2 in.
      if (t.empty() || t == Trim(right) || t == Trim(left) || t == Trim(average)) {
        const int where = Pick(1);
        if (where == 1) Type(5, right);
        if (where == 0) Type(5, left);
        if (where == 2 && std::fabs(NumericValue(right) - NumericValue(left)) < 0.2) Type(5, average);
      }
    }
  }
  double rate = 0;
  bool ok = false;
  if (type == 0) {
    const double d = In(3), id = In(4), n = In(5);
    ok = d != 0 && id != 0 && n != 0;
    // Wire diameter to the fourth power over 8 × coils × (inside diameter + wire diameter)³. For
    // example, 0.5 in wire, 4 in inside and 10 coils give 687500 / 7290 ≈ 94 lb/in.
    if (ok) rate = kShearModulus * std::pow(d, 4) / (8 * n * std::pow(d + id, 3));
  } else if (type == 1) {
    // Position 5 is the full spring length, so a is half of it. Positions 3 and 4 are the leaf
    // counts at the centre and at the ends.
    const double a = In(5) / 2, t = In(6), w = In(7), nc = In(3), ne = In(4);
    // A single leaf at the centre has its own formula. Otherwise both leaf counts enter the
    // numerator.
    if (nc == 1 && a != 0) {
      rate = kYoungModulus * w * std::pow(t, 3) / (4 * std::pow(a, 3));
      ok = true;
    } else if (a != 0 && nc != 0) {
      rate = kYoungModulus * (ne + 2 * nc) * w * std::pow(t, 3) / (6 * std::pow(a, 3));
      ok = true;
    }
    // Thickness and width must both be non-zero for either leaf formula to count.
    ok = ok && t != 0 && w != 0;
  } else {
    const double outside = In(3), length = In(4), arm = In(5);
    const double inside = type == 3 ? std::clamp(In(6), 0.0, std::max(0.0, outside - 0.02)) : 0.0;
    ok = outside > 0 && length != 0 && arm != 0;
    // Torsion bars use 1.15 times the shear modulus of roll bars in the same bar formula.
    if (ok) rate = BarRate(1.15 * kShearModulus, outside, inside, length, arm);
  }
  if (ok && Finite(rate))
    SetOutput(0, FormatNumber(rate, "####0"));
  else
    ClearOutput(0);
}

void CalcMenu::CalcCgHeight() {
  // Pick 1 means the front is on the scales while the rear is raised, and the captions follow that
  // choice.
  const bool frontOnScales = Pick(4) == 1;
  SetCaption(3, frontOnScales ? "Total Front Weight, lbs" : "Total Rear Weight, lbs");
  SetCaption(5, frontOnScales ? "Front Tire Radius, in" : "Rear Tire Radius, in");
  SetCaption(7, frontOnScales ? "New Total Front Weight, lbs" : "New Total Rear Weight, lbs");
  const double wb = In(1), w = In(2), level = In(3), r = In(5), h = In(6), raised = In(7);
  double wf, wr, wf2, wr2;
  if (frontOnScales) {
    // The other axle's weight is the total minus the measured one, both level and raised.
    wf = level, wr = w - level, wf2 = raised, wr2 = w - raised;
  } else {
    wr = level, wf = w - level, wr2 = raised, wf2 = w - raised;
  }
  const double s = wb > 0 ? h / wb : 0;
  // theta is the arcsine of lift over wheelbase. An impossible ratio gives 1, which then fails the
  // theta < 1 test, so lifts of about 84 % of the wheelbase or more give no result.
  const double theta = (s >= 0 && s < 1) ? std::atan(s / std::sqrt(1 - s * s)) : 1;
  double l = 1, l2 = 1;
  if (w > 0) {
    // l is the CG's distance from the axle on the scales, taken from the far axle's weight share.
    // l2 is the same for the raised weights, projected by cos(theta).
    l = frontOnScales ? wb * wr / w : wb * wf / w;
    l2 = std::cos(theta) * (frontOnScales ? wb * wr2 / w : wb * wf2 / w);
  }
  // Tire radius plus the height found from how far the CG's weight share moved when tilted.
  const double cg = r + l / std::tan(theta) - l2 / std::sin(theta);
  if (l > 0 && l2 > 0 && theta > 0 && theta < 1 && r > 0 && wf2 > 0 && wr2 > 0 && Finite(cg))
    SetOutput(0, FormatNumber(cg, "###0.0"));
  else
    ClearOutput(0);
}

void CalcMenu::CalcShims() {
  const int direction = Pick(1);
  const bool removed = direction == 1;
  // The captions follow the direction, so "Added" reads "Removed" when pick 1 is chosen.
  outputs_[0].name = removed ? "Shim Thickness Removed" : "Shim Thickness Added";
  if (groupCaptions_.size() > 1) groupCaptions_[1] = removed ? "Shims Removed" : "Shims Added";
  SetCaption(5, removed ? "Custom Thickness Removed" : "Custom Thickness Added");
  const int type = Pick(2);
  Enable(3, type == 1);
  Enable(4, type == 1);
  Enable(5, type == 2);
  for (int i = 0; i < 3; ++i) ClearOutput(i);
  double thickness = 0;
  if (type == 1)
    thickness = 0.0625 * std::max(0, Pick(3)) + 0.125 * std::max(0, Pick(4));
  else if (type == 2)
    thickness = In(5);
  if (type != 1 && type != 2) return;
  const bool right = ctx_.shimSide == Side::kRight;
  const FrontScreenFields fields = FrontFields();
  // Front-screen field 37 holds the right camber and field 46 the left. That camber is shown as
  // the current value.
  const std::string& camberText = fields.field[right ? 37 : 46];
  SetOutput(0, FormatNumber(thickness, "##.0000"));
  SetOutput(2, camberText);
  const ShimResult r = ShimUpperPivot(fields, thickness, removed, ctx_.shimSide);
  // A geometry failure clears the thickness, so Use finds no result, and shows the shared geometry
  // error.
  if (r.status != 0) {
    ClearOutput(0);
    Say(kGeometryErrorTitle, GeometryErrorText(true));
    return;
  }
  // A change at or below −999 counts as no result.
  if (!r.computed || r.camberChange < -998) {
    ClearOutput(0);
    return;
  }
  const double camber = NumericValue(camberText);
  // The same camber change is added on the right and subtracted on the left.
  SetOutput(1, FormatNumber(right ? camber + r.camberChange : camber - r.camberChange, "##.00"));
}

void CalcMenu::CalcGainDefinition() {
  const bool given = Pick(1) >= 1;
  Enable(2, given);
  Enable(3, given);
  // This menu has no visible result, but a "0" keeps Use's "nothing calculated" check from
  // stopping it.
  outputs_[0].hidden = true;
  outputs_[0].text = "0";
}

// Find Now needs a choice, a target and a finder supplied by the caller.
bool CalcMenu::FindNowEnabled() const {
  return number_ == 16 && Pick(1) >= 0 && HasText(2) && ctx_.flld && ctx_.flld->find;
}

void CalcMenu::CalcFlld() {
  // A finding belongs to the target and choice it was made for.
  finding_.reset();
  // Output 0 keeps the current FLLD filled in by PreFill; the rest are cleared until the next Find
  // Now.
  for (int i = 1; i < kCalcOutputs; ++i) ClearOutput(i);
  sentence_.clear();
  if (!HasText(2) || !ctx_.flld) return;
  const double wanted = In(2), current = ctx_.flld->currentFlld;
  // The size of the requested change grades the sentence. For example, current 52 and wanted 56
  // give d = 4, which reads "somewhat tighter".
  const double d = std::fabs(wanted - current);
  const std::string start = "This change tends to make the car ";
  if (d < 0.3) {
    sentence_ = start + "show no significant change.";
    return;
  }
  // Between 6 and 10 points no adverb is added.
  const char* grade = d < 3    ? "slightly "
                      : d < 6  ? "somewhat "
                      : d < 10 ? " "
                      : d < 15 ? "much "
                      : d < 20 ? "Very Much "
                               : "EXTREMELY ";
  // A higher front share than now reads as tighter, and a lower one as looser.
  sentence_ = start + grade + (wanted > current ? "tighter" : "looser") + " than its current setup.";
}

namespace {
RcTableSettings SettingsOf(const CalcMenu& menu) {
  // Reads the table settings from the inputs. An unchosen dive or roll increment defaults to codes
  // 3 and 4.
  auto text = [&](int p) { return menu.Input(p) ? Trim(menu.Input(p)->text) : std::string(); };
  auto pick = [&](int p) { return menu.Input(p) ? menu.Input(p)->choice : -1; };
  RcTableSettings s;
  s.orientation = pick(1) == 1 ? 1 : 0;
  s.diveStart = text(2);
  s.diveEnd = text(3);
  s.diveCode = pick(4) < 0 ? 3 : pick(4);
  s.rollStart = text(5);
  s.rollEnd = text(6);
  s.rollCode = pick(7) < 0 ? 4 : pick(7);
  return s;
}
}  // namespace

void CalcMenu::CalcTableSettings() {
  outputs_[0].hidden = true;
  outputs_[0].text = "0";
  // The fit may correct the settings and, given the dialogs, report why. Its preview replaces the
  // note.
  const RcTableFit fit = FitTableSettings(SettingsOf(*this), &ctx_.dialogs);
  // An increment the fit had to enlarge moves up in its pick-list (none chosen counts finest).
  auto follow = [](CalcInput* in, int code, int finest) {
    // The pick-list is changed only when the fitted code differs from the one in effect.
    if (in && (in->choice < 0 ? finest : in->choice) != code) in->choice = code;
  };
  follow(At(4), fit.settings.diveCode, 3);
  follow(At(7), fit.settings.rollCode, 4);
  note_ = fit.preview;
}

void CalcMenu::CalcWeather() {
  // Even menu numbers give dew point and odd numbers give relative humidity. Method 0 uses air
  // temperature (position 2) with humidity or dew point (position 3). Method 1 uses dry bulb
  // (position 4) and wet bulb (position 5).
  const bool dewPoint = number_ % 2 == 0;
  const int method = Pick(1);
  for (int p = 2; p <= 5; ++p) Enable(p, false);
  if (method == 0) {
    Enable(2, true);
    Enable(3, true);
  } else if (method == 1) {
    Enable(4, true);
    Enable(5, true);
  }
  ClearOutput(0);
  auto vapour = [](double t, double rh) {
    // A vapour-pressure figure from temperature, scaled by relative humidity. A zero or non-finite
    // value stops the dew-point result.
    return std::exp(0.0442591 * t - 3.05673 - 0.00007048 * t * t) * rh / 100;
  };
  if (method == 0 && HasText(2) && HasText(3)) {
    const double t = In(2);
    if (dewPoint) {
      const double rh = In(3);
      if (vapour(t, rh) == 0 || !Finite(vapour(t, rh))) return;
      // The dew point is kept between 0 and the air temperature.
      const double dp = std::clamp(DewPointFromHumidity(t, rh, 0), 0.0, std::max(0.0, t));
      if (Finite(dp)) SetOutput(0, FormatNumber(dp, "###.0"));
    } else {
      const double rh = HumidityFromDewPoint(t, In(3));
      if (rh == 0 || !Finite(rh)) return;
      // 0.049 is added before formatting to tenths, nudging the shown humidity up.
      SetOutput(0, FormatNumber(rh + 0.049, "###.0"));
    }
  } else if (method == 1 && HasText(4) && HasText(5)) {
    const double t = In(4);
    const double rh = WetBulbHumidity(ctx_.folder, t, In(5));
    if (dewPoint) {
      const double p = vapour(t, rh);
      if (p == 0 || !Finite(p)) return;
      // A dew point from a polynomial in the vapour figure, floored after adding 0.7. It is then
      // kept at 0 or above and no higher than the rounded dry-bulb temperature.
      double dp = IntFloor(0.7 + 61.036 + 58.333 * p * p - 43.378 * std::pow(p, 3) + 9.885 * std::pow(p, 4) +
                           0.25274 / (p * p) - 0.00012321 / std::pow(p, 4) - 6.7289 / p);
      if (dp < 0) dp = 0;
      if (dp > t) dp = IntFloor(0.5 + t);
      SetOutput(0, FormatNumber(dp, "###.0"));
    } else {
      // Humidity from the wet-bulb table, kept within 0–100 %.
      SetOutput(0, FormatNumber(std::clamp(rh, 0.0, 100.0) + 0.049, "###.0"));
    }
  }
}

// ---- Use Calc Value ----

bool CalcMenu::Use() {
  // Applies the result to the specs. Returning false keeps the menu open.
  if (!available_) return true;
  if (number_ == 16) return UseFlld();
  const std::string& result = outputs_[0].text;
  // Menu 33 always proceeds, because its settings are written even without a result.
  if (number_ != 33 && Trim(result).empty()) {
    if (number_ == 13 && Pick(2) == 0)
      Say("", "You have select 'No Shim Change' as the Shim Type, so there is no " + resultName_ +
                  " to be used.");
    else
      Say("", "No " + resultName_ + " has been calculated.  No " + resultName_ + " can be used.");
    return false;
  }
  if (number_ == 1 && !UseGear()) return false;
  const double value = NumericValue(result);
  // An out-of-range result asks before anything is written. Yes closes the menu without writing,
  // and No or Cancel keep it open.
  if (number_ != 33 && (value > NumericValue(upperText_) || value < NumericValue(lowerText_))) {
    const Answer a = Ask("",
                         "Calculated " + resultName_ + " is outside normal limit of " +
                             LimitShown(lowerText_) + " to " + LimitShown(upperText_) +
                             ".  Check your inputs as this combination seems quite unusual." + kBreak +
                             "Do you still want to close this menu?  (If you answer Yes, you will have to "
                             "re-enter these numbers again.)",
                         Buttons::YesNoCancel, Answer::No);
    return a == Answer::Yes;
  }
  const std::string out0 = Trim(result);
  switch (number_) {
    case 1:
      Write(2, 6, out0);
      // For the quick-change methods, the racer can also set the rear axle type to index 3, unless
      // it is already 3.
      if (Pick(1) == 1 || Pick(1) == 2) {
        if (ctx_.specs.PickIndex(kRearAxleType) != 3 &&
            Ask("Set Rear Axle Type to Quick Change Also?",
                "You have calculated a Rear Axle Ratio for a Quick Change.  Do you want the Vehicle Spec of Rear "
                "Axle Type also set to a 'Quick Change (more losses)' ?",
                Buttons::YesNo, Answer::Yes) == Answer::Yes)
          Write(2, 7, "3");
      }
      return true;
    case 2:
      return UseWeights();
    case 3:
      Write(2, 11, out0);
      return true;
    case 4:
    case 5:
    case 7:
      return UseTire();
    case 6:
      return UsePower();
    case 8:
      Write(2, 19, out0);
      return true;
    case 9:
      Write(1, 1, out0);
      return true;
    case 10:
      Write(3, 50, out0);
      return true;
    case 11:
    case 15:
      return UseSpring();
    case 12:
      // The CG height is only shown, and no spec takes it.
      return true;
    case 13:
      return UseShims();
    case 14:
      if (ctx_.frontOptions) {
        CamberGainDefinition& g = ctx_.frontOptions->gainDefinition;
        g.on = Pick(1) >= 1;
        g.dive = Trim(Input(2) ? Input(2)->text : "");
        g.roll = Trim(Input(3) ? Input(3)->text : "");
        written_.frontOptions = true;
      }
      return true;
    case 33:
      if (ctx_.rcTable) {
        // The fit runs again without dialogs, so the stored settings are the corrected ones
        // without repeating the warnings.
        ctx_.rcTable->settings = FitTableSettings(SettingsOf(*this), nullptr).settings;
        written_.tableSettings = true;
      }
      return true;
    default:
      return UseWeather();
  }
}

bool CalcMenu::UseGear() {
  const int type = Pick(1);
  auto check = [&](int a, int b) {
    // Warns only when the second position holds the smaller count, such as ring teeth fewer than
    // pinion teeth. Yes lets the result through.
    if (!(In(b) < In(a))) return true;
    const CalcInput* ia = Input(a);
    const CalcInput* ib = Input(b);
    return Ask("Unusual Gear Combination",
               "For most situations, " + (ia ? ia->caption : "") + " will be less than " +
                   (ib ? ib->caption : "") + ".  (Check page 65 in the manual.)" + kTwoBreaks +
                   "Use calculated value anyway?",
               Buttons::YesNo, Answer::No) == Answer::Yes;
  };
  // Methods 0 and 5 check the first gear pair, and methods 3, 4 and 5 check the sprocket pair.
  if (type == 0 || type == 5)
    if (!check(2, 3)) return false;
  if (type == 3 || type == 4 || type == 5)
    if (!check(4, 5)) return false;
  return true;
}

bool CalcMenu::UseWeights() {
  Write(2, 1, Trim(outputs_[0].text));
  Write(2, 2, Trim(outputs_[1].text));
  Write(2, 3, Trim(outputs_[2].text));
  const double total = NumericValue(outputs_[4].text);
  const std::string current = ctx_.specs.Text(kVehicleWeight);
  // Percentages are always written. The measured total is offered only when it differs from the
  // spec weight by more than 3 lb.
  if (std::fabs(total - NumericValue(current)) > 3 &&
      Ask("Use This Total Vehicle Weight Also?",
          "Do you want the Vehicle Weight for the weights you entered here of " + Trim(outputs_[4].text) +
              " pounds to be used as the Vehicle Weight in the Vehicle Specs menu?" + kTwoBreaks +
              "Vehicle Weight is currently set to " + current + " pounds.",
          Buttons::YesNo, Answer::Yes) == Answer::Yes)
    Write(2, 0, Trim(outputs_[4].text));
  return true;
}

bool CalcMenu::UseTire() {
  const std::string circumference = Trim(outputs_[0].text), width = Trim(outputs_[1].text);
  // The tread-width menu writes the width and offers the circumference for both rear tires.
  if (number_ == 7) {
    Write(2, 18, width);
    if (Ask("Use Tire Diameter Also?",
            std::string("Do you want to also use the calculated:") + kTwoBreaks +
                "   Tire Diameter Width = " + circumference + " inches" + kTwoBreaks +
                "For both the Right and Left rear tires?",
            Buttons::YesNo, Answer::Yes) == Answer::Yes) {
      Write(2, 16, circumference);
      Write(2, 17, circumference);
    }
    return true;
  }
  // Menu 4 writes spec 16 and menu 5 writes spec 17. The width is offered only when the method
  // produced one.
  Write(2, number_ == 4 ? 16 : 17, circumference);
  if (!width.empty() && Ask("Use Tread Width Also?",
                            std::string("Do you want to also use the calculated:") + kTwoBreaks +
                                "   Tread Width = " + width + " inches ?",
                            Buttons::YesNo, Answer::Yes) == Answer::Yes)
    Write(2, 18, width);
  return true;
}

bool CalcMenu::UsePower() {
  SpecStore& s = ctx_.specs;
  // Specs matched to an example engine stop matching once power changes. Declining keeps the menu
  // open, and accepting clears the two match slots.
  if (s.Value(kMatchedExampleMethod) != 0) {
    if (Ask("Change these Example Specs?",
            std::string("Changing this value means these specs no longer match:") + kTwoBreaks + "    " +
                s.Text(kMatchedExampleEngine) + kTwoBreaks + "Change this spec anyway?",
            Buttons::YesNo, Answer::No) != Answer::Yes)
      return false;
    Write(1, 6, "");
    Write(1, 7, "");
  }
  Write(1, 0, "0");
  // The estimated curve replaces the specs' power table only when CalcPower produced one.
  if (curveReady_) {
    WriteEstimatedCurve(curve_, s.powerCurve);
    written_.curve = true;
    s.changed.engine = 1;
    s.changed.vehicle = 1;
  }
  const std::string entered = Trim(Input(2) ? Input(2)->text : "");
  // The displacement typed here is offered only when it differs from the spec.
  if (NumericValue(entered) != s.Value(kCubicInches) &&
      Ask("Use This Displacement Also?",
          "Do you want the Displacement you entered here of " + entered +
              " cubic inches to be used as the Cubic Inches in the Engine Specs menu?" + kTwoBreaks +
              "Displacement is currently set to " + s.Text(kCubicInches) + " cubic inches.",
          Buttons::YesNo, Answer::Yes) == Answer::Yes)
    Write(1, 1, entered);
  return true;
}

bool CalcMenu::UseSpring() {
  const bool front = number_ == 11;
  const int type = Pick(2);
  const std::string calculated = type == 0 ? "Coil Spring" : type == 1 ? "Leaf Spring" : "Torsion Bar";
  const std::string fitted = front ? FrontSpringKind(ctx_.specs.PickIndex(kFrontSuspensionType))
                                   : RearSpringKind(ctx_.specs.PickIndex(kRearSuspensionType));
  // A rate calculated for a different spring kind than the suspension uses needs confirmation.
  if (calculated != fitted &&
      Ask("Spring Type Does Not Match Suspension Spring Type",
          "You have calculated a Spring Rate for a " + calculated + ".  However, the current " +
              (front ? "Front" : "Rear") + " Suspension is specified as using " + fitted + "s." + kTwoBreaks +
              "Do you still want to use this calculated Spring Rate?",
          Buttons::YesNo, Answer::Yes) != Answer::Yes)
    return false;
  const int where = Pick(1);
  if (where < 0 || where > 2) {
    Say("", "You must select a spring location before the Calculated Spring Rate can be used.");
    return false;
  }
  const std::string rate = Trim(outputs_[0].text);
  // Location 0 is left, 1 is right, and 2 writes both sides.
  const bool left = where == 0 || where == 2, right = where == 1 || where == 2;
  if (front) {
    const FrontScreenFields f = FrontFields();
    // The arm lengths in force for this rate: the arm typed for a torsion bar, else the screen's.
    const bool torsion = type >= 2;
    if (right) {
      Write(3, 34, rate);
      // Records the arm length behind the rate: the typed arm for torsion bars, else the screen's
      // lower arm length.
      if (ctx_.tBarReference) ctx_.tBarReference->right = torsion ? In(5) : NumericValue(f.field[7]);
    }
    if (left) {
      Write(3, 43, rate);
      if (ctx_.tBarReference) ctx_.tBarReference->left = torsion ? In(5) : NumericValue(f.field[23]);
    }
  } else {
    // Rear specs: 1 is the left spring rate and 9 the right.
    if (left) Write(4, 1, rate);
    if (right) Write(4, 9, rate);
  }
  return true;
}

bool CalcMenu::UseShims() {
  const bool right = ctx_.shimSide == Side::kRight;
  FrontScreenFields fields = FrontFields();
  // Recomputes the pivot from the shown thickness rather than reusing CalcShims' run. A failure
  // returns true, closing the menu without changes.
  const ShimResult r = ShimUpperPivot(fields, NumericValue(outputs_[0].text), Pick(1) == 1, ctx_.shimSide);
  if (!r.computed || r.status != 0) return true;
  // Right-side fields start at 0 and left-side fields at 16. Offsets 0 and 8 take the upper ball
  // joint's position and height, with the position written as a magnitude.
  const int base = right ? 0 : 16;
  const std::string x = FormatNumber(std::fabs(r.newUpperBall.x), "###.00");
  const std::string h = FormatNumber(r.newUpperBall.h, "###.00");
  Write(3, base + 0, x);
  Write(3, base + 8, h);
  // The open front screen's copy gets the same values, so its next save does not undo them.
  if (ctx_.frontScreen) {
    ctx_.frontScreen->field[base + 0] = x;
    ctx_.frontScreen->field[base + 8] = h;
  }
  // Camber follows the shims when the option is mode 1. Otherwise the racer is asked.
  bool camberMoves = ctx_.specs.Value(kFrontCamberChangeMode) == 1;
  if (!camberMoves)
    camberMoves =
        Ask("Let Camber Change?",
            std::string("In the Main Menu Options you have selected to NOT have Camber change with "
                        "suspension adjustments.  However, most users would want Camber to change when "
                        "changing shims.") +
                kBreak + "Do you want to Camber to change due to this shim Change?",
            Buttons::YesNo, Answer::Yes) == Answer::Yes;
  if (camberMoves && !Trim(outputs_[1].text).empty()) {
    const std::string camber = Trim(outputs_[1].text);
    Write(3, right ? 37 : 46, camber);
    if (ctx_.frontScreen) ctx_.frontScreen->field[right ? 37 : 46] = camber;
  }
  // The custom thickness is remembered for the side, alongside the picks that Choose stores.
  if (ctx_.memory) ctx_.memory->shims[right ? 0 : 1].custom = Input(5) ? Input(5)->text : "";
  return true;
}

namespace {
// A rate to tenths as a spec is typed: "440", "87.5".
std::string Tenths(double value) { return TrimmedNumber(std::round(value * 10) / 10); }

std::string Pair(double a, double b, const char* pattern) {
  return FormatNumber(a, pattern) + " / " + FormatNumber(b, pattern);
}
}  // namespace

void CalcMenu::FindNow() {
  if (!FindNowEnabled() || !ctx_.flld || !ctx_.flld->find) return;
  const int choice = Pick(1);
  const double wanted = In(2);
  // The finder's kinds are the pick index plus one, so the first item searches front springs.
  finding_ = ctx_.flld->find(choice + 1, wanted);
  findingKind_ = choice + 1;
  const SpecStore& s = ctx_.specs;
  const std::string what = At(1)->items[choice];
  // Output names follow the chosen item. Outputs 1 and 4 hold current and new values, outputs 2
  // and 5 hold the front/rear frequencies before and after, and output 3 holds the FLLD reached.
  outputs_[1].name = "Current " + what;
  outputs_[4].name = "New " + what;
  SetOutput(2, Pair(ctx_.flld->frontFrequency, ctx_.flld->rearFrequency, "##.00"));
  // A finding further than 1 point from the target is discarded. For example, wanted 56 and
  // reached 54.8 is rejected, so UseFlld has nothing to keep.
  if (!finding_ || finding_->flldReached == 0 || std::fabs(finding_->flldReached - wanted) > 1 ||
      !Finite(finding_->found)) {
    finding_.reset();
    for (int i : {1, 3, 4, 5}) ClearOutput(i);
    Say("", "A Front Total Lateral Load Distribution could not be found close to " + TrimmedNumber(wanted) +
                "%, the value you requested." + kTwoBreaks +
                "High Front and especially Rear Roll Center Heights could be preventing you from finding the "
                "setting you want." +
                kTwoBreaks + "Try adjusting some other setting, like Rear Roll Center Height.");
    return;
  }
  const FlldFinding& f = *finding_;
  SetOutput(3, FormatNumber(f.flldReached, "####.0"));
  SetOutput(5, Pair(f.frontFrequency, f.rearFrequency, "##.00"));
  switch (findingKind_) {
    case 1:
    case 4: {
      const double right = s.Value(findingKind_ == 1 ? kRightFrontSpringRate : kRightRearSpringRate);
      const double left = s.Value(findingKind_ == 1 ? kLeftFrontSpringRate : kLeftRearSpringRate);
      SetOutput(1, Pair(right, left, "######.#"));
      // For spring kinds, found is a factor on both rates. For example, 400 and 380 lb/in with 1.1
      // become 440.0 and 418.0.
      SetOutput(4, Pair(right * f.found, left * f.found, "######.#"));
      break;
    }
    case 2:
      SetOutput(1, FormatNumber(s.Value(kFrontRollBarRate), "######.#"));
      SetOutput(4, FormatNumber(f.found, "######.#"));
      break;
    default:
      // Roll-centre kinds show the old and found heights directly.
      SetOutput(1, FormatNumber(f.old.value_or(0), "######.##"));
      SetOutput(4, FormatNumber(f.found, "######.##"));
      break;
  }
}

bool CalcMenu::UseFlld() {
  if (!finding_) {
    Say("", std::string("No value has been calculated, so no value can be kept.") + kBreak +
                "If you want to just exit this screen, click on Cancel." + kBreak +
                (FindNowEnabled() ? "C" : "Fill in all Options and then c") +
                "lick on the 'Find Now' button to find the Front Lateral Load Distribution (FLLD) you are "
                "looking for.");
    return false;
  }
  const FlldFinding& f = *finding_;
  // Frequency remarks, when the caller supplies a grader, make keeping the setup a question whose
  // default is No.
  const std::string remarks = ctx_.flld && ctx_.flld->frequencyComments
                                  ? ctx_.flld->frequencyComments(f.frontFrequency, f.rearFrequency)
                                  : std::string();
  if (!remarks.empty() &&
      Ask("Unusual Spring Natural Frequencies",
          std::string(
              "This is an unusual setup and is typically not recommended.  Do you want to keep it anyway?") +
              kTwoBreaks + remarks,
          Buttons::YesNo, Answer::No) != Answer::Yes)
    return false;
  SpecStore& s = ctx_.specs;
  auto cannot = [&](const char* end) {
    Say("",
        std::string("For this type of ") + end +
            " Suspension, the program can not automatically adjust settings to come up with the desired Roll "
            "Center Height of " +
            Trim(outputs_[4].text) + "." + kBreak + "You will have to go into the " + end +
            " Suspension screen and adjust settings to come up with this Roll Center Height.");
    return false;
  };
  // Roll-centre changes are applied as a shift. For example, old 12.0 and found 13.5 add 1.5 to
  // each affected height. Without an old value the shift is 0.
  const double move = f.found - f.old.value_or(f.found);
  auto shift = [&](int menu, int spec) { Write(menu, spec, TrimmedNumber(s.Value(menu, spec) + move)); };
  switch (findingKind_) {
    case 1:
      Write(3, 34, Tenths(s.Value(kRightFrontSpringRate) * f.found));
      Write(3, 43, Tenths(s.Value(kLeftFrontSpringRate) * f.found));
      break;
    case 2:
      Write(3, 50, Tenths(f.found));
      break;
    case 3:
      // Front roll centre is only adjusted for a straight axle. Other front types get the
      // manual-adjustment message.
      if (s.PickIndex(kFrontSuspensionType) != kFrontStraightAxle) return cannot("Front");
      // The Panhard bar sets a straight axle's roll centre: both of its ends move.
      shift(3, 8);
      shift(3, 24);
      break;
    case 4:
      Write(4, 9, Tenths(s.Value(kRightRearSpringRate) * f.found));
      Write(4, 1, Tenths(s.Value(kLeftRearSpringRate) * f.found));
      break;
    default: {
      const int type = s.PickIndex(kRearSuspensionType);
      // The simple four-link takes the found height less 1 directly. Types 0, 1, 3 and 4 shift
      // specs 8 and 16, and any other rear type cannot be adjusted.
      if (type == kRearSimpleFourLink) {
        Write(4, 8, TrimmedNumber(f.found - 1));
      } else if (type == 0 || type == 1 || type == 3 || type == 4) {
        shift(4, 8);
        shift(4, 16);
      } else {
        return cannot("Rear");
      }
      break;
    }
  }
  return true;
}

bool CalcMenu::UseWeather() {
  // Only the pair for the performance conditions (50 and 51) writes specs. The other weather menus
  // just close.
  if (number_ != 50 && number_ != 51) return true;
  Write(5, 3, Trim(outputs_[0].text));
  const bool wetBulb = Pick(1) == 1;
  // The temperature used is the dry bulb for method 1 and the air temperature otherwise. It is
  // offered for the conditions menu when it differs from the current value.
  const std::string used = Trim(Input(wetBulb ? 4 : 2) ? Input(wetBulb ? 4 : 2)->text : "");
  const std::string current = ctx_.specs.Text(kAirTemperature);
  if (NumericValue(used) != NumericValue(current) &&
      Ask(wetBulb ? "Use This Dry Bulb Temp Also?" : "Use This Air Temp Also?",
          std::string(wetBulb ? "Do you want the Dry Bulb Temp you entered here of "
                              : "Do you want the Outside Air Temp you entered here of ") +
              used + " degrees to be used as the Air Temp in the Calculate Performance Conditions menu?" +
              kTwoBreaks + "Air Temp is currently set to " + current + " degrees.",
          Buttons::YesNo, Answer::Yes) == Answer::Yes)
    Write(5, 2, used);
  return true;
}

}  // namespace ovw
