// Spec-text conversions and number formats (see text_number.h).
#include "core/text_number.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

namespace ovw {

namespace {

// For a decimal number from_chars found out of range: true when it is too large (rather than
// too small) for a double. Its size is the place of the first significant digit plus the
// exponent.
bool MagnitudeOverflows(const char* first, const char* last) {
  long long place = 0;  // power of ten of the first significant digit, plus one
  bool seenDigit = false, afterPoint = false;
  const char* p = first;
  for (; p < last && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') {
      afterPoint = true;
    } else if (!seenDigit && *p == '0') {
      if (afterPoint) --place;
    } else {
      if (!seenDigit) seenDigit = true;
      if (!afterPoint) ++place;
    }
  }
  if (!seenDigit) return false;
  long long exponent = 0;
  if (p < last) {
    ++p;
    const bool negative = p < last && *p == '-';
    if (p < last && (*p == '+' || *p == '-')) ++p;
    for (; p < last && exponent < 100000; ++p) exponent = exponent * 10 + (*p - '0');
    if (negative) exponent = -exponent;
  }
  return place + exponent > 0;
}

}  // namespace

double NumericValue(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
    ++i;
    ++digits;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return 0.0;
  size_t end = i;
  // An exponent counts only when at least one digit follows it.
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
      ++j;
      ++expDigits;
    }
    if (expDigits > 0) end = j;
  }
  std::string number(text.substr(start, end - start));
  for (char& c : number) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  // from_chars reads the period whatever the system's regional settings say, and takes no '+'.
  const char* first = number.data();
  const char* last = number.data() + number.size();
  const bool negative = *first == '-';
  if (*first == '+' || *first == '-') ++first;
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec == std::errc::result_out_of_range) {
    // Too large reads as the largest double of its sign, so limit checks still refuse it; too
    // small to hold reads as 0.
    value = MagnitudeOverflows(first, last) ? DBL_MAX : 0.0;
  } else if (ec != std::errc{}) {
    value = 0.0;
  }
  if (std::isnan(value)) return 0.0;
  if (std::isinf(value)) value = DBL_MAX;
  return negative ? -value : value;
}

