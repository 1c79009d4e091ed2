// Texts of the help tips the results window shows: 2 (Analyze Suspension), 5 (click a cell for
// its definition), 6 (engine revving past its HP peak) and 7 (rollover), and what the tip
// window's Help button says about them.
#pragma once

#include <string>

namespace ovw {

constexpr int kTipAnalyzeSuspension = 2;
constexpr int kTipCellDefinitions = 5;
constexpr int kTipOverRev = 6;
constexpr int kTipRollover = 7;

struct TipText {
  std::string title;
  std::string text;
};

// Title and text of results tip 2, 5, 6 or 7 (blank lines as "\n\n"); empty for other tips.
TipText ResultsTipText(int tip);

// What the tip window's Help button says for a tip: the two warnings after a calculation (6 and
// 7) come back every time unless ticked off, the others once per program run.
std::string TipHelpText(int tip);

extern const char* const kTipWindowTitle;

}  // namespace ovw
