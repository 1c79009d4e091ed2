// The quick, allocation-free number formats give exactly the texts of the plain decimal routine.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/text_number.h"

namespace ovw {
namespace {

// Patterns include ones without a point, with a trailing point, with literal digits or text around
// the placeholders, and with no placeholder at all. Each must match the reference routine.
TEST(FormatNumberQuickPath, SameTextsAsTheDecimalRoutine) {
  const char* patterns[] = {"###.00",  "##.00", "####.00", "##.0",       "####.0",     "###0",
                            "####",    "##0.0", "#####.0", "##.000",     "####.#",     "###.0",
                            "####0.0", "####0", "##0.00",  "######.###", "#####.####", "0.00",
                            "00.0",    "#.",    "12.",     "x##.0 in",   "#####0.",    "abc"};
  // A fixed seed keeps the 40000 values the same on every run, so any failure repeats.
  std::mt19937_64 rng(99);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> exponent(-12, 18);
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                2.675,
                                1.005,
                                0.045,
                                9.995,
                                99.95,
                                0.0049,
                                1e15,
                                -1e15,
                                1e40,
                                -1e300,
                                1e-300,
                                5e-324,
                                449.6098937988281,
                                123456789.125,
                                0.125,
                                -0.0004};
  for (int i = 0; i < 40000; ++i) {
    // Magnitudes span 10^-12 to 10^18, with either sign.
    double v = unit(rng) * std::pow(10.0, exponent(rng));
    // Every fifth value is rounded to thousandths and pushed by 0.0005 or 0.005 so that it sits on
    // a rounding half.
    if (i % 5 == 0) v = std::round(v * 1000) / 1000 + (i % 2 ? 0.0005 : 0.005);  // halves
    values.push_back(v);
  }
  for (double v : values) {
    for (const char* p : patterns) {
      ASSERT_EQ(FormatNumber(v, p), detail::FormatNumberReference(v, p)) << v << " " << p;
    }
  }
  // NaN formats to an empty text.
  EXPECT_EQ(FormatNumber(NAN, "##.0"), "");
  // FormatNumberInto replaces the whole buffer, so nothing of the longer old text remains.
  std::string reused = "long text that stays in the buffer";
  FormatNumberInto(2.5, "##.00", reused);
  EXPECT_EQ(reused, "2.50");
}

}  // namespace
}  // namespace ovw
