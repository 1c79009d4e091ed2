// The match screen's model (see match_screen.h).
#include "screens/match_screen.h"

#include "sim/pick_list_text.h"

namespace ovw {

namespace {

// The spec indices of the keep-curve and engine pick-lists, taken from their slots once, for use
// by the handlers below.
constexpr int kKeepCurveSpec = kMatchKeepCurve.Spec();
constexpr int kEngineSpec = kMatchEngine.Spec();

}  // namespace

MatchScreen::MatchScreen(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs)
    : SpecScreenModel(store, folder, dialogs,
                      SpecScreenLayout::ForMenu(kMenuMatch, kMatchScreenTitle, 0, 4)) {}

void MatchScreen::Load() {
  SpecScreenModel::Load();
  // This has to follow the base Load so that the engine list's enabled state matches the curve
  // choice just loaded.
  ApplyCurveChoice();
}

void MatchScreen::ApplyCurveChoice() {
  // Only item 1 (keep the current curve) greys the engine list; no selection (-1), or any other
  // item, enables it.
  SetEnabled(kEngineSpec, Selected(kKeepCurveSpec) != kKeepCurrentCurveItem);
}

void MatchScreen::OnItemChosen(int spec, int) {
  // Only the keep-curve choice affects another widget; choices made in other lists are ignored
  // here.
  if (spec == kKeepCurveSpec) ApplyCurveChoice();
}

std::string MatchScreen::CriticalSpecsText() const {
  auto item = [&](SpecSlot slot) { return ChosenItemText(folder_, store_, slot).value_or(""); };
  return std::string(
             "These are some current settings of critical specs which must be accurate BEFORE using this "
             "menu:\n") +
         "   Engine Cubic Inches:  " + store_.Text(kCubicInches) + "\n" +
         "   Track Type:  " + item(kTrackType) + "\n" + "   Track Surface:  " + item(kTrackSurface) + "\n" +
         "   Track Length:  " + store_.Text(kTrackLength) + "\n" +
         "   Track Infield Width:  " + store_.Text(kTrackInfieldWidth) + "\n" +
         "   Track Banking:  " + store_.Text(kTrackBanking) + "\n";
}

void MatchScreen::Activated(bool beginnerLevel, SpecScreenTipMemory& memory) {
  if (!beginnerLevel || memory.matchNoteShown) return;
  memory.matchNoteShown = true;
  dialogs_.Message(kMatchBeginnerTitle, kMatchBeginnerText, Icon::Information);
}

bool MatchScreen::ClearEntries() {
  // No is the default, and any answer but Yes leaves every entry as it was.
  if (dialogs_.Ask(kClearEntriesTitle, kClearEntriesQuestion, Buttons::YesNo, Answer::No, Icon::Warning) !=
      Answer::Yes)
    return false;
  bool changed = false;
  // Specs 0 to 2 are the three text entries; changed becomes true only if one held text, so
  // clearing an already empty screen does not mark the specs changed, while every field is emptied
  // either way.
  for (int spec = 0; spec < 3; ++spec) {
    changed = changed || !Text(spec).empty();
    WriteText(spec, "");
  }
  for (int spec : {kKeepCurveSpec, kEngineSpec}) {
    changed = changed || Selected(spec) != -1;
    Select(spec, -1);
  }
  // With the keep-curve list cleared to -1, this re-enables the engine list.
  ApplyCurveChoice();
  if (changed) MarkChanged();
  return true;
}

MatchEntries MatchScreen::Entries() const {
  return MatchEntries{Text(0), Text(1), Text(2), Selected(kKeepCurveSpec), Selected(kEngineSpec)};
}

}  // namespace ovw
