// Library folders, listings, previews, name check and path test (see library.h).
#include "files/library.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>
#include <system_error>

#include "core/power_curve.h"
#include "core/text_number.h"
#include "files/vehicle_file.h"

namespace ovw {

namespace fs = std::filesystem;

namespace {

// Every preview line ends with this, and both blocks open with two of them so that their items
// line up row by row.
constexpr char kNewLine[] = "\r\n";
constexpr char kTempSuffix[] = ".tmp~";  // left by an interrupted write; not a library file

struct ListedFile {
  LibraryEntry entry;
  fs::file_time_type time;
  long key = 0;
};

std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Moves the file-clock time onto the system clock and then into the local calendar; if localtime_r
// fails, the entry's year, month and day stay as they were.
void SetDate(LibraryEntry& entry, fs::file_time_type time) {
  std::time_t t =
      std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
          std::chrono::file_clock::to_sys(time)));
  std::tm local{};
  if (localtime_r(&t, &local)) {
    entry.year = local.tm_year + 1900;
    entry.month = local.tm_mon + 1;
    entry.day = local.tm_mday;
  }
}

// Number of characters of a UTF-8 text (bytes that do not continue a character).
size_t CharacterCount(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) {
    // A byte of the form 10xxxxxx continues the previous character, so "é" (two bytes) counts once
    // and a 256-byte name made of such letters counts 128.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Cutting just before the lead byte of character count + 1 never splits a multi-byte letter;
      // with count 0 this gives "" at the first byte, and a text of count or fewer characters
      // comes back whole.
      if (seen == count) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

std::string Whole(double value) { return FormatNumber(value, "####0"); }

// A blank slot gives -1, which no type number matches, so the vehicle and front previews show
// their double A-arm label and the rear preview shows "Simple 4 Link".
int PickValue(const std::string& text) {
  if (Trim(text).empty()) return -1;
  return RoundHalfEven(NumericValue(text));
}

std::string VersionMark(FileVersion version) {
  switch (version) {
    case FileVersion::V11:
      return " v1.1";
    case FileVersion::V12:
      return " v1.2";
    default:
      return "";
  }
}

PreviewText VehiclePreview(const PreviewStore& pv) {
  PreviewText t;
  PowerCurvePeaks peaks = PeaksOf(pv.Curve());
  t.first = "Preview: " + VersionMark(pv.version) + kNewLine + kNewLine + "HP: " + Whole(peaks.peakHp) +
            kNewLine + "RPM: " + Whole(peaks.rpmAtPeakHp) + kNewLine + "Wt: " + pv.Text(kVehicleWeight) +
            kNewLine + "Axle: " + pv.Text(kAxleRatio) + kNewLine +
            "RtCirc: " + pv.Text(kRightRearCircumference);
  std::string type;
  // A version 1.1 import carries no suspension; otherwise type 2 and type 1 pick the straight-axle
  // and strut labels, and any other value picks the double A-arm label.
  if (pv.version == FileVersion::V11) {
    type = "No Susp";
  } else {
    int front = PickValue(pv.Text(kFrontSuspensionType));
    type = front == 2 ? "Strat Axle" : front == 1 ? "McPhrsnStrt" : "Dbl A Arm";
  }
  t.second = std::string(kNewLine) + kNewLine + type + kNewLine + "LF: " + pv.Text(kLeftFrontSpringRate) +
             kNewLine + "RF: " + pv.Text(kRightFrontSpringRate) + kNewLine +
             "LR: " + pv.Text(kLeftRearSpringRate) + kNewLine + "RR: " + pv.Text(kRightRearSpringRate);
  t.comment = pv.comments[kKindVehicle];
  return t;
}

PreviewText EnginePreview(const PreviewStore& pv) {
  PreviewText t;
  PowerCurveTable curve = pv.Curve();
  const TorqueCurve prepared = PreparePowerCurve(curve);
  // The count shown is one less than the prepared curve's n; when that is zero or below, both ends
  // of the RPM range show 0 instead of being asked of the curve.
  int points = prepared.n - 1;
  double low = points > 0 ? prepared.LowestEnteredRpm() : 0;
  double high = points > 0 ? prepared.HighestEnteredRpm() : 0;
  t.first = std::string("Preview: ") + kNewLine + kNewLine + std::to_string(points) + " RPMs from " +
            Whole(low) + " - " + Whole(high) + kNewLine + "CID: " + pv.Text(kCubicInches);
  // Small engines keep a decimal, as the main screen's summary does.
  const char* pattern = prepared.peakHp > 100 ? "####0" : "###0.0";
  t.second = std::string(kNewLine) + kNewLine + "PkTq:    " + FormatNumber(prepared.peakTorque, pattern) +
             kNewLine + "@ RPM: " + Whole(prepared.rpmAtPeakTorque) + kNewLine +
             "PkHP:    " + FormatNumber(prepared.peakHp, pattern) + kNewLine +
             "@ RPM: " + Whole(prepared.rpmAtPeakHp);
  t.comment = pv.comments[kKindEngine];
  return t;
}

PreviewText FrontPreview(const PreviewStore& pv) {
  PreviewText t;
  std::string type;
  if (pv.version == FileVersion::RollCentre) {
    type = "Roll Center File";
  } else {
    int front = PickValue(pv.Text(kFrontSuspensionType));
    type = front == 1 ? "McPhrsn" : front == 2 ? "Strat Axle" : "Dbl AArm";
  }
  t.first = std::string("Preview: ") + kNewLine + kNewLine + "Type: " + type + kNewLine +
            "RtUprLen: " + pv.Text(kRightUpperArmLength) + kNewLine +
            "RtUprAngl: " + pv.Text(kRightUpperArmAngle) + kNewLine +
            "RtCamber: " + pv.Text(kRightFrontCamber);
  // Each side's slot holds that side's share of the track, so the preview sums them: right 30.0
  // and left 30.5 show "60.5".
  double track = NumericValue(pv.Text(kRightFrontTrack)) + NumericValue(pv.Text(kLeftFrontTrack));
  t.second = std::string(kNewLine) + kNewLine + "Track: " + FormatNumber(track, "###.0") + kNewLine +
             "LtUprLen: " + pv.Text(kLeftUpperArmLength) + kNewLine +
             "LtUprAngl: " + pv.Text(kLeftUpperArmAngle) + kNewLine +
             "LtCamber: " + pv.Text(kLeftFrontCamber);
  t.comment = pv.comments[kKindFront];
  return t;
}

PreviewText RearPreview(const PreviewStore& pv) {
  static const char* const kTypes[] = {"TrlArms/Coils", "TrkArms/Coils", "Leaf Springs", "TrlArms/TBars",
                                       "TrkArms/TBars", "TrlArm/JLaddr", "TrkArm/JLaddr"};
  PreviewText t;
  int rear = PickValue(pv.Text(kRearSuspensionType));
  // Numbers 0 to 6 index the table; any other number, including -1 for a blank slot, shows "Simple
  // 4 Link".
  std::string type = (rear >= 0 && rear <= 6) ? kTypes[rear] : "Simple 4 Link";
  t.first = std::string("Preview: ") + kNewLine + kNewLine + "Type: " + type + kNewLine +
            "L Spring: " + pv.Text(kLeftRearSpringRate) + kNewLine + "L Track: " + pv.Text(kLeftRearTrack);
  t.second = std::string(kNewLine) + kNewLine + "R Spring: " + pv.Text(kRightRearSpringRate) + kNewLine +
             "R Track: " + pv.Text(kRightRearTrack);
  t.comment = pv.comments[kKindRear];
  return t;
}

}  // namespace

