#pragma once
// The PostgreSQL side of the floors: a session and prepared statements through libpq alone, so
// that a floor on the server costs what the server and its client library cost, nothing of ours.
// Statements come as the module writes them, translated for the server as the connection
// translates them; their ":NAME" parameters become "$n" and travel as bound text values.

#include <QString>
#include <memory>
#include <vector>

#include "platform/db/Connection.h"

struct pg_conn;
struct pg_result;

namespace erp::bench {

struct PgAddress {
  QString host;
  int port = 5432;
  QString database;
  QString user;
  QString password;
};

// One libpq connection; every failure throws std::runtime_error with the server's text.
class PgSession {
 public:
  explicit PgSession(const PgAddress& address);
  ~PgSession();
  PgSession(const PgSession&) = delete;
  PgSession& operator=(const PgSession&) = delete;

  pg_conn* Handle() const { return conn_; }
  // A statement without parameters (one or several, simple protocol).
  void Exec(const QString& sql);
  // A query's rows as text (null as an empty text).
  std::vector<std::vector<QString>> Rows(const QString& sql);
  // A name for the next prepared statement of this session.
  QByteArray NextName();

 private:
  pg_conn* conn_ = nullptr;
  int serial_ = 0;
};

// ":NAME" parameters (outside literals, quoted names, comments and "::" casts) as "$1", "$2" ...
// in the order they first appear; `names` receives the names, upper case.
QString NumberedParameters(const QString& sql, QStringList& names);

// One statement, prepared once on the session; its values are bound from `params` by name.
class PgStatement {
 public:
  PgStatement(PgSession& session, const QString& serverSql, const db::ParamList& params);
  // Runs it alone (one round trip); returns the rows it gave.
  int Run();
  // Queues it in the session's pipeline; its result is read by PgPipeline.
  void Send();
  // A read: it changes nothing, so it can go with the other reads before any write.
  bool IsRead() const { return read_; }
  // A step of a block calls a routine, which may write, even as a SELECT.
  void MarkWrite() { read_ = false; }
  // The first row of its last run, as text (empty before a run or when it gave none).
  const std::vector<QString>& FirstRow() const { return first_; }

 private:
  friend class PgPipeline;
  int Consume(pg_result* result);
  PgSession& session_;
  QByteArray name_;
  std::vector<QByteArray> values_;
  std::vector<const char*> pointers_;
  bool read_ = false;
  std::vector<QString> first_;
};

// Statements sent together, in libpq's pipeline mode: one round trip for the whole batch.
// `begin` / `end` (empty for none) go first and last in the same batch ("BEGIN", "COMMIT").
class PgPipeline {
 public:
  // Statements run once, unprepared, all in one round trip (`sql` already the server's SQL).
  static void RunOnce(PgSession& session,
                      const std::vector<std::pair<QString, db::ParamList>>& statements);
  static int Run(PgSession& session, const std::vector<PgStatement*>& statements,
                 const char* begin = nullptr, const char* end = nullptr);
};

}  // namespace erp::bench
