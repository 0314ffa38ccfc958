#pragma once
// The one database connection of the module. Statements are written in Oracle SQL; on the
// embedded SQLite database they are translated once and run on the connection's own handle, with
// the ERP's database services installed; on a PostgreSQL server they are translated for it and run
// by a session of our own over libpq (PostgresSession); the Oracle and ODBC drivers are Qt SQL's.
// Every statement is counted (round trips are the cost of a remote database), and tests can make
// the N-th statement fail.

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Errors.h"
#include "platform/db/Value.h"

struct sqlite3;

namespace erp::db {

class PostgresSession;

// What a server's session has cost: exchanges that waited for the server's answer, statements
// prepared on the server, and executions of a statement prepared before.
struct ServerCounters {
  int roundTrips = 0;
  int prepared = 0;
  int reused = 0;
  // Results of reads sent ahead (Connection::ReadAhead): handed to the read they were sent for,
  // and given up unread (a write, the end of the screen's action, another announcement).
  int aheadServed = 0;
  int aheadDiscarded = 0;
};

// A named statement parameter (":empresa"); names compare ignoring ASCII case.
struct Param {
  QString name;
  Value value;
};

class ParamList {
 public:
  // The parameter of that name, created when missing.
  Param& ByName(const QString& name);
  const Param* Find(const QString& name) const;
  void Set(const QString& name, const Value& v) { ByName(name).value = v; }
  bool IsEmpty() const { return items_.empty(); }
  std::size_t Count() const { return items_.size(); }
  const Param& At(std::size_t i) const { return items_[i]; }
  void Clear() { items_.clear(); }

