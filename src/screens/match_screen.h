// The "Match Vehicle Lap Times" screen without its widgets: the three measured values and the two
// pick-lists of menu 7, the engine description enabled only while the power curve may be
// estimated, the text of the critical specs to check first, the Beginner note on the first visit
// of a run, "Clear Entries", and the entries as the match command takes them.
#pragma once

#include <string>

#include "core/help_tips.h"
#include "core/spec_screen.h"
#include "sim/search.h"

namespace ovw {

inline constexpr char kMatchScreenTitle[] = "Match Vehicle Lap Times";
inline constexpr char kMatchEngineNote[] =
    "Pick basic engine description from list of engine types, carb sizes, general head description, etc.";
inline constexpr char kMatchOkCaption[] = "OK (adjust veh. specs to match performance)";
inline constexpr char kClearEntriesCaption[] = "Clear Entries";
inline constexpr char kClearEntriesTitle[] = "Clear Out Entries";
inline constexpr char kClearEntriesQuestion[] = "Do you want clear out all data entries in this menu?";
inline constexpr char kMatchBeginnerTitle[] = "Beginner Level Help";
inline constexpr char kMatchBeginnerText[] =
    "Entries in this menu are left over from the last time this menu was used and may not be related to the "
    "current vehicle specs in the other menus.\n\nClick on the Clear Entries button to clear out these entires.";
// The (7, 3) item that keeps the power curve now in the Engine Specs.
inline constexpr int kKeepCurrentCurveItem = 1;

class MatchScreen : public SpecScreenModel {
 public:
  MatchScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs);

  void Load() override;
  // "These are some current settings of critical specs which must be accurate BEFORE ...", one
  // line each for cubic inches, track type, surface, length, infield width and banking.
  std::string CriticalSpecsText() const;
  // The screen became active: at Beginner level the first time in the run, the note that the
  // entries are left over from the last use (memory.matchNoteShown remembers it).
  void Activated(bool beginnerLevel, SpecScreenTipMemory& memory);
  // "Clear Entries": true when the racer said Yes and the entries were emptied.
  bool ClearEntries();
  // The five entries as the screen shows them.
  MatchEntries Entries() const;

 protected:
  void OnItemChosen(int spec, int previousIndex) override;

 private:
  void ApplyCurveChoice();
};

}  // namespace ovw
