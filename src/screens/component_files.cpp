// File commands of the component screens (see component_files.h).
#include "screens/component_files.h"

#include "files/saving.h"
#include "screens/library_windows.h"
#include "screens/main_commands.h"
#include "screens/main_screen_texts.h"

namespace ovw {

// Any kind other than the three component kinds, the vehicle included, gives "Vehicle", so the
// question texts below still read as sentences for it.
std::string ComponentWord(int kind) {
  switch (kind) {
    case kKindEngine:
      return "Engine";
    case kKindFront:
      return "Front Suspension";
    case kKindRear:
      return "Rear Suspension";
    default:
      return "Vehicle";
  }
}

std::string EraseComponentText(int kind) {
  return "Do you want to erase all these " + ComponentWord(kind) + " specs?";
}

std::string SaveComponentSameNameText(int kind, const std::string& displayName) {
  const std::string word = ComponentWord(kind);
  return "Save these " + word + " Specs to the Same File Name?\n\nNo changes have been made to the current " +
         word + ":\n\n      " + displayName + "\n\nTo save these " + word +
         " specs to a new name, you should have selected 'Save " + word + " As' or click on No now.";
}

bool ComponentFileCommands::New() {
  SpecStore& specs = state_.core.specs;
  // The kind is set before the first question, so the shared file routines work on this component
  // even when the command stops at a question.
  specs.fileKind = kind_;
  Dialogs& dialogs = *state_.ports.dialogs;
  // Any answer but Yes, Cancel and closing the box included, leaves the specs untouched and
  // returns false.
  if (dialogs.Ask(kEraseAllSpecsTitle, EraseComponentText(kind_), Buttons::YesNoCancel, Answer::No) !=
      Answer::Yes)
    return false;
  // Only a component with change flags for its kind gets the "Save Inputs" question: No erases
  // without saving, and Cancel returns false.
  if (specs.changed.ForKind(kind_) != 0) {
    switch (dialogs.Ask(kSaveInputsTitle, kSaveInputsText, Buttons::YesNoCancel, Answer::Yes)) {
      case Answer::Yes:
        // Erased only once the specs are safely in a file.
        if (!SaveAs()) return false;
        break;
      case Answer::No:
        break;
      default:
        return false;
    }
  }
  specs.Clear(kind_);
  return true;
}

bool ComponentFileCommands::Open(bool examples) {
  state_.core.specs.fileKind = kind_;
  return state_.ports.fileDialogs->OpenFromLibrary(kind_, examples).has_value();
}

bool ComponentFileCommands::Save(bool askWhenUnchanged) {
  SpecStore& specs = state_.core.specs;
  specs.fileKind = kind_;
  // A component with no file path has nothing to overwrite, so it goes through Save As instead.
  if (specs.files[kind_].path.empty()) return SaveAs();
  if (askWhenUnchanged && specs.changed.ForKind(kind_) == 0) {
    // When nothing has changed: Yes writes to the same file, No turns into Save As, and any other
    // answer returns false.
    switch (state_.ports.dialogs->Ask(kSaveSpecsSameNameTitle,
                                      SaveComponentSameNameText(kind_, specs.DisplayName(kind_)),
                                      Buttons::YesNoCancel, Answer::Yes)) {
      case Answer::Yes:
        break;
      case Answer::No:
        return SaveAs();
      default:
        return false;
    }
  }
  FileContext ctx = FileContextOf(state_);
  // Only an Ok write status counts as saved.
  return SaveToLibrary(ctx, kind_) == WriteStatus::Ok;
}

bool ComponentFileCommands::SaveAs() {
  state_.core.specs.fileKind = kind_;
  // In Beginner level the message takes the place of the save window and the command returns
  // false, so New's "Save Inputs" Yes then stops before erasing.
  if (!SavedFilesOffered()) {
    state_.ports.dialogs->Message(kBeginnerHelpTitle, kBeginnerNoSavingText, Icon::Information);
    return false;
  }
  return state_.ports.fileDialogs->SaveToLibrary(kind_).has_value();
}

}  // namespace ovw
