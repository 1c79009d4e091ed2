// The calculation-menu window: one small modal window for every calculation menu, laid out from
// the menu's definition (groups of text inputs and pick-lists, the results, the note) and driven
// by CalcMenu. Spec screens open it with OpenCalcMenu and reload what it wrote.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "calcmenus/calc_menu.h"
#include "screens/app_state.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ovw {

// Opens calculation menu `number` modally over `parent` and returns what it wrote into the spec
// store (nothing after Cancel). The caller reloads those specs into its fields before anything
// stores its fields back, and the changed flags are already set. frontScreen: the front screen's
// fields when that screen is the caller (shims and torsion-bar arms read them and the shims
// write them); shimSide: the side a shim menu works on; flld: the suspension analysis behind the
// FLLD finder (menu 16), whose Find Now stays disabled without it. A number no menu has shows
// "Not yet available.".
CalcWrites OpenCalcMenu(AppState& state, int number, QWidget* parent,
                        FrontScreenFields* frontScreen = nullptr, Side shimSide = Side::kRight,
                        std::optional<FlldAnalysis> flld = std::nullopt);

class CalcMenuWindow : public QDialog {
  Q_OBJECT
 public:
  CalcMenuWindow(AppState& state, CalcMenu& menu, QWidget* parent);

  CalcMenu& Menu() { return menu_; }
  QLineEdit* TextInput(int position) const;
  QComboBox* PickList(int position) const;
  QLineEdit* Output(int index) const { return outputs_[index]; }
  QPushButton* ResultButton() const { return resultButton_; }
  QLabel* NoteLabel() const { return note_; }

  // Pulls every caption, text, choice and result from the menu.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The entry check of the input that has the focus; false when it was refused.
  bool CommitFocused();
  bool LeaveInput(int position);
  void UseResult();
  void ShowHelp();
  void PrintMenu();
  int PositionOf(QObject* widget) const;

  AppState& state_;
  CalcMenu& menu_;
  struct Field {
    int position = 0;
    QLabel* caption = nullptr;
    QLineEdit* edit = nullptr;
    QComboBox* combo = nullptr;
    std::string textOnFocus;
  };
  std::vector<Field> fields_;
  std::vector<QGroupBox*> groups_;
  std::array<QLabel*, kCalcOutputs> outputNames_{};
  std::array<QLineEdit*, kCalcOutputs> outputs_{};
  QGroupBox* noteBox_ = nullptr;
  QLabel* note_ = nullptr;
  QLabel* sentence_ = nullptr;
  QPushButton* resultButton_ = nullptr;
  QPushButton* findNow_ = nullptr;
  bool refreshing_ = false;
  bool checking_ = false;
};

}  // namespace ovw
