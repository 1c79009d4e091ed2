// ovalwright-cli calcmenu: a calculation menu over a vehicle, filled from the command line, and
// optionally its result button pressed with scripted answers; the menu and what it wrote as JSON.
// Nothing is written to any file.
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "calcmenus/calc_menu.h"
#include "cli/cli_read_specs.h"
#include "cli/command.h"
#include "cli/json_output.h"
#include "core/text_number.h"

namespace ovw::cli {
namespace {

// Gives JSON null for an empty title, so a box with no title reads as null rather than "".
nlohmann::ordered_json TitleJson(const std::string& title) {
  return title.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(title);
}

// Boxes are recorded; questions take the scripted answers in order, Yes when they run out.
class CommandLineDialogs : public Dialogs {
 public:
  explicit CommandLineDialogs(std::vector<Answer> answers) : answers_(std::move(answers)) {}
  void Message(const std::string& title, const std::string& text, Icon) override {
    messages.push_back({{"title", TitleJson(title)}, {"text", text}});
  }
  Answer Ask(const std::string& title, const std::string& text, Buttons, Answer, Icon) override {
    // Each question uses up one scripted answer: with --answers N,Y the first question gets No,
    // the second Yes, and every later one Yes.
    const Answer a = next_ < answers_.size() ? answers_[next_++] : Answer::Yes;
    questions.push_back({{"title", TitleJson(title)},
                         {"text", text},
                         {"answer", a == Answer::Yes  ? "Yes"
                                    : a == Answer::No ? "No"
                                                      : "Cancel"}});
    return a;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  // Public so that Run can copy the recorded boxes and questions into its output once the menu is
  // done.
  nlohmann::ordered_json messages = nlohmann::ordered_json::array();
  nlohmann::ordered_json questions = nlohmann::ordered_json::array();

 private:
  std::vector<Answer> answers_;
  size_t next_ = 0;
};

// Accepts only a whole number no larger than a million either way, so the cast to int cannot
// overflow: "3" and "3.0" give 3, while "2.5" and "2e6" are refused and leave value as it was.
bool ParseWhole(const std::string& text, int& value) {
  double v = 0;
  if (!ParseNumberArgument(text, v) || v != std::floor(v) || std::fabs(v) > 1e6) return false;
  value = static_cast<int>(v);
  return true;
}

// "K=VALUE" with a whole-number K.
bool SplitAssignment(const std::string& text, int& key, std::string& value) {
  // The split is at the first '=', so "2=a=b" gives key 2 and the text "a=b", and "4=" gives key 4
  // with empty text.
  const size_t eq = text.find('=');
  if (eq == std::string::npos || !ParseWhole(text.substr(0, eq), key)) return false;
  value = text.substr(eq + 1);
  return true;
}

// Items are trimmed before the letters are compared. Empty text yields no answers and succeeds,
// which leaves every question answered Yes. A trailing comma adds no item, but an empty item
// between two commas fails the whole list.
bool ParseAnswers(const std::string& text, std::vector<Answer>& answers) {
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const std::string t = Trim(item);
    if (t == "Y" || t == "y")
      answers.push_back(Answer::Yes);
    else if (t == "N" || t == "n")
      answers.push_back(Answer::No);
    else if (t == "C" || t == "c")
      answers.push_back(Answer::Cancel);
    else
      return false;
  }
  return true;
}

// Pick lists give their chosen index and null bounds; text inputs give their text and bounds as
// numbers.
nlohmann::ordered_json MenuJson(const CalcMenu& m) {
  nlohmann::ordered_json j;
  j["menu"] = m.Number();
  j["title"] = m.Title();
  nlohmann::ordered_json inputs = nlohmann::ordered_json::array();
  for (const CalcInput& in : m.Inputs()) {
    nlohmann::ordered_json i;
    i["position"] = in.position;
    i["kind"] = in.pick ? "pick" : "text";
    i["caption"] = in.caption;
    if (in.pick)
      i["choice"] = in.choice;
    else
      i["text"] = in.text;
    i["enabled"] = in.enabled;
    if (in.pick) {
      i["lower"] = nullptr;
      i["upper"] = nullptr;
    } else {
      i["lower"] = NumericValue(in.lowerText);
      i["upper"] = NumericValue(in.upperText);
    }
    inputs.push_back(i);
  }
  j["inputs"] = inputs;
  nlohmann::ordered_json outputs = nlohmann::ordered_json::array();
  for (const CalcOutput& o : m.Outputs())
    outputs.push_back({{"name", o.name}, {"text", o.text}, {"enabled", o.enabled}});
  j["outputs"] = outputs;
  return j;
}

class CalcMenuCommand : public Command {
 public:
  void Define(CLI::App& command) override {
    command.add_option("N", number_, "the menu number")->required();
    command.add_option("FILE", file_, "a vehicle file")->required();
    // The option pointers are kept so Run can tell --set entries from --pick entries as it walks
    // the parse order.
    set_ = command.add_option("--set", sets_, "type TEXT into input K (repeatable, in order)");
    pick_ = command.add_option("--pick", picks_, "choose item INDEX (from 0, -1 none) of pick-list K");
    command.add_flag("--use", use_, "press the result button");
    command.add_option("--answers", answers_, "answers to the questions in order: Y, N or C (missing: Yes)");
    // Kept for parse_order in Run, which needs the parsed command itself.
    app_ = &command;
  }
  int Run(const CommandContext& ctx) override;

