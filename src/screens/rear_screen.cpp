// The Rear Suspension Specs screen's model (see rear_screen.h).
#include "screens/rear_screen.h"

#include <tuple>

#include "core/help_tips.h"
#include "core/text_number.h"
#include "screens/print_comment.h"

namespace ovw {

namespace {

// kE, kH, kC and kS are sentence pieces that TypeLayout joins into the help texts of the row
// fields.
const char kE[] = "Distance from car centerline to the ";
const char kH[] = "Distance from ground up to the ";
const char kC[] =
    "  For ease of consistent measurements for front and rear, use the center of the drivetrain (engine, trans, "
    "rear axle) as the car's centerline.";
const char kS[] =
    "  The program assumes the measurements (not the spring rates) of the Left and Right springs are the same.";
const char kUpperLink[] = "Upper Link AB";
const char kLowerLink[] = "Lower Link DE";

// Keyboard order: the type, the left column, the right column, the pivot table, the panhard end.
SpecScreenLayout RearLayout() {
  SpecScreenLayout layout;
  layout.menu = kMenuRear;
  layout.componentKind = kKindRear;
  layout.titleBase = kRearTitleBase;
  layout.titleKind = kKindRear;
  layout.specs.push_back(kRearTypeSpec);
  // Specs 1 to 16 are the row fields, followed by the out-from-centerline value of each pivot
  // point, then each point's height.
  for (int spec = 1; spec <= 16; ++spec) layout.specs.push_back(spec);
  for (const auto& point : kRearPivotFields) layout.specs.push_back(point[0]);
  for (const auto& point : kRearPivotFields) layout.specs.push_back(point[1]);
  layout.specs.push_back(kRearPanhardSpec);
  // Only the type and the panhard end are pick lists. The panhard list is fixed, with index 0
  // meaning Left and 1 meaning Right.
  layout.pickLists = {kRearTypeSpec, kRearPanhardSpec};
  layout.fixedItems = {{kRearPanhardSpec, {"Left", "Right"}}};
  layout.helpEntries = kRearHelpEntries;
  return layout;
}

const char* SideWord(int side) { return side == 0 ? "Left" : "Right"; }

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

std::vector<int> RearScreenTips() { return {kTipRearLayoutSpecs}; }

Picture FourLinkSketch() {
  Picture pic;
  // Uses a 100 by 60 drawing space. The arrow at the upper left points to the front of the car,
  // and both links run from the body back to the axle housing centred at (80, 22).
  pic.Reset(0, 100, 0, 60);
  pic.Text(4, 58, PenColour::kBlack, "Front of car");
  pic.Line(4, 48, 24, 48, PenColour::kBlack);
  pic.Line(4, 48, 9, 51, PenColour::kBlack);
  pic.Line(4, 48, 9, 45, PenColour::kBlack);
  pic.Circle(80, 22, 10, PenColour::kDarkGray);  // the axle housing
  pic.Line(20, 38, 80, 32, PenColour::kBlue);    // upper link AB
  pic.Line(15, 10, 80, 14, PenColour::kBlue);    // lower link DE
  for (auto [x, y, name] : {std::tuple{20.0, 38.0, "A"}, std::tuple{80.0, 32.0, "B"},
                            std::tuple{15.0, 10.0, "D"}, std::tuple{80.0, 14.0, "E"}}) {
    // Each pivot gets a filled red dot, with its letter just to the right and above.
    pic.Circle(x, y, 1.5, PenColour::kRed, true);
    pic.Text(x + 2, y + 6, PenColour::kBlack, name);
  }
  return pic;
}

Picture JacobsLadderSketch() {
  Picture pic;
  // The x range is centred on zero so the axle, seen from behind, spans -40 to 40, with the frame
  // rail on the left.
  pic.Reset(-50, 50, 0, 60);
  pic.Line(-40, 20, 40, 20, PenColour::kDarkGray);  // the axle housing, seen from behind
  pic.Line(-45, 50, -30, 50, PenColour::kBlack);    // the frame rail
  pic.Line(-30, 50, -30, 34, PenColour::kBlack);
  pic.Line(-30, 42, 20, 22, PenColour::kBlue);  // link AB
  pic.Line(-30, 34, 20, 16, PenColour::kBlue);  // link DE
  for (auto [x, y, name] : {std::tuple{-30.0, 42.0, "A"}, std::tuple{20.0, 22.0, "B"},
                            std::tuple{-30.0, 34.0, "D"}, std::tuple{20.0, 16.0, "E"}}) {
    pic.Circle(x, y, 1.5, PenColour::kRed, true);
    pic.Text(x + 2, y + 7, PenColour::kBlack, name);
  }
  return pic;
}

RearScreen::RearScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs)
    : SpecScreenModel(store, folder, dialogs, RearLayout()) {}

void RearScreen::Load() {
  // The changed flags are saved before loading and restored at the end. This keeps the layout and
  // redraw work done while loading from counting as edits.
  const ChangedFlags before = store_.changed;
  SpecScreenModel::Load();
  // fileHelp_ keeps each field's help as loaded. TypeLayout restores the pivot-table fields 19 to
  // 26 from it before a four-link type rewrites them.
  for (int spec = 0; spec < static_cast<int>(fileHelp_.size()); ++spec) {
    if (const SpecField* f = Field(spec)) fileHelp_[spec] = f->help;
  }
  // The panhard end: "0" is the left end, anything else (empty included) the right one.
  if (SpecField* f = MutableField(kRearPanhardSpec)) {
    // The stored axle end "0" selects Left; any other text, including empty text, selects Right.
    f->selected = Trim(store_.Text(kRearPanhardAxleEnd)) == "0" ? 0 : 1;
    f->notedIndex = f->selected;
  }
  if (const SpecField* f = Field(kRearTypeSpec)) SetHelpBox(f->help);
  Redraw();
  TypeLayout();
  store_.changed = before;
}

void RearScreen::Store() {
  SpecScreenModel::Store();
  // The panhard end is stored back as "0" for Left and "1" for Right, the same rule Load reads.
  store_.SetText(kRearPanhardAxleEnd, Selected(kRearPanhardSpec) == 0 ? "0" : "1");
  // The type as its index, "-1" for none (a list that could not be read keeps its text).
  if (const SpecField* f = Field(kRearTypeSpec); f && f->listRead)
    store_.SetText(kRearSuspensionType, std::to_string(f->selected));
}

std::string RearScreen::TypeText() const {
  const SpecField* f = Field(kRearTypeSpec);
  // Returns empty when no type is chosen (-1) or the index lies beyond the list.
  if (!f || f->selected < 0 || f->selected >= static_cast<int>(f->items.size())) return "";
  return f->items[f->selected];
}

void RearScreen::Redraw() {
  RearScreenFields fields;
  // Field texts 1 to 26 are copied into slots of the same number; slot 0 is unused.
  for (int spec = 1; spec <= 26; ++spec) fields.field[spec] = Text(spec);
  fields.type = Selected(kRearTypeSpec);
  fields.panhardAxleEnd = Selected(kRearPanhardSpec) == 0 ? 0 : 1;
  RearLayoutCall call;
  call.mode = RearLayoutMode::kScreen;
  call.specs = &store_;
  call.screen = &fields;
  call.picture = &picture_;
  call.labels = &labels_;
  call.dialogs = &dialogs_;
  call.typeText = TypeText();
  LayOutRearSuspension(call, outputs_);
  // The counter grows on every redraw, so a view can tell that the drawing has changed.
  ++drawingVersion_;
}

void RearScreen::TypeLayout() {
  const int type = Selected(kRearTypeSpec);
  const std::string item = TypeText();
  // A torsion-bar type is recognised from its list text; leaf springs and the symmetric four-link
  // are recognised by index.
  const bool torsion = Contains(item, "Torsion");
  const bool leaf = type == kRearLeafSprings;
  const bool fourLink = type == kRearSymmetricFourLink;
  RearLayoutView v;

  for (int spec = 19; spec <= 26; ++spec) SetHelp(spec, fileHelp_[spec]);
  // Gives both columns of a row the same limits. The help function receives the side (0 left, 1
  // right) to build each column's help text.
  auto both = [this](int row, auto&& help, const char* upper, const char* lower) {
    for (int side : {0, 1}) {
      SetHelp(RearRowField(row, side), help(side));
      SetLimits(RearRowField(row, side), upper, lower);
    }
  };

  // For every type except leaf springs, the rows get spring or torsion-bar captions and per-side
  // help. The panhard pivot on the chosen axle side is named "Axle" and the other "Frame". For
  // example, with panhard end Left, the left help says Axle and the right says Frame.
  if (!leaf) {
    v.rowCaption = {"",
                    torsion ? "T.Bar Rates, lb/in" : "Spring Rates, lb/in",
                    "Tire to Centerline, in",
                    torsion ? "T.Bar Arm to Centerline, in" : "Spring to Centerline, in",
                    "Spring Angle, deg",
                    "Spring to Axle, in",
                    "Axle to Front Pivot, in",
                    "Pnhd Bar to Centerline, in",
                    "Panhard Bar Heights, in"};
    const std::string pad = torsion ? " torsion bar arm" : " spring mount pad";
    const std::string arm = Contains(item, "Truck") ? " Truck" : " Trailing";
    const int axleSide = Selected(kRearPanhardSpec) == 0 ? 0 : 1;
    for (int side : {0, 1}) {
      const std::string w = SideWord(side);
      const std::string x = side == axleSide ? "Axle " : "Frame ";
      SetHelp(RearRowField(3, side), kE + w + pad + ", in inches." + kC + ".  p 50");
      SetHelp(RearRowField(4, side),
              "Installed angle of " + w +
                  " spring measured between spring centerline and vertical, in degrees.  "
                  "Positive angles tip in toward car centerline at top.  p 51");
      SetLimits(RearRowField(4, side), "45", "-45");
      SetHelp(RearRowField(5, side),
              "Distance from axle centerline forward to center of the " + w +
                  " spring mount pad, in inches.  If the spring is behind the the axle, "
                  "enter a negative (-) number.  p 51");
      SetLimits(RearRowField(5, side), "30", "-30");
      SetHelp(RearRowField(6, side), "Distance from axle centerline forward to attachment point of the " + w +
                                         arm + " Arm on the body, in inches.  p 51");
      SetLimits(RearRowField(6, side), "60", side == 0 ? "6" : "10");
      SetHelp(RearRowField(7, side), kE + std::string("Pan Hard bar (or J bar) pivot attached to the ") + x +
                                         " on the " + w + " side, in inches." + kC + "  p 52");
      SetLimits(RearRowField(7, side), "50", "-20");
      SetHelp(RearRowField(8, side), kH + std::string("Pan Hard bar (or J bar) pivot attached to the ") + x +
                                         " on the " + w + " side, in inches." + "  p 52");
      SetLimits(RearRowField(8, side), "30", "0");
    }
  }

  // For the four-link, specs 6 and 14 name the body ends of links AB and DE, while 7 and 15 name
  // their axle ends. Row 7's caption becomes the rear-pivot distance.
  if (fourLink) {
    auto body = [](const char* link) {
      return "Distance from axle centerline forward to attachment point of " + std::string(link) +
             " on the body, in inches.  p xx";
    };
    auto axle = [](const char* link) {
      return "Distance from axle centerline forward to attachment point of " + std::string(link) +
             " on the axle, in inches.  p xx";
    };
    SetHelp(6, body(kUpperLink));
    SetHelp(14, body(kLowerLink));
    v.rowCaption[7] = "Axle to Rear Pivot, in";
    SetHelp(7, axle(kUpperLink));
    SetHelp(15, axle(kLowerLink));
    // The four pivot points are, in order, AB body, AB axle, DE body and DE axle. Column 0 of each
    // is the distance out from the centerline and column 1 is the height.
    const char* links[] = {kUpperLink, kUpperLink, kLowerLink, kLowerLink};
    const char* ends[] = {"Body", "Axle", "Body", "Axle"};
    for (int p = 0; p < 4; ++p) {
      for (int c = 0; c < 2; ++c) {
        SetHelp(kRearPivotFields[p][c],
                std::string(c == 0 ? "Distance out from the car's Centerline" : "Height") +
                    " of the attachment point of " + links[p] + " on the " + ends[p] + ", in inches.  p xx");
      }
    }
  }

  // Leaf springs blank row 3's caption. Rows 4 to 8 get help and limits for the spring mounts,
  // identical on both sides.
  if (leaf) {
    v.rowCaption = {"",
                    "Spring Rates, lb/in",
                    "Tire to Centerline, in",
                    "",
                    "Spring to Centerline, in",
                    "Spring Front to Axle, in",
                    "Spring Front Height, in",
                    "Spring Rear to Axle, in",
                    "Spring Rear Height, in"};
    both(
        4, [](int) { return kE + std::string("center of the leaf springs.") + kS + kC + " p 52)"; }, "60",
        "5");
    both(
        5,
        [](int) {
          return std::string(
              "Distance from axle centerline forward to the leaf spring Front mount on the frame, in inches.  p 52");
        },
        "50", "10");
    both(
        6, [](int) { return kH + std::string("leaf spring Front mount on the frame, in inches.  p 52"); },
        "30", "2");
    both(
        7,
        [](int) {
          return std::string(
              "Distance from axle centerline back to the leaf spring Rear mount (usually in shackles attached to "
              "the frame), in inches.  p 53");
        },
        "50", "10");
    both(
        8,
        [](int) {
          return kH +
                 std::string(
                     "leaf spring Rear mount (usually in shackles attached to the frame), in inches.  p 54");
        },
        "30", "2");
  }

  // Which rows and fields show: rows 1, 2 and 6 always (both columns unless leaf springs).
  std::array<std::array<bool, 2>, kRearRows + 1> shown{};
  for (int row = 1; row <= kRearRows; ++row) shown[row] = {true, true};
  shown[3] = {!leaf, !leaf};
  // Rows 4 and 5 are hidden for torsion-bar types. With leaf springs, the block below also hides
  // the left column of rows 4 to 8, so only the right column holds each value.
  for (int row : {4, 5}) shown[row] = {!torsion && !leaf, !torsion};
  if (leaf) {
    for (int row = 4; row <= 8; ++row) shown[row][0] = false;
    v.panhardOption = false;
  } else if (type == kRearSimpleFourLink) {
    shown[7] = {false, false};
    shown[8] = {true, false};
    v.rowCaption[8] = "Upper Link Ht at Axle, in";
    SetHelp(8, kH + std::string(
                        "where the upper link attaches to the axle housing.  For a Chevelle 4 Link, this is "
                        "usually about 5.5 inches above the heights of the axle shafts."));
    SetLimits(8, "30", "4");
    v.panhardOption = false;
  } else {
    // Types listed before the trailing-arm ladder carry a panhard bar in rows 7 and 8. The
    // four-link shows row 7 even without one, for its rear-pivot distance.
    const bool panhard = type < kRearTrailingArmLadder;
    shown[7] = {panhard || fourLink, panhard || fourLink};
    shown[8] = {panhard, panhard};
    v.panhardOption = panhard;
  }
  for (int row = 1; row <= kRearRows; ++row) {
    v.rowVisible[row] = shown[row][0] || shown[row][1];
    for (int side : {0, 1}) SetVisible(RearRowField(row, side), shown[row][side]);
  }
  SetVisible(kRearPanhardSpec, v.panhardOption);
  SetCaption(kRearPanhardSpec, kRearPanhardCaption);
  // The row captions name the fields in the range warning.
  for (int row = 1; row <= kRearRows; ++row) {
    for (int side : {0, 1}) SetCaption(RearRowField(row, side), v.rowCaption[row]);
  }

  v.fourLinkSketch = fourLink;
  v.pivotTitle = fourLink ? "4 Link Side View" : "Jacobs Ladder Layout";
  // The pivot table shows for the four-link and both ladder types. Only the ladder types get the
  // Jacobs ladder sketch, and the title names the matching view.
  v.pivotTable = fourLink || type == kRearTrailingArmLadder || type == kRearTruckArmLadder;
  v.jacobsSketch = type == kRearTrailingArmLadder || type == kRearTruckArmLadder;
  for (const auto& point : kRearPivotFields) {
    for (int spec : point) SetVisible(spec, v.pivotTable);
  }
  view_ = v;
}

SpecScreenModel::Entry RearScreen::InterpretEntry(int spec, const std::string& text) const {
  // A field whose upper limit is a whole number is read by the base rule. Every other field is
  // read as a fraction entry.
  if (spec >= 0 && spec < SpecLimits::kSize && IsWholeNumberLimit(store_.limits.upperText[spec]))
    return SpecScreenModel::InterpretEntry(spec, text);
  const FractionEntry f = ReadFractionEntry(text);
  return Entry{f.value, f.text, f.ok};
}

// The pivot table takes any measurement: a link may sit far out or high up on a special car.
bool RearScreen::RangeChecked(int spec) const { return spec >= 1 && spec <= 16; }

FieldLeaveResult RearScreen::FocusLeft(int spec) {
  const SpecField* f = Field(spec);
  // Whether to redraw is decided before the base call runs. Only text fields that were left
  // without a pending warning redraw the sketch.
  const bool text = f && f->kind == SpecFieldKind::kText && !AfterWarning();
  FieldLeaveResult result = SpecScreenModel::FocusLeft(spec);
  if (text) Redraw();
  return result;
}

void RearScreen::OnItemChosen(int spec, int) {
  if (spec == kRearTypeSpec) TypeLayout();
  if (spec == kRearPanhardSpec) TypeLayout();  // the panhard helps name the axle end
  Redraw();
}

std::optional<int> RearScreen::RowCaptionClicked(int row) {
  if (row < 1 || row > kRearRows) return std::nullopt;
  // The left column's label is tried first. If it gives no focus, the right column's label is
  // tried, and the help box shown beforehand is put back.
  std::optional<int> focus = LabelClicked(RearRowField(row, 0));
  if (focus) return focus;
  const std::string help = HelpBox();
  focus = LabelClicked(RearRowField(row, 1));
  SetHelpBox(help);
  return focus;
}

std::optional<std::string> RearScreen::AskPrintComment(bool worksheet) {
  return AskPrintedComment(dialogs_, worksheet ? kWorksheetCommentTitle : kReportCommentTitle);
}

std::string RearScreen::PrintComments(bool worksheet, Clock* clock) const {
  // A blank worksheet prints no vehicle line and no comment.
  if (worksheet) return "";
  // The vehicle line comes first, followed by the rear suspension's comment flattened onto one
  // line.
  return ReportVehicleLine(store_.DisplayName(kKindVehicle), clock) + "\n" +
         OneLineComment(store_.comments[kKindRear]);
}

}  // namespace ovw