namespace {

// Decimal digits of |value| rounded half away from zero to `decimals` places, computed from
// the value's 15 significant digits so that 2.675 rounds to 2.68 as a person expects.
// Returns the integer digits and the fraction digits separately.
void RoundedDigits(double value, int decimals, std::string& intPart, std::string& fracPart) {
  char buf[64];
  auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  *written.ptr = '\0';
  // buf: d.dddddddddddddde[+-]xx
  std::string mant;
  mant += buf[0];
  mant.append(buf + 2, 14);
  int exp10 = 0;
  const char* expBegin = buf + 17;
  if (*expBegin == '+') ++expBegin;
  std::from_chars(expBegin, written.ptr, exp10);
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
      while (k >= 0 && digits[k] == '9') {
        digits[k] = '0';
        --k;
      }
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

std::string detail::FormatNumberReference(double value, std::string_view pattern) {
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
  for (char c : intPat)
    if (c == '0') ++minInt;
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

constexpr int kMaxDigits = 40;

}  // namespace

// Quick path: one pass over the pattern, direct rounding away from a half (where the 15-digit
// rounding cannot change the result), the 15 significant digits near a half, and one assignment.
void FormatNumberInto(double value, std::string_view pattern, std::string& out) {
  if (!std::isfinite(value)) {
    out.clear();
    return;
  }
  // One pass over the pattern: where its digit places begin and end, the point, the required
  // integer digits and the decimals.
  auto isPlace = [](char c) { return c == '#' || c == '0' || c == '.'; };
  size_t first = std::string_view::npos, last = 0, point = std::string_view::npos;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (!isPlace(pattern[i])) continue;
    if (first == std::string_view::npos) first = i;
    last = i;
    if (pattern[i] == '.' && point == std::string_view::npos) point = i;
  }
  if (first == std::string_view::npos) {
    out.assign(pattern);
    return;
  }
  const std::string_view prefix = pattern.substr(0, first);
  const std::string_view suffix = pattern.substr(last + 1);
  const size_t intEnd = point == std::string_view::npos ? last + 1 : point;
  int minInt = 0;
  for (size_t i = first; i < intEnd; ++i) minInt += pattern[i] == '0';
  int decimals = 0, minDecimals = 0;
  if (point != std::string_view::npos) {
    for (size_t i = point + 1; i <= last; ++i) {
      const char c = pattern[i];
      if (c == '#' || c == '0') ++decimals;
      if (c == '0') minDecimals = decimals;
    }
  }

  // Digits of |value| times 10^decimals, rounded half away from zero after the value was taken
  // to 15 significant digits.
  char digits[kMaxDigits + 2];
  int count = 0;
  static constexpr double kPow10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  const double scaled = decimals <= 6 ? std::fabs(value) * kPow10[decimals] : 1e300;
  const double whole = std::floor(scaled);
  const double frac = scaled - whole;
  if (scaled < 1e10 && std::fabs(frac - 0.5) > 1e-4) {
    // Below 1e10 the 15-digit rounding moves the scaled value by less than 1e-4, so away from a
    // half the direct rounding is the same.
    unsigned long long n = static_cast<unsigned long long>(whole) + (frac > 0.5 ? 1 : 0);
    char rev[24];
    int k = 0;
    while (n > 0) {
      rev[k++] = static_cast<char>('0' + n % 10);
      n /= 10;
    }
    while (k > 0) digits[count++] = rev[--k];
  } else {
    // The 15 significant digits of |value|, as "d.dddddddddddddde+xx".
    char sci[40];
    auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, 14);
    *res.ptr = '\0';
    char mant[15];
    mant[0] = sci[0];
    for (int i = 0; i < 14; ++i) mant[i + 1] = sci[2 + i];
    int exp10 = 0;
    for (const char* e = sci + 18; *e >= '0' && *e <= '9'; ++e) exp10 = exp10 * 10 + (*e - '0');
    if (sci[17] == '-') exp10 = -exp10;
    const int keep = exp10 + 1 + decimals;
    if (keep > kMaxDigits || minInt > kMaxDigits) {
      out = detail::FormatNumberReference(value, pattern);  // huge numbers: the general routine
      return;
    }
    if (keep >= 15) {
      for (int i = 0; i < 15; ++i) digits[count++] = mant[i];
      for (int i = 15; i < keep; ++i) digits[count++] = '0';
    } else if (keep >= 0) {
      for (int i = 0; i < keep; ++i) digits[count++] = mant[i];
      if (mant[keep] >= '5') {
        int k = count - 1;
        while (k >= 0 && digits[k] == '9') digits[k--] = '0';
        if (k >= 0) {
          ++digits[k];
        } else {
          for (int i = count; i > 0; --i) digits[i] = digits[i - 1];
          digits[0] = '1';
          ++count;
        }
      }
    }
  }
  const int intCount = count - decimals;
  const char* intBegin = digits;
  int intLen = intCount > 0 ? intCount : 0;
  const char* fracBegin = digits + intLen;
  int fracLen = count - intLen;
  int fracLead = intCount < 0 ? -intCount : 0;  // zeros before the fraction digits
  if (fracLead + fracLen < decimals) fracLead = decimals - fracLen;
  while (intLen > 0 && *intBegin == '0') {
    ++intBegin;
    --intLen;
  }
  // '#' places after the point drop trailing zeros.
  while (fracLead + fracLen > minDecimals && fracLead + fracLen > 0) {
    if (fracLen > 0) {
      if (fracBegin[fracLen - 1] != '0') break;
      --fracLen;
    } else {
      --fracLead;
    }
  }
  bool zero = intLen == 0;
  for (int i = 0; zero && i < fracLen; ++i) zero = fracBegin[i] == '0';

  // Assembled in a local buffer and handed over in one assignment.
  char buf[160];
  const size_t need = prefix.size() + suffix.size() + 2 + static_cast<size_t>(std::max(intLen, minInt)) +
                      static_cast<size_t>(fracLead + fracLen);
  if (need > sizeof buf) {
    out = detail::FormatNumberReference(value, pattern);
    return;
  }
  char* w = buf;
  for (char c : prefix) *w++ = c;
  if (value < 0 && !zero) *w++ = '-';
  for (int i = intLen; i < minInt; ++i) *w++ = '0';
  for (int i = 0; i < intLen; ++i) *w++ = intBegin[i];
  if (point != std::string_view::npos) {
    *w++ = '.';
    for (int i = 0; i < fracLead; ++i) *w++ = '0';
    for (int i = 0; i < fracLen; ++i) *w++ = fracBegin[i];
  }
  for (char c : suffix) *w++ = c;
  out.assign(buf, static_cast<size_t>(w - buf));
}

std::string FormatNumber(double value, std::string_view pattern) {
  std::string s;
  FormatNumberInto(value, pattern, s);
  return s;
}

namespace {

std::string PlainWithDigits(double value, int significant) {
  if (std::isnan(value)) return " 0";
  if (std::isinf(value)) value = value > 0 ? DBL_MAX : -DBL_MAX;
  if (value == 0.0) return " 0";
  char buf[64];
  auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significant);
  std::string s(buf, written.ptr);
  for (char& c : s) {
    if (c == 'e') c = 'E';
  }
  // The general form gives "0.5"; the classic conversion writes ".5".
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
