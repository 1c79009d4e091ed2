// The main window's summary of the current specs (engine, vehicle, front and rear suspension,
// two lines each, rebuilt at every activation from the spec store) and the "All Vehicle
// Comments" window with its four comment boxes.
#pragma once

#include <array>
#include <string>

#include "core/program_folder.h"
#include "core/spec_store.h"

namespace ovw {

// The four summary texts; each is two lines joined by "\n". Spec values are shown as stored,
// file names in lower case.
std::array<std::string, 4> MainSummaryLines(const SpecStore& specs, const ProgramFolder& folder);

// Front suspension type text of (3, 55): 0 .. 3; empty for any other value.
std::string FrontTypeText(int type);

// Which screen opened the comments window: its box is the editable one (from the results
// window all four are).
enum class CommentsOpener { kMainScreen, kEngine, kFront, kRear, kResults };

// The "All Vehicle Comments" window: boxes in screen order engine, front, rear, vehicle.
class CommentsWindow {
 public:
  static constexpr int kBoxes = 4;
  struct Box {
    std::string label;     // "Engine Comments for:" ...
    std::string fileName;  // display name of the component's file
    std::string text;
    bool editable = false;
  };

  CommentsWindow(SpecStore& specs, CommentsOpener opener);

  const Box& BoxAt(int i) const { return boxes_[i]; }
  // "Allow Editing any Comments".
  void AllowEditingAny();
  // The racer typed into box i (ignored for a greyed box).
  void Edit(int i, const std::string& text);
  // "OK (keep changes)": stores the four texts as the comments; a changed text marks the
  // vehicle changed.
  void Ok();

  static constexpr const char* kTitle = "All Vehicle Comments";
  static constexpr const char* kAllowEditingCaption = "Allow Editing any Comments";
  static constexpr const char* kOkCaption = "OK (keep changes)";
  static constexpr const char* kCancelCaption = "Cancel";

 private:
  SpecStore& specs_;
  std::array<Box, kBoxes> boxes_;
};

}  // namespace ovw
