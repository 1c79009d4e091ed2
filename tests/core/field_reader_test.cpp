// Reading the quoted-field texts the program ships (report templates, analysis paragraphs).
#include "core/field_reader.h"

#include <gtest/gtest.h>

namespace ovw {
namespace {

TEST(InputItems, ItemsAreReadLikeTheInputStatement) {
  // An unquoted item is trimmed and ends at a comma. A quoted one keeps the blanks and commas
  // inside it. An empty line gives one empty item, and an unclosed quote runs to the line end.
  auto items = ReadInputItems({"\"Spring Rate, lb/in   \"", "  Plain label , second", "", "\"unclosed"});
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0], "Spring Rate, lb/in   ");
  EXPECT_EQ(items[1], "Plain label");
  EXPECT_EQ(items[2], "second");
  EXPECT_EQ(items[3], "");
  EXPECT_EQ(items[4], "unclosed");
}

TEST(InputItems, LeadingBlanksOfAQuotedItemAreKeptAndEmptyFieldsCount) {
  // A lone comma gives two empty items. Blanks before an opening quote are dropped, but blanks
  // inside it are kept.
  auto items = ReadInputItems({"\"Your lowest RPM is\",\" RPM, well below\"", ",", "  \"  two blanks\""});
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0], "Your lowest RPM is");
  EXPECT_EQ(items[1], " RPM, well below");
  EXPECT_EQ(items[2], "");
  EXPECT_EQ(items[3], "");
  EXPECT_EQ(items[4], "  two blanks");
}

}  // namespace
}  // namespace ovw
