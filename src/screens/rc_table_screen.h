// The roll-centre and camber table window without its widgets: which table it shows, when it
// must be built again (opened, settings or front-screen fields changed since), the baseline
// commands with their questions, the printed grids and the rows handed to the graph. The grid
// itself is built by the suspension module's table builder over the front screen's fields.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ports.h"
#include "screens/front_screen.h"
#include "suspension/rc_table.h"
#include "suspension/suspension_state.h"

namespace ovw {

inline constexpr char kShowBaselineTitle[] = "Show Baseline Data?";
inline constexpr char kAbandonBaselineTitle[] = "Abandon Saved Baseline?";
inline constexpr char kSaveNewBaselineTitle[] = "Save New Baseline?";

class RcTableScreen {
 public:
  RcTableScreen(SuspensionState& suspension, FrontScreen& front, Dialogs& dialogs);

  // "Camber Table" / "Roll Center Table": the kind to show, built afresh on the next activation.
  void Open(int kind);
  int Kind() const { return kind_; }
  // Every activation: builds the table when it was opened, or when the settings or the front
  // screen's fields differ from those it was built with. True when it was built.
  bool Activate();
  // Builds the table now.
  void Rebuild();
  const RcTable& Table() const { return table_; }
  int BuildCount() const { return builds_; }

  // The "Baseline" menu: its caption, its check marks and its commands.
  std::string BaselineMenuCaption() const { return table_.baselineMenuCaption; }
  bool BaselineShown() const { return suspension_.rcTable.baseline.shown; }
  bool SavedMode() const { return suspension_.rcTable.baseline.savedMode; }
  const std::string& Comment() const { return suspension_.rcTable.baseline.comments[kind_]; }
  void ShowBaseline(bool shown);
  void SaveAsBaseline();
  void PreviousIsBaseline();
  void SavedIsBaseline();
  void BaselineComment();

  // Back: in previous mode the table just shown becomes the baseline.
  void Close();

  // Print: the "Report Comment" (nothing on Cancel; OK with no text prints no comment), then both
  // grids as fixed-pitch lines.
  std::optional<std::string> AskReportComment();
  PrintDocument PrintGrids(const std::string& comment) const;

  // A selection of grid rows snapped to whole new/base/difference groups.
  void Snap(int& firstRow, int& lastRow) const { SnapSelection(table_, firstRow, lastRow); }
  // The lines for the graph window of the selected rows and columns (grid indices).
  RcGraph Graph(int firstRow, int lastRow, int firstColumn, int lastColumn);

 private:
  std::string KindName() const { return RcTableKindName(kind_); }
  void AskToShowBaseline();
  // "Save This Data as Baseline" without its opening message; false when cancelled.
  bool SaveWithComment();

  SuspensionState& suspension_;
  FrontScreen& front_;
  Dialogs& dialogs_;
  int kind_ = kCamberTable;
  bool stale_ = true;
  RcTable table_;
  RcTableSettings builtSettings_;
  std::vector<std::string> builtFields_;
  int builds_ = 0;
};

}  // namespace ovw
