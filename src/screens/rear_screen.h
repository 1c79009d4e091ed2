// The Rear Suspension Specs screen without its widgets: the type pick-list, the eight rows of
// left and right measurements whose meaning follows the type (spring, torsion bar, leaf spring,
// trailing or truck arm, four link, Jacobs ladder), the pivot table of the link types and the
// end of the panhard bar on the axle. Every field left and every choice lays the rear out again
// (wheel rates, roll centre, the top and rear views).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/spec_screen.h"
#include "suspension/rear_suspension.h"

namespace ovw {

inline constexpr char kRearTitleBase[] = "Rear Suspension Specs";
inline constexpr char kRearPanhardCaption[] = "End of Panhard Bar that Attaches to Axle";
inline constexpr int kRearRows = 8;
inline constexpr int kRearTypeSpec = 0;
inline constexpr int kRearPanhardSpec = 27;
inline constexpr int kRearHelpEntries = 27;
// The pivot table: points A, B, D and E, each (distance to the centreline, height).
inline constexpr std::array<std::array<int, 2>, 4> kRearPivotFields = {
    {{17, 19}, {18, 20}, {22, 25}, {23, 26}}};

// The field of a row (1..8) in the left (side 0) or right (side 1) column.
inline int RearRowField(int row, int side) { return row + (side == 0 ? 0 : 8); }

// The screen's own help tips as it opens: the rear layout note, in any level.
std::vector<int> RearScreenTips();

// The small sketches beside the pivot table: the four links seen from the side ("Front of car",
// links AB and DE) and the Jacobs ladder seen from behind (links AB and DE from body to axle).
Picture FourLinkSketch();
Picture JacobsLadderSketch();

// Which rows, fields and drawings the type shows, for the widget.
struct RearLayoutView {
  std::array<std::string, kRearRows + 1> rowCaption{};  // [1..8]
  std::array<bool, kRearRows + 1> rowVisible{};         // caption shown
  bool panhardOption = true;
  bool fourLinkSketch = false;  // "4 Link Side View" sketch, rows 6 and 7 moved down
  bool pivotTable = false;
  bool jacobsSketch = false;
  std::string pivotTitle = "Jacobs Ladder Layout";
};

class RearScreen : public SpecScreenModel {
 public:
  RearScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs);

  // Every activation: the fields from the store, the help box on the type, the layout and the
  // drawing. No changed flag moves.
  void Load() override;
  // Specs 0 to 26 and the panhard end ("0" Left, "1" Right).
  void Store() override;
  FieldLeaveResult FocusLeft(int spec) override;

  const RearLayoutView& View() const { return view_; }
  const RearPicture& Drawing() const { return picture_; }
  const RearLabels& Labels() const { return labels_; }
  const RearLayoutOutputs& Outputs() const { return outputs_; }
  int DrawingVersion() const { return drawingVersion_; }
  // The chosen type's pick-list text ("" for none).
  std::string TypeText() const;

  // A row caption (1..8) was clicked: the help of its left field; the field to focus, the left
  // one when it can take focus, else the right one.
  std::optional<int> RowCaptionClicked(int row);

  // "Report Comment" / "Worksheet Comment": the typed comment, or nothing on Cancel; OK with
  // no text prints no comment.
  std::optional<std::string> AskPrintComment(bool worksheet);
  // What the help box shows on paper: the vehicle's name with the date and time and the rear
  // suspension's comment (a report), nothing (a worksheet).
  std::string PrintComments(bool worksheet, Clock* clock) const;

  // Lays the rear out again from the fields as shown.
  void Redraw();

 protected:
  Entry InterpretEntry(int spec, const std::string& text) const override;
  bool RangeChecked(int spec) const override;
  void OnItemChosen(int spec, int previousIndex) override;

 private:
  void TypeLayout();

  RearLayoutView view_;
  RearPicture picture_;
  RearLabels labels_;
  RearLayoutOutputs outputs_;
  int drawingVersion_ = 0;
  std::array<std::string, 27> fileHelp_{};  // help lines as read, to put back after a layout
};

}  // namespace ovw
