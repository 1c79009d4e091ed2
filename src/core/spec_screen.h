// The protocol every spec screen follows, without any widget: filling captions, help texts,
// limits, pick-lists and field texts from the shipped help and pick-list files and the spec
// store; storing the fields back; checking an entry when its field is left (whole-number
// specs, the "Warning" box, the previous text restored); keyboard moves and label clicks.
// Each spec screen builds on SpecScreenModel and adds only what is particular to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/program_folder.h"
#include "core/spec_store.h"
#include "platform/ports.h"

namespace ovw {

// True when a spec's upper limit, as written in the help file, marks a whole-number spec.
bool IsWholeNumberLimit(std::string_view upperText);

// Nearest whole number, halves rounded up (2.5 -> 3, -2.5 -> -2), as whole-number specs take
// their entries.
double RoundHalfUp(double value);

// A limit as the range warning writes it: the plain number conversion of the single-precision
// limit, with its leading blank when it is not negative (0 -> " 0", -10 -> "-10", .5 -> " .5").
// An upper limit written ending in ".001" is shown without that fraction ("4.001" -> " 4").
std::string WarningLowerLimit(float lower);
std::string WarningUpperLimit(float upper, std::string_view upperText);

// A typed measurement that may be a fraction: "1 3/4" (whole number, blank, fraction), "3/4" or
// "7\8" (a backslash counts as a slash). The fraction takes the whole number's sign, so
// "-1 1/2" is -1.5. An entry without a slash is its plain number. `ok` is false when the
// number below the slash is 0 or no number at all.
struct FractionEntry {
  bool ok = true;
  double value = 0;
  std::string text;  // the entry rewritten: "1.75", ".75", "12"
};
FractionEntry ReadFractionEntry(std::string_view entry);
// The "Warning" text for a fraction whose lower number is 0 or unreadable.
std::string FractionWarningText(const std::string& caption, const std::string& fieldText);

// The text of the range warning box titled "Warning".
std::string RangeWarningText(const std::string& caption, const std::string& fieldText, float lower,
                             float upper, std::string_view upperText);

enum class SpecFieldKind {
  kText,      // a text entry
  kPickList,  // a list whose items come from COMBO\CMB<menu>-<spec>; stores the item index
  kDisplay,   // a computed value: caption and help only, never stored
};

struct SpecField {
  int spec = 0;
  SpecFieldKind kind = SpecFieldKind::kText;
  std::string caption;
  std::string help;
  std::string text;                // text entries
  std::vector<std::string> items;  // pick-lists
  int selected = -1;               // pick-lists: index of the chosen item, -1 none
  bool enabled = true;
  bool visible = true;
  // Internal bookkeeping of the protocol.
  std::string previousText;       // text when the field last received focus
  int notedIndex = -1;            // pick-list selection when it last received focus
  bool arrowUsed = false;         // an arrow key moved focus away from this pick-list
  bool listRead = true;           // the pick-list file could be read
  bool selectionTouched = false;  // the selection was set after loading
};

// What a spec screen shows: its menu, the component whose changed flag its edits also set
// (kKindVehicle for none), its title and its fields in keyboard order.
struct SpecScreenLayout {
  int menu = 0;
  int componentKind = kKindVehicle;
  std::string titleBase;       // "Engine Specs"
  int titleKind = -1;          // component whose display name follows the title in "[ ]"; -1 none
  std::vector<int> specs;      // fields in keyboard order
  std::vector<int> pickLists;  // which of them are pick-lists
  std::vector<int> displays;   // which of them are computed displays
  // Pick-lists whose items the screen gives itself instead of a COMBO file.
  std::vector<std::pair<int, std::vector<std::string>>> fixedItems;
  // How many spec entries the help file holds before any text of the screen's own (-1: all).
  int helpEntries = -1;

  // The usual layout: specs `first` to `last`, pick-lists as the spec store flags them. A
  // screen whose fields differ from the flags (the front screen's field 0 is a text entry,
  // its panhard list has fixed items) sets `pickLists` and `fixedItems` itself.
  static SpecScreenLayout ForMenu(int menu, std::string titleBase, int first, int last,
                                  int componentKind = kKindVehicle, int titleKind = -1);
};

enum class NavKey { kEnter, kUp, kDown };

struct FieldLeaveResult {
  bool checked = false;          // the entry was rewritten and range-checked
  bool accepted = true;          // false: out of range, the previous text is back
  std::optional<int> focusBack;  // give focus back to this field (spec number)
};

class SpecScreenModel {
 public:
  SpecScreenModel(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs, SpecScreenLayout layout);
  virtual ~SpecScreenModel() = default;
  SpecScreenModel(const SpecScreenModel&) = delete;
  SpecScreenModel& operator=(const SpecScreenModel&) = delete;

