// The Front Suspension Specs screen's model (see front_screen.h).
#include "screens/front_screen.h"

#include <algorithm>
#include <cmath>

#include "core/help_tips.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "screens/print_comment.h"
#include "suspension/suspension_config.h"

namespace ovw {

namespace {

// The left side's arm fields are the right side's plus 16, the same offset RowXField and
// RowHeightField use between the two sides.
constexpr int kRightArmFields[] = {6, 14, 7, 15};  // upper length, angle, lower length, angle
constexpr int kLeftArmFields[] = {22, 30, 23, 31};
constexpr int kDiveField = 52;
constexpr int kRollField = 53;
// These three tables are indexed by side, like the lower-arm field 7 for the right side and 23 for
// the left.
constexpr int kTrackField[2] = {39, 48};
constexpr int kLowerArmField[2] = {7, 23};
constexpr int kRateField[2] = {34, 43};

// Keyboard order: the right side's rows and arms, the left side's, then the other specs.
SpecScreenLayout FrontLayout() {
  // Builds the keyboard order: for each side, every row's X then Height, then that side's four arm
  // fields; next the remaining specs in a fixed list; the Panhard side list comes last.
  SpecScreenLayout layout;
  layout.menu = kMenuFront;
  layout.componentKind = kKindFront;
  layout.titleBase = kFrontTitleBase;
  layout.titleKind = kKindFront;
  for (int side : {kRightSide, kLeftSide}) {
    for (int row = 0; row < kFrontRows; ++row) {
      layout.specs.push_back(RowXField(row, side));
      layout.specs.push_back(RowHeightField(row, side));
    }
    const int* arms = side == kRightSide ? kRightArmFields : kLeftArmFields;
    layout.specs.insert(layout.specs.end(), arms, arms + 4);
  }
  // Most of these come in right/left pairs nine apart, such as the rate fields 34 and 43 and the
  // track fields 39 and 48; 50 to 53 stand alone.
  for (int spec : {34, 43, 37, 46, 39, 48, 50, 51, 52, 53, 32, 41, 33, 42, 35, 44, 36, 45, 38, 47, 40, 49})
    layout.specs.push_back(spec);
  layout.specs.push_back(kPanhardSideSpec);
  // Display fields are not typed into; FieldsFromSolve writes the solve's computed text into them
  // directly.
  layout.displays = {32, 33, 35, 36, 38, 40, 41, 42, 44, 45, 47, 49};
  layout.fixedItems = {{kPanhardSideSpec, {"Left", "Right"}}};
  layout.helpEntries = kFrontHelpEntries;
  return layout;
}

// The upper and lower arm lengths of both sides: 6 and 7 on the right, 22 and 23 on the left.
bool IsArmLength(int spec) { return spec == 6 || spec == 7 || spec == 22 || spec == 23; }

const char* SideWord(int side) { return side == kRightSide ? "Right" : "Left"; }

// Sentence pieces that TypeLayout joins with the side word and the part name to build each field's
// help text.
const char kE[] = "Distance from car centerline to the ";
const char kH[] = "Distance from ground up to the ";
const char kC[] =
    "For ease of consistent measurements for front and rear, use the center of the drivetrain (engine, trans, rear "
    "axle) as the car's centerline.";

// Formats with up to four decimals, then trims a trailing point, so a result like "12." becomes
// "12"; an empty result or a lone "-" becomes "0".
std::string Edited(double value) {
  std::string text = FormatNumber(value, "#####.####");
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text.empty() || text == "-") text = "0";
  return text;
}

}  // namespace

// Right X fields start at 0 and left X fields at 16, right heights at 8 and left heights at 24.
// For example, row 2 on the left side has X field 18 and height field 26.
int RowXField(int row, int side) { return (side == kRightSide ? 0 : 16) + row; }
int RowHeightField(int row, int side) { return (side == kRightSide ? 8 : 24) + row; }

// The beginner level also gets the example-fronts tip.
std::vector<int> FrontScreenTips(bool beginnerLevel) {
  if (beginnerLevel) return {kTipFrontLayoutSpecs, kTipExampleFronts};
  return {kTipFrontLayoutSpecs};
}

// Any type outside 0 to 3 gives an empty string instead of reading past the table.
const char* FrontTypeMenuItem(int type) {
  static const char* const kItems[] = {"Double A Arm with Coil Springs", "McPhearson Strut",
                                       "Straight Axle w Panhard Bar", "Double A Arm with Torsion Bars"};
  return type >= 0 && type < 4 ? kItems[type] : "";
}

// Any edit outside 0 to 8 gives an empty string.
const char* FrontEditMenuItem(int edit) {
  static const char* const kItems[] = {"Raise All Measurements",
                                       "Lower All Measurements",
                                       "Move All Points Left",
                                       "Move All Points Right",
                                       "Move All Points Out (wider track)",
                                       "Move All Points In (narrower track)",
                                       "Center Based on Track",
                                       "Copy All Right Measurements to Left Side",
                                       "Copy All Left Measurements to Right Side"};
  return edit >= 0 && edit < 9 ? kItems[edit] : "";
}

