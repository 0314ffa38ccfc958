#pragma once
// A prepared statement on the embedded database's raw handle, for the services that run SQL of
// their own (logins, job queue, blocks). Errors become ServiceError.

#include <QString>
#include <QVariant>
#include <string>

#include "platform/sql/EmbeddedServices.h"

struct sqlite3;
struct sqlite3_stmt;

namespace erp::sql {

// Prepares exactly one statement. SQLite prepares the text up to the end of the first statement
// and ignores the rest, so a NUL byte, or anything after the statement but blanks and comments,
// would run only part of what was sent: both are refused. Returns the error text (empty on
// success); on success *stmt holds the statement (null for a text of blanks and comments only).
std::string PrepareOne(sqlite3* db, const QByteArray& utf8, sqlite3_stmt** stmt);

// The bounded wait for another connection's lock (kBusyTimeoutMilliseconds): retries every
// millisecond, so that a waiting writer takes the lock in the short gap between the other
// writer's transactions instead of sleeping through many of them.
void SetBusyWait(sqlite3* db);

// Binds a value: null, integer, real, ISO date text, bytes or text (empty text as null).
void BindVariant(sqlite3_stmt* stmt, int i, const QVariant& v);

// A prepared statement that finalizes itself.
class Stmt {
 public:
  Stmt(sqlite3* db, const QString& sql);
  ~Stmt();
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  sqlite3_stmt* get() const { return stmt_; }
  void Bind(int i, const QVariant& v) { BindVariant(stmt_, i, v); }
  // Binds every named parameter (":NAME") from the reader, matching names ignoring case.
  void BindNamed(const ParameterReader& parameters);
  bool Step();
  void Run() {
    while (Step()) {
    }
  }
  QVariant Column(int col) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Runs SQL without results.
void Exec(sqlite3* db, const char* sql);

}  // namespace erp::sql
