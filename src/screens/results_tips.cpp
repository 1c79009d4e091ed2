// Texts of the results window's help tips (see results_tips.h).
#include "screens/results_tips.h"

namespace ovw {

TipText ResultsTipText(int tip) {
  if (tip != kTipAnalyzeSuspension && tip != kTipCellDefinitions && tip != kTipOverRev &&
      tip != kTipRollover) {
    return {};
  }
  TipContent content = TipFor(tip);
  return {content.title, content.text};
}

}  // namespace ovw
