// Allocation-free number formats (see fast_format.h).
#include "suspension/fast_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/text_number.h"

namespace ovw {

namespace {

constexpr int kMaxDigits = 40;

}  // namespace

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
      out = FormatNumber(value, pattern);  // huge numbers: the general routine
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
    out = FormatNumber(value, pattern);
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

std::string FormatFast(double value, std::string_view pattern) {
  std::string s;
  FormatNumberInto(value, pattern, s);
  return s;
}

}  // namespace ovw
