// Importing a Torqwell curve: which points reach the table, the two correction notes, every
// refusal, damaged files and the unattended form.
#include "sim/curve_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/text_file.h"
#include "core/text_number.h"
#include "support/scripted_dialogs.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;

// One dyno point as the helper writes it; RPM and torque go through PlainNumber, while HP is
// streamed as the raw double.
struct Pt {
  double rpm, torque, hp;
};

// A curve file as Torqwell writes it: one field a line.
EngineCurveFile Curve(const std::vector<Pt>& points, const std::string& weather = "29.92\n60\n0\n0",
                      const std::string& displacement = "358") {
  // Layout the reader expects: title line, displacement, the four weather fields of the weather
  // argument, then three lines (RPM, torque, HP) for each point. The default weather starts with
  // 29.92 and 60, the pair the summary names as standard dyno conditions.
  std::ostringstream out;
  out << "Torqwell - 358 Short Track\n" << displacement << "\n" << weather << "\n";
  for (const Pt& p : points)
    out << PlainNumber(p.rpm) << "\n" << PlainNumber(p.torque) << "\n" << p.hp << "\n";
  // Goes through SplitLines and ParseEngineCurve, so each import test covers the reader as well.
  return ParseEngineCurve(SplitLines(out.str()));
}

// Twenty points from 2000 to 6750 RPM: peak torque at point 10, peak HP at point 14.
std::vector<Pt> TwentyPoints() {
  std::vector<Pt> pts;
  for (int i = 0; i < 20; ++i) {
    double rpm = 2000 + 250 * i;
    // Worked numbers: i = 10 gives 4500 RPM at 400 ft lbs, the torque peak; i = 14 gives 5500 RPM
    // at 400 - 60 = 340 ft lbs and round(340 * 5500 / 5252) = 356 HP, the figures the summary text
    // below expects.
    double tq = i <= 10 ? 300 + 10 * i : 400 - 15 * (i - 10);
    pts.push_back({rpm, tq, std::round(tq * rpm / 5252)});
  }
  return pts;
}

// Takes the first n of the twenty points; n above 20 would run past the end of the vector.
std::vector<Pt> FirstPoints(int n) {
  std::vector<Pt> all = TwentyPoints();
  return {all.begin(), all.begin() + n};
}

// Both ends are inclusive: Range(6, 18) holds 13 values.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A row counts as filled only when its RPM text is non-empty; torque and HP texts are not looked
// at.
int FilledRows(const SpecStore& s) {
  int n = 0;
  for (const auto& row : s.powerCurve) n += !row.rpm.empty();
  return n;
}

// Twenty points become fourteen table rows: point 0, then points 6 to 18, with point 19 (6750 RPM)
// dropped. Row 1 is point 6 (2000 + 6 * 250 = 3500) and row 13 is point 18 (6500).
TEST(CurveImport, TwentyPointsKeepPointZeroAndSixToEighteen) {
  SpecStore specs;
  ScriptedDialogs dialogs;
  dialogs.Answering(Answer::Yes);
  CurveImportResult r = ImportEngineCurve(Curve(TwentyPoints()), specs, &dialogs, false);
  ASSERT_EQ(r.status, CurveImportStatus::kImported);
  EXPECT_EQ(r.pointsFound, 20);
  EXPECT_EQ(r.peakTorque.point, 10);
  EXPECT_EQ(r.peakHp.point, 14);
  std::vector<int> expected{0};
  for (int i : Range(6, 18)) expected.push_back(i);
  EXPECT_EQ(r.chosenPoints, expected);
  EXPECT_EQ(specs.powerCurve[0].rpm, "2000");
  EXPECT_EQ(specs.powerCurve[1].rpm, "3500");
  EXPECT_EQ(specs.powerCurve[13].rpm, "6500");
  EXPECT_EQ(specs.Text(kCubicInches), "358");
  EXPECT_EQ(specs.fileKind, kKindVehicle);
  // Exactly one dialog, the summary question, which the scripted Yes accepts.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].title, kCurveSummaryTitle);
  EXPECT_EQ(dialogs.Shown()[0].text,
            "Power Curve found of 20 RPMs for a 358 cubic inch engine with:\n\n"
            "    400  Peak Tq (ft lbs) @  4500 RPM\n\n"
            "    356 Peak HP              @  5500 RPM\n\n"
            "Power is corrected to 'Std Dyno: 29.92 & 60 deg F'.\n\n"
            "Do you want to use this power curve?");
}

TEST(CurveImport, PointsAtZeroRpmAreNotCounted) {
  std::vector<Pt> pts = TwentyPoints();
  // Point 3 is the 2750 RPM point, so checking every row for "2750" shows it was skipped rather
  // than written.
  pts[3].rpm = 0;
  pts[19].rpm = 0;
  SpecStore specs;
  ScriptedDialogs dialogs;
  dialogs.Answering(Answer::Yes);
  CurveImportResult r = ImportEngineCurve(Curve(pts), specs, &dialogs, false);
  EXPECT_EQ(r.pointsFound, 18);
  // rfind from position 0 can only match at the start, so this is a starts-with test on the
  // summary.
  EXPECT_EQ(r.summary.rfind("Power Curve found of 18 RPMs", 0), 0u);
  for (const auto& row : specs.powerCurve) EXPECT_NE(row.rpm, "2750");
}

