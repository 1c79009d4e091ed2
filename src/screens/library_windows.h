// The program's own library windows as models: the open window (file list by name or date, the
// preview of the chosen file, Open with the question about unsaved changes, Delete, Advanced)
// and the save window (the new name, its checks, Advanced), plus the removable-media commands of
// the File menu. The windows in src/ui lay them out and forward clicks here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/help_tips.h"
#include "files/library.h"
#include "files/saving.h"
#include "screens/app_state.h"

namespace ovw {

inline constexpr char kListByNameCaption[] = "List Alphabetically (typical listing)";
inline constexpr char kListByDateCaption[] = "List by Date Last Changed";
inline constexpr char kAllFilesFilter[] = "All Files (*)";
inline constexpr char kOpenAFileTitle[] = "Open a File";
inline constexpr char kSaveAFileTitle[] = "Save a File";

// The file routines' view of the program state.
FileContext FileContextOf(AppState& state);

// True when the component of this kind has changes not saved yet (the vehicle changed flag for
// a vehicle, the component's own flag otherwise).
bool HasUnsavedChanges(const SpecStore& specs, int kind);

// "Update Current File before Opening New <name>": asked before a file replaces a component
// with unsaved changes. Yes opens the save window, and the caller goes on only when that saved;
// No goes on at once; Cancel stops. True when the caller may go on.
bool SaveChangesBeforeReplacing(AppState& state, int kind, const std::string& dialogName);

// Opens a file of the kind into the specs (open mode open); true when it was read.
bool OpenSpecFile(AppState& state, int kind, const std::filesystem::path& path);

class OpenLibraryWindow {
 public:
  OpenLibraryWindow(AppState& state, int kind, bool examples);

  std::string Caption() const;      // "Open Vehicle File"
  std::string ChosenTitle() const;  // "Chosen Vehicle File:" and the chosen file's name
  std::string CountText() const;    // "12 Vehicles in Library"
  std::string PreviewTip() const;   // the preview box's text until a file is chosen
  std::string DialogName() const;   // "Vehicle", "Ex Front Susp" ...
  bool DeleteVisible() const;       // user library, Experienced level
  bool AdvancedVisible() const;

  // The window appeared: help tip 18 the first time.
  void Shown(TipDisplay* tips);
  // The window closes: help tip 19 the first time the example engine library closes.
  void Closing(TipDisplay* tips);

  LibraryOrder Order() const { return order_; }
  void SetOrder(LibraryOrder order);
  void Refresh();
  const std::vector<LibraryEntry>& Entries() const { return entries_; }

  // Single click: reads the file for its preview, leaving the specs alone. False (and nothing
  // chosen) when the file can not be read.
  bool Choose(int index);
  int Chosen() const { return chosen_; }
  const std::optional<PreviewText>& Preview() const { return preview_; }

  // Open (or a double click after Choose): true when the file was opened and the window closes.
  bool Open();
  // Delete: the warning (No is the default), then the file leaves the library.
  void Delete();
  // Advanced: the system's open window in the library folder; the file chosen is opened. True
  // when a file was opened.
  bool Advanced();

 private:
  AppState& state_;
  int kind_;
  bool examples_;
  LibraryOrder order_ = LibraryOrder::ByName;
  std::vector<LibraryEntry> entries_;
  int chosen_ = -1;
  std::optional<PreviewText> preview_;
};

class SaveLibraryWindow {
 public:
  SaveLibraryWindow(AppState& state, int kind);

  std::string Caption() const;      // "Save Vehicle File"
  std::string NameLabel() const;    // "New Vehicle Name:"
  std::string Explanation() const;  // "Enter a New Vehicle Name and click on OK. ..."
  std::string OfferedName() const;  // the current display name
  bool AdvancedVisible() const;     // hidden in Beginner level

  void Shown(TipDisplay* tips);  // help tip 18 (its save text) the first time

  // OK with the typed name: saved (the window closes), kept open, or closed without saving.
  SaveDialogResult Ok(const std::string& typedName);
  // Advanced: the system's save window in any folder. True when saved.
  bool Advanced();
  // The file the last save wrote.
  const std::filesystem::path& SavedPath() const { return saved_; }

 private:
  AppState& state_;
  int kind_;
  std::filesystem::path saved_;
};

// Removable media stand where the old program had a floppy or CD drive letter: the folder where
// this system mounts them for the user (/media/<user>, /run/media/<user>, /media), else the home
// folder.
std::filesystem::path RemovableMediaFolder(const std::string& homeFolder, const std::string& userName);

inline constexpr char kCdWritingNote[] =
    "Saving to a CD drive is not possible unless you have a Writable CD drive and have formatted the CD correctly "
    "using the Writable CD drive's software.";

// "Open from Floppy Disk/CD": the system's open window in the media folder; the vehicle chosen
// is opened (after the question about unsaved changes). True when opened.
bool OpenVehicleFromRemovable(AppState& state, const std::filesystem::path& mediaFolder);
// "Save to Floppy Disk/CD": the CD note for a drive letter after "B", then the system's save
// window offering the vehicle's name; the name is checked (an empty or refused name asks again)
// and the vehicle written without path lines. The vehicle keeps its library name. True when saved.
bool SaveVehicleToRemovable(AppState& state, const std::filesystem::path& mediaFolder);

}  // namespace ovw
