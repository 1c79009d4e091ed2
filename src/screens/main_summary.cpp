// The main window's summary lines and the comments window (see main_summary.h).
#include "screens/main_summary.h"

#include <cctype>

#include "core/power_curve.h"
#include "core/text_number.h"
#include "sim/pick_list_text.h"

namespace ovw {

namespace {

// Each byte goes through unsigned char before std::tolower, because a byte with the high bit set
// would otherwise reach it as a negative value, which std::tolower does not accept.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The summary shows file names in lower case, so a component's display name is lowered here and
// nowhere else.
std::string FileName(const SpecStore& specs, int kind) { return Lower(specs.DisplayName(kind)); }

// Box order on screen: engine, front, rear, whole vehicle.
constexpr std::array<int, CommentsWindow::kBoxes> kBoxKinds = {kKindEngine, kKindFront, kKindRear,
                                                               kKindVehicle};
// Index i of kBoxLabels pairs with index i of kBoxKinds, so box i shows label i beside the
// comments of kind i; the two arrays must keep the same order.
constexpr std::array<const char*, CommentsWindow::kBoxes> kBoxLabels = {
    "Engine Comments for:", "Front Suspension Comments for:", "Rear Suspension Comments for:",
    "Total Vehicle Comments for:"};

}  // namespace

// Only 0 to 3 name a type; any other value, negative ones included, gives an empty text, so the
// front summary line still builds with a blank type.
std::string FrontTypeText(int type) {
  switch (type) {
    case 0:
      return "Double A Arm with Coil Springs";
    case 1:
      return "McPherson Strut with Coil Springs";
    case 2:
      return "Straight Axle";
    case 3:
      return "Double A Arm with Torsion Bars";
    default:
      return "";
  }
}

std::array<std::string, 4> MainSummaryLines(const SpecStore& specs, const ProgramFolder& folder) {
  std::array<std::string, 4> lines;
  const std::string inch = "\"";

  // Engine: the peaks come from the same curve preparation the lap calculation uses. A small
  // engine (100 HP or less) shows its torque and HP with a decimal.
  const PowerCurvePeaks peaks = PeaksOf(specs.powerCurve);
  // HP alone picks one pattern for both torque and HP: an engine of 95 HP and 120 ft lbs shows
  // both with one decimal, and one of 101 HP shows both without.
  const char* power = peaks.peakHp > 100 ? "#####" : "####.0";
  lines[0] = "Engine File: " + FileName(specs, kKindEngine) + std::string(10, ' ') +
             specs.Text(kCubicInches) + " cubic inches,\n" + FormatNumber(peaks.peakTorque, power) +
             " ft lbs at " + FormatNumber(peaks.rpmAtPeakTorque, "#####") + " RPM  and  " +
             FormatNumber(peaks.peakHp, power) + " HP at " + FormatNumber(peaks.rpmAtPeakHp, "#####") +
             " RPM ";

  lines[1] = "Weight: " + specs.Text(kVehicleWeight) + " lbs    (" + specs.Text(kRearWeightPercent) +
             "% rear, " + specs.Text(kLeftWeightPercent) + "% left, " + specs.Text(kCrossWeightPercent) +
             "% cross)\nAxle Ratio: " + specs.Text(kAxleRatio) + std::string(10, ' ') +
             "Rear Tires: " + specs.Text(kLeftRearCircumference) + inch + " and " +
             specs.Text(kRightRearCircumference) + inch + " circumference";

  // The stored type is rounded half to even before it is compared; only type 3 calls the front
  // springs "Torsion Bar", and every other value, unknown ones too, calls them "Spring".
  const int frontType = RoundHalfEven(specs.Value(kFrontSuspensionType));
  const std::string frontWord = frontType == 3 ? "Torsion Bar" : "Spring";
  // The shown front track is the right and left track values added together, so 30 and 31 read
  // "61.0".
  lines[2] =
      "Front Susp. File: " + FileName(specs, kKindFront) + "   " + FrontTypeText(frontType) +
      "   Track: " + FormatNumber(specs.Value(kRightFrontTrack) + specs.Value(kLeftFrontTrack), "###0.0") +
      inch + "\nRt " + frontWord + ": " + specs.Text(kRightFrontSpringRate) + "  Lt " + frontWord + ": " +
      specs.Text(kLeftFrontSpringRate) + "        Rt Camber: " + specs.Text(kRightFrontCamber) +
      "  Lt Camber: " + specs.Text(kLeftFrontCamber);

  // A negative index (no rear type chosen) names no type.
  std::string rearType;
  // When the index is not negative but the item has no text, value_or gives an empty rear type as
  // well.
  if (specs.PickIndex(kRearSuspensionType) >= 0)
    rearType = ChosenItemText(folder, specs, kRearSuspensionType).value_or("");
  // The word is chosen by a case-sensitive search for "Torsion" in the chosen item's text; an
  // empty rear type gives "Spring".
  const std::string rearWord = rearType.find("Torsion") != std::string::npos ? "Torsion Bar" : "Spring";
  lines[3] = "Rear Susp. File: " + FileName(specs, kKindRear) + "   for " + rearType + "\nTrack: " +
             FormatNumber(specs.Value(kLeftRearTrack) + specs.Value(kRightRearTrack), "###0.0") + inch +
             "      Lt " + rearWord + ": " + specs.Text(kLeftRearSpringRate) + "  Rt " + rearWord + ": " +
             specs.Text(kRightRearSpringRate);
  return lines;
}

// The boxes hold copies of the names and texts, so typing never touches the spec store; only Ok
// writes them back, and a window closed without Ok leaves the comments as they were.
CommentsWindow::CommentsWindow(SpecStore& specs, CommentsOpener opener) : specs_(specs) {
  for (int i = 0; i < kBoxes; ++i) {
    Box& box = boxes_[i];
    box.label = kBoxLabels[i];
    box.fileName = specs.DisplayName(kBoxKinds[i]);
    box.text = specs.comments[kBoxKinds[i]];
  }
  // Each opener makes its own box editable (engine 0, front 1, rear 2, main screen 3, the vehicle
  // box); from the results window every box is.
  switch (opener) {
    case CommentsOpener::kEngine:
      boxes_[0].editable = true;
      break;
    case CommentsOpener::kFront:
      boxes_[1].editable = true;
      break;
    case CommentsOpener::kRear:
      boxes_[2].editable = true;
      break;
    case CommentsOpener::kMainScreen:
      boxes_[3].editable = true;
      break;
    case CommentsOpener::kResults:
      AllowEditingAny();
      break;
  }
}

void CommentsWindow::AllowEditingAny() {
  for (Box& box : boxes_) box.editable = true;
}

void CommentsWindow::Edit(int i, const std::string& text) {
  // An index outside 0 to 3, or a greyed box, drops the text without any message.
  if (i < 0 || i >= kBoxes || !boxes_[i].editable) return;
  boxes_[i].text = text;
}

void CommentsWindow::Ok() {
  for (int i = 0; i < kBoxes; ++i) {
    // A box whose text still equals the stored one is skipped, so pressing OK without edits does
    // not mark the vehicle changed.
    std::string& stored = specs_.comments[kBoxKinds[i]];
    if (stored != boxes_[i].text) {
      stored = boxes_[i].text;
      specs_.changed.vehicle = 1;
    }
  }
}

}  // namespace ovw
