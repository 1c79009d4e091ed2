// Spec-text conversions and number formats (see text_number.h).
#include "core/text_number.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ovw {

double NumericValue(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; ++digits; }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) { ++i; ++digits; }
  }
  if (digits == 0) return 0.0;
  size_t end = i;
  // An exponent counts only when at least one digit follows it.
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) { ++j; ++expDigits; }
    if (expDigits > 0) end = j;
  }
  std::string number(text.substr(start, end - start));
  for (char& c : number) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  double value = std::strtod(number.c_str(), nullptr);
  if (std::isnan(value)) return 0.0;
  if (std::isinf(value)) return value > 0 ? DBL_MAX : -DBL_MAX;
  return value;
}

namespace {

// Decimal digits of |value| rounded half away from zero to `decimals` places, computed from
// the value's 15 significant digits so that 2.675 rounds to 2.68 as a person expects.
// Returns the integer digits and the fraction digits separately.
void RoundedDigits(double value, int decimals, std::string& intPart, std::string& fracPart) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  // buf: d.dddddddddddddde[+-]xx
  std::string mant;
  mant += buf[0];
  mant.append(buf + 2, 14);
  int exp10 = std::atoi(buf + 17);
  // value = 0.mant * 10^(exp10 + 1); position of the decimal point within mant:
  int pointPos = exp10 + 1;
  int keep = pointPos + decimals;  // digits of mant kept
  std::string digits;
  if (keep < 0) {
    digits = "";
  } else if (keep >= static_cast<int>(mant.size())) {
    digits = mant + std::string(keep - mant.size(), '0');
  } else {
    digits = mant.substr(0, keep);
    if (mant[keep] >= '5') {
      // carry
      int k = static_cast<int>(digits.size()) - 1;
      while (k >= 0 && digits[k] == '9') { digits[k] = '0'; --k; }
      if (k >= 0) {
        ++digits[k];
      } else {
        digits.insert(digits.begin(), '1');
        ++pointPos;
      }
    }
  }
  // digits now holds the number * 10^decimals, with pointPos integer digits when positive.
  int total = static_cast<int>(digits.size());
  int intCount = total - decimals;
  if (intCount <= 0) {
    intPart = "";
    fracPart = std::string(-intCount, '0') + digits;
    if (static_cast<int>(fracPart.size()) < decimals)
      fracPart = std::string(decimals - fracPart.size(), '0') + fracPart;
  } else {
    intPart = digits.substr(0, intCount);
    fracPart = digits.substr(intCount);
  }
  // strip leading zeros of the integer part
  size_t nz = intPart.find_first_not_of('0');
  intPart = (nz == std::string::npos) ? "" : intPart.substr(nz);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return "";
  size_t first = pattern.find_first_of("#0.");
  if (first == std::string_view::npos) return std::string(pattern);
  size_t last = pattern.find_last_of("#0.");
  std::string_view prefix = pattern.substr(0, first);
  std::string_view body = pattern.substr(first, last - first + 1);
  std::string_view suffix = pattern.substr(last + 1);

  size_t point = body.find('.');
  std::string_view intPat = point == std::string_view::npos ? body : body.substr(0, point);
  std::string_view fracPat = point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
  int minInt = 0;
  for (char c : intPat) if (c == '0') ++minInt;
  int decimals = 0, minDecimals = 0;
  for (size_t k = 0; k < fracPat.size(); ++k) {
    if (fracPat[k] == '#' || fracPat[k] == '0') ++decimals;
    if (fracPat[k] == '0') minDecimals = decimals;
  }

  std::string intDigits, fracDigits;
  RoundedDigits(value, decimals, intDigits, fracDigits);
  // '#' places after the point drop trailing zeros.
  while (static_cast<int>(fracDigits.size()) > minDecimals && !fracDigits.empty() && fracDigits.back() == '0')
    fracDigits.pop_back();
  bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
  if (static_cast<int>(intDigits.size()) < minInt)
    intDigits = std::string(minInt - intDigits.size(), '0') + intDigits;

  std::string out(prefix);
  if (value < 0 && !isZero) out += '-';
  out += intDigits;
  if (point != std::string_view::npos) {
    // The point stays even when every '#' decimal dropped ("12.").
    out += '.';
    out += fracDigits;
  }
  out += suffix;
  return out;
}

namespace {

std::string PlainWithDigits(double value, int significant) {
  if (std::isnan(value)) return " 0";
  if (std::isinf(value)) value = value > 0 ? DBL_MAX : -DBL_MAX;
  if (value == 0.0) return " 0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", significant, value);
  std::string s = buf;
  // %G gives "0.5"; the classic conversion writes ".5".
  bool neg = !s.empty() && s[0] == '-';
  std::string body = neg ? s.substr(1) : s;
  if (body.size() > 1 && body[0] == '0' && body[1] == '.') body = body.substr(1);
  // Exponent: keep at least two digits, drop a third leading zero ("E+016" never occurs with
  // glibc, but normalise anyway).
  size_t e = body.find('E');
  if (e != std::string::npos) {
    std::string mant = body.substr(0, e);
    std::string ex = body.substr(e + 1);
    char sign = ex[0];
    std::string ed = ex.substr(1);
    while (ed.size() > 2 && ed[0] == '0') ed.erase(0, 1);
    body = mant + "E" + sign + ed;
  }
  return (neg ? "-" : " ") + body;
}

}  // namespace

std::string PlainNumber(double value) { return PlainWithDigits(value, 15); }

std::string PlainNumberSingle(float value) { return PlainWithDigits(static_cast<double>(value), 7); }

std::string TrimmedNumber(double value) {
  std::string s = PlainNumber(value);
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  return s;
}

namespace {
int ClampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}
}  // namespace

int IntFloor(double value) { return ClampToInt(std::floor(value)); }

int RoundHalfEven(double value) { return ClampToInt(std::nearbyint(value)); }

int RoundHalfAway(double value) { return ClampToInt(std::round(value)); }

std::string Trim(std::string_view text) {
  size_t b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return "";
  size_t e = text.find_last_not_of(" \t");
  return std::string(text.substr(b, e - b + 1));
}

}  // namespace ovw
