// The main window's commands: the buttons across the top, the documents of the Help menu, the
// printer setup and the refresh after the vehicle on the screen was replaced. The work itself is
// done by the MainCommands model.
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "screens/engine_import.h"
#include "screens/library_windows.h"
#include "screens/torqwell_exchange.h"
#include "ui/conditions_screen_window.h"
#include "ui/corner_jacking_window.h"
#include "ui/engine_program_window.h"
#include "ui/engine_screen_window.h"
#include "ui/file_seek_window.h"
#include "ui/front_screen_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/match_screen_window.h"
#include "ui/qt_printer.h"
#include "ui/qt_text.h"
#include "ui/rear_screen_window.h"
#include "ui/results_controller.h"
#include "ui/tip_window.h"
#include "ui/vehicle_screen_window.h"

namespace ovw {

// Completes the hooks that only this window can supply before MainCommands gets them. A lap
// calculation given by the caller is kept, while the help-page and vehicle-replaced hooks are
// always set to this window's own.
MainCommandHooks MainWindow::CompleteHooks(MainCommandHooks hooks) {
  // Without a calculation of its own, More Reports calculates as the Calculate button does.
  if (!hooks.calculateLapTimes) {
    // results_ is checked when the hook runs, so More Reports does nothing if no results
    // controller exists at that moment.
    hooks.calculateLapTimes = [this] {
      if (results_) results_->CalculateLapTimes();
    };
  }
  // Help pages are opened from the program folder through the shared dialogs port, with this
  // window as their parent.
  hooks.showHelpPage = [this](const std::string& page) {
    ShowHelpPage(state_.core.folder, *state_.ports.dialogs, page, this);
  };
  hooks.vehicleReplaced = [this] { RefreshAfterVehicleChange(); };
  return hooks;
}

// Decides which command buttons are enabled. Only the best-gear command depends on a hook, so an
// empty findBestGearRatio disables that one button. Any index not listed here gives false.
bool MainWindow::CommandAvailable(int index) const {
  switch (index) {
    case kCmdOpenLibrary:
    case kCmdSaveToLibrary:
    case kCmdQuit:
    case kCmdHelp:
      return true;
    case kCmdCalculate:  // run by the results controller
    case kCmdCornerWeights:
      return true;
    case kCmdBestGear:
      return static_cast<bool>(commandHooks_.findBestGearRatio);
    case kCmdMatch:
    case kCmdTorqwell:  // shown only while Torqwell started this session
      return true;
    default:
      return false;
  }
}

void MainWindow::WireCommandButtons() {
  // The menu is parented to this window, so Qt deletes it with the window.
  libraryMenu_ = new QMenu(this);
  libraryMenu_->setObjectName(QStringLiteral("VehicleLibraryMenu"));
  // The first entry passes true and the second false, one for each of the two captions.
  connect(libraryMenu_->addAction(Q(kOpenExampleVehicleCaption)), &QAction::triggered, this,
          [this] { commands_.OpenVehicleLibrary(true); });
  connect(libraryMenu_->addAction(Q(kOpenMyVehiclesCaption)), &QAction::triggered, this,
          [this] { commands_.OpenVehicleLibrary(false); });

  // The small menu opens when the mouse button is released over the button.
  connect(commandButtons_[kCmdOpenLibrary], &QPushButton::clicked, this, [this] {
    // Each command stores the comment box first, so the text being typed is kept with the vehicle
    // before the command runs.
    StoreComment();
    QPushButton* b = commandButtons_[kCmdOpenLibrary];
    // The popup is placed at the button's lower-left corner in screen coordinates, so the menu
    // drops down just below the button.
    libraryMenu_->popup(b->mapToGlobal(QPoint(0, b->height())));
  });
  connect(commandButtons_[kCmdSaveToLibrary], &QPushButton::clicked, this, [this] {
    StoreComment();
    commands_.SaveVehicleToLibrary();
  });
  connect(commandButtons_[kCmdCornerWeights], &QPushButton::clicked, this, [this] {
    StoreComment();
    // The summary is redrawn once ShowCornerJacking returns, so any weights it changed are shown.
    ShowCornerJacking(state_, this);
    RefreshSummary();
  });
  connect(commandButtons_[kCmdBestGear], &QPushButton::clicked, this, [this] {
    StoreComment();
    commands_.FindBestGearRatio();
  });
  connect(commandButtons_[kCmdTorqwell], &QPushButton::clicked, this, &MainWindow::ReturnToTorqwell);
  connect(commandButtons_[kCmdHelp], &QPushButton::clicked, this, [this] {
    QtTipDisplay tips(*state_.ports.dialogs, this, {menuBar()});
    commands_.Help(&tips, true);
  });
}

// Like the other Open...Screen methods, this first stores the comment and closes any open spec
// screen. The new screen is made only if that close succeeded, which keeps at most one spec screen
// open.
void MainWindow::OpenEngineScreen() {
  if (PrepareSpecScreen()) ShowSpecScreen(new EngineScreenWindow(state_, this));
}

void MainWindow::OpenFrontScreen() {
  if (PrepareSpecScreen()) ShowSpecScreen(new FrontScreenWindow(state_, this));
}

void MainWindow::OpenRearScreen() {
  if (PrepareSpecScreen()) ShowSpecScreen(new RearScreenWindow(state_, this));
}

// True when no spec screen was open or the open one agreed to close. False leaves the old screen
// in place, and the caller then makes nothing.
bool MainWindow::PrepareSpecScreen() {
  StoreComment();
  return CloseSpecScreen();
}

void MainWindow::ShowSpecScreen(SpecScreenWindow* screen) {
  // With WA_DeleteOnClose, closing the screen deletes it. That emits destroyed and nulls the
  // QPointer specScreen_.
  screen->setAttribute(Qt::WA_DeleteOnClose);
  // Back on the main window, its summary shows what the screen changed.
  connect(screen, &QObject::destroyed, this, [this] {
    // ending_ is set during the exit sequence, so screens destroyed along with the window do not
    // refresh a window that is being torn down.
    if (!ending_) RefreshAfterVehicleChange();
  });
  specScreen_ = screen;
  screen->show();
  screen->activateWindow();
}

void MainWindow::OpenVehicleScreen() {
  if (PrepareSpecScreen()) ShowSpecScreen(new VehicleScreenWindow(state_, this));
}

void MainWindow::OpenConditionsScreen() {
  state_.core.specs.fileKind = kKindVehicle;
  if (!PrepareSpecScreen()) return;
  // The callback handed to the conditions screen runs the lap calculation through the results
  // controller, if one exists.
  ShowSpecScreen(new ConditionsScreenWindow(
      state_,
      [this] {
        if (results_) results_->CalculateLapTimes();
      },
      this));
}

void MainWindow::OpenMatchScreen() {
  if (!PrepareSpecScreen()) return;
  state_.core.specs.fileKind = kKindVehicle;
  // Unlike the spec screens, the match screen lives on the stack. exec() blocks until it closes,
  // and then the window refreshes because a kept match can change the vehicle's specs.
  MatchScreenWindow match(state_, this);
  match.exec();
  RefreshAfterVehicleChange();
}

void MainWindow::WireVehicleAndConditionsButtons() {
  constexpr int kSpecButtonVehicle = 1;
  constexpr int kSpecButtonConditions = 4;
  specButtons_[kSpecButtonVehicle]->setEnabled(true);
  specButtons_[kSpecButtonConditions]->setEnabled(true);
  connect(specButtons_[kSpecButtonVehicle], &QPushButton::clicked, this, [this] { OpenVehicleScreen(); });
  connect(specButtons_[kSpecButtonConditions], &QPushButton::clicked, this,
          [this] { OpenConditionsScreen(); });
  connect(commandButtons_[kCmdMatch], &QPushButton::clicked, this, [this] { OpenMatchScreen(); });
}

bool MainWindow::CloseSpecScreen() {
  // Having no open screen counts as closed. close() returns false when the screen ignores its
  // close event.
  if (!specScreen_) return true;
  return specScreen_->close();
}

void MainWindow::RefreshAfterVehicleChange() {
  // The title, comment, Torqwell commands and summary are all read again from the state, because
  // the whole vehicle may have been replaced.
  SetTitle(model_.Title());
  SetComment(state_.core.specs.comments[kKindVehicle]);
  // A curve loaded from Torqwell makes its Return command appear.
  SetTorqwellCommandsVisible(TorqwellCommandsShown(state_.core));
  RefreshSummary();
}

void MainWindow::ReturnToTorqwell() {
  StoreComment();
  // The qualified name calls the free function, not this member. Its callback opens the engine
  // program window.
  ovw::ReturnToTorqwell(state_, true, [this] { OpenEngineProgramWindow(state_, this); });
}

void MainWindow::ShowDocument(Document document) {
  // The file-seek port and the document opener are made on first use and then kept. fileSeek_ is
  // passed by reference to the opener, so it is made first; because it is declared before
  // documents_, it is also destroyed after it.
  if (!documents_) {
    fileSeek_ = std::make_unique<QtFileSeek>(*state_.ports.dialogs, state_.core.folder);
    documents_ = std::make_unique<DocumentOpener>(state_.core.config, state_.core.folder,
                                                  *state_.ports.dialogs, *state_.ports.launcher, *fileSeek_);
  }
  documents_->Open(document);
}

void MainWindow::PrinterSetup() {
  // The orientation chosen last time is offered again, and the new choice kept.
  RunPrinterSetup(*state_.ports.printer, state_.core.config.printerOrientation);
}

std::filesystem::path MainWindow::MediaFolder() const {
  // Built from the home directory and the USER environment variable. If USER is unset,
  // qEnvironmentVariable gives an empty string.
  return RemovableMediaFolder(S(QDir::homePath()), S(qEnvironmentVariable("USER")));
}

}  // namespace ovw
