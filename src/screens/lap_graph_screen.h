// The lap graph window's work that needs the whole program state: rebuilding the lines from the
// results, the graph baseline and the history log's test files; the "Graph Scales" dialog with
// its limits and checks; the printed page's header; the file name offered by "Save Graph As...".
#pragma once

#include <array>
#include <optional>
#include <string>

#include "results/lap_graph.h"
#include "screens/app_state.h"

namespace ovw {

// Rebuilds the graph's series from the state (the current results, the last results and the
// history tests whose files still belong to their entries). The cursor goes off and the axes
// rescale.
void RebuildLapGraph(AppState& state, LapGraph& graph);

// "Graph Scales": two frames of four entries (time graphs, distance graphs), each frame's
// horizontal maximum and minimum and vertical maximum and minimum.
class GraphScalesForm {
 public:
  static constexpr int kEntries = 8;
  static const std::array<const char*, kEntries> kCaptions;
  static constexpr char kTitle[] = "Graph Scales";
  static constexpr char kAutoOn[] = "Turn AutoScaling ON (computer picks scales)";
  static constexpr char kAutoOff[] = "Turn AutoScaling OFF (use specs given above)";
  static constexpr char kNoteWhenOn[] = "Click on 'Turn Autoscaling Off' to be able to change these inputs.";
  static constexpr char kNoteWhenOff[] =
      "Click on 'Turn Autoscaling On' to let the program pick good scales.";

  // Opens on the settings; a pair whose maximum is not above its minimum is offered as minimum
  // + 10 (time, vertical) or + 50 (distance).
  explicit GraphScalesForm(const GraphSettings& settings);

  const std::string& Entry(int i) const { return entries_[i]; }
  bool Autoscale() const { return autoscale_; }
  bool Enabled(int i) const;
  std::string Note() const { return autoscale_ ? kNoteWhenOn : kNoteWhenOff; }

  // An entry left with a new text: nothing when within its limits, else the "Warning" text (the
  // entry keeps its old text).
  std::optional<std::string> Leave(int i, const std::string& text);
  void SetAutoscale(bool on) { autoscale_ = on; }

  // "OK": with autoscale off each maximum must exceed its minimum by 3 s, .2 or 50 ft; the
  // message when not (the dialog stays open). Otherwise the scales go into the settings and,
  // with autoscale off, the current axis is drawn to them.
  std::optional<std::string> Ok(LapGraph& graph);

 private:
  std::array<std::string, kEntries> entries_;
  bool autoscale_;
  bool distance_;
};

// The printed page's header texts for now.
GraphPageHeader GraphPageHeaderOf(AppState& state);

// "Save Graph As...": "<vehicle> <data> vs <Time|Feet>" (the vehicle's name without extension).
std::string GraphFileBaseName(const AppState& state, const GraphSettings& settings);

// "Print (Colored Lines)" and "Print (Black and White, dashed lines)": the printing preference's
// orientation when it is 1 (portrait) or 2 (landscape), else landscape.
bool GraphPageLandscape(const AppState& state);

}  // namespace ovw
