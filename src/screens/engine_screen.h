// The Engine Specs screen without its widgets: displacement with its CC and liter displays,
// the clutch/flywheel list, the hidden power-curve method list, and the 14-row power-curve
// table with its cell edit (torque and HP kept consistent through HP = torque x RPM / 5252),
// the example-engine question, Add/Reduce HP, Re-Sort, the clean-up question on leaving and
// the graph of torque and HP against RPM.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/picture.h"
#include "core/spec_screen.h"

namespace ovw {

inline constexpr char kEngineTitleBase[] = "Engine Specs";
inline constexpr int kEngineMethodSpec = 0;
inline constexpr int kDisplacementSpec = 1;
inline constexpr int kClutchSpec = 2;

enum EngineColumn : int { kColumnRpm = 0, kColumnTorque = 1, kColumnHp = 2 };
inline constexpr int kEngineColumns = 3;
// Column headings of the table, also the names the range warning uses.
const char* EngineColumnHeading(int column);  // "RPM", "Tq", "HP"

inline constexpr char kExampleQuestionTitle[] = "Change these Example Specs?";
std::string ExampleQuestionText(const std::string& exampleName);
inline constexpr char kDisplayClickText[] =
    "Click on the Clc button by Displacement to convert cubic inches from CCs or Liters.";
inline constexpr char kCleanUpTitle[] = "Clean Up Power Curve?";
inline constexpr char kCleanUpText[] = "Do you want the program to 'clean up' the Engine Power Curve table?";
inline constexpr char kPercentRangeText[] = "The percent (%) must be between 0 and 40.  Try again.";
inline constexpr char kImpossibleRpmTitle[] = "Impossible RPM Combination";

// The cell range warning: "RPM = 40000.  This value must be between  500 and  30000 ." (with
// the hint on erasing for an entry of 0).
std::string CellRangeWarning(int column, const std::string& entry, double value);

struct CellLeaveResult {
  bool accepted = true;
  bool focusBack = false;  // give focus back to the cell
};

// Where the keyboard goes from a cell: Enter and Down to the row below, Up to the row above,
// Tab along the row; from the bottom of a column to the top of the next one.
enum class CellKey { kEnter, kDown, kUp, kTab, kBackTab };
std::pair<int, int> NextCell(int row, int column, CellKey key);

class EngineScreen : public SpecScreenModel {
 public:
  EngineScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs);

  // Screen load: the protocol's fields, the table and the engine comment from the store, the
  // example engine's name as the method list's fifth item. No changed flag moves.
  void Load() override;
  // Screen store: the fields, the table and the engine comment.
  void Store() override;

  // The power-curve table as the screen shows it.
  const std::string& Cell(int row, int column) const { return table_[row][column]; }
  void CellEntered(int row, int column);
  void CellEdited(int row, int column, std::string text);
  CellLeaveResult CellLeft(int row, int column);

  // The CC and liter displays of the displacement, and what clicking them says.
  std::string CcText() const;
  std::string LiterText() const;
  void DisplayClicked();

  // Calculate/Edit, "Add HP" and "Reduce HP": true when the curve changed.
  bool AddHp() { return ScaleHp(true); }
  bool ReduceHp() { return ScaleHp(false); }
  // "Re-Sort Power Curve Table": rows in RPM order, incomplete rows dropped.
  void ReSort();
  // The table holds a zero, a gap or a row out of order.
  bool NeedsCleanUp() const;
  // "Back", Esc or the screen closing: the clean-up question, the screen store, then the check
  // of the older peak-value method, which warns of an impossible pair of peak RPMs (the screen
  // closes all the same).
  void Leave();

  const std::string& EngineComment() const { return comment_; }
  void SetEngineComment(std::string text) { comment_ = std::move(text); }

  // Torque and HP against RPM, thick or thin lines by the racer's preference. Counts its
  // redraws so a widget knows when to repaint.
  void DrawGraph(Picture& picture, bool thickLines) const;
  int GraphVersion() const { return graphVersion_; }

 protected:
  bool OnAccepted(int spec, const std::string& previousText) override;
  void OnItemChosen(int spec, int previousIndex) override;

 private:
  using Table = std::array<std::array<std::string, kEngineColumns>, kPowerCurveRows>;
  // Asks "Change these Example Specs?" when an example is matched: true to go on (Yes, or no
  // example), false to leave everything as it was.
  bool ConfirmLeavingExample();
  // The method list without the example's name, the method as the store now holds it.
  void RefillMethodList();
  // Fills the row's dependent value after a cell of `column` took `value`. False (after the
  // warning) when that value would fall outside its column's limits.
  bool FillDependent(int row, int column);
  bool ScaleHp(bool increase);
  void Changed();

  Table table_{};
  std::string cellPrevious_;
  std::string comment_;
  bool afterCellWarning_ = false;
  int graphVersion_ = 0;
};

}  // namespace ovw
