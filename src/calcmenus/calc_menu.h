// One calculation menu: the small window that works out a spec from what is easier to measure
// (axle ratio from tooth counts, spring rate from wire size, dew point from a wet bulb ...).
// The layout comes from the menu's definition file; the formulas, the entry check, the
// questions of "Use Calc Value" and the writes into the spec store are here, Qt-free. A window
// (or the command line) types into inputs, chooses pick-list items and presses the buttons.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calcmenus/calc_menu_file.h"
#include "core/program_folder.h"
#include "core/spec_store.h"
#include "files/files_state.h"
#include "platform/ports.h"
#include "sim/engine_estimates.h"
#include "suspension/front_geometry.h"
#include "suspension/geometry.h"
#include "suspension/rc_table.h"

namespace ovw {

// The shim choices last used on one side of the front suspension.
struct ShimChoices {
  int direction = -1;  // 0 add, 1 remove
  int type = -1;       // 0 none, 1 standard shims, 2 custom thickness
  int sixteenths = -1;
  int eighths = -1;
  std::string custom;
};

// What the calculation menus remember between openings (held by AppState).
struct CalcMenuMemory {
  std::array<ShimChoices, 2> shims{};  // right, left
};

// What the FLLD finder of the suspension analysis found for a wanted front lateral load
// distribution. found: springs the factor on the current rates, the bar its rate (lb/in), roll
// centres the new height (in, with old the height before).
struct FlldFinding {
  double flldReached = 0;  // %, 0 when the search found nothing
  double found = 0;
  std::optional<double> old;
  double frontFrequency = 0, rearFrequency = 0;  // average natural frequencies after, Hz
};

// The suspension analysis as the FLLD finder menu reaches it (filled in by the caller).
struct FlldAnalysis {
  double currentFlld = 0;                        // %
  double frontFrequency = 0, rearFrequency = 0;  // current averages, Hz
  // Runs the finder for a kind (1 front springs .. 5 rear roll centre) and a wanted FLLD (%).
  std::function<std::optional<FlldFinding>(int kind, double wanted)> find;
  // Remarks on unusual natural frequencies, empty when all is ordinary.
  std::function<std::string(double front, double rear)> frequencyComments;
};

// What a menu reads and may change besides its own fields. Pointers may be null when the
// caller has no such thing (then the menu works from the spec store alone).
struct CalcMenuContext {
  CalcMenuContext(const ProgramFolder& f, SpecStore& s, Dialogs& d) : folder(f), specs(s), dialogs(d) {}
  const ProgramFolder& folder;
  SpecStore& specs;
  Dialogs& dialogs;
  CalcMenuMemory* memory = nullptr;
  TBarReferenceLength* tBarReference = nullptr;
  FrontScreenOptions* frontOptions = nullptr;
  RollCentreTableState* rcTable = nullptr;
  // The front screen's fields as shown; when null they are loaded from the spec store.
  FrontScreenFields* frontScreen = nullptr;
  Side shimSide = Side::kRight;
  // The FLLD finder menu's view of the suspension analysis; without it the menu cannot find.
  std::optional<FlldAnalysis> flld;
};

struct CalcInput {
  int position = 0;  // from 1 in file order
  bool pick = false;
  std::string caption;
  std::string text;
  std::vector<std::string> items;
  int choice = -1;
  bool narrow = false;
  bool enabled = true;
  std::string upperText, lowerText;
  double upper = 0, lower = 0;
  int group = 0;
};

struct CalcOutput {
  std::string name;
  std::string text;
  bool enabled = false;  // a dimmed output shows its name grey
  bool hidden = false;
};

// What "Use Calc Value" changed: spec texts by (menu, spec) and whether the power curve or the
// front-screen options or table settings were replaced, so the caller reloads them.
struct CalcWrites {
  std::map<std::pair<int, int>, std::string> specs;
  bool curve = false;
  bool frontOptions = false;
  bool tableSettings = false;
  bool Any() const { return !specs.empty() || curve || frontOptions || tableSettings; }
};

class CalcMenu {
 public:
  // Opens menu number: reads its definition file, applies the pre-fills and calculates once.
  CalcMenu(int number, CalcMenuContext context);