fs::path LibraryFolder(const ProgramFolder& folder, int kind, bool examples) {
  // Example libraries sit under the shipped root and user libraries under the user's root, each in
  // a folder named for the kind.
  return examples ? folder.ShippedRoot() / ExampleFolderName(kind) : folder.UserRoot() / UserFolderName(kind);
}

bool EnsureLibraryFolder(const ProgramFolder& folder, int kind, bool examples) {
  fs::path dir = LibraryFolder(folder, kind, examples);
  std::error_code ec;
  // The example libraries are shipped and never written, not even an empty folder.
  if (!examples && !fs::exists(dir, ec)) fs::create_directories(dir, ec);
  // Errors are collected in ec instead of being thrown; the result only says whether a folder is
  // there afterwards, so a missing example library gives false.
  return fs::is_directory(dir, ec);
}

bool CreateUserLibraries(const ProgramFolder& folder) {
  bool ok = true;
  // The call comes before && so that every kind is attempted even after one fails; written the
  // other way round, the first failure would skip the rest.
  for (int kind : {kKindVehicle, kKindEngine, kKindFront, kKindRear})
    ok = EnsureLibraryFolder(folder, kind, false) && ok;
  return ok;
}

std::vector<LibraryEntry> ListLibrary(const ProgramFolder& folder, int kind, bool examples,
                                      LibraryOrder order) {
  // Its result is not needed here: a folder that still cannot be opened leaves the iterator's
  // error set and the list empty.
  EnsureLibraryFolder(folder, kind, examples);
  std::vector<ListedFile> files;
  std::error_code ec;
  for (fs::directory_iterator it(LibraryFolder(folder, kind, examples), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code fileEc;
    // Subfolders and entries whose status cannot be read are left out.
    if (!it->is_regular_file(fileEc)) continue;
    ListedFile f;
    f.entry.name = it->path().filename().string();
    if (EndsWith(f.entry.name, kTempSuffix)) continue;
    f.entry.path = it->path();
    f.time = it->last_write_time(fileEc);
    if (!fileEc) SetDate(f.entry, f.time);
    // Month times 40 outweighs any day (at most 31), and a year's 1000 outweighs any month and day
    // together (at most 511), so a larger key is always a later day; an entry without a date gets
    // -1970000 and sorts last.
    f.key = (f.entry.year - 1970) * 1000L + f.entry.month * 40L + f.entry.day;
    files.push_back(std::move(f));
  }
  if (order == LibraryOrder::ByName) {
    // Case is ignored first; names that differ only in case then follow their byte order, so the
    // order stays fixed whatever order the folder listing gives.
    std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
      std::string la = Lower(a.entry.name), lb = Lower(b.entry.name);
      return la != lb ? la < lb : a.entry.name < b.entry.name;
    });
  } else {
    // Newest day first; within a day the later change first, then by name.
    std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
      if (a.key != b.key) return a.key > b.key;
      // Equal keys mean the same local day, so the exact change times decide the order within it.
      if (a.time != b.time) return a.time > b.time;
      return a.entry.name < b.entry.name;
    });
  }
  std::vector<LibraryEntry> out;
  out.reserve(files.size());
  for (ListedFile& f : files) {
    LibraryEntry& e = f.entry;
    if (order == LibraryOrder::ByDate) {
      e.listText = std::to_string(e.month) + "/" + std::to_string(e.day) + "/" + std::to_string(e.year) +
                   "   " + e.name;
    } else {
      e.listText = e.name;
    }
    out.push_back(std::move(e));
  }
  return out;
}

