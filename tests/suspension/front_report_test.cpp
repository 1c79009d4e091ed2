// The front section of the suspension report, the shim calculation and stepped lists.
#include "suspension/front_report.h"

#include <gtest/gtest.h>

#include "core/field_reader.h"
#include "core/text_file.h"
#include "core/text_number.h"
#include "support/temp_folder.h"
#include "test_cars.h"

namespace ovw {
namespace {

// Arguments are count, start, step and whether to put one value per line. Ten values at step 1
// show the first five, dots and the last, 0 + 9 × 1 = 9, while six fit whole. Values drop a
// leading zero (.5), and non-negative ones get a blank where a minus sign would go.
TEST(ListSteps, SingleLineAndMultiline) {
  EXPECT_EQ(ListSteps(10, 0, 1, false), " 0     1     2     3     4     ....     9");
  EXPECT_EQ(ListSteps(6, 0, 0.5, false), " 0     .5     1     1.5     2     2.5");
  EXPECT_EQ(ListSteps(5, 0, 1, true), " 0\n 1\n 2\n ....\n 4");
  EXPECT_EQ(ListSteps(4, -2, 1, true), "-2\n-1\n 0\n 1");
  EXPECT_EQ(ListSteps(1, 3, 1, false), " 3");
}

// The front report test below relies on these positions: item 6 is the spring rate row and item 10
// the wheel rate row.
TEST(ReportTemplate, ShippedTemplateHasTheEighteenFrontItems) {
  auto lines = ReadTextLines(std::string(OVW_DATA_DIR) + "/TEXT/SSPCLCRP.TXT");
  ASSERT_TRUE(lines);
  auto items = ReadInputItems(*lines);
  ASSERT_GE(items.size(), 18u);
  EXPECT_NE(items[6].find("Spring Rate"), std::string::npos);
  EXPECT_NE(items[10].find("Wheel Rate"), std::string::npos);
}

TEST(FrontReport, WrittenInTheFirstPassWithValuesInColumns) {
  test::TempFolder dir;
  std::string tmpl;
  // Eighteen quoted labels "L0: " to "L17: " with CR LF endings let each report line be found by
  // its own prefix.
  for (int i = 0; i < 18; ++i) tmpl += "\"L" + std::to_string(i) + ": \"\r\n";
  dir.Write("TEXT/SSPCLCRP.TXT", tmpl);
  SpecStore car = test::SymmetricCar();
  FrontGeometryState st;
  st.options.motionDisplay = 1;
  FrontReportRequest req;
  req.folder = ProgramFolder(dir.Path());
  req.vehicleName = "latemodel.ovw";
  req.frontName = "front.frt";
  DrawScreenCall call;
  call.specs = &car;
  call.report = &req;
  DrawScreenOutputs out;
  DrawScreen(st, call, out);
  ASSERT_TRUE(req.written) << req.error;
  EXPECT_FALSE(st.passes[kMovedPass].ran);  // the report call stops after the first pass
  auto lines = ReadTextLines(dir / "SUSPREPT");
  ASSERT_TRUE(lines);
  // One blank first line and then one line per template item: 1 + 18 = 19.
  ASSERT_EQ(lines->size(), 19u);
  const auto& l = *lines;
  EXPECT_EQ(l[0], " ");
  EXPECT_EQ(l[1], "L0: latemodel.ovw");
  EXPECT_EQ(l[2], "L1: ");
  EXPECT_EQ(l[6], "L5: front.frt");
  // "450." takes four characters and eleven blanks follow, so the right value starts 15 characters
  // after the label, the same column the wheel rate line pads to.
  EXPECT_EQ(l[7], "L6: 450." + std::string(11, ' ') + "450.");
  const auto& r = st.results.side[kRightSide];
  std::string rate = FormatNumber(r.wheelRate, "####.0");
  EXPECT_EQ(l[11], "L10: " + rate + std::string(15 - rate.size(), ' ') + rate);
  EXPECT_EQ(l[15], "L14: " + std::string(8, ' ') + "300");
  EXPECT_EQ(l[16], "L15: " + std::string(8, ' ') + FormatNumber(st.results.rollBarRatio, "##.000"));
}

TEST(Shim, MovingTheUpperPivotOutwardTipsTheTopOut) {
  SpecStore car = test::SymmetricCar();
  FrontScreenFields fields;
  FrontScreenOptions options;
  LoadFrontScreenFields(car, fields, options);
  ShimResult right = ShimUpperPivot(fields, 0.125, false, Side::kRight);
  ASSERT_TRUE(right.computed);
  EXPECT_EQ(right.status, 0);
  // The right side has negative X, so the static upper ball joint sits at -26 and a smaller X is
  // further out.
  EXPECT_LT(right.newUpperBall.x, -26);
  EXPECT_GT(right.camberChange, 0);
  ShimResult left = ShimUpperPivot(fields, 0.125, false, Side::kLeft);
  EXPECT_NEAR(left.camberChange, -right.camberChange, 1e-9);
  EXPECT_NEAR(left.newUpperBall.x, -right.newUpperBall.x, 1e-9);
  ShimResult removed = ShimUpperPivot(fields, 0.125, true, Side::kRight);
  EXPECT_LT(removed.camberChange, 0);
  // A zero shim moves nothing and is reported as not computed.
  EXPECT_FALSE(ShimUpperPivot(fields, 0, false, Side::kRight).computed);
}

}  // namespace
}  // namespace ovw
