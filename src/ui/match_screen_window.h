// The "Match Vehicle Lap Times" dialog: the three measured values and the two pick-lists with
// their captions, the note under the engine description, the critical specs to check first, and
// the buttons Help, Cancel (also Esc), Clear Entries and OK, which runs the match with its progress
// window and ends with the Modifications window. Kept specs close the dialog; a return to the old
// specs leaves it open with the specs as they were. The work is done by MatchScreen and the match
// command; this dialog lays it out and forwards the events.
#pragma once

#include <QDialog>
#include <map>
#include <memory>

#include "screens/app_state.h"
#include "screens/match_screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ovw {

class MatchScreenWindow : public QDialog {
  Q_OBJECT
 public:
  // endView: how the match's end is shown (the Modifications window when none is given).
  MatchScreenWindow(AppState& state, QWidget* parent = nullptr, MatchEndView* endView = nullptr);
  ~MatchScreenWindow() override;

  MatchScreen& Model() { return *model_; }
  QWidget* FieldWidget(int spec) const;
  QLabel* CaptionLabel(int spec) const;
  QLabel* CriticalSpecs() const { return critical_; }
  QPushButton* Button(const QString& caption) const;
  // The last match's outcome (kNotStarted before any).
  MatchOutcome LastOutcome() const { return lastOutcome_; }

  // "OK (adjust veh. specs to match performance)" and "Clear Entries".
  void RunMatch();
  void ClearEntries();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();
  int SpecOf(QObject* widget) const;
  // Checks the entry in progress; false when it was refused.
  bool CommitEntry();
  void FocusField(int spec);

  AppState& state_;
  std::unique_ptr<MatchScreen> model_;
  std::unique_ptr<MatchEndView> ownEndView_;
  MatchEndView* endView_;
  std::map<int, QWidget*> editors_;
  std::map<int, QLabel*> captions_;
  QLabel* critical_ = nullptr;
  QLabel* helpBox_ = nullptr;
  MatchOutcome lastOutcome_ = MatchOutcome::kNotStarted;
  bool activated_ = false;
  bool refilling_ = false;
  bool running_ = false;
};

}  // namespace ovw
