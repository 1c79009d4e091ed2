// The two roots: which files are read from the shipped data and which are the user's, and where
// an installed program finds each.
#include "core/program_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace ovw {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(ProgramFolder, ShippedFoldersAndUserFilesGoToTheirOwnRoots) {
  const ProgramFolder folder("/opt/ow/share", "/home/r/.local/share/ovalwright");
  struct Case {
    const char* relative;
    const char* expected;
  };
  const Case cases[] = {
      {"COMBO\\CMB1-0", "/opt/ow/share/COMBO/CMB1-0"},
      {"OVWHELP/HLPIMAIN.TXT", "/opt/ow/share/OVWHELP/HLPIMAIN.TXT"},
      {"TEXT/OVWMan4.pdf", "/opt/ow/share/TEXT/OVWMan4.pdf"},
      {"README.TXT", "/opt/ow/share/README.TXT"},
      // A vehicle written on another system may name its example engine in other letters.
      {"xengine\\GM-604-Crate", "/opt/ow/share/xengine/GM-604-Crate"},
      {"./XOVWDATA/Street-Stock", "/opt/ow/share/./XOVWDATA/Street-Stock"},
      {"OVWDATA\\My Street Stock", "/home/r/.local/share/ovalwright/OVWDATA/My Street Stock"},
      {"OVWCNFG35.QVK", "/home/r/.local/share/ovalwright/OVWCNFG35.QVK"},
      {"OVHISTRY/test1", "/home/r/.local/share/ovalwright/OVHISTRY/test1"},
      // Only a whole first name counts: these are the user's.
      {"TEXTS/notes", "/home/r/.local/share/ovalwright/TEXTS/notes"},
      {"COMBOS", "/home/r/.local/share/ovalwright/COMBOS"},
  };
  for (const Case& c : cases) EXPECT_EQ(folder.Path(c.relative), fs::path(c.expected)) << c.relative;
  EXPECT_TRUE(folder.SeparateRoots());
  EXPECT_FALSE(ProgramFolder("/x").SeparateRoots());
  EXPECT_EQ(ProgramFolder("/x").Path("COMBO/CMB1-0"), fs::path("/x/COMBO/CMB1-0"));
  EXPECT_EQ(ProgramFolder("/x").Path("OVWCNFG35.QVK"), fs::path("/x/OVWCNFG35.QVK"));
}

struct InstallLayout {
  TempFolder tmp;
  fs::path bin = tmp / "usr/bin";
  InstallLayout() {
    fs::create_directories(bin);
    fs::create_directories(tmp / "usr/share/ovalwright/COMBO");
  }
};

TEST(ProgramFolderFor, InstalledReadsTheShareFolderAndWritesTheXdgDataFolder) {
  InstallLayout l;
  const ProgramFolder f = ProgramFolderFor(l.bin, {"/data/home-xdg", "/home/racer"});
  EXPECT_EQ(f.ShippedRoot(), (l.tmp / "usr/share/ovalwright").lexically_normal());
  EXPECT_EQ(f.UserRoot(), fs::path("/data/home-xdg/ovalwright"));
}

TEST(ProgramFolderFor, WithoutAnAbsoluteXdgDataHomeTheUsualFolderUnderHomeIsUsed) {
  InstallLayout l;
  for (const char* xdg : {"", "relative/data"}) {
    EXPECT_EQ(ProgramFolderFor(l.bin, {xdg, "/home/racer"}).UserRoot(),
              fs::path("/home/racer/.local/share/ovalwright"))
        << xdg;
  }
}

TEST(ProgramFolderFor, WithNoHomeAtAllNothingIsWrittenElsewhere) {
  InstallLayout l;
  const ProgramFolder f = ProgramFolderFor(l.bin, {"", ""});
  EXPECT_FALSE(f.SeparateRoots());
  EXPECT_EQ(f.UserRoot(), f.ShippedRoot());
}

TEST(ProgramFolderFor, InstalledIntoTheHomesOwnPrefixBothRootsAreOneFolder) {
  // cmake --install --prefix ~/.local puts the shipped data where the user's files go; the
  // shipped names and the user's names never meet, so this is the one-folder layout.
  TempFolder home;
  fs::create_directories(home / ".local/bin");
  fs::create_directories(home / ".local/share/ovalwright/COMBO");
  const ProgramFolder f = ProgramFolderFor(home / ".local/bin", {"", home.Path().string()});
  EXPECT_FALSE(f.SeparateRoots());
  EXPECT_EQ(f.UserRoot(), home / ".local/share/ovalwright");
}

TEST(ProgramFolderFor, ABuildTreeOrAnyOtherFolderIsOneFolderAsBefore) {
  TempFolder tmp;
  fs::create_directories(tmp / "bin/COMBO");
  EXPECT_EQ(ProgramFolderFor(tmp / "bin", {"/data/xdg", "/home/racer"}).ShippedRoot(), tmp / "bin");
  EXPECT_FALSE(ProgramFolderFor(tmp / "bin", {"/data/xdg", "/home/racer"}).SeparateRoots());
  // A share/ovalwright without the shipped data is not an installation.
  fs::create_directories(tmp / "share/ovalwright/TEXT");
  EXPECT_FALSE(ProgramFolderFor(tmp / "bin", {"/data/xdg", "/home/racer"}).SeparateRoots());
  EXPECT_EQ(ProgramFolderFor(tmp / "nowhere", {"", "/home/racer"}).UserRoot(), tmp / "nowhere");
}

}  // namespace
}  // namespace ovw
