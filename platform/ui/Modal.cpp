#include "platform/ui/Modal.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace erp::ui {

namespace {
ModalHookScope*& CurrentScope() {
  static ModalHookScope* scope = nullptr;
  return scope;
}
int loopsRunning = 0;
bool loopsRefused = false;
}  // namespace

ModalLoop::ModalLoop() {
  ++loopsRunning;
}
ModalLoop::~ModalLoop() {
  --loopsRunning;
}
int ModalLoopsRunning() {
  return loopsRunning;
}
void RefuseModalLoops(bool refuse) {
  loopsRefused = refuse;
}
bool ModalLoopsRefused() {
  return loopsRefused;
}

ModalHookScope::ModalHookScope(ModalHook hook) : hook_(std::move(hook)), previous_(CurrentScope()) {
  CurrentScope() = this;
}

ModalHookScope::~ModalHookScope() {
  CurrentScope() = previous_;
}

QWidget* OwnerWindow(const QWidget& dialog) {
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr || owner == &dialog) owner = QApplication::activeWindow();
  if (owner == nullptr || owner == &dialog || !owner->isVisible()) return nullptr;
  return owner->window();
}

void CentreOn(QWidget& window, const QWidget& owner) {
  window.ensurePolished();
  const QSize size = window.size().expandedTo(window.minimumSizeHint());
  QRect frame(QPoint(), size);
  frame.moveCenter(owner.frameGeometry().center());
  if (const QScreen* screen = owner.screen()) {
    // Kept inside the owner's screen.
    const QRect area = screen->availableGeometry();
    frame.moveLeft(
        std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
    frame.moveTop(
        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height())));
  }
  window.move(frame.topLeft());
}

void CentreOnOwner(QDialog& dialog) {
  // A dialog with a parent is centred on it by Qt; one without (the shared search dialog, the
  // module's forms) is centred here on the window in front.
  if (dialog.parentWidget() != nullptr) return;
  if (const QWidget* owner = OwnerWindow(dialog)) CentreOn(dialog, *owner);
}

int ShowModal(QDialog& dialog) {
  if (loopsRefused) {
    dialog.setResult(QDialog::Rejected);
    return QDialog::Rejected;
  }
  CentreOnOwner(dialog);
  const ModalLoop loop;
  ModalHookScope* scope = CurrentScope();
  if (!scope || !scope->hook_) return dialog.exec();

  ++scope->count_;
  QPointer<QDialog> guard(&dialog);
  dialog.setResult(QDialog::Rejected);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  dialog.activateWindow();
  // Deliver the show and activation events, as the first turn of exec()'s loop would.
  QCoreApplication::processEvents();
  // A form opened by what the hook does with this one goes to the same hook (nested flows).
  scope->hook_(dialog);
  if (guard && guard->isVisible()) guard->done(QDialog::Rejected);
  return guard ? guard->result() : QDialog::Rejected;
}

}  // namespace erp::ui