// The torsion-bar reference lengths start at the stored lower arm lengths, so TBarQuestion
// measures later length changes from the values the window opened with.
FrontScreen::FrontScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs,
                         SuspensionState& suspension, FilesState& files, ConfigFile& config)
    : SpecScreenModel(store, folder, dialogs, FrontLayout()),
      suspension_(suspension),
      files_(files),
      config_(config) {
  // A new window measures torsion-bar changes from the lower arms as stored.
  files_.tBarReferenceLength.right = store_.Value(kRightLowerArmLength);
  files_.tBarReferenceLength.left = store_.Value(kLeftLowerArmLength);
  suspension_.front.options.drawBig = false;
}

void FrontScreen::Load() {
  // The changed flags are saved here and restored at the end, so loading (including the Redraw
  // that writes solve results back into fields) never marks the vehicle as changed.
  const ChangedFlags before = store_.changed;
  // Suspension settings are read from the config file only once per SuspensionState; later loads
  // keep whatever the options hold.
  if (!suspension_.settingsRead) {
    SuspensionFromConfig(config_, suspension_);
    suspension_.settingsRead = true;
  }
  SpecScreenModel::Load();
  ReadLabelHelp();
  FrontScreenOptions& o = suspension_.front.options;
  LoadFrontScreenFields(store_, screen_, o);
  // A blank mode reads as 0; otherwise the stored value is rounded, for example 0.6 becomes 1.
  camberChangeMode_ =
      store_.IsBlank(kFrontCamberChangeMode) ? 0 : RoundHalfAway(store_.Value(kFrontCamberChangeMode));
  // An out-of-range type falls back to the double A-arm coil type, and any arm entry mode other
  // than 1 becomes 0.
  if (o.frontType < 0 || o.frontType > 3) o.frontType = kFrontDoubleArmCoil;
  if (o.armEntryMode != 1) o.armEntryMode = 0;
  if (SpecField* f = MutableField(kPanhardSideSpec)) {
    // Only 0 or 1 is kept as the Panhard side; any other value leaves the list with nothing
    // selected (-1). notedIndex gets the same value.
    f->selected = (screen_.panhardSide == 0 || screen_.panhardSide == 1) ? screen_.panhardSide : -1;
    f->notedIndex = f->selected;
  }
  // Load's redraw runs with camber held fixed; only FocusEntered turns camber following on.
  o.camberFollowsInputs = false;
  Redraw();
  TypeLayout();
  store_.changed = before;
}

void FrontScreen::ReadLabelHelp() {
  // Every line starts empty, so a missing help file, or one that is too short, leaves the
  // remaining labels blank instead of failing.
  labelHelp_.assign(kFrontLabelHelpLines, "");
  auto lines = ReadTextLines(folder_.Path("OVWHELP/help3.txt"));
  if (!lines) return;
  // After the 54 entries of four lines comes one value that is skipped, then the label lines.
  const size_t first = kFrontHelpEntries * 4 + 1;
  for (int n = 0; n < kFrontLabelHelpLines && first + n < lines->size(); ++n)
    labelHelp_[n] = (*lines)[first + n];
}

std::string FrontScreen::LabelHelpLine(int n) const {
  // Any index outside the lines read gives an empty string.
  return n >= 0 && n < static_cast<int>(labelHelp_.size()) ? labelHelp_[n] : std::string();
}

void FrontScreen::Store() {
  // The base stores the fields first; the options follow as text. The Panhard side can be stored
  // as -1 when nothing is selected.
  SpecScreenModel::Store();
  const FrontScreenOptions& o = Options();
  store_.SetText(kFrontSuspensionType, std::to_string(o.frontType));
  store_.SetText(kFrontArmEntryMode, std::to_string(o.armEntryMode));
  store_.SetText(kFrontExtensionLines, o.extensionLines ? "1" : "0");
  store_.SetText(kFrontCamberChangeMode, std::to_string(camberChangeMode_));
  store_.SetText(kFrontPanhardSide, std::to_string(Selected(kPanhardSideSpec)));
}

void FrontScreen::WriteDisplay(int spec, const std::string& text) {
  // Does nothing when the spec has no field on this screen.
  if (SpecField* f = MutableField(spec)) f->text = text;
}

// Only text entries below kFrontEntryFields go to the solve; display fields are skipped because
// the solve computes them.
void FrontScreen::FieldsToSolve() {
  for (const SpecField& f : Fields()) {
    if (f.spec < kFrontEntryFields && f.kind == SpecFieldKind::kText) screen_.field[f.spec] = f.text;
  }
  screen_.panhardSide = Selected(kPanhardSideSpec);
}

