// The shipped example libraries: every file reads without a message, and what the calculations
// and input checks need is there and believable.
#include <filesystem>
#include <set>

#include "core/power_curve.h"
#include "core/text_number.h"
#include "files/library.h"
#include "files/vehicle_file.h"
#include "files_fixture.h"

namespace ovw::test {
namespace {

namespace fs = std::filesystem;

// Only regular files are listed, sorted by path so the tests walk the examples in the same order
// each run.
std::vector<fs::path> Examples(int kind) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(fs::path(OVW_DATA_DIR) / ExampleFolderName(kind))) {
    if (e.is_regular_file()) out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

class ExamplesTest : public FilesTest {
 protected:
  ProgramFolder data{OVW_DATA_DIR};
  // Reads an example as the open command does; no message or question may appear.
  SpecStore Open(int kind, const fs::path& path) {
    SpecStore s;
    FilesState st;
    ScriptedDialogs d;
    FileContext c{data, s, st, d};
    ReadResult r = ReadSpecFile(c, kind, OpenMode::Open, path);
    EXPECT_TRUE(r.Ok()) << path;
    // Examples must already be in the current file version, so no conversion question can appear.
    EXPECT_EQ(r.version, FileVersion::Current) << path;
    EXPECT_TRUE(d.Shown().empty()) << path << ": " << (d.Shown().empty() ? "" : d.Shown()[0].text);
    EXPECT_FALSE(s.comments[kind].empty()) << path << " says what it is";
    // Previewing the same file must stay silent as well.
    auto preview = PreviewFile(c, kind, path);
    EXPECT_TRUE(preview) << path;
    EXPECT_TRUE(d.Shown().empty()) << path;
    return s;
  }
};

// Each filled row needs RPM of at least 500 and HP close to torque × RPM / 5252, within 1% of HP
// or 0.06; for example 400 torque at 5252 RPM needs HP between 396 and 404.
void ExpectBelievableCurve(const PowerCurveTable& curve, const std::string& where) {
  int rows = 0;
  for (const auto& row : curve) {
    if (row.rpm.empty()) continue;
    ++rows;
    double rpm = NumericValue(row.rpm), tq = NumericValue(row.torque), hp = NumericValue(row.hp);
    EXPECT_GE(rpm, 500) << where;
    EXPECT_NEAR(hp, tq * rpm / 5252, std::max(0.06, hp * 0.01)) << where << " at " << row.rpm;
  }
  // A believable curve has 10 to 14 filled rows, and its peak HP comes at a higher RPM than its
  // peak torque.
  EXPECT_GE(rows, 10) << where;
  EXPECT_LE(rows, 14) << where;
  PowerCurvePeaks p = PeaksOf(curve);
  EXPECT_GT(p.rpmAtPeakHp, p.rpmAtPeakTorque) << where;
}

TEST_F(ExamplesTest, Engines) {
  auto files = Examples(kKindEngine);
  EXPECT_GE(files.size(), 10u);
  for (const auto& f : files) {
    SpecStore s = Open(kKindEngine, f);
    EXPECT_GT(s.Value(1, 1), 0) << f;
    ExpectBelievableCurve(s.powerCurve, f.string());
  }
}

TEST_F(ExamplesTest, FrontsCoverEveryType) {
  auto files = Examples(kKindFront);
  EXPECT_GE(files.size(), 6u);
  std::set<int> types;
  for (const auto& f : files) {
    SpecStore s = Open(kKindFront, f);
    // The front type is the pick index of spec 55 of menu 3; type 2 needs fewer placed points than
    // the others.
    int type = s.PickIndex(3, 55);
    types.insert(type);
    for (int spec : {34, 37, 39, 43, 46, 48})
      EXPECT_FALSE(Trim(s.Text(3, spec)).empty()) << f << " spec " << spec;
    // The points the solver places: A, E, F on both sides for every type; B to D for arms.
    std::vector<int> needed = {0, 8, 4, 12, 5, 13, 16, 24, 20, 28, 21, 29};
    if (type != 2) needed.insert(needed.end(), {1, 9, 2, 10, 3, 11, 17, 25, 18, 26, 19, 27, 6, 7, 22, 23});
    for (int spec : needed) EXPECT_FALSE(s.Text(3, spec).empty()) << f << " spec " << spec;
    // Specs 39 and 48 add up to the front track that the preview shows (31.5 + 32.25 gives "Track:
    // 63.8" in the library test).
    EXPECT_GT(s.Value(3, 39) + s.Value(3, 48), 40) << f;
    if (type != 2) {
      EXPECT_GT(s.Value(3, 2), s.Value(3, 3)) << f << ": the lower ball joint is outboard of its pivot";
    }
  }
  EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ExamplesTest, RearsCoverEveryType) {
  auto files = Examples(kKindRear);
  EXPECT_GE(files.size(), 9u);
  std::set<int> types;
  for (const auto& f : files) {
    SpecStore s = Open(kKindRear, f);
    // The rear type is the pick index of spec 0 of menu 4, and the examples must cover all nine
    // values from 0 to 8.
    int type = s.PickIndex(4, 0);
    types.insert(type);
    for (int spec : {1, 2, 9, 10}) EXPECT_GT(s.Value(4, spec), 0) << f << " spec " << spec;
    for (int spec : {3, 11}) {
      if (type != 2) {
        EXPECT_GT(s.Value(4, spec), 0) << f << " spec " << spec;
      }
    }
    if (type == 2) {
      for (int spec : {12, 13, 14, 15, 16}) EXPECT_GT(s.Value(4, spec), 0) << f << " spec " << spec;
    }
    if (type != 2 && type != 7 && type != 8) {
      EXPECT_GE(s.Value(4, 6), 6) << f;
      EXPECT_GE(s.Value(4, 14), 10) << f;
    }
  }
  EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ExamplesTest, VehiclesHoldEverySpecTheCalculationsRead) {
  auto files = Examples(kKindVehicle);
  EXPECT_GE(files.size(), 8u);
  for (const auto& f : files) {
    SpecStore s = Open(kKindVehicle, f);
    const std::string where = f.filename().string();
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(s.comments[k].empty()) << where;
    EXPECT_LT(s.comments[0].size(), 400u) << where;
    EXPECT_GT(s.Value(1, 1), 0) << where;
    ExpectBelievableCurve(s.powerCurve, where);
    for (int spec = 0; spec <= 19; ++spec) {
      if (IsPickList(2, spec)) {
        EXPECT_GE(s.PickIndex(2, spec), 0) << where << " (2, " << spec << ")";
      } else {
        EXPECT_FALSE(s.Text(2, spec).empty()) << where << " (2, " << spec << ")";
      }
    }
    // The four corner weights come from the total weight W and three percentages; with W 3000 and
    // all three at 50 each corner is 3000 × 0.5 / 2 = 750, and every corner must stay positive.
    double W = s.Value(2, 0), r = s.Value(2, 1) / 100, l = s.Value(2, 2) / 100, x = s.Value(2, 3) / 100;
    for (double corner : {W * (1 - r + l - x) / 2, W * (1 - r - l + x) / 2, W * (r + l + x - 1) / 2,
                          W * (1 + r - l - x) / 2}) {
      EXPECT_GT(corner, 0) << where;
    }
    EXPECT_GE(s.PickIndex(2, 14), 0);
    EXPECT_LE(s.PickIndex(2, 14), 4);
    EXPECT_GT(s.Value(2, 19), 50) << where;
    for (int spec : {34, 39, 43, 48}) EXPECT_FALSE(Trim(s.Text(3, spec)).empty()) << where;
    EXPECT_GE(s.PickIndex(4, 0), 0) << where;
    for (int spec : {1, 2, 3, 9, 10, 11}) {
      if (s.PickIndex(4, 0) != 2 || (spec != 3 && spec != 11)) {
        EXPECT_FALSE(Trim(s.Text(4, spec)).empty()) << where << " rear " << spec;
      }
    }
    // The front and rear tracks may differ by at most 5 in total, and each front side by at most 4
    // from its rear counterpart.
    double front = s.Value(3, 39) + s.Value(3, 48), rear = s.Value(4, 2) + s.Value(4, 10);
    EXPECT_LE(std::abs(front - rear), 5) << where;
    EXPECT_LE(std::abs(s.Value(3, 39) - s.Value(4, 10)), 4) << where;
    EXPECT_LE(std::abs(s.Value(3, 48) - s.Value(4, 2)), 4) << where;
    // Running conditions: weather, a track that fits, driver styles.
    EXPECT_EQ(s.PickIndex(5, 0), 0) << where;
    for (int spec = 1; spec <= 4; ++spec) EXPECT_FALSE(s.Text(5, spec).empty()) << where;
    EXPECT_GE(s.PickIndex(5, 5), 0);
    EXPECT_LE(s.PickIndex(5, 5), 8);
    double length = s.Value(5, 8), infield = s.Value(5, 9);
    // Length minus π times the infield, halved, must leave more than 100 for each straight; length
    // 1760 and infield 400 leave about 252.
    EXPECT_GT((length - 3.1416 * infield) / 2, 100) << where << ": the straights";
    EXPECT_GE(s.Value(5, 10), 0);
    EXPECT_GE(s.PickIndex(5, 11), 1);
    EXPECT_LE(s.PickIndex(5, 11), 7);
    // Specs 12 and 13 of menu 5 must hold the index one below that of spec 11.
    EXPECT_EQ(s.PickIndex(5, 12), s.PickIndex(5, 11) - 1) << where;
    EXPECT_EQ(s.PickIndex(5, 13), s.PickIndex(5, 11) - 1) << where;
    // The components it names are example files with the same specs.
    for (int kind = 1; kind < 4; ++kind) {
      ASSERT_TRUE(fs::exists(s.files[kind].path)) << where << " names " << s.files[kind].path;
      SpecStore component = Open(kind, s.files[kind].path);
      SlotRange range = FileSlots(kind);
      for (int slot = range.first; slot < range.first + range.count; ++slot) {
        EXPECT_EQ(component.Slot(slot), s.Slot(slot)) << where << " slot " << slot;
      }
      EXPECT_EQ(component.comments[kind], s.comments[kind]) << where;
      if (kind == kKindEngine) {
        EXPECT_EQ(component.powerCurve, s.powerCurve) << where;
      }
    }
  }
}

TEST_F(ExamplesTest, NamesAreUsableFileNames) {
  for (int kind = 0; kind < 4; ++kind) {
    for (const auto& f : Examples(kind)) {
      std::string name = f.filename().string();
      // With kNoResponse, CheckName shows nothing and gives the name back unchanged when it is
      // usable.
      EXPECT_EQ(CheckName(name, kNoResponse, dialogs), name);
    }
  }
}

}  // namespace
}  // namespace ovw::test
