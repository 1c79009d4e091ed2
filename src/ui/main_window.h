// The main window of the desktop program: command buttons, the five spec buttons, the help box,
// the summary, the comment box and the menus. Start-up and exit follow the MainScreen model;
// this class only lays the window out and forwards events to it.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "screens/documents.h"
#include "screens/main_commands.h"
#include "screens/main_screen.h"
#include "screens/main_screen_texts.h"
#include "ui/spec_screen_window.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace ovw {

class ResultsController;

class MainWindow : public QMainWindow, private MainScreenView {
  Q_OBJECT
 public:
  // commandHooks: the lap calculation and the gear search; a command whose hook is empty is
  // shown disabled.
  MainWindow(AppState& state, MainScreenHooks hooks = {}, MainCommandHooks commandHooks = {},
             QWidget* parent = nullptr);
  // A spec screen still open when the window goes is deleted with it, without refreshing a
  // window that is already half gone.
  ~MainWindow() override;

  // The first activation: configuration, working copy, start-up messages. Called once the
  // splash has gone (or at once when there is none).
  void StartUp();
  void FocusEngineButton();

  MainScreen& Model() { return model_; }
  QPushButton* CommandButtonAt(int index) const { return commandButtons_[index]; }
  QPushButton* SpecButtonAt(int index) const { return specButtons_[index]; }
  QString HelpBoxText() const;
  MainCommands& Commands() { return commands_; }
  // The small menu of "Open Vehicle Library".
  QMenu* VehicleLibraryMenu() const { return libraryMenu_; }
  // The spec screen that is open, if any (one at a time).
  SpecScreenWindow* OpenSpecScreen() const { return specScreen_; }
  // Spec button 0: the Engine Specs screen.
  void OpenEngineScreen();
  // Spec buttons 1 and 4 and command button 0: Vehicle Specs, Running Conditions and the match
  // screen (the last two work on the vehicle's own running conditions: file kind 0).
  void OpenVehicleScreen();
  void OpenConditionsScreen();
  void OpenMatchScreen();
  // Spec button 2: the Front Suspension Specs screen.
  void OpenFrontScreen();
  // Spec button 3: the Rear Suspension Specs screen.
  void OpenRearScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows a spec screen that was just made, closing the one open before (false: it stayed).
  bool PrepareSpecScreen();
  void ShowSpecScreen(SpecScreenWindow* screen);
  // MainScreenView
  void SetTitle(const std::string& title) override;
  void SetHelpLine(const std::string& text) override;
  void SetComment(const std::string& text) override;
  std::string Comment() const override;
  void SetTorqwellCommandsVisible(bool visible) override;
  void RefreshSummary() override;
  // The Vehicle Calculations report (Details and the Results menu).
  void ShowVehicleCalculations();
  void FindHandling();
  bool SummaryVisible() const override;
  void ShowTip(int tip) override;
  void ShowMessageWindow(const MessageText& message) override;
  CriticalProblemAnswer ShowCriticalProblem(const std::string& title, const std::string& text) override;
  void Minimise() override;

  void BuildWindow();
  void BuildMenus();
  void UpdatePreferencesMenu();
  void HandleOutcome(ActivationOutcome outcome);
  void StoreComment();
  // Puts the help-box text for the part of the window under the mouse.
  void HelpForWidget(QWidget* under);
  void OnFocusWindowChanged(QWindow* window);

  // The commands of this window beyond start-up and exit (main_window_commands.cpp).
  MainCommandHooks CompleteHooks(MainCommandHooks hooks);
  bool CommandAvailable(int index) const;
  void WireCommandButtons();
  void WireVehicleAndConditionsButtons();
  void RefreshAfterVehicleChange();
  // "Torqwell" (command 4) and "Return to Torqwell".
  void ReturnToTorqwell();
  void ShowDocument(Document document);
  void PrinterSetup();
  std::filesystem::path MediaFolder() const;

  AppState& state_;
  MainScreen model_;
  MainCommandHooks commandHooks_;  // as given: tells which commands this build can run
  MainCommands commands_;
  std::unique_ptr<FileSeekPort> fileSeek_;
  std::unique_ptr<DocumentOpener> documents_;
  QMenu* libraryMenu_ = nullptr;
  ResultsController* results_ = nullptr;  // "Calculate Lap Times" and the results window
  std::array<QPushButton*, kCommandButtonCount> commandButtons_{};
  std::array<QPushButton*, kSpecButtonCount> specButtons_{};
  QLabel* helpBox_ = nullptr;
  QWidget* summary_ = nullptr;
  std::array<QLabel*, 4> summaryLines_{};
  QLabel* handlingLine_ = nullptr;
  QPushButton* detailsButton_ = nullptr;
  QPushButton* findButton_ = nullptr;
  QPlainTextEdit* comment_ = nullptr;
  QPushButton* showAllComments_ = nullptr;
  QAction* returnToTorqwell_ = nullptr;
  QAction* beginner_ = nullptr;
  QAction* experienced_ = nullptr;
  QAction* thickLines_ = nullptr;
  QAction* thinLines_ = nullptr;
  QAction* independentRear_ = nullptr;
  QAction* solidRear_ = nullptr;
  QAction* drive_ = nullptr;
  bool settingComment_ = false;
  bool ending_ = false;  // the exit sequence or "Stop Program Now" has decided to end
  QPointer<QWidget> lastOtherWindow_;
  QPointer<SpecScreenWindow> specScreen_;
  // Closes the spec screen that is open (it stores itself); false when it refused to close.
  bool CloseSpecScreen();
};

}  // namespace ovw
