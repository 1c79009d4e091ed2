// The Front Suspension Specs screen without its widgets: the joints, arms, springs, cambers,
// tracks and roll bar as entry fields (fractions such as 1 3/4 accepted), the twelve computed
// displays, the layout of each suspension type, the dive and roll spinners, the whole-layout
// edits, the options, the shim checks and the torsion-bar question on leaving. Every accepted
// change solves the front geometry again through the suspension module's own state.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/spec_screen.h"
#include "files/files_state.h"
#include "screens/print_comment.h"
#include "suspension/front_geometry.h"
#include "suspension/suspension_state.h"

namespace ovw {

inline constexpr char kFrontTitleBase[] = "Front Suspension Specs";
inline constexpr int kPanhardSideSpec = 60;
inline constexpr int kFrontHelpEntries = 54;
inline constexpr int kFrontLabelHelpLines = 17;
inline constexpr char kFrontPictureCaption[] =
    "This is front view of suspension so left side of screen is actually right side of car.";
inline constexpr char kTorsionNote[] = "Program assumes Torsion Bars attach at the Lower Frame Pivots";
inline constexpr char kPanhardCaption[] = "Panhard Bar is Attached to Axle on Which Side:";
inline constexpr char kComputedSentence[] =
    " These values can't be entered, but are calculated from other inputs.";
inline constexpr char kArmHeadingText[] =
    "To enter angles and lengths of the suspension arms, click on 'Options' at the top of the screen, then "
    "select 'Enter X&Ht at Frame, Arm Len & Angle'";
inline constexpr char kBigTableText[] =
    "You can not change any measurements in the Draw Big mode.  Click on the Draw Normal button to return to "
    "the original screen to change measurements.";
inline constexpr char kAmountRangeText[] =
    "The value should be between 0 and 5.  Try again, or click on Cancel.";
inline constexpr char kZeroTrackText[] =
    "One of the current Tracks is 0, so centering based on 'Tracks' is not possible.";
inline constexpr char kShimTypeText[] = "Option not available unless Double A Arm Suspension.";
inline constexpr char kUnusualGeometryTitle[] = "Unusual Geometry";
inline constexpr char kTBarQuestionTitle[] = "Change T.Bar Rate ?";

// The screen's own help tips as it opens, in order: the layout note in any level, and in Beginner
// level the pointer to the example front suspensions.
std::vector<int> FrontScreenTips(bool beginnerLevel);

// Suspension Type menu, in menu order (the index is the front type).
const char* FrontTypeMenuItem(int type);

// Whole-layout edits of the Edit menu, by their number.
enum FrontEdit : int {
  kEditRaise = 0,
  kEditLower = 1,
  kEditMoveLeft = 2,
  kEditMoveRight = 3,
  kEditMoveOut = 4,
  kEditMoveIn = 5,
  kEditCenter = 6,
  kEditCopyRightToLeft = 7,
  kEditCopyLeftToRight = 8,
};
const char* FrontEditMenuItem(int edit);

// Rows of the static layout: A to F on the right side (G to L on the left).
enum FrontRow : int {
  kRowUpperBall = 0,
  kRowUpperPivot,
  kRowLowerBall,
  kRowLowerPivot,
  kRowUpperPad,
  kRowLowerPad
};
inline constexpr int kFrontRows = 6;
// Field of a row's X or height on one side.
int RowXField(int row, int side);
int RowHeightField(int row, int side);

// The computed rows of "Other Specs" whose captions and values show label help.
enum class ComputedRow {
  kSpringLength,
  kSpringAngle,
  kWheelRate,
  kScrubRadius,
  kDynamicCamber,
  kKingPin,
  kSpindle
};

enum class Spinner { kDive, kRoll };

// The screen's row layout for the widget: which rows show, which are grayed, their captions.
struct FrontLayoutView {
  std::array<std::string, kFrontRows> rowCaption{};
  std::array<bool, kFrontRows> rowVisible{};
  std::array<bool, kFrontRows> rowEnabled{};  // gray captions when false
  std::string armCaption[2];                  // "Upper Arm Dim." / "Strut Dim.", "Lower Arm Dim."
  bool armsVisible = true;
  bool armsEnabled = true;
  std::string springRateCaption = "Spring Rate";
  bool torsionNote = false;
  bool springRows = true;  // spring length and angle
  bool scrubAndKingPin = true;
  bool spindleRow = false;
  bool panhard = false;
  bool motion = false;  // dive and roll enabled
};

class FrontScreen : public SpecScreenModel {
 public:
  FrontScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs, SuspensionState& suspension,
              FilesState& files, ConfigFile& config);

