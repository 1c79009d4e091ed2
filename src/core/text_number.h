// Turning spec texts into numbers and numbers into the texts shown on screens, in reports and in
// result cells. Every part of the program goes through here, so a spec reads the same everywhere
// and never depends on the system's regional number settings.
#pragma once

#include <string>
#include <string_view>

namespace ovw {

// Leading decimal number of a text: blanks skipped, optional sign, digits with at most one
// period, optional exponent. Empty or non-numeric text reads as 0. A value too large for a
// double reads as the largest double of its sign, so limit checks still refuse it.
double NumericValue(std::string_view text);

// Formats a number with a pattern of '#' (optional digit), '0' (required digit) and a point,
// rounded half away from zero to the pattern's decimals. With '#' before the point a value
// below 1 has no leading zero (0.5 with "#.00" is ".50"), "####" shows nothing for 0, and a
// pattern ending in a point keeps the point ("12."). Characters other than '#', '0' and '.'
// before or after the digit positions are copied as they are.
std::string FormatNumber(double value, std::string_view pattern);
// The same, written into an existing text without allocating (for screens and result tables
// that format many numbers on every redraw or step).
void FormatNumberInto(double value, std::string_view pattern, std::string& out);

namespace detail {
// The plain decimal-digit routine the quick path of FormatNumberInto must always agree with;
// the quick path hands huge numbers to it.
std::string FormatNumberReference(double value, std::string_view pattern);
}  // namespace detail

// The plain number-to-text conversion: a leading blank before a value that is not negative,
// at most 15 significant digits, no leading zero below 1 (" .5", "-.25"), exponent form for
// very large or small values (" 1E+16"). PlainNumberSingle does the same for values held in
// single precision (7 significant digits).
std::string PlainNumber(double value);
std::string PlainNumberSingle(float value);

// PlainNumber without its leading blank: how an entry is rewritten into a field.
std::string TrimmedNumber(double value);

// Whole numbers. IntFloor is the classic Int (toward minus infinity); RoundHalfEven is what
// "converted to an integer" does; RoundHalfAway is the rounding of the format patterns and of
// the whole-number spec rule. All three clamp to the int range and give 0 for NaN.
int IntFloor(double value);
int RoundHalfEven(double value);
int RoundHalfAway(double value);

// Left and right trim of blanks (spaces and tabs).
std::string Trim(std::string_view text);

}  // namespace ovw
