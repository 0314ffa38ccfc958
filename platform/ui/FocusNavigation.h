#pragma once
// Focus rules of the data screens: exit checks that can refuse to let the focus leave a control,
// the check of the focused control run on demand before a save, and Enter as "next control".
//
// How a refusal keeps the focus. Qt cannot veto a focus change, so the refusal works in two layers:
//  1. A mouse press that would move the focus to another control of the same window first runs
//     the focused control's exit check; when the check refuses, the press is swallowed, so the
//     clicked button is not pressed either (a refused exit stops what the click would have done).
//  2. Every other focus change (Tab, Enter as next control, a mnemonic, setFocus from code) is
//     seen as a FocusOut of the control: the check runs there and, when it refuses, the focus is
//     given back at once, before the control that was about to get it sees a FocusIn; while the
//     focus is given back no other exit check and no enter hook runs.
// Focus changes caused by a pop-up or another window (a message box, the search dialog) do not
// run the check: the control still owns the focus of its window. Tool buttons beside edits take no
// focus (MakeSpeedButton), so clicking them does not leave the edit; a save runs the focused
// control's check explicitly with RunFocusedExitCheck.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace erp::ui {

// The exit check of one control (a child object of the control). Bindings install theirs; an
// unbound control gets one with Install.
class ExitCheck : public QObject {
  Q_OBJECT

 public:
  static ExitCheck* Install(QWidget* control, std::function<void()> check);
  // The check of the control, or of the nearest ancestor that has one (the buttons of a radio
  // group, the line edit inside a combo box).
  static ExitCheck* For(const QWidget* widget);

  QWidget* Control() const { return control_; }
  void Run() const {
    if (check_) check_();
  }
  void SetCheck(std::function<void()> check) { check_ = std::move(check); }

 private:
  ExitCheck(QWidget* control, std::function<void()> check);
  QPointer<QWidget> control_;
  std::function<void()> check_;
};

// Runs the exit check of the control that has the focus inside root, once, without moving the
// focus: the pending text is written into its field and its check runs. Throws what the check
// throws (SilentAbort, ConversionError), so that a save stops there. Nothing happens when the
// focused control has no check.
void RunFocusedExitCheck(QWidget* root);

// True while an exit check run by a focus change is in progress, or a refused exit is giving the
// focus back: enter hooks stay quiet.
bool RestoringFocus();

// Runs fn as an entry from the event loop (Guarded: a SilentAbort ends it quietly, any other
// error is shown in the error box of the message service). Used by the slots of this layer.
void RunGuarded(const std::function<void()>& fn);
// Shows an error message in the error box of the message service.
void ShowErrorMessage(const QString& text);
// Installs the application-wide filter of exit checks (done by the first check or binding).
void InstallExitCheckFilter();

// Enter moves to the next control, for every control of one form (installed by the form):
// - in a table grid, the current column moves one to the right, from the last back to the first,
//   and the focus stays in the grid (unless the grid's property "erpEnterLeaves" is true: then it
//   is left as any control is); an open cell editor keeps its Enter;
// - in a multi-line memo Enter stays a new line (unless memosKeepEnter is false);
// - a control whose property "erpKeepsEnter" is true keeps its Enter (search text, default
// buttons);
// - elsewhere the key is consumed and the focus moves to the next control in tab order, which
//   runs the exit check of the control that is left.
class EnterKeyNavigation : public QObject {
  Q_OBJECT

 public:
  static EnterKeyNavigation* Install(QWidget* form, bool memosKeepEnter = true);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EnterKeyNavigation(QWidget* form, bool memosKeepEnter);
  QPointer<QWidget> form_;
  bool memosKeepEnter_;
};

// Moves the focus from the control to the next one in tab order, as Tab does (the exit check of
// the control runs).
void FocusNextControl(QWidget* from);

}  // namespace erp::ui
