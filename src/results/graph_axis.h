// Axis scales for the graphs: the tick step, the rounded ends and the number format of the tick
// labels for a range of values, as the graph windows and the command line show them.
#pragma once

#include <string>
#include <vector>

namespace ovw {

struct AxisScale {
  double min = 0;
  double max = 1;
  double step = 0.25;
  int count = 4;       // steps from min to max
  std::string format;  // number pattern of the tick labels
};

// Ticks for the range a..b (ends in either order). The ends are rounded out to the step. With
// the zero rule (a full view) a range that does not include zero is extended to it; a zoomed
// view keeps its ends. A flat range is scaled from 0 to its value (0 to 1 when it is 0); a
// range that is not finite scales as 0 to 1.
AxisScale TickScale(double a, double b, bool zeroRule);

// Tick label pattern for an axis of this span: below 0.01 ".00000", below 2 ".000", above 100
// "####0", otherwise "#####.0".
std::string TickFormat(double span);

// The tick values min, min + step, ... max formatted with the scale's format.
std::vector<std::string> TickLabels(const AxisScale& scale);

}  // namespace ovw