 private:
  std::vector<Param> items_;
};

struct ColumnDesc {
  QString name;  // as the database reports it (upper case for unquoted names)
  FieldType type = FieldType::Unknown;
  int size = 0;
};

// An open result of a SELECT, read row by row. Valid until destroyed or the connection closes.
class Cursor {
 public:
  virtual ~Cursor() = default;
  virtual const std::vector<ColumnDesc>& Columns() const = 0;
  // Reads the next row into `row`; false at the end.
  virtual bool Next(std::vector<Value>& row) = 0;
};

// A read a screen is about to run: its SELECT (Oracle SQL, as it will be opened) and the values
// it will be opened with.
struct AnnouncedRead {
  QString sql;
  ParamList params;
};

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Driver name: "QSQLITE" (the embedded database, default), "QPSQL" (a PostgreSQL server, through
  // libpq), "QOCI", "QODBC" (Qt SQL's drivers).
  void SetDriverName(const QString& driver) { driver_ = driver; }
  const QString& DriverName() const { return driver_; }
  void SetDatabaseName(const QString& name) { database_ = name; }
  const QString& DatabaseName() const { return database_; }
  void SetUserName(const QString& user) { user_ = user; }
  const QString& UserName() const { return user_; }
  // Kept only in memory, never logged or shown.
  void SetPassword(const QString& password) { password_ = password; }
  void SetHostName(const QString& host) { host_ = host; }
  void SetPort(int port) { port_ = port; }

  // Extra named parameters ("DEFAULT COMPANY"); names compare ignoring case.
  void SetParam(const QString& name, const QString& value);
  QString Param(const QString& name) const;

  // Runs each time the connection has been opened; a failure closes it again and fails Open.
  std::function<void(Connection&)> AfterConnect;
  // Receives every statement as the program sends it (before any translation), with its
  // parameters, before it runs; tests use it to see the SQL the screens send. Unset, it costs a
  // test of an empty function.
  std::function<void(const QString& sql, const ParamList& params)> OnStatement;

  void Open();
  void Close();
  bool Connected() const { return open_; }
  // The server's connection was found gone: the statement that found it failed with a
  // ConnectionLost error, the transaction it was in is over (Rollback only forgets it), and the
  // next statement outside a transaction opens the connection again, AfterConnect included.
  bool ConnectionLost() const { return lost_; }
  bool IsEmbedded() const { return driver_ == QLatin1String("QSQLITE"); }
  // PostgreSQL: statements are translated for it and blocks run step by step.
  bool IsPostgres() const { return driver_ == QLatin1String("QPSQL"); }

  // Runs a SELECT and returns a cursor over its rows.
  std::unique_ptr<Cursor> OpenCursor(const QString& sql, const ParamList& params = {});
  // Runs any other statement or anonymous block; returns the number of rows it changed.
  int Execute(const QString& sql, const ParamList& params = {});

  // The reads a screen is about to run, independent of each other, announced so that they travel
  // together: on a PostgreSQL server they are sent in one exchange and each result is kept for the
  // next OpenCursor of the same text with the same values, which takes it (once) instead of asking
  // the server. Anything that writes (Execute, a block, a transaction's start, commit or
  // rollback) gives up every result kept, so a kept result never outlives a change made on this
  // connection; so does the next announcement, and DiscardReadAhead at the end of the screen's
  // action. Only reads without effects may be announced (a kept result may go unread). Nothing
  // is sent inside a transaction (a failed read would fail it) or on the other drivers, and a
  // read the server refuses is not kept: it fails when the screen runs it, as it would have.
  void ReadAhead(const std::vector<AnnouncedRead>& reads);
  void DiscardReadAhead();

  void StartTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const { return inTransaction_; }
  // Takes a lock named by `name`, held to the end of the open transaction, so that work of other
  // connections under the same name waits for this transaction's end. A lock still held elsewhere
  // past the bounded wait fails as busy. On the embedded file the transaction already holds the
  // file's write lock, so nothing more is taken there.
  void LockUntilEnd(const QString& name);

  // Runs `undo` if the open transaction is rolled back (then forgets it; a commit forgets it too).
  // Data sets use it to know that what they wrote in the transaction is gone.
  void OnRollback(const void* owner, std::function<void()> undo);
  void ForgetRollbackListener(const void* owner);

  // Statements sent to the database since the last reset (transaction commands included).
  int StatementCount() const { return statements_; }
  // Starts every count of the connection again from 0, the server's below included.
  void ResetStatementCount();
  // PostgreSQL, since the last reset: exchanges that waited for the server's answer (each
  // statement is one, whether its text is new or prepared before; a cancel request is one too),
  // the statements prepared on the server, and the executions that reused a statement prepared
  // before. The connection's own set-up is not counted. 0 on the other drivers.
  int RoundTripCount() const;
  int PreparedStatementCount() const;
  int PreparedStatementReuseCount() const;
  // Reads announced ahead that a screen's read took, and that were given up unread.
  int ReadAheadServedCount() const;
  int ReadAheadDiscardedCount() const;
  // Makes the n-th statement from now (1 = the next one) fail with a DatabaseError; 0 disables.
  // Rollbacks are never failed, so that a test can check what a failure leaves behind.
  void FailStatement(int n) { failAt_ = n; }

  // The embedded database's handle (null for other drivers or when closed).
  sqlite3* SqliteHandle() const { return sqlite_; }
  // Qt SQL's connection: the embedded file's (its SQLite driver opens it), Oracle's and ODBC's;
  // invalid on PostgreSQL.
  QSqlDatabase& Database() { return db_; }

 private:
  class SqliteStatementCache;
  void CountStatement(bool mayFail = true);
  std::unique_ptr<Cursor> OpenSqliteCursor(const QString& sql, const ParamList& params);
  int ExecuteSqlite(const QString& sql, const ParamList& params);
  std::unique_ptr<Cursor> OpenQtCursor(const QString& sql, const ParamList& params);
  int ExecuteQt(const QString& sql, const ParamList& params);
  std::unique_ptr<Cursor> OpenPostgresCursor(const QString& sql, const ParamList& params);
  int ExecutePostgres(const QString& sql, const ParamList& params);
  void RunCommand(const char* sqliteCommand);
  // Runs `run`; a lost connection found by it marks the connection lost and is reported in
  // this system's words.
  template <typename Run>
  auto Watching(Run&& run) -> decltype(run());
  void ReconnectIfLost();
  void Drop();

  QString driver_ = QStringLiteral("QSQLITE");
  QString database_, user_, password_, host_;
  int port_ = -1;
  QHash<QString, QString> params_;  // upper-case name -> value
  QString connectionName_;
  QSqlDatabase db_;
  sqlite3* sqlite_ = nullptr;
  std::unique_ptr<SqliteStatementCache> cache_;
  std::unique_ptr<PostgresSession> pg_;
  ServerCounters pgCounters_;
  bool open_ = false;
  bool inTransaction_ = false;
  bool lost_ = false;
  int statements_ = 0;
  int failAt_ = 0;
  std::vector<std::pair<const void*, std::function<void()>>> rollbackListeners_;
};

// Announces the reads of one screen action and gives up, when it ends, those the action did not
// run (see Connection::ReadAhead).
class ReadAheadScope {
 public:
  ReadAheadScope(Connection* connection, const std::vector<AnnouncedRead>& reads);
  ~ReadAheadScope();
  ReadAheadScope(const ReadAheadScope&) = delete;
  ReadAheadScope& operator=(const ReadAheadScope&) = delete;

 private:
  Connection* connection_;
};

}  // namespace erp::db