// Display fields take the solve's text directly, while entry fields go through WriteText like any
// other programmatic write. Specs with no field are skipped.
void FrontScreen::FieldsFromSolve() {
  for (int spec = 0; spec < kFrontEntryFields; ++spec) {
    SpecField* f = MutableField(spec);
    if (!f) continue;
    if (f->kind == SpecFieldKind::kDisplay)
      f->text = screen_.field[spec];
    else
      WriteText(spec, screen_.field[spec]);
  }
}

void FrontScreen::Redraw() {
  // Order matters here: the typed entries go to the solve before it runs, and its results come
  // back before the version bump tells the widget to repaint.
  FieldsToSolve();
  RedrawFrontSuspension(suspension_.front, screen_, store_, &picture_, &dialogs_);
  // The solve writes the computed displays, and in the length-and-angle mode the joints it
  // placed (and the cambers it kept) into the fields.
  FieldsFromSolve();
  ++drawingVersion_;
}

RcTable FrontScreen::BuildTable(int kind) {
  // Building the table writes solve results back into the fields, so the changed flags are
  // restored afterwards, as in Load.
  const ChangedFlags before = store_.changed;
  FieldsToSolve();
  suspension_.front.options.camberFollowsInputs = false;
  RcTable table =
      BuildRcTable(kind, suspension_.rcTable, suspension_.front, screen_, store_, &dialogs_, &picture_);
  FieldsFromSolve();
  ++drawingVersion_;
  store_.changed = before;
  return table;
}

std::vector<std::string> FrontScreen::EntryTexts() const {
  std::vector<std::string> texts;
  for (const SpecField& f : Fields()) {
    if (f.kind == SpecFieldKind::kText) texts.push_back(f.text);
  }
  // After the text fields, in layout order, comes one line with the type, the entry mode and the
  // Panhard side, for example "2 0 1".
  texts.push_back(std::to_string(Options().frontType) + " " + std::to_string(Options().armEntryMode) + " " +
                  std::to_string(Selected(kPanhardSideSpec)));
  return texts;
}

void FrontScreen::RedrawCommand() {
  suspension_.front.options.camberFollowsInputs = false;
  Redraw();
}

