#include "platform/ui/Modal.h"

#include <QApplication>
#include <QPointer>

namespace erp::ui {

namespace {
ModalHookScope*& CurrentScope() {
  static ModalHookScope* scope = nullptr;
  return scope;
}
}  // namespace

ModalHookScope::ModalHookScope(ModalHook hook) : hook_(std::move(hook)), previous_(CurrentScope()) {
  CurrentScope() = this;
}

ModalHookScope::~ModalHookScope() {
  CurrentScope() = previous_;
}

int ShowModal(QDialog& dialog) {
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
