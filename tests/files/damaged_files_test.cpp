// Damaged and hostile files: truncated, lines doubled or missing, wild numbers, binary noise,
// a line of a million characters, LF or CR alone. Each reads by the rules or is refused with
// the message and nothing changed; none crashes or hangs, and no preview shows NaN or inf.
#include <filesystem>
#include <random>

#include "core/text_file.h"
#include "files/library.h"
#include "files/saving.h"
#include "files/vehicle_file.h"
#include "files_fixture.h"

namespace ovw::test {
namespace {

using DamagedFilesTest = FilesTest;

// Every line, the last one included, gets the line end, as a saved file has.
std::string Join(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string out;
  for (const auto& l : lines) out += l + end;
  return out;
}

// The items a preview computes (peaks, RPM range, track) never show NaN or inf; stored texts
// are shown as they are.
bool ShowsNoNumberFault(const PreviewText& t) {
  // Both preview columns are joined so every labelled line of either column is checked on its own.
  for (const std::string& line : SplitLines(t.first + "\r\n" + t.second)) {
    bool computed = false;
    for (const char* label : {"HP: ", "RPM: ", "PkTq:", "PkHP:", "@ RPM: ", "Track: "}) {
      // rfind at position 0 is a starts-with test; only these labelled lines hold computed
      // numbers.
      if (line.rfind(label, 0) == 0) computed = true;
    }
    // The engine preview's RPM range line carries no leading label, so it is found by its middle
    // text.
    if (line.find(" RPMs from ") != std::string::npos) computed = true;
    if (!computed) continue;
    for (const char* bad : {"nan", "inf", "NaN", "Inf"}) {
      if (line.find(bad) != std::string::npos) return false;
    }
  }
  return true;
}

// Variants of a good file's lines.
std::vector<std::pair<std::string, std::string>> Variants(const std::vector<std::string>& good) {
  std::vector<std::pair<std::string, std::string>> out;
  // The cuts mix fixed line counts with the file's last lines; any cut beyond the file's length is
  // skipped.
  for (size_t cut : {size_t{0}, size_t{1}, size_t{2}, size_t{40}, size_t{191}, size_t{192}, size_t{233},
                     size_t{235}, good.size() - 3, good.size() - 1}) {
    if (cut > good.size()) continue;
    out.push_back({"truncated at line " + std::to_string(cut),
                   Join(std::vector<std::string>(good.begin(), good.begin() + cut))});
  }
  std::string whole = Join(good);
  // Half the text plus three bytes ends somewhere inside a line, not on a line end.
  out.push_back({"cut inside a line", whole.substr(0, whole.size() / 2 + 3)});
  for (size_t at : {size_t{1}, size_t{20}, size_t{200}, good.size() - 6}) {
    if (at >= good.size()) continue;
    auto doubled = good;
    doubled.insert(doubled.begin() + at, good[at]);
    out.push_back({"line doubled at " + std::to_string(at), Join(doubled)});
    auto missing = good;
    missing.erase(missing.begin() + at);
    out.push_back({"line missing at " + std::to_string(at), Join(missing)});
  }
  // Each wild text replaces every line except the header and the lines holding "-9999", so those
  // lines stay where the reader expects them.
  for (const char* wild : {"1e400", "-1e400", "99999999999999999999999999", "-5", "abc", "nan", "inf", "-0",
                           "1e-400", "\xff\xfe", " "}) {
    auto w = good;
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] != "-9999") w[i] = wild;
    }
    out.push_back({std::string("every value ") + wild, Join(w)});
  }
  auto longLine = good;
  if (longLine.size() > 5) longLine[5] = std::string(1000000, '7');
  out.push_back({"a line of a million characters", Join(longLine)});
  out.push_back({"one line of a million characters", std::string(1000000, 'x')});
  // A fixed seed makes the binary noise the same on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string noise;
  for (int i = 0; i < 20000; ++i) noise += static_cast<char>(rng() & 0xFF);
  out.push_back({"binary noise", noise});
  // Keeping the good header lets the noise get past the first-line check into the reader proper.
  out.push_back({"header then binary noise", good[0] + "\r\n" + noise});
  out.push_back({"LF alone", Join(good, "\n")});
  out.push_back({"CR alone", Join(good, "\r")});
  out.push_back({"LF CR", Join(good, "\n\r")});
  return out;
}

TEST_F(DamagedFilesTest, NeverCrashAndRefusalsChangeNothing) {
  FillStore(specs);
  const SpecStore filled = specs;
  for (int kind = 0; kind < 4; ++kind) {
    for (SaveMode save : {SaveMode::SaveAs, SaveMode::History}) {
      // The history save form is only made for the vehicle kind.
      if (save == SaveMode::History && kind != kKindVehicle) continue;
      for (const auto& [name, text] : Variants(FileLines(filled, kind, save))) {
        tmp.Write("damaged", text);
        for (OpenMode mode : {OpenMode::Open, OpenMode::Preview, OpenMode::History, OpenMode::WorkingCopy}) {
          SpecStore s = filled;
          // A mixed pattern of changed flags makes any reset or change on refusal show in the
          // comparison below.
          s.changed = {1, 0, 1, 0};
          const SpecStore before = s;
          FilesState st;
          ScriptedDialogs d;
          FileContext c{folder, s, st, d};
          HistoryResultsTable results{};
          ReadResult r = ReadSpecFile(c, kind, mode, tmp.Path() / "damaged", &results);
          const std::string where = "kind " + std::to_string(kind) + ", " + name;
          if (r.status == ReadStatus::Refused) {
            EXPECT_EQ(s.Slots(), before.Slots()) << where;
            EXPECT_EQ(s.powerCurve, before.powerCurve) << where;
            EXPECT_EQ(s.comments, before.comments) << where;
            EXPECT_EQ(s.files, before.files) << where;
            EXPECT_EQ(s.changed, before.changed) << where;
            // Only Open and History refuse with a message; Preview and WorkingCopy refuse without
            // one.
            bool loud = mode == OpenMode::Open || mode == OpenMode::History;
            EXPECT_EQ(d.Messages().size(), loud ? 1u : 0u) << where;
          } else {
            // Anything that is not refused must read as Ok without showing any dialog.
            EXPECT_EQ(r.status, ReadStatus::Ok) << where;
            EXPECT_TRUE(d.Shown().empty()) << where;
          }
          if (mode == OpenMode::Preview && r.Ok()) {
            EXPECT_TRUE(ShowsNoNumberFault(MakePreviewText(st.preview))) << where;
          }
        }
      }
    }
  }
}

