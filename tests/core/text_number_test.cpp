/*
 * Tests of the text-number helpers: reading the leading number of a text, formatting a value by a
 * digit pattern, the short plain forms that put a blank before values that are not negative, and
 * floor and rounding to whole numbers.
 */
#include "core/text_number.h"

#include <gtest/gtest.h>

namespace ovw {

TEST(NumericValue, ReadsLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12.5abc", 12.5},
      {"abc", 0},
      {"", 0},
      {" 3", 3},
      {"-4.25", -4.25},
      {"+7", 7},
      {".5", 0.5},
      {"1e3", 1000},
      {"1e", 1},
      {"2.5.3", 2.5},
      {"  -", 0},
      {"1,5", 1},
      {"1e999", 1.7976931348623157e308},
      {"\t8", 8},
  };
  // Reading stops at the first character that cannot extend a number, so "2.5.3" gives 2.5 and
  // "1,5" gives 1; no number at all gives 0 and an overflowing exponent gives the largest double.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << c.text;
}

TEST(FormatNumber, Patterns) {
  struct Case {
    double v;
    const char* pattern;
    const char* text;
  } cases[] = {
      {0.5, "#.00", ".50"},      {0.5, "0.00", "0.50"},         {0, "####", ""},
      {0, "####.0", ".0"},       {12, "###.", "12."},           {1234.56, "#####", "1235"},
      {2.675, "##.00", "2.68"},  {-2.5, "#####", "-3"},         {-0.04, "0.0", "0.0"},
      {99.95, "###.0", "100.0"}, {7.0 / 3, "##.000", "2.333"},  {123456, "##", "123456"},
      {5, "0000", "0005"},       {0.05, "####0.0", "0.1"},      {1.5, "#.##", "1.5"},
      {-0.5, "#.0", "-.5"},      {58.12, "######.00", "58.12"},
  };
  // "#" drops a zero digit and "0" keeps it; a pattern narrower than the value never cuts digits
  // (123456 with "##"), and a value that rounds to zero shows no minus sign (-0.04 as "0.0").
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
}

TEST(PlainNumber, LeadingBlankAndShortForms) {
  EXPECT_EQ(PlainNumber(3), " 3");
  EXPECT_EQ(PlainNumber(-3), "-3");
  EXPECT_EQ(PlainNumber(0.5), " .5");
  EXPECT_EQ(PlainNumber(-0.25), "-.25");
  EXPECT_EQ(PlainNumber(0), " 0");
  // Very large values switch to an exponent form with a capital E.
  EXPECT_EQ(PlainNumber(1e16), " 1E+16");
  EXPECT_EQ(PlainNumber(12.5), " 12.5");
  EXPECT_EQ(PlainNumberSingle(0.1f), " .1");
  EXPECT_EQ(TrimmedNumber(4.75), "4.75");
}

TEST(WholeNumbers, FloorAndRounding) {
  EXPECT_EQ(IntFloor(-2.5), -3);
  EXPECT_EQ(IntFloor(2.9), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  // Rounding saturates at the largest int instead of overflowing.
  EXPECT_EQ(RoundHalfAway(1e30), 2147483647);
}

}  // namespace ovw
