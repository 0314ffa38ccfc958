/*
 * Stops exceptions at the edge of the event loop and turns them into message boxes. Each event
 * passes from notify through DeliverGuarded to Guarded, which catches everything and leaves the
 * choice of display to ShowCurrentException.
 */
#include "platform/ui/EventLoopGuard.h"

#include "platform/db/Errors.h"
#include "platform/ui/DatabaseMessages.h"
#include "platform/ui/MessageService.h"

namespace erp::ui {

QString ErrorText(const std::exception& error) {
  // The database error is tried first so that its user wording is preferred to the plain message
  // of db::Error.
  if (const auto* e = dynamic_cast<const db::DatabaseError*>(&error)) return DatabaseErrorText(*e);
  if (const auto* e = dynamic_cast<const db::Error*>(&error)) return e->Message();
  return QString::fromUtf8(error.what());
}

void ShowCurrentException() {
  const std::exception_ptr current = std::current_exception();
  if (!current) return;
  try {
    // Throwing the exception again lets the catch clauses sort it by type; their order matters,
    // the silent abort coming before the general ones.
    std::rethrow_exception(current);
  } catch (const db::SilentAbort&) {
  } catch (const db::DatabaseError& e) {
    Messages().ErrorWithDetails(DatabaseErrorText(e), DatabaseErrorDetails(e));
  } catch (const std::exception& e) {
    Messages().Error(ErrorText(e));
  } catch (...) {
    Messages().Error(QStringLiteral("Erro desconhecido."));
  }
}

bool Guarded(const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    // The display itself must not throw out of the loop either (a failing message box).
    try {
      ShowCurrentException();
    } catch (...) {
    }
    return false;
  }
}

bool DeliverGuarded(const std::function<bool()>& deliver) {
  // Stays false when the delivery throws, so Qt is told that the event was not handled.
  bool handled = false;
  Guarded([&] { handled = deliver(); });
  return handled;
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); });
}

}  // namespace erp::ui