TEST_F(DamagedFilesTest, LineEndsDoNotMatter) {
  FillStore(specs);
  auto lines = FileLines(specs, kKindVehicle, SaveMode::LibrarySave);
  std::vector<SpecStore> stores;
  for (const char* end : {"\r\n", "\n", "\r"}) {
    tmp.Write("v", Join(lines, end));
    SpecStore s;
    FileContext c{folder, s, files, dialogs};
    ASSERT_TRUE(ReadSpecFile(c, kKindVehicle, OpenMode::Open, tmp.Path() / "v").Ok());
    stores.push_back(s);
  }
  // The same file with CRLF, LF or CR line ends must give identical stores.
  EXPECT_EQ(stores[0].Slots(), stores[1].Slots());
  EXPECT_EQ(stores[0].Slots(), stores[2].Slots());
  EXPECT_EQ(stores[0].comments, stores[2].comments);
  EXPECT_EQ(stores[0].files, stores[1].files);
}

TEST_F(DamagedFilesTest, TruncatedCurrentFileReadsWhatItHolds) {
  FillStore(specs, "new");
  auto lines = FileLines(specs, kKindVehicle, SaveMode::LibrarySave);
  lines.resize(101);  // header and slots 0 to 99
  tmp.Write("v", Join(lines));
  SpecStore s;
  FillStore(s, "old");
  FileContext c{folder, s, files, dialogs};
  ASSERT_TRUE(ReadSpecFile(c, kKindVehicle, OpenMode::Open, tmp.Path() / "v").Ok());
  // A truncated file sets the slots it holds and leaves later slots and the curve as they were,
  // yet comments and the display name are reset.
  EXPECT_EQ(s.Slot(99), "new99.1");
  EXPECT_EQ(s.Slot(100), "old100.2");  // not in the file: kept
  EXPECT_EQ(s.powerCurve[0].rpm, "old2000");
  EXPECT_EQ(s.comments[0], "");
  EXPECT_EQ(s.files[1].displayName, "Untitled");
}

TEST_F(DamagedFilesTest, OldFilesWithWildValues) {
  for (const char* wild : {"1e300", "-1e300", "1e400", "abc", "-7", "\x01\x02"}) {
    std::string text = "\r\n";
    for (int k = 1; k <= 184; ++k) {
      std::string v = wild;
      if (k == 2) v = "3000";
      if (k == 3) v = "0.4";
      if (k == 38) v = "Y";
      text += v + "\r\n";
    }
    tmp.Write("old", text);
    SpecStore s;
    FilesState st;
    ScriptedDialogs d;
    // The wild text is also what gets typed if the reader asks a question while reading.
    d.Typing(wild);
    FileContext c{folder, s, st, d};
    ASSERT_TRUE(ReadSpecFile(c, kKindVehicle, OpenMode::Open, tmp.Path() / "old").Ok()) << wild;
    EXPECT_FALSE(s.Text(1, 1).empty()) << wild;
    auto preview = PreviewFile(c, kKindVehicle, tmp.Path() / "old");
    ASSERT_TRUE(preview) << wild;
    EXPECT_TRUE(ShowsNoNumberFault(*preview)) << wild;
  }
}

TEST_F(DamagedFilesTest, HugeOrForeignFilesAreRefusedBeforeTheyAreSplit) {
  FillStore(specs);
  const std::string good = Join(FileLines(specs, kKindVehicle, SaveMode::LibrarySave));
  const struct {
    const char* name;
    std::string text;
    ReadStatus status;
  } cases[] = {
      {"our file", good, ReadStatus::Ok},
      {"line ends past the limit", std::string(kMaxSpecFileBytes + 2, '\n'), ReadStatus::Refused},
      {"our header, padded past the limit", good + std::string(kMaxSpecFileBytes, ' '), ReadStatus::Refused},
      {"a foreign first line", "GIF89a" + std::string(1000, '\n'), ReadStatus::Refused},
  };
  for (const auto& c : cases) {
    tmp.Write("big", c.text);
    EXPECT_EQ(ReadSpecFileText(tmp.Path() / "big").status, c.status) << c.name;
    SpecStore s;
    FilesState st;
    ScriptedDialogs d;
    FileContext fc{folder, s, st, d};
    EXPECT_EQ(ReadSpecFile(fc, kKindVehicle, OpenMode::Open, tmp.Path() / "big").status, c.status) << c.name;
    if (c.status == ReadStatus::Refused) {
      ASSERT_EQ(d.Messages().size(), 1u) << c.name;
      // Each refusal shows exactly one message, the not-our-file text.
      EXPECT_EQ(d.Messages()[0], kNotOurFileMessage) << c.name;
    }
  }
  // A file that does not exist is Unreadable, not Refused.
  EXPECT_EQ(ReadSpecFileText(tmp.Path() / "missing").status, ReadStatus::Unreadable);
}

}  // namespace
}  // namespace ovw::test
