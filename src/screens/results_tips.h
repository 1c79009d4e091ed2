// Texts of the help tips the results window shows: 2 (Analyze Suspension), 5 (click a cell for
// its definition), 6 (engine revving past its HP peak) and 7 (rollover). The texts, the tip
// window's Help box (TipHelpText) and the flag rules are those of every help tip (core/help_tips.h).
#pragma once

#include <string>

#include "core/help_tips.h"

namespace ovw {

constexpr int kTipCellDefinitions = kTipClickAnOutput;
constexpr int kTipOverRev = kTipRevsPastPeak;

struct TipText {
  std::string title;
  std::string text;
};

// Title and text of results tip 2, 5, 6 or 7 (blank lines as "\n\n"); empty for other tips.
TipText ResultsTipText(int tip);

}  // namespace ovw