  // Every activation: the fields from the store, the label help, the settings kept between runs
  // (the first time in a run), the redraw and the type layout. No changed flag moves.
  void Load() override;
  // The entry fields, the type, entry mode, extension lines, camber mode and panhard side.
  void Store() override;
  // Sets the front screen's own layout: when the panhard side changes the helps follow it.
  void FocusEntered(int spec) override;
  FieldLeaveResult FocusLeft(int spec) override;

  // What the solver shows: the computed displays, the labels around the picture, the picture.
  const FrontScreenFields& Shown() const { return screen_; }
  const Picture& Drawing() const { return picture_; }
  int DrawingVersion() const { return drawingVersion_; }
  const FrontLayoutView& View() const { return view_; }
  const FrontScreenOptions& Options() const { return suspension_.front.options; }
  int CamberChangeMode() const { return camberChangeMode_; }
  const std::vector<std::string>& LabelHelp() const { return labelHelp_; }
  // The ten results around the picture, in reading order, for the accessible description.
  std::string ResultsDescription() const;

  // Label clicks.
  std::optional<int> RowCaptionClicked(int row);
  void ComputedClicked(ComputedRow row);
  void ArmHeadingClicked();
  void BigTableClicked();

  // "Show Dive && Roll" Yes/No; the spinners (false: already at the limit, beep).
  void SetMotionDisplay(bool on);
  bool StepSpinner(Spinner spinner, bool up);
  // The "Draw" button.
  void ToggleBig();

  // Options menu.
  void SetArmEntryMode(int mode);
  void SetExtensionLines(bool on);
  void SetDarkBackground(bool dark);
  void SetCamberChangeMode(int mode);
  void SetShowSpindleAngle(bool on);
  bool LengthAngleChecked() const;
  bool LengthAngleEnabled() const { return Options().frontType != kFrontStrut; }

  // Suspension Type menu.
  void ChooseType(int type);

  // Edit menu: the whole-layout edit of the given number.
  void DoEdit(int edit);

  // Shim menu: false (with the message) for a strut or a straight axle. Then the side's check:
  // true when the shim calculation may run for that side.
  bool ShimMenuOpened();
  bool ShimSideChecked(int side);

  // Back, Esc, activation lost: the torsion-bar question for each side, then the store. False
  // when the racer chose to stay.
  bool Leave();
  // The torsion-bar question alone (type 3): false when the racer chose to stay.
  bool AskTorsionBars();

  // "Report Comment" / "Worksheet Comment": the typed comment, or nothing on Cancel.
  std::optional<std::string> AskPrintComment(bool worksheet);
  // What takes the help box's place on paper.
  std::string PrintComments(const std::string& typed, bool worksheet, Clock* clock) const;

  // Redraws after a command of the screen (cambers left alone).
  void RedrawCommand();

  // The roll-centre or camber table on the screen's fields as they stand, one solve per cell at
  // its roll and dive. Afterwards the screen shows its own dive and roll again, redrawn, and the
  // changed flags are as they were.
  RcTable BuildTable(int kind);
  // The entry fields as shown, to tell when a table built on them is out of date.
  std::vector<std::string> EntryTexts() const;

 protected:
  Entry InterpretEntry(int spec, const std::string& text) const override;
  bool LeftAlone(int spec, const std::string& text) const override;
  void OnItemChosen(int spec, int previousIndex) override;

 private:
  void Redraw();
  // The entries as the solve reads them, and what the solve wrote back into the fields.
  void FieldsToSolve();
  void FieldsFromSolve();
  void TypeLayout();
  void ReadLabelHelp();
  std::string LabelHelpLine(int n) const;
  void WriteDisplay(int spec, const std::string& text);
  std::optional<double> AskAmount(const std::string& word);
  void ShiftX(double right, double left, bool tracks);
  bool TBarQuestion(int side, bool& stay);

  SuspensionState& suspension_;
  FilesState& files_;
  ConfigFile& config_;
  FrontScreenFields screen_;
  Picture picture_;
  int drawingVersion_ = 0;
  FrontLayoutView view_;
  int camberChangeMode_ = 0;
  std::vector<std::string> labelHelp_;
};

}  // namespace ovw