// Works out captions, help texts, limits, visibility and enabled state from the type and the
// options, applies them to the fields, and keeps the summary in view_ for the widgets.
void FrontScreen::TypeLayout() {
  const FrontScreenOptions& o = Options();
  const int type = o.frontType;
  FrontLayoutView v;
  v.motion = o.motionDisplay == 1;
  for (int spec : {kDiveField, kRollField}) SetEnabled(spec, v.motion);
  // A gain definition with both dive and roll at 0 is switched off before its caption is built.
  if (o.gainDefinition.on && NumericValue(o.gainDefinition.dive) == 0 &&
      NumericValue(o.gainDefinition.roll) == 0)
    suspension_.front.options.gainDefinition.on = false;
  screen_.gainCaption = CamberGainCaption(o.gainDefinition);

  const bool strut = type == kFrontStrut;
  const bool axle = type == kFrontStraightAxle;
  const bool torsion = type == kFrontDoubleArmTorsion;
  v.rowCaption = {strut ? "Upper Strut Loc." : "Upper Ball Joint",
                  strut ? "Lower Strut Loc." : "Upper Frame Pivot",
                  "Lower Ball Joint",
                  "Lower Frame Pivot",
                  "Upper Spring Pad",
                  "Lower Spring Pad"};
  v.armCaption[0] = strut ? "Strut Dim." : "Upper Arm Dim.";
  v.armCaption[1] = "Lower Arm Dim.";
  if (axle) v.rowCaption[kRowUpperBall] = "Panhard Bar";

  // Help texts and limits of rows A and B follow the type.
  const int barSide = Selected(kPanhardSideSpec) == 1 ? kRightSide : kLeftSide;
  for (int side : {kRightSide, kLeftSide}) {
    const std::string w = SideWord(side);
    const int ax = RowXField(kRowUpperBall, side), ah = RowHeightField(kRowUpperBall, side);
    const int bx = RowXField(kRowUpperPivot, side), bh = RowHeightField(kRowUpperPivot, side);
    // Struts describe row A as the top strut mount and row B as the strut bottom (help p 34); the
    // arm types describe the upper ball joint and the upper frame pivot (p 31).
    if (strut) {
      SetHelp(ax,
              kE + std::string("center of top strut mount on ") + w + " side, in inches.  " + kC + "  p 34");
      SetLimits(ax, "60", "10");
      SetHelp(ah, kH + std::string("center of top strut mount on ") + w + " side, in inches.  p 34");
      SetLimits(ah, "40", "5");
      SetHelp(bx, kE + std::string("center of bottom of strut (not mounting point) on ") + w +
                      " side, in inches.  " + kC + "  p 34");
      SetLimits(bx, "50", "-10");
      SetHelp(bh, kH + std::string("center of bottom of strut (not mounting point) on ") + w +
                      " side, in inches.  p 34");
      SetLimits(bh, "40", "5");
    } else {
      SetHelp(ax, kE + std::string("center of ball joint on upper arm on ") + w + " side, in inches.  " + kC +
                      "  p 31");
      SetLimits(ax, "60", "5");
      SetHelp(ah, kH + std::string("center of ball joint on upper arm on ") + w + " side, in inches.  p 31");
      SetLimits(ah, "40", "5");
      SetHelp(bx, kE + std::string("center of pivot on the frame mount on upper arm on ") + w +
                      " side, in inches.  " + kC + "  p 31");
      SetLimits(bx, "50", "-10");
      SetHelp(bh, kH + std::string("center of pivot on the frame mount on upper arm on ") + w +
                      " side, in inches.  p 31");
      SetLimits(bh, "40", "5");
    }
    // For the straight axle, row A's help and limits are replaced after the arm texts were set. On
    // the bar's own side the mount is on the axle; on the other side it is on the frame.
    if (axle) {
      const std::string p = side == barSide ? "on Straight Axle " : "on Body Frame ";
      SetHelp(ax, kE + std::string("center of Panhard Bar (or J bar) mount ") + p + "on " + w +
                      " side, in inches.  " + kC + "  p 35");
      SetLimits(ax, "60", "-10");
      SetHelp(ah, kH + std::string("center of Panhard Bar (or J bar) mount ") + p + "on " + w +
                      " side, in inches.  p 35");
      SetLimits(ah, "40", "2");
    }
  }

  // Rows and their fields.
  const bool lengthAngle = o.armEntryMode == 1 && !strut;
  for (int row = 0; row < kFrontRows; ++row) {
    bool visible = true;
    // The straight axle shows only the Panhard and spring rows, and torsion bars hide both spring
    // pad rows.
    if (axle && (row == kRowUpperPivot || row == kRowLowerBall || row == kRowLowerPivot)) visible = false;
    if (torsion && (row == kRowUpperPad || row == kRowLowerPad)) visible = false;
    const bool enabled = !(lengthAngle && (row == kRowUpperPivot || row == kRowLowerBall));
    v.rowVisible[row] = visible;
    v.rowEnabled[row] = enabled;
    for (int side : {kRightSide, kLeftSide}) {
      for (int spec : {RowXField(row, side), RowHeightField(row, side)}) {
        SetVisible(spec, visible);
        SetEnabled(spec, enabled);
      }
    }
  }
  // Arm fields are hidden for the straight axle and can only be edited in length-and-angle mode.
  v.armsVisible = !axle;
  v.armsEnabled = lengthAngle;
  for (const int* arms : {kRightArmFields, kLeftArmFields}) {
    for (int i = 0; i < 4; ++i) {
      SetVisible(arms[i], v.armsVisible);
      SetEnabled(arms[i], v.armsEnabled);
    }
  }
  v.scrubAndKingPin = !axle;
  // Fields 36/45 and 40/49 are hidden for the straight axle.
  for (int spec : {36, 45, 40, 49}) SetVisible(spec, v.scrubAndKingPin);
  v.panhard = axle;
  SetVisible(kPanhardSideSpec, axle);
  v.spindleRow = !axle && o.showSpindleAngle;
  v.torsionNote = torsion;
  v.springRateCaption = torsion ? "T. Bar Rate" : "Spring Rate";
  v.springRows = !torsion;
  // Torsion bars hide fields 32/41 and 33/42 and rename the rate caption.
  for (int spec : {32, 41, 33, 42}) SetVisible(spec, v.springRows);
  view_ = v;
}

std::string FrontScreen::ResultsDescription() const {
  const FrontScreenFields& s = screen_;
  std::string text;
  // Joins only the non-empty result labels with "; ", so all-empty labels give an empty string.
  for (const FrontResultLabel* l :
       {&s.rcHeightStatic, &s.rcSideStatic, &s.rcHeightMoved, &s.rcSideMoved, &s.swingArmRight,
        &s.swingArmLeft, &s.camberGainRight, &s.camberGainLeft, &s.scrubRight, &s.scrubLeft}) {
    if (l->text.empty()) continue;
    if (!text.empty()) text += "; ";
    text += l->text;
  }
  return text;
}

void FrontScreen::FocusEntered(int spec) {
  SpecScreenModel::FocusEntered(spec);
  // Camber follows the inputs only while a field has focus in camber-change mode 1; RedrawCommand,
  // BuildTable and Load switch following off again.
  suspension_.front.options.camberFollowsInputs = camberChangeMode_ == 1;
}

