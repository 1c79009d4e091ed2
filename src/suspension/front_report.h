// The front suspension's part of the suspension report (the SUSPREPT work file filled from the
// TEXT/SSPCLCRP.TXT template), the upper-pivot shim calculation and the stepped value lists of
// the table settings.
#pragma once

#include <string>
#include <vector>

#include "suspension/front_geometry.h"

namespace ovw {

// The lines of the front section: a line holding one space, then one line per template item
// 0..17 (missing items count as empty labels). Rates lb/in; results of the static pass.
std::vector<std::string> FrontReportLines(const std::vector<std::string>& items,
                                          const std::string& vehicleName, const std::string& frontName,
                                          double rightSpringRate, double leftSpringRate, double rollBarRate,
                                          const FrontPassResults& results, int solvedType);

// Writes the front section into the work file of the request's program folder; sets
// request.written, or request.error when the template or the work file could not be used.
void WriteFrontReportSection(FrontReportRequest& request, double rightSpringRate, double leftSpringRate,
                             double rollBarRate, const FrontPassResults& results, int solvedType);

// Shim calculation of one side's upper frame pivot, from the front screen's fields 0..31.
// shim: inches of shims (the calculation's first result); removed: the shims come out (the
// pivot moves inboard). Moves the pivot outward by the shim and solves the upper ball joint
// again with the arm, upright and lower arm lengths unchanged.
struct ShimResult {
  bool computed = false;    // false when the shim is 0
  double camberChange = 0;  // degrees: right side the camber change, left side its negative
  GeoPoint newUpperBall;    // right side X stays negative
  int status = 0;           // of the upper-joint solve: 0 solved, 1 or 2 very unusual geometry
};
ShimResult ShimUpperPivot(const FrontScreenFields& fields, double shim, bool removed, Side side);

// "0    1    2    3    4     ....    9": a stepped list of n values start, start + step, ...;
// with multiline three values one per line, else five separated by four spaces; longer lists
// show " ...." and then the last value. Numbers as the plain conversion writes them.
std::string ListSteps(int n, double start, double step, bool multiline);

}  // namespace ovw
