// Help tips: the short explanations that pop up the first times a racer meets a feature. The
// texts of every tip, the tip window's title and buttons, the Help box it offers, and what
// closing the window does to the tip's flag. The window itself is drawn by the desktop program.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/tip_flags.h"

namespace ovw {

inline constexpr char kTipWindowTitle[] = "Ovalwright v3.5 Tip";
inline constexpr char kDontShowAgainCaption[] = "Don't show this again";

// Tip numbers the program shows.
enum HelpTip : int {
  kTipInputHelp = 0,
  kTipAnalyzeSuspension = 2,
  kTipIntroToChangingSpecs = 3,
  kTipIntroDeclined = 4,  // tip 3 answered No is reported back as 4
  kTipClickAnOutput = 5,
  kTipRevsPastPeak = 6,
  kTipRollover = 7,
  kTipFrontLayoutSpecs = 8,
  kTipRearLayoutSpecs = 9,
  kTipGraphArrows = 10,
  kTipExampleEngines = 11,
  kTipExampleFronts = 12,
  kTipAnalyzeBack = 13,
  kTipGraphUse = 14,
  kTipHelpButtons = 15,
  kTipMainHelpMenu = 16,
  kTipTireSizes = 17,
  kTipFourLibraries = 18,
  kTipEngineExamples = 19,
  kTipUsersManual = 20,
};

// Where a tip is shown, for the tips whose text depends on it.
struct TipSituation {
  bool saveDialog = false;       // tip 18: the save dialog rather than the open dialog
  bool calculationMenu = false;  // tip 19: the power-curve calculation menu rather than the example library
  bool beginnerLevel = true;     // tip 14: outside Beginner level a paragraph on the History Log follows
};

// What the tip window shows. Line breaks are "\n", a blank line is "\n\n".
struct TipContent {
  int tip = -1;
  std::string title;
  std::string text;
  std::string okCaption = "OK";  // "Yes" for tip 3
  bool noButton = false;         // only tip 3 offers "No"
  bool smallType = false;        // long tips are set in smaller type
  bool pointerLines = false;     // blue lines from the tip toward what it explains
};

// True for the tips that have a text (tips 1, 4 and 21 to 39 have flags only).
bool HasTipText(int tip);

// The window's content for a tip; an empty text for a tip without one.
TipContent TipFor(int tip, const TipSituation& situation = {});

// The box the tip window's "Help" button shows (under the program's default title).
std::string TipHelpText(int tip);

enum class TipButton { kOk, kNo };

// The tip window was closed with OK (Yes for tip 3) or No: sets the tip's flag (2 when "Don't
// show this again" was ticked, else 1; tips 6 and 7 stay 0 unless ticked) and returns the tip
// number as the window reports it back: 4 for tip 3 answered No, the tip itself otherwise.
int CloseTip(TipFlags& flags, int tip, TipButton button, bool dontShowAgain);

// How a screen puts a tip window in front of the racer: shows the content modally and tells which
// button closed it and whether "Don't show this again" was ticked.
struct TipAnswer {
  TipButton button = TipButton::kOk;
  bool dontShowAgain = false;
};
class TipDisplay {
 public:
  virtual ~TipDisplay() = default;
  virtual TipAnswer Show(const TipContent& content) = 0;
};

// Tip 3 asks whether to show the one-screen introduction to the Windows commands; the
// introduction follows only a Yes (a No comes back as 4, a tip not shown as -1).
inline bool WantsWindowsIntro(int reportedTip) { return reportedTip == kTipIntroToChangingSpecs; }

// Shows the tip when its flag is still 0 and applies the closing rules. Returns the reported
// tip number (4 for tip 3 answered No), or -1 when the tip was not shown.
int ShowHelpTip(TipFlags& flags, TipDisplay& display, int tip, const TipSituation& situation = {});

// What the spec screens remember about their tips in this run: the menu whose screen showed
// tip 0 (0 while none has).
struct SpecScreenTipMemory {
  int tipZeroMenu = 0;
  bool matchNoteShown = false;  // the match screen's Beginner note on its first visit
};

// The one tip a spec screen offers as it opens, or -1. In Beginner level the first spec screen
// of the run shows tip 0 (and is remembered); otherwise the screen's own tips come first, in
// order, each while its flag is 0; otherwise, in Beginner level, on any screen but the one that
// showed tip 0 and while tip 3 has not been shown, tip 3 with a chance of one in ten. `draw`
// gives a number in [0, 1) and is called only when everything else for tip 3 holds.
int ChooseSpecScreenTip(const TipFlags& flags, SpecScreenTipMemory& memory, bool beginnerLevel, int menu,
                        std::span<const int> ownTips, const std::function<double()>& draw);

}  // namespace ovw