SpecScreenModel::Entry FrontScreen::InterpretEntry(int spec, const std::string& text) const {
  // Specs whose upper limit is a whole number are read the base way; all others go through the
  // fraction reader, which yields the value, the text to keep, and whether the entry was valid.
  if (spec >= 0 && spec < SpecLimits::kSize && IsWholeNumberLimit(store_.limits.upperText[spec]))
    return SpecScreenModel::InterpretEntry(spec, text);
  const FractionEntry f = ReadFractionEntry(text);
  return Entry{f.value, f.text, f.ok};
}

bool FrontScreen::LeftAlone(int spec, const std::string& text) const {
  if (Trim(text).empty()) return true;
  // An arm length of 0 means "not measured yet": it stays as typed, unchecked.
  return IsArmLength(spec) && NumericValue(text) == 0 && Trim(text).find_first_of("/\\") == std::string::npos;
}

FieldLeaveResult FrontScreen::FocusLeft(int spec) {
  const SpecField* f = Field(spec);
  // Non-text fields, unknown specs, and a leave right after a warning get the base behavior with
  // no redraw.
  if (!f || f->kind != SpecFieldKind::kText || AfterWarning()) return SpecScreenModel::FocusLeft(spec);
  const ChangedFlags before = store_.changed;
  // Copied before the base call so the comparison below still sees the text from before the edit.
  const std::string previous = f->previousText;
  FieldLeaveResult result = SpecScreenModel::FocusLeft(spec);
  if (!result.checked) {
    // An arm length of 0 is "not measured yet": taken as typed, no change and no redraw.
    if (IsArmLength(spec) && !Trim(Text(spec)).empty()) store_.changed = before;
    return result;
  }
  if (!result.accepted) return result;
  const std::string& now = Text(spec);
  // The comparison is numeric, so "12.0" after "12" counts as no change and the flags are
  // restored; blank against non-blank always counts as a change.
  const bool differs =
      Trim(now).empty() != Trim(previous).empty() || NumericValue(now) != NumericValue(previous);
  if (!differs) {
    store_.changed = before;
  } else {
    MarkChanged();
    if (Options().frontType == kFrontDoubleArmTorsion) {
      // Entering a torsion-bar rate resets that side's reference to the current lower arm length,
      // so TBarQuestion measures from the moment the rate was entered.
      if (spec == kRateField[kRightSide])
        files_.tBarReferenceLength.right = NumericValue(Text(kLowerArmField[0]));
      if (spec == kRateField[kLeftSide])
        files_.tBarReferenceLength.left = NumericValue(Text(kLowerArmField[1]));
    }
  }
  // Every accepted, checked leave redraws, even when the value did not change.
  Redraw();
  return result;
}

void FrontScreen::OnItemChosen(int spec, int) {
  // The Panhard side is the only list this screen reacts to.
  if (spec != kPanhardSideSpec) return;
  TypeLayout();
  RedrawCommand();
}

std::optional<int> FrontScreen::RowCaptionClicked(int row) {
  if (row < 0 || row >= kFrontRows) return std::nullopt;
  // A row caption shows the label of that row's right-side X field.
  return LabelClicked(RowXField(row, kRightSide));
}

void FrontScreen::ComputedClicked(ComputedRow row) {
  int line = 0;
  bool computed = true;
  switch (row) {
    // The two spring rows show plain help; every other row is prefixed with kComputedSentence.
    // Each case picks a line of labelHelp_.
    case ComputedRow::kSpringLength:
      line = 8;
      computed = false;
      break;
    case ComputedRow::kSpringAngle:
      line = 9;
      computed = false;
      break;
    case ComputedRow::kWheelRate:
      line = 11;
      break;
    case ComputedRow::kScrubRadius:
      line = 15;
      break;
    case ComputedRow::kDynamicCamber:
      line = 7;
      break;
    case ComputedRow::kKingPin:
      line = 12;
      break;
    case ComputedRow::kSpindle:
      line = 1;
      break;
  }
  SetHelpBox((computed ? std::string(kComputedSentence) : std::string()) + LabelHelpLine(line));
}

void FrontScreen::ArmHeadingClicked() { dialogs_.Message("", kArmHeadingText, Icon::Information); }

void FrontScreen::BigTableClicked() { dialogs_.Message("", kBigTableText, Icon::Information); }

void FrontScreen::SetMotionDisplay(bool on) {
  // The dive and roll fields are enabled by TypeLayout, so it runs before the redraw.
  suspension_.front.options.motionDisplay = on ? 1 : 0;
  TypeLayout();
  RedrawCommand();
}