std::string LibraryCountText(size_t count, int kind, bool examples) {
  return std::to_string(count) + " " + OpenDialogName(kind, examples) + "s in Library";
}

std::string PreviewTipText(int kind, bool examples) {
  std::string name = OpenDialogName(kind, examples);
  return "Tip: Single click on a " + name +
         " name to 'choose it' for possible Opening or Deleting. A 'preview' of that " + name +
         " will be given in this frame.  Double click on a " + name +
         " name to immediately Open it without a preview.";
}

PreviewText MakePreviewText(const PreviewStore& preview) {
  switch (preview.kind) {
    case kKindVehicle:
      return VehiclePreview(preview);
    case kKindEngine:
      return EnginePreview(preview);
    case kKindFront:
      return FrontPreview(preview);
    case kKindRear:
      return RearPreview(preview);
    default:
      return {};
  }
}

// Relies on ReadSpecFile in preview mode filling ctx.files.preview; the text is built from that
// store, not from the read's result.
std::optional<PreviewText> PreviewFile(FileContext& ctx, int kind, const fs::path& path) {
  ReadResult r = ReadSpecFile(ctx, kind, OpenMode::Preview, path);
  if (!r.Ok()) {
    // Clearing keeps an earlier file's preview values from being shown for this unreadable file.
    ctx.files.preview.Clear();
    return std::nullopt;
  }
  return MakePreviewText(ctx.files.preview);
}