  // Screen load, on every activation: captions, help texts and limits from OVWHELP, pick-list
  // items from COMBO (a message through Dialogs for an unreadable one), field texts and
  // selections from the spec store. Sets the current menu; the changed flags stay as they were.
  virtual void Load();
  // Screen store: text fields as they are, pick-lists as their index ("-1" for none). A
  // pick-list whose file could not be read, or whose selection was never touched since
  // loading, leaves its stored text as it was, so a missing list never erases a choice.
  virtual void Store();
  // "Engine Specs   [ Untitled ]", or the title base alone when no component is named.
  std::string Title() const;

  int Menu() const { return layout_.menu; }
  const SpecScreenLayout& Layout() const { return layout_; }
  const std::vector<SpecField>& Fields() const { return fields_; }
  const SpecField* Field(int spec) const;
  const std::string& Text(int spec) const;
  int Selected(int spec) const;
  // The help box under the fields: the help text of the field or label last used.
  const std::string& HelpBox() const { return helpBox_; }
  bool Loading() const { return loading_; }
  bool AfterWarning() const { return afterWarning_; }

  // Events from the widget.
  virtual void FocusEntered(int spec);
  // The person typed into a text field (every keystroke, or the whole new text). The changed
  // flags wait for the field to be left: only an accepted entry that differs is a change.
  void TextEdited(int spec, std::string text);
  virtual FieldLeaveResult FocusLeft(int spec);
  // The person chose an item of a pick-list. Ignored while the screen fills itself and while
  // the arrow keys are moving focus out of the list.
  void ItemChosen(int spec, int index);
  // Enter and Down move to the next field, Up to the previous; the field to focus, if any.
  std::optional<int> KeyPressed(int spec, NavKey key);
  // A label was clicked: its help goes to the help box; the field to focus, if it can take it.
  std::optional<int> LabelClicked(int spec);

  // For the screens built on this model.
  void SetCaption(int spec, std::string caption);
  void SetHelp(int spec, std::string help);
  void SetHelpBox(std::string text) { helpBox_ = std::move(text); }
  void SetLimits(int spec, std::string upperText, std::string lowerText);
  void SetEnabled(int spec, bool enabled);
  void SetVisible(int spec, bool visible);
  // Program writes: no changed flag (call MarkChanged when the write is a change).
  void WriteText(int spec, std::string text);
  void Select(int spec, int index);
  void SetItems(int spec, std::vector<std::string> items);
  // Sets the vehicle changed flag and, on a component's screen, that component's flag.
  void MarkChanged();

 protected:
  struct Entry {
    double value = 0;
    std::string text;  // how the field is rewritten
    bool ok = true;    // false: not a number the field can take (a fraction over 0)
  };
  // The number an entry stands for and the field's new text. By default the entry's numeric
  // value, rounded half up for whole-number specs, written in plain decimal form.
  virtual Entry InterpretEntry(int spec, const std::string& text) const;
  // Entries left alone on leaving (no rewrite, no check). By default only the empty text.
  virtual bool LeftAlone(int spec, const std::string& text) const;
  // Whether a field's entry is range-checked at all.
  virtual bool RangeChecked(int spec) const;
  // After an entry passed the range check, with the text the field had on receiving focus.
  // Returning false refuses it after all (the screen asked the racer and was told No): the
  // previous text comes back and focus returns to the field.
  virtual bool OnAccepted(int spec, const std::string& previousText);
  // After the person chose a different pick-list item.
  virtual void OnItemChosen(int spec, int previousIndex);

  SpecField* MutableField(int spec);
  SpecStore& store_;
  const ProgramFolder& folder_;
  Dialogs& dialogs_;

 private:
  bool Focusable(const SpecField& f) const;
  std::optional<int> Neighbour(int spec, int step) const;

  SpecScreenLayout layout_;
  std::vector<SpecField> fields_;
  std::string helpBox_;
  bool loading_ = false;
  bool afterWarning_ = false;
};

}  // namespace ovw