bool FrontScreen::StepSpinner(Spinner spinner, bool up) {
  // The field's help goes to the help box even when the step changes nothing.
  const int spec = spinner == Spinner::kDive ? kDiveField : kRollField;
  if (const SpecField* f = Field(spec)) SetHelpBox(f->help);
  const double v = NumericValue(Text(spec));
  double next = 0;
  if (spinner == Spinner::kDive) {
    // The down arrow lowers the body: dive grows.
    next = up ? std::floor((v - 0.1) * 10 + 0.5) / 10 : std::floor((v + 0.1) * 10 + 0.5) / 10;
    next = std::clamp(next, -6.0, 6.0);
  } else {
    // Roll moves in steps of 0.2 on a fifths grid. For example, 1.3 with up gives floor(1.5 × 5 +
    // 0.5) / 5 = 1.6.
    next = up ? std::floor((v + 0.2) * 5 + 0.5) / 5 : std::floor((v - 0.2) * 5 + 0.5) / 5;
    next = std::clamp(next, -10.0, 10.0);
  }
  // At a limit the clamp returns the same value (dive 6 with down gives 6.1, clamped back to 6),
  // so nothing is written and nothing is redrawn.
  if (next == v) return false;
  WriteText(spec, FormatNumber(next, "##.00"));
  RedrawCommand();
  return true;
}

void FrontScreen::ToggleBig() {
  suspension_.front.options.drawBig = !suspension_.front.options.drawBig;
  RedrawCommand();
}

void FrontScreen::SetArmEntryMode(int mode) {
  // Mode 0 gets the "lengths will change" message and any other value gets the "held constant"
  // one; only exactly 1 is stored as 1.
  if (mode == 0) {
    dialogs_.Message(
        "",
        "From now on, the length of the A Arms will likely change as you change X and Height inputs for "
        "the Arms.\n\nThis mode is usually NOT good for watching adjustments you make, unless you are "
        "actually changing the lengths of the arms.",
        Icon::Information);
  } else {
    dialogs_.Message(
        "",
        "From now on, the length of the A Arms will be held constant as you change X and Height inputs for the "
        "available ends of the A Arms.\n\nFor the Upper Arm, the Frame Pivot is moved based on the Ball Joint X & "
        "Height, Length and Angle.\n\nFor the Lower Arm, the Ball Joint is moved based on the Frame Pivot X & "
        "Height, Length and Angle.\n\nThis mode is usually best for watching adjustments you make, where the "
        "lengths of the arms are NOT changed.",
        Icon::Information);
  }
  suspension_.front.options.armEntryMode = mode == 1 ? 1 : 0;
  TypeLayout();
  RedrawCommand();
}

void FrontScreen::SetExtensionLines(bool on) {
  // The clutter warning appears only when turning extension lines on while the drawing is not big;
  // the option is set either way.
  if (on && !Options().drawBig) {
    dialogs_.Message(
        "",
        "Drawing Extension Lines can make the screen quite cluttered.\n\nTry clicking on the Draw 'Big' "
        "button in the 'Show Dive and Roll' section to show the suspension and Extension Lines in more "
        "detail.",
        Icon::Information);
  }
  suspension_.front.options.extensionLines = on;
  RedrawCommand();
}

void FrontScreen::SetDarkBackground(bool dark) {
  suspension_.front.options.darkBackground = dark;
  RedrawCommand();
}

void FrontScreen::SetCamberChangeMode(int mode) {
  if (mode == 1) {
    dialogs_.Message(
        "",
        "Starting now, camber will change as you change the front suspension measurements.  This mode is "
        "useful for watching changes to camber as you make suspension adjustments.",
        Icon::Information);
  } else {
    dialogs_.Message(
        "",
        "Starting now, camber will NOT change as you change the front suspension measurements.  This mode "
        "is less confusing when you are first putting in suspension measurements.",
        Icon::Information);
  }
  // No redraw here: the new mode takes effect at the next FocusEntered.
  camberChangeMode_ = mode == 1 ? 1 : 0;
}

void FrontScreen::SetShowSpindleAngle(bool on) {
  suspension_.front.options.showSpindleAngle = on;
  // Only the spindle row's visibility depends on this option, so no redraw is needed.
  TypeLayout();
}

bool FrontScreen::LengthAngleChecked() const {
  return Options().armEntryMode == 1 && Options().frontType != kFrontStrut;
}

void FrontScreen::ChooseType(int type) {
  // Out-of-range types are ignored, and choosing the type already set does not mark a change.
  if (type < 0 || type > 3) return;
  if (type != Options().frontType) MarkChanged();
  suspension_.front.options.frontType = type;
  // Switching to torsion bars restarts the rate comparison from the current lower arm lengths.
  if (type == kFrontDoubleArmTorsion) {
    files_.tBarReferenceLength.right = NumericValue(Text(kLowerArmField[kRightSide]));
    files_.tBarReferenceLength.left = NumericValue(Text(kLowerArmField[kLeftSide]));
  }
  TypeLayout();
  RedrawCommand();
}

