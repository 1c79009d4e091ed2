// Widget tests of the library windows, the tip window, the help window, File Seek and the
// Windows-commands summary, offscreen.
#include "ui/library_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "screens/app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "tip_closer.h"
#include "ui/file_seek_window.h"
#include "ui/help_window.h"
#include "ui/tip_window.h"
#include "ui/windows_commands_window.h"

namespace ovw {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

// Each test gets a temporary copy of the shipped data as its program folder, with dialogs scripted
// so that no message box blocks.
struct Fixture {
  TempFolder tmp;
  ScriptedDialogs dialogs;
  AppState state;
  Fixture() {
    tmp.WithShippedData();
    state.core.folder = ProgramFolder(tmp.Path());
    state.ports.dialogs = &dialogs;
  }
};

TEST(LibraryDialogs, OpenWindowListsTheExampleVehiclesAndPreviewsOne) {
  Fixture f;
  OpenLibraryDialog dialog(f.state, kKindVehicle, true, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open Ex Vehicle File"));
  int examples = 0;
  // Only regular files count, as the list is expected to show one row per example file, and no
  // subfolders.
  for (const auto& e : std::filesystem::directory_iterator(f.tmp / "XOVWDATA"))
    examples += e.is_regular_file();
  ASSERT_GT(examples, 0);
  ASSERT_EQ(dialog.List()->count(), examples);
  EXPECT_EQ(dialog.CountLine()->text(),
            QString::number(examples) + QStringLiteral(" Ex Vehicles in Library"));
  // The example library, opened with true, hides Delete and Advanced, and Open stays disabled
  // until a row is chosen.
  EXPECT_TRUE(dialog.DeleteButton()->isHidden());
  EXPECT_TRUE(dialog.AdvancedButton()->isHidden());
  EXPECT_FALSE(dialog.OpenButton()->isEnabled());

  const QString name = dialog.List()->item(0)->text();
  dialog.ChooseRow(0);
  EXPECT_EQ(dialog.ChosenTitle()->text(), QStringLiteral("Chosen Ex Vehicle File:  ") + name);
  EXPECT_TRUE(dialog.FirstPreviewBlock()->text().startsWith(QStringLiteral("Preview: \n\nHP: ")));
  EXPECT_TRUE(dialog.FirstPreviewBlock()->text().contains(QStringLiteral("Wt: ")));
  EXPECT_TRUE(dialog.SecondPreviewBlock()->text().contains(QStringLiteral("LF: ")));
  EXPECT_TRUE(dialog.OpenButton()->isEnabled());
  // Choosing a row only fills the preview; no vehicle file is recorded as open yet.
  EXPECT_TRUE(f.state.core.specs.files[kKindVehicle].path.empty());  // a preview opens nothing

  // Sorting by date rebuilds the list: the count stays the same, each row then holds a run of
  // three spaces, and the earlier choice is dropped, so Open is disabled again.
  dialog.ByDateButton()->setChecked(true);
  EXPECT_EQ(dialog.List()->count(), examples);
  EXPECT_TRUE(dialog.List()->item(0)->text().contains(QStringLiteral("   ")));
  EXPECT_FALSE(dialog.OpenButton()->isEnabled());

  dialog.ChooseRow(0);
  // Open with a chosen row accepts the dialog and records the vehicle file's path.
  dialog.OpenButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(f.state.core.specs.files[kKindVehicle].path.empty());
}

TEST(LibraryDialogs, EnterOnAFileOpensItAsADoubleClickDoes) {
  Fixture f;
  test::TipCloser closer;  // the library's help tip opens with the window the first time
  OpenLibraryDialog dialog(f.state, kKindVehicle, true, nullptr);
  dialog.show();
  ASSERT_GT(dialog.List()->count(), 1);
  // The arrow keys choose; Enter opens the chosen file.
  dialog.List()->setCurrentRow(0);
  QTest::keyClick(dialog.List(), Qt::Key_Down);
  const QString name = dialog.List()->currentItem()->text();
  // Return on the list must accept the dialog just as a double-click would.
  QTest::keyClick(dialog.List(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(f.state.core.specs.files[kKindVehicle].displayName, name.toStdString());
}

TEST(LibraryDialogs, UserLibraryOffersDeleteAndAdvanced) {
  Fixture f;
  // Passing false gives the user's own library, which shows Delete and Advanced.
  OpenLibraryDialog dialog(f.state, kKindRear, false, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open Rear Susp File"));
  EXPECT_FALSE(dialog.DeleteButton()->isHidden());
  EXPECT_FALSE(dialog.AdvancedButton()->isHidden());
  // Delete with no row chosen shows one message and deletes nothing.
  dialog.DeleteButton()->click();
  EXPECT_EQ(f.dialogs.Messages(), std::vector<std::string>{"No Rear Susp selected to delete"});
}

TEST(LibraryDialogs, SaveWindowSavesUnderTheTypedName) {
  Fixture f;
  // A current engine file named "old" is set up so the name box starts filled with it.
  f.state.core.specs.files[kKindEngine] = {(f.tmp / "ENGINE/old").string(), "old"};
  SaveLibraryDialog dialog(f.state, kKindEngine, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Engine File"));
  EXPECT_EQ(dialog.NameBox()->text(), QStringLiteral("old"));
  // A name containing '?' is refused with one message, and the dialog stays open.
  dialog.NameBox()->setText(QStringLiteral("bad?name"));
  dialog.OkButton()->click();
  EXPECT_EQ(f.dialogs.Messages().size(), 1u);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  dialog.NameBox()->setText(QStringLiteral("358 for the mile"));
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The accepted name is used as the file name in the ENGINE folder and as the displayed name.
  EXPECT_TRUE(std::filesystem::exists(f.tmp / "ENGINE/358 for the mile"));
  EXPECT_EQ(f.state.core.specs.files[kKindEngine].displayName, "358 for the mile");
}

TEST(TipWindowTest, ButtonsAndTheTickBox) {
  ScriptedDialogs dialogs;
  // A plain tip shows OK only; its Help button shows the tip's help text as a message.
  TipWindow plain(TipFor(kTipMainHelpMenu), dialogs, {}, nullptr);
  EXPECT_EQ(plain.windowTitle(), QStringLiteral("Ovalwright v3.5 Tip"));
  EXPECT_EQ(plain.OkButton()->text(), QStringLiteral("OK"));
  EXPECT_TRUE(plain.NoButton()->isHidden());
  EXPECT_EQ(plain.DontShowAgain()->text(), QStringLiteral("Don't show this again"));
  plain.HelpButton()->click();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], TipHelpText(kTipMainHelpMenu));
  plain.DontShowAgain()->setChecked(true);
  plain.OkButton()->click();
  EXPECT_EQ(plain.Answer().button, TipButton::kOk);
  EXPECT_TRUE(plain.Answer().dontShowAgain);

  // The intro tip asks a question, so its OK button reads Yes and a No button is shown.
  TipWindow intro(TipFor(kTipIntroToChangingSpecs), dialogs, {}, nullptr);
  EXPECT_EQ(intro.windowTitle(), QStringLiteral("Intro to Changing Specs?"));
  EXPECT_EQ(intro.OkButton()->text(), QStringLiteral("Yes"));
  EXPECT_FALSE(intro.NoButton()->isHidden());
  intro.NoButton()->click();
  EXPECT_EQ(intro.Answer().button, TipButton::kNo);
  EXPECT_FALSE(intro.Answer().dontShowAgain);
}

TEST(HelpWindowTest, ShowsTheMainScreenPage) {
  // The help page is read from the source data folder, not from a temporary copy.
  auto page = ReadHelpPage(ProgramFolder(OVW_DATA_DIR), kHelpPageMainScreen);
  ASSERT_TRUE(page.has_value());
  HelpWindow window(*page, nullptr);
  EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("Help on the Main Screen")));
  EXPECT_TRUE(window.PageText().contains(QStringLiteral("Find Best Gear Ratio")));
}

TEST(WindowsCommandsWindowTest, MockMenuWithLabelsAndPointers) {
  WindowsCommandsWindow window(nullptr);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Summary of Windows Commands"));
  bool intro = false;
  for (auto* l : window.findChildren<QLabel*>())
    intro = intro || l->text() == QString::fromUtf8(kWindowsCommandsIntro);
  EXPECT_TRUE(intro);
  // The mock menu carries nine pointers.
  EXPECT_EQ(window.Pointers().size(), 9u);
  bool typeList = false;
  for (auto* l : window.findChildren<QLabel*>())
    typeList = typeList || l->text().contains(QStringLiteral("Use Specs Below"));
  EXPECT_TRUE(typeList);
}

TEST(FileSeekWindowTest, OneHitIsUsedAtOnce) {
  TempFolder tmp;
  // A single file is written, so the search below finds exactly one hit.
  tmp.Write("tools/viewer/evince", "x");
  ScriptedDialogs dialogs;
  ProgramFolder folder(tmp.Path());
  FileSeekWindow window({"PDF viewer", {"evince"}, false}, dialogs, folder, nullptr);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("File Seek"));
  // The root box offers "/" as its first choice.
  EXPECT_EQ(window.RootBox()->itemText(0), QStringLiteral("/"));
  // The root is narrowed to the temporary tools folder, so the search stays inside the test's
  // files.
  window.RootBox()->setCurrentText(QString::fromStdString((tmp / "tools").string()));
  window.SearchButton()->click();
  // With one hit the result is taken and the dialog accepted, with no list to choose from.
  ASSERT_TRUE(window.Result().has_value());
  EXPECT_EQ(*window.Result(), (tmp / "tools/viewer/evince").string());
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace ovw
