// The libraries of vehicles and components: their folders, the file lists by name and by date,
// the preview texts of the open dialog, the check of a typed name and the test of a path before
// saving. The dialog windows themselves live above this layer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/files_state.h"
#include "platform/ports.h"

namespace ovw {

// The user library (OVWDATA, ENGINE, FRONT, REAR) in the user's folder or the example library
// (XOVWDATA, ...) in the shipped data, of a kind.
std::filesystem::path LibraryFolder(const ProgramFolder& folder, int kind, bool examples);
// Makes a user library folder when it does not exist (an example library is only looked at);
// false when it is not a folder afterwards.
bool EnsureLibraryFolder(const ProgramFolder& folder, int kind, bool examples);
// Makes the user's folder with its four empty libraries, as on the first start of an installed
// program; false when one of them could not be made.
bool CreateUserLibraries(const ProgramFolder& folder);

enum class LibraryOrder {
  ByName,  // "List Alphabetically (typical listing)"
  ByDate,  // "List by Date Last Changed": newest first, "m/d/yyyy   name"
};

struct LibraryEntry {
  std::string name;  // file name
  std::filesystem::path path;
  int year = 0, month = 0, day = 0;  // date last changed, local time
  std::string listText;              // the line the list shows
};

// Every file of the library folder (made when missing), in the order asked for.
std::vector<LibraryEntry> ListLibrary(const ProgramFolder& folder, int kind, bool examples,
                                      LibraryOrder order);

// "12 Vehicles in Library", "3 Ex Engines in Library".
std::string LibraryCountText(size_t count, int kind, bool examples);
// The preview box's text until a file is chosen.
std::string PreviewTipText(int kind, bool examples);

// The open dialog's preview of the highlighted file: two blocks of items and the file's
// comment (the text of every line ends in CR LF except the last).
struct PreviewText {
  std::string first;
  std::string second;
  std::string comment;
};
PreviewText MakePreviewText(const PreviewStore& preview);
// Reads the file in preview mode (the specs, comments and changed flags stay as they are) and
// builds its preview; nothing when the file is unreadable or not a file of this kind.
std::optional<PreviewText> PreviewFile(FileContext& ctx, int kind, const std::filesystem::path& path);

// Result of the name check for a name that can not be used.
inline constexpr char kInvalidNameMarker[] = "-~~~999";
// Kind text that asks the name check for no messages or questions.
inline constexpr char kNoResponse[] = "no response";

// Checks a typed name: an empty name or one of blanks only is refused with BlankNameText
// ("-~~~999"); a name with \ / : | > < * ? or a double quote is refused with a message
// naming the character ("-~~~999"); a name of 256 characters or more is cut to its first 12
// and offered in "<kind> Name Had To Be Changed" (Yes takes it, No and Cancel give "").
// With kindText "no response" nothing is shown: "-~~~999" or "" as above.
std::string CheckName(const std::string& name, const std::string& kindText, Dialogs& dialogs);
// "The name you entered is empty or only blanks, ..." for the kind text ("Vehicle").
std::string BlankNameText(const std::string& kindText);

// The file-system test before a save: false when this system can not have a file of that name
// there (an empty name, "." or "..", more than 255 bytes, a NUL, a folder that does not exist,
// a path too long, a folder in the way).
bool PathUsableForSave(const std::filesystem::path& path);
// The "Invalid File Name" warning with this system's rules.
void ShowInvalidFileName(Dialogs& dialogs);
std::string InvalidFileNameText();

}  // namespace ovw