std::optional<double> FrontScreen::AskAmount(const std::string& word) {
  const std::string title = word + " All Measurements";
  const std::string prompt =
      "Enter the amount to " + word +
      " all measurements (a number from 0 to 5).\n\nThis will change several measurements.  "
      "If you are not sure of this, click on 'Cancel'.";
  // Asks again after each out-of-range answer: "7" shows the warning and repeats the question,
  // while "2.5" returns 2.5. Cancel or a blank answer returns nothing and leaves the edit undone.
  for (;;) {
    std::optional<std::string> answer = dialogs_.Input(title, prompt, " ");
    if (!answer || Trim(*answer).empty()) return std::nullopt;
    const double a = NumericValue(*answer);
    if (a >= 0 && a <= 5) return a;
    dialogs_.Message("", kAmountRangeText, Icon::Warning);
  }
}

// Blank X fields stay blank instead of becoming the shift amount. The track fields move along when
// tracks is true, which every caller passes.
void FrontScreen::ShiftX(double right, double left, bool tracks) {
  auto shift = [this](int spec, double d) {
    const std::string& text = Text(spec);
    if (Trim(text).empty()) return;
    WriteText(spec, Edited(NumericValue(text) + d));
  };
  for (int row = 0; row < kFrontRows; ++row) {
    shift(RowXField(row, kRightSide), right);
    shift(RowXField(row, kLeftSide), left);
  }
  if (tracks) {
    shift(kTrackField[kRightSide], right);
    shift(kTrackField[kLeftSide], left);
  }
}

void FrontScreen::DoEdit(int edit) {
  // kWords is indexed by edit, so the six amount edits must have the values 0 to 5 in this order,
  // matching FrontEditMenuItem.
  static const char* const kWords[] = {"Raise", "Lower", "Move Left", "Move Right", "Move Out", "Move In"};
  std::array<std::string, kFrontEntryFields> before{};
  // A snapshot of every entry text, used below to decide whether the edit changed anything.
  for (int spec = 0; spec < kFrontEntryFields; ++spec) before[spec] = Text(spec);
  switch (edit) {
    case kEditRaise:
    case kEditLower:
    case kEditMoveLeft:
    case kEditMoveRight:
    case kEditMoveOut:
    case kEditMoveIn: {
      const std::optional<double> a = AskAmount(kWords[edit]);
      if (!a) return;
      // Raise and Lower add to each non-blank height field on both sides; X fields are untouched.
      if (edit == kEditRaise || edit == kEditLower) {
        const double d = edit == kEditRaise ? *a : -*a;
        for (int row = 0; row < kFrontRows; ++row) {
          for (int side : {kRightSide, kLeftSide}) {
            const int spec = RowHeightField(row, side);
            if (!Trim(Text(spec)).empty()) WriteText(spec, Edited(NumericValue(Text(spec)) + d));
          }
        }
      } else if (edit == kEditMoveLeft || edit == kEditMoveRight) {
        // X is the distance from the centerline, so moving right grows the right side and shrinks
        // the left. For example, with 1, right X 20 becomes 21 and left X 20 becomes 19.
        const double d = edit == kEditMoveRight ? *a : -*a;
        ShiftX(d, -d, true);
      } else {
        // Moving out grows both sides' distances, which widens the track; moving in shrinks both.
        const double d = edit == kEditMoveOut ? *a : -*a;
        ShiftX(d, d, true);
      }
      break;
    }
    case kEditCenter: {
      const double right = NumericValue(Text(kTrackField[kRightSide]));
      const double left = NumericValue(Text(kTrackField[kLeftSide]));
      // Either track reading 0 (blank included) stops with a warning before anything is written.
      if (right == 0 || left == 0) {
        dialogs_.Message("", kZeroTrackText, Icon::Warning);
        return;
      }
      // Half the track difference moves every point. For example, right 30 and left 32 give d = 1,
      // and both tracks become 31.
      const double d = (left - right) / 2;
      ShiftX(d, -d, true);
      break;
    }
    case kEditCopyRightToLeft:
    case kEditCopyLeftToRight: {
      const bool toLeft = edit == kEditCopyRightToLeft;
      // Copies each side's first 16 fields (X, heights and arm dimensions), blanks included, then
      // the three paired specs: rates 34/43, 37/46 and tracks 39/48.
      for (int i = 0; i < 16; ++i) {
        const int from = toLeft ? i : 16 + i;
        const int to = toLeft ? 16 + i : i;
        WriteText(to, Text(from));
      }
      for (auto [r, l] : {std::pair{34, 43}, std::pair{37, 46}, std::pair{39, 48}}) {
        if (toLeft)
          WriteText(l, Text(r));
        else
          WriteText(r, Text(l));
      }
      break;
    }
    default:
      return;
  }
  // A layout edit is a change like any typed one, so Save knows of it.
  for (int spec = 0; spec < kFrontEntryFields; ++spec) {
    if (Text(spec) != before[spec]) {
      MarkChanged();
      break;
    }
  }
  RedrawCommand();
}

