// Libraries, saves and stored component paths when the shipped data and the user's folder are
// two folders, as in an installed program: examples are read from the shipped data and never
// written, everything the user saves lands in the user's folder.
#include <gtest/gtest.h>

#include "core/program_folder.h"
#include "files/file_kinds.h"
#include "files/library.h"
#include "files/saving.h"
#include "files/vehicle_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace ovw {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDialogs;
using test::TempFolder;

class TwoRootsTest : public ::testing::Test {
 protected:
  TempFolder shipped;
  TempFolder home;
  ProgramFolder folder{shipped.Path(), home / "ovalwright"};
  SpecStore specs;
  FilesState files;
  ScriptedDialogs dialogs;
  FileContext ctx{folder, specs, files, dialogs};
};

TEST_F(TwoRootsTest, EveryKindHasItsExamplesInTheShippedDataAndItsLibraryInTheUsersFolder) {
  for (int kind : {kKindVehicle, kKindEngine, kKindFront, kKindRear}) {
    EXPECT_EQ(LibraryFolder(folder, kind, true), shipped / ExampleFolderName(kind)) << kind;
    EXPECT_EQ(LibraryFolder(folder, kind, false), home / "ovalwright" / UserFolderName(kind)) << kind;
    // Stored paths name the same folders whichever root they are in.
    EXPECT_EQ(ResolveStoredPath(folder, kind, ExampleFolderName(kind) + "\\A"),
              shipped / ExampleFolderName(kind) / "A")
        << kind;
    EXPECT_EQ(ResolveStoredPath(folder, kind, UserFolderName(kind) + "\\A"),
              home / "ovalwright" / UserFolderName(kind) / "A")
        << kind;
  }
  EXPECT_EQ(ResolveStoredPath(folder, kKindEngine, ""), home / "ovalwright/ENGINE/Untitled");
}

TEST_F(TwoRootsTest, FirstStartMakesTheEmptyUserLibrariesAndListingExamplesWritesNothing) {
  ASSERT_TRUE(CreateUserLibraries(folder));
  for (const char* name : {"OVWDATA", "ENGINE", "FRONT", "REAR"}) {
    EXPECT_TRUE(fs::is_directory(home / "ovalwright" / name)) << name;
    EXPECT_TRUE(fs::is_empty(home / "ovalwright" / name)) << name;
  }
  EXPECT_TRUE(ListLibrary(folder, kKindFront, true, LibraryOrder::ByName).empty());
  EXPECT_TRUE(fs::is_empty(shipped.Path()));
}

TEST_F(TwoRootsTest, SavingAnExampleGoesToTheSameNameInTheUsersLibrary) {
  shipped.Write("XOVWDATA/Street-Stock", "the example\r\n");
  shipped.Write("xfront/Old-Strut", "an older example\r\n");
  struct Case {
    int kind;
    std::string stored;
    fs::path target;
  };
  const Case cases[] = {
      {kKindVehicle, (shipped / "XOVWDATA/Street-Stock").string(), home / "ovalwright/OVWDATA/Street-Stock"},
      {kKindEngine, "XENGINE\\GM-602-Crate", home / "ovalwright/ENGINE/GM-602-Crate"},
      {kKindFront, (shipped / "xfront/Old-Strut").string(), home / "ovalwright/front/Old-Strut"},
      {kKindRear, (home / "ovalwright/REAR/Mine").string(), home / "ovalwright/REAR/Mine"},
      // An example folder somewhere else (a copied disk) keeps its neighbouring library.
      {kKindEngine, "/media/disk/XENGINE/Borrowed", "/media/disk/ENGINE/Borrowed"},
  };
  for (const Case& c : cases) {
    specs.files[c.kind] = {c.stored, FileNameOf(c.stored)};
    EXPECT_EQ(LibrarySaveTarget(folder, specs, c.kind), c.target) << c.stored;
  }

  specs.files[kKindVehicle] = {(shipped / "XOVWDATA/Street-Stock").string(), "Street-Stock"};
  ASSERT_EQ(SaveVehicleToLibrary(ctx), WriteStatus::Ok);
  EXPECT_EQ(shipped.Read("XOVWDATA/Street-Stock"), "the example\r\n");
  EXPECT_TRUE(fs::exists(home / "ovalwright/OVWDATA/Street-Stock"));
  EXPECT_FALSE(fs::exists(shipped / "OVWDATA"));
}

}  // namespace
}  // namespace ovw
