#pragma once
// No exception crosses Qt's event loop. Every entry from the loop (event delivery, slots, lambdas
// connected to widgets) ends a silent abort quietly (the check that threw it has already told the
// user) and shows any other error once, in the default error display: an error box of the message
// service with the error's own message.

#include <QApplication>
#include <exception>
#include <functional>
#include <utility>

namespace erp::ui {

// The text shown for an error: the message of the data layer's errors (a database's refusal in the
// user's words, see DatabaseMessages.h), what() otherwise.
QString ErrorText(const std::exception& error);

// The default error display: an error box with the message of the exception in flight (call it
// from a catch block), and a database's own text under its details. A silent abort shows nothing.
void ShowCurrentException();

// Runs fn as an entry from the event loop. True when it ran to the end; false when it stopped
// with an exception (already handled as above).
bool Guarded(const std::function<void()>& fn);

// Wraps a slot or lambda for connect(): the wrapped call runs through Guarded.
//   connect(button, &QToolButton::clicked, this, GuardedSlot([this] { Grava(); }));
template <typename F>
auto GuardedSlot(F fn) {
  // Chosen here, where F is known, not inside the returned lambda: there a call of fn that does
  // not depend on the arguments is checked whatever the branch (clang refuses it). The lambda
  // for a slot with parameters is callable only with arguments fn takes, as Qt's connect
  // expects when it counts them.
  if constexpr (std::is_invocable_v<const F&>) {
    return [fn = std::move(fn)](auto&&...) { Guarded([&] { fn(); }); };
  } else {
    return [fn = std::move(fn)](
        auto&&... args) requires std::is_invocable_v<const F&, decltype(args)...> {
      Guarded([&] { fn(std::forward<decltype(args)>(args)...); });
    };
  }
}

// The application object of the programs of this system: every event is delivered through the
// guard, so an exception thrown by an event handler of any widget ends there.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// What GuardedApplication::notify does around the delivery of one event; also used where a host
// application of another kind delivers the events (the module's entry points).
bool DeliverGuarded(const std::function<bool()>& deliver);

}  // namespace erp::ui