bool FrontScreen::ShimMenuOpened() {
  const int type = Options().frontType;
  // Shims are offered only for the double A-arm types.
  if (type == kFrontStrut || type == kFrontStraightAxle) {
    dialogs_.Message("", kShimTypeText, Icon::Information);
    return false;
  }
  return true;
}

bool FrontScreen::ShimSideChecked(int side) {
  const double ballX = NumericValue(Text(RowXField(kRowUpperBall, side)));
  const double pivotX = NumericValue(Text(RowXField(kRowUpperPivot, side)));
  const double ballHeight = NumericValue(Text(RowHeightField(kRowUpperBall, side)));
  const double lowerHeight = NumericValue(Text(RowHeightField(kRowLowerBall, side)));
  std::string reason;
  // The negated comparisons reject equal values too: a pivot X equal to the ball X fails. Only the
  // first failing reason is shown.
  if (!(pivotX < ballX)) {
    reason =
        "The X dimension for Upper Ball Joint is smaller than the X dimension for Upper Frame Pivot (Ball Joint is "
        "more inboard than the Frame Pivot).";
  } else if (!(ballHeight > lowerHeight)) {
    reason =
        "The Height dimension for Upper Ball Joint is smaller than the Height dimension for Lower Ball Joint (Upper "
        "Ball Joint is below the Lower Ball Joint).";
  }
  if (reason.empty()) return true;
  dialogs_.Message(kUnusualGeometryTitle,
                   "Shim calculation can not be performed because:\n\n" + reason +
                       "\n\nThis unusual geometry will cause errors.",
                   Icon::Warning);
  return false;
}

bool FrontScreen::TBarQuestion(int side, bool& stay) {
  double& reference = side == kRightSide ? files_.tBarReferenceLength.right : files_.tBarReferenceLength.left;
  const double length = NumericValue(Text(kLowerArmField[side]));
  const double r = reference;
  // The question is asked only when both lengths are positive and differ by more than 0.2;
  // otherwise it returns false and changes nothing.
  if (!(length > 0 && r > 0 && std::fabs(length - r) > 0.2)) return false;
  const std::string rateText = Text(kRateField[side]);
  const double rate = NumericValue(rateText);
  // The bar rate scales with the inverse of the arm length. For example, rate 400, reference 15
  // and length 16 give 400 × 15 / 16 = 375.
  const std::string newRate = FormatNumber(rate * r / length, "####0");
  const std::string text =
      std::string("The ") + SideWord(side) + " Lower Arm Length has changed from" + PlainNumber(r) + " to" +
      PlainNumber(length) +
      " since you last entered a T. Bar Rate.  Changing this length DOES change the Torsion Bar "
      "rate and therefore the Wheel Rate.\n\nAssuming the same Torsion Bar, this would change the "
      "current T.Bar Rate of " +
      rateText + " to " + newRate + ".  Do you want the program to change this rate from " + rateText +
      " to " + newRate +
      " before you leave the Front Suspension menu ?\n\n(Click on Cancel to stay at this menu.)";
  // Yes writes the new rate and adopts the new length, No adopts the length only, and Cancel (or
  // any other answer) sets stay and keeps the reference so the question comes up again.
  switch (dialogs_.Ask(kTBarQuestionTitle, text, Buttons::YesNoCancel, Answer::Yes, Icon::Question)) {
    case Answer::Yes:
      WriteText(kRateField[side], newRate);
      if (newRate != rateText) MarkChanged();
      reference = length;
      break;
    case Answer::No:
      reference = length;
      break;
    default:
      stay = true;
      break;
  }
  return true;
}

bool FrontScreen::AskTorsionBars() {
  bool stay = false;
  if (Options().frontType == kFrontDoubleArmTorsion) {
    // Both sides are asked even after a Cancel on the right; stay collects the Cancel from either
    // side.
    TBarQuestion(kRightSide, stay);
    TBarQuestion(kLeftSide, stay);
  }
  if (stay) RedrawCommand();
  return !stay;
}

bool FrontScreen::Leave() {
  const bool leaving = AskTorsionBars();
  // The fields are stored even when a Cancel keeps the racer on the screen.
  Store();
  return leaving;
}

std::optional<std::string> FrontScreen::AskPrintComment(bool worksheet) {
  return AskPrintedComment(dialogs_, worksheet ? kWorksheetCommentTitle : kReportCommentTitle);
}

std::string FrontScreen::PrintComments(const std::string& typed, bool worksheet, Clock* clock) const {
  std::string text = typed;
  // The parts are the typed text, then the vehicle line on reports only, then the front comment
  // flattened to one line. A newline goes only between non-empty parts.
  if (!worksheet) {
    if (!text.empty()) text += "\n";
    text += ReportVehicleLine(store_.DisplayName(kKindVehicle), clock);
  }
  const std::string flat = OneLineComment(store_.comments[kKindFront]);
  if (!flat.empty()) text += (text.empty() ? "" : "\n") + flat;
  return text;
}

}  // namespace ovw