std::string CheckName(const std::string& name, const std::string& kindText, Dialogs& dialogs) {
  // The comparison is by content: any kindText equal to "no response" silences every message and
  // question below.
  const bool quiet = kindText == kNoResponse;
  // Blanks alone would make a file whose name looks empty in every list.
  if (name.find_first_not_of(" \t") == std::string::npos) {
    if (!quiet) dialogs.Message("", BlankNameText(kindText), Icon::Warning);
    return kInvalidNameMarker;
  }
  // The characters are tried in this order and the first one present is the one named, so "a/b?"
  // reports "/".
  for (char c : std::string("\\/:|><*?\"")) {
    if (name.find(c) == std::string::npos) continue;
    if (!quiet) {
      dialogs.Message("", "The name you entered:\r\n\r\n      " + name +
                              "\r\n\r\nCan not be used because it contains this character:\r\n\r\n      " +
                              std::string(1, c) + "\r\n\r\nEnter a different name.");
    }
    return kInvalidNameMarker;
  }
  // The length is counted in characters, not bytes; a quiet check gives "" here instead of the
  // invalid-name marker.
  if (CharacterCount(name) >= 256) {
    if (quiet) return "";
    // The cut keeps twelve whole characters, so a multi-byte letter is never split in half.
    std::string cut = FirstCharacters(name, 12);
    Answer a =
        dialogs.Ask(kindText + " Name Had To Be Changed",
                    "To possibly be a valid " + kindText + " Name, your entry had to be changed to:\r\n\r\n" +
                        "        " + cut + "\r\n\r\nDo you want to use this name?",
                    Buttons::YesNoCancel, Answer::Yes);
    // Yes is the default button; No and Cancel both end with "", which differs from the
    // invalid-name marker.
    return a == Answer::Yes ? cut : "";
  }
  return name;
}

bool PathUsableForSave(const fs::path& path) {
  const std::string full = path.native();
  const std::string name = path.filename().native();
  // A path that ends in a separator has an empty file name and is refused.
  if (name.empty() || name == "." || name == "..") return false;
  // NAME_MAX bounds the name in bytes, and PATH_MAX counts the terminating NUL, so the full path
  // must be shorter than it.
  if (full.find('\0') != std::string::npos || name.size() > NAME_MAX || full.size() >= PATH_MAX) return false;
  std::error_code ec;
  fs::path parent = path.parent_path();
  if (parent.empty()) parent = ".";
  if (!fs::is_directory(parent, ec)) return false;
  // An existing file counts as usable, since the save will replace it; only a folder in the way is
  // refused.
  if (fs::exists(path, ec)) return !fs::is_directory(path, ec);
  // Trying to make the file asks the file system itself; the trial file is removed at once.
  int fd = ::open(full.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(full.c_str());
    return true;
  }
  // Only a name the system refuses is an invalid name; other failures (no permission, a full
  // disk) are reported by the write itself.
  return !(errno == ENAMETOOLONG || errno == ENOENT || errno == ENOTDIR || errno == EINVAL ||
           errno == EILSEQ || errno == EISDIR);
}

std::string BlankNameText(const std::string& kindText) {
  return "The name you entered is empty or only blanks, and can not be used.\r\n\r\nEnter a " + kindText +
         " Name.";
}

std::string InvalidFileNameText() {
  return "You have entered an invalid file name.\r\n\r\n"
         "File names must be from 1 to 255 characters long (a letter with an accent counts as two), and can not be "
         "\".\" or \"..\".\r\n\r\n"
         "Names must not include these characters:\r\n\r\n"
         "/ \\ : | < > * ? \"";
}

void ShowInvalidFileName(Dialogs& dialogs) {
  dialogs.Message("Invalid File Name", InvalidFileNameText(), Icon::Warning);
}

}  // namespace ovw
