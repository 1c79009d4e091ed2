// The main window's summary lines (texts and number formats) and the "All Vehicle Comments"
// window.
#include "screens/main_summary.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace ovw {
namespace {

using test::TempFolder;

// The combo file lists the rear suspension types, one per CRLF line. The rear pick index selects
// from it: index 1 names "Truck Arms with Coil Springs" and index 3 names "Trailing Arms with
// Torsion Bars".
struct Fixture {
  TempFolder folder;
  SpecStore specs;
  Fixture() {
    folder.Write("COMBO/CMB4-0",
                 "Trailing Arms with Coil Springs\r\nTruck Arms with Coil Springs\r\nLeaf Springs\r\n"
                 "Trailing Arms with Torsion Bars\r\n");
    // Each entry holds a full path and a file name. The summary shows only the name, in lower
    // case.
    specs.files[kKindEngine] = {"/lib/ENGINE/Crate 602.QVK", "Crate 602.QVK"};
    specs.files[kKindFront] = {"/lib/FRONT/Stock Clip.QVK", "Stock Clip.QVK"};
    specs.files[kKindRear] = {"/lib/REAR/3 Link.QVK", "3 Link.QVK"};
    specs.SetText(kMenuEngine, 1, "350");
    // Each row gives RPM, torque and HP. The summary takes the peak torque (410 at 5000) and the
    // peak HP (425.2 at 5800), which shows as a whole 425.
    specs.powerCurve[0] = {"4000", "390", "297.0"};
    specs.powerCurve[1] = {"5000", "410", "390.3"};
    specs.powerCurve[2] = {"5800", "385", "425.2"};
    specs.powerCurve[3] = {"6400", "340", "414.3"};
    specs.SetText(kMenuVehicle, 0, "3000");
    specs.SetText(kMenuVehicle, 1, "48");
    specs.SetText(kMenuVehicle, 2, "55");
    specs.SetText(kMenuVehicle, 3, "52.5");
    specs.SetText(kMenuVehicle, 6, "5.67");
    specs.SetText(kMenuVehicle, 16, "87.5");
    specs.SetText(kMenuVehicle, 17, "86");
    // Front type 0 reads as "Double A Arm with Coil Springs". The front track is the two half
    // tracks added up: 30.5 + 31.25 = 61.75, shown as 61.8.
    specs.SetText(kMenuFront, 55, "0");
    specs.SetText(kMenuFront, 39, "30.5");
    specs.SetText(kMenuFront, 48, "31.25");
    specs.SetText(kMenuFront, 34, "1100");
    specs.SetText(kMenuFront, 43, "950");
    specs.SetText(kMenuFront, 37, "-2.5");
    specs.SetText(kMenuFront, 46, "1.75");
    specs.SetText(kMenuRear, 0, "1");
    // The rear track works the same way: 30 + 30.5 gives 60.5.
    specs.SetText(kMenuRear, 2, "30");
    specs.SetText(kMenuRear, 10, "30.5");
    specs.SetText(kMenuRear, 1, "175");
    specs.SetText(kMenuRear, 9, "200");
  }
  // The temporary folder serves as the program folder, so the rear type names come from the combo
  // file written above.
  std::array<std::string, 4> Lines() const { return MainSummaryLines(specs, ProgramFolder(folder.Path())); }
};

TEST(MainSummary, FourLinesWithTheirExactTexts) {
  Fixture f;
  auto l = f.Lines();
  EXPECT_EQ(
      l[0],
      "Engine File: crate 602.qvk          350 cubic inches,\n410 ft lbs at 5000 RPM  and  425 HP at 5800 RPM ");
  EXPECT_EQ(
      l[1],
      "Weight: 3000 lbs    (48% rear, 55% left, 52.5% cross)\nAxle Ratio: 5.67          Rear Tires: 87.5\" and "
      "86\" circumference");
  EXPECT_EQ(
      l[2],
      "Front Susp. File: stock clip.qvk   Double A Arm with Coil Springs   Track: 61.8\"\nRt Spring: 1100  Lt "
      "Spring: 950        Rt Camber: -2.5  Lt Camber: 1.75");
  EXPECT_EQ(
      l[3],
      "Rear Susp. File: 3 link.qvk   for Truck Arms with Coil Springs\nTrack: 60.5\"      Lt Spring: 175  Rt "
      "Spring: 200");
}

TEST(MainSummary, SmallEngineShowsOneDecimal) {
  Fixture f;
  f.specs.powerCurve = {};
  f.specs.powerCurve[0] = {"3000", "62.4", "35.6"};
  f.specs.powerCurve[1] = {"5000", "80.25", "76.4"};
  f.specs.powerCurve[2] = {"6500", "75", "92.8"};
  EXPECT_EQ(f.Lines()[0].substr(f.Lines()[0].find('\n') + 1),
            "80.3 ft lbs at 5000 RPM  and  92.8 HP at 6500 RPM ");
  // Exactly 100 HP still counts as small.
  f.specs.powerCurve[2] = {"6500", "80.8", "100"};
  // Here the torque peak moves to 80.8 at 6500, and 100 HP is printed as "100.0", not rounded to a
  // whole number.
  EXPECT_EQ(f.Lines()[0].substr(f.Lines()[0].find('\n') + 1),
            "80.8 ft lbs at 6500 RPM  and  100.0 HP at 6500 RPM ");
}

// Type 3 on both ends switches the names to torsion bars and the rate labels from Spring to
// Torsion Bar, with the same numbers.
TEST(MainSummary, TorsionBarsNameTheirRates) {
  Fixture f;
  f.specs.SetText(kMenuFront, 55, "3");
  f.specs.SetText(kMenuRear, 0, "3");
  auto l = f.Lines();
  EXPECT_NE(l[2].find("   Double A Arm with Torsion Bars   Track:"), std::string::npos);
  EXPECT_NE(l[2].find("\nRt Torsion Bar: 1100  Lt Torsion Bar: 950"), std::string::npos);
  EXPECT_NE(l[3].find("   for Trailing Arms with Torsion Bars\n"), std::string::npos);
  EXPECT_NE(l[3].find("Lt Torsion Bar: 175  Rt Torsion Bar: 200"), std::string::npos);
}

TEST(MainSummary, NoRearTypeShowsNothingAfterFor) {
  Fixture f;
  // A rear index of -1 or an empty text each leave the name after "for " empty. So does 40, which
  // is past the four combo lines.
  for (const char* index : {"-1", ""}) {
    f.specs.SetText(kMenuRear, 0, index);
    EXPECT_EQ(f.Lines()[3].substr(0, f.Lines()[3].find('\n')), "Rear Susp. File: 3 link.qvk   for ") << index;
  }
  // An index past the end of the list names nothing either.
  f.specs.SetText(kMenuRear, 0, "40");
  EXPECT_EQ(f.Lines()[3].substr(0, f.Lines()[3].find('\n')), "Rear Susp. File: 3 link.qvk   for ");
}

// With no files and no curve, each file name reads "untitled" and each empty number prints as
// ".0". The torque line still names 4000 RPM, while the HP RPM is empty.
TEST(MainSummary, EmptyVehicle) {
  SpecStore specs;
  TempFolder folder;
  auto l = MainSummaryLines(specs, ProgramFolder(folder.Path()));
  EXPECT_EQ(l[0],
            "Engine File: untitled           cubic inches,\n.0 ft lbs at 4000 RPM  and  .0 HP at  RPM ");
  EXPECT_EQ(l[3].substr(0, l[3].find('\n')), "Rear Susp. File: untitled   for ");
}

// Boxes run engine, front, rear, then total vehicle, while the comments array is indexed by file
// kind. From the main screen only the vehicle box is editable. An edit to a locked box is dropped,
// and after AllowEditingAny edits wait for Ok to be stored and to mark the vehicle changed.
TEST(CommentsWindow, OnlyTheOpenersBoxIsEditableUntilAllowed) {
  SpecStore specs;
  specs.files[kKindEngine] = {"/e/Crate 602.QVK", "Crate 602.QVK"};
  specs.comments = {"vehicle note", "engine note", "front note", "rear note"};
  CommentsWindow w(specs, CommentsOpener::kMainScreen);
  EXPECT_EQ(w.BoxAt(0).label, "Engine Comments for:");
  EXPECT_EQ(w.BoxAt(0).fileName, "Crate 602.QVK");
  EXPECT_EQ(w.BoxAt(0).text, "engine note");
  EXPECT_EQ(w.BoxAt(1).label, "Front Suspension Comments for:");
  EXPECT_EQ(w.BoxAt(2).label, "Rear Suspension Comments for:");
  EXPECT_EQ(w.BoxAt(3).label, "Total Vehicle Comments for:");
  EXPECT_EQ(w.BoxAt(3).text, "vehicle note");
  EXPECT_FALSE(w.BoxAt(0).editable);
  EXPECT_TRUE(w.BoxAt(3).editable);

  w.Edit(0, "ignored");
  EXPECT_EQ(w.BoxAt(0).text, "engine note");
  w.AllowEditingAny();
  w.Edit(0, "new cam");
  EXPECT_EQ(specs.comments[kKindEngine], "engine note");  // nothing stored before OK
  w.Ok();
  EXPECT_EQ(specs.comments[kKindEngine], "new cam");
  EXPECT_EQ(specs.changed.vehicle, 1);
}

// Opened from results, every box is editable, and Ok with no edits leaves the change flag at 0.
// Opened from the rear screen, only the rear box (2) joins the editable ones; the vehicle box
// stays locked.
TEST(CommentsWindow, OpenedFromResultsAllFourEditableAndOkWithoutChangeKeepsFlag) {
  SpecStore specs;
  CommentsWindow w(specs, CommentsOpener::kResults);
  for (int i = 0; i < CommentsWindow::kBoxes; ++i) EXPECT_TRUE(w.BoxAt(i).editable);
  w.Ok();
  EXPECT_EQ(specs.changed.vehicle, 0);
  CommentsWindow rear(specs, CommentsOpener::kRear);
  EXPECT_TRUE(rear.BoxAt(2).editable);
  EXPECT_FALSE(rear.BoxAt(3).editable);
}

}  // namespace
}  // namespace ovw
