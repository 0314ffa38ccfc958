#pragma once
// The error types of the data layer.

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/db/Value.h"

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

// What kind of refusal a database error is, where the driver tells it: the screens put it into
// their own words and keep the database's text for support.
enum class DatabaseFailure {
  Other,       // anything else, or an error of this system's own wording
  Duplicate,   // a unique key or primary key already holds the values
  ForeignKey,  // a reference to a row that does not exist, or a row others still refer to
  Busy,        // another connection holds the database (or the row) past the wait
  // The server's connection is gone (a restart, an administrator ended it, the network): what
  // the failed statement's transaction wrote is undone by the server, and the connection opens
  // again on the next statement.
  ConnectionLost,
};

// The database refused a statement (constraint, syntax, lost connection, injected fault, ...).
// An error built from the driver's report keeps its kind and the database's own text; for a
// duplicate the table and columns the database named, and the values the row had in them when the
// data set that wrote it knows them.
class DatabaseError : public Error {
 public:
  using Error::Error;

  static DatabaseError FromDatabase(DatabaseFailure failure, const QString& databaseText,
                                    const QString& table = {}, const QStringList& columns = {}) {
    DatabaseError e(databaseText);
    e.failure_ = failure;
    e.fromDatabase_ = true;
    e.table_ = table;
    e.columns_ = columns;
    return e;
  }

  // A lost connection, in this system's words; the driver's text is kept for support.
  static DatabaseError Lost(const QString& message, const QString& databaseText) {
    DatabaseError e(message);
    e.failure_ = DatabaseFailure::ConnectionLost;
    e.databaseText_ = databaseText;
    return e;
  }

  DatabaseFailure Failure() const { return failure_; }
  // The database's own text: Message() when FromDatabase(), else what the driver said, if anything.
  const QString& DatabaseText() const { return fromDatabase_ ? Message() : databaseText_; }
  // True when Message() is the database's own text, not one of this system's.
  bool FromDatabase() const { return fromDatabase_; }
  const QString& Table() const { return table_; }
  const QStringList& Columns() const { return columns_; }
  // The row's values of Columns(), in order; empty when not known.
  const std::vector<Value>& Values() const { return values_; }
  void SetValues(std::vector<Value> values) { values_ = std::move(values); }

 private:
  DatabaseFailure failure_ = DatabaseFailure::Other;
  bool fromDatabase_ = false;
  QString databaseText_;
  QString table_;
  QStringList columns_;
  std::vector<Value> values_;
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