// Up to fourteen points are all kept; at fifteen one point goes, and it is point 1 rather than the
// peak-HP point 14.
TEST(CurveImport, PointCountsDecideWhatIsKept) {
  struct Case {
    int points;
    std::vector<int> chosen;
  };
  const Case cases[] = {
      {1, {0}},
      {2, {0, 1}},
      {14, Range(0, 13)},
      {15, Join({0}, Range(2, 14))},  // the peak HP is the last point: it stays, point 1 goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    SpecStore specs;
    // With no dialogs the interactive form still imports, with no summary question to answer.
    CurveImportResult r = ImportEngineCurve(Curve(FirstPoints(c.points)), specs, nullptr, false);
    ASSERT_EQ(r.status, CurveImportStatus::kImported);
    EXPECT_EQ(r.chosenPoints, c.chosen);
    EXPECT_EQ(FilledRows(specs), static_cast<int>(c.chosen.size()));
  }
}

// A file whose only point has 0 RPM has no usable point; both forms refuse, show the refusal
// through the dialogs even when automatic, and leave the preset row and file kind as they were.
TEST(CurveImport, NoPointRefusedInBothForms) {
  for (bool automatic : {false, true}) {
    SpecStore specs;
    specs.powerCurve[0] = {"5000", "400", "381"};
    ScriptedDialogs dialogs;
    CurveImportResult r = ImportEngineCurve(Curve({{0, 400, 381}}), specs, &dialogs, automatic);
    EXPECT_EQ(r.status, CurveImportStatus::kRefused);
    EXPECT_TRUE(r.chosenPoints.empty());
    EXPECT_EQ(specs.powerCurve[0].rpm, "5000");
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kCurveRefusedText});
    EXPECT_EQ(specs.fileKind, kKindVehicle);
  }
}

// Test weather close to standard: the curve counts as corrected, the factor is exactly 1 and
// torque 300 goes into the table unchanged.
TEST(CurveImport, NotesAndCorrectionOfTestWeather) {
  SpecStore specs;
  CurveImportResult r =
      ImportEngineCurve(Curve(FirstPoints(3), "29.95\n61.4\n32\n-4"), specs, nullptr, false);
  EXPECT_TRUE(r.corrected);
  EXPECT_EQ(r.correctionFactor, 1.0);
  EXPECT_EQ(r.correctionNote, kCurveCorrectedNote);
  EXPECT_EQ(specs.powerCurve[0].torque, "300");

  // A hot day at altitude: the curve made there is weaker than at standard, so the table's
  // standard-condition torque comes out higher than the file's.
  r = ImportEngineCurve(Curve(FirstPoints(3), "29.10\n88\n55\n1200"), specs, nullptr, false);
  EXPECT_FALSE(r.corrected);
  EXPECT_EQ(r.correctionNote, kCurveNotCorrectedNote);
  EXPECT_LT(r.correctionFactor, 1.0);
  // The table holds file torque divided by the factor, formatted with no decimals, so a factor
  // below 1 raises the figure.
  EXPECT_EQ(specs.powerCurve[0].torque, FormatNumber(300 / r.correctionFactor, "#####0"));
  EXPECT_GT(NumericValue(specs.powerCurve[0].torque), 300);
  EXPECT_EQ(specs.fileKind, kKindVehicle);
}

TEST(CurveImport, SmallValuesKeepMoreDecimals) {
  SpecStore specs;
  ImportEngineCurve(Curve({{1000, 9.5, 1.81}, {2000, 99.54, 37.9}, {3000, 120.4, 68.77}}), specs, nullptr,
                    true);
  EXPECT_EQ(specs.powerCurve[0].torque, "9.50");
  EXPECT_EQ(specs.powerCurve[0].hp, "1.81");
  EXPECT_EQ(specs.powerCurve[1].torque, "99.5");
  EXPECT_EQ(specs.powerCurve[2].torque, "120");
}

// Each case breaks one rule; 39 against 400 is just over a tenfold gap in either direction.
// Displacement "350", row 0 and the file kind are preset so any write by a refused import would
// show.
TEST(CurveImport, EveryRefusalLeavesTheEngineAlone) {
  struct Case {
    const char* why;
    std::vector<Pt> points;
    std::string displacement;
  };
  const Case cases[] = {
      {"no displacement", {{5000, 400, 381}}, "0"},
      {"no torque anywhere", {{5000, 0, 381}, {6000, 0, 400}}, "358"},
      {"no HP anywhere", {{5000, 400, 0}}, "358"},
      {"peak below 500 RPM", {{450, 400, 300}}, "358"},
      {"torque ten times HP", {{5000, 400, 39}}, "358"},
      {"HP ten times torque", {{5000, 39, 400}}, "358"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SpecStore specs;
    specs.SetText(kCubicInches, "350");
    specs.powerCurve[0] = {"5000", "400", "381"};
    ScriptedDialogs dialogs;
    CurveImportResult r =
        ImportEngineCurve(Curve(c.points, "29.92\n60\n0\n0", c.displacement), specs, &dialogs, false);
    EXPECT_EQ(r.status, CurveImportStatus::kRefused);
    EXPECT_EQ(r.message, kCurveRefusedText);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kCurveRefusedText});
    EXPECT_EQ(specs.Text(kCubicInches), "350");
    EXPECT_EQ(specs.powerCurve[0].torque, "400");
    EXPECT_EQ(specs.fileKind, kKindVehicle);
  }
}

