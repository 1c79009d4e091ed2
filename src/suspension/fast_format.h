// The number-format patterns of the screens ("###.00", "####", ...) written into an existing
// text without allocating. Gives exactly the text FormatNumber gives (same 15-digit rounding,
// half away from zero); the suspension solve formats a few dozen results on every redraw, and
// the table and the replay redraw many times over.
#pragma once

#include <string>
#include <string_view>

namespace ovw {

// Sets out to FormatNumber(value, pattern).
void FormatNumberInto(double value, std::string_view pattern, std::string& out);

// FormatNumber(value, pattern) through the fast path.
std::string FormatFast(double value, std::string_view pattern);

}  // namespace ovw