 private:
  CLI::App* app_ = nullptr;
  CLI::Option* set_ = nullptr;
  CLI::Option* pick_ = nullptr;
  std::string number_, file_, answers_;
  std::vector<std::string> sets_, picks_;
  bool use_ = false;
};

int CalcMenuCommand::Run(const CommandContext& ctx) {
  int number = 0;
  if (!ParseWhole(number_, number)) {
    std::cerr << "ovalwright-cli calcmenu: the menu number must be a whole number, not \"" << number_
              << "\"\n";
    return kExitUnreadableOrUsage;
  }
  std::vector<Answer> answers;
  // The answers are checked before the vehicle file is read, so a mistyped list fails without
  // touching the file.
  if (!ParseAnswers(answers_, answers)) {
    std::cerr << "ovalwright-cli calcmenu: --answers takes Y, N or C separated by commas, not \"" << answers_
              << "\"\n";
    return kExitUnreadableOrUsage;
  }
  // The entries in the order given, --set and --pick mixed.
  struct Step {
    bool pick;
    int key;
    std::string value;
  };
  std::vector<Step> steps;
  size_t nextSet = 0, nextPick = 0;
  // CLI11 lists one entry for each option as often as it was given on the command line, in order.
  // Counting --set and --pick entries separately walks sets_ and picks_ in step, so "--set 1=A
  // --pick 2=0 --set 3=B" becomes three steps in that order; other options are skipped.
  for (const CLI::Option* o : app_->parse_order()) {
    Step s{o == pick_, 0, {}};
    if (o != set_ && o != pick_) continue;
    const std::string& arg = s.pick ? picks_[nextPick++] : sets_[nextSet++];
    int index = 0;
    // A --pick index is only checked for being a whole number here; whether it fits the list is
    // checked once the menu exists.
    if (!SplitAssignment(arg, s.key, s.value) || (s.pick && !ParseWhole(s.value, index))) {
      std::cerr << "ovalwright-cli calcmenu: " << (s.pick ? "--pick takes K=INDEX" : "--set takes K=TEXT")
                << ", not \"" << arg << "\"\n";
      return kExitUnreadableOrUsage;
    }
    steps.push_back(s);
  }

  SpecStore specs;
  if (!ReadCommandFile(ctx, file_, specs, {})) return kExitUnreadableOrUsage;
  // The menu number is checked after the file is read, so an unreadable file is reported before an
  // unknown menu, and an unknown menu still gets a JSON answer with the menu's own not-available
  // text.
  if (!CalcMenu::Exists(number)) {
    nlohmann::ordered_json j;
    j["menu"] = number;
    j["messages"] = nlohmann::ordered_json::array({{{"title", nullptr}, {"text", CalcMenu::kNotAvailable}}});
    PrintJson(std::cout, j);
    return kExitUnreadableOrUsage;
  }

  CommandLineDialogs dialogs(answers);
  CalcMenuMemory memory;
  FilesState files;
  FrontScreenFields fields;
  FrontScreenOptions options;
  LoadFrontScreenFields(specs, fields, options);
  RollCentreTableState table;
  // The context holds pointers to locals declared above, all of which outlive the menu, since
  // everything ends together when Run returns.
  CalcMenuContext c(ctx.folder, specs, dialogs);
  c.memory = &memory;
  c.tBarReference = &files.tBarReferenceLength;
  c.frontOptions = &options;
  c.rcTable = &table;
  c.shimSide = Side::kRight;
  CalcMenu menu(number, c);
  for (const Step& s : steps) {
    // A step fails if the position holds nothing or holds the other kind of input, so "--pick 3=0"
    // on a text box is refused.
    const CalcInput* in = menu.Input(s.key);
    if (!in || in->pick != s.pick) {
      std::cerr << "ovalwright-cli calcmenu: menu " << number << " has no "
                << (s.pick ? "pick-list" : "text input") << " at position " << s.key << "\n";
      return kExitUnreadableOrUsage;
    }
    if (s.pick) {
      int index = 0;
      // The value already passed ParseWhole while the steps were built, so the result is not
      // checked again.
      ParseWhole(s.value, index);
      // -1 means no item, so a list of three items takes -1 to 2.
      if (index < -1 || index >= static_cast<int>(in->items.size())) {
        std::cerr << "ovalwright-cli calcmenu: pick-list " << s.key << " has items 0 to "
                  << in->items.size() - 1 << " (-1 none), not " << index << "\n";
        return kExitUnreadableOrUsage;
      }
      menu.Choose(s.key, index);
    } else {
      // The text from before typing is handed to Leave, so whatever the menu does when an input is
      // left runs after each --set in turn.
      const std::string before = in->text;
      menu.Type(s.key, s.value);
      menu.Leave(s.key, before);
    }
  }
  // The menu and its note are taken before the result button is pressed, so they show the inputs
  // as filled in; the copy of the specs is the baseline for what Use changes.
  nlohmann::ordered_json j = MenuJson(menu);
  const std::string note = menu.Note();
  const SpecStore before = specs;
  if (use_) menu.Use();
  j["messages"] = dialogs.messages;
  j["note"] = note;
  if (use_) {
    j["questions"] = dialogs.questions;
    nlohmann::ordered_json written = nlohmann::ordered_json::object();
    // Only the specs whose text Use actually changed are listed, each keyed by the two parts of
    // its key joined by a comma.
    for (const auto& [key, text] : menu.Written().specs)
      if (before.Text(key.first, key.second) != text)
        written[std::to_string(key.first) + "," + std::to_string(key.second)] = text;
    j["written"] = written;
    // The power curve is listed only when the menu reports writing it and the table now differs
    // from the copy.
    if (menu.Written().curve && specs.powerCurve != before.powerCurve) {
      nlohmann::ordered_json rows = nlohmann::ordered_json::array();
      for (const PowerCurveRow& r : specs.powerCurve) rows.push_back({r.rpm, r.torque, r.hp});
      j["curve"] = rows;
    }
  }
  PrintJson(std::cout, j);
  return kExitDone;
}

const CommandRegistration<CalcMenuCommand> registration(
    "calcmenu", "N FILE [--set K=TEXT]... [--pick K=INDEX]... [--use] [--answers Y,N,...]",
    "a calculation menu filled in, and with --use what its result button writes (JSON; no file is written)");

}  // namespace
}  // namespace ovw::cli
