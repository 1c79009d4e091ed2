// The front suspension in front view: DrawScreen places every joint from the front specs, moves
// the body by a roll and a dive while every arm keeps its length, and derives roll centre,
// cambers, scrub, swing arms, spring angles and wheel rates. The front screen, the roll-centre
// table and the suspension replay all call it; it computes first and only then fills drawing
// data, and a store call fills nothing.
#pragma once

#include <array>
#include <string>

#include "core/picture.h"
#include "core/program_folder.h"
#include "suspension/geometry.h"

namespace ovw {

class SpecStore;
class Dialogs;

// Front suspension types (front spec 55).
enum FrontType : int {
  kFrontDoubleArmCoil = 0,
  kFrontStrut = 1,
  kFrontStraightAxle = 2,
  kFrontDoubleArmTorsion = 3,
};

// Index of the car's side in the per-side arrays below.
inline constexpr int kRightSide = 0;
inline constexpr int kLeftSide = 1;

inline constexpr int kFrontEntryFields = 54;  // SpecData 0..53

// "Gain based on": camber gain for a given dive (inches, positive = body lower) and roll
// (degrees) instead of 1 inch of dive.
struct CamberGainDefinition {
  bool on = false;
  std::string dive;
  std::string roll;
};

// Settings of the front screen that the solve reads (the screen and the configuration own them;
// they live here because the suspension replay reads them too).
struct FrontScreenOptions {
  int frontType = kFrontDoubleArmCoil;
  int armEntryMode = 0;   // 0 X and height of every joint, 1 one end plus arm length and angle
  int motionDisplay = 0;  // 0 static only, 1 also the moved layout (2 while the moved pass runs)
  CamberGainDefinition gainDefinition;
  bool camberFollowsInputs = false;  // one-shot request of the screen's field entries
  bool drawBig = false;
  bool darkBackground = false;
  bool extensionLines = false;
  bool showSpindleAngle = false;  // the front screen's spindle angle row
};

// A result label placed around the front picture.
struct FrontResultLabel {
  std::string text;
  PenColour colour = PenColour::kBlack;
};

// What the front screen shows: its entry fields and result displays by spec number (0..53),
// the panhard pick-list, the displays not tied to a spec and the labels around the picture.
// A screen call reads the entries from here and writes computed values back.
struct FrontScreenFields {
  std::array<std::string, kFrontEntryFields> field{};
  int panhardSide = -1;                       // pick-list 60: 1 = bar on the axle at the right side
  std::array<std::string, 2> spindleAngle{};  // right, left
  std::string totalTrack;
  // The enlarged view's table, per side.
  std::array<std::string, 2> bigCompression{};
  std::array<std::string, 2> bigStaticCamber{};
  std::array<std::string, 2> bigNewCamber{};
  std::array<std::string, 2> bigKingPin{};
  // The ten result labels of the picture and the camber-gain caption under it.
  FrontResultLabel rcHeightStatic, rcSideStatic, rcHeightMoved, rcSideMoved;
  FrontResultLabel swingArmLeft, swingArmRight;
  FrontResultLabel camberGainRight, camberGainLeft;
  FrontResultLabel scrubLeft, scrubRight;
  std::string gainCaption;
};

// The six joints of one side. Letters A-F on the right, G-L on the left. For the strut the
// upper ball joint is the top strut mount and the upper frame pivot the strut bottom; for the
// straight axle the upper ball joint is the panhard bar mount.
struct FrontCorner {
  GeoPoint upperBall, upperPivot, lowerBall, lowerPivot, upperPad, lowerPad;
};

struct FrontGeometry {
  std::array<FrontCorner, 2> corner{};    // right, left
  std::array<GeoPoint, 2> tireContact{};  // right (-track, 0), left (track, 0)
  std::array<GeoPoint, 2> instantCentre{};
  GeoPoint rollCentre;
  double lateralShift = 0;  // straight axle: sideways body shift, inches
};

// Results of one side after a pass. Lengths inches, angles degrees unless noted.
struct FrontSideResults {
  double upperArmLength = 0, lowerArmLength = 0, uprightLength = 0;
  double upperArmAngle = 0, lowerArmAngle = 0;  // positive = outer end higher
  double steeringAxisAngle = 0;                 // 0..180 from the +X direction
  double kingPinAngle = 0;                      // positive = top of the axis outboard
  double spindleAngle = 0;                      // static camber + king pin angle
  double camber = 0;                            // static camber, or the moved camber
  double groundIntercept = 0;                   // X where the steering axis meets the ground
  double scrubRadius = 0;                       // positive = axis meets the ground inboard
  GeoPoint instantCentre;
  double swingArm = 0;
  double springAngleRad = 0;  // atan of the pad offsets, radians
  double springAngle = 0;     // shown: positive = top toward the centreline
  double springLength = 0;
  float wheelRate = 0;           // lb/in, single precision
  double installationRatio = 0;  // wheel rate / spring rate
  double springCompression = 0;  // static length - moved length
  double camberGain = 0;         // camber change for the gain definition
  double lateralScrub = 0;       // sideways tire movement, inches
};

struct FrontPassResults {
  bool ran = false;
  std::array<FrontSideResults, 2> side{};  // right, left
  GeoPoint rollCentre;
  double rollBarRatio = 0;
  double lateralShift = 0;
};

enum FrontPass : int { kStaticPass = 0, kGainPass = 1, kMovedPass = 2 };

// The static lengths and angles one call keeps between its passes.
struct FrontStaticValues {
  std::array<ArmLengths, 2> arms{};
  std::array<double, 2> lowerArmAngle{};  // degrees, atan of the slope pivot -> ball joint
  std::array<double, 2> steeringAxisAngle{};
  std::array<double, 2> springLength{};
  std::array<GeoPoint, 2> strutVector{};  // strut: lower ball joint -> strut bottom
  double panhardLength = 0;
};

// The numbers of the texts the last call read, so that a redraw converts only what changed.
struct FrontInputCache {
  std::array<std::string, 61> text{};
  std::array<double, 61> value{};
  std::array<bool, 61> known{};
};

// The front geometry's own state: the screen settings the solve reads, the joints as the last
// pass left them (shared with the shim calculation) and the results. Held by AppState.
struct FrontGeometryState {
  FrontScreenOptions options;
  FrontGeometry points;        // as the last pass left them
  FrontGeometry staticPoints;  // static placement of the last call
  FrontStaticValues staticValues;
  bool geometryFailed = false;
  std::array<int, 2> solveStatus{};      // last upper-joint solve per side: 0 solved, 1 or 2 failed
  bool torsion = false;                  // the last call substituted torsion-bar pads
  int solvedType = kFrontDoubleArmCoil;  // type of the last call (0, 1 or 2 after substitution)
  int entryType = kFrontDoubleArmCoil;   // type as entered (0..3)
  FrontPassResults results;  // running results: a value the formulas cannot give keeps the last one
  std::array<FrontPassResults, 3> passes{};  // each pass of the last call
  FrontInputCache inputCache;
};

// The values DrawScreen hands back after its last pass. Values it does not compute for the
// type (or cannot compute) keep what the caller put in.
struct DrawScreenOutputs {
  GeoPoint rollCentre;
  float rightWheelRate = 0, leftWheelRate = 0;
  double rightRateRatio = 0, leftRateRatio = 0;  // set only when the spring rate is above 0
  double rollBarRatio = 0;                       // not set for the straight axle
  double leftScrubRadius = 0, rightScrubRadius = 0;
  double rightCamber = 0, leftCamber = 0;
  double leftUpperArmAngle = 0, rightUpperArmAngle = 0;
};

enum class DrawScreenMode : int { kScreen = 0, kStore = 1, kReplay = 2 };

// The body drawn around the replayed front end, so the racer sees it roll and dive: none, a
// low car body with rounded fenders, or a truck's taller, square-sided cab.
enum class FrontBodyOutline : int { kNone, kCar, kTruck };

// Name of the suspension report work file in the program folder.
inline constexpr const char* kSuspensionReportWorkFile = "SUSPREPT";
inline constexpr const char* kSuspensionReportTemplate = "TEXT/SSPCLCRP.TXT";
inline constexpr int kFrontReportItems = 18;

// A request to write the front section of the suspension report during the first pass.
struct FrontReportRequest {
  ProgramFolder folder;
  std::string vehicleName;  // file names shown in the report
  std::string frontName;
  bool written = false;  // set by DrawScreen
  std::string error;     // why it was not written
};

struct DrawScreenCall {
  DrawScreenMode mode = DrawScreenMode::kStore;
  // Store and replay calls read the front specs here; every call reads the tire sizes (vehicle
  // specs 16 to 18) here. May be null (tires of size 0).
  const SpecStore* specs = nullptr;
  // Screen call: the front screen's fields, read and written.
  FrontScreenFields* screen = nullptr;
  // Replay call: roll in degrees and the body height change in inches (negative = body lower).
  double roll = 0;
  double dive = 0;
  // Marks the roll centre of a baseline run in the picture when not null.
  const GeoPoint* baselineRollCentre = nullptr;
  FrontBodyOutline body = FrontBodyOutline::kNone;  // replay call only
  bool fromFrontScreen = false;                     // picks the wording of the failure message
  Picture* picture = nullptr;                       // where screen and replay calls draw; null draws nothing
  Dialogs* dialogs = nullptr;                       // failure message; null shows nothing
  FrontReportRequest* report = nullptr;
};

// Solves the front suspension: static pass, camber-gain pass (screen call) and moved pass
// (when the motion display is on), then reports an unusual geometry.
void DrawScreen(FrontGeometryState& state, const DrawScreenCall& call, DrawScreenOutputs& out);

// True when every field a solve needs is filled (on the screen for a screen call, else in the
// store): the joints A to D of both sides, or with arm-entry mode 1 the joints A and D and the
// arm lengths and angles. An unusual geometry is only reported then.
bool NeededFrontFieldsFilled(const DrawScreenCall& call, int armEntryMode);

// The front screen's redraw: a screen call with the front-screen wording of the failure.
void RedrawFrontSuspension(FrontGeometryState& state, FrontScreenFields& screen, const SpecStore& specs,
                           Picture* picture, Dialogs* dialogs);

// Fills a screen's entry fields from the spec store the way the front screen does on opening,
// and sets the options the store keeps (type 55, entry mode 56, extension lines 57, panhard 60).
void LoadFrontScreenFields(const SpecStore& specs, FrontScreenFields& screen, FrontScreenOptions& options);

// "Gain based on 1" Dive." or the definition's dive and roll.
std::string CamberGainCaption(const CamberGainDefinition& definition);

// The failure texts of an unusual geometry.
inline constexpr const char* kGeometryErrorTitle = "Error - Geometry Layout Very Unusual";
std::string GeometryErrorText(bool fromFrontScreen);

// Front suspension type names for summaries.
std::string FrontTypeName(int type);

}  // namespace ovw