// Declining after the summary leaves the one preset row as the only filled row, so nothing was
// written before the question.
TEST(CurveImport, AnsweringNoChangesNothing) {
  SpecStore specs;
  specs.powerCurve[0] = {"5000", "400", "381"};
  ScriptedDialogs dialogs;
  dialogs.Answering(Answer::No);
  CurveImportResult r = ImportEngineCurve(Curve(TwentyPoints()), specs, &dialogs, false);
  EXPECT_EQ(r.status, CurveImportStatus::kDeclined);
  EXPECT_EQ(specs.powerCurve[0].rpm, "5000");
  EXPECT_EQ(FilledRows(specs), 1);
}

// This curve would hit two interactive refusals (displacement 0, torque over ten times HP); the
// automatic form imports it anyway and writes HP 39 as "39.0".
TEST(CurveImport, AutomaticFormAsksNothingAndTakesAnUnusualCurve) {
  SpecStore specs;
  ScriptedDialogs dialogs;  // any question fails the test
  CurveImportResult r =
      ImportEngineCurve(Curve({{5000, 400, 39}}, "29.92\n60\n0\n0", "0"), specs, &dialogs, true);
  EXPECT_EQ(r.status, CurveImportStatus::kImported);
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(specs.powerCurve[0].hp, "39.0");
}

// An imported curve sets the power-curve method to "2" and blanks both matched-example fields,
// whatever they held.
TEST(CurveImport, AnImportedCurveIsNoExampleEngine) {
  SpecStore specs;
  specs.SetText(kPowerCurveMethod, "4");
  specs.SetText(kMatchedExampleEngine, "358 Late Model");
  specs.SetText(kMatchedExampleMethod, "2");
  ImportEngineCurve(Curve(TwentyPoints()), specs, nullptr, false);
  EXPECT_EQ(specs.Text(kPowerCurveMethod), "2");
  EXPECT_EQ(specs.Text(kMatchedExampleEngine), "");
  EXPECT_EQ(specs.Text(kMatchedExampleMethod), "");
}

// Empty input, binary bytes, infinite numbers and a file cut off after an RPM line: each must be
// refused with a finite correction factor and no row written.
TEST(CurveImport, DamagedFilesNeverImportNonsense) {
  const std::vector<std::string> damaged[] = {
      {},
      {"\x01\x02\xff garbage", "\x7f"},
      {"Torqwell", "1e999", "29.92", "60", "0", "0", "5000", "1e999", "-1e999"},
      {"Torqwell", "358", "29.92", "60", "0", "0", "5000"},  // cut short after an RPM
  };
  for (const auto& lines : damaged) {
    SpecStore specs;
    CurveImportResult r = ImportEngineCurve(ParseEngineCurve(lines), specs, nullptr, false);
    EXPECT_EQ(r.status, CurveImportStatus::kRefused);
    EXPECT_TRUE(std::isfinite(r.correctionFactor));
    EXPECT_EQ(FilledRows(specs), 0);
  }
}

// Comma-separated fields with CRLF endings; the quoted title keeps its inner comma. Of 25 points
// only the first 20 are read: point 19 is 2000 + 200 * 19 = 5800 RPM with HP 300 + 19 = 319.
TEST(EngineCurveFile, ReadsCommaSeparatedFieldsAndAtMostTwentyPoints) {
  std::ostringstream out;
  out << "\"Torqwell - 406, Dirt\",406\r\n29.92,60,0,0\r\n";
  for (int i = 0; i < 25; ++i) out << 2000 + 200 * i << "," << 400 << "," << 300 + i << "\r\n";
  EngineCurveFile f = ParseEngineCurve(SplitLines(out.str()));
  EXPECT_EQ(f.title, "Torqwell - 406, Dirt");
  EXPECT_EQ(f.displacementText, "406");
  EXPECT_DOUBLE_EQ(f.barometer, 29.92);
  ASSERT_EQ(f.points.size(), 20u);
  EXPECT_EQ(f.points[19].rpmText, "5800");
  EXPECT_EQ(f.points[19].hpText, "319");
  // A missing file gives an empty optional rather than an empty curve.
  EXPECT_FALSE(ReadEngineCurveFile("/nonexistent/ENGCURVE.QVK").has_value());
}

}  // namespace
}  // namespace ovw
