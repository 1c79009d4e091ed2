// The spec-screen protocol shared by every spec screen (see spec_screen.h).
#include "core/spec_screen.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/shipped_data.h"
#include "core/text_number.h"

namespace ovw {

namespace {

// Text returns this by reference for an unknown spec, so it has to outlive every call; a local or
// temporary string would dangle.
const std::string kNoText;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Every index into the store's SpecLimits arrays goes through this guard. Specs outside 0 to
// kSize-1 hold no limits and are never range-checked.
bool InLimits(int spec) { return spec >= 0 && spec < SpecLimits::kSize; }

// Limits are held in single precision; an entry is compared in the same precision, so a
// limit such as .1 accepts an entry of .1 exactly. Values beyond the single range saturate.
float ToSingle(double value) {
  // Infinities also fall into these two branches and become plus or minus FLT_MAX. A NaN fails
  // both tests and is cast as it is.
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

}  // namespace

bool IsWholeNumberLimit(std::string_view upperText) {
  // A ".001" anywhere in the text counts, as in "4.001" or "10.0015". WarningUpperLimit, by
  // contrast, strips the fraction only when the text ends with it.
  return upperText.find(".001") != std::string_view::npos;
}

double RoundHalfUp(double value) {
  if (!std::isfinite(value)) return value;
  // floor(x + 0.5) would turn 2.4999999999999996 into 3; compare the fraction instead.
  double whole = std::floor(value);
  // Examples: -2.5 has floor -3 and fraction 0.5, so it gives -2. 2.4999999999999996 has floor 2
  // and a fraction below 0.5, so it stays 2.
  return (value - whole >= 0.5) ? whole + 1 : whole;
}

std::string WarningLowerLimit(float lower) { return PlainNumberSingle(lower); }

std::string WarningUpperLimit(float upper, std::string_view upperText) {
  // The text is trimmed first so a trailing blank cannot hide the ".001". "4.001" is cut to "4"
  // and read again, so the warning shows " 4" while the check still uses 4.001. Any other text
  // shows the stored single-precision upper limit.
  std::string text = Trim(upperText);
  const std::string fraction = ".001";
  if (text.size() >= fraction.size() &&
      text.compare(text.size() - fraction.size(), fraction.size(), fraction) == 0) {
    text.erase(text.size() - fraction.size());
    return PlainNumberSingle(ToSingle(NumericValue(text)));
  }
  return PlainNumberSingle(upper);
}

// A backslash is looked for only when the text holds no '/'. Without either, the value is the
// plain number, the text is its trimmed form, and ok stays true.
FractionEntry ReadFractionEntry(std::string_view entry) {
  const std::string text = Trim(entry);
  FractionEntry result;
  size_t slash = text.find('/');
  if (slash == std::string::npos) slash = text.find('\\');
  if (slash == std::string::npos) {
    result.value = NumericValue(text);
    result.text = TrimmedNumber(result.value);
    return result;
  }
  const std::string below = Trim(std::string_view(text).substr(slash + 1));
  const double denominator = NumericValue(below);
  // A denominator of 0 fails the first test, and a NaN or infinite one fails the second. In both
  // cases ok becomes false while value and text keep their defaults of 0 and empty.
  if (!(denominator != 0) || !std::isfinite(denominator)) {
    result.ok = false;
    return result;
  }
  // The blank marks a whole number only when it comes before the slash. "1 3/4" gives whole 1 and
  // part .75, so the value is 1.75. In "3/ 4" the blank follows the slash, so the entry is read as
  // the plain fraction 3 over 4.
  const size_t blank = text.find(' ');
  if (blank != std::string::npos && blank < slash) {
    const std::string wholeText = Trim(std::string_view(text).substr(0, blank));
    const double whole = NumericValue(wholeText);
    const double part =
        NumericValue(std::string_view(text).substr(blank + 1, slash - blank - 1)) / denominator;
    // "-1 1/2" is minus one and a half: the fraction goes the way of the whole number.
    result.value = (whole < 0 || (whole == 0 && !wholeText.empty() && wholeText[0] == '-')) ? whole - part
                                                                                            : whole + part;
  } else {
    result.value = NumericValue(std::string_view(text).substr(0, slash)) / denominator;
  }
  if (!std::isfinite(result.value)) {
    result.ok = false;
    return result;
  }
  // The value is read back from the written text, so the stored number matches what the field
  // shows, limited to the format's three decimals.
  std::string written = FormatNumber(result.value, "######.###");
  // A trailing decimal point is cut, and an empty result or a lone minus sign becomes "0".
  if (!written.empty() && written.back() == '.') written.pop_back();
  if (written.empty() || written == "-") written = "0";
  result.text = written;
  result.value = NumericValue(written);
  return result;
}

std::string FractionWarningText(const std::string& caption, const std::string& fieldText) {
  return caption + " = " + fieldText + ".  The number after the slash must be a number other than 0 .";
}

std::string RangeWarningText(const std::string& caption, const std::string& fieldText, float lower,
                             float upper, std::string_view upperText) {
  return caption + " = " + fieldText + ".  Value must be between " + WarningLowerLimit(lower) + " and " +
         WarningUpperLimit(upper, upperText) + " .";
}

// Fields run from first to last inclusive, in that order, and first > last gives no fields.
// Displays and fixedItems stay empty for the caller to fill.
SpecScreenLayout SpecScreenLayout::ForMenu(int menu, std::string titleBase, int first, int last,
                                           int componentKind, int titleKind) {
  SpecScreenLayout layout;
  layout.menu = menu;
  layout.componentKind = componentKind;
  layout.titleBase = std::move(titleBase);
  layout.titleKind = titleKind;
  for (int spec = first; spec <= last; ++spec) {
    layout.specs.push_back(spec);
    if (IsPickList(menu, spec)) layout.pickLists.push_back(spec);
  }
  return layout;
}

// Each field's kind is fixed here, once. A display takes precedence over a pick-list, and a spec
// named in fixedItems becomes a pick-list even when pickLists leaves it out. Every other spec is a
// text entry.
SpecScreenModel::SpecScreenModel(SpecStore& store, const ProgramFolder& folder, Dialogs& dialogs,
                                 SpecScreenLayout layout)
    : store_(store), folder_(folder), dialogs_(dialogs), layout_(std::move(layout)) {
  for (int spec : layout_.specs) {
    SpecField f;
    f.spec = spec;
    if (Contains(layout_.displays, spec)) {
      f.kind = SpecFieldKind::kDisplay;
    } else if (Contains(layout_.pickLists, spec) ||
               std::any_of(layout_.fixedItems.begin(), layout_.fixedItems.end(),
                           [&](const auto& p) { return p.first == spec; })) {
      f.kind = SpecFieldKind::kPickList;
    }
    fields_.push_back(std::move(f));
  }
}

// This is a linear search that returns the first match, so if the layout held a spec twice, only
// the first field would be reachable.
const SpecField* SpecScreenModel::Field(int spec) const {
  for (const auto& f : fields_) {
    if (f.spec == spec) return &f;
  }
  return nullptr;
}

SpecField* SpecScreenModel::MutableField(int spec) {
  for (auto& f : fields_) {
    if (f.spec == spec) return &f;
  }
  return nullptr;
}

const std::string& SpecScreenModel::Text(int spec) const {
  const SpecField* f = Field(spec);
  return f ? f->text : kNoText;
}

// An unknown spec gives -1, the same value as a field with no item chosen.
int SpecScreenModel::Selected(int spec) const {
  const SpecField* f = Field(spec);
  return f ? f->selected : -1;
}

void SpecScreenModel::Load() {
  // The changed flags are saved here and restored at the end, so filling the screen is never
  // counted as an edit.
  const ChangedFlags before = store_.changed;
  // While this is set, ItemChosen ignores any selection events the widget raises as the lists are
  // refilled.
  loading_ = true;
  store_.currentMenu = layout_.menu;

  // Limits of this screen's specs are refilled from its own help file only: limits left by
  // another screen's file never judge this screen's entries, and a spec whose limits are
  // missing from the file is not range-checked.
  for (const auto& f : fields_) {
    // Clearing with empty texts leaves both limit texts empty, and FocusLeft treats a spec with no
    // limit text as having no known range.
    if (InLimits(f.spec)) SetLimits(f.spec, "", "");
  }
  std::vector<SpecHelpEntry> help = ReadSpecHelp(folder_, layout_.menu);
  // Entries beyond helpEntries are dropped, so any text of the screen's own that follows them in
  // the file is not read as spec entries.
  if (layout_.helpEntries >= 0 && static_cast<int>(help.size()) > layout_.helpEntries)
    help.resize(layout_.helpEntries);
  for (auto& f : fields_) {
    if (f.spec < 0 || f.spec >= static_cast<int>(help.size())) continue;
    const SpecHelpEntry& e = help[f.spec];
    f.caption = e.caption;
    f.help = e.help;
    if (InLimits(f.spec)) SetLimits(f.spec, e.upperText, e.lowerText);
  }

  for (auto& f : fields_) {
    const std::string& stored = store_.Text(layout_.menu, f.spec);
    switch (f.kind) {
      case SpecFieldKind::kText:
        f.text = stored;
        f.previousText = stored;
        break;
      case SpecFieldKind::kPickList: {
        std::optional<std::vector<std::string>> items;
        auto fixed = std::find_if(layout_.fixedItems.begin(), layout_.fixedItems.end(),
                                  [&](const auto& p) { return p.first == f.spec; });
        if (fixed != layout_.fixedItems.end()) {
          items = fixed->second;
        } else {
          items = ReadComboFile(folder_, layout_.menu, f.spec);
        }
        // When this is false, Store leaves the stored index untouched, so an unreadable list
        // cannot erase a choice. Each load of the screen shows a warning for every unreadable
        // list.
        f.listRead = items.has_value();
        if (!items) dialogs_.Message("", ComboUnreadableMessage(layout_.menu, f.spec), Icon::Warning);
        f.items = items ? std::move(*items) : std::vector<std::string>{};
        int index = store_.PickIndex(layout_.menu, f.spec);
        // A stored index outside the items, such as 7 when there are 5 items, shows as no
        // selection. Every index does so for an unreadable list.
        f.selected = (index >= 0 && index < static_cast<int>(f.items.size())) ? index : -1;
        // These are reset on each load, so arrow state and touches from an earlier visit neither
        // restore nor store anything.
        f.notedIndex = f.selected;
        f.arrowUsed = false;
        f.selectionTouched = false;
        break;
      }
      case SpecFieldKind::kDisplay:
        break;
    }
  }
  afterWarning_ = false;
  loading_ = false;
  store_.changed = before;
}

void SpecScreenModel::Store() {
  for (const auto& f : fields_) {
    switch (f.kind) {
      case SpecFieldKind::kText:
        store_.SetText(layout_.menu, f.spec, f.text);
        break;
      case SpecFieldKind::kPickList:
        // Only a touched selection of a list that was read is written, so "-1" is stored only when
        // the choice was actually cleared.
        if (f.listRead && f.selectionTouched)
          store_.SetText(layout_.menu, f.spec, std::to_string(f.selected));
        break;
      case SpecFieldKind::kDisplay:
        break;
    }
  }
}

std::string SpecScreenModel::Title() const {
  if (layout_.titleKind < 0) return layout_.titleBase;
  return layout_.titleBase + "   [ " + store_.DisplayName(layout_.titleKind) + " ]";
}

void SpecScreenModel::FocusEntered(int spec) {
  SpecField* f = MutableField(spec);
  if (!f) return;
  // Entering any field ends the after-warning state, so the next leave is checked again.
  afterWarning_ = false;
  helpBox_ = f->help;
  // A refused entry returns to this text, and an accepted entry is a change only if it differs
  // from it.
  f->previousText = f->text;
  if (f->kind == SpecFieldKind::kPickList) {
    f->notedIndex = f->selected;
    f->arrowUsed = false;
  }
}

void SpecScreenModel::TextEdited(int spec, std::string text) {
  SpecField* f = MutableField(spec);
  if (!f || f->kind != SpecFieldKind::kText || f->text == text) return;
  f->text = std::move(text);
}

FieldLeaveResult SpecScreenModel::FocusLeft(int spec) {
  FieldLeaveResult result;
  SpecField* f = MutableField(spec);
  if (!f) return result;
  if (f->kind == SpecFieldKind::kPickList) {
    // After focus leaves by an arrow key, the selection noted on entry is put back, so moving
    // through a list with the arrows never changes its choice.
    if (f->arrowUsed) {
      f->selected = f->notedIndex;
      f->arrowUsed = false;
    }
    return result;
  }
  // Display fields are not checked. Nor is a leave that happens while afterWarning_ is set, which
  // lasts from a refused entry until a field is entered again, so the same field is not warned
  // about twice.
  if (f->kind != SpecFieldKind::kText || afterWarning_) return result;
  // By default only an empty text is left alone. Emptying a field that held text still marks a
  // change.
  if (LeftAlone(spec, f->text)) {
    if (f->text != f->previousText) MarkChanged();
    return result;
  }

  // The default InterpretEntry always sets ok. Only an override can refuse an entry here, and it
  // gets the fraction warning.
  const Entry entry = InterpretEntry(spec, f->text);
  result.checked = true;
  if (!entry.ok) {
    dialogs_.Message("Warning", FractionWarningText(f->caption, f->text), Icon::Warning);
    f->text = f->previousText;
    afterWarning_ = true;
    result.accepted = false;
    if (f->enabled && f->visible) result.focusBack = spec;
    return result;
  }
  f->text = entry.text;

  if (RangeChecked(spec) && InLimits(spec)) {
    const SpecLimits& lim = store_.limits;
    // When both limit texts are empty the range is unknown and any value passes. With limits 0 and
    // 10, an entry of 10.5 is refused and the field's text is put back.
    const bool known = !lim.upperText[spec].empty() || !lim.lowerText[spec].empty();
    const float v = ToSingle(entry.value);
    if (known && (v > lim.upper[spec] || v < lim.lower[spec])) {
      dialogs_.Message(
          "Warning",
          RangeWarningText(f->caption, f->text, lim.lower[spec], lim.upper[spec], lim.upperText[spec]),
          Icon::Warning);
      f->text = f->previousText;
      afterWarning_ = true;
      result.accepted = false;
      if (f->enabled && f->visible) result.focusBack = spec;
      return result;
    }
  }
  // The previous text is copied to a local, so OnAccepted cannot change what is restored.
  const std::string previous = f->previousText;
  if (!OnAccepted(spec, previous)) {
    // The field is looked up again after the override has run, instead of reusing the earlier
    // pointer.
    f = MutableField(spec);
    f->text = previous;
    result.accepted = false;
    if (f->enabled && f->visible) result.focusBack = spec;
    return result;
  }
  // Text is read again because OnAccepted may have rewritten the field. An entry rewritten back to
  // its text on entry is not a change.
  if (Text(spec) != previous) MarkChanged();
  return result;
}

void SpecScreenModel::ItemChosen(int spec, int index) {
  SpecField* f = MutableField(spec);
  if (!f || f->kind != SpecFieldKind::kPickList || loading_ || f->arrowUsed) return;
  // An index of -1 clears the choice. Any other index outside the items is ignored, as is choosing
  // the item already selected.
  if (index < -1 || index >= static_cast<int>(f->items.size())) return;
  if (index == f->selected) return;
  const int previous = f->selected;
  f->selected = index;
  f->selectionTouched = true;
  MarkChanged();
  // The override runs after the field and the changed flags are updated, and it receives the index
  // selected before.
  OnItemChosen(spec, previous);
}

std::optional<int> SpecScreenModel::KeyPressed(int spec, NavKey key) {
  SpecField* f = MutableField(spec);
  if (!f) return std::nullopt;
  // Up and Down on a pick-list set arrowUsed, so its selection is restored on leaving; Enter does
  // not set it. On other fields a key only moves focus.
  if (f->kind == SpecFieldKind::kPickList && key != NavKey::kEnter) f->arrowUsed = true;
  return Neighbour(spec, key == NavKey::kUp ? -1 : 1);
}

std::optional<int> SpecScreenModel::LabelClicked(int spec) {
  const SpecField* f = Field(spec);
  if (!f) return std::nullopt;
  helpBox_ = f->help;
  // The help text reaches the help box even when the field cannot take focus.
  if (!Focusable(*f)) return std::nullopt;
  return spec;
}

void SpecScreenModel::SetCaption(int spec, std::string caption) {
  if (SpecField* f = MutableField(spec)) f->caption = std::move(caption);
}

void SpecScreenModel::SetHelp(int spec, std::string help) {
  if (SpecField* f = MutableField(spec)) f->help = std::move(help);
}

void SpecScreenModel::SetLimits(int spec, std::string upperText, std::string lowerText) {
  if (!InLimits(spec)) return;
  SpecLimits& lim = store_.limits;
  // The limits are stored in single precision, and their texts are trimmed, because
  // IsWholeNumberLimit and WarningUpperLimit read these texts.
  lim.upper[spec] = ToSingle(NumericValue(upperText));
  lim.lower[spec] = ToSingle(NumericValue(lowerText));
  lim.upperText[spec] = Trim(upperText);
  lim.lowerText[spec] = Trim(lowerText);
}

void SpecScreenModel::SetEnabled(int spec, bool enabled) {
  if (SpecField* f = MutableField(spec)) f->enabled = enabled;
}

void SpecScreenModel::SetVisible(int spec, bool visible) {
  if (SpecField* f = MutableField(spec)) f->visible = visible;
}

void SpecScreenModel::WriteText(int spec, std::string text) {
  SpecField* f = MutableField(spec);
  if (f && f->kind == SpecFieldKind::kText) f->text = std::move(text);
}

void SpecScreenModel::Select(int spec, int index) {
  SpecField* f = MutableField(spec);
  if (!f || f->kind != SpecFieldKind::kPickList) return;
  // Select counts as a touch, so Store writes the index, but it sets no changed flag. An
  // out-of-range index becomes -1.
  f->selected = (index >= 0 && index < static_cast<int>(f->items.size())) ? index : -1;
  f->notedIndex = f->selected;
  f->selectionTouched = true;
}

void SpecScreenModel::SetItems(int spec, std::vector<std::string> items) {
  SpecField* f = MutableField(spec);
  if (!f || f->kind != SpecFieldKind::kPickList) return;
  f->items = std::move(items);
  f->listRead = true;
  // A selection beyond the end of the new list is cleared. A selection that still fits is kept,
  // even though the item at that index may now differ.
  if (f->selected >= static_cast<int>(f->items.size())) f->selected = -1;
}

void SpecScreenModel::MarkChanged() {
  // The vehicle flag is always set. Only the engine, front and rear kinds also set their own flag.
  store_.changed.vehicle = 1;
  if (layout_.componentKind == kKindEngine || layout_.componentKind == kKindFront ||
      layout_.componentKind == kKindRear) {
    store_.changed.ForKind(layout_.componentKind) = 1;
  }
}

SpecScreenModel::Entry SpecScreenModel::InterpretEntry(int spec, const std::string& text) const {
  double value = NumericValue(text);
  // For example, "2.5" on a spec whose upper limit text is "12.001" becomes 3.
  if (InLimits(spec) && IsWholeNumberLimit(store_.limits.upperText[spec])) value = RoundHalfUp(value);
  return Entry{value, TrimmedNumber(value)};
}

bool SpecScreenModel::LeftAlone(int, const std::string& text) const { return text.empty(); }

bool SpecScreenModel::RangeChecked(int) const { return true; }

bool SpecScreenModel::OnAccepted(int, const std::string&) { return true; }

void SpecScreenModel::OnItemChosen(int, int) {}

bool SpecScreenModel::Focusable(const SpecField& f) const {
  return f.kind != SpecFieldKind::kDisplay && f.enabled && f.visible;
}

std::optional<int> SpecScreenModel::Neighbour(int spec, int step) const {
  const int n = static_cast<int>(fields_.size());
  int at = -1;
  for (int i = 0; i < n; ++i) {
    // No break, so if the layout held a spec twice, the search would start from its last field,
    // unlike Field.
    if (fields_[i].spec == spec) at = i;
  }
  if (at < 0) return std::nullopt;
  // Wraps around like a tab order; a screen whose only focusable field is this one stays put.
  for (int k = 1; k <= n; ++k) {
    // The double modulo keeps the index non-negative. With at 0, step -1 and n 5, k=1 gives ((-1 %
    // 5) + 5) % 5 = 4, the last field. At k=n the search reaches the field itself, and nullopt
    // comes only when no field is focusable.
    const SpecField& f = fields_[((at + step * k) % n + n) % n];
    if (Focusable(f)) return f.spec;
  }
  return std::nullopt;
}

}  // namespace ovw
