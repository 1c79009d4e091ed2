// The File commands of the component screens (engine, front and rear suspension): New with its
// "Erase All Specs" and "Save Inputs" questions, Open Example and Open Saved through the library
// windows, Save with its same-name question, and Save As (not in Beginner level). Each command
// first makes its kind the one the shared file routines work on. The screen stores its fields
// before a command and loads them again after one that changed the specs.
#pragma once

#include <string>

#include "screens/app_state.h"

namespace ovw {

inline constexpr char kSaveSpecsSameNameTitle[] = "Save Specs to Same File Name?";
inline constexpr char kBeginnerNoSavingText[] =
    "Saving Specs is not available when program is set to Beginner Level mode.";

// How the commands name a component: "Engine", "Front Suspension", "Rear Suspension".
std::string ComponentWord(int kind);
std::string EraseComponentText(int kind);
std::string SaveComponentSameNameText(int kind, const std::string& displayName);

class ComponentFileCommands {
 public:
  ComponentFileCommands(AppState& state, int kind) : state_(state), kind_(kind) {}

  // "New Engine" ...: true when the component was erased. With unsaved changes "Save Inputs"
  // Yes erases only after the specs were saved.
  bool New();
  // "Open Example Engine" / "Open Saved Engine" ...: true when a file was opened.
  bool OpenExample() { return Open(true); }
  bool OpenSaved() { return Open(false); }
  // "Save Engine": an untitled component goes to Save As; an unchanged one asks first unless
  // askWhenUnchanged is false (the rear suspension saves at once). True when the file was written.
  bool Save(bool askWhenUnchanged = true);
  // "Save Engine As": the save window, or in Beginner level the message that saving is not
  // available. True when the file was written.
  bool SaveAs();

  // In Beginner level the menu shows New and Open Example only.
  bool SavedFilesOffered() const { return state_.core.config.beginnerLevel != 1; }

 private:
  bool Open(bool examples);

  AppState& state_;
  int kind_;
};

}  // namespace ovw
