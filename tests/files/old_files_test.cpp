// Saved files of the older program versions, kept under tests/files/old_files exactly as that
// program wrote them: each one opens, and its values land where the file format says. The
// expected texts are worked out by hand from the format, not by code shared with the reader.
#include <filesystem>

#include "files/old_versions.h"
#include "files/vehicle_file.h"
#include "files_fixture.h"

namespace ovw::test {
namespace {

// Built from OVW_SOURCE_DIR, so the saved files are read straight from the source tree, whatever
// folder the test runs in.
const std::filesystem::path kOldFiles = std::filesystem::path(OVW_SOURCE_DIR) / "tests/files/old_files";

// One expected text at a (menu, spec) position, checked through specs.Text(menu, spec).
struct Expect {
  int menu, spec;
  const char* text;
};

using OldFilesTest = FilesTest;

}  // namespace

TEST_F(OldFilesTest, Version12StreetStockOpens) {
  // The store is filled before the read, so every check below sees what the read wrote over that
  // fill, including the empty text expected at (3, 6).
  FillStore(specs);
  // Scripted answer to the cubic-inch question; it is the "355" expected at (1, 1).
  dialogs.Typing("355");
  ReadResult r = ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, kOldFiles / "Street Stock 1998.QVK");
  // The checks below mean nothing if the read failed, so the test stops here.
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.version, FileVersion::V12);
  const Expect expected[] = {
      {1, 1, "355"},  {2, 0, "3400"},  {2, 1, "48"},    {2, 2, "56"},    {2, 3, "51"},    {2, 4, "17"},
      {2, 5, "108"},  {2, 6, "5.83"},  {2, 9, ".48"},   {2, 10, ".25"},  {2, 11, "23"},   {2, 13, "1"},
      {2, 14, "2"},   {2, 15, "48"},   {2, 16, "87.5"}, {2, 17, "87.5"}, {2, 18, "10"},   {2, 19, "95"},
      {3, 0, "27"},   {3, 8, "17"},    {3, 2, "29"},    {3, 10, "7"},    {3, 5, "22"},    {3, 29, "6.5"},
      {3, 6, ""},     {3, 34, "800"},  {3, 43, "650"},  {3, 39, "30.5"}, {3, 48, "30.5"}, {3, 50, "350"},
      {3, 51, "32"},  {3, 55, "0"},    {4, 1, "200"},   {4, 9, "225"},   {4, 2, "30.0"},  {4, 10, "30.0"},
      {4, 3, "20.0"}, {4, 11, "20.0"}, {4, 6, "23.2"},  {4, 14, "23.2"}, {4, 7, "16"},    {4, 15, "16"},
      {4, 8, "12"},   {4, 16, "12"},   {5, 1, "29.85"}, {5, 2, "68"},    {5, 3, "45"},    {5, 4, "620"},
      {5, 5, "5"},    {5, 8, "1320"},  {5, 9, "180"},   {5, 10, "8"},    {5, 12, "2"},    {5, 13, "4"},
  };
  // Streaming the pair names the failing position in the failure output.
  for (const Expect& e : expected) EXPECT_EQ(specs.Text(e.menu, e.spec), e.text) << e.menu << "," << e.spec;
  // In both rows the third text is the first times the second over 5252, truncated: 3000 × 330 /
  // 5252 = 188.5 gives 188, and 4500 × 382 / 5252 = 327.3 gives 327.
  EXPECT_EQ(specs.powerCurve[0], (PowerCurveRow{"3000", "330", "188"}));
  EXPECT_EQ(specs.powerCurve[6], (PowerCurveRow{"4500", "382", "327"}));
  // The comment holds six lines, each ending in CRLF, with empty lines kept in place.
  EXPECT_EQ(specs.comments[kKindVehicle],
            "Street stock, 1998 season setup\r\nSprings 800 RF / 650 LF, 200 LR / 225 RR\r\n\r\n"
            "Runs best with 52% cross\r\n\r\n\r\n");
}

TEST_F(OldFilesTest, Version11HobbyStockIsConverted) {
  FillStore(specs);
  // Cancel on the cubic-inch question, so the 253 expected at (1, 1) comes from the reader's own
  // estimate.
  dialogs.Typing(std::nullopt);  // no displacement: estimated from the torque
  ReadResult r = ReadSpecFile(ctx, kKindVehicle, OpenMode::Open, kOldFiles / "Hobby Stock 1.1.QVK");
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.version, FileVersion::V11);
  // Exactly one message, the conversion notice; only its first 41 characters are compared.
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].substr(0, 41), "Version 1.1 files are modified as follows");
  // The empty texts at (2, 1), (2, 5), (3, 34), (3, 55) and (4, 1) are slots the 1.1 format has no
  // data for, cleared over the fill.
  const Expect expected[] = {
      {1, 1, "253"}, {2, 0, "2800"}, {2, 6, "4.86"}, {2, 10, ".25"}, {2, 16, "87.32"}, {2, 17, "87.32"},
      {2, 14, "1"},  {2, 18, "6"},   {2, 19, "94"},  {2, 1, ""},     {2, 5, ""},       {3, 34, ""},
      {3, 55, ""},   {4, 1, ""},     {4, 27, "0"},   {5, 5, "3"},    {5, 8, "1980"},   {5, 10, "12"},
  };
  for (const Expect& e : expected) EXPECT_EQ(specs.Text(e.menu, e.spec), e.text) << e.menu << "," << e.spec;
  EXPECT_EQ(specs.powerCurve[1], (PowerCurveRow{"2800", "262", "140"}));
  EXPECT_EQ(specs.comments[kKindVehicle],
            "Hobby stock from the 1.1 days\r\nGearing for the half mile\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(OldFilesTest, RollCentreFileOpensAsAFrontSuspension) {
  FillStore(specs);
  ReadResult r = ReadSpecFile(ctx, kKindFront, OpenMode::Open, kOldFiles / "Modified Front RC.QVK");
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.version, FileVersion::RollCentre);
  // A roll-centre file raises no dialog at all, not even the cubic-inch question asked for
  // vehicles.
  EXPECT_TRUE(dialogs.Shown().empty());
  const Expect expected[] = {
      {3, 0, "27"},   {3, 2, "29"},     {3, 6, "15.5"},  {3, 7, "17"},   {3, 14, "8"},    {3, 15, "-4"},
      {3, 18, "29"},  {3, 23, "17.25"}, {3, 31, "-3.5"}, {3, 34, "750"}, {3, 37, "-2.5"}, {3, 39, "34.25"},
      {3, 43, "600"}, {3, 46, "1.25"},  {3, 48, "34.5"}, {3, 50, ""},    {3, 51, ""},     {3, 55, "0"},
  };
  for (const Expect& e : expected) EXPECT_EQ(specs.Text(e.menu, e.spec), e.text) << e.menu << "," << e.spec;
  // The reader appends a CRLF and "  (Roll Center File)" to the comment text taken from the file.
  EXPECT_EQ(specs.comments[kKindFront], "Dirt modified front, measured at the shop\r\n  (Roll Center File)");
}

}  // namespace ovw::test
