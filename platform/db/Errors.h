#pragma once
// The error types of the data layer.

#include <QString>
#include <stdexcept>

namespace erp::db {

// Base of every error that carries a message meant for the user.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// The database refused a statement (constraint, syntax, lost connection, injected fault, ...).
class DatabaseError : public Error {
 public:
  using Error::Error;
};

// A value could not be converted ("abc" as a number, "25:99" as a time).
class ConversionError : public Error {
 public:
  using Error::Error;
};

// A data set was used in a state that does not allow the call (Post while browsing, ...).
class StateError : public Error {
 public:
  using Error::Error;
};

// The silent abort: a check has already told the user why and stops the action with nothing more
// shown. Caught at every entry from the event loop.
class SilentAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "operation aborted"; }
};

[[noreturn]] inline void Abort() {
  throw SilentAbort();
}

}  // namespace erp::db
