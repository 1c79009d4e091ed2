// Spec texts read and numbers written the same under a system number format with a decimal
// comma (most of Europe and South America) as under C. The whole test program takes the
// locale of its environment, as the desktop program does once its window system starts, so
// the ".comma" run of these tests checks every conversion under a comma locale.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/text_number.h"

namespace ovw {

namespace {

class EnvironmentLocale : public ::testing::Environment {
 public:
  void SetUp() override { std::setlocale(LC_ALL, ""); }
};
const auto* const kEnvironmentLocale = ::testing::AddGlobalTestEnvironment(new EnvironmentLocale);

// The locale scripts/test makes sure of (the one the ".comma" runs use).
constexpr const char* kCommaLocale = "de_DE.UTF-8";

// Switches the C library's number format to a decimal-comma locale for one test.
class CommaLocale {
 public:
  CommaLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
    active_ = std::setlocale(LC_NUMERIC, kCommaLocale) != nullptr;
  }
  ~CommaLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  bool Active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

}  // namespace

TEST(NumberLocale, ConversionsIgnoreADecimalCommaLocale) {
  CommaLocale comma;
  ASSERT_TRUE(comma.Active()) << kCommaLocale << " is not installed; scripts/test generates it";
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  EXPECT_DOUBLE_EQ(NumericValue("12.5"), 12.5);
  EXPECT_DOUBLE_EQ(NumericValue(" -0.25E2"), -25);
  EXPECT_DOUBLE_EQ(NumericValue("12,5"), 12);
  EXPECT_DOUBLE_EQ(NumericValue("1e999"), 1.7976931348623157e308);
  EXPECT_DOUBLE_EQ(NumericValue("-1e999"), -1.7976931348623157e308);
  EXPECT_EQ(NumericValue("1e-999"), 0);
  EXPECT_EQ(PlainNumber(0.5), " .5");
  EXPECT_EQ(PlainNumber(-1234.5678), "-1234.5678");
  EXPECT_EQ(PlainNumber(1e16), " 1E+16");
  EXPECT_EQ(PlainNumberSingle(3.14159265f), " 3.141593");
  EXPECT_EQ(TrimmedNumber(2.6), "2.6");
  EXPECT_EQ(FormatNumber(2.675, "##0.00"), "2.68");
  EXPECT_EQ(FormatNumber(0.5, "#.00"), ".50");
}

// Whatever locale the environment gave, a number goes to text and back unchanged.
TEST(NumberLocale, TextRoundTripUnderTheEnvironmentLocale) {
  for (double v : {0.1, 12.5, -3.75, 1234567.125, 6.02e23, -1.5e-7}) {
    EXPECT_DOUBLE_EQ(NumericValue(PlainNumber(v)), v) << PlainNumber(v);
  }
}

}  // namespace ovw