  // False for a number no menu has ("Not yet available.").
  bool Available() const { return available_; }
  static bool Exists(int number);
  static constexpr const char* kNotAvailable = "Not yet available.";

  int Number() const { return number_; }
  const std::string& Title() const { return title_; }
  const std::string& NoteCaption() const { return noteCaption_; }
  const std::string& Note() const { return note_; }
  bool HasNote() const { return hasNote_; }
  const std::string& ResultButton() const { return resultButton_; }
  const std::vector<std::string>& GroupCaptions() const { return groupCaptions_; }
  const std::vector<CalcInput>& Inputs() const { return inputs_; }
  const CalcInput* Input(int position) const;
  const std::array<CalcOutput, kCalcOutputs>& Outputs() const { return outputs_; }
  // Help topic of the menu and the manual pages its help title cites.
  int HelpTopic() const;
  std::string ManualPages() const;

  // Typing into a text input (no check until the input is left).
  void Type(int position, std::string text);
  // Leaving a text input: the entry check. textOnFocus is what the input held when it got the
  // focus; a refused entry restores it and returns false (the focus goes back to the input).
  // The menu is calculated again either way.
  bool Leave(int position, const std::string& textOnFocus);
  // Choosing a pick-list item (-1 none), then a calculation.
  void Choose(int position, int index);
  void Recalculate();

  // "Use Calc Value" / "OK/Exit" / "OK/Keep": true when the window closes.
  bool Use();
  const CalcWrites& Written() const { return written_; }

  // Menu 16: the sentence about tighter or looser handling, and the finder button.
  const std::string& Sentence() const { return sentence_; }
  bool FindNowEnabled() const;
  void FindNow();

 private:
  CalcInput* At(int position);
  double In(int position) const;
  bool HasText(int position) const;
  int Pick(int position) const;
  void Enable(int position, bool on);
  void SetCaption(int position, const std::string& caption);
  void SetLimits(int position, double lower, double upper);
  void SetOutput(int index, const std::string& text);
  void ClearOutput(int index);
  void Write(int menu, int spec, const std::string& text);
  void WriteSlot(int slot, const std::string& text);
  Answer Ask(const std::string& title, const std::string& text, Buttons buttons, Answer def);
  void Say(const std::string& title, const std::string& text);
  FrontScreenFields FrontFields() const;

  void PreFill();
  void CalcGear();
  void CalcWeights();
  void CalcArea();
  void CalcTire();
  void CalcPower();
  void CalcTraction();
  void CalcDisplacement();
  void CalcRollBar();
  void CalcSpring();
  void CalcCgHeight();
  void CalcShims();
  void CalcGainDefinition();
  void CalcFlld();
  void CalcTableSettings();
  void CalcWeather();

  bool UseGear();
  bool UseWeights();
  bool UseTire();
  bool UsePower();
  bool UseSpring();
  bool UseShims();
  bool UseFlld();
  bool UseWeather();

  int number_;
  CalcMenuContext ctx_;
  bool available_ = false;
  std::string key_;
  std::string title_, resultName_, upperText_, lowerText_;
  bool hasNote_ = false;
  std::string noteCaption_, note_, baseNote_;
  std::string resultButton_ = "Use Calc Value";
  std::vector<std::string> groupCaptions_;
  std::vector<CalcInput> inputs_;
  std::array<CalcOutput, kCalcOutputs> outputs_{};
  CalcWrites written_;
  EstimatedCurve curve_;
  bool curveReady_ = false;
  std::string sentence_;
  std::optional<FlldFinding> finding_;
  int findingKind_ = 0;
};

// Relative humidity (%) of a dry-bulb and wet-bulb reading (deg F) from the psychrometer table
// CALC/RHDATA.CLC; a missing table counts 0.
double WetBulbHumidity(const ProgramFolder& folder, double dryBulbF, double wetBulbF);

// Spring kinds as the spring-rate questions name them.
std::string FrontSpringKind(int frontType);
std::string RearSpringKind(int rearType);

}  // namespace ovw
