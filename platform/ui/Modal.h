#pragma once
// Modal showing goes through one function, so that a test can take the place of the user: with a
// hook installed, ShowModal shows the form (its show and activate handlers run as with exec()),
// hands it to the hook, which drives it and closes it, and returns its result, without entering a
// nested event loop and without timers.

#include <QDialog>
#include <functional>

namespace erp::ui {

using ModalHook = std::function<void(QDialog&)>;

// Shows the dialog modally and returns its result (QDialog::Accepted, Rejected or a done() code).
int ShowModal(QDialog& dialog);
// The window a dialog being shown speaks for: the active modal window, else the active window
// (never the dialog itself); null when there is none.
QWidget* OwnerWindow(const QWidget& dialog);
// Moves the window to the centre of the owner, inside the owner's screen.
void CentreOn(QWidget& window, const QWidget& owner);
// Places a dialog without a parent at the centre of its owner window. ShowModal does it before
// showing.
void CentreOnOwner(QDialog& dialog);

// The nested loops the program runs (modal forms through ShowModal, message boxes) hold a
// ModalLoop while they run: what opened them is on the stack below, and must not be destroyed
// until they and it have returned.
class ModalLoop {
 public:
  ModalLoop();
  ~ModalLoop();
  ModalLoop(const ModalLoop&) = delete;
  ModalLoop& operator=(const ModalLoop&) = delete;
};
int ModalLoopsRunning();
// While set (the program is closing), no new modal loop starts: ShowModal rejects the form
// without showing it and a message box gives its default answer unseen.
void RefuseModalLoops(bool refuse);
bool ModalLoopsRefused();

// Installs a hook for its lifetime (scopes nest; the previous hook comes back). The hook receives
// every form shown modally meanwhile; when it returns with the form still open, the form is
// rejected, so a forgotten close never leaves a window behind.
class ModalHookScope {
 public:
  explicit ModalHookScope(ModalHook hook);
  ~ModalHookScope();
  ModalHookScope(const ModalHookScope&) = delete;
  ModalHookScope& operator=(const ModalHookScope&) = delete;

  // How many forms were shown under this scope.
  int Count() const { return count_; }

 private:
  friend int ShowModal(QDialog& dialog);
  ModalHook hook_;
  ModalHookScope* previous_;
  int count_ = 0;
};

}  // namespace erp::ui
